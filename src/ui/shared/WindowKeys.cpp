#include "ui/shared/WindowKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace {

// Notes whether a drop-down list or a menu was open when Esc went down. Such a list closes itself
// on Esc before the program's shortcuts are tried; the same Esc must not then close the window too.
class EscapeOverPopup : public QObject {
public:
    static EscapeOverPopup& Instance()
    {
        static auto* watcher = [] {
            auto* w = new EscapeOverPopup(QCoreApplication::instance());
            QCoreApplication::instance()->installEventFilter(w);
            return w;
        }();
        return *watcher;
    }
    bool PopupWasOpen() const { return m_popupWasOpen; }

protected:
    // The list closes while the key's first notice goes round, before the shortcuts are tried, and
    // the notice goes on to the list's parents with the list closed: what was open when the key
    // went down holds until the key comes up.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type == QEvent::ShortcutOverride || type == QEvent::KeyRelease) &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            if (type == QEvent::KeyRelease)
                m_popupWasOpen = false;
            else if (QApplication::activePopupWidget())
                m_popupWasOpen = true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    using QObject::QObject;
    bool m_popupWasOpen = false;
};

}  // namespace

void CloseOnEscape(QWidget* window)
{
    EscapeOverPopup& popups = EscapeOverPopup::Instance();
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    escape->setObjectName(QStringLiteral("closeOnEscape"));
    escape->setContext(Qt::WindowShortcut);
    QObject::connect(escape, &QShortcut::activated, window, [window, &popups] {
        if (!popups.PopupWasOpen()) window->close();
    });
}

#include "ui/shared/WindowPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

// Of the free area a window may take: the rest is for its frame (title bar and borders, up to about
// 40 px at a scale factor of 2) and for a little desktop around it.
constexpr int kShareOfScreen_percent = 90;

// Room left around the window's outside for the frame, px.
constexpr int kFrameRoom = 40;

// Takes the window's geometry as it hides and gives it back as it shows again.
class PlaceKeeper : public QObject {
public:
    explicit PlaceKeeper(QWidget* window) : QObject(window), m_window(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::Show && !m_geometry.isEmpty())
            m_window->restoreGeometry(m_geometry);
        if (watched == m_window && event->type() == QEvent::Hide) m_geometry = m_window->saveGeometry();
        return false;
    }

private:
    QWidget* m_window;
    QByteArray m_geometry;
};

}  // namespace

QSize OpeningSize(QSize wanted, const QRect& available)
{
    return {std::min(wanted.width(), available.width() * kShareOfScreen_percent / 100),
            std::min(wanted.height(), available.height() * kShareOfScreen_percent / 100)};
}

QPoint OpeningPosition(QSize size, const QRect& owner, const QRect& available)
{
    const QPoint centred = owner.isValid() ? owner.center() - QPoint(size.width() / 2, size.height() / 2)
                                           : available.center() - QPoint(size.width() / 2, size.height() / 2);
    // The frame adds its border on the left and right and its title bar on top.
    const int right = available.right() - size.width() - kFrameRoom / 2;
    const int bottom = available.bottom() - size.height() - kFrameRoom;
    return {std::clamp(centred.x(), available.left(), std::max(available.left(), right)),
            std::clamp(centred.y(), available.top(), std::max(available.top(), bottom))};
}

void FitWindowToScreen(QWidget* window, QSize wanted)
{
    const QWidget* owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    QScreen* screen = owner ? owner->screen() : window->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) {
        window->resize(wanted);
        return;
    }
    const QRect available = screen->availableGeometry();
    const QSize size = OpeningSize(wanted, available).expandedTo(window->minimumSizeHint()).boundedTo(available.size());
    window->resize(size);
    window->move(OpeningPosition(size, owner && owner->isVisible() ? owner->frameGeometry() : QRect(), available));
}

void KeepPlaceWhileHidden(QWidget* window) { window->installEventFilter(new PlaceKeeper(window)); }

void ShowInFront(QWidget* window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

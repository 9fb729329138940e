#include "calc/Messages.h"
#include "ui/shared/QtModalWindows.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include <functional>

namespace {

// Looks at the real message box as soon as it is open, then answers it, so that no test waits
// for a user.
void WhenTheBoxOpens(std::function<void(QMessageBox&)> look, QMessageBox::StandardButton answer = QMessageBox::Ok)
{
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, look, answer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        look(*box);
        box->button(answer)->click();
    });
    poll->start(10);
}

QLabel* TextLabel(QMessageBox& box) { return box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")); }

// The label's text, laid out as the label lays it out, needs no more room than the label has.
void ExpectTextFits(QMessageBox& box)
{
    QLabel* label = TextLabel(box);
    ASSERT_NE(label, nullptr);
    const QRect room = label->contentsRect();
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const QRect needed = label->fontMetrics().boundingRect(room, flags, label->text());
    EXPECT_LE(needed.width(), room.width()) << label->text().toStdString();
    EXPECT_LE(needed.height(), room.height()) << label->text().toStdString();
    EXPECT_TRUE(box.rect().contains(label->geometry()));
}

QString WithoutBreaks(QString text) { return text.remove(u'\n').remove(u' '); }

class MessageBoxes : public ::testing::Test {
protected:
    QRect Available() const { return QGuiApplication::primaryScreen()->availableGeometry(); }
    QWidget owner;
    QtModalWindows windows{&owner};
};

// A file name far wider than any box breaks inside the name; nothing of it is lost.
TEST_F(MessageBoxes, LongFileNameWrapsInsideABoxOfSensibleWidth)
{
    owner.show();
    const QString text = QStringLiteral("Не удалось записать файл «%1.sav»: слишком длинное имя файла.").arg(QString(200, u'д'));
    QString shown;
    WhenTheBoxOpens([&](QMessageBox& box) {
        ExpectTextFits(box);
        EXPECT_LE(box.width(), Available().width() / 2);
        shown = TextLabel(box)->text();
    });
    windows.ShowMessage(text, kWarningCaption, ModalWindows::Icon::Warning);
    EXPECT_EQ(WithoutBreaks(shown), WithoutBreaks(text));
}

// A message without an over-wide word reaches the box exactly as written, and fits it too.
TEST_F(MessageBoxes, OrdinaryMessagesKeepTheirText)
{
    owner.show();
    for (const QString& text : {kWindowTooSmallMessage, kFieldTooHighMessage, kFillWarningMessage}) {
        WhenTheBoxOpens([&](QMessageBox& box) {
            ExpectTextFits(box);
            EXPECT_EQ(TextLabel(box)->text(), text);
        });
        windows.ShowMessage(text, kWarningCaption, ModalWindows::Icon::Warning);
    }
}

// Before the main window is shown (the start-up warnings), a box is centred over the screen;
// afterwards over the main window, the question included.
TEST_F(MessageBoxes, AreCentredOverTheScreenBeforeTheWindowIsShownThenOverTheWindow)
{
    const auto expectCentredOver = [](const QRect& area) {
        return [area](QMessageBox& box) {
            const QPoint offset = box.frameGeometry().center() - area.center();
            EXPECT_LE(offset.manhattanLength(), 2) << offset.x() << "," << offset.y();
        };
    };
    WhenTheBoxOpens(expectCentredOver(Available()));
    windows.ShowMessage(QStringLiteral("В папке с программой отсутствует файл базы данных сердечников!"), kWarningCaption,
                        ModalWindows::Icon::Warning);

    owner.setGeometry(40, 60, 500, 300);
    owner.show();
    WhenTheBoxOpens(expectCentredOver(owner.frameGeometry()));
    windows.ShowMessage(kFillWarningMessage, kWarningCaption, ModalWindows::Icon::Warning);
    WhenTheBoxOpens(expectCentredOver(owner.frameGeometry()), QMessageBox::Cancel);
    EXPECT_FALSE(windows.AskOkCancel(QStringLiteral("Вы уверены в удалении этого сердечника из базы?"), kWarningCaption));
}

} // namespace

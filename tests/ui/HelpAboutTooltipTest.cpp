/*
 * Exercises the help and about commands, the help and about windows, the Russian standard-button
 * texts and the main window's hover tips. Most tests use the UiTest fixture, which starts the
 * dialog and records each modal window it opens in modal->shown. Menu clicks and key presses go
 * through real Qt events, and assertions read back either that record or the widgets themselves.
 * TipPosition is checked apart from any window, as a function of cursor, tip size and available
 * area. Each fixture writes its catalogue before Start(), since the dialog reads it while opening.
 */
#include "UiFixture.h"

#include "ui/shared/AboutDlg.h"
#include "ui/shared/HelpDlg.h"
#include "ui/KalvexApp.h"
#include "ui/main/ToolTipRelay.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTranslator>

namespace {

// Shared fixture for menu-driven tests, with a catalogue holding D2769() written before the dialog
// starts.
class HelpAndAbout : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        WriteCatalogue({D2769()});
        Start();
    }
    void ChooseMenu(const QString& text)
    {
        // Clicks the centre of each top-level action whose text matches exactly. A caption that
        // matches nothing clicks nothing, and the test then fails on its count of shown windows.
        // The click goes to the menu bar itself, so it reaches only actions placed directly on the
        // bar.
        for (QAction* action : dialog->MenuBar()->actions())
            if (action->text() == text)
                QTest::mouseClick(dialog->MenuBar(), Qt::LeftButton, {}, dialog->MenuBar()->actionGeometry(action).center());
    }
};

TEST_F(HelpAndAbout, MissingReadMeGivesTheErrorMessage)
{
    ChooseMenu(QStringLiteral("Помощь"));
    // No ReadMe.txt was written, so the help command can only report the missing file as a single
    // message window.
    ASSERT_EQ(modal->shown.size(), 1u);
    EXPECT_EQ(modal->shown[0].kind, QStringLiteral("message"));
    EXPECT_EQ(modal->shown[0].caption, QStringLiteral("Ошибка!"));
    EXPECT_EQ(modal->shown[0].icon, ModalWindows::Icon::None);
    EXPECT_EQ(modal->shown[0].text, QStringLiteral("В папке с программой отсутствует файл \"ReadMe.txt\".\nПомощь не загружена"));
}

// Read afresh at every command, decoded from Windows-1251, line ends as they are, cut at a zero byte.
TEST_F(HelpAndAbout, ReadMeIsReadAfreshDecodedAndCutAtAZeroByte)
{
    // The length 22 is passed so the embedded zero byte stays in the array. The expected text
    // stops before that byte, so "hidden" never reaches the help window, while the CR LF pair is
    // kept as it is.
    WriteFile(QStringLiteral("ReadMe.txt"), QByteArray("\xCF\xF0\xEE\xE3\xF0\xE0\xEC\xEC\xE0\r\nKalvex\0hidden", 22));
    ChooseMenu(QStringLiteral("Помощь"));
    // Emptying the file between the two commands shows that the second command reads the file
    // again rather than reusing the first text. It yields an empty help text, not the error
    // message.
    WriteFile(QStringLiteral("ReadMe.txt"), QByteArray());
    ChooseMenu(QStringLiteral("Помощь"));
    ASSERT_EQ(modal->shown.size(), 2u);
    EXPECT_EQ(modal->shown[0].kind, QStringLiteral("help"));
    EXPECT_EQ(modal->shown[0].text, QStringLiteral("Программа\r\nKalvex"));
    EXPECT_EQ(modal->shown[1].kind, QStringLiteral("help"));
    EXPECT_EQ(modal->shown[1].text, QString());
}

struct F1Case {
    const char* name;
    Qt::KeyboardModifiers modifiers;
    bool opensHelp;
};

class F1Key : public HelpAndAbout, public ::testing::WithParamInterface<F1Case> {};

TEST_P(F1Key, OpensHelpOnlyWithoutModifiers)
{
    // Each of the three controls gets one F1 press, so F1 alone yields 3 help windows and any
    // modifier yields none.
    WriteFile(QStringLiteral("ReadMe.txt"), "help");
    for (int id : {ControlId::L, ControlId::Calculate, ControlId::MaterialList})
        PressKey(id, Qt::Key_F1, GetParam().modifiers);
    EXPECT_EQ(modal->shown.size(), GetParam().opensHelp ? 3u : 0u);
}

INSTANTIATE_TEST_SUITE_P(, F1Key,
                         ::testing::Values(F1Case{"Alone", Qt::NoModifier, true}, F1Case{"Shift", Qt::ShiftModifier, false},
                                           F1Case{"Ctrl", Qt::ControlModifier, false}, F1Case{"Alt", Qt::AltModifier, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HelpAndAbout, AboutCommandOpensTheAboutBox)
{
    ChooseMenu(QStringLiteral("О программе..."));
    ASSERT_EQ(modal->shown.size(), 1u);
    EXPECT_EQ(modal->shown[0].kind, QStringLiteral("about"));
}

TEST(HelpWindow, ShowsTheTextReadOnlyWithTheFocusOnOk)
{
    // The text is given with CR LF line ends, but the plain-text editor gives back LF only, which
    // the later check expects.
    CHelpDlg help(QStringLiteral("строка 1\r\nстрока 2"));
    help.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
    EXPECT_EQ(help.windowTitle(), QStringLiteral("Помощь"));
    auto* text = help.Controls().Get<QPlainTextEdit>(DialogControlId::HelpText);
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_EQ(text->toPlainText(), QStringLiteral("строка 1\nстрока 2"));
    EXPECT_EQ(help.Controls().Get<QPushButton>(DialogControlId::Ok)->text(), QStringLiteral("ОК"));
    EXPECT_EQ(help.focusWidget(), help.Controls().Get(DialogControlId::Ok));
    // The key goes to whatever has focus, so the accept check depends on the focus check just
    // above.
    QTest::keyClick(help.focusWidget(), Qt::Key_Return);
    EXPECT_EQ(help.result(), QDialog::Accepted);
}

TEST(AboutBox, ShowsNameVersionAndDate)
{
    CAboutDlg about;
    EXPECT_EQ(about.windowTitle(), QStringLiteral("О програме"));
    QStringList texts;
    int pictures = 0;
    for (auto* label : about.findChildren<QLabel*>()) {
        texts << label->text();
        // Counts the labels that carry a pixmap; exactly one is expected.
        pictures += !label->pixmap().isNull();
    }
    EXPECT_EQ(pictures, 1); // the program icon
    EXPECT_TRUE(texts.contains(QStringLiteral("Kalvex - Расчет дросселя на кольцах с распределенным немагнитным зазором")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Версия 2.1.0.0")));
    EXPECT_TRUE(texts.contains(QStringLiteral("07.02.2012")));
    EXPECT_EQ(about.Controls().Get<QPushButton>(DialogControlId::Ok)->text(), QStringLiteral("OK"));
}

// Standard buttons read as a Russian user expects, from the toolkit's own translation.
TEST(RussianTexts, StandardButtonsReadOkAndCancelInRussian)
{
    // The translation is installed before the box is built, so the buttons are created with the
    // Russian texts.
    ASSERT_TRUE(InstallRussianTexts(*qApp));
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Ok)->text(), QStringLiteral("ОК"));
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Отмена"));
}

// Fixture for hover tips, which are shown in the label that Tip() takes from the dialog's tool-tip
// relay.
class ToolTips : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        WriteCatalogue({D2769()});
        Start();
    }
    // The next window must not open under a mouse resting on one of the tools.
    void TearDown() override
    {
        // Calculate serves as a resting spot: every test expects the tip to vanish once the mouse
        // sits on it.
        QTest::mouseMove(Control(ControlId::Calculate), Control(ControlId::Calculate)->rect().center());
        QTRY_VERIFY(!Tip()->isVisible());
        UiTest::TearDown();
    }
    void Hover(int id)
    {
        QWidget* control = Control(id);
        QTest::mouseMove(control, control->rect().center());
    }
    QLabel* Tip() const { return dialog->ToolTips()->TipWindow(); }
};

struct TipCase {
    const char* name;
    int id;
    const char* text;
};

class ToolTipTexts : public ToolTips, public ::testing::WithParamInterface<TipCase> {};

TEST_P(ToolTipTexts, ComeWhenTheMouseRestsOnTheControl)
{
    Hover(GetParam().id);
    // The tip appears only after the mouse has rested, so QTRY_VERIFY polls until its timeout
    // instead of checking once.
    QTRY_VERIFY(Tip()->isVisible());
    EXPECT_EQ(Tip()->text(), QString::fromUtf8(GetParam().text));
    // The 250-pixel width cap and the pale yellow background are checked for every tip text.
    EXPECT_LE(Tip()->width(), 250);
    EXPECT_EQ(Tip()->palette().color(QPalette::Window), QColor(255, 240, 160));
    QTest::mouseMove(Control(ControlId::Calculate), Control(ControlId::Calculate)->rect().center());
    QTRY_VERIFY(!Tip()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    , ToolTipTexts,
    ::testing::Values(
        TipCase{"CurrentDensity", ControlId::j,
                "Плотность тока зависит от условий охлаждения и от размеров сердечника.\n"
                "При естественном охлаждении следует выбирать 4 - 6 А/мм2.\n"
                "При вентиляции плотность тока можно выбрать больше, до 8 - 10 А/мм2.\n"
                "Большие значения плотности тока соответствуют маленьким сердечникам."},
        TipCase{"CoreList", ControlId::CoreList,
                "При добавлении сердечника в базу в поле редактирования вводится назавание нового сердечника."},
        TipCase{"StackCount", ControlId::stek,
                "При необходимости можно здесь указать количество колец в пакете.\n"
                "Из разумных соображени это количество ограничено числом 3."},
        TipCase{"AddMode", ControlId::AddMode, "Ввод размеров и данных производится из документации производителя."},
        TipCase{
            "WireDiameter", ControlId::UseWireDiameter,
            "Для использования желаемого диаметра провода поставьте здесь галочку. Предлагаю сначала дать программе "
            "рассчитать диаметры проводов и число жил в обмотках, чтобы оптимально задать диаметры."}),
    [](const auto& info) { return std::string(info.param.name); });

// The long text wraps at 250 pixels; the others break at their line feeds.
TEST_F(ToolTips, LongTextWrapsWithinTheTipWidth)
{
    Hover(ControlId::UseWireDiameter);
    QTRY_VERIFY(Tip()->isVisible());
    EXPECT_TRUE(Tip()->wordWrap());
    // The wire-diameter text has no line feeds, so a height above three text lines can only come
    // from word wrap at the width limit.
    EXPECT_GT(Tip()->height(), 3 * Tip()->fontMetrics().height());
}

TEST_F(ToolTips, NoTipOnOtherControlsOrWhileAnotherWindowIsActive)
{
    Hover(ControlId::L);
    // Absence cannot be polled for, so the test waits a fixed 300 ms and then checks once that no
    // tip shows for L.
    QTest::qWait(300);
    EXPECT_FALSE(Tip()->isVisible()) << Tip()->text().toStdString();
    QWidget other;
    other.show();
    // With another top-level window active, hovering j, which does have a tip, must still show
    // nothing.
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    Hover(ControlId::j);
    QTest::qWait(300);
    EXPECT_FALSE(Tip()->isVisible());
}

// A tip near the screen's edge is pulled back inside the screen's available area.
TEST_F(ToolTips, TipNearTheScreenCornerStaysOnTheScreen)
{
    const QRect available = dialog->screen()->availableGeometry();
    QWidget* stackCount = Control(ControlId::stek);
    const QPoint boxCorner = stackCount->mapTo(dialog.get(), stackCount->rect().bottomRight());
    // The stack-count box ends 5 pixels inside the right and bottom edges of the screen.
    dialog->move(available.right() - 5 - boxCorner.x(), available.bottom() - 5 - boxCorner.y());
    Hover(ControlId::stek);
    QTRY_VERIFY(Tip()->isVisible());
    // frameGeometry includes the tip's frame, so the whole tip, not only its contents, must lie
    // inside the area.
    EXPECT_TRUE(available.contains(Tip()->frameGeometry()));
}

struct PlacementCase {
    const char* name;
    QPoint cursor;
    QPoint expected;
};

class TipPlacement : public ::testing::TestWithParam<PlacementCase> {};

// A tip of 250 x 60 on a screen of 800 x 600: below right of the mouse by (2, 20) when it fits.
TEST_P(TipPlacement, KeepsTheTipInsideTheAvailableArea)
{
    EXPECT_EQ(TipPosition(GetParam().cursor, QSize(250, 60), QRect(0, 0, 800, 600)), GetParam().expected);
}

// With a 250 x 60 tip on an 800 x 600 screen, the tip sits at the cursor plus (2, 20). Its x is
// capped at 800 - 250 = 550, so cursors at 548 and beyond all give 550. When cursor y + 20 passes
// 540, the tip goes above at cursor y - 62, so 521 gives 459 and the corner's 595 gives 533. A
// mouse at 700 gives 638, still past 540, so it is clamped to 540. A mouse at (-50, -40) clamps to
// (0, 0).
INSTANTIATE_TEST_SUITE_P(
    , TipPlacement,
    ::testing::Values(PlacementCase{"Roomy", {100, 100}, {102, 120}},
                      // The right edge: the tip's last column is 799 at x 550.
                      PlacementCase{"OneShortOfTheRightEdge", {547, 100}, {549, 120}},
                      PlacementCase{"AtTheRightEdge", {548, 100}, {550, 120}},
                      PlacementCase{"OnePastTheRightEdge", {549, 100}, {550, 120}},
                      PlacementCase{"FarRight", {790, 100}, {550, 120}},
                      // The bottom edge: the tip's last row is 599 at y 540; past it the tip goes above.
                      PlacementCase{"OneShortOfTheBottom", {100, 519}, {102, 539}},
                      PlacementCase{"AtTheBottom", {100, 520}, {102, 540}},
                      PlacementCase{"OnePastTheBottom", {100, 521}, {102, 459}},
                      PlacementCase{"Corner", {795, 595}, {550, 533}},
                      PlacementCase{"MouseOffTheLeftAndTop", {-50, -40}, {0, 0}},
                      PlacementCase{"MouseBelowTheScreen", {100, 700}, {102, 540}}),
    [](const auto& info) { return std::string(info.param.name); });

// Panels and a second screen move the area away from the origin.
TEST(TipPlacementArea, FollowsAnAreaAwayFromTheOrigin)
{
    const QRect rightScreenBelowAPanel(800, 30, 800, 570);
    // The area spans x 800 to 1600 and y 30 to 600, so x caps at 1600 - 250 = 1350. A cursor at y
    // 40 gives 60, which fits, and one at y 595 goes above to 533. A cursor at (790, 10) gives x
    // 792, which is pulled up to the area's left edge of 800, and y 30, which is exactly the
    // area's top.
    EXPECT_EQ(TipPosition({1590, 40}, QSize(250, 60), rightScreenBelowAPanel), QPoint(1350, 60));
    EXPECT_EQ(TipPosition({1590, 595}, QSize(250, 60), rightScreenBelowAPanel), QPoint(1350, 533));
    EXPECT_EQ(TipPosition({790, 10}, QSize(250, 60), rightScreenBelowAPanel), QPoint(800, 30));
}

} // namespace

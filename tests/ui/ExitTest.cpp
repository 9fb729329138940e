/*
 * Checks that every way of leaving the main window writes its inputs to Kalvex.ini exactly as
 * typed, and that the next start reads them back. LeavingWritesSettings runs one check once for
 * each ExitWay, so the exit button, Escape, the close box and a close request must all write the
 * same file. The other tests call Start again after PressExit to load the file just written, and
 * show that a failed write is reported while the window still closes.
 */
#include "UiFixture.h"

#include "files/Cp1251Codec.h"

#include <QDir>
#include <QTest>
#include <QWindow>

namespace {

// One way out. Its name becomes the instance's suffix through the generator in
// INSTANTIATE_TEST_SUITE_P, and leave gets both the fixture and the main window, so a way may use
// either one.
struct ExitWay {
    const char* name;
    void (*leave)(UiTest&, CKalvexDlg&);
};

class ExitTest : public UiTest {
public:
    void PressExit() { Click(ControlId::Exit); }
};

class LeavingWritesSettings : public ExitTest, public ::testing::WithParamInterface<ExitWay> {};

// Every way out writes the inputs as they stand in their boxes, comma included, and closes.
TEST_P(LeavingWritesSettings, AsTheBoxesStand)
{
    WriteCatalogue({D2769()});
    Start();
    TypeInto(ControlId::L, QStringLiteral("4,7"));
    GetParam().leave(*this, *dialog);
    EXPECT_FALSE(dialog->isVisible());
    // The file is decoded as Windows-1251 and compared whole, so the key order, the tab before
    // "=", the CRLF endings and the comma kept in 4,7 all count.
    EXPECT_EQ(DecodeCp1251(ReadFile(QStringLiteral("Kalvex.ini"))),
              QStringLiteral("[INI_DATA]\r\ncore\t= D 27,69\r\nmater\t= 125u Kool Mu Magnetics\r\nL\t= 4,7\r\n"
                             "Uimp\t= 24\r\nUdc\t= 12\r\nInom\t= 10\r\nImin\t= 1\r\nF\t= 100\r\nj\t= 7\r\n"
                             "dprov\t= 1\r\nstek\t= 1\r\nuse_D\t= 0\r\nus_Imin\t= 0\r\nanother\t= 0\r\n"));
    EXPECT_TRUE(modal->shown.empty());
}

// The prefix is empty and each instance takes the name of its ExitWay. The ExitButton way casts
// the fixture back to ExitTest to reach PressExit, because leave receives it as a UiTest.
INSTANTIATE_TEST_SUITE_P(
    , LeavingWritesSettings,
    ::testing::Values(ExitWay{"ExitButton", [](UiTest& t, CKalvexDlg&) { static_cast<ExitTest&>(t).PressExit(); }},
                      ExitWay{"Escape", [](UiTest&, CKalvexDlg& d) { QTest::keyClick(d.focusWidget(), Qt::Key_Escape); }},
                      ExitWay{"CloseBox", [](UiTest&, CKalvexDlg& d) { d.windowHandle()->close(); }},
                      ExitWay{"CloseRequest", [](UiTest&, CKalvexDlg& d) { d.close(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExitTest, NextStartReadsTheCommaAndShowsAPoint)
{
    WriteCatalogue({D2769()});
    Start();
    TypeInto(ControlId::L, QStringLiteral("4,7"));
    PressExit();
    Start();
    EXPECT_EQ(Text(ControlId::L), QStringLiteral("4.7"));
}

TEST_F(ExitTest, OtherMaterialAndCoreComeBackAtTheNextStart)
{
    WriteCatalogue(EightRings());
    Start();
    // Indexes 12 and 4 pick entries by their position in EightRings, so the names expected below
    // depend on that list's order.
    PickEntry(ControlId::MaterialList, 12);
    PickEntry(ControlId::CoreList, 4);
    const QStringList results = Texts({ControlId::N, ControlId::Lnom, ControlId::dT});
    PressExit();
    Start();
    EXPECT_EQ(List(ControlId::MaterialList)->currentText(), QStringLiteral("МП100 Россия"));
    EXPECT_EQ(List(ControlId::CoreList)->currentText(), QStringLiteral("E 40"));
    // Results computed after the restart must equal those from before it, which shows the whole
    // design came back, not only the two lists.
    EXPECT_EQ(Texts({ControlId::N, ControlId::Lnom, ControlId::dT}), results);
}

// Settings that cannot be written are reported; the window closes all the same.
TEST_F(ExitTest, UnwritableSettingsAreReportedAndTheWindowCloses)
{
    WriteCatalogue({D2769()});
    // A folder under the settings file's name makes writing that file fail.
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("Kalvex.ini")));
    Start();
    PressExit();
    EXPECT_FALSE(dialog->isVisible());
    ASSERT_EQ(modal->shown.size(), 1u);
    EXPECT_EQ(modal->shown[0].caption, QStringLiteral("Внимание!"));
    // One sentence, the reason said once, the file named in the program's quotes.
    EXPECT_EQ(modal->shown[0].text, QStringLiteral("Не удалось записать файл настроек «Kalvex.ini» (под этим именем "
                                                   "находится папка), поэтому при следующем запуске будут показаны "
                                                   "прежние данные."));
}

TEST_F(ExitTest, FirstExitInAnEmptyFolderWritesTheDefaults)
{
    Start();
    PressExit();
    const QString written = DecodeCp1251(ReadFile(QStringLiteral("Kalvex.ini")));
    // Fifteen CRLF endings: the section header and its fourteen keys, as in the full file above.
    EXPECT_EQ(written.count(QStringLiteral("\r\n")), 15);
    EXPECT_TRUE(written.contains(QStringLiteral("core\t= D 27,69\r\n")));
    EXPECT_TRUE(written.contains(QStringLiteral("dprov\t= 1\r\nstek\t= 1\r\n")));
}

} // namespace

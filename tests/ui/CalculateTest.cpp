#include "UiFixture.h"

#include <QTest>

namespace {

const char* const kNotice = "Указанный желаемый диаметр первичной обмотки 0.37 заменен на ближайший стандартный диаметр 0.38";
const char* const kWindowMessage = "Расчеты прерваны.\nНевозможно разместить такое количество провода в окне магнитопровода.\n"
                                   "   1. Выберите сердечник большего размера.\n   2. Увеличьте число магнитопроводов в пакете.";
const char* const kFillWarning =
    "Коэффициент заполнения окна больше 0,4.\nПросчитайте размещаемость обмотки или выберите сердечник большего размера.";

using Calculate = UiTest;

// The diameter notice comes while the screen still shows the old texts, the window message once
// the screen shows the new ones.
TEST_F(Calculate, DiameterNoticeComesBeforeTheRefreshAndWindowMessageAfterIt)
{
    WriteCatalogue({D2769()});
    WriteSettings({{"mater", "-8 желтый-красный MicroMetals"}, {"L", "236,23"}, {"Uimp", "69.8"}, {"Udc", "42.1"},
                   {"Inom", "17.1"}, {"Imin", "2.07"}, {"j", "5.8"}, {"dprov", "0.37"}, {"use_D", "1"},
                   {"us_Imin", "1"}, {"another", "1"}});
    auto scripted = std::make_unique<ScriptedModalWindows>();
    modal = scripted.get();
    dialog = std::make_unique<CKalvexDlg>(std::move(scripted));
    SnapshotAtEachWindow({1036, 1007});
    dialog->OnInitDialog();

    ASSERT_EQ(modal->Messages(), Strings({kNotice, kWindowMessage}));
    EXPECT_EQ(modal->shown[0].snapshot, Strings({"0.37", "236,23"}));
    EXPECT_EQ(modal->shown[1].snapshot, Strings({"0.38", "236.23"}));
    EXPECT_EQ(modal->shown[0].caption, QStringLiteral("Внимание!"));
    EXPECT_EQ(modal->shown[1].caption, QStringLiteral("Внимание!"));
    EXPECT_EQ(Texts({1029, 1031}), Strings({"156.1", "4.15"}));
    EXPECT_TRUE(Text(1049).isEmpty());
    EXPECT_TRUE(Text(1017).isEmpty());
}

TEST_F(Calculate, FillWarningComesWithTheResultsOnScreen)
{
    WriteCatalogue({{QStringLiteral("D 33,83 x 19,3 x 11,99"), QStringLiteral("33.83"), QStringLiteral("19.3"),
                     QStringLiteral("11.99"), QStringLiteral("69.8"), QStringLiteral("81.47")}});
    WriteSettings({{"core", "D 33,83 x 19,3 x 11,99"}, {"mater", "-8 желтый-красный MicroMetals"}, {"L", "319,7"},
                   {"Uimp", "38.6"}, {"Udc", "25.5"}, {"Inom", "24.3"}, {"Imin", "5.73"}, {"F", "20"}, {"j", "7.3"},
                   {"dprov", "0.44"}, {"us_Imin", "1"}});
    auto scripted = std::make_unique<ScriptedModalWindows>();
    modal = scripted.get();
    dialog = std::make_unique<CKalvexDlg>(std::move(scripted));
    SnapshotAtEachWindow({1049, 1002, 1007});
    dialog->OnInitDialog();

    ASSERT_EQ(modal->Messages(), Strings({kFillWarning}));
    EXPECT_EQ(modal->shown[0].snapshot, Strings({"33", "0.463", "319.7"}));
}

// The field message stops the run before the refresh: it comes over the previous screen.
TEST_F(Calculate, FieldMessageComesBeforeTheRefresh)
{
    WriteCatalogue({D2769()});
    Start();
    const QString turnsBefore = Text(1049);
    ASSERT_FALSE(turnsBefore.isEmpty());
    SnapshotAtEachWindow({1049, 1015});
    TypeInto(1015, QStringLiteral("400,5"));
    Click(1);

    ASSERT_EQ(modal->shown.size(), 1u);
    EXPECT_EQ(modal->shown[0].snapshot, QStringList({turnsBefore, QStringLiteral("400,5")}));
    EXPECT_EQ(dialog->LastOutcome(), RunOutcome::StoppedByField);
    EXPECT_TRUE(Text(1049).isEmpty());
    EXPECT_EQ(Text(1015), QStringLiteral("400.5"));
}

// Enter in any box runs the calculation and leaves the window open; the typed value is used.
TEST_F(Calculate, EnterInAnInputBoxCalculates)
{
    WriteCatalogue({WorkedExampleRing()});
    WriteSettings({{"mater", "-26 желтый-белый MicroMetals"}, {"L", "40"}});
    Start();
    ASSERT_NE(Text(1049), QStringLiteral("19"));
    TypeInto(1007, QStringLiteral("20"));
    PressKey(1007, Qt::Key_Return);
    EXPECT_EQ(Text(1049), QStringLiteral("19"));
    EXPECT_EQ(Text(1048), QStringLiteral("21.295"));
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(Calculate, EnterInTheMaterialTextFieldCalculatesWithoutChangingTheMaterial)
{
    WriteCatalogue({WorkedExampleRing()});
    WriteSettings({{"mater", "-26 желтый-белый MicroMetals"}, {"L", "40"}});
    Start();
    TypeInto(1007, QStringLiteral("20"));
    TypeInto(1153, QStringLiteral("МП60 Россия"));
    PressKey(1153, Qt::Key_Enter);
    EXPECT_EQ(dialog->Design().mater, QStringLiteral("-26 желтый-белый MicroMetals"));
    EXPECT_EQ(Text(1049), QStringLiteral("19"));
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(Calculate, SecondRunWithTheSameInputsShowsTheSameTexts)
{
    WriteCatalogue({D2769()});
    Start();
    const QStringList before = Texts({1048, 1053, 1049, 1054, 1050, 1002, 1008, 1110, 1111, 1017, 1051, 1055, 1052,
                                      1105, 1107, 1108, 1109, 1132, 1148});
    Click(1);
    Click(1);
    EXPECT_EQ(Texts({1048, 1053, 1049, 1054, 1050, 1002, 1008, 1110, 1111, 1017, 1051, 1055, 1052, 1105, 1107, 1108,
                     1109, 1132, 1148}),
              before);
    EXPECT_TRUE(modal->shown.empty());
}

// The refresh writes only texts that changed, so a box the run left alone keeps its selection,
// while a box whose comma became a point shows the new text.
TEST_F(Calculate, RefreshLeavesUnchangedBoxesAsTheyAre)
{
    WriteCatalogue({D2769()});
    Start();
    TypeInto(1006, QStringLiteral("100,0"));
    Box(1009)->setFocus();
    Box(1009)->selectAll();
    dialog->OnCalculate();
    EXPECT_TRUE(Box(1009)->hasSelectedText());
    EXPECT_EQ(Text(1006), QStringLiteral("100.0"));
}

} // namespace

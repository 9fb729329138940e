/*
 * Checks when the modal windows of a calculation appear compared with the rewrite of the screen,
 * and that Enter, repeated runs and the refresh leave the boxes as the user expects. Each test
 * writes a catalogue and settings, then builds CKalvexDlg with a ScriptedModalWindows that records
 * every window instead of showing it. SnapshotAtEachWindow makes each record carry the texts of
 * the chosen boxes at that moment. Whether a snapshot holds the typed texts or the refreshed ones
 * tells whether its message came before or after the refresh.
 */
#include "UiFixture.h"

#include <QTest>

namespace {

// The messages are compared whole, so these literals must match the dialog's texts exactly,
// newlines and the indent of each numbered line included.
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
    // The raw pointer is kept in modal before the window object moves into the dialog; after
    // std::move, scripted is empty and could no longer be read.
    auto scripted = std::make_unique<ScriptedModalWindows>();
    modal = scripted.get();
    dialog = std::make_unique<CKalvexDlg>(std::move(scripted));
    // Snapshots are requested before OnInitDialog because both messages come during that first
    // calculation, not on a later click.
    SnapshotAtEachWindow({ControlId::dprov, ControlId::L});
    dialog->OnInitDialog();

    // An ASSERT, since shown[0] and shown[1] below are indexed and must exist.
    ASSERT_EQ(modal->Messages(), Strings({kNotice, kWindowMessage}));
    EXPECT_EQ(modal->shown[0].snapshot, Strings({"0.37", "236,23"}));
    // Between the two windows dprov went from 0.37 to 0.38 and L from "236,23" to "236.23": the
    // refresh wrote the replaced diameter and turned the comma into a point.
    EXPECT_EQ(modal->shown[1].snapshot, Strings({"0.38", "236.23"}));
    EXPECT_EQ(modal->shown[0].caption, QStringLiteral("Внимание!"));
    EXPECT_EQ(modal->shown[1].caption, QStringLiteral("Внимание!"));
    // The core boxes are filled, but the turns and the resistance unit stay empty because the
    // window message stopped the run before those results.
    EXPECT_EQ(Texts({ControlId::An, ControlId::Ve}), Strings({"156.1", "4.15"}));
    EXPECT_TRUE(Text(ControlId::N).isEmpty());
    EXPECT_TRUE(Text(ControlId::RwUnit).isEmpty());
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
    SnapshotAtEachWindow({ControlId::N, ControlId::Kfill, ControlId::L});
    dialog->OnInitDialog();

    ASSERT_EQ(modal->Messages(), Strings({kFillWarning}));
    // The snapshot already holds the results, Kfill at 0.463 and L with a point, so the warning
    // follows the refresh.
    EXPECT_EQ(modal->shown[0].snapshot, Strings({"33", "0.463", "319.7"}));
}

// The field message stops the run before the refresh: it comes over the previous screen.
TEST_F(Calculate, FieldMessageComesBeforeTheRefresh)
{
    WriteCatalogue({D2769()});
    Start();
    const QString turnsBefore = Text(ControlId::N);
    // The old turns must be non-empty, or the snapshot could not tell the previous screen from a
    // cleared one.
    ASSERT_FALSE(turnsBefore.isEmpty());
    SnapshotAtEachWindow({ControlId::N, ControlId::Inom});
    TypeInto(ControlId::Inom, QStringLiteral("400,5"));
    Click(ControlId::Calculate);

    ASSERT_EQ(modal->shown.size(), 1u);
    EXPECT_EQ(modal->shown[0].snapshot, QStringList({turnsBefore, QStringLiteral("400,5")}));
    EXPECT_EQ(dialog->LastOutcome(), RunOutcome::StoppedByField);
    // After the message the turns are cleared and Inom is rewritten with a point, so the refresh
    // still runs once the window closes.
    EXPECT_TRUE(Text(ControlId::N).isEmpty());
    EXPECT_EQ(Text(ControlId::Inom), QStringLiteral("400.5"));
}

// Enter in any box runs the calculation and leaves the window open; the typed value is used.
TEST_F(Calculate, EnterInAnInputBoxCalculates)
{
    WriteCatalogue({WorkedExampleRing()});
    WriteSettings({{"mater", "-26 желтый-белый MicroMetals"}, {"L", "40"}});
    Start();
    // Without this guard a stale 19 on screen would pass the check after Enter without any new
    // run.
    ASSERT_NE(Text(ControlId::N), QStringLiteral("19"));
    TypeInto(ControlId::L, QStringLiteral("20"));
    PressKey(ControlId::L, Qt::Key_Return);
    EXPECT_EQ(Text(ControlId::N), QStringLiteral("19"));
    EXPECT_EQ(Text(ControlId::Lnom), QStringLiteral("21.295"));
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(Calculate, EnterInTheMaterialTextFieldCalculatesWithoutChangingTheMaterial)
{
    WriteCatalogue({WorkedExampleRing()});
    WriteSettings({{"mater", "-26 желтый-белый MicroMetals"}, {"L", "40"}});
    Start();
    TypeInto(ControlId::L, QStringLiteral("20"));
    TypeInto(ControlId::MaterialList, QStringLiteral("МП60 Россия"));
    // Key_Enter here and Key_Return in the test above, so both keys are covered.
    PressKey(ControlId::MaterialList, Qt::Key_Enter);
    // The typed material name is not taken; the design keeps the one from the settings.
    EXPECT_EQ(dialog->Design().mater, QStringLiteral("-26 желтый-белый MicroMetals"));
    EXPECT_EQ(Text(ControlId::N), QStringLiteral("19"));
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(Calculate, SecondRunWithTheSameInputsShowsTheSameTexts)
{
    WriteCatalogue({D2769()});
    Start();
    const QStringList before =
        Texts({ControlId::Lnom, ControlId::L0, ControlId::N, ControlId::dw, ControlId::strands, ControlId::Kfill,
               ControlId::Jmax, ControlId::lw, ControlId::Rw, ControlId::RwUnit, ControlId::AL, ControlId::mue,
               ControlId::Bmax, ControlId::Pcore, ControlId::Pwind, ControlId::Ptot, ControlId::dT, ControlId::Ipk,
               ControlId::dI});
    Click(ControlId::Calculate);
    // Two runs over the same inputs give the startup texts again, and neither run opens any
    // window.
    Click(ControlId::Calculate);
    EXPECT_EQ(Texts({ControlId::Lnom, ControlId::L0, ControlId::N, ControlId::dw, ControlId::strands, ControlId::Kfill,
                     ControlId::Jmax, ControlId::lw, ControlId::Rw, ControlId::RwUnit, ControlId::AL, ControlId::mue,
                     ControlId::Bmax, ControlId::Pcore, ControlId::Pwind, ControlId::Ptot, ControlId::dT,
                     ControlId::Ipk, ControlId::dI}),
              before);
    EXPECT_TRUE(modal->shown.empty());
}

// The refresh writes only texts that changed, so a box the run left alone keeps its selection,
// while a box whose comma became a point shows the new text.
TEST_F(Calculate, RefreshLeavesUnchangedBoxesAsTheyAre)
{
    WriteCatalogue({D2769()});
    Start();
    TypeInto(ControlId::F, QStringLiteral("100,0"));
    // Focus and a selection are set on j before OnCalculate is called directly, so the click does
    // not move the focus and the kept selection proves j was not rewritten.
    Box(ControlId::j)->setFocus();
    Box(ControlId::j)->selectAll();
    dialog->OnCalculate();
    EXPECT_TRUE(Box(ControlId::j)->hasSelectedText());
    EXPECT_EQ(Text(ControlId::F), QStringLiteral("100.0"));
}

} // namespace

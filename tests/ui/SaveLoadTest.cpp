/*
 * Tests the design file commands of the main dialog and the two file dialogs behind them. The
 * SaveLoad fixture writes a catalogue of rings and starts the dialog. The modal windows then
 * record every window shown and answer file questions from queues; an empty queue answers as a
 * cancel. Tests set those queues, click Save or Load, and compare exact file bytes, the shown
 * messages, screen texts taken before and after, and where the focus lands. The OpenDialog tests
 * build COpenFileDlg and CSaveFileDlg on their own and drive them with real mouse and key events.
 */
#include "BadDesignFiles.h"
#include "UiFixture.h"

#include "files/Cp1251Codec.h"
#include "ui/shared/OpenFileDlg.h"
#include "ui/shared/SaveFileDlg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

// The name the save dialog proposes for the default design; it is built from the core, material,
// inductance with unit, the two voltages and the current.
const char* const kDefaultProposal = "D 27,69 125u Kool Mu 20мкГн 24В 12В 10А.sav";

// Start comes after WriteCatalogue so that the dialog opens over the catalogue just written. Tests
// that need other files write them and call Start again.
class SaveLoad : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        WriteCatalogue(EightRings());
        Start();
    }
};

// The file of the default design, exactly as the format writes it.
TEST_F(SaveLoad, EnterAtOnceSavesTheDefaultDesignUnderTheProposedName)
{
    // Answering with the proposal itself is what pressing Enter at once in the real dialog would
    // give.
    modal->saveAnswers = {QString::fromUtf8(kDefaultProposal)};
    Click(ControlId::Save);
    // Exactly one window: the save dialog, and no message after it.
    ASSERT_EQ(modal->shown.size(), 1u);
    EXPECT_EQ(modal->shown[0].kind, QStringLiteral("save"));
    EXPECT_EQ(modal->shown[0].text, QString::fromUtf8(kDefaultProposal));
    // The whole file is compared byte for byte: the section header, then keys in a fixed order,
    // each as key, tab, "= ", value and CRLF. The flags are written as 0 or 1, and the material's
    // full name is written although the proposal shortens it.
    EXPECT_EQ(ReadFile(QString::fromUtf8(kDefaultProposal)),
              QByteArray("[INI_DATA]\r\ncore\t= D 27,69\r\nmater\t= 125u Kool Mu Magnetics\r\nL\t= 20\r\nUimp\t= 24\r\n"
                         "Udc\t= 12\r\nInom\t= 10\r\nImin\t= 1\r\nF\t= 100\r\nj\t= 7\r\ndprov\t= 1\r\nstek\t= 1\r\n"
                         "use_D\t= 0\r\nus_Imin\t= 0\r\nanother\t= 0\r\n"));
    // After a save the focus returns to Calculate.
    EXPECT_EQ(QApplication::focusWidget(), Control(ControlId::Calculate));
}

TEST_F(SaveLoad, ProposalTurnsSlashesAndPointsAndTagsTheMaterial)
{
    // A one-entry catalogue whose core name holds slashes.
    WriteCatalogue({{QStringLiteral("R 20/10/7"), QStringLiteral("20"), QStringLiteral("10"), QStringLiteral("7"),
                     QStringLiteral("19"), QStringLiteral("44")}});
    WriteSettings({{"core", "R 20/10/7"}, {"mater", "-26 желтый-белый MicroMetals"}, {"L", "4.7"}, {"Uimp", "12"},
                   {"Udc", "5"}, {"Inom", "3"}});
    // Start again so that the dialog reads the catalogue and settings just written.
    Start();
    Click(ControlId::Save);
    // No save answer is scripted, so the dialog cancels, but the proposal it was given is still
    // recorded.
    ASSERT_FALSE(modal->shown.empty());
    // The slashes of the core name become x and the point of 4.7 becomes a comma.
    EXPECT_EQ(modal->shown.back().text, QStringLiteral("R 20x10x7 -26 4,7мкГн 12В 5В 3А.sav"));
}

// One save-name case: the suffix of the generated test name, the text answered to the save dialog,
// and the file that must then exist.
struct NameCase {
    const char* name;
    const char* typed;
    const char* written;
};

class SaveNames : public SaveLoad, public ::testing::WithParamInterface<NameCase> {};

TEST_P(SaveNames, GetTheExtensionUnlessTheyHoldIt)
{
    // The single scripted answer, as if typed into the save dialog.
    modal->saveAnswers = {QString::fromUtf8(GetParam().typed)};
    Click(ControlId::Save);
    EXPECT_TRUE(QFile::exists(QString::fromUtf8(GetParam().written)));
    // The catalogue, the design and the list of recent designs; nothing left over.
    EXPECT_EQ(QDir::current().entryList(QDir::Files | QDir::Hidden).size(), 3);
    // A save also writes the list of recent designs.
    EXPECT_TRUE(QFile::exists(QStringLiteral("KalvexRecent.ini")));
}

// Together these cases show that ".sav" is appended unless the name already holds ".sav", and that
// the check is case sensitive: "DATA.SAV" becomes "DATA.SAV.sav", and an empty name becomes
// ".sav".
INSTANTIATE_TEST_SUITE_P(, SaveNames,
                         ::testing::Values(NameCase{"Plain", "design", "design.sav"},
                                           NameCase{"CapitalExtension", "DATA.SAV", "DATA.SAV.sav"},
                                           NameCase{"ExtensionInside", "a.sav.bak", "a.sav.bak"},
                                           NameCase{"Emptied", "", ".sav"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveLoad, DecimalCommasAreSavedAsPoints)
{
    // The comma is typed as the user's decimal separator.
    TypeInto(ControlId::L, QStringLiteral("4,7"));
    modal->saveAnswers = {QStringLiteral("comma")};
    Click(ControlId::Save);
    // In the file the value carries a point, whatever separator was typed.
    EXPECT_TRUE(ReadFile(QStringLiteral("comma.sav")).contains("L\t= 4.7\r\n"));
}

// No answers are scripted, so both the save and the open dialog come back cancelled.
TEST_F(SaveLoad, CancellingEitherDialogChangesNothing)
{
    const QStringList screen = Texts({ControlId::L, ControlId::N, ControlId::CoreList});
    Click(ControlId::Save);
    Click(ControlId::Load);
    // Only the catalogue remains; no design file was written.
    EXPECT_EQ(QDir::current().entryList(QDir::Files).size(), 1);
    EXPECT_EQ(Texts({ControlId::L, ControlId::N, ControlId::CoreList}), screen);
    EXPECT_EQ(QApplication::focusWidget(), Control(ControlId::Calculate));
}

// Save, change everything, load it back: the same inputs, flags, material, core and results.
TEST_F(SaveLoad, SavedDesignComesBackWhole)
{
    // Set a state that differs from the default in list choices, an input and a flag.
    PickEntry(ControlId::MaterialList, 2);
    PickEntry(ControlId::CoreList, 4);
    TypeInto(ControlId::Inom, QStringLiteral("8"));
    Click(ControlId::OtherApplication);
    // The results N, Lnom, dT and Rw are captured too, so the check at the end proves the load
    // recalculates and does not just fill the boxes.
    const QStringList screen =
        Texts({ControlId::L, ControlId::Inom, ControlId::Imin, ControlId::Uimp, ControlId::Udc, ControlId::F,
               ControlId::j, ControlId::dprov, ControlId::stek, ControlId::CoreList, ControlId::MaterialList,
               ControlId::UimpCaption, ControlId::N, ControlId::Lnom, ControlId::dT, ControlId::Rw, ControlId::RwUnit});
    modal->saveAnswers = {QStringLiteral("kept")};
    Click(ControlId::Save);

    // Change every part of the state that was saved, so that the load has something to restore.
    PickEntry(ControlId::MaterialList, 12);
    PickEntry(ControlId::CoreList, 0);
    TypeInto(ControlId::Inom, QStringLiteral("3"));
    Click(ControlId::OutputChoke);
    Click(ControlId::UseMinCurrent);
    // Guards against the edits having left these texts equal to the reference strings.
    ASSERT_NE(Texts({ControlId::Inom, ControlId::CoreList, ControlId::MaterialList}),
              Strings({"8", "E 40", "-26 желтый-белый MicroMetals"}));

    modal->openAnswers = {QStringLiteral("kept.sav")};
    Click(ControlId::Load);
    EXPECT_EQ(
        Texts({ControlId::L, ControlId::Inom, ControlId::Imin, ControlId::Uimp, ControlId::Udc, ControlId::F,
               ControlId::j, ControlId::dprov, ControlId::stek, ControlId::CoreList, ControlId::MaterialList,
               ControlId::UimpCaption, ControlId::N, ControlId::Lnom, ControlId::dT, ControlId::Rw, ControlId::RwUnit}),
        screen);
    // The flags come back as they were saved; with the minimum-current flag clear, L stays enabled
    // and Imin disabled.
    EXPECT_TRUE(qobject_cast<QAbstractButton*>(Control(ControlId::OtherApplication))->isChecked());
    EXPECT_FALSE(qobject_cast<QAbstractButton*>(Control(ControlId::UseMinCurrent))->isChecked());
    EXPECT_TRUE(Control(ControlId::L)->isEnabled());
    EXPECT_FALSE(Control(ControlId::Imin)->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), Control(ControlId::Calculate));
}

TEST_F(SaveLoad, LoadedKindAndMinimumCurrentSetCaptionsAndBoxes)
{
    // The default design, but with the another and us_Imin flags set.
    WriteFile(QStringLiteral("other.sav"), "[INI_DATA]\r\ncore\t= D 27,69\r\nmater\t= 125u Kool Mu Magnetics\r\nL\t= 20\r\n"
                                           "Uimp\t= 24\r\nUdc\t= 12\r\nInom\t= 10\r\nImin\t= 1\r\nF\t= 100\r\nj\t= 7\r\n"
                                           "dprov\t= 1\r\nstek\t= 1\r\nuse_D\t= 0\r\nus_Imin\t= 1\r\nanother\t= 1\r\n");
    modal->openAnswers = {QStringLiteral("other.sav")};
    Click(ControlId::Load);
    // The loaded flags retitle both voltage captions.
    EXPECT_EQ(Texts({ControlId::UimpCaption, ControlId::UdcCaption}),
              Strings({"Напряжение на дросселе, ключ включен", "Напряжение на дросселе, ключ выключен"}));
    // With us_Imin set, the L box is disabled and the Imin box enabled.
    EXPECT_FALSE(Control(ControlId::L)->isEnabled());
    EXPECT_TRUE(Control(ControlId::Imin)->isEnabled());
}

TEST_F(SaveLoad, LoadedUnknownCoreAndMaterialFollowTheSelectionRules)
{
    // Neither name is in the catalogue.
    WriteFile(QStringLiteral("odd.sav"), "[INI_DATA]\r\ncore\t= Z 1\r\nmater\t= Ferrite\r\n");
    modal->openAnswers = {QStringLiteral("odd.sav")};
    Click(ControlId::Load);
    // The core list falls back to the entry its selection rules pick for an unknown name, here g
    // 60 of the eight-ring catalogue.
    EXPECT_EQ(List(ControlId::CoreList)->currentText(), QStringLiteral("g 60"));
    EXPECT_EQ(List(ControlId::MaterialList)->currentIndex(), -1);
    // The list shows nothing, yet the design keeps the material text exactly as it was read.
    EXPECT_EQ(dialog->Design().mater, QStringLiteral("Ferrite"));
}

// An empty material text begins every entry, yet it is no material the calculation knows: the
// list must not show one as chosen.
TEST_F(SaveLoad, LoadedFileWithoutAMaterialLeavesTheListWithoutSelection)
{
    // The file has no mater key at all.
    WriteFile(QStringLiteral("nomaterial.sav"), "[INI_DATA]\r\ncore\t= D 27,69\r\n");
    modal->openAnswers = {QStringLiteral("nomaterial.sav")};
    Click(ControlId::Load);
    EXPECT_EQ(List(ControlId::MaterialList)->currentIndex(), -1);
    EXPECT_EQ(List(ControlId::MaterialList)->currentText(), QString());
    EXPECT_EQ(dialog->Design().mater, QString());
}

// The load calculates three times; each of its messages is shown once, in its order, and the next
// command shows them again. The thinnest wire at 1 A/mm2 needs thousands of strands, which no
// window of this ring holds.
TEST_F(SaveLoad, LoadShowsEachMessageOnce)
{
    // j = 1 with a 0.06 wire and use_D = 1 leads to the two messages below.
    WriteFile(QStringLiteral("thin.sav"), "[INI_DATA]\r\ncore\t= D 27,69\r\nmater\t= 125u Kool Mu Magnetics\r\nL\t= 20\r\n"
                                          "Uimp\t= 24\r\nUdc\t= 12\r\nInom\t= 10\r\nImin\t= 1\r\nF\t= 100\r\nj\t= 1\r\n"
                                          "dprov\t= 0.06\r\nstek\t= 1\r\nuse_D\t= 1\r\nus_Imin\t= 0\r\nanother\t= 0\r\n");
    // The first message reports the requested diameter replaced by the nearest standard one; the
    // second stops the calculation because the wire does not fit the window.
    const QStringList once = Strings(
        {"Указанный желаемый диаметр первичной обмотки 0.06 заменен на ближайший стандартный диаметр 0.06",
         "Расчеты прерваны.\nНевозможно разместить такое количество провода в окне магнитопровода.\n"
         "   1. Выберите сердечник большего размера.\n   2. Увеличьте число магнитопроводов в пакете."});
    modal->openAnswers = {QStringLiteral("thin.sav")};
    Click(ControlId::Load);
    // Although the load calculates three times, each message appears only once.
    EXPECT_EQ(modal->Messages(), once);
    Click(ControlId::Calculate);
    // A fresh Calculate shows the same pair again, in the same order.
    EXPECT_EQ(modal->Messages(), once + once);
}

// A file of another kind would empty every input: it is refused with its name and why, and nothing
// on the screen changes; a file over 64 KB is refused by its size.
TEST_F(SaveLoad, FileThatIsNoDesignIsRefusedAndChangesNothing)
{
    const QByteArray good = "[INI_DATA]\r\ncore\t= E 40\r\nmater\t= 125u Kool Mu Magnetics\r\nL\t= 33\r\n";
    // The shared list of malformed-file cases, built around a valid text.
    std::vector<BadDesignFileCase> cases = NotADesignFileCases(good);
    // A file from another section kind: it has keys, but none under [INI_DATA].
    cases.push_back({"APfcDesign", "[PFC_DATA]\r\ncore\t= E 40\r\nVac_min\t= 85\r\n", "в нем нет раздела [INI_DATA] ни с одним известным ключом"});
    const std::initializer_list<int> shown = {ControlId::L, ControlId::Inom, ControlId::stek, ControlId::N, ControlId::dT,
                                              ControlId::CoreList, ControlId::MaterialList};
    const QStringList screen = Texts(shown);
    // Every case reuses one file name, so the message must name that file. shown is cleared first
    // so that each case is counted on its own.
    for (const BadDesignFileCase& c : cases) {
        SCOPED_TRACE(c.name);
        WriteCaseFile(QStringLiteral("bad.sav"), c);
        modal->shown.clear();
        modal->openAnswers = {QStringLiteral("bad.sav")};
        Click(ControlId::Load);
        const QStringList messages = modal->Messages();
        ASSERT_EQ(messages.size(), 1);
        // The refusal opens with the file name in guillemets and a fixed phrase, and its
        // parenthesis then names the reason.
        EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Файл «bad.sav» не загружен: это не файл проекта ("))) << messages[0].toStdString();
        EXPECT_TRUE(messages[0].contains(QString::fromUtf8(c.reason))) << messages[0].toStdString();
        EXPECT_EQ(modal->shown.back().caption, QStringLiteral("Внимание!"));
        // The screen is untouched after each refusal.
        EXPECT_EQ(Texts(shown), screen);
    }
    // The same text as a design file loads.
    WriteFile(QStringLiteral("good.sav"), good);
    // A minimal file with just three keys does load, so the refusals above came from content and
    // not from the checks refusing everything.
    modal->openAnswers = {QStringLiteral("good.sav")};
    Click(ControlId::Load);
    EXPECT_EQ(Box(ControlId::L)->text(), u"33");
    EXPECT_EQ(List(ControlId::CoreList)->currentText(), u"E 40");
}

// A design file's count of rings is held to the stack the box allows and written back: 2.5 is two.
TEST_F(SaveLoad, LoadedStackIsHeldToOneToThreeRings)
{
    // 7 is held to the maximum of 3, and 2.5 gives 2.
    for (const auto& [stek, held] : {std::pair{"7", "3"}, std::pair{"2.5", "2"}}) {
        WriteFile(QStringLiteral("stack.sav"), QByteArray("[INI_DATA]\r\ncore\t= D 27,69\r\nmater\t= 125u Kool Mu Magnetics\r\n"
                                                         "L\t= 20\r\nUimp\t= 24\r\nUdc\t= 12\r\nInom\t= 10\r\nImin\t= 1\r\n"
                                                         "F\t= 100\r\nj\t= 7\r\ndprov\t= 1\r\nstek\t= ") + stek + "\r\n");
        modal->openAnswers = {QStringLiteral("stack.sav")};
        Click(ControlId::Load);
        EXPECT_EQ(Box(ControlId::stek)->text(), QString::fromUtf8(held));
        // The design holds the same count as the box, not the raw value from the file.
        EXPECT_EQ(dialog->Design().coreValue.stackCount, QString::fromUtf8(held).toInt());
    }
}

// A file that vanished after the list was filled loads nothing and says nothing.
TEST_F(SaveLoad, VanishedFileLoadsNothing)
{
    const QStringList screen = Texts({ControlId::L, ControlId::N, ControlId::CoreList, ControlId::MaterialList});
    modal->openAnswers = {QStringLiteral("gone.sav")};
    Click(ControlId::Load);
    // Only the open dialog was recorded: the missing file raises no message.
    EXPECT_EQ(modal->shown.size(), 1u);
    EXPECT_EQ(Texts({ControlId::L, ControlId::N, ControlId::CoreList, ControlId::MaterialList}), screen);
}

TEST_F(SaveLoad, UnwritableNameIsReported)
{
    // A directory under the chosen name makes writing the file fail.
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("taken.sav")));
    modal->saveAnswers = {QStringLiteral("taken.sav")};
    Click(ControlId::Save);
    // The failure is reported in one warning message.
    ASSERT_EQ(modal->Messages().size(), 1);
    EXPECT_EQ(modal->shown.back().caption, QStringLiteral("Внимание!"));
}

// No Start: these tests build the file dialogs directly.
class OpenDialog : public UiTest {};

TEST_F(OpenDialog, ListsTheDesignFilesSortedAndOpensOnlyASelection)
{
    // A mix of .sav files in both cases, an unrelated file, and a name that only holds ".sav"
    // inside, plus a directory ending in .sav.
    for (const char* name : {"b.sav", "A.sav", "c.SAV", "notes.txt", "a.sav.bak"})
        WriteFile(QString::fromUtf8(name), "x");
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("folder.sav")));
    COpenFileDlg open;
    open.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&open));
    auto* files = open.Controls().Get<QListWidget>(DialogControlId::FileList);
    QStringList listed;
    for (int i = 0; i < files->count(); ++i)
        listed << files->item(i)->text();
    // Only files ending in .sav in any case are listed, with no directory, and sorted without
    // regard to case, so A comes before b.
    EXPECT_EQ(listed, Strings({"A.sav", "b.sav", "c.SAV"}));
    EXPECT_EQ(open.Controls().Get<QLabel>(DialogControlId::ChosenFile)->text(), QString());
    EXPECT_EQ(open.windowTitle(), QStringLiteral("Открыть файл..."));

    // With nothing chosen, neither a click on Ok nor Enter closes the dialog.
    QTest::mouseClick(open.Controls().Get(DialogControlId::Ok), Qt::LeftButton);
    QTest::keyClick(open.Controls().Get(DialogControlId::Ok), Qt::Key_Return);
    EXPECT_TRUE(open.isVisible());

    // A single click on an item only fills the chosen-file label.
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualItemRect(files->item(1)).center());
    EXPECT_EQ(open.Controls().Get<QLabel>(DialogControlId::ChosenFile)->text(), QStringLiteral("b.sav"));
    // A double-click begins with a click.
    const QPoint third = files->visualItemRect(files->item(2)).center();
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, third);
    // The double-click accepts the dialog with that item's name.
    QTest::mouseDClick(files->viewport(), Qt::LeftButton, {}, third);
    EXPECT_FALSE(open.isVisible());
    EXPECT_EQ(open.result(), QDialog::Accepted);
    EXPECT_EQ(open.FileName(), QStringLiteral("c.SAV"));
}

TEST_F(OpenDialog, CancelClosesWithoutAName)
{
    COpenFileDlg open;
    open.show();
    // Cancel rejects, so no name is taken.
    QTest::mouseClick(open.Controls().Get(DialogControlId::Cancel), Qt::LeftButton);
    EXPECT_EQ(open.result(), QDialog::Rejected);
}

TEST_F(OpenDialog, SaveDialogOffersTheProposedNameWithTheFocusOnSave)
{
    CSaveFileDlg save(QStringLiteral("D 27,69 x.sav"));
    save.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&save));
    EXPECT_EQ(save.windowTitle(), QStringLiteral("Сохранить как..."));
    EXPECT_EQ(save.Controls().Get<QLineEdit>(DialogControlId::FileName)->text(), QStringLiteral("D 27,69 x.sav"));
    // The focus starts on Ok, so Enter alone accepts the proposed name unchanged.
    EXPECT_EQ(QApplication::focusWidget(), save.Controls().Get(DialogControlId::Ok));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(save.result(), QDialog::Accepted);
    EXPECT_EQ(save.FileName(), QStringLiteral("D 27,69 x.sav"));
}

} // namespace

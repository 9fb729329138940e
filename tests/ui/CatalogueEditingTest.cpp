/*
 * Checks adding, picking and deleting ring cores in BaseRingCores.txt through the main dialog.
 * CatalogueEditing writes a two-record catalogue, keeps its bytes in original and starts with D
 * 27,69 selected; a test proves nothing was written by comparing the file with original, or checks
 * an add by comparing it with original plus one record. A record is written as a "[name]" line,
 * five "key = value" lines holding the values as typed, commas included, and a blank line, each
 * ending in CRLF, while the boxes show points once refreshed. The list shows names in alphabetical
 * order rather than file order, as every expected Entries() shows. Messages and delete questions
 * are answered through the scripted modal windows.
 */
#include "UiFixture.h"

#include "files/Cp1251Codec.h"

#include <QAbstractButton>
#include <QFile>
#include <QTest>

namespace {

// All seven data-sheet boxes; only five of them are typed into, An and Ve stay disabled even in
// add mode.
constexpr std::initializer_list<int> kCoreBoxes = {ControlId::OD, ControlId::ID, ControlId::H, ControlId::Ae,
                                                   ControlId::An, ControlId::le, ControlId::Ve};

class CatalogueEditing : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        WriteCatalogue({D2769(), {QStringLiteral("B 20"), QStringLiteral("20"), QStringLiteral("11"),
                                  QStringLiteral("7"), QStringLiteral("22"), QStringLiteral("48")}});
        // The baseline is read right after WriteCatalogue, before the dialog starts.
        original = ReadFile(QStringLiteral("BaseRingCores.txt"));
        Start();
        // An ASSERT in SetUp ends the test before its body when the expected core is not selected
        // at start.
        ASSERT_EQ(List(ControlId::CoreList)->currentText(), QStringLiteral("D 27,69"));
    }
    QStringList Entries() const
    {
        QStringList entries;
        for (int i = 0; i < List(ControlId::CoreList)->count(); ++i)
            entries << List(ControlId::CoreList)->itemText(i);
        return entries;
    }
    // Ticks add mode and fills in the name and the five values.
    void TypeNewCore(const QString& name, const QStringList& values)
    {
        Click(ControlId::AddMode);
        TypeInto(ControlId::CoreList, name);
        // The box order matches the value order: OD, ID, H, Ae, le. The NoNameNoValues case passes
        // no values, leaving every box empty as add mode made it.
        const int ids[] = {ControlId::OD, ControlId::ID, ControlId::H, ControlId::Ae, ControlId::le};
        for (int i = 0; i < values.size(); ++i)
            TypeInto(ids[i], values[i]);
    }

    // Raw bytes of the catalogue as SetUp wrote it, compared byte for byte to prove no write.
    QByteArray original;
};

TEST_F(CatalogueEditing, AddModeEmptiesAndOpensTheDataSheetBoxes)
{
    // Taken before add mode: emptying the data-sheet boxes must not clear the results.
    const QStringList results = Texts({ControlId::N, ControlId::Lnom});
    Click(ControlId::AddMode);
    EXPECT_TRUE(qobject_cast<QAbstractButton*>(Control(ControlId::AddMode))->isChecked());
    for (int id : kCoreBoxes)
        EXPECT_TRUE(Text(id).isEmpty()) << id;
    EXPECT_EQ(List(ControlId::CoreList)->currentText(), QString());
    for (int id : {ControlId::OD, ControlId::ID, ControlId::H, ControlId::Ae, ControlId::le})
        EXPECT_TRUE(Control(id)->isEnabled()) << id;
    EXPECT_FALSE(Control(ControlId::An)->isEnabled());
    EXPECT_FALSE(Control(ControlId::Ve)->isEnabled());
    EXPECT_EQ(Texts({ControlId::N, ControlId::Lnom}), results);

    // Leaving add mode brings the previous core back and calculates with it.
    TypeInto(ControlId::L, QStringLiteral("40"));
    // L was changed to 40 beforehand, so a different N on return proves a new calculation and not
    // the old screen.
    Click(ControlId::AddMode);
    EXPECT_EQ(List(ControlId::CoreList)->currentText(), QStringLiteral("D 27,69"));
    EXPECT_EQ(Texts({ControlId::OD, ControlId::ID, ControlId::H, ControlId::Ae, ControlId::le, ControlId::An}),
              Strings({"27.69", "14.1", "11.94", "65.4", "63.5", "156.1"}));
    for (int id : kCoreBoxes)
        EXPECT_FALSE(Control(id)->isEnabled()) << id;
    EXPECT_NE(Text(ControlId::N), results[0]);
}

TEST_F(CatalogueEditing, AddOutsideAddModeDoesNothing)
{
    // Outside add mode the button gives no window, no write and no change to the list.
    Click(ControlId::AddCore);
    EXPECT_TRUE(modal->shown.empty());
    EXPECT_EQ(ReadFile(QStringLiteral("BaseRingCores.txt")), original);
    EXPECT_EQ(Entries(), Strings({"B 20", "D 27,69"}));
}

// name becomes the suffix of the test name through the lambda at the end of the instantiation;
// message is compared whole, leading space included.
struct MissingCase {
    const char* name;
    const char* coreName;
    std::vector<const char*> values;
    const char* message;
};

class AddRefused : public CatalogueEditing, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(AddRefused, WithItsMessageAndNothingWritten)
{
    QStringList values;
    // Converted from UTF-8, as the Cyrillic and other non-ASCII literals of the cases are stored.
    for (const char* v : GetParam().values)
        values << QString::fromUtf8(v);
    TypeNewCore(QString::fromUtf8(GetParam().coreName), values);
    Click(ControlId::AddCore);
    ASSERT_EQ(modal->shown.size(), 1u);
    EXPECT_EQ(modal->shown[0].caption, QStringLiteral("Внимание!"));
    EXPECT_EQ(modal->shown[0].text, QString::fromUtf8(GetParam().message));
    // On refusal the file keeps its bytes and add mode stays on with its boxes open.
    EXPECT_EQ(ReadFile(QStringLiteral("BaseRingCores.txt")), original);
    EXPECT_TRUE(qobject_cast<QAbstractButton*>(Control(ControlId::AddMode))->isChecked());
    EXPECT_TRUE(Control(ControlId::OD)->isEnabled());
    // What was typed stays, to be put right; the design keeps its core.
    EXPECT_EQ(List(ControlId::CoreList)->currentText(), QString::fromUtf8(GetParam().coreName));
    EXPECT_EQ(Entries(), Strings({"B 20", "D 27,69"}));
    EXPECT_EQ(dialog->Design().core, QStringLiteral("D 27,69"));
}

// The empty first argument leaves the suite without a prefix; each case is named by its name
// field.
INSTANTIATE_TEST_SUITE_P(
    , AddRefused,
    ::testing::Values(
        MissingCase{"NoName", "", {"36", "23", "15", "97,5", "91,2"}, " Вы забыли перед добавлением ввести название сердечника"},
        MissingCase{"NoAe", "R 36", {"36", "23", "15", "", "91,2"}, " Вы забыли перед добавлением ввести все размеры и данные"},
        MissingCase{"NoNameNoValues", "", {}, " Вы забыли перед добавлением ввести название сердечника"},
        // Pasted from a data sheet: characters the Windows-1251 catalogue cannot hold.
        MissingCase{"NameOutsideWindows1251", "Ring ø36×23", {"36", "23", "15", "97,5", "91,2"},
                    "Сердечник «Ring ø36×23» не добавлен: в его имени или размерах есть символы, которых нет в кодировке "
                    "файла базы данных (Windows-1251): «ø», «×».\nЗамените их и добавьте сердечник снова."},
        // A "]" ends a name in the file: the core would be listed as "T80 [26".
        MissingCase{"NameWithAClosingBracket", "T80 [26]", {"36", "23", "15", "97,5", "91,2"},
                    "Сердечник «T80 [26]» не добавлен: в его имени стоит символ «]», которым в файле базы данных "
                    "кончается название сердечника.\nЗамените его и добавьте сердечник снова."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CatalogueEditing, SuccessfulAddSelectsTheNewCoreAndCalculatesWithIt)
{
    TypeNewCore(QStringLiteral("R 36x23x15"), Strings({"36", "23", "15", "97,5", "91,2"}));
    Click(ControlId::AddCore);
    EXPECT_TRUE(modal->shown.empty());
    // The new record is appended after the old bytes, with the values exactly as typed, decimal
    // commas included.
    EXPECT_EQ(ReadFile(QStringLiteral("BaseRingCores.txt")),
              original + "[R 36x23x15]\r\nOD = 36\r\nID = 23\r\nH = 15\r\nAe = 97,5\r\nle = 91,2\r\n\r\n");
    EXPECT_EQ(Entries(), Strings({"B 20", "D 27,69", "R 36x23x15"}));
    EXPECT_EQ(List(ControlId::CoreList)->currentText(), QStringLiteral("R 36x23x15"));
    EXPECT_FALSE(qobject_cast<QAbstractButton*>(Control(ControlId::AddMode))->isChecked());
    // The boxes show points after the new core is taken, though the file keeps the commas.
    EXPECT_EQ(Texts({ControlId::OD, ControlId::ID, ControlId::H, ControlId::Ae, ControlId::le}),
              Strings({"36", "23", "15", "97.5", "91.2"}));
    for (int id : kCoreBoxes)
        EXPECT_FALSE(Control(id)->isEnabled()) << id;
    EXPECT_EQ(dialog->Design().core, QStringLiteral("R 36x23x15"));
    // 97.5 is exact in binary floating point, so exact equality is a fair check here.
    EXPECT_EQ(dialog->Design().coreValue.Ae, 97.5);
    EXPECT_FALSE(Text(ControlId::N).isEmpty());
}

// A second record of the same name is listed twice; both entries show the first record's values.
TEST_F(CatalogueEditing, DuplicateNameAddsASecondEntryShowingTheFirstRecord)
{
    TypeNewCore(QStringLiteral("B 20"), Strings({"99", "50", "20", "300", "200"}));
    Click(ControlId::AddCore);
    EXPECT_EQ(Entries(), Strings({"B 20", "B 20", "D 27,69"}));
    // OD 20 and Ae 22 are the first B 20 record's values, not the 99 and 300 just added.
    EXPECT_EQ(Texts({ControlId::OD, ControlId::Ae}), Strings({"20", "22"}));
}

TEST_F(CatalogueEditing, TypingIntoTheListOutsideAddModeIsUndoneAtOnce)
{
    const QStringList screen = Texts({ControlId::N, ControlId::OD});
    // Outside add mode the typed text is put back at once, with no recalculation and no message.
    TypeInto(ControlId::CoreList, QStringLiteral("Q"));
    EXPECT_EQ(List(ControlId::CoreList)->currentText(), QStringLiteral("D 27,69"));
    EXPECT_EQ(Texts({ControlId::N, ControlId::OD}), screen);
    EXPECT_TRUE(modal->shown.empty());
}

TEST_F(CatalogueEditing, PickingACoreTakesItsValuesAndCalculates)
{
    const QString turns = Text(ControlId::N);
    // Index 0 is B 20 because the list is alphabetical, although D 27,69 comes first in the file.
    PickEntry(ControlId::CoreList, 0);
    EXPECT_EQ(dialog->Design().core, QStringLiteral("B 20"));
    EXPECT_EQ(Texts({ControlId::OD, ControlId::ID, ControlId::H, ControlId::Ae, ControlId::le}),
              Strings({"20", "11", "7", "22", "48"}));
    EXPECT_NE(Text(ControlId::N), turns);
}

TEST_F(CatalogueEditing, ConfirmedDeleteRemovesTheRecordAndKeepsTheValuesOnScreen)
{
    const QStringList screen = Texts({ControlId::OD, ControlId::N});
    // The scripted answer to the next OK/Cancel question; true confirms the delete.
    modal->okCancelAnswers = {true};
    Click(ControlId::DeleteCore);
    ASSERT_EQ(modal->shown.size(), 1u);
    EXPECT_EQ(modal->shown[0].kind, QStringLiteral("question"));
    EXPECT_EQ(modal->shown[0].caption, QStringLiteral("Внимание!"));
    EXPECT_EQ(modal->shown[0].text, QStringLiteral("Вы уверены в удалении этого сердечника из базы?"));
    EXPECT_EQ(Entries(), Strings({"B 20"}));
    // After the delete nothing is selected, yet the screen and the design keep the deleted core's
    // values and name.
    EXPECT_EQ(List(ControlId::CoreList)->currentIndex(), -1);
    EXPECT_EQ(List(ControlId::CoreList)->currentText(), QString());
    // Decoded from Windows-1251 for the comparison; only the B 20 record is left in the file.
    EXPECT_EQ(DecodeCp1251(ReadFile(QStringLiteral("BaseRingCores.txt"))),
              QStringLiteral("[B 20]\r\nOD = 20\r\nID = 11\r\nH = 7\r\nAe = 22\r\nle = 48\r\n\r\n"));
    EXPECT_EQ(Texts({ControlId::OD, ControlId::N}), screen);
    EXPECT_EQ(dialog->Design().core, QStringLiteral("D 27,69"));
}

TEST_F(CatalogueEditing, CancelledDeleteChangesNothing)
{
    // false cancels: the question is still shown, but nothing changes.
    modal->okCancelAnswers = {false};
    Click(ControlId::DeleteCore);
    EXPECT_EQ(modal->shown.size(), 1u);
    EXPECT_EQ(Entries(), Strings({"B 20", "D 27,69"}));
    EXPECT_EQ(ReadFile(QStringLiteral("BaseRingCores.txt")), original);
}

// The question comes first; with nothing selected the answer changes nothing.
TEST_F(CatalogueEditing, DeleteWithNothingSelectedChangesNothing)
{
    // Add mode clears the selection, so the delete that follows has no core to remove.
    Click(ControlId::AddMode);
    modal->okCancelAnswers = {true};
    Click(ControlId::DeleteCore);
    EXPECT_EQ(modal->shown.size(), 1u);
    EXPECT_EQ(Entries(), Strings({"B 20", "D 27,69"}));
    EXPECT_EQ(ReadFile(QStringLiteral("BaseRingCores.txt")), original);
}

// A write-protected catalogue refuses the add with a clear message; list and file stay, and add
// mode keeps what was typed.
TEST_F(CatalogueEditing, ProtectedCatalogueRefusesTheAdd)
{
    // Read-only for owner and group; the dialog is rebuilt so it starts over the protected file.
    QFile::setPermissions(QStringLiteral("BaseRingCores.txt"), QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    dialog.reset();
    Start();
    TypeNewCore(QStringLiteral("R 36"), Strings({"36", "23", "15", "97,5", "91,2"}));
    Click(ControlId::AddCore);
    // Only one non-empty message is required; its wording is not checked.
    ASSERT_EQ(modal->Messages().size(), 1);
    EXPECT_FALSE(modal->Messages()[0].isEmpty());
    EXPECT_EQ(ReadFile(QStringLiteral("BaseRingCores.txt")), original);
    EXPECT_EQ(Entries(), Strings({"B 20", "D 27,69"}));
    // Ae keeps its comma as typed, so the boxes were not refreshed after the refused add.
    EXPECT_EQ(Text(ControlId::Ae), QStringLiteral("97,5"));
    EXPECT_TRUE(qobject_cast<QAbstractButton*>(Control(ControlId::AddMode))->isChecked());
}

// Another window of the program, or a text editor, changed the catalogue while this window was
// open: an add or a delete here keeps that change and the list shows the file as it now is.
TEST_F(CatalogueEditing, AddKeepsACoreAddedElsewhereMeanwhile)
{
    const QByteArray elsewhere = "[Z 99]\r\nOD = 9\r\nID = 5\r\nH = 3\r\nAe = 4\r\nle = 20\r\n\r\n";
    // Written after Start, so the open dialog's list does not yet show Z 99.
    WriteFile(QStringLiteral("BaseRingCores.txt"), original + elsewhere);
    TypeNewCore(QStringLiteral("R 36x23x15"), Strings({"36", "23", "15", "97,5", "91,2"}));
    Click(ControlId::AddCore);
    EXPECT_TRUE(modal->shown.empty());
    EXPECT_EQ(ReadFile(QStringLiteral("BaseRingCores.txt")),
              original + elsewhere + "[R 36x23x15]\r\nOD = 36\r\nID = 23\r\nH = 15\r\nAe = 97,5\r\nle = 91,2\r\n\r\n");
    // Z 99 appears with the new core, so the add reread the file instead of writing from the list
    // in memory.
    EXPECT_EQ(Entries(), Strings({"B 20", "D 27,69", "R 36x23x15", "Z 99"}));
    EXPECT_EQ(List(ControlId::CoreList)->currentText(), QStringLiteral("R 36x23x15"));
    EXPECT_EQ(Text(ControlId::Ae), QStringLiteral("97.5"));
}

TEST_F(CatalogueEditing, DeleteKeepsAnEditMadeElsewhere)
{
    // By hand: B 20 gets a comment line and LF line ends; a new core follows.
    const QByteArray d2769 = original.first(original.indexOf("[B 20]"));
    const QByteArray edited = "[B 20]\n; checked\nOD = 20\nID = 11\nH = 7\nAe = 22\nle = 48\n\n";
    const QByteArray elsewhere = "[Z 99]\r\nOD = 9\r\n\r\n";
    WriteFile(QStringLiteral("BaseRingCores.txt"), d2769 + edited + elsewhere);
    modal->okCancelAnswers = {true};
    Click(ControlId::DeleteCore);
    EXPECT_EQ(modal->shown.size(), 1u);
    // Only the D 27,69 record goes; the comment line, LF line ends and the added core stay byte
    // for byte.
    EXPECT_EQ(ReadFile(QStringLiteral("BaseRingCores.txt")), edited + elsewhere);
    EXPECT_EQ(Entries(), Strings({"B 20", "Z 99"}));
}

using CatalogueMissing = UiTest;

// Without a catalogue the start-up warns, and the first add writes the file.
TEST_F(CatalogueMissing, FirstAddCreatesTheFile)
{
    // No catalogue is written for this test; the start-up warning is not checked.
    Start();
    Click(ControlId::AddMode);
    TypeInto(ControlId::CoreList, QStringLiteral("R 36"));
    const std::pair<int, const char*> values[] = {{ControlId::OD, "36"},
                                                  {ControlId::ID, "23"},
                                                  {ControlId::H, "15"},
                                                  {ControlId::Ae, "97,5"},
                                                  {ControlId::le, "91,2"}};
    for (const auto& [id, value] : values)
        TypeInto(id, QString::fromUtf8(value));
    Click(ControlId::AddCore);
    // The file is created holding the new record alone.
    EXPECT_EQ(ReadFile(QStringLiteral("BaseRingCores.txt")),
              QByteArray("[R 36]\r\nOD = 36\r\nID = 23\r\nH = 15\r\nAe = 97,5\r\nle = 91,2\r\n\r\n"));
    EXPECT_EQ(List(ControlId::CoreList)->currentText(), QStringLiteral("R 36"));
    EXPECT_EQ(Text(ControlId::Ae), QStringLiteral("97.5"));
}

} // namespace

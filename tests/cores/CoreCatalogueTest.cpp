/*
 * Tests of the core catalogue: a text file of records, each a bracketed name followed by key
 * lines, stored in Windows-1251. The fixture writes bytes into a fresh temporary folder, then
 * loads them with LoadCatalogue and builds the sorted name list with FillCoreList. From there,
 * values are read with FindKeyValue, ReadCoreEntry and ReadCoreEntries, and records are changed
 * with AppendCoreRecord and RemoveCoreRecord. The tests check the exact bytes left on disk after
 * each change, that refused or failed changes leave both the file and the in-memory text as they
 * were, and that no extra file stays in the folder.
 */
#include "cores/CoreCatalogue.h"

#include "TestFiles.h"

#include <gtest/gtest.h>

#include <QLockFile>

#include <csignal>
#include <ostream>
#include <sys/resource.h>

namespace {

// One record exactly as the writer lays it out: a header line, five key lines with CRLF endings
// and comma decimals, and a blank line closing the record, 67 bytes in all.
const QByteArray kRingExample = "[Ring 36x23x15]\r\nOD = 36\r\nID = 23\r\nH = 15\r\nAe = 97,5\r\nle = 91,2\r\n\r\n";

// Builds an entry with the example's dimensions under any name, so tests vary only the name; the
// fields go in the order name, OD, ID, H, Ae, le.
CoreEntry Ring(const QString& name)
{
    return CoreEntry{name, QStringLiteral("36"), QStringLiteral("23"), QStringLiteral("15"), QStringLiteral("97,5"),
                     QStringLiteral("91,2")};
}

// Returns the file's inode number, or 0 when stat fails. Comparing it before and after a call
// tells an untouched file from one written out anew.
ino_t Inode(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

// Each test gets its own temporary folder and an empty catalogue, so no state carries over between
// tests.
class Catalogue : public ::testing::Test {
protected:
    QTemporaryDir dir;
    CoreCatalogue catalogue;

    QString FilePath() const { return dir.filePath(kCatalogueFileName); }
    // Writes the bytes first, so the load always sees exactly what the test prepared.
    CatalogueLoadResult Load(const QByteArray& bytes)
    {
        WriteBytes(FilePath(), bytes);
        return LoadAndFill();
    }
    // The load fills the catalogue's text and status, and the name list is built from that text
    // afterwards; tests that skip the second call see an outdated list.
    CatalogueLoadResult LoadAndFill()
    {
        const CatalogueLoadResult result = LoadCatalogue(catalogue, FilePath());
        FillCoreList(catalogue);
        return result;
    }
};

// The encoded record text must match the example byte for byte, CRLF endings and blank closing
// line included.
TEST(CoreRecord, ExampleIsSixtySevenBytes)
{
    const QByteArray record = EncodeCp1251(CoreRecordText(Ring(QStringLiteral("Ring 36x23x15"))));
    EXPECT_EQ(record, kRingExample);
    EXPECT_EQ(record.size(), 67);
}

TEST_F(Catalogue, AddingToAMissingCatalogueWritesExactlyTheRecord)
{
    // With no file present the load reports Missing with its fixed message and leaves the list
    // empty, but adding is still allowed.
    const CatalogueLoadResult loaded = LoadAndFill();
    EXPECT_EQ(loaded.status, CatalogueLoadStatus::Missing);
    EXPECT_EQ(loaded.message, kMissingCatalogueMessage);
    EXPECT_TRUE(catalogue.coreList.isEmpty());

    const FileWriteResult added = AppendCoreRecord(catalogue, Ring(QStringLiteral("Ring 36x23x15")));
    ASSERT_TRUE(added.written) << added.error.toStdString();
    // The add creates the file holding only the new record, and the folder check shows no
    // temporary or lock file is left beside it.
    EXPECT_EQ(ReadBytes(FilePath()), kRingExample);
    EXPECT_EQ(FolderEntries(dir.path()), QStringList{kCatalogueFileName});
}

TEST_F(Catalogue, ExampleFileGivesOneEntryAndItsValues)
{
    const CatalogueLoadResult loaded = Load(kRingExample);
    EXPECT_EQ(loaded.status, CatalogueLoadStatus::Loaded);
    EXPECT_TRUE(loaded.message.isEmpty());
    EXPECT_EQ(catalogue.coreList, QStringList{QStringLiteral("Ring 36x23x15")});

    // The entry keeps the stored text ("97,5"); only TakeCoreValues turns the comma into a point
    // in coreText and parses the numbers into coreValue.
    const CoreEntry entry = ReadCoreEntry(catalogue, QStringLiteral("Ring 36x23x15"));
    EXPECT_EQ(entry.Ae, QStringLiteral("97,5"));
    ChokeDesign design;
    TakeCoreValues(design, entry);
    EXPECT_EQ(design.coreText.Ae, QStringLiteral("97.5"));
    EXPECT_DOUBLE_EQ(design.coreValue.Ae, 97.5);
    EXPECT_DOUBLE_EQ(design.coreValue.OD, 36.0);
    EXPECT_DOUBLE_EQ(design.coreValue.le, 91.2);
}

// One lookup: a label for the case, the catalogue text in UTF-8, the core name, the key, and the
// value FindKeyValue must return.
struct LookupCase {
    const char* name;
    const char* text;  // UTF-8
    const char* core;
    const char* key;
    const char* expected;
};

class FindKeyValueTable : public ::testing::TestWithParam<LookupCase> {};

TEST_P(FindKeyValueTable, FindsTheValue)
{
    const LookupCase& c = GetParam();
    EXPECT_EQ(FindKeyValue(QString::fromUtf8(c.text), QString::fromUtf8(c.core), QString::fromUtf8(c.key)),
              QString::fromUtf8(c.expected));
}

// As the table shows, the key is matched case-sensitively as plain text after the name, even
// inside a longer word ("Height" for "H") or in a later record. Blanks around the value are
// trimmed, but a no-break space is kept. The value ends at a tab or at a control byte up to 13
// (0x0B ends it, 0x0E does not), and a missing name, key or "=" gives an empty string.
INSTANTIATE_TEST_SUITE_P(
    Table, FindKeyValueTable,
    ::testing::Values(
        LookupCase{"NoBlanks", "[A]\r\nOD=36\r\n", "A", "OD", "36"},
        LookupCase{"ManyBlanks", "[A]\r\nOD   =   36   \r\n", "A", "OD", "36"},
        LookupCase{"TabEndsValue", "[A]\r\nOD = 36\t; outer\r\n", "A", "OD", "36"},
        LookupCase{"TabRightAfterEqualsGivesEmpty", "[A]\r\nOD =\t36\r\n", "A", "OD", ""},
        LookupCase{"LineFeedOnly", "[A]\nOD = 36\nID = 23\n", "A", "ID", "23"},
        LookupCase{"CarriageReturnOnly", "[A]\rOD = 36\rID = 23\r", "A", "ID", "23"},
        LookupCase{"ValueAtEndOfText", "[A]\r\nle = 91,2", "A", "le", "91,2"},
        LookupCase{"KeyLinesInAnyOrder", "[A]\r\nle = 9\r\nOD = 36\r\n", "A", "OD", "36"},
        LookupCase{"OtherLinesBetween", "[A]\r\ncomment\r\nOD = 36\r\n", "A", "OD", "36"},
        LookupCase{"SmallLettersAreAnotherKey", "[A]\r\nod = 1\r\n[B]\r\nOD = 2\r\n", "A", "OD", "2"},
        LookupCase{"SmallLettersAndNothingFurther", "[A]\r\nod = 1\r\n", "A", "OD", ""},
        LookupCase{"MissingKeyFoundInNextRecord", "[A]\r\nOD = 1\r\n[B]\r\nAe = 7\r\n", "A", "Ae", "7"},
        LookupCase{"MissingName", "[A]\r\nOD = 1\r\n", "B", "OD", ""},
        LookupCase{"MissingKey", "[A]\r\nOD = 1\r\n", "A", "le", ""},
        LookupCase{"NoEqualsSign", "[A]\r\nOD 36\r\n", "A", "OD", ""},
        LookupCase{"CyrillicValueAndName", "[Кольцо К20]\r\nOD = 20 мм\r\n", "Кольцо К20", "OD", "20 мм"},
        LookupCase{"OnlyBlanksAreTrimmed", "[A]\r\nOD = \u00A036\u00A0\r\n", "A", "OD", "\u00A036\u00A0"},
        LookupCase{"ControlByteEndsValue", "[A]\r\nOD = 36\x0b" "7\r\n", "A", "OD", "36"},
        LookupCase{"ByteAboveThirteenDoesNot", "[A]\r\nOD = 36\x0e" "7\r\n", "A", "OD", "36\x0e" "7"},
        LookupCase{"KeyInsideTheName", "[HOD]\r\nOD = 5\r\n", "HOD", "OD", "5"},
        LookupCase{"KeyFoundAsPartOfAnotherWord", "[A]\r\nHeight = 9\r\nH = 15\r\n", "A", "H", "9"}),
    [](const auto& info) { return std::string(info.param.name); });

// One list case: a label, the catalogue text, and the names FillCoreList must give, in order.
struct ListCase {
    const char* name;
    const char* text;
    std::vector<const char*> expected;
};

class FillCoreListTable : public ::testing::TestWithParam<ListCase> {};

TEST_P(FillCoreListTable, ListsTheNamesSorted)
{
    CoreCatalogue catalogue;
    catalogue.text = QString::fromUtf8(GetParam().text);
    FillCoreList(catalogue);
    QStringList expected;
    for (const char* name : GetParam().expected) expected.append(QString::fromUtf8(name));
    EXPECT_EQ(catalogue.coreList, expected);
}

// As the table shows, a name is everything between "[" and the next "]", spaces and line breaks
// included, and an unclosed "[" stops the scan. Duplicates stay in the list. The sort ignores
// letter case, compares character by character (so "103,00" comes before "27,69"), and puts "ё"
// right after "е" when the names are otherwise equal.
INSTANTIATE_TEST_SUITE_P(
    Table, FillCoreListTable,
    ::testing::Values(
        ListCase{"Empty", "", {}},
        ListCase{"NoBracket", "OD = 36\r\n", {}},
        ListCase{"UnclosedBracketEndsTheScan", "[A]\r\n[B\r\n", {"A"}},
        ListCase{"UnclosedBracketBeforeALaterRecord", "[A\r\nOD = 1\r\n[B]\r\n", {"A\r\nOD = 1\r\n[B"}},
        ListCase{"DuplicatesKept", "[B]\r\n[A]\r\n[B]\r\n", {"A", "B", "B"}},
        ListCase{"CaseIgnored", "[b]\r\n[A]\r\n[C]\r\n", {"A", "b", "C"}},
        // Names that differ only in letter case are equal: they keep their order in the file.
        ListCase{"OnlyCaseDiffersKeepsFileOrder", "[b]\r\n[A]\r\n[a]\r\n[B]\r\n", {"A", "a", "b", "B"}},
        ListCase{"OnlyCaseDiffersInCyrillic", "[б]\r\n[А]\r\n[а]\r\n[Б]\r\n", {"А", "а", "б", "Б"}},
        ListCase{"RussianOrder", "[ёж]\r\n[Ель]\r\n[еж]\r\n[Дом]\r\n[жук]\r\n", {"Дом", "еж", "ёж", "Ель", "жук"}},
        ListCase{"NumbersAfterComma", "[D 27,7]\r\n[D 103,00]\r\n[D 27,69]\r\n[D 10,8]\r\n",
                 {"D 10,8", "D 103,00", "D 27,69", "D 27,7"}},
        ListCase{"NameTakenUnchanged", "[  A b ]\r\n", {"  A b "}},
        ListCase{"TextBetweenRecordsIgnored", "junk [A] more ] junk [B]", {"A", "B"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A list long enough that a sort which does not keep the order of equal names reorders them: 32
// spellings of one name in letter case, in a scattered order.
TEST(FillCoreList, NamesEqualButForCaseKeepTheirFileOrderInALongList)
{
    // The multiplier 13 is coprime with 32, so i*13 mod 32 runs through every 5-bit pattern once
    // in a mixed order. Each bit raises one letter: i=1 gives 13 = 0b01101, which makes "KoLCo".
    CoreCatalogue catalogue;
    QStringList inFileOrder;
    for (int i = 0; i < 32; ++i) {
        const int bits = (i * 13) % 32;
        QString name = QStringLiteral("kolco");
        for (int k = 0; k < 5; ++k)
            if (bits & (1 << k)) name[k] = name[k].toUpper();
        inFileOrder << name;
        catalogue.text += u'[' + name + QStringLiteral("]\r\n");
    }
    // "A" is written last but must sort first, ahead of the 32 names that compare equal and keep
    // their file order.
    catalogue.text += QStringLiteral("[A]\r\n");
    FillCoreList(catalogue);
    EXPECT_EQ(catalogue.coreList, QStringList{QStringLiteral("A")} + inFileOrder);
}

TEST_F(Catalogue, DuplicateNamesBothShowTheFirstRecord)
{
    // The second record has the same name but other values. Both names are listed, and a read
    // returns the first record's OD of 36.
    Load(kRingExample + "[Ring 36x23x15]\r\nOD = 99\r\nID = 1\r\nH = 1\r\nAe = 1\r\nle = 1\r\n\r\n");
    EXPECT_EQ(catalogue.coreList, QStringList({QStringLiteral("Ring 36x23x15"), QStringLiteral("Ring 36x23x15")}));
    EXPECT_EQ(ReadCoreEntry(catalogue, QStringLiteral("Ring 36x23x15")).OD, QStringLiteral("36"));
}

// Many names read at once give what reading each alone gives: a name met first inside another
// name reads the values that follow it there, a repeated name its first record, a name found
// nowhere nothing, and an empty name what follows the top of the text.
TEST(CoreEntries, ReadTogetherAsEachAlone)
{
    // The text is built so that "D 2" is first met inside "[D 27,69]", "Ring" has two records,
    // "Half" has only OD, and "Nowhere" is absent.
    CoreCatalogue catalogue;
    catalogue.text = QStringLiteral("[D 27,69]\r\nOD = 27,69\r\nID = 14,1\r\nH = 11,1\r\nAe = 65,4\r\nle = 63,5\r\n\r\n"
                                    "[D 2]\r\nOD = 2\r\nID = 1\r\nH = 1\r\nAe = 0,5\r\nle = 4\r\n\r\n"
                                    "[Ring]\r\nOD = 36\r\nID = 23\r\nH = 15\r\nAe = 97,5\r\nle = 91,2\r\n\r\n"
                                    "[Ring]\r\nOD = 99\r\n\r\n[Half]\r\nOD = 5\r\n");
    // The list includes an empty name and a repeated "Ring", so the batch read must handle repeats
    // and misses as single reads do.
    const QStringList names = {QStringLiteral("Ring"), QStringLiteral("D 2"), QStringLiteral("Half"),
                               QStringLiteral("D 27,69"), QStringLiteral("Nowhere"), QString(), QStringLiteral("Ring")};
    // One entry comes back per requested name, in the order given.
    const std::vector<CoreEntry> entries = ReadCoreEntries(catalogue, names);
    ASSERT_EQ(entries.size(), std::size_t(names.size()));
    for (qsizetype i = 0; i < names.size(); ++i) {
        const CoreEntry alone = ReadCoreEntry(catalogue, names[i]);
        const CoreEntry& e = entries[std::size_t(i)];
        EXPECT_EQ(QStringList({e.name, e.OD, e.ID, e.H, e.Ae, e.le}),
                  QStringList({alone.name, alone.OD, alone.ID, alone.H, alone.Ae, alone.le}))
            << names[i].toStdString();
    }
    EXPECT_EQ(entries[1].OD, QStringLiteral("27,69"));  // "D 2" stands first in "[D 27,69]"
    EXPECT_EQ(entries[0].OD, QStringLiteral("36"));
    EXPECT_EQ(entries[2].ID, QString());                 // "Half" has no ID after it
    EXPECT_EQ(entries[4].OD, QString());
}

TEST_F(Catalogue, AppendToTextWithoutLineBreakPutsHeaderOnTheLastLine)
{
    // The file's last line has no line break, so the new header is written right after "OD = 1" on
    // that same line.
    Load("[A]\r\nOD = 1");
    ASSERT_TRUE(AppendCoreRecord(catalogue, Ring(QStringLiteral("B"))).written);
    EXPECT_EQ(ReadBytes(FilePath()), "[A]\r\nOD = 1[B]\r\nOD = 36\r\nID = 23\r\nH = 15\r\nAe = 97,5\r\nle = 91,2\r\n\r\n");
    // After a successful append the in-memory text matches the file exactly, so later reads need
    // no reload.
    EXPECT_EQ(EncodeCp1251(catalogue.text), ReadBytes(FilePath()));
}

TEST_F(Catalogue, RemovingFromTheMiddleKeepsTheOthersIntact)
{
    // Each record is encoded apart, so the expected file after the removal is simply the two other
    // byte strings joined.
    const QByteArray a = EncodeCp1251(CoreRecordText(Ring(QStringLiteral("A"))));
    const QByteArray b = EncodeCp1251(CoreRecordText(Ring(QStringLiteral("Кольцо Б"))));
    const QByteArray c = EncodeCp1251(CoreRecordText(Ring(QStringLiteral("C"))));
    Load(a + b + c);
    // The Cyrillic name is found and cut even though the file holds it as Windows-1251 bytes.
    const FileWriteResult removed = RemoveCoreRecord(catalogue, QStringLiteral("Кольцо Б"));
    ASSERT_TRUE(removed.written);
    EXPECT_EQ(ReadBytes(FilePath()), a + c);
    FillCoreList(catalogue);
    EXPECT_EQ(catalogue.coreList, QStringList({QStringLiteral("A"), QStringLiteral("C")}));
}

// When the only record goes, the file stays but is empty, and the text held in memory is empty
// too.
TEST_F(Catalogue, RemovingTheOnlyCoreWritesAnEmptyFile)
{
    Load(kRingExample);
    ASSERT_TRUE(RemoveCoreRecord(catalogue, QStringLiteral("Ring 36x23x15")).written);
    EXPECT_EQ(ReadBytes(FilePath()), QByteArray());
    EXPECT_TRUE(catalogue.text.isEmpty());
}

TEST_F(Catalogue, RemovingTheLastRecordRunsToTheEndOfText)
{
    // The last record has no following header, so the cut runs to the end of the text.
    Load("[A]\r\nOD = 1\r\n\r\n[B]\r\nOD = 2\r\n\r\n");
    ASSERT_TRUE(RemoveCoreRecord(catalogue, QStringLiteral("B")).written);
    EXPECT_EQ(ReadBytes(FilePath()), "[A]\r\nOD = 1\r\n\r\n");
}

// Not even rewritten: the file keeps its inode.
TEST_F(Catalogue, RemovingAnUnknownNameChangesNothing)
{
    // With no record of that name the call still reports success, and the unchanged inode shows
    // the file was not replaced.
    Load(kRingExample);
    const ino_t before = Inode(FilePath());
    ASSERT_TRUE(RemoveCoreRecord(catalogue, QStringLiteral("Ring")).written);
    EXPECT_EQ(ReadBytes(FilePath()), kRingExample);
    EXPECT_EQ(Inode(FilePath()), before);
}

TEST_F(Catalogue, RemovingADuplicateCutsTheFirstRecord)
{
    // Only the first of two same-named records is cut; the second, with OD = 2, remains.
    Load("[A]\r\nOD = 1\r\n\r\n[A]\r\nOD = 2\r\n\r\n");
    ASSERT_TRUE(RemoveCoreRecord(catalogue, QStringLiteral("A")).written);
    EXPECT_EQ(ReadBytes(FilePath()), "[A]\r\nOD = 2\r\n\r\n");
}

TEST_F(Catalogue, CyrillicNamesRoundTrip)
{
    LoadAndFill();
    // The name mixes Cyrillic letters, "Ё" and guillemets, all of which exist in Windows-1251.
    ASSERT_TRUE(AppendCoreRecord(catalogue, Ring(QStringLiteral("К28х16х9 МП140 «Ёж»"))).written);
    CoreCatalogue again;
    LoadCatalogue(again, FilePath());
    FillCoreList(again);
    EXPECT_EQ(again.coreList, QStringList{QStringLiteral("К28х16х9 МП140 «Ёж»")});
    // 19 characters plus two brackets: each one becomes a single Windows-1251 byte, hence 21
    // bytes.
    EXPECT_EQ(ReadBytes(FilePath()).left(21), Cp("[К28х16х9 МП140 «Ёж»]"));
}

// A bracket marks the names in the file: a name holding "]" would be listed cut short, and a bracket
// in a value would start a name of its own. The add is refused, naming the character, and the file
// stays as it was; a "[" inside a name comes back whole and is stored.
struct BracketCase {
    const char* name;
    // The CoreEntry field this case overwrites before the add.
    QString CoreEntry::*field;
    QString value;
    QString message;  // after "Сердечник «NAME» не добавлен: "; empty when the add must go through
};

// Makes gtest print a case by its label instead of dumping the struct's bytes.
void PrintTo(const BracketCase& c, std::ostream* os) { *os << c.name; }

// Combines the folder-and-catalogue fixture with the parameter table.
class BracketInNewRecord : public Catalogue, public ::testing::WithParamInterface<BracketCase> {};

TEST_P(BracketInNewRecord, IsRefusedUnlessTheNameComesBackWhole)
{
    Load(kRingExample);
    CoreEntry entry = Ring(QStringLiteral("New"));
    // Writes the case's value into the chosen field through the pointer to member.
    entry.*GetParam().field = GetParam().value;
    const FileWriteResult added = AppendCoreRecord(catalogue, entry);
    if (GetParam().message.isEmpty()) {
        ASSERT_TRUE(added.written) << added.error.toStdString();
        FillCoreList(catalogue);
        EXPECT_TRUE(catalogue.coreList.contains(entry.name)) << catalogue.coreList.join(u'|').toStdString();
        EXPECT_EQ(ReadCoreEntry(catalogue, entry.name).OD, entry.OD);
        return;
    }
    EXPECT_FALSE(added.written);
    EXPECT_EQ(added.error, QStringLiteral("Сердечник «%1» не добавлен: ").arg(entry.name) + GetParam().message);
    EXPECT_EQ(ReadBytes(FilePath()), kRingExample);
    // The example is plain ASCII, so decoding it as Latin-1 gives the same text as the catalogue's
    // own decoding.
    EXPECT_EQ(catalogue.text, QString::fromLatin1(kRingExample));
}

// The reason given when the name holds "]"; it follows the fixed prefix that names the core.
const QString kNameBracket = QStringLiteral("в его имени стоит символ «]», которым в файле базы данных кончается название "
                                            "сердечника.\nЗамените его и добавьте сердечник снова.");
// The reason given when a dimension holds a bracket, with that bracket put into the text.
QString ValueBracket(const char* bracket)
{
    return QStringLiteral("в его размерах стоит символ «%1», которым в файле базы данных начинается или кончается название "
                          "сердечника.\nЗамените его и добавьте сердечник снова.")
        .arg(QString::fromLatin1(bracket));
}

// Only "]" in a name is refused, because the list cuts a name at the first "]". A "[" inside a
// name is stored and comes back whole, but in a value either bracket is refused.
INSTANTIATE_TEST_SUITE_P(
    Table, BracketInNewRecord,
    ::testing::Values(BracketCase{"ClosingInTheName", &CoreEntry::name, QStringLiteral("T80 [26]"), kNameBracket},
                      BracketCase{"ClosingAtTheNamesEnd", &CoreEntry::name, QStringLiteral("T80]"), kNameBracket},
                      BracketCase{"OpeningInAValue", &CoreEntry::OD, QStringLiteral("20 [mm"), ValueBracket("[")},
                      BracketCase{"ClosingInAValue", &CoreEntry::le, QStringLiteral("50]"), ValueBracket("]")},
                      BracketCase{"OpeningInTheNameIsStored", &CoreEntry::name, QStringLiteral("T80 [26"), {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A record written by hand with a bracket in its name is listed cut short at the first "]", and
// deleting that entry removes the whole record, up to the next record's header.
TEST_F(Catalogue, HandWrittenNameWithBracketsIsDeletedWhole)
{
    // The header "[T80 [26]]" lists as "T80 [26". The removal must still take the stray "]" and
    // every line up to "[B]".
    Load("[T80 [26]]\r\nOD = 20\r\n\r\n[B]\r\nOD = 2\r\n\r\n");
    ASSERT_EQ(catalogue.coreList, (QStringList{QStringLiteral("B"), QStringLiteral("T80 [26")}));
    EXPECT_EQ(ReadCoreEntry(catalogue, QStringLiteral("T80 [26")).OD, u"20");
    ASSERT_TRUE(RemoveCoreRecord(catalogue, QStringLiteral("T80 [26")).written);
    EXPECT_EQ(ReadBytes(FilePath()), "[B]\r\nOD = 2\r\n\r\n");
    FillCoreList(catalogue);
    EXPECT_EQ(catalogue.coreList, QStringList{QStringLiteral("B")});
}

// A character Windows-1251 lacks would be stored as "?" and the core listed under a name nobody
// typed: the add is refused before anything is written, and the message names the characters.
struct UnstorableCase {
    const char* name;
    QString CoreEntry::*field;
    QString value;
    QString listed;  // the characters as the message lists them; empty when the add must go through
};

void PrintTo(const UnstorableCase& c, std::ostream* os) { *os << c.name; }

class UnstorableInNewRecord : public Catalogue, public ::testing::WithParamInterface<UnstorableCase> {};

TEST_P(UnstorableInNewRecord, IsRefusedNamingTheCharacters)
{
    Load(kRingExample);
    CoreEntry entry = Ring(QStringLiteral("New"));
    entry.*GetParam().field = GetParam().value;
    const FileWriteResult added = AppendCoreRecord(catalogue, entry);
    if (GetParam().listed.isEmpty()) {
        ASSERT_TRUE(added.written) << added.error.toStdString();
        // When the add goes through, the file gains the record's encoded bytes and the in-memory
        // text survives an encode-decode round trip unchanged.
        EXPECT_EQ(ReadBytes(FilePath()), kRingExample + EncodeCp1251(CoreRecordText(entry)));
        EXPECT_EQ(DecodeCp1251(EncodeCp1251(catalogue.text)), catalogue.text);
        return;
    }
    EXPECT_FALSE(added.written);
    // The message names the core and lists the offending characters.
    EXPECT_EQ(added.error, QStringLiteral("Сердечник «%1» не добавлен: в его имени или размерах есть символы, которых нет в "
                                          "кодировке файла базы данных (Windows-1251): %2.\nЗамените их и добавьте "
                                          "сердечник снова.")
                               .arg(entry.name, GetParam().listed));
    EXPECT_EQ(catalogue.text, QString::fromLatin1(kRingExample));
    EXPECT_EQ(ReadBytes(FilePath()), kRingExample);
    // The refusal comes before anything is written, so no temporary file is left in the folder
    // either.
    EXPECT_EQ(FolderEntries(dir.path()), QStringList{kCatalogueFileName});
}

// As the table shows, each offending character is listed once, in the order first met. A character
// outside the basic plane counts as one, and an invisible character is given by its code. Cyrillic
// letters and code-page signs such as "№", "±", "µ", "°", "€" and "…" are accepted.
INSTANTIATE_TEST_SUITE_P(
    Table, UnstorableInNewRecord,
    ::testing::Values(
        UnstorableCase{"DataSheetName", &CoreEntry::name, QStringLiteral("Ring ø36×23"), QStringLiteral("«ø», «×»")},
        UnstorableCase{"GreekLetter", &CoreEntry::name, QStringLiteral("Ring Ω 20"), QStringLiteral("«Ω»")},
        UnstorableCase{"EachCharacterOnce", &CoreEntry::name, QStringLiteral("ø×ø×"), QStringLiteral("«ø», «×»")},
        UnstorableCase{"BeyondTheBasicPlaneIsOneCharacter", &CoreEntry::name, QStringLiteral("Ring \U0001F600"),
                       QStringLiteral("«\U0001F600»")},
        UnstorableCase{"InvisibleCharacterByItsCode", &CoreEntry::name, QStringLiteral("Ring\u200B20"), QStringLiteral("U+200B")},
        UnstorableCase{"InAValue", &CoreEntry::Ae, QStringLiteral("97,5 мм²"), QStringLiteral("«²»")},
        // Characters of Windows-1251 beyond ASCII are stored as they are.
        UnstorableCase{"CyrillicAndSignsOfTheCodePageFit", &CoreEntry::name, QStringLiteral("К28 №1 ±0,5 µ 20° €…"), {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Every byte value of the user's file survives a read and a rewrite, the zero byte and what follows it included.
TEST_F(Catalogue, EveryByteSurvivesReadAndRewrite)
{
    // Every byte from 1 to 255 except "[", so the comment line holds all byte values without
    // starting a record.
    QByteArray comment;
    for (int byte = 1; byte < 256; ++byte)
        if (byte != '[') comment.append(char(byte));
    // A zero byte followed by all 256 byte values: it lies beyond the end of the loaded text and
    // must be kept on disk untouched.
    QByteArray afterZero(1, '\0');
    for (int byte = 0; byte < 256; ++byte) afterZero.append(char(byte));
    const QByteArray before = kRingExample + comment + "\r\n";
    Load(before + afterZero);
    // Only the ring is listed, since nothing after the zero byte and nothing in the comment line
    // forms a name.
    EXPECT_EQ(catalogue.coreList, QStringList{QStringLiteral("Ring 36x23x15")});

    const QByteArray added = EncodeCp1251(CoreRecordText(Ring(QStringLiteral("New"))));
    ASSERT_TRUE(AppendCoreRecord(catalogue, Ring(QStringLiteral("New"))).written);
    // The new record goes in before the zero byte, right after the text, and the bytes after the
    // zero byte follow it unchanged.
    EXPECT_EQ(ReadBytes(FilePath()), before + added + afterZero);
    ASSERT_TRUE(RemoveCoreRecord(catalogue, QStringLiteral("New")).written);
    // Removing the new record brings back exactly the earlier bytes.
    EXPECT_EQ(ReadBytes(FilePath()), before + afterZero);

    // The names themselves may hold any byte but the brackets and the zero byte.
    QByteArray name;
    // Every byte from 1 to 255 except the two brackets, used as one name to show it survives being
    // written, reread and listed.
    for (int byte = 1; byte < 256; ++byte)
        if (byte != '[' && byte != ']') name.append(char(byte));
    ASSERT_TRUE(AppendCoreRecord(catalogue, Ring(DecodeCp1251(name))).written);
    CoreCatalogue again;
    LoadCatalogue(again, FilePath());
    FillCoreList(again);
    EXPECT_TRUE(again.coreList.contains(DecodeCp1251(name)));
    // Re-encoding the listed name gives back the original bytes.
    EXPECT_EQ(EncodeCp1251(again.coreList.filter(DecodeCp1251(name)).first()), name);
}

// A zero character in a new record would end the file's text there at the next start: the core and
// every one added after it would vanish from the list although memory still showed them.
struct ZeroCase {
    // One zero-character case: the field to overwrite and its value, which holds U+0000.
    const char* name;
    QString CoreEntry::*field;
    QString value;
};

class ZeroInNewRecord : public Catalogue, public ::testing::WithParamInterface<ZeroCase> {};

TEST_P(ZeroInNewRecord, IsRefusedAndNothingChanges)
{
    Load(kRingExample);
    CoreEntry entry = Ring(QStringLiteral("New"));
    entry.*GetParam().field = GetParam().value;
    const FileWriteResult added = AppendCoreRecord(catalogue, entry);
    EXPECT_FALSE(added.written);
    // The message must mention the zero character and end by saying the database is unchanged.
    EXPECT_TRUE(added.error.contains(QStringLiteral("нулевой символ"))) << added.error.toStdString();
    EXPECT_TRUE(added.error.endsWith(QStringLiteral("База данных не изменена.")));
    EXPECT_EQ(catalogue.text, QString::fromLatin1(kRingExample));
    EXPECT_EQ(ReadBytes(FilePath()), kRingExample);
}

// Built from a QChar so the string really holds one U+0000 instead of ending at a zero in a
// literal.
const QString kZero(QChar(u'\0'));

// The zero is tried inside the name, at the end of the first value, and as the whole last value.
INSTANTIATE_TEST_SUITE_P(Table, ZeroInNewRecord,
                         ::testing::Values(ZeroCase{"InTheName", &CoreEntry::name, QStringLiteral("Ring") + kZero + QStringLiteral("2")},
                                           ZeroCase{"InTheFirstValue", &CoreEntry::OD, QStringLiteral("36") + kZero},
                                           ZeroCase{"AloneAsTheLastValue", &CoreEntry::le, kZero}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two windows on one catalogue, or a text editor beside the window: each add and delete changes the
// file as it is now, so what the other wrote stays, byte for byte.
TEST_F(Catalogue, TwoCataloguesOnOneFileKeepBothAdds)
{
    Load(kRingExample);
    CoreCatalogue other;
    // The second catalogue loads the file before the first one appends, so its in-memory text does
    // not yet hold "First".
    LoadCatalogue(other, FilePath());

    ASSERT_TRUE(AppendCoreRecord(catalogue, Ring(QStringLiteral("First"))).written);
    // This append works on the file as it is now, so the record "First" written by the other
    // catalogue stays.
    ASSERT_TRUE(AppendCoreRecord(other, Ring(QStringLiteral("Second"))).written);
    const QByteArray both = kRingExample + EncodeCp1251(CoreRecordText(Ring(QStringLiteral("First")))) +
                            EncodeCp1251(CoreRecordText(Ring(QStringLiteral("Second"))));
    EXPECT_EQ(ReadBytes(FilePath()), both);
    // The writer holds what it wrote, the other's core included.
    FillCoreList(other);
    // The writer's text is now the whole current file, so its list shows both adds sorted around
    // the ring.
    EXPECT_EQ(other.coreList, QStringList({QStringLiteral("First"), QStringLiteral("Ring 36x23x15"), QStringLiteral("Second")}));
    EXPECT_EQ(EncodeCp1251(other.text), both);
    EXPECT_EQ(FolderEntries(dir.path()), QStringList{kCatalogueFileName});
}

TEST_F(Catalogue, DeleteAfterAnOutsideEditKeepsTheEdit)
{
    const QByteArray a = EncodeCp1251(CoreRecordText(Ring(QStringLiteral("A"))));
    // The catalogue's text holds only "A" and the ring; the hand edit below happens on disk after
    // this load.
    Load(a + kRingExample);
    // Edited by hand meanwhile: a record in the editor's own layout, a comment and a byte beyond the
    // text's end, none of which the delete touches.
    const QByteArray edited = a + "; outside comment \xB9\r\n[Hand made]\nOD=10\nID=5\n" + kRingExample;
    // An explicit length of 5 keeps the leading zero byte in the array.
    const QByteArray afterZero("\0tail", 5);
    WriteBytes(FilePath(), edited + afterZero);

    // The removal works on the edited file, not on the text loaded earlier.
    ASSERT_TRUE(RemoveCoreRecord(catalogue, QStringLiteral("Ring 36x23x15")).written);
    const QByteArray expected = a + "; outside comment \xB9\r\n[Hand made]\nOD=10\nID=5\n";
    // Only the ring record is cut. The comment with byte 0xB9, the record with LF-only line breaks
    // and the tail after the zero byte stay as they were.
    EXPECT_EQ(ReadBytes(FilePath()), expected + afterZero);
    FillCoreList(catalogue);
    // After the removal the text holds the edited file, so the hand-made record is listed and
    // readable.
    EXPECT_EQ(catalogue.coreList, QStringList({QStringLiteral("A"), QStringLiteral("Hand made")}));
    EXPECT_EQ(ReadCoreEntry(catalogue, QStringLiteral("Hand made")).ID, QStringLiteral("5"));
}

// A catalogue whose file was removed while the window was open: the add creates it with the one record.
TEST_F(Catalogue, AddAfterTheFileWasRemovedCreatesItAnew)
{
    Load(kRingExample);
    QFile::remove(FilePath());
    // The ring held in memory is not written back: the new file holds only the new record.
    ASSERT_TRUE(AppendCoreRecord(catalogue, Ring(QStringLiteral("New"))).written);
    EXPECT_EQ(ReadBytes(FilePath()), EncodeCp1251(CoreRecordText(Ring(QStringLiteral("New")))));
}

// While another copy of the program holds the lock, the change waits for it, then gives up with a
// clear message and changes nothing; once the lock is free the same change goes through.
TEST_F(Catalogue, ChangeWaitsForTheLockAndGivesUpClearly)
{
    Load(kRingExample);
    // Holds the lock the catalogue uses for this file; tryLock(0) takes it without waiting.
    QLockFile held(LockFileNameFor(FilePath()));
    ASSERT_TRUE(held.tryLock(0));
    // Caps the wait at 200 ms so the refusal comes quickly.
    catalogue.lockWaitMs = 200;

    const FileWriteResult added = AppendCoreRecord(catalogue, Ring(QStringLiteral("New")));
    EXPECT_FALSE(added.written);
    EXPECT_EQ(added.error, QStringLiteral("Не удалось записать файл базы данных сердечников «%1»: его сейчас изменяет "
                                          "другая копия программы; повторите попытку.\nБаза данных не изменена.")
                               .arg(FilePath()));
    // The removal is refused in the same way while the lock is held.
    EXPECT_FALSE(RemoveCoreRecord(catalogue, QStringLiteral("Ring 36x23x15")).written);
    EXPECT_EQ(ReadBytes(FilePath()), kRingExample);
    EXPECT_EQ(catalogue.text, QString::fromLatin1(kRingExample));

    held.unlock();
    // Once the lock is released the same add succeeds, and no lock file is left in the folder.
    ASSERT_TRUE(AppendCoreRecord(catalogue, Ring(QStringLiteral("New"))).written);
    EXPECT_EQ(ReadBytes(FilePath()), kRingExample + EncodeCp1251(CoreRecordText(Ring(QStringLiteral("New")))));
    EXPECT_EQ(FolderEntries(dir.path()), QStringList{kCatalogueFileName});
}

TEST_F(Catalogue, LargeCatalogueIsReadWhole)
{
    QByteArray bytes;
    // Records are added until the file passes 150000 bytes. The names are padded to five digits,
    // so the sorted list is in numeric order and "Last" sorts after every "Core" name.
    for (int i = 0; bytes.size() < 150000; ++i)
        bytes += EncodeCp1251(CoreRecordText(Ring(QStringLiteral("Core %1").arg(i, 5, 10, QChar(u'0')))));
    Load(bytes + "[Last]\r\nOD = 7\r\n");
    EXPECT_EQ(catalogue.coreList.last(), QStringLiteral("Last"));
    // Finding the final record shows the whole file was read, not a leading part of it.
    EXPECT_EQ(ReadCoreEntry(catalogue, QStringLiteral("Last")).OD, QStringLiteral("7"));
}

// Load states and the faults of the writers: nothing is lost, and each failure says why.
TEST_F(Catalogue, ReadOnlyFileIsLoadedButNotChanged)
{
    // The mode 0444 leaves the file readable but not writable.
    WriteBytes(FilePath(), kRingExample);
    ::chmod(QFile::encodeName(FilePath()).constData(), 0444);
    const CatalogueLoadResult loaded = LoadAndFill();
    // A read-only file still loads without any message, but with a status of its own.
    EXPECT_EQ(loaded.status, CatalogueLoadStatus::LoadedReadOnly);
    EXPECT_TRUE(loaded.message.isEmpty());
    EXPECT_EQ(catalogue.coreList.size(), 1);

    const QString textBefore = catalogue.text;
    // Both the add and the removal are refused, each with a message, and the text held in memory
    // stays as it was.
    const FileWriteResult added = AppendCoreRecord(catalogue, Ring(QStringLiteral("New")));
    EXPECT_FALSE(added.written);
    EXPECT_EQ(added.error, QStringLiteral("Не удалось записать файл базы данных сердечников «%1»: файл защищён от "
                                          "записи.\nБаза данных не изменена.")
                               .arg(FilePath()));
    const FileWriteResult removed = RemoveCoreRecord(catalogue, QStringLiteral("Ring 36x23x15"));
    EXPECT_FALSE(removed.written);
    EXPECT_FALSE(removed.error.isEmpty());
    EXPECT_EQ(catalogue.text, textBefore);
    EXPECT_EQ(ReadBytes(FilePath()), kRingExample);
}

TEST_F(Catalogue, ReadOnlyFolderIsLoadedButNotChanged)
{
    // Skipped when permission bits do not stop writes, as for the superuser.
    if (!PermissionBitsStopWrites()) GTEST_SKIP() << "permission bits do not stop the superuser";
    WriteBytes(FilePath(), kRingExample);
    ::chmod(QFile::encodeName(dir.path()).constData(), 0555);
    const CatalogueLoadResult loaded = LoadAndFill();
    const FileWriteResult added = AppendCoreRecord(catalogue, Ring(QStringLiteral("New")));
    ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
    // The status takes the folder into account: a writable file in a read-only folder also loads
    // as read-only.
    EXPECT_EQ(loaded.status, CatalogueLoadStatus::LoadedReadOnly);
    EXPECT_FALSE(added.written);
    EXPECT_TRUE(added.error.contains(QStringLiteral("папка защищена от записи")));
    EXPECT_EQ(ReadBytes(FilePath()), kRingExample);
}

TEST_F(Catalogue, UnreadableCatalogueIsNeverWritten)
{
    // A folder stands where the file should be: it exists, but cannot be read as a catalogue.
    QDir(dir.path()).mkdir(kCatalogueFileName);
    // A folder standing at the file's path gives Unreadable, a message and an empty list.
    const CatalogueLoadResult loaded = LoadAndFill();
    EXPECT_EQ(loaded.status, CatalogueLoadStatus::Unreadable);
    EXPECT_TRUE(loaded.message.contains(QStringLiteral("не удалось прочитать")));
    EXPECT_TRUE(catalogue.coreList.isEmpty());

    const FileWriteResult added = AppendCoreRecord(catalogue, Ring(QStringLiteral("New")));
    EXPECT_FALSE(added.written);
    // With the catalogue unreadable, adds and removals are refused outright and the folder at the
    // path is left in place.
    EXPECT_TRUE(added.error.contains(QStringLiteral("добавление и удаление сердечников невозможны")));
    EXPECT_FALSE(RemoveCoreRecord(catalogue, QStringLiteral("New")).written);
    EXPECT_TRUE(catalogue.text.isEmpty());
    EXPECT_TRUE(QFileInfo(FilePath()).isDir());
}

TEST_F(Catalogue, FileWithoutReadPermissionIsNeverWritten)
{
    if (!PermissionBitsStopWrites()) GTEST_SKIP() << "permission bits do not stop the superuser";
    WriteBytes(FilePath(), kRingExample);
    ::chmod(QFile::encodeName(FilePath()).constData(), 0200);
    const CatalogueLoadResult loaded = LoadAndFill();
    EXPECT_EQ(loaded.status, CatalogueLoadStatus::Unreadable);
    // An unreadable catalogue is refused even though the file itself could be written.
    EXPECT_FALSE(AppendCoreRecord(catalogue, Ring(QStringLiteral("New"))).written);
    ::chmod(QFile::encodeName(FilePath()).constData(), 0600);
    EXPECT_EQ(ReadBytes(FilePath()), kRingExample);
}

TEST_F(Catalogue, FolderTurnedIntoAFileKeepsTextAndSaysWhy)
{
    QTemporaryDir outer;
    const QString folder = outer.filePath(QStringLiteral("cores"));
    QDir().mkdir(folder);
    WriteBytes(folder + QStringLiteral("/") + kCatalogueFileName, kRingExample);
    LoadCatalogue(catalogue, folder + QStringLiteral("/") + kCatalogueFileName);
    FillCoreList(catalogue);
    ASSERT_EQ(catalogue.loadStatus, CatalogueLoadStatus::Loaded);

    // The catalogue's folder is replaced by a plain file after a successful load.
    QDir(folder).removeRecursively();
    WriteBytes(folder, "a file now");
    const QString textBefore = catalogue.text;
    // The add fails with a reason naming the file in the path, and both the text in memory and
    // that file stay untouched.
    const FileWriteResult added = AppendCoreRecord(catalogue, Ring(QStringLiteral("New")));
    EXPECT_FALSE(added.written);
    EXPECT_TRUE(added.error.contains(QStringLiteral("в пути к файлу вместо папки стоит файл")));
    EXPECT_EQ(catalogue.text, textBefore);
    EXPECT_EQ(ReadBytes(folder), QByteArray("a file now"));
}

TEST_F(Catalogue, WriteFailingMidwayKeepsFileAndText)
{
    QByteArray bytes;
    while (bytes.size() < 99000) bytes += EncodeCp1251(CoreRecordText(Ring(QStringLiteral("Core"))));
    Load(bytes);
    const QString textBefore = catalogue.text;

    // Saves the current file-size limit so it can be restored after the add.
    struct rlimit saved {};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    struct rlimit limited = saved;
    limited.rlim_cur = 32768;
    // SIGXFSZ would end the process once a write passes the limit; ignoring it makes the write
    // fail with an error instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &limited);
    const FileWriteResult added = AppendCoreRecord(catalogue, Ring(QStringLiteral("New")));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    // The add fails with a reason about the size limit. The file and the text in memory keep their
    // earlier contents, and no partial or temporary file is left in the folder.
    EXPECT_FALSE(added.written);
    EXPECT_TRUE(added.error.contains(QStringLiteral("превышен допустимый размер файла")));
    EXPECT_EQ(catalogue.text, textBefore);
    EXPECT_EQ(ReadBytes(FilePath()), bytes);
    EXPECT_EQ(FolderEntries(dir.path()), QStringList{kCatalogueFileName});
}

}  // namespace

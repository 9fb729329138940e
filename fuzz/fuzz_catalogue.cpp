// The catalogue reader and writers on any file and any sequence of adds and deletes: a file read
// and written back unchanged is the same byte for byte; after every write the text in memory, the
// file and a fresh reading of it agree; and on a text whose every "[" is closed the list and the
// look-ups change exactly as the add or the delete says.
#include "cores/CoreCatalogue.h"
#include "files/Cp1251Codec.h"

#include "FuzzFolder.h"
#include "FuzzInput.h"

#include <array>
#include <initializer_list>

namespace {

const std::array<QString, 5> kKeys = {QStringLiteral("OD"), QStringLiteral("ID"), QStringLiteral("H"),
                                      QStringLiteral("Ae"), QStringLiteral("le")};

// No name in the text of the file can hold a character outside Windows-1251.
const QString kAbsentName = QStringLiteral("\u4E00");

// Every "[" has its "]" before the next "[": each "[" starts one entry of the list.
bool EveryBracketClosed(const QString& text) { return ScanCoreNames(text).size() == text.count(u'['); }

bool HasBrackets(const QString& text) { return text.contains(u'[') || text.contains(u']'); }

void CheckMemoryAndDiskAgree(const CoreCatalogue& catalogue)
{
    Require(ReadRawFile(catalogue.fileName) == EncodeCp1251(catalogue.text) + EncodeCp1251(catalogue.textAfterZero));
    // The list is built from the text alone, so equal texts give equal lists.
    CoreCatalogue fresh;
    Require(LoadCatalogue(fresh, catalogue.fileName).status == CatalogueLoadStatus::Loaded);
    Require(fresh.text == catalogue.text && fresh.textAfterZero == catalogue.textAfterZero);
}

// A zero would end the file's text there at the next reading; a character Windows-1251 lacks would
// be stored as "?". Either way the record is refused.
bool Unstorable(const CoreEntry& entry)
{
    for (const QString* field : {&entry.name, &entry.OD, &entry.ID, &entry.H, &entry.Ae, &entry.le})
        if (field->contains(QChar(u'\0')) || !FitsCp1251(*field)) return true;
    // Brackets end a name in the file: a name with "]", or a value with either bracket, is refused.
    if (entry.name.contains(u']')) return true;
    for (const QString* value : {&entry.OD, &entry.ID, &entry.H, &entry.Ae, &entry.le})
        if (value->contains(u'[') || value->contains(u']')) return true;
    return false;
}

CoreEntry NextEntry(FuzzInput& input)
{
    CoreEntry entry;
    for (QString* field : {&entry.name, &entry.OD, &entry.ID, &entry.H, &entry.Ae, &entry.le}) *field = input.NextText();
    return entry;
}

// The new core is listed after the others, and its five values are found when nothing in the
// text before them can be taken for its name or its keys.
void CheckAdded(const CoreCatalogue& catalogue, const QString& oldText, const QStringList& oldNames, const CoreEntry& entry)
{
    const std::array<QString, 5> values = {entry.OD, entry.ID, entry.H, entry.Ae, entry.le};
    const QString& name = entry.name;
    bool bracketFree = !HasBrackets(name);
    for (const QString& value : values) bracketFree = bracketFree && !HasBrackets(value);
    if (!EveryBracketClosed(oldText) || !bracketFree) return;
    Require(ScanCoreNames(catalogue.text) == oldNames + QStringList{name});

    if (name.isEmpty() || oldText.contains(name)) return;
    for (const QString& value : values) {
        for (QChar c : value)
            if (c.unicode() <= 13) return;
        if (value.startsWith(u' ') || value.endsWith(u' ')) return;
        for (const QString& key : kKeys)
            if (value.contains(key)) return;
    }
    const CoreEntry found = ReadCoreEntry(catalogue, name);
    Require(std::array<QString, 5>{found.OD, found.ID, found.H, found.Ae, found.le} == values);
}

void CheckRemoved(const CoreCatalogue& catalogue, const QString& oldText, QStringList oldNames, const QString& name)
{
    if (!oldText.contains(u'[' + name + u']')) {
        Require(catalogue.text == oldText);
        return;
    }
    if (!EveryBracketClosed(oldText)) return;
    oldNames.removeAt(oldNames.indexOf(name));
    Require(ScanCoreNames(catalogue.text) == oldNames);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const QString path = FuzzFolder() + u'/' + kCatalogueFileName;
    const QByteArray file = input.NextBlock();
    WriteRawFile(path, file);

    CoreCatalogue catalogue;
    Require(LoadCatalogue(catalogue, path).status == CatalogueLoadStatus::Loaded);
    // A delete that finds nothing leaves every byte of the file as it was.
    Require(RemoveCoreRecord(catalogue, kAbsentName).written);
    Require(ReadRawFile(path) == file);
    CheckMemoryAndDiskAgree(catalogue);

    for (int step = 0; step < 4 && !input.AtEnd(); ++step) {
        const QString oldText = catalogue.text;
        const QStringList oldNames = ScanCoreNames(oldText);
        switch (input.NextSmall(3)) {
        case 0: {
            const CoreEntry entry = NextEntry(input);
            const FileWriteResult added = AppendCoreRecord(catalogue, entry);
            if (Unstorable(entry)) {
                Require(!added.written && !added.error.isEmpty() && catalogue.text == oldText);
                Require(ReadRawFile(path) == EncodeCp1251(oldText) + EncodeCp1251(catalogue.textAfterZero));
                break;
            }
            Require(added.written);
            Require(catalogue.text == oldText + CoreRecordText(entry));
            CheckAdded(catalogue, oldText, oldNames, entry);
            break;
        }
        case 1: {
            if (oldNames.isEmpty()) continue;
            const QString name = oldNames[input.NextSmall(256) % oldNames.size()];
            Require(RemoveCoreRecord(catalogue, name).written);
            CheckRemoved(catalogue, oldText, oldNames, name);
            break;
        }
        default: {
            const QString name = input.NextText();
            Require(RemoveCoreRecord(catalogue, name).written);
            CheckRemoved(catalogue, oldText, oldNames, name);
            break;
        }
        }
        CheckMemoryAndDiskAgree(catalogue);
    }
    // The list as the window shows it holds the names of the final text.
    FillCoreList(catalogue);
    Require(catalogue.coreList.size() == ScanCoreNames(catalogue.text).size());
    return 0;
}

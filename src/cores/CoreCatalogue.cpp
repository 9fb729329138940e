#include "cores/CoreCatalogue.h"

#include "files/Cp1251Codec.h"
#include "files/KeyValueText.h"
#include "files/LockedFileChange.h"

#include <QCoreApplication>
#include <QCollator>
#include <QHash>
#include <QLocale>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <map>
#include <numeric>

namespace {

QString CatalogueWriteError(const CoreCatalogue& catalogue, const QString& reason)
{
    return QCoreApplication::translate("Catalogue", "Не удалось записать файл базы данных сердечников «%1»: %2.\nБаза данных не изменена.")
        .arg(catalogue.fileName, reason);
}

// One add or delete, applied to the file as it is now under its lock: cores another window or a
// text editor put there meanwhile stay. Only a complete write changes the catalogue in memory, and
// then to exactly what the file holds.
FileWriteResult ChangeCatalogueFile(CoreCatalogue& catalogue, const std::function<QString(const QString&)>& change)
{
    FileWriteResult result;
    if (catalogue.loadStatus == CatalogueLoadStatus::Unreadable) {
        result.error = QCoreApplication::translate("Catalogue", "Файл базы данных сердечников «%1» не удалось прочитать при запуске программы, "
                           "поэтому программа его не изменяет: добавление и удаление сердечников невозможны.")
                           .arg(catalogue.fileName);
        return result;
    }
    const LockedChangeResult changed = ChangeFileUnderLock(
        catalogue.fileName, catalogue.lockWaitMs, [&change](const QString& current) { return TextChange{change(current), {}}; });
    if (!changed.written) {
        result.error = CatalogueWriteError(catalogue, changed.failure);
        return result;
    }
    result.written = true;
    catalogue.text = changed.text;
    catalogue.textAfterZero = changed.textAfterZero;
    catalogue.loadStatus = changed.changed || changed.readStatus == FileReadStatus::Read ? CatalogueLoadStatus::Loaded
                                                                                       : CatalogueLoadStatus::Missing;
    return result;
}

// Why the new record cannot be stored as typed; empty when it can.
QString NewRecordRefusal(const CoreEntry& entry)
{
    const std::initializer_list<const QString*> fields = {&entry.name, &entry.OD, &entry.ID, &entry.H, &entry.Ae, &entry.le};
    // The text of the file ends at its first zero byte: a record holding one would cut itself and
    // every later core off the catalogue at the next start, while the list in memory still showed them.
    for (const QString* field : fields) {
        if (field->contains(QChar(u'\0')))
            return QCoreApplication::translate("Catalogue", "Сердечник «%1» не добавлен: в его имени или размерах стоит нулевой символ, "
                                  "на котором файл базы данных обрывается.\nБаза данных не изменена.")
                .arg(QString(entry.name).replace(QChar(u'\0'), u'?'));
    }
    // Brackets mark the names in the file: a "]" in a name would end it there, so the core would be
    // listed and deleted under a shorter name; a bracket in a value would start or end a name that
    // no one added and hide the next core's.
    if (entry.name.contains(u']'))
        return QCoreApplication::translate("Catalogue", "Сердечник «%1» не добавлен: в его имени стоит символ «]», которым в файле базы данных "
                              "кончается название сердечника.\nЗамените его и добавьте сердечник снова.")
            .arg(entry.name);
    for (const QString* value : {&entry.OD, &entry.ID, &entry.H, &entry.Ae, &entry.le})
        for (const QChar bracket : {u'[', u']'})
            if (value->contains(bracket))
                return QCoreApplication::translate("Catalogue", "Сердечник «%1» не добавлен: в его размерах стоит символ «%2», которым в файле базы "
                                      "данных начинается или кончается название сердечника.\nЗамените его и добавьте "
                                      "сердечник снова.")
                    .arg(entry.name, bracket);
    // The file holds Windows-1251 text: any other character would be stored as "?", and the core
    // would be listed under a name nobody typed.
    QStringList lacking;
    for (const QString* field : fields)
        for (const QString& character : CharactersOutsideCp1251(*field))
            if (!lacking.contains(character)) lacking.append(character);
    if (lacking.isEmpty()) return {};
    return QCoreApplication::translate("Catalogue", "Сердечник «%1» не добавлен: в его имени или размерах есть символы, которых нет в кодировке "
                          "файла базы данных (Windows-1251): %2.\nЗамените их и добавьте сердечник снова.")
        .arg(entry.name, CharactersShown(lacking));
}

}  // namespace

CatalogueLoadResult LoadCatalogue(CoreCatalogue& catalogue, const QString& fileName)
{
    catalogue.fileName = fileName;
    catalogue.text.clear();
    catalogue.textAfterZero.clear();

    CatalogueLoadResult result;
    const FileReadResult read = ReadWholeFile(fileName);
    switch (read.status) {
    case FileReadStatus::Missing:
        result.status = CatalogueLoadStatus::Missing;
        result.message = QCoreApplication::translate("Catalogue", kMissingCatalogueMessage.toUtf8().constData());
        break;
    case FileReadStatus::Unreadable:
    case FileReadStatus::TooLarge:  // the catalogue is read without a limit
        result.status = CatalogueLoadStatus::Unreadable;
        result.message = QCoreApplication::translate("Catalogue", "Файл базы данных сердечников «%1» не удалось прочитать: %2.\n"
                                        "Список сердечников пуст; добавление и удаление сердечников отключены, "
                                        "чтобы файл не был испорчен.")
                             .arg(fileName, read.error);
        break;
    case FileReadStatus::Read: {
        // What follows the text's end is kept only to be written back.
        const QByteArrayView text = TextBeforeZero(read.bytes);
        catalogue.text = DecodeCp1251(text);
        catalogue.textAfterZero = DecodeCp1251(QByteArrayView(read.bytes).sliced(text.size()));
        result.status = ReplaceRefusal(fileName).isEmpty() ? CatalogueLoadStatus::Loaded
                                                           : CatalogueLoadStatus::LoadedReadOnly;
        break;
    }
    }
    catalogue.loadStatus = result.status;
    return result;
}

QStringList ScanCoreNames(const QString& text)
{
    QStringList names;
    qsizetype p = 0;
    for (;;) {
        const qsizetype open = text.indexOf(u'[', p);
        if (open < 0) break;
        const qsizetype close = text.indexOf(u']', open + 1);
        if (close < 0) break;  // an unclosed "[" ends the scan
        names.append(text.mid(open + 1, close - open - 1));
        p = close;
    }
    return names;
}

void FillCoreList(CoreCatalogue& catalogue)
{
    QStringList names = ScanCoreNames(catalogue.text);
    QCollator collator{QLocale(QLocale::Russian, QLocale::Russia)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Sort keys once per name; equal names keep their file order.
    std::vector<QCollatorSortKey> keys;
    keys.reserve(size_t(names.size()));
    for (const QString& name : names) keys.push_back(collator.sortKey(name));
    std::vector<qsizetype> order(size_t(names.size()));
    std::iota(order.begin(), order.end(), qsizetype{0});
    std::stable_sort(order.begin(), order.end(),
                     [&keys](qsizetype a, qsizetype b) { return keys[size_t(a)].compare(keys[size_t(b)]) < 0; });
    catalogue.coreList.clear();
    catalogue.coreList.reserve(names.size());
    for (qsizetype i : order) catalogue.coreList.append(names[i]);
}

namespace {

// The value of key at or after `from`, the place just past the name.
QString KeyValueFrom(const QString& text, qsizetype from, const QString& key)
{
    const qsizetype keyPos = text.indexOf(key, from);
    if (keyPos < 0) return {};
    const qsizetype equals = text.indexOf(u'=', keyPos);
    if (equals < 0) return {};
    return ValueAfterEquals(text, equals);
}

}  // namespace

QString FindKeyValue(const QString& text, const QString& name, const QString& key)
{
    const qsizetype namePos = text.indexOf(name);
    if (namePos < 0) return {};
    return KeyValueFrom(text, namePos + name.size(), key);
}

namespace {

// The entry of a name found at namePos (-1: not found): each value as FindKeyValue finds it.
CoreEntry EntryAt(const QString& text, const QString& name, qsizetype namePos)
{
    CoreEntry entry;
    entry.name = name;
    if (namePos < 0) return entry;
    const qsizetype from = namePos + name.size();
    entry.OD = KeyValueFrom(text, from, QStringLiteral("OD"));
    entry.ID = KeyValueFrom(text, from, QStringLiteral("ID"));
    entry.H = KeyValueFrom(text, from, QStringLiteral("H"));
    entry.Ae = KeyValueFrom(text, from, QStringLiteral("Ae"));
    entry.le = KeyValueFrom(text, from, QStringLiteral("le"));
    return entry;
}

// The first place of each name in the text, as QString::indexOf finds it (-1 where it is nowhere):
// one pass over the text for each length of name, every piece of that length looked up among the
// names, instead of a search from the top of the text for each name.
std::vector<qsizetype> FirstPlaces(const QString& text, const QStringList& names)
{
    std::vector<qsizetype> places(std::size_t(names.size()), -1);
    std::map<qsizetype, QHash<QStringView, std::vector<std::size_t>>> byLength;
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (names[i].isEmpty()) places[std::size_t(i)] = 0;
        else byLength[names[i].size()][QStringView(names[i])].push_back(std::size_t(i));
    }
    const QStringView all(text);
    for (auto& [length, wanted] : byLength) {
        for (qsizetype p = 0; p + length <= all.size() && !wanted.isEmpty(); ++p) {
            const auto found = wanted.constFind(all.mid(p, length));
            if (found == wanted.constEnd()) continue;
            for (const std::size_t i : *found) places[i] = p;
            wanted.erase(found);
        }
    }
    return places;
}

}  // namespace

CoreEntry ReadCoreEntry(const CoreCatalogue& catalogue, const QString& name)
{
    return EntryAt(catalogue.text, name, catalogue.text.indexOf(name));
}

std::vector<CoreEntry> ReadCoreEntries(const CoreCatalogue& catalogue, const QStringList& names)
{
    const std::vector<qsizetype> places = FirstPlaces(catalogue.text, names);
    std::vector<CoreEntry> entries;
    entries.reserve(places.size());
    for (qsizetype i = 0; i < names.size(); ++i) entries.push_back(EntryAt(catalogue.text, names[i], places[std::size_t(i)]));
    return entries;
}

QString CoreRecordText(const CoreEntry& entry)
{
    return u'[' + entry.name + QStringLiteral("]\r\nOD = ") + entry.OD + QStringLiteral("\r\nID = ") + entry.ID +
           QStringLiteral("\r\nH = ") + entry.H + QStringLiteral("\r\nAe = ") + entry.Ae + QStringLiteral("\r\nle = ") +
           entry.le + QStringLiteral("\r\n\r\n");
}

FileWriteResult AppendCoreRecord(CoreCatalogue& catalogue, const CoreEntry& entry)
{
    if (const QString refusal = NewRecordRefusal(entry); !refusal.isEmpty()) {
        FileWriteResult refused;
        refused.error = refusal;
        return refused;
    }
    const QString record = CoreRecordText(entry);
    return ChangeCatalogueFile(catalogue, [&record](const QString& text) { return text + record; });
}

FileWriteResult RemoveCoreRecord(CoreCatalogue& catalogue, const QString& name)
{
    const QString header = u'[' + name + u']';
    return ChangeCatalogueFile(catalogue, [&header](QString text) {
        const qsizetype start = text.indexOf(header);
        if (start >= 0) {
            const qsizetype next = text.indexOf(u'[', start + header.size());
            text.remove(start, (next < 0 ? text.size() : next) - start);
        }
        return text;
    });
}

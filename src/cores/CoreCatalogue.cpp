#include "cores/CoreCatalogue.h"

#include "files/Cp1251Codec.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <initializer_list>
#include <numeric>

namespace {

bool IsValueEnd(QChar c) { return c.unicode() <= 13; }

QString CatalogueWriteError(const CoreCatalogue& catalogue, const QString& reason)
{
    return QStringLiteral("Не удалось записать файл базы данных сердечников «%1»: %2.\nБаза данных не изменена.")
        .arg(catalogue.fileName, reason);
}

// Writes a changed text over the file; only a complete write changes the catalogue in memory, and
// then to exactly what the file holds (a character Windows-1251 lacks is stored as "?").
FileWriteResult StoreCatalogueText(CoreCatalogue& catalogue, const QString& newText)
{
    FileWriteResult result;
    if (catalogue.loadStatus == CatalogueLoadStatus::Unreadable) {
        result.error = QStringLiteral(
                           "Файл базы данных сердечников «%1» не удалось прочитать при запуске программы, "
                           "поэтому программа его не изменяет: добавление и удаление сердечников невозможны.")
                           .arg(catalogue.fileName);
        return result;
    }
    const QByteArray encoded = EncodeCp1251(newText);
    result = ReplaceFileContents(catalogue.fileName, encoded + EncodeCp1251(catalogue.textAfterZero));
    if (!result.written) {
        result.error = CatalogueWriteError(catalogue, result.error);
        return result;
    }
    catalogue.text = DecodeCp1251(encoded);
    if (catalogue.loadStatus == CatalogueLoadStatus::Missing) catalogue.loadStatus = CatalogueLoadStatus::Loaded;
    return result;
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
        result.message = kMissingCatalogueMessage;
        break;
    case FileReadStatus::Unreadable:
        result.status = CatalogueLoadStatus::Unreadable;
        result.message = QStringLiteral("Файл базы данных сердечников «%1» не удалось прочитать: %2.\n"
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

QString FindKeyValue(const QString& text, const QString& name, const QString& key)
{
    const qsizetype namePos = text.indexOf(name);
    if (namePos < 0) return {};
    const qsizetype keyPos = text.indexOf(key, namePos + name.size());
    if (keyPos < 0) return {};
    const qsizetype equals = text.indexOf(u'=', keyPos);
    if (equals < 0) return {};
    return ValueAfterEquals(text, equals);
}

QString ValueAfterEquals(const QString& text, qsizetype equalsPos)
{
    qsizetype begin = equalsPos + 1;
    qsizetype end = begin;
    while (end < text.size() && !IsValueEnd(text[end])) ++end;
    while (begin < end && text[begin] == u' ') ++begin;
    while (end > begin && text[end - 1] == u' ') --end;
    return text.mid(begin, end - begin);
}

CoreEntry ReadCoreEntry(const CoreCatalogue& catalogue, const QString& name)
{
    CoreEntry entry;
    entry.name = name;
    entry.OD = FindKeyValue(catalogue.text, name, QStringLiteral("OD"));
    entry.ID = FindKeyValue(catalogue.text, name, QStringLiteral("ID"));
    entry.H = FindKeyValue(catalogue.text, name, QStringLiteral("H"));
    entry.Ae = FindKeyValue(catalogue.text, name, QStringLiteral("Ae"));
    entry.le = FindKeyValue(catalogue.text, name, QStringLiteral("le"));
    return entry;
}

QString CoreRecordText(const CoreEntry& entry)
{
    return u'[' + entry.name + QStringLiteral("]\r\nOD = ") + entry.OD + QStringLiteral("\r\nID = ") + entry.ID +
           QStringLiteral("\r\nH = ") + entry.H + QStringLiteral("\r\nAe = ") + entry.Ae + QStringLiteral("\r\nle = ") +
           entry.le + QStringLiteral("\r\n\r\n");
}

FileWriteResult AppendCoreRecord(CoreCatalogue& catalogue, const CoreEntry& entry)
{
    // The text of the file ends at its first zero byte: a record holding one would cut itself and
    // every later core off the catalogue at the next start, while the list in memory still showed them.
    for (const QString* field : {&entry.name, &entry.OD, &entry.ID, &entry.H, &entry.Ae, &entry.le}) {
        if (field->contains(QChar(u'\0'))) {
            FileWriteResult refused;
            refused.error = QStringLiteral("Сердечник «%1» не добавлен: в его имени или размерах стоит нулевой символ, "
                                           "на котором файл базы данных обрывается.\nБаза данных не изменена.")
                                .arg(QString(entry.name).replace(QChar(u'\0'), u'?'));
            return refused;
        }
    }
    return StoreCatalogueText(catalogue, catalogue.text + CoreRecordText(entry));
}

FileWriteResult RemoveCoreRecord(CoreCatalogue& catalogue, const QString& name)
{
    QString newText = catalogue.text;
    const QString header = u'[' + name + u']';
    const qsizetype start = newText.indexOf(header);
    if (start >= 0) {
        const qsizetype next = newText.indexOf(u'[', start + header.size());
        newText.remove(start, (next < 0 ? newText.size() : next) - start);
    }
    return StoreCatalogueText(catalogue, newText);
}

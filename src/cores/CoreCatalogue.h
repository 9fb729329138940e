#pragma once

#include "cores/CoreEntry.h"
#include "files/FileAccess.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <vector>

// The ring-core catalogue: the whole text of its file, kept in memory and never parsed into a table.
// Names are whatever stands between "[" and the next "]"; values are found by FindKeyValue.

inline const QString kCatalogueFileName = QStringLiteral("BaseRingCores.txt");
// How long an add or a delete waits for another copy of the program to finish its own change.
inline constexpr int kCatalogueLockWaitMs = 3000;
// The Russian source; the load result gives it in the program's language.
inline const QString kMissingCatalogueMessage =
    QString::fromUtf8(QT_TRANSLATE_NOOP("Catalogue", "В папке с программой отсутствует файл базы данных сердечников!"));

enum class CatalogueLoadStatus {
    Missing,         // no file: the list starts empty and the first add creates the file
    Unreadable,      // a file exists but cannot be read: it is never written during this run
    Loaded,          // read, and adds and deletes may rewrite it
    LoadedReadOnly,  // read, but the file or its folder is write-protected: adds and deletes are refused
};

struct CatalogueLoadResult {
    CatalogueLoadStatus status = CatalogueLoadStatus::Missing;
    QString message;  // what the front end shows, caption "Внимание!"; empty when there is nothing to say
};

struct CoreCatalogue {
    QString fileName = kCatalogueFileName;  // a bare name is taken in the current folder
    QString text;           // the file's text up to its first zero byte, as the last add or delete left it
    QString textAfterZero;  // the zero byte and whatever follows it: never read, written back unchanged
    QStringList coreList;   // the names found in text, sorted as the core list shows them
    int currentIndex = -1;  // list position of the entry last selected; -1 when none
    int addMode = 0;        // 1 while the check box "Добавление в базу" is ticked
    CatalogueLoadStatus loadStatus = CatalogueLoadStatus::Missing;
    int lockWaitMs = kCatalogueLockWaitMs;
};

// Reads the catalogue file into text (its whole length, however long) and records how it went.
// The core list is not touched: FillCoreList follows.
CatalogueLoadResult LoadCatalogue(CoreCatalogue& catalogue, const QString& fileName = kCatalogueFileName);

// Rebuilds the core list from text: every name between a "[" and the next "]", sorted without
// regard to letter case in Russian order, duplicates kept.
void FillCoreList(CoreCatalogue& catalogue);

// The names in text, in file order.
QStringList ScanCoreNames(const QString& text);

// The value of key after the first occurrence of name: the text after the next "=" up to the first
// character with a code from 0 to 13, without blanks at either end. Empty when any step finds nothing.
QString FindKeyValue(const QString& text, const QString& name, const QString& key);

// The five value texts of the named core, looked up in the catalogue text.
CoreEntry ReadCoreEntry(const CoreCatalogue& catalogue, const QString& name);

// The same for many names at once, each entry exactly as ReadCoreEntry gives it, in the order of the
// names: a thousand cores read without searching the text from its top for each.
std::vector<CoreEntry> ReadCoreEntries(const CoreCatalogue& catalogue, const QStringList& names);

// The record as it is written for a core: header, five key lines and an empty line, CR LF ends.
QString CoreRecordText(const CoreEntry& entry);

// An add and a delete change the file as it is now, not as it was read at start-up: under the lock
// beside the file they read it afresh, apply their one change, write it back through a temporary
// file and leave text holding the new file. On failure the file and text stay as they were,
// written is false and error says why, in a sentence for the user.

// Appends the core's record. A name or value holding a zero character or a character that
// Windows-1251 lacks is refused before anything is read or written.
FileWriteResult AppendCoreRecord(CoreCatalogue& catalogue, const CoreEntry& entry);

// Cuts the first record headed "[name]" (up to the next "[") out; a file without that header is
// left as it is, unwritten.
FileWriteResult RemoveCoreRecord(CoreCatalogue& catalogue, const QString& name);

#pragma once

#include "files/FileAccess.h"
#include "files/UserMaterial.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The user's own materials: a Windows-1251 text file in the working folder, in the catalogue's
// style, one section per material:
//
//   [name]
//   mui = 60
//   bias_a = 0.01
//   ...
//   note = measured on D 27,69
//
// followed by an empty line. Hand edits are welcome: a section that cannot be read is passed over
// and named once, and the file is only ever changed by an add or a delete, each of which leaves
// every other byte of it as it stands.

inline const QString kUserMaterialsFileName = QStringLiteral("UserMaterials.txt");
// How long an add or a delete waits for another copy of the program to finish its own change.
inline constexpr int kUserMaterialsLockWaitMs = 3000;

// A section that was passed over: its name, the key at fault (empty when the fault is the header
// or the name) and why.
struct UserMaterialsFault {
    QString section;
    QString key;
    QString reason;
};

// Lines before the first section that are neither blank nor comments (";" or "#" first): text that
// belongs to no material and so is never read. Line numbers count from 1.
struct UserMaterialsStrayText {
    int firstLine = 0;
    int lastLine = 0;
    bool anySection = false;  // false: the file has no "[name]" header at all
};

// What a text of the file holds.
struct UserMaterialsReading {
    std::vector<UserMaterial> materials;  // the sections read, in file order
    QStringList sectionNames;             // every section's name, those passed over included
    std::vector<UserMaterialsFault> faults;
    std::optional<UserMaterialsStrayText> strayText;
};

// Reads the sections of the text. A section is checked by the rules of an added material, against
// the library's names and the sections read before it.
UserMaterialsReading ReadUserMaterialsText(const QString& text, const QStringList& libraryNames);

// The section as it is written for a material: header, the eleven keys (Bsat with nothing after "="
// when it is unknown) and an empty line, CR LF
// ends, numbers with a point and as many digits as they need to read back the same.
QString UserMaterialSectionText(const UserMaterial& material);

// A number of a material's field as the file and the add form take it: a point or a comma, an
// exponent allowed, blanks around it, nothing else. None for any other text.
std::optional<double> ReadUserMaterialNumber(QString text);

enum class UserMaterialsLoadStatus {
    Missing,     // no file yet: the first add creates it
    Unreadable,  // something stands there that cannot be read: it is never written during this run
    Loaded,
};

struct UserMaterials {
    QString fileName = kUserMaterialsFileName;  // a bare name is taken in the current folder
    QStringList libraryNames;                   // the names a user material may not take
    std::vector<UserMaterial> materials;        // as the last reading of the file found them
    QStringList sectionNames;
    UserMaterialsLoadStatus loadStatus = UserMaterialsLoadStatus::Missing;
    int lockWaitMs = kUserMaterialsLockWaitMs;
};

// Reads the file. The message, for the front end to show once, says why the file could not be
// read or which sections and keys were passed over; empty when there is nothing to say (a missing
// file included: the user has simply added nothing yet).
QString LoadUserMaterials(UserMaterials& user, const QString& fileName = kUserMaterialsFileName);

// The faults as one message for the user.
QString UserMaterialsFaultMessage(const QString& fileName, const std::vector<UserMaterialsFault>& faults);

// Everything of a reading that was not read, as one message for the user: the text outside the
// sections, the sections passed over and, when the file holds a zero byte at zeroOffset (counted from
// 0), the bytes from there on, which are never read. Empty when everything was read.
QString UserMaterialsReadingMessage(const QString& fileName, const UserMaterialsReading& reading,
                                    std::optional<qsizetype> zeroOffset = std::nullopt, qsizetype fileSize = 0);

// An add and a delete change the file as it is now: under the lock beside it they read it afresh,
// apply their one change and write it back whole through a temporary file; the materials in memory
// then hold what the file holds, other windows' adds included. On failure nothing changes, written
// is false and error says why, in a sentence for the user.

// Appends the material's section after checking it against the file as it is now.
FileWriteResult AddUserMaterial(UserMaterials& user, const UserMaterial& material);

// Cuts the first section of that name out, up to the next section; a file without it stays unwritten.
FileWriteResult DeleteUserMaterial(UserMaterials& user, const QString& name);

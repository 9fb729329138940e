#pragma once

#include "files/FileAccess.h"

#include <QString>
#include <QStringList>

// Whether a file chosen to be loaded is a design file at all. Design files are a few hundred bytes
// of "key = value" lines; a file of another kind read as one would empty every input it lacks.

// Far above any design file the program writes, and small enough that reading it costs nothing.
inline constexpr qint64 kMaxDesignFileBytes = 64 * 1024;

enum class DesignFileFault {
    None,
    TooLarge,    // over kMaxDesignFileBytes: refused by its size, never read
    ZeroByte,    // holds a zero byte
    NotText,     // holds a control character other than tab, line feed and carriage return
    NoKnownKey,  // no key of the format stands at the start of a line after the section name
};

struct CheckedDesignText {
    FileReadStatus status = FileReadStatus::Missing;
    DesignFileFault fault = DesignFileFault::None;  // a fault refuses the file, whatever its status
    QString text;   // the decoded text of a file read without a fault
    QString error;  // why a missing or unreadable file could not be read, in a few words

    bool Accepted() const { return status == FileReadStatus::Read && fault == DesignFileFault::None; }
};

// Reads a file of the format with the section name and keys given, and checks it.
CheckedDesignText ReadCheckedDesignText(const QString& fileName, const QString& section, const QStringList& keys);

// Why a file is no design file, in a few words to follow "это не файл проекта" and the like.
QString DesignFileFaultReason(DesignFileFault fault, const QString& section);

// The main window's refusal of a file that is no design file of its own: a sentence naming the file.
QString NotADesignFileMessage(const QString& fileName, DesignFileFault fault);

#pragma once

#include "files/FileAccess.h"

#include <QString>

#include <functional>

// One change of a Windows-1251 text file that several windows and a text editor may change too:
// under the lock beside the file the change reads the file afresh, applies itself to what the file
// holds now, and the result replaces the file whole through a temporary file. What others wrote
// meanwhile stays, and every byte the change does not touch (those after a zero byte included) is
// written back as it was.

// What a change makes of the file's current text: the new text, or why it refuses (then nothing
// is written).
struct TextChange {
    QString text;
    QString refusal;
};
using TextChangeFunction = std::function<TextChange(const QString& current)>;

struct LockedChangeResult {
    bool written = false;  // the file now holds the change (or needed none)
    QString failure;       // why the file could not be changed: a reason to put in the caller's sentence
    QString refusal;       // the change's own refusal, a whole sentence; the file was not written
    FileReadStatus readStatus = FileReadStatus::Missing;  // the fresh reading under the lock
    bool changed = false;   // the file was rewritten (a change that changes nothing leaves it alone)
    QString text;           // after a success: the file's text up to its first zero
    QString textAfterZero;  // after a success: the zero and whatever follows it
};

LockedChangeResult ChangeFileUnderLock(const QString& fileName, int lockWaitMs, const TextChangeFunction& change);

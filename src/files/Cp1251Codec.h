#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

// The Windows-1251 file edge: every file of the program is single-byte Windows-1251 text.
//
// Decoding maps each of the 256 byte values to its own character, so that encoding the decoded
// text gives back every byte unchanged, the byte 0x98 (unassigned in Windows-1251) included.
// A character that Windows-1251 cannot hold is encoded as "?".

QString DecodeCp1251(QByteArrayView bytes);
QByteArray EncodeCp1251(QStringView text);

// True when every character of the text has a byte of its own in Windows-1251.
bool FitsCp1251(QStringView text);

// The characters of the text that Windows-1251 cannot hold, each once, in the order they first
// appear; a character outside the Basic Multilingual Plane is one entry of its two halves.
QStringList CharactersOutsideCp1251(QStringView text);

// Such characters as a message names them: each in quotes, an invisible one by its code (U+200B),
// which the user can look up; separated by commas.
QString CharactersShown(const QStringList& characters);

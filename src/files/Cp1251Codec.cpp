#include "files/Cp1251Codec.h"

#include <QStringDecoder>

#include <array>
#include <cstdint>

namespace {

struct Cp1251Tables {
    std::array<char16_t, 256> toUnicode{};
    std::array<std::int16_t, 65536> toByte{};  // -1: no byte holds this character
};

// The byte-to-character table is taken from Qt's windows-1251 codec, one byte at a time. A byte the
// codec leaves undefined (0x98) keeps the code point of its own number, U+0098, a C1 control that
// no other byte of Windows-1251 uses; so the table stays one-to-one and every byte round-trips.
Cp1251Tables BuildTables()
{
    Cp1251Tables tables;
    tables.toByte.fill(-1);
    QStringDecoder decoder("windows-1251");
    for (int byte = 0; byte < 256; ++byte) {
        char16_t unit = char16_t(byte);
        if (byte >= 0x80 && decoder.isValid()) {
            const char single = char(byte);
            const QString decoded = decoder.decode(QByteArrayView(&single, 1));
            decoder.resetState();
            if (decoded.size() == 1 && decoded[0] != QChar::ReplacementCharacter && tables.toByte[decoded[0].unicode()] < 0)
                unit = decoded[0].unicode();
        }
        tables.toUnicode[byte] = unit;
        tables.toByte[unit] = std::int16_t(byte);
    }
    return tables;
}

const Cp1251Tables& Tables()
{
    static const Cp1251Tables* const tables = new Cp1251Tables(BuildTables());
    return *tables;
}

}  // namespace

QString DecodeCp1251(QByteArrayView bytes)
{
    const auto& toUnicode = Tables().toUnicode;
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) out[i] = QChar(toUnicode[static_cast<unsigned char>(bytes[i])]);
    return text;
}

QByteArray EncodeCp1251(QStringView text)
{
    const auto& toByte = Tables().toByte;
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        // A character outside the Basic Multilingual Plane is one character: one "?".
        if (QChar::isHighSurrogate(unit) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
            bytes.append('?');
            ++i;
            continue;
        }
        const std::int16_t byte = toByte[unit];
        bytes.append(byte >= 0 ? char(byte) : '?');
    }
    return bytes;
}

bool FitsCp1251(QStringView text)
{
    const auto& toByte = Tables().toByte;
    for (QChar c : text)
        if (toByte[c.unicode()] < 0) return false;
    return true;
}

QStringList CharactersOutsideCp1251(QStringView text)
{
    const auto& toByte = Tables().toByte;
    QStringList characters;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        qsizetype length = 1;
        if (QChar::isHighSurrogate(unit) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode()))
            length = 2;
        else if (toByte[unit] >= 0)
            continue;
        const QString character = text.sliced(i, length).toString();
        if (!characters.contains(character)) characters.append(character);
        i += length - 1;
    }
    return characters;
}

QString CharactersShown(const QStringList& characters)
{
    QStringList shown;
    for (const QString& character : characters) {
        shown.append(character.size() == 1 && !character[0].isPrint()
                         ? QStringLiteral("U+%1").arg(uint(character[0].unicode()), 4, 16, QChar(u'0')).toUpper()
                         : u'«' + character + u'»');
    }
    return shown.join(QStringLiteral(", "));
}

#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// A property that every input must keep; a broken one stops the fuzzer with the input saved.
inline void Require(bool holds)
{
    if (!holds) std::abort();
}

// Splits the fuzzer's bytes into texts at byte 0x1F; each text is read as Windows-1251-like Latin-1
// plus UTF-8, so both ASCII and Cyrillic characters reach the readers.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : bytes_(reinterpret_cast<const char*>(data), qsizetype(size)) {}

    QString NextText()
    {
        const qsizetype end = bytes_.indexOf('\x1f', position_);
        const qsizetype stop = end < 0 ? bytes_.size() : end;
        const QString text = QString::fromUtf8(bytes_.mid(position_, stop - position_));
        position_ = end < 0 ? bytes_.size() : end + 1;
        return text;
    }

    // Raw bytes whose length is given by the next two bytes (little-endian), so that a block may
    // hold every byte value, the separator 0x1F and the zero byte included.
    QByteArray NextBlock()
    {
        const int length = NextSmall(256) | (NextSmall(256) << 8);
        const QByteArray block = bytes_.mid(position_, length);
        position_ += block.size();
        return block;
    }

    bool AtEnd() const { return position_ >= bytes_.size(); }

    int NextSmall(int modulo)
    {
        if (position_ >= bytes_.size()) return 0;
        return static_cast<unsigned char>(bytes_[position_++]) % modulo;
    }

private:
    QByteArray bytes_;
    qsizetype position_ = 0;
};

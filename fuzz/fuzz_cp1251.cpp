// The Windows-1251 file edge: any bytes decode and encode back unchanged; any text encodes to at most
// one byte per UTF-16 unit, and a text that Windows-1251 can hold comes back equal.
#include "files/Cp1251Codec.h"

#include "FuzzInput.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(data, qsizetype(size));
    const QString decoded = DecodeCp1251(bytes);
    Require(decoded.size() == bytes.size());
    Require(FitsCp1251(decoded));
    Require(EncodeCp1251(decoded) == bytes);

    // The same bytes read as UTF-16 units: surrogates, lone halves and unassigned characters included.
    QString text(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(text.data(), data, size / 2 * 2);
    const QByteArray encoded = EncodeCp1251(text);
    Require(encoded.size() <= text.size());
    const QString back = DecodeCp1251(encoded);
    if (FitsCp1251(text)) Require(back == text);
    // What was written once is written again unchanged.
    Require(EncodeCp1251(back) == encoded);
    return 0;
}

#include "calc/NumberFormat.h"

#include <array>
#include <charconv>

QString FormatFixed(double value, int decimals)
{
    // Exactly printf's rounding in the C locale, and no locale can turn the point into a comma.
    std::array<char, 400> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::fixed, decimals);
    if (error != std::errc{}) return QString();
    return QString::fromLatin1(buffer.data(), end - buffer.data());
}

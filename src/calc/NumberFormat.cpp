#include "calc/NumberFormat.h"

#include <array>
#include <charconv>

QString FormatFixed(double value, int decimals)
{
    // Exactly printf's rounding in the C locale, and no locale can turn the point into a comma.
    // A zero typed as -0 is still a zero: no minus sign in front of it.
    if (value == 0.0) value = 0.0;
    std::array<char, 400> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::fixed, decimals);
    if (error != std::errc{}) return QString();
    return QString::fromLatin1(buffer.data(), end - buffer.data());
}

std::pair<QString, QString> InductanceText(double L_uH)
{
    if (L_uH >= 1000.0) return {FormatFixed(L_uH / 1000.0, 3), QStringLiteral("мГн")};
    return {FormatFixed(L_uH, 3), QStringLiteral("мкГн")};
}

std::pair<QString, QString> ResistanceText(double R_Ohm)
{
    if (R_Ohm > 1.0) return {FormatFixed(R_Ohm, 3), QStringLiteral("Ом")};
    if (R_Ohm > 0.001) return {FormatFixed(R_Ohm * 1000.0, 3), QStringLiteral("мОм")};
    return {FormatFixed(R_Ohm * 1000000.0, 3), QStringLiteral("мкОм")};
}

#include "calc/NumberFormat.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

// A double times 10^3 needs 53 + 7 significant bits: exact in a 64-bit long double mantissa.
static_assert(std::numeric_limits<long double>::digits >= 64, "exact scaling needs an extended long double");

constexpr long long kPowersOf10[] = {1, 10, 100, 1000};

// printf's "%.Nf" for N up to 3 and moderate values: the exact value scaled by 10^N, rounded to the
// nearest integer with ties to even (the current rounding mode, as printf rounds), then written out.
char* WriteScaled(char* out, double value, int decimals)
{
    const long long scale = kPowersOf10[decimals];
    const long long scaled = std::llrint(static_cast<long double>(value) * scale);
    const unsigned long long magnitude = scaled < 0 ? 0ULL - static_cast<unsigned long long>(scaled) : scaled;
    char* p = out;
    if (std::signbit(value)) *p++ = '-';
    p = std::to_chars(p, out + kFixedTextRoom, magnitude / scale).ptr;
    if (decimals > 0) {
        *p++ = '.';
        unsigned long long fraction = magnitude % scale;
        for (int i = decimals - 1; i >= 0; --i) {
            p[i] = char('0' + fraction % 10);
            fraction /= 10;
        }
        p += decimals;
    }
    return p;
}

}  // namespace

char* WriteFixed(char* out, double value, int decimals)
{
    // A zero typed as -0 is still a zero: no minus sign in front of it.
    if (value == 0.0) value = 0.0;
    if (decimals >= 0 && decimals <= 3 && std::fabs(value) < 1e15) return WriteScaled(out, value, decimals);

    // Exactly printf's rounding in the C locale, and no locale can turn the point into a comma.
    const auto [end, error] = std::to_chars(out, out + kFixedTextRoom, value, std::chars_format::fixed, decimals);
    return error == std::errc{} ? end : out;
}

QString FormatFixed(double value, int decimals)
{
    std::array<char, kFixedTextRoom> buffer;
    return QString::fromLatin1(buffer.data(), WriteFixed(buffer.data(), value, decimals) - buffer.data());
}

std::pair<QString, QString> InductanceText(double L_uH)
{
    if (L_uH >= 1000.0) return {FormatFixed(L_uH / 1000.0, 3), unit::kMillihenry};
    return {FormatFixed(L_uH, 3), unit::kMicrohenry};
}

std::pair<QString, QString> ResistanceText(double R_Ohm)
{
    if (R_Ohm > 1.0) return {FormatFixed(R_Ohm, 3), unit::kOhm};
    if (R_Ohm > 0.001) return {FormatFixed(R_Ohm * 1000.0, 3), unit::kMilliohm};
    return {FormatFixed(R_Ohm * 1000000.0, 3), unit::kMicroohm};
}

/*
 * Reads typed inputs by the rules of C's atof and atoi, and lists the result texts by name.
 * ParseLeadingDecimal scans blanks, sign, digits, point and exponent by hand into a plain ASCII
 * string, then converts it with from_chars. ReadDecimalText first turns commas into points in the
 * caller's text. The two Begins functions tell by a pattern whether a number is there at all,
 * since both parsers give 0 without a word.
 */
#include "calc/ChokeDesign.h"

#include <QRegularExpression>

#include <charconv>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <string>

namespace {

bool IsBlank(QChar c)
{
    // The white space that atof and atoi skip: blank, tab, LF, VT, FF, CR.
    const char16_t u = c.unicode();
    // The range from tab to CR covers tab, LF, VT, FF and CR.
    return u == u' ' || (u >= u'\t' && u <= u'\r');
}

bool IsDigit(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }

}  // namespace

// The pointers refer to this object's members and are valid only while it lives.
std::array<std::pair<QStringView, const QString*>, 21> ResultTexts::Named() const
{
    return {{{u"Lnom", &Lnom},   {u"LnomUnit", &LnomUnit}, {u"L0", &L0},       {u"L0Unit", &L0Unit},
             {u"N", &N},         {u"dw", &dw},             {u"strands", &strands}, {u"Kfill", &Kfill},
             {u"Jmax", &Jmax},   {u"lw", &lw},             {u"Rw", &Rw},       {u"RwUnit", &RwUnit},
             {u"AL", &AL},       {u"mue", &mue},           {u"Bmax", &Bmax},   {u"Pcore", &Pcore},
             {u"Pwind", &Pwind}, {u"Ptot", &Ptot},         {u"dT", &dT},       {u"Ipk", &Ipk},
             {u"dI", &dI}}};
}

bool ResultTexts::empty() const
{
    for (const auto& [name, text] : Named())
        if (!text->isEmpty()) return false;
    return true;
}

double ParseLeadingDecimal(const QString& text)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && IsBlank(text[i])) ++i;

    // Only ASCII digits, a minus, a point and an exponent are copied, so from_chars sees no plus
    // sign, which it would reject: "  -12.5e3x" becomes "-12.5e3".
    std::string number;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-') number += '-';
        ++i;
    }
    qsizetype digits = 0;
    while (i < n && IsDigit(text[i])) { number += char(text[i].unicode()); ++i; ++digits; }
    if (i < n && text[i] == u'.') {
        number += '.';
        ++i;
        while (i < n && IsDigit(text[i])) { number += char(text[i].unicode()); ++i; ++digits; }
    }
    // Counts digits on both sides of the point: "-" or "." alone gives 0, while ".5" is read.
    if (digits == 0) return 0.0;

    // An exponent counts only when at least one digit follows the letter and its sign.
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype k = i + 1;
        std::string exponent = "e";
        if (k < n && (text[k] == u'+' || text[k] == u'-')) { exponent += char(text[k].unicode()); ++k; }
        if (k < n && IsDigit(text[k])) {
            while (k < n && IsDigit(text[k])) { exponent += char(text[k].unicode()); ++k; }
            number += exponent;
        }
    }

    double value = 0.0;
    const char* first = number.data();
    const char* last = first + number.size();
    const auto error = std::from_chars(first, last, value, std::chars_format::general).ec;
    // On this error from_chars leaves value untouched, so the C-locale strtod_l gives the atof
    // result: "1e999" becomes an infinity. The locale is created once and kept.
    if (error == std::errc::result_out_of_range) {
        // Beyond the range of a double: atof gives an infinity of the sign, or zero for a tiny value.
        static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
        return strtod_l(number.c_str(), nullptr, cLocale);
    }
    return value;
}

double ReadDecimalText(QString& text)
{
    // Changes the caller's text: "2,5" becomes "2.5" and reads 2.5.
    text.replace(u',', u'.');
    return ParseLeadingDecimal(text);
}

bool BeginsWithDecimalNumber(const QString& text)
{
    // Accepts a comma as well, since the text is checked as it stands: ",5" matches, "," alone
    // does not.
    static const QRegularExpression decimal(QStringLiteral("^[+-]?(?:[0-9]+(?:[.,][0-9]*)?|[.,][0-9]+)"));
    return decimal.match(text).hasMatch();
}

bool BeginsWithWholeNumber(const QString& text)
{
    static const QRegularExpression integer(QStringLiteral("^[+-]?[0-9]"));
    return integer.match(text).hasMatch();
}

int ParseLeadingInteger(const QString& text)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && IsBlank(text[i])) ++i;
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    long long value = 0;
    while (i < n && IsDigit(text[i])) {
        value = value * 10 + (text[i].unicode() - u'0');
        // Capping at INT_MAX + 1 after each digit keeps the long long from overflowing however
        // many digits follow. After negation that cap equals INT_MIN exactly: "-2147483648" and
        // "-99999999999" give INT_MIN, and "99999999999" gives INT_MAX.
        if (value > std::numeric_limits<int>::max()) value = std::numeric_limits<int>::max() + 1LL;
        ++i;
    }
    if (negative) value = -value;
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return int(value);
}

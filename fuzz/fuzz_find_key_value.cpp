// The two key look-ups on any text, name and key: a value found is a piece of the text with no
// character from 0 to 13 and no blank at either end; and a value placed after its key is found
// whenever nothing earlier in the text leads the look-up elsewhere.
#include "cores/CoreCatalogue.h"
#include "files/DesignFile.h"

#include "FuzzInput.h"

namespace {

bool EndsLikeAValue(const QString& value)
{
    for (QChar c : value)
        if (c.unicode() <= 13) return false;
    return !value.startsWith(u' ') && !value.endsWith(u' ');
}

void CheckFound(const QString& text, const QString& value)
{
    Require(EndsLikeAValue(value));
    Require(value.isEmpty() || text.contains(value));
}

bool IsBlankOrTab(QChar c) { return c == u' ' || c == u'\t'; }

// A design key that can only be found where it begins a line.
bool IsPlainKey(const QString& key)
{
    if (key.isEmpty() || IsBlankOrTab(key.front()) || IsBlankOrTab(key.back()) || key.contains(u'=')) return false;
    for (QChar c : key)
        if (c.unicode() <= 13) return false;
    return true;
}

bool IsPlainFiller(const QString& filler)
{
    for (QChar c : filler)
        if (c.unicode() <= 13 || c == u'=') return false;
    return true;
}

// A catalogue record: text, name, filler, key, " = ", value, CR LF, text.
void CheckCatalogueRecord(const QString& text, const QString& name, const QString& filler, const QString& key,
                          const QString& value)
{
    const QString built = text + name + filler + key + QStringLiteral(" = ") + value + QStringLiteral("\r\n") + text;
    const qsizetype namePos = text.size();
    const qsizetype keyPos = namePos + name.size() + filler.size();
    const bool reachesOurValue = built.indexOf(name) == namePos && built.indexOf(key, namePos + name.size()) == keyPos &&
                                 built.indexOf(u'=', keyPos) == keyPos + key.size() + 1;
    if (reachesOurValue && EndsLikeAValue(value)) Require(FindKeyValue(built, name, key) == value);
}

// A design file: text, section, filler, a line "<indent>key<spacing>= value", text. A key inside the
// filler never counts: the filler holds no line break and no "=".
void CheckDesignLine(const QString& text, const QString& section, const QString& filler, const QString& key,
                     const QString& value, FuzzInput& input)
{
    const QString indent(input.NextSmall(3), input.NextSmall(2) ? u'\t' : u' ');
    const QString spacing(input.NextSmall(3), input.NextSmall(2) ? u'\t' : u' ');
    const QString built = text + section + filler + u'\n' + indent + key + spacing + QStringLiteral("= ") + value +
                          QStringLiteral("\r\n") + text;
    if (built.indexOf(section) != text.size() || !IsPlainKey(key) || !IsPlainFiller(filler) || !EndsLikeAValue(value))
        return;
    Require(FindDesignKeyValue(built, section, key) == value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const QString text = input.NextText();
    const QString name = input.NextText();
    const QString key = input.NextText();
    const QString value = input.NextText();
    const QString filler = input.NextText();

    CheckFound(text, FindKeyValue(text, name, key));
    CheckFound(text, FindDesignKeyValue(text, name, key));
    CheckCatalogueRecord(text, name, filler, key, value);
    CheckDesignLine(text, name, filler, key, value, input);
    return 0;
}

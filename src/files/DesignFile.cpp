/*
 * Writes and reads the fourteen design inputs as key-value text. The position of each key in kKeys
 * sets both the line order of written files and the field it maps to. The first eleven keys map to
 * text fields and the last three to integer flags, reached through TextField and FlagField. A key
 * counts in the text only where it begins a line and is followed by "=". ParseDesignText sets
 * every key, so a key the text lacks clears its field. Reading decodes Windows-1251 up to the
 * first zero byte, and writing replaces the file through ReplaceTextFile.
 */
#include "files/DesignFile.h"

#include "files/Cp1251Codec.h"
#include "files/KeyValueText.h"

#include <QCoreApplication>
#include <array>

namespace {

// Each key's position must match the field order in TextField and FlagField; inserting a key
// shifts every field after it.
const QStringList kKeys = {
    QStringLiteral("core"), QStringLiteral("mater"), QStringLiteral("L"),     QStringLiteral("Uimp"),
    QStringLiteral("Udc"),  QStringLiteral("Inom"),  QStringLiteral("Imin"),  QStringLiteral("F"),
    QStringLiteral("j"),    QStringLiteral("dprov"), QStringLiteral("stek"),  QStringLiteral("use_D"),
    QStringLiteral("us_Imin"), QStringLiteral("another"),
};

// Keys 1 to 11 are texts, 12 to 14 flags.
constexpr int kFirstFlagKey = 11;

// The field of a key, for a const or a changeable design.
template <typename Design>
auto* TextField(Design& design, int keyIndex)
{
    // The pointers take the constness of Design, so one table serves both DesignInputText and
    // SetDesignInput.
    std::array fields = {&design.core, &design.mater, &design.L, &design.Uimp, &design.Udc,  &design.Inom,
                         &design.Imin, &design.F,     &design.j, &design.dprov, &design.stek};
    // Flag positions give nullptr, which callers take as the cue to use FlagField; a negative
    // index must be rejected before this call.
    return keyIndex < kFirstFlagKey ? fields[size_t(keyIndex)] : nullptr;
}

template <typename Design>
auto* FlagField(Design& design, int keyIndex)
{
    std::array flags = {&design.use_D, &design.us_Imin, &design.another};
    // For key index 11 ("use_D") this gives flags[0]; a text key gives nullptr.
    return keyIndex >= kFirstFlagKey ? flags[size_t(keyIndex - kFirstFlagKey)] : nullptr;
}

// An exact, case-sensitive match; an unknown key gives -1.
int KeyIndex(const QString& key) { return int(kKeys.indexOf(key)); }

bool IsBlankOrTab(QChar c) { return c == u' ' || c == u'\t'; }
bool IsLineBreak(QChar c) { return c == u'\r' || c == u'\n'; }

// Whether only blanks or tabs stand between the start of the line and pos.
bool BeginsLine(const QString& text, qsizetype pos)
{
    qsizetype p = pos;
    while (p > 0 && IsBlankOrTab(text[p - 1])) --p;
    // For key "Imin" found inside "us_Imin\t= 1", the character before it is "_", so this is false
    // and that line is skipped.
    return p == 0 || IsLineBreak(text[p - 1]);
}

}  // namespace

const QStringList& DesignFileKeys() { return kKeys; }

QString FindDesignKeyValue(const QString& text, const QString& section, const QString& key)
{
    return FindDesignKey(text, section, key).value_or(QString());
}

std::optional<QString> FindDesignKey(const QString& text, const QString& section, const QString& key)
{
    // The section is found by a plain search, and the search for keys starts only after its first
    // occurrence.
    const qsizetype sectionPos = text.indexOf(section);
    if (sectionPos < 0 || key.isEmpty()) return std::nullopt;
    qsizetype from = sectionPos + section.size();
    for (;;) {
        const qsizetype keyPos = text.indexOf(key, from);
        if (keyPos < 0) return std::nullopt;
        // Advancing by one passes a rejected match while still finding any later occurrence.
        from = keyPos + 1;
        if (!BeginsLine(text, keyPos)) continue;
        qsizetype p = keyPos + key.size();
        while (p < text.size() && IsBlankOrTab(text[p])) ++p;
        // A line such as "Lmax = 2" does not count for key "L", because the character after the
        // key is not "=".
        if (p >= text.size() || text[p] != u'=') continue;
        return ValueAfterEquals(text, p);
    }
}

QString DesignInputText(const ChokeDesign& design, const QString& key)
{
    const int index = KeyIndex(key);
    if (index < 0) return {};
    if (const QString* field = TextField(design, index)) return *field;
    // Keys past the text fields are flags, written as decimal integers; a flag of 1 gives "1".
    return QString::number(*FlagField(design, index));
}

bool IsDesignFlagKey(const QString& key) { return KeyIndex(key) >= kFirstFlagKey; }

int DesignFlagValue(const ChokeDesign& design, const QString& key)
{
    const int index = KeyIndex(key);
    const int* flag = index < 0 ? nullptr : FlagField(design, index);
    // Text keys also give 0 here, since FlagField returns nullptr for them.
    return flag ? *flag : 0;
}

bool SetDesignInput(ChokeDesign& design, const QString& key, const QString& value)
{
    const int index = KeyIndex(key);
    if (index < 0) return false;
    // Text keys store value as it is; flags store the integer parsed from it.
    if (QString* field = TextField(design, index))
        *field = value;
    else
        *FlagField(design, index) = ParseLeadingInteger(value);
    return true;
}

QString DesignFileText(const ChokeDesign& design)
{
    QString text = u'[' + kDesignSection + QStringLiteral("]\r\n");
    // All fourteen lines are written, even those with empty values, each as "key\t= value" ending
    // in CR LF.
    for (const QString& key : kKeys) text += key + QStringLiteral("\t= ") + DesignInputText(design, key) + QStringLiteral("\r\n");
    return text;
}

void ParseDesignText(const QString& text, ChokeDesign& design)
{
    // Each key is searched from the section onward, so when a key is repeated its first value
    // wins.
    for (const QString& key : kKeys) SetDesignInput(design, key, FindDesignKeyValue(text, kDesignSection, key));
}

FileWriteResult WriteKeyValueFile(const QString& fileName, const QString& text)
{
    FileWriteResult result = ReplaceTextFile(fileName, text);
    if (!result.written)
        result.error = QCoreApplication::translate("Files", "Не удалось записать файл «%1»: %2.").arg(fileName, result.error);
    return result;
}

KeyValueFileText ReadKeyValueFile(const QString& fileName)
{
    const FileReadResult file = ReadWholeFile(fileName);
    if (file.status != FileReadStatus::Read)
        return {std::nullopt, QCoreApplication::translate("Files", "Не удалось прочитать файл «%1»: %2.")
                                  .arg(fileName, file.status == FileReadStatus::Missing ? QCoreApplication::translate("Files", "файл не найден")
                                                                                          : file.error)};
    // Bytes after the first zero byte are dropped before decoding.
    return {DecodeCp1251(TextBeforeZero(file.bytes)), {}};
}

FileWriteResult WriteDesignFile(const QString& fileName, const ChokeDesign& design)
{
    return WriteKeyValueFile(fileName, DesignFileText(design));
}

DesignReadResult ReadDesignFile(const QString& fileName, ChokeDesign& design)
{
    const KeyValueFileText file = ReadKeyValueFile(fileName);
    if (!file.text) return {false, file.error};
    ParseDesignText(*file.text, design);
    return {true, {}};
}

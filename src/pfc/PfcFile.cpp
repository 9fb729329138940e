#include "pfc/PfcFile.h"

#include "calc/MaterialLibrary.h"

#include "files/DesignFile.h"

QString PfcFileText(const PfcDesign& design)
{
    QString text = u'[' + kPfcSection + QStringLiteral("]\r\n");
    for (const QString& key : PfcKeys()) text += key + QStringLiteral("\t= ") + PfcInputText(design, key) + QStringLiteral("\r\n");
    return text;
}

void ParsePfcText(const QString& text, PfcDesign& design)
{
    // Keys count only where they begin a line, so that "F" is never found inside "Fline".
    for (const QString& key : PfcKeys()) SetPfcInput(design, key, FindDesignKeyValue(text, kPfcSection, key));
}

FileWriteResult WritePfcFile(const QString& fileName, const PfcDesign& design)
{
    return WriteKeyValueFile(fileName, PfcFileText(design));
}

PfcReadResult ReadPfcFile(const QString& fileName, PfcDesign& design)
{
    const KeyValueFileText file = ReadKeyValueFile(fileName);
    if (!file.text) return {false, file.error};
    ParsePfcText(*file.text, design);
    return {true, {}};
}

PfcDesign KeptPfcDesign()
{
    PfcDesign kept;
    if (!ReadPfcFile(kPfcSettingsFileName, kept).read) return PfcDesign{};
    return kept;
}

QString ProposePfcFileName(const PfcDesign& d, const QString& extension)
{
    QString name = d.core;
    // A fit material's name without the maker ("Kool Mu MAX 60u"), a table material's leading word
    // ("60u", "-26", "МП100") tells it apart.
    const QString fitTag = FitMaterialTag(d.mater);
    const QString material = fitTag.isEmpty() ? d.mater.section(u' ', 0, 0) : fitTag;
    name += QStringLiteral(" ККМ ") + material + u' ' + d.Pout + QStringLiteral("Вт ") + d.Vac_min + u'-' + d.Vac_max +
            QStringLiteral("В ") + d.Vout + u'В';
    // A slash would make a folder of a part of the name.
    name.replace(u'/', u'x').replace(u'.', u',');
    return name + extension;
}

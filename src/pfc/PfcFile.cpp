#include "pfc/PfcFile.h"

#include "files/DesignFile.h"

#include <QCoreApplication>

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
    // The material's leading word ("60u", "-26", "МП100") tells it apart.
    const QString material = d.mater.section(u' ', 0, 0);
    //: A proposed PFC design file name: core, material, output power, line voltage range and output
    //: voltage. In Latin letters only: a file name.
    QString name = QCoreApplication::translate("FileNames", "%1 ККМ %2 %3Вт %4-%5В %6В")
                       .arg(d.core, material, d.Pout, d.Vac_min, d.Vac_max, d.Vout);
    // A slash would make a folder of a part of the name.
    name.replace(u'/', u'x').replace(u'.', u',');
    return name + extension;
}

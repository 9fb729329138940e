#include "pfc/PfcFile.h"

#include "calc/MaterialLibrary.h"

#include "files/DesignFile.h"
#include "files/DesignFileCheck.h"

#include <QCoreApplication>

namespace {

QString KeyProblemMessage(const QString& fileName, const PfcKeyProblem& problem)
{
    if (problem.missing)
        return QCoreApplication::translate("Pfc", "Файл «%1» не загружен: в нем нет ключа «%2».").arg(fileName, problem.key);
    if (problem.wholeNumber)
        return QCoreApplication::translate("Pfc", "Файл «%1» не загружен: у ключа «%2» значение «%3», а нужно целое число.")
            .arg(fileName, problem.key, problem.value);
    return QCoreApplication::translate("Pfc", "Файл «%1» не загружен: у ключа «%2» значение «%3», а нужно число.")
        .arg(fileName, problem.key, problem.value);
}

QString ReadFailure(const QString& fileName, const CheckedDesignText& file)
{
    if (file.fault != DesignFileFault::None)
        return QCoreApplication::translate("Pfc", "Файл «%1» не загружен: это не файл дросселя ККМ (%2).")
            .arg(fileName, DesignFileFaultReason(file.fault, kPfcSection));
    return QCoreApplication::translate("Files", "Не удалось прочитать файл «%1»: %2.")
        .arg(fileName, file.status == FileReadStatus::Missing ? QCoreApplication::translate("Files", "файл не найден") : file.error);
}

}  // namespace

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

std::optional<PfcKeyProblem> FindPfcKeyProblem(const QString& text)
{
    for (const QString& key : PfcKeys()) {
        const std::optional<QString> value = FindDesignKey(text, kPfcSection, key);
        if (!value) return PfcKeyProblem{key, {}, true, false};
        if (key == QStringLiteral("core") || key == QStringLiteral("mater")) continue;
        const bool whole = key == QStringLiteral("stek") || key == QStringLiteral("use_D");
        if (!(whole ? BeginsWithWholeNumber(*value) : BeginsWithDecimalNumber(*value))) return PfcKeyProblem{key, *value, false, whole};
    }
    return std::nullopt;
}

PfcReadResult ReadPfcFile(const QString& fileName, PfcDesign& design)
{
    const CheckedDesignText file = ReadCheckedDesignText(fileName, kPfcSection, PfcKeys());
    if (!file.Accepted()) return {false, ReadFailure(fileName, file)};
    if (const std::optional<PfcKeyProblem> problem = FindPfcKeyProblem(file.text))
        return {false, KeyProblemMessage(fileName, *problem)};
    ParsePfcText(file.text, design);
    return {true, {}};
}

PfcDesign KeptPfcDesign()
{
    const CheckedDesignText file = ReadCheckedDesignText(kPfcSettingsFileName, kPfcSection, PfcKeys());
    PfcDesign kept;
    if (file.Accepted()) ParsePfcText(file.text, kept);
    return kept;
}

QString ProposePfcFileName(const PfcDesign& d, const QString& extension)
{
    // A fit material's name without the maker ("Kool Mu MAX 60u"), a table material's leading word
    // ("60u", "-26", "МП100") tells it apart.
    const QString fitTag = FitMaterialTag(d.mater);
    const QString material = fitTag.isEmpty() ? d.mater.section(u' ', 0, 0) : fitTag;
    //: A proposed PFC design file name: core, material, output power, line voltage range and output
    //: voltage. In Latin letters only: a file name.
    QString name = QCoreApplication::translate("FileNames", "%1 ККМ %2 %3Вт %4-%5В %6В")
                       .arg(d.core, material, d.Pout, d.Vac_min, d.Vac_max, d.Vout);
    // A slash would make a folder of a part of the name.
    name.replace(u'/', u'x').replace(u'.', u',');
    return name + extension;
}

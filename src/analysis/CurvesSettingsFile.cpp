/*
 * Reads and writes the settings file of the window "Графики". Reading decodes the Windows-1251
 * text up to any zero byte, takes the tolerance and each range box's value by key, and keeps the
 * defaults for anything missing or invalid. Writing emits the same keys under the section header.
 */
#include "analysis/CurvesSettingsFile.h"

#include "files/Cp1251Codec.h"
#include "files/KeyValueText.h"

#include <QStringList>

namespace {

const QString kSection = QStringLiteral("[GRAPHS]");
const QString kToleranceKey = QStringLiteral("tolerance");

std::optional<double> ToleranceOf(const QString& text)
{
    bool ok = false;
    // A comma is taken as the decimal point, so "2,5" reads as 2.5. A non-number or an
    // out-of-range value gives nullopt and leaves the default.
    const double value = QString(text).replace(u',', u'.').toDouble(&ok);
    if (!ok || !IsToleranceInRange(value)) return std::nullopt;
    return value;
}

// Box texts come from one line each: a line break inside one would split the file's lines.
QString OneLine(const QString& text) { return QString(text).replace(u'\r', u' ').replace(u'\n', u' ').trimmed(); }

}  // namespace

AnalysisSettings ReadCurvesSettings(const QString& fileName)
{
    AnalysisSettings settings;
    const FileReadResult read = ReadWholeFile(fileName);
    // A missing or unreadable file gives the default settings unchanged.
    if (read.status != FileReadStatus::Read) return settings;
    const QString text = DecodeCp1251(TextBeforeZero(read.bytes));
    if (const auto tolerance = FirstKeyValue(text, kToleranceKey))
        if (const auto value = ToleranceOf(*tolerance)) settings.tolerance_pct = *value;
    for (std::size_t i = 0; i < kRangeBoxes; ++i)
        if (const auto value = FirstKeyValue(text, InfoOf(RangeBox(i)).key)) settings.range[i] = *value;
    return settings;
}

QByteArray CurvesSettingsBytes(const AnalysisSettings& settings)
{
    QString text = kSection + QStringLiteral("\r\n");
    // Six significant digits: 2.5 is written as "2.5", which ToleranceOf reads back as the same
    // value.
    text += kToleranceKey + u'=' + QString::number(settings.tolerance_pct, 'g', 6) + QStringLiteral("\r\n");
    for (std::size_t i = 0; i < kRangeBoxes; ++i)
        text += InfoOf(RangeBox(i)).key + u'=' + OneLine(settings.range[i]) + QStringLiteral("\r\n");
    return EncodeCp1251(text);
}

FileWriteResult WriteCurvesSettings(const AnalysisSettings& settings, const QString& fileName)
{
    return ReplaceFileContents(fileName, CurvesSettingsBytes(settings));
}

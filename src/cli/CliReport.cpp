/*
 * Renders a CliReport either as key = value text or as an indented JSON document. Both walk the
 * design inputs in DesignFileKeys order, then the core's texts, then the result texts. The text
 * form ends with one "message:" line per message. The JSON form groups the same data into design,
 * core and results objects beside the outcome and messages, and adds values and analysis only when
 * they exist.
 */
#include "cli/CliReport.h"

#include "calc/NumberFormat.h"

#include "cli/AnalysisJson.h"
#include "cli/ResultValues.h"
#include "files/DesignFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <utility>
#include <vector>

namespace {

using NamedText = std::pair<QString, QString>;

// Fixed pairs in the order OD, ID, H, Ae, An, le, Ve; the text report prints them in this order.
std::vector<NamedText> CoreTextsOf(const ChokeDesign& d)
{
    const CoreTexts& t = d.coreText;
    return {{QStringLiteral("OD"), t.OD}, {QStringLiteral("ID"), t.ID}, {QStringLiteral("H"), t.H},
            {QStringLiteral("Ae"), t.Ae}, {QStringLiteral("An"), t.An}, {QStringLiteral("le"), t.le},
            {QStringLiteral("Ve"), t.Ve}};
}

// The units of the results (LnomUnit, L0Unit, RwUnit) in the output's language; the keys never change.
std::vector<NamedText> ResultTextsOf(const ChokeDesign& d)
{
    std::vector<NamedText> texts;
    for (const auto& [name, text] : d.result.Named()) {
        const QString key = name.toString();
        // Any key ending in "Unit", such as LnomUnit, goes through DisplayedUnit. Every other
        // value is copied unchanged.
        texts.emplace_back(key, key.endsWith(u"Unit") ? DisplayedUnit(*text) : *text);
    }
    return texts;
}

// Replaces each newline with the two characters backslash and n, so "a", newline, "b" becomes
// a\nb. Each text entry then stays on a single line.
QString OneLine(QString text) { return text.replace(u'\n', QStringLiteral("\\n")); }

QString OutcomeName(CliOutcome outcome)
{
    switch (outcome) {
    case CliOutcome::Completed: return QStringLiteral("completed");
    case CliOutcome::Stopped: return QStringLiteral("stopped");
    // NoCore breaks out to the return below the switch, so every enumerator yields a name.
    case CliOutcome::NoCore: break;
    }
    return QStringLiteral("no-core");
}

}  // namespace

QByteArray ReportAsText(const CliReport& report)
{
    const ChokeDesign& d = *report.design;
    QString out;
    for (const QString& key : DesignFileKeys()) out += key + QStringLiteral(" = ") + OneLine(DesignInputText(d, key)) + u'\n';
    for (const auto& [key, text] : CoreTextsOf(d)) out += key + QStringLiteral(" = ") + OneLine(text) + u'\n';
    for (const auto& [key, text] : ResultTextsOf(d)) out += key + QStringLiteral(" = ") + text + u'\n';
    for (const QString& message : report.messages) out += QStringLiteral("message: ") + OneLine(message) + u'\n';
    return out.toUtf8();
}

QByteArray ReportAsJson(const CliReport& report)
{
    const ChokeDesign& d = *report.design;
    QJsonObject design;
    for (const QString& key : DesignFileKeys()) {
        // Flag keys are stored as DesignFlagValue, and every other key as its input text.
        if (IsDesignFlagKey(key))
            design.insert(key, DesignFlagValue(d, key));
        else
            design.insert(key, DesignInputText(d, key));
    }
    QJsonObject core;
    for (const auto& [key, text] : CoreTextsOf(d)) core.insert(key, text);
    QJsonObject results;
    for (const auto& [key, text] : ResultTextsOf(d)) results.insert(key, text);

    QJsonObject root;
    root.insert(QStringLiteral("outcome"), OutcomeName(report.outcome));
    root.insert(QStringLiteral("design"), design);
    root.insert(QStringLiteral("core"), core);
    root.insert(QStringLiteral("results"), results);
    // A completed run is required, not just any run, before the shown values are added.
    if (report.run && report.run->Completed()) root.insert(QStringLiteral("values"), ResultValuesJson(report.run->n.shown));
    root.insert(QStringLiteral("messages"), QJsonArray::fromStringList(report.messages));
    if (report.analysis) AddAnalysisJson(root, *report.analysis, report.curves, report.range, report.strands);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

#include "cli/CliReport.h"

#include "files/DesignFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <utility>
#include <vector>

namespace {

using NamedText = std::pair<QString, QString>;

std::vector<NamedText> CoreTextsOf(const ChokeDesign& d)
{
    const CoreTexts& t = d.coreText;
    return {{QStringLiteral("OD"), t.OD}, {QStringLiteral("ID"), t.ID}, {QStringLiteral("H"), t.H},
            {QStringLiteral("Ae"), t.Ae}, {QStringLiteral("An"), t.An}, {QStringLiteral("le"), t.le},
            {QStringLiteral("Ve"), t.Ve}};
}

std::vector<NamedText> ResultTextsOf(const ChokeDesign& d)
{
    const ResultTexts& r = d.result;
    return {{QStringLiteral("Lnom"), r.Lnom},   {QStringLiteral("LnomUnit"), r.LnomUnit},
            {QStringLiteral("L0"), r.L0},       {QStringLiteral("L0Unit"), r.L0Unit},
            {QStringLiteral("N"), r.N},         {QStringLiteral("dw"), r.dw},
            {QStringLiteral("strands"), r.strands}, {QStringLiteral("Kfill"), r.Kfill},
            {QStringLiteral("Jmax"), r.Jmax},   {QStringLiteral("lw"), r.lw},
            {QStringLiteral("Rw"), r.Rw},       {QStringLiteral("RwUnit"), r.RwUnit},
            {QStringLiteral("AL"), r.AL},       {QStringLiteral("mue"), r.mue},
            {QStringLiteral("Bmax"), r.Bmax},   {QStringLiteral("Pcore"), r.Pcore},
            {QStringLiteral("Pwind"), r.Pwind}, {QStringLiteral("Ptot"), r.Ptot},
            {QStringLiteral("dT"), r.dT},       {QStringLiteral("Ipk"), r.Ipk},
            {QStringLiteral("dI"), r.dI}};
}

QString OneLine(QString text) { return text.replace(u'\n', QStringLiteral("\\n")); }

QString OutcomeName(CliOutcome outcome)
{
    switch (outcome) {
    case CliOutcome::Completed: return QStringLiteral("completed");
    case CliOutcome::Stopped: return QStringLiteral("stopped");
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
        if (IsDesignFlagKey(key))
            design.insert(key, DesignInputText(d, key).toInt());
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
    root.insert(QStringLiteral("messages"), QJsonArray::fromStringList(report.messages));
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

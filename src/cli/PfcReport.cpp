/*
 * Formats one calculated PFC choke as "KEY = TEXT" lines or as a JSON object. Both forms list the
 * inputs in PfcKeys order and add results only when the run completed; the JSON form also adds the
 * line-cycle samples. The text form ends with the messages, and the JSON form ends with a messages
 * array. The text form pairs PfcDesignLines with PfcDesignFigures by position and writes each row
 * of PfcLineRows twice, once for the low line and once for the high line.
 */
#include "cli/PfcReport.h"

#include "calc/StopMessages.h"
#include "cli/AnalysisJson.h"
#include "pfc/PfcTable.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Writes each newline as the two characters backslash and n, so a value stays on its own line.
// Example: "a", newline, "b" becomes "a\nb".
QString OneLine(QString text) { return text.replace(u'\n', QStringLiteral("\\n")); }

QJsonObject LineJson(const PfcLine& line)
{
    // A line's peak, RMS and ripple currents, peak current, flux density and the losses with their
    // temperature rise, plus the AC winding figures as AnalysisJson writes them.
    return {{QStringLiteral("Ipk"), line.Ipk},         {QStringLiteral("Irms"), line.Irms},
            {QStringLiteral("dI_max"), line.dI_max},   {QStringLiteral("I_peak"), line.I_peak},
            {QStringLiteral("Bmax"), line.Bmax},       {QStringLiteral("Pcore"), line.losses.Pcore},
            {QStringLiteral("Pwind"), line.losses.Pwind}, {QStringLiteral("Ptot"), line.losses.Ptot},
            {QStringLiteral("dT"), line.losses.dT},       {QStringLiteral("ac_winding"), AcWindingJson(line.ac)}};
}

QJsonArray SamplesJson(const PfcLine& line)
{
    QJsonArray samples;
    for (const PfcSample& p : line.samples)
        samples.append(QJsonArray{p.theta_deg, p.i_A, p.L_uH, p.dI_A, p.Pv_mWpcm3});
    return samples;
}

}  // namespace

QByteArray PfcReportAsText(const CalculatedPfc& run)
{
    QString out;
    for (const QString& key : PfcKeys()) out += key + QStringLiteral(" = ") + OneLine(PfcInputText(run.design, key)) + u'\n';
    if (run.Completed()) {
        const std::vector<DesignTableLine> lines = PfcDesignLines(run);
        // lines[k] takes its symbol from PfcDesignFigures()[k], so the two lists must be in the
        // same order, and the figures list must be at least as long.
        for (std::size_t k = 0; k < lines.size(); ++k)
            out += PfcDesignFigures()[k].symbol + QStringLiteral(" = ") + lines[k].value +
                   (lines[k].unit.isEmpty() ? QString() : u' ' + lines[k].unit) + u'\n';
        for (const PfcLineRow& row : PfcLineRows(run)) {
            const QString unit = row.unit.isEmpty() ? QString() : u' ' + row.unit;
            // Each row gives two keys, one with the "low." prefix and one with the "high." prefix,
            // which share the row's unit.
            out += QStringLiteral("low.") + row.symbol + QStringLiteral(" = ") + row.low + unit + u'\n';
            out += QStringLiteral("high.") + row.symbol + QStringLiteral(" = ") + row.high + unit + u'\n';
        }
        // Says which of the two lines governs the design.
        out += QStringLiteral("governing = ") + (run.n.highGoverns ? QStringLiteral("high") : QStringLiteral("low")) + u'\n';
    }
    for (const QString& message : run.messages) out += QStringLiteral("message: ") + OneLine(message) + u'\n';
    return out.toUtf8();
}

QByteArray PfcReportAsJson(const CalculatedPfc& run)
{
    QJsonObject inputs;
    for (const QString& key : PfcKeys()) {
        // use_D goes in as its own value; every other input goes in as the text the text form also
        // shows.
        if (key == QStringLiteral("use_D"))
            inputs.insert(key, run.design.use_D);
        else
            inputs.insert(key, PfcInputText(run.design, key));
    }
    QJsonObject root;
    root.insert(QStringLiteral("outcome"), run.Completed() ? QStringLiteral("completed") : QStringLiteral("stopped"));
    // "stop" exists only for a stopped run and holds StopKey's key for its outcome.
    if (!run.Completed()) root.insert(QStringLiteral("stop"), StopKey(run.outcome));
    root.insert(QStringLiteral("inputs"), inputs);
    if (run.Completed()) {
        const PfcNumbers& n = run.n;
        root.insert(QStringLiteral("results"),
                    QJsonObject{{QStringLiteral("Lreq"), n.Lreq},
                                {QStringLiteral("N"), n.turns.N},
                                {QStringLiteral("L0"), n.L0},
                                {QStringLiteral("L_crest"), n.L_crest},
                                {QStringLiteral("dw"), n.wire.dw},
                                {QStringLiteral("strands"), n.wire.strands},
                                {QStringLiteral("Kfill"), n.copper.Kfill},
                                {QStringLiteral("lw"), n.low.losses.lw},
                                {QStringLiteral("Rw"), n.low.losses.Rw},
                                {QStringLiteral("low"), LineJson(n.low)},
                                {QStringLiteral("high"), LineJson(n.high)},
                                {QStringLiteral("governing"), n.highGoverns ? QStringLiteral("high") : QStringLiteral("low")}});
        // The samples are the ones PfcReportAsText omits.
        root.insert(QStringLiteral("line_cycle"), QJsonObject{{QStringLiteral("low"), SamplesJson(n.low)},
                                                              {QStringLiteral("high"), SamplesJson(n.high)}});
    }
    root.insert(QStringLiteral("messages"), QJsonArray::fromStringList(run.messages));
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

#include "cli/AnalysisJson.h"

#include "calc/StopMessages.h"

#include <QJsonArray>

namespace {

QJsonObject CurveJson(const MarkedCurve& curve)
{
    QJsonArray points;
    for (const CurvePoint& p : curve.points) points.append(QJsonArray{p.x, p.y});
    QJsonArray markers;
    for (const CurveMarker& m : curve.markers)
        markers.append(QJsonObject{{QStringLiteral("name"), m.name}, {QStringLiteral("x"), m.x}, {QStringLiteral("y"), m.y}});
    return {{QStringLiteral("points"), points}, {QStringLiteral("markers"), markers}};
}

QJsonObject WindingJson(const WindingLayout& winding)
{
    QJsonArray layers;
    for (const LaidLayer& l : winding.layers)
        layers.append(QJsonObject{{QStringLiteral("passes"), qint64(l.passes)},
                                  {QStringLiteral("capacity"), qint64(l.capacity)}});
    return {{QStringLiteral("layers"), layers}};
}

// How a corner or the search for guaranteed turns stopped.
QJsonObject StopJson(RunOutcome outcome) { return {{QStringLiteral("stop"), StopKey(outcome)}}; }

QJsonObject CornerJson(const WorstCaseCorner& corner)
{
    if (!CornerCompleted(corner)) return StopJson(corner.outcome);
    const ResultTexts texts = FormatResultTexts(corner.shown);
    static const QStringList kCornerKeys = {
        QStringLiteral("Lnom"),  QStringLiteral("LnomUnit"), QStringLiteral("L0"),   QStringLiteral("L0Unit"),
        QStringLiteral("dI"),    QStringLiteral("Ipk"),      QStringLiteral("Bmax"), QStringLiteral("Pcore"),
        QStringLiteral("Pwind"), QStringLiteral("Ptot"),     QStringLiteral("dT")};
    QJsonObject json;
    for (const auto& [name, text] : texts.Named())
        if (kCornerKeys.contains(name)) json.insert(name.toString(), *text);
    return json;
}

QJsonObject WorstCaseJson(const WorstCase& w)
{
    QJsonObject json{{QStringLiteral("tolerance"), w.tolerance_pct},
                     {QStringLiteral("low"), CornerJson(w.low)},
                     {QStringLiteral("high"), CornerJson(w.high)},
                     {QStringLiteral("guaranteed"), w.guaranteed}};
    if (!w.guaranteed)
        json.insert(QStringLiteral("turns_for_guarantee"),
                    w.turnsForGuarantee ? QJsonValue(*w.turnsForGuarantee) : QJsonValue(StopJson(w.guaranteeSearch)));
    return json;
}

}  // namespace

void AddAnalysisJson(QJsonObject& root, const DesignAnalysis& analysis, bool curves)
{
    if (analysis.status != AnalysisStatus::Ready) return;
    const DesignFigures& f = analysis.figures;
    root.insert(QStringLiteral("worst_case"), WorstCaseJson(f.worstCase));
    if (!curves) return;
    root.insert(QStringLiteral("curves"), QJsonObject{{QStringLiteral("inductance"), CurveJson(f.inductance.curve)},
                                                      {QStringLiteral("permeability"), CurveJson(f.permeability.curve)},
                                                      {QStringLiteral("flux_density"), CurveJson(f.fluxDensity.curve)}});
    root.insert(QStringLiteral("winding"), WindingJson(f.winding));
}

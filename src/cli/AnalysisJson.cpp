/*
 * Turns the figures of a finished design analysis into the JSON objects that the command line adds
 * to its report. AddAnalysisJson is the entry point. It writes nothing unless the analysis is
 * ready; then it adds the AC winding, the duty-cycle core loss and the worst case, and on request
 * the strands table, the operating range, and the curves with the winding layers. Each part is
 * built by a small helper in the anonymous namespace. A corner that stopped is written as its stop
 * key instead of figures, and an empty index or a row that does not fit becomes JSON null.
 * AcWindingJson, StrandsJson and RangeJson are declared in the header too, so they can be called
 * on their own.
 */
#include "cli/AnalysisJson.h"

#include "analysis/OperatingRangeTexts.h"
#include "calc/StopMessages.h"
#include "cli/ResultValues.h"

#include <QJsonArray>

namespace {

// Points are written as two-element arrays [x, y], in the order the curve holds them, and markers
// as objects that carry their name. An empty curve gives {"points": [], "markers": []}.
QJsonObject CurveJson(const MarkedCurve& curve)
{
    QJsonArray points;
    for (const CurvePoint& p : curve.points) points.append(QJsonArray{p.x, p.y});
    QJsonArray markers;
    for (const CurveMarker& m : curve.markers)
        markers.append(QJsonObject{{QStringLiteral("name"), m.name}, {QStringLiteral("x"), m.x}, {QStringLiteral("y"), m.y}});
    return {{QStringLiteral("points"), points}, {QStringLiteral("markers"), markers}};
}

// Writes one object per laid layer, in the order of winding.layers. Both counts are cast to qint64
// so that they are stored as JSON integers.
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

// A corner that did not complete gives only {"stop": key}, so a reader tells the two shapes apart
// by whether "stop" is present. A completed corner keeps the formatted texts whose names are in
// kCornerKeys, and under "values" the same quantities as numbers.
QJsonObject CornerJson(const WorstCaseCorner& corner)
{
    if (!CornerCompleted(corner)) return StopJson(corner.outcome);
    const ResultTexts texts = FormatResultTexts(corner.shown);
    // The 11 text names are the 9 value names of kCornerValues plus the unit texts LnomUnit and
    // L0Unit. The units exist only as texts, which is why the two lists differ by exactly those
    // two names. Being static, the list is built on the first call and reused.
    static const QStringList kCornerKeys = {
        QStringLiteral("Lnom"),  QStringLiteral("LnomUnit"), QStringLiteral("L0"),   QStringLiteral("L0Unit"),
        QStringLiteral("dI"),    QStringLiteral("Ipk"),      QStringLiteral("Bmax"), QStringLiteral("Pcore"),
        QStringLiteral("Pwind"), QStringLiteral("Ptot"),     QStringLiteral("dT")};
    static constexpr const char* kCornerValues[] = {"Lnom", "L0", "dI", "Ipk", "Bmax", "Pcore", "Pwind", "Ptot", "dT"};
    QJsonObject json;
    // Named() may hold more texts than a corner needs; only the names listed above are copied,
    // each as the text the pointer refers to.
    for (const auto& [name, text] : texts.Named())
        if (kCornerKeys.contains(name)) json.insert(name.toString(), *text);
    json.insert(QStringLiteral("values"), ResultValuesJson(corner.shown, kCornerValues));
    return json;
}

// tolerance, both corners and guaranteed are always written. turns_for_guarantee is added only
// when guaranteed is false, and then holds either the number of turns found or, when the search
// found none, a stop object built from the search's outcome. A reader of that key must therefore
// accept either a number or an object.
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

// One operating point in W, A, µH, T, K and °C; a corner that stopped has its place and its stop only.
QJsonObject RangeCornerJson(const RangeCorner& c)
{
    // The place of the corner (pulse amplitude, current and permeability scale) is written in
    // every case, so a stopped corner can still be matched to its operating point.
    QJsonObject json{{QStringLiteral("Uimp"), c.Uimp_V}, {QStringLiteral("I"), c.I_A}, {QStringLiteral("mu_scale"), c.muScale}};
    // For a stopped corner, only the stop key is added and every figure is left out.
    if (!CornerCompleted(c)) {
        json.insert(QStringLiteral("stop"), StopKey(c.outcome));
        return json;
    }
    // v holds the figures shared with the main results. The range-only figures (duty, required
    // inductance, peak-field percent, duty-cycle core loss, winding temperature) are read from the
    // corner itself.
    const ResultNumbers& v = c.shown;
    // The 13 numeric keys come from one table of name–value pairs, and each is inserted as a plain
    // double at full precision.
    for (const auto& [key, value] : std::initializer_list<std::pair<const char*, double>>{
             {"duty", c.duty},       {"L_uH", v.Lnom},          {"L_required_uH", c.Lrequired_uH},
             {"dI", v.dI},           {"Ipk", v.Ipk},            {"Bmax", v.Bmax},
             {"H_peak_pct", c.Hpeak_pct}, {"Pcore", v.Pcore},   {"Pcore_duty", c.PcoreDuty_W},
             {"Pwind", v.Pwind},     {"Ptot", v.Ptot},          {"dT", v.dT},
             {"T_winding", c.Twinding_C}})
        json.insert(QString::fromLatin1(key), value);
    // Every completed corner carries its own AC winding object, built in the same shape as the
    // top-level "ac_winding".
    json.insert(QStringLiteral("ac_winding"), AcWindingJson(c.ac));
    // When c.hot is empty, the keys T_core, kT and L_T_uH are absent rather than null.
    if (c.hot) {
        json.insert(QStringLiteral("T_core"), c.hot->T_core_C);
        json.insert(QStringLiteral("kT"), c.hot->kT);
        json.insert(QStringLiteral("L_T_uH"), c.hot->L_T_uH);
    }
    return json;
}

// An empty optional becomes JSON null and a present one an integer, so the "governing" object
// always has all four keys.
QJsonValue IndexJson(const std::optional<std::size_t>& index)
{
    return index ? QJsonValue(qint64(*index)) : QJsonValue(QJsonValue::Null);
}

}  // namespace

// Copies the five figures of the loss record unrounded, so they keep full double precision.
QJsonObject AcWindingJson(const AcWindingLoss& ac)
{
    return {{QStringLiteral("layers"), ac.layers},
            {QStringLiteral("Fr1"), ac.Fr1},
            {QStringLiteral("Pwind_ac"), ac.Pwind},
            {QStringLiteral("Ptot_ac"), ac.Ptot},
            {QStringLiteral("dT_ac"), ac.dT}};
}

QJsonObject StrandsJson(const StrandsTable& table)
{
    QJsonArray rows;
    for (const StrandsRow& r : table.rows) {
        // figure passes a value through for a row that fits and replaces it with null otherwise.
        // The AC columns of a row that does not fit therefore read null, while its wire diameter,
        // strand count, copper area, fill and fits flag stay numbers.
        const auto figure = [&r](QJsonValue value) { return r.fits ? value : QJsonValue(QJsonValue::Null); };
        rows.append(QJsonObject{{QStringLiteral("d"), r.bare_mm},
                                {QStringLiteral("strands"), r.strands},
                                {QStringLiteral("Scu"), r.Scu_mm2},
                                {QStringLiteral("Kfill"), r.Kfill},
                                {QStringLiteral("fits"), r.fits},
                                {QStringLiteral("layers"), figure(r.ac.layers)},
                                {QStringLiteral("Fr1"), figure(r.ac.Fr1)},
                                {QStringLiteral("Pwind_ac"), figure(r.ac.Pwind)},
                                {QStringLiteral("Ptot_ac"), figure(r.ac.Ptot)},
                                {QStringLiteral("dT_ac"), figure(r.ac.dT)}});
    }
    // lowest is written as an integer index into rows, or as null when table.lowest is empty.
    return {{QStringLiteral("rows"), rows},
            {QStringLiteral("lowest"), table.lowest ? QJsonValue(qint64(*table.lowest)) : QJsonValue(QJsonValue::Null)}};
}

QJsonObject RangeJson(const OperatingRange& range)
{
    // The inputs are echoed as the range used them, so a reader can see the limits and tolerance
    // behind the corners.
    const RangeInputs& in = range.inputs;
    QJsonObject inputs{{QStringLiteral("Uimp_min"), in.Uimp_min_V}, {QStringLiteral("Uimp_max"), in.Uimp_max_V},
                       {QStringLiteral("I_min"), in.I_min_A},       {QStringLiteral("I_max"), in.I_max_A},
                       {QStringLiteral("Ta"), in.Ta_C},             {QStringLiteral("T_wire"), in.wireRating_C},
                       {QStringLiteral("tolerance"), in.tolerance_pct}};
    QJsonArray corners;
    // Corners keep the order of range.corners. Both they and the nominal point go through
    // RangeCornerJson, so they share one shape, stop form included.
    for (const RangeCorner& c : range.corners) corners.append(RangeCornerJson(c));
    // Each governing entry is a position in that corner list, or null; per the help text,
    // positions count from 0.
    const GoverningCorners& g = range.governing;
    QJsonObject json{{QStringLiteral("inputs"), inputs},
                     {QStringLiteral("nominal"), RangeCornerJson(range.nominal)},
                     {QStringLiteral("corners"), corners},
                     {QStringLiteral("governing"), QJsonObject{{QStringLiteral("field"), IndexJson(g.field)},
                                                               {QStringLiteral("ripple"), IndexJson(g.ripple)},
                                                               {QStringLiteral("inductance"), IndexJson(g.inductance)},
                                                               {QStringLiteral("temperature"), IndexJson(g.temperature)}}},
                     {QStringLiteral("overheated"), Overheated(range)}};
    // overheated is written in both cases, but warning only when Overheated holds, so otherwise
    // the key is absent rather than empty.
    if (Overheated(range)) json.insert(QStringLiteral("warning"), OverheatText(range));
    return json;
}

void AddAnalysisJson(QJsonObject& root, const DesignAnalysis& analysis, bool curves, bool range, bool strands)
{
    // Any status other than Ready leaves root unchanged, so none of the keys below appear.
    if (analysis.status != AnalysisStatus::Ready) return;
    const DesignFigures& f = analysis.figures;
    root.insert(QStringLiteral("ac_winding"), AcWindingJson(f.acWinding));
    // The strands table is not kept in the figures; it is computed here, and only when asked for,
    // from the run's n, c and core.
    if (strands) {
        const CalculatedDesign& run = analysis.run;
        root.insert(QStringLiteral("strands"), StrandsJson(ComputeStrandsTable(run.n, run.c, run.core)));
    }
    root.insert(QStringLiteral("Pcore_duty"), f.PcoreDuty_W);
    root.insert(QStringLiteral("worst_case"), WorstCaseJson(f.worstCase));
    // When the range is requested but f.rangeRefusal is set, the "range" key is left out; nothing
    // about the refusal is written here.
    if (range && !f.rangeRefusal) root.insert(QStringLiteral("range"), RangeJson(f.range));
    // The curves and the winding layers go together: both are present with --curves and both are
    // absent without it.
    if (!curves) return;
    root.insert(QStringLiteral("curves"), QJsonObject{{QStringLiteral("inductance"), CurveJson(f.inductance.curve)},
                                                      {QStringLiteral("permeability"), CurveJson(f.permeability.curve)},
                                                      {QStringLiteral("flux_density"), CurveJson(f.fluxDensity.curve)}});
    // The layers are written in the order f.winding holds them; the help text describes that order
    // as running from the window's edge toward the centre.
    root.insert(QStringLiteral("winding"), WindingJson(f.winding));
}

#include "cli/RankReport.h"

#include "calc/MaterialLibrary.h"
#include "calc/NumberFormat.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <algorithm>

namespace {

const QString& MaterialName(const Candidate& c) { return MaterialLibrary()[std::size_t(c.material)].name; }

const QString& CoreName(const Candidate& c, std::span<const AdviserCore> cores)
{
    return cores[std::size_t(c.core)].name;
}

// One column of the table: its heading and the text of a candidate.
struct TableColumn {
    QString heading;
    QString (*text)(const Candidate&, const ResultTexts&);
    bool alignLeft;
};

const std::vector<TableColumn>& TableColumns()
{
    static const std::vector<TableColumn> columns = {
        {QStringLiteral("Материал"), [](const Candidate& c, const ResultTexts&) { return MaterialName(c); }, true},
        {QStringLiteral("Колец"), [](const Candidate& c, const ResultTexts&) { return QString::number(c.stack); },
         false},
        {QStringLiteral("N"), [](const Candidate&, const ResultTexts& r) { return r.N; }, false},
        {QStringLiteral("Провод, мм"), [](const Candidate&, const ResultTexts& r) { return r.dw + u'x' + r.strands; },
         false},
        {QStringLiteral("Kfill"), [](const Candidate&, const ResultTexts& r) { return r.Kfill; }, false},
        {QStringLiteral("Bmax, Тл"), [](const Candidate&, const ResultTexts& r) { return r.Bmax; }, false},
        {QStringLiteral("Lnom"), [](const Candidate&, const ResultTexts& r) { return r.Lnom + u' ' + r.LnomUnit; },
         false},
        {QStringLiteral("Pcore, Вт"), [](const Candidate&, const ResultTexts& r) { return r.Pcore; }, false},
        {QStringLiteral("Pwind, Вт"), [](const Candidate&, const ResultTexts& r) { return r.Pwind; }, false},
        {QStringLiteral("Ptot, Вт"), [](const Candidate&, const ResultTexts& r) { return r.Ptot; }, false},
        {QStringLiteral("dT, °C"), [](const Candidate&, const ResultTexts& r) { return r.dT; }, false},
        {QStringLiteral("Ve, см3"), [](const Candidate& c, const ResultTexts&) { return FormatFixed(c.Ve, 2); },
         false},
    };
    return columns;
}

QString Padded(const QString& text, qsizetype width, bool left)
{
    return left ? text.leftJustified(width) : text.rightJustified(width);
}

QString CsvField(const QString& text)
{
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n')) return text;
    return u'"' + QString(text).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
}

}  // namespace

QByteArray RankAsTable(std::span<const Candidate> candidates, std::span<const AdviserCore> cores)
{
    std::vector<QStringList> rows;
    QStringList heading = {QStringLiteral(" "), QStringLiteral("Сердечник")};
    for (const TableColumn& column : TableColumns()) heading << column.heading;
    rows.push_back(heading);
    for (const Candidate& c : candidates) {
        if (!IsCompleted(c.outcome)) continue;
        const ResultTexts texts = CandidateResultTexts(c);
        QStringList row = {c.pareto ? QStringLiteral("*") : QStringLiteral(" "), CoreName(c, cores)};
        for (const TableColumn& column : TableColumns()) row << column.text(c, texts);
        rows.push_back(row);
    }
    std::vector<qsizetype> widths(std::size_t(heading.size()), 0);
    for (const QStringList& row : rows)
        for (qsizetype i = 0; i < row.size(); ++i) widths[std::size_t(i)] = std::max(widths[std::size_t(i)], row[i].size());

    QString out;
    for (const QStringList& row : rows) {
        QStringList cells;
        for (qsizetype i = 0; i < row.size(); ++i)
            cells << Padded(row[i], widths[std::size_t(i)], i < 3 || TableColumns()[std::size_t(i - 2)].alignLeft);
        QString line = cells.join(QStringLiteral("  "));
        while (line.endsWith(u' ')) line.chop(1);
        out += line + u'\n';
    }
    out += QStringLiteral("* - на фронте Парето: нет варианта с меньшими и потерями, и объемом\n");
    return out.toUtf8();
}

QByteArray RankAsJson(std::span<const Candidate> candidates, std::span<const AdviserCore> cores)
{
    QJsonArray list;
    for (const Candidate& c : candidates) {
        QJsonObject item;
        item.insert(QStringLiteral("core"), CoreName(c, cores));
        item.insert(QStringLiteral("mater"), MaterialName(c));
        item.insert(QStringLiteral("stek"), c.stack);
        const bool completed = IsCompleted(c.outcome);
        item.insert(QStringLiteral("outcome"), completed ? QStringLiteral("completed") : QStringLiteral("stopped"));
        if (!completed) item.insert(QStringLiteral("stop"), StopName(c.outcome));
        item.insert(QStringLiteral("fill_warning"), c.outcome == RunOutcome::CompletedWithFillWarning);
        item.insert(QStringLiteral("pareto"), c.pareto);
        QJsonObject results;
        const ResultTexts texts = CandidateResultTexts(c);
        for (const auto& [name, text] : texts.Named()) results.insert(name.toString(), *text);
        item.insert(QStringLiteral("results"), results);
        const StackSize size = CandidateStackSize(c, cores);
        item.insert(QStringLiteral("core_figures"),
                    QJsonObject{{QStringLiteral("An"), c.An}, {QStringLiteral("Ve"), c.Ve},
                                {QStringLiteral("OD"), size.OD}, {QStringLiteral("ID"), size.ID},
                                {QStringLiteral("H"), size.H}});
        list.append(item);
    }
    return QJsonDocument(QJsonObject{{QStringLiteral("candidates"), list}}).toJson(QJsonDocument::Indented);
}

QByteArray RankAsCsv(std::span<const Candidate> candidates, std::span<const AdviserCore> cores)
{
    QString out = QStringLiteral(
        "core,mater,stek,N,dw_mm,strands,Kfill,Jmax_A_per_mm2,Bmax_T,Lnom_uH,L0_uH,dI_A,Ipk_A,lw_m,Rw_mOhm,"
        "Pcore_W,Pwind_W,Ptot_W,dT_C,An_mm2,Ve_cm3,OD_mm,ID_mm,H_mm,fill_warning,pareto\n");
    for (const Candidate& c : candidates) {
        if (!IsCompleted(c.outcome)) continue;
        const ResultNumbers& v = c.shown;
        const StackSize size = CandidateStackSize(c, cores);
        const QStringList fields = {
            CsvField(CoreName(c, cores)), CsvField(MaterialName(c)), QString::number(c.stack), QString::number(v.N),
            FormatFixed(v.dw, 2), QString::number(v.strands), FormatFixed(v.Kfill, 3), FormatFixed(v.Jmax, 3),
            FormatFixed(v.Bmax, 3), FormatFixed(v.Lnom, 3), FormatFixed(v.L0, 3), FormatFixed(v.dI, 3),
            FormatFixed(v.Ipk, 3), FormatFixed(v.lw, 3), FormatFixed(v.Rw * 1000.0, 3), FormatFixed(v.Pcore, 3),
            FormatFixed(v.Pwind, 3), FormatFixed(v.Ptot, 3), FormatFixed(v.dT, 0), FormatFixed(c.An, 1),
            FormatFixed(c.Ve, 2), FormatFixed(size.OD, 2), FormatFixed(size.ID, 2), FormatFixed(size.H, 2),
            c.outcome == RunOutcome::CompletedWithFillWarning ? QStringLiteral("1") : QStringLiteral("0"),
            c.pareto ? QStringLiteral("1") : QStringLiteral("0")};
        out += fields.join(u',') + u'\n';
    }
    return out.toUtf8();
}

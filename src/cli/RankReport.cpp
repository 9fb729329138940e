/*
 * Writes the result of a rank sweep, one candidate per core, material and stack, as an aligned
 * text table, as JSON, or as CSV or TSV. The table builds QString rows and then pads them. The
 * JSON and delimited forms write UTF-8 bytes straight through ByteWriter, with WriteRows splitting
 * the rows among threads and joining the parts in candidate order. Each candidate's core and
 * material fields are indexes into the cores span and into MaterialLibrary(), so both must be in
 * range. The JSON keys are written by hand in the order a JSON document would sort them.
 */
#include "cli/RankReport.h"

#include "analysis/ResultCaptions.h"

#include "calc/MaterialLibrary.h"
#include "calc/NumberFormat.h"
#include "calc/StopMessages.h"
#include "cli/ResultValues.h"
#include "pfc/PfcSweep.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <tuple>
#include <thread>

namespace {

// c.material indexes MaterialLibrary() directly.
const QString& MaterialName(const Candidate& c) { return MaterialLibrary()[std::size_t(c.material)].name; }

const QString& CoreName(const Candidate& c, std::span<const AdviserCore> cores)
{
    return cores[std::size_t(c.core)].name;
}

// One column of the table: its heading and the text of a candidate.
struct TableColumn {
    QString heading;
    // A captureless lambda converts to this function pointer; each one is given the candidate and
    // its result texts.
    QString (*text)(const Candidate&, const ResultTexts&);
    bool alignLeft;
    // RankAsTable replaces this column's heading with the one for the candidates' kind.
    bool inductance = false;  // the candidate's own inductance, headed by its kind
};

const std::vector<TableColumn>& TableColumns()
{
    // Built on the first call and kept, so the headings are translated only once.
    static const std::vector<TableColumn> columns = {
        {QCoreApplication::translate("Cli", "Материал"), [](const Candidate& c, const ResultTexts&) { return MaterialName(c); }, true},
        {QCoreApplication::translate("Cli", "Колец"), [](const Candidate& c, const ResultTexts&) { return QString::number(c.stack); },
         false},
        {ColumnHeading(Figure::N), [](const Candidate&, const ResultTexts& r) { return r.N; }, false},
        {QCoreApplication::translate("Cli", "Провод, мм"), [](const Candidate&, const ResultTexts& r) { return r.dw + u'x' + r.strands; },
         false},
        {ColumnHeading(Figure::Kfill), [](const Candidate&, const ResultTexts& r) { return r.Kfill; }, false},
        {ColumnHeading(Figure::Bmax), [](const Candidate&, const ResultTexts& r) { return r.Bmax; }, false},
        {ColumnHeading(Figure::Lnom),
         [](const Candidate& c, const ResultTexts&) {
             // InductanceText chooses the text and its unit; DisplayedUnit turns that unit into
             // the shown label.
             const auto [text, unit] = InductanceText(CandidateInductance(c));
             return text + u' ' + DisplayedUnit(unit);
         },
         false, true},
        {ColumnHeading(Figure::Pcore), [](const Candidate&, const ResultTexts& r) { return r.Pcore; }, false},
        {ColumnHeading(Figure::Pwind), [](const Candidate&, const ResultTexts& r) { return r.Pwind; }, false},
        {ColumnHeading(Figure::Ptot), [](const Candidate&, const ResultTexts& r) { return r.Ptot; }, false},
        {ColumnHeading(Figure::dT), [](const Candidate&, const ResultTexts& r) { return r.dT; }, false},
        {VolumeColumnHeading(), [](const Candidate& c, const ResultTexts&) { return FormatFixed(c.Ve, 2); },
         false},
    };
    return columns;
}

QString Padded(const QString& text, qsizetype width, bool left)
{
    return left ? text.leftJustified(width) : text.rightJustified(width);
}

// A text of the user's (a core name) as a JSON string, escaped exactly as a JSON document escapes it.
QByteArray JsonString(const QString& text)
{
    // Has QJsonDocument write the text as a one-element compact array and cuts off the brackets,
    // keeping the quotes. Example: ab gives ["ab"], which becomes "ab".
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

// The rank's output is tens of thousands of rows: it is written as UTF-8 bytes straight into one
// buffer, the names encoded once each, the numbers written digit by digit.
class ByteWriter {
public:
    // m_out is sized ahead of time and m_used counts the bytes written into it. The size is never
    // below 4096.
    explicit ByteWriter(qsizetype expected) { m_out.resize(std::max<qsizetype>(expected, 4096)); }

    ByteWriter& operator<<(const QByteArray& bytes) { return Write(bytes.constData(), bytes.size()); }
    ByteWriter& operator<<(char c) { return Write(&c, 1); }
    ByteWriter& operator<<(const char* text) { return Write(text, qsizetype(std::strlen(text))); }
    ByteWriter& Fixed(double value, int decimals)
    {
        // WriteFixed returns the end of what it wrote, which is how many bytes m_used gains.
        char* at = Room(kFixedTextRoom);
        m_used += WriteFixed(at, value, decimals) - at;
        return *this;
    }
    ByteWriter& Integer(long long value)
    {
        // 24 bytes hold any long long: at most 19 digits and a sign.
        char* at = Room(24);
        m_used += std::to_chars(at, at + 24, value).ptr - at;
        return *this;
    }
    // A number as a JSON document writes it: the shortest text that reads back to the same double.
    // Below 10^15 that is the standard library's shortest text, written in place; the rest (zero,
    // whose sign a document drops, and the huge) go through the document's own formatting.
    ByteWriter& JsonNumber(double value)
    {
        // JSON has no infinity or NaN, so those become null.
        if (!std::isfinite(value)) return *this << "null";
        // -0.0 compares equal to 0, so a negative zero also takes the document's path.
        if (value == 0 || std::fabs(value) >= 1e15)
            return *this << QByteArray::number(value, 'g', QLocale::FloatingPointShortest);
        // 32 bytes cover the longest shortest form of a double.
        char* at = Room(32);
        m_used += std::to_chars(at, at + 32, value).ptr - at;
        return *this;
    }
    // A text of the program's own (a result or a unit: digits, a point, a sign, Cyrillic letters),
    // as a JSON string; one that would need escaping goes the way of the user's texts.
    ByteWriter& JsonText(const QString& text)
    {
        // A text is plain when it has no control character, quote, backslash or surrogate. The
        // encoder below handles only single UTF-16 units of up to 3 bytes each.
        const bool plain = std::all_of(text.begin(), text.end(), [](QChar c) {
            return c.unicode() >= 0x20 && c != u'"' && c != u'\\' && !c.isSurrogate();
        });
        if (!plain) return *this << JsonString(text);
        // Worst case is 3 bytes per UTF-16 unit plus the two quotes.
        char* at = Room(3 * text.size() + 2);
        char* p = at;
        *p++ = '"';
        for (const QChar c : text) {
            const char16_t u = c.unicode();
            // UTF-8 by hand: 1 byte below 0x80, 2 below 0x800, 3 otherwise. Example: U+0414
            // becomes 0xD0 0x94.
            if (u < 0x80) {
                *p++ = char(u);
            } else if (u < 0x800) {
                *p++ = char(0xC0 | (u >> 6));
                *p++ = char(0x80 | (u & 0x3F));
            } else {
                *p++ = char(0xE0 | (u >> 12));
                *p++ = char(0x80 | ((u >> 6) & 0x3F));
                *p++ = char(0x80 | (u & 0x3F));
            }
        }
        *p++ = '"';
        m_used += p - at;
        return *this;
    }

    QByteArray Take()
    {
        // Drops the room reserved beyond what was written; the buffer is then moved out, leaving
        // the writer empty.
        m_out.truncate(m_used);
        return std::move(m_out);
    }

private:
    ByteWriter& Write(const char* bytes, qsizetype count)
    {
        std::memcpy(Room(count), bytes, std::size_t(count));
        m_used += count;
        return *this;
    }
    // Room for `count` more bytes; the buffer doubles when it runs short.
    char* Room(qsizetype count)
    {
        // Grows to twice the size, or to exactly what is needed if that is more. Example: size
        // 4096, 4000 used and 200 needed gives 8192.
        if (m_used + count > m_out.size()) m_out.resize(std::max(2 * m_out.size(), m_used + count));
        return m_out.data() + m_used;
    }

    QByteArray m_out;
    qsizetype m_used = 0;
};

// A completed candidate's figures as numbers under the keys of their texts, in the order a JSON
// object keeps them; a PFC candidate's own inductance under its own name, L_crest.
std::array<ResultValue, 18> CandidateValues(const Candidate& c)
{
    // For a PFC candidate, "Lnom" becomes "L_crest" with the crest inductance, and the 18 values
    // are sorted again by byte order because the new key sorts elsewhere.
    std::array<ResultValue, 18> values = ResultValuesOf(DesignResultsOf(c.shown));
    if (c.kind == CandidateKind::Pfc) {
        for (ResultValue& v : values)
            if (std::strcmp(v.key, "Lnom") == 0) v = {"L_crest", c.shown.Lcrest};
        std::sort(values.begin(), values.end(),
                  [](const ResultValue& a, const ResultValue& b) { return std::strcmp(a.key, b.key) < 0; });
    }
    return values;
}

// The result texts' field names in the order a JSON object keeps its keys, with the place of each
// in ResultTexts::Named().
const std::vector<std::pair<QByteArray, std::size_t>>& SortedResultNames()
{
    // Built once. The pairs are sorted by the field name's UTF-8 bytes, so each place still points
    // into Named() after sorting.
    static const std::vector<std::pair<QByteArray, std::size_t>> names = [] {
        std::vector<std::pair<QByteArray, std::size_t>> list;
        const auto named = ResultTexts{}.Named();
        for (std::size_t i = 0; i < named.size(); ++i) list.emplace_back(named[i].first.toString().toUtf8(), i);
        std::sort(list.begin(), list.end());
        return list;
    }();
    return names;
}

}  // namespace

// Only completed candidates get a row. The first two columns are the Pareto mark "*" and the core
// name, followed by the columns of TableColumns() and then the optional range and AC columns.
QByteArray RankAsTable(std::span<const Candidate> candidates, std::span<const AdviserCore> cores, bool range, bool ac)
{
    std::vector<QStringList> rows;
    QStringList heading = {QStringLiteral(" "), QCoreApplication::translate("Cli", "Сердечник")};
    // With no candidates, the inductance heading is the one for ordinary designs.
    const CandidateKind kind = candidates.empty() ? CandidateKind::Design : candidates.front().kind;
    for (const TableColumn& column : TableColumns())
        heading << (column.inductance ? CandidateInductanceHeading(kind) : column.heading);
    if (range) heading << LargestColumnHeading(Figure::Ptot) << LargestColumnHeading(Figure::dT);
    if (ac) heading << QCoreApplication::translate("Cli", "Ptot на частоте, Вт");
    rows.push_back(heading);
    for (const Candidate& c : candidates) {
        if (!IsCompleted(c.outcome)) continue;
        const ResultTexts texts = CandidateResultTexts(c);
        QStringList row = {c.pareto ? QStringLiteral("*") : QStringLiteral(" "), CoreName(c, cores)};
        for (const TableColumn& column : TableColumns()) row << column.text(c, texts);
        // A stopped corner is marked "!": its figures are of the corners that completed.
        const QString stopped = c.range.cornerStopped ? QStringLiteral("!") : QString();
        // Both range figures carry the "!" mark when a corner stopped.
        if (range) row << FormatFixed(c.range.worstPtot, 3) + stopped << FormatFixed(c.range.hottestRise, 0) + stopped;
        if (ac) row << FormatFixed(c.PtotAc, 3);
        rows.push_back(row);
    }
    std::vector<qsizetype> widths(std::size_t(heading.size()), 0);
    for (const QStringList& row : rows)
        for (qsizetype i = 0; i < row.size(); ++i) widths[std::size_t(i)] = std::max(widths[std::size_t(i)], row[i].size());

    QString out;
    for (const QStringList& row : rows) {
        QStringList cells;
        for (qsizetype i = 0; i < row.size(); ++i) {
            const std::size_t column = std::size_t(i - 2);
            // i - 2 maps a row cell onto TableColumns(). Cells 0 to 2 (mark, core and material)
            // are always left-aligned, so the wrapped index for i below 2 is never read. The range
            // and AC cells fall beyond the list and are right-aligned.
            const bool left = i < 3 || (column < TableColumns().size() && TableColumns()[column].alignLeft);
            cells << Padded(row[i], widths[std::size_t(i)], left);
        }
        QString line = cells.join(QStringLiteral("  "));
        while (line.endsWith(u' ')) line.chop(1);
        out += line + u'\n';
    }
    // The legend for "*" is always printed; the range and AC notes only with their columns.
    out += QCoreApplication::translate("Cli", "* - на фронте Парето: нет варианта с меньшими и потерями, и объемом\n");
    if (range)
        out += QCoreApplication::translate("Cli", "Ptot макс и dT макс - наибольшие по режимам работы; «!» - в каком-либо режиме поле "
                              "выходит за кривую материала\n");
    if (ac)
        out += QCoreApplication::translate("Cli", "Ptot на частоте - полные потери с сопротивлением обмотки пульсациям тока на "
                                                  "частоте преобразования и ее гармониках (Dowell)\n");
    return out.toUtf8();
}

namespace {

// The rows for candidates 0 .. count-1 between a head and a tail, by every processor at once: each
// part of the rows into a buffer of its own, then joined in their order into the first, which has
// room for all. Formatting tens of thousands of rows is most of a rank's output.
template <typename WriteRow>
QByteArray WriteRows(const char* head, std::size_t count, qsizetype bytesPerRow, const WriteRow& writeRow,
                     const char* tail)
{
    // Below this many rows a second thread costs more than it saves.
    constexpr std::size_t kRowsPerThread = 2000;
    // One part per 2000 rows, at least 1 and at most the number of hardware threads; a reported 0
    // threads counts as 1. Example: 9000 rows on 8 threads gives 4 parts, and 1500 rows gives 1.
    const unsigned parts = unsigned(
        std::clamp<std::size_t>(count / kRowsPerThread, 1, std::max(1u, std::thread::hardware_concurrency())));
    std::vector<ByteWriter> written;
    written.reserve(parts);
    // The first buffer gets room for the whole output plus the head, because every other part is
    // appended to it. Each other buffer gets room for its share plus one row.
    written.emplace_back(qsizetype(count) * bytesPerRow + 1024);
    for (unsigned part = 1; part < parts; ++part) written.emplace_back(qsizetype(count / parts + 1) * bytesPerRow);
    written[0] << head;
    const auto write = [&](unsigned part) {
        // Part p takes rows count·p/parts up to count·(p+1)/parts, which covers every index once.
        // Example: 9000 rows in 4 parts gives 0–2250, 2250–4500, 4500–6750 and 6750–9000.
        for (std::size_t i = count * part / parts, last = count * (part + 1) / parts; i < last; ++i)
            writeRow(written[part], i);
    };
    std::vector<std::thread> others;
    // Part 0 runs on the calling thread. Each thread writes only its own ByteWriter, but writeRow
    // runs on several threads at once, so it may only read shared data.
    for (unsigned part = 1; part < parts; ++part) others.emplace_back(write, part);
    write(0);
    for (std::thread& t : others) t.join();
    // The parts are appended only after every thread has joined, in part order, so the rows keep
    // the candidates' order.
    for (unsigned part = 1; part < parts; ++part) written[0] << written[part].Take();
    written[0] << tail;
    return written[0].Take();
}

}  // namespace

// The keys of each candidate in the order a JSON document keeps them (by their letters), so that
// the output is what a JSON library writes for the same values, without building the document.
QByteArray RankAsJson(std::span<const Candidate> candidates, std::span<const AdviserCore> cores, bool range, bool ac)
{
    // Each core name and each material name is escaped once here, and every row then picks its
    // names by index.
    std::vector<QByteArray> coreNames;
    coreNames.reserve(cores.size());
    for (const AdviserCore& core : cores) coreNames.push_back(JsonString(core.name));
    std::vector<QByteArray> materialNames;
    for (const Material& m : MaterialLibrary()) materialNames.push_back(JsonString(m.name));
    const auto& resultNames = SortedResultNames();

    // 640 bytes per row only sizes the buffers; Room grows them if a row is longer.
    return WriteRows("{\"candidates\":[", candidates.size(), 640, [&](ByteWriter& out, std::size_t i) {
        const Candidate& c = candidates[i];
        const bool completed = IsCompleted(c.outcome);
        const StackSize size = CandidateStackSize(c, cores);
        // A comma goes before every row but the first.
        if (i > 0) out << ',';
        out << "{";
        // The top-level keys appear in byte order: ac_winding, core, core_figures, fill_warning,
        // mater, outcome, pareto, range, results, stek, stop, values. Uppercase letters sort
        // first, which is why An, H, ID, OD, Ve and Ptot_worst come before corner_stopped. A new
        // key must go where that order puts it.
        if (ac && completed) {
            out << "\"ac_winding\":{\"Ptot_ac\":";
            out.JsonNumber(c.PtotAc) << "},";
        }
        out << "\"core\":" << coreNames[std::size_t(c.core)] << ",\"core_figures\":{\"An\":";
        out.JsonNumber(CandidateWindowArea(c, cores)) << ",\"H\":";
        out.JsonNumber(size.H) << ",\"ID\":";
        out.JsonNumber(size.ID) << ",\"OD\":";
        out.JsonNumber(size.OD) << ",\"Ve\":";
        out.JsonNumber(c.Ve) << "},\"fill_warning\":"
                             << (c.outcome == RunOutcome::CompletedWithFillWarning ? "true" : "false")
                             << ",\"mater\":" << materialNames[c.material]
                             << ",\"outcome\":" << (completed ? "\"completed\"" : "\"stopped\"")
                             << ",\"pareto\":" << (c.pareto ? "true" : "false");
        if (range && completed) {
            out << ",\"range\":{\"Ptot_worst\":";
            out.JsonNumber(c.range.worstPtot) << ",\"corner_stopped\":" << (c.range.cornerStopped ? "true" : "false")
                                              << ",\"dT_hottest\":";
            out.JsonNumber(c.range.hottestRise) << '}';
        }
        out << ",\"results\":{";
        ResultTexts texts = CandidateResultTexts(c);
        // A PFC candidate's inductance at the crest has stood under "Lnom" here; scripts read it there.
        if (completed && c.kind == CandidateKind::Pfc) std::tie(texts.Lnom, texts.LnomUnit) = InductanceText(c.shown.Lcrest);
        const auto named = texts.Named();
        bool first = true;
        // Names come in sorted order, and place finds the matching text in Named().
        for (const auto& [name, place] : resultNames) {
            out << (first ? "\"" : ",\"") << name << "\":";
            out.JsonText(*named[place].second);
            first = false;
        }
        out << "},\"stek\":";
        out.Integer(c.stack);
        // A stopped candidate gets "stop" and no "values"; a completed one gets "values" and no
        // "stop".
        if (!completed) out << ",\"stop\":\"" << StopKey(c.outcome).toUtf8() << '"';
        if (completed) {
            out << ",\"values\":{";
            first = true;
            for (const ResultValue& v : CandidateValues(c)) {
                out << (first ? "\"" : ",\"") << v.key << "\":";
                out.JsonNumber(v.value);
                first = false;
            }
            out << '}';
        }
        out << '}';
    }, "]}\n");
}

QByteArray RankAsDelimited(std::span<const Candidate> candidates, std::span<const AdviserCore> cores, TableFormat format,
                           bool range, bool ac)
{
    std::vector<QByteArray> coreNames;
    coreNames.reserve(cores.size());
    for (const AdviserCore& core : cores) coreNames.push_back(DelimitedField(core.name, format).toUtf8());
    std::vector<QByteArray> materialNames;
    for (const Material& m : MaterialLibrary()) materialNames.push_back(DelimitedField(m.name, format).toUtf8());

    // The stopped candidates come last in the order and have no row.
    const std::size_t completed = std::size_t(
        std::find_if(candidates.begin(), candidates.end(), [](const Candidate& c) { return !IsCompleted(c.outcome); }) -
        candidates.begin());
    // The kind of the first candidate decides whether the inductance column is headed L_crest_uH
    // or Lnom_uH.
    const bool pfc = !candidates.empty() && candidates.front().kind == CandidateKind::Pfc;
    QStringList columns = {QStringLiteral("core"), QStringLiteral("mater"), QStringLiteral("stek"), QStringLiteral("N"),
                           QStringLiteral("dw_mm"), QStringLiteral("strands"), QStringLiteral("Kfill"),
                           QStringLiteral("Jmax_A_per_mm2"), QStringLiteral("Bmax_T"), pfc ? QStringLiteral("L_crest_uH") : QStringLiteral("Lnom_uH"),
                           QStringLiteral("L0_uH"), QStringLiteral("dI_A"), QStringLiteral("Ipk_A"), QStringLiteral("lw_m"),
                           QStringLiteral("Rw_mOhm"), QStringLiteral("Pcore_W"), QStringLiteral("Pwind_W"),
                           QStringLiteral("Ptot_W"), QStringLiteral("dT_C"), QStringLiteral("An_mm2"),
                           QStringLiteral("Ve_cm3"), QStringLiteral("OD_mm"), QStringLiteral("ID_mm"), QStringLiteral("H_mm"),
                           QStringLiteral("fill_warning"), QStringLiteral("pareto")};
    if (range) columns << QStringLiteral("Ptot_worst_W") << QStringLiteral("dT_hottest_C") << QStringLiteral("corner_stopped");
    if (ac) columns << QStringLiteral("Ptot_ac_W");
    // The names were escaped for the format above, and numbers need no quoting, so only the
    // heading goes through DelimitedRow.
    const QByteArray head = DelimitedRow(columns, format).toUtf8();
    const char sep = FieldSeparator(format);
    const char* const end = RowEnd(format);
    // The head goes first and the tail is empty; 192 bytes per row only sizes the buffers.
    return WriteRows(head.constData(), completed, 192, [&](ByteWriter& out, std::size_t i) {
        const Candidate& c = candidates[i];
        const CandidateFigures& v = c.shown;
        const StackSize size = CandidateStackSize(c, cores);
        out << coreNames[std::size_t(c.core)] << sep << materialNames[c.material] << sep;
        out.Integer(c.stack) << sep;
        out.Integer(v.N) << sep;
        out.Fixed(v.dw, 2) << sep;
        out.Integer(v.strands) << sep;
        // Rw is written in milliohms to match its column. Example: 0.0125 becomes 12.500.
        for (const double x : {v.Kfill, v.Jmax, v.Bmax, CandidateInductance(c), v.L0, v.dI, v.Ipk, v.lw, v.Rw * 1000.0, v.Pcore,
                               v.Pwind, v.Ptot})
            out.Fixed(x, 3) << sep;
        out.Fixed(v.dT, 0) << sep;
        out.Fixed(CandidateWindowArea(c, cores), 1) << sep;
        for (const double x : {c.Ve, size.OD, size.ID, size.H}) out.Fixed(x, 2) << sep;
        // Both flags are written as 1 or 0.
        out << (c.outcome == RunOutcome::CompletedWithFillWarning ? '1' : '0') << sep << (c.pareto ? '1' : '0');
        if (range) {
            out << sep;
            out.Fixed(c.range.worstPtot, 3) << sep;
            out.Fixed(c.range.hottestRise, 0) << sep << (c.range.cornerStopped ? '1' : '0');
        }
        if (ac) {
            out << sep;
            out.Fixed(c.PtotAc, 3);
        }
        // The row end depends on the format.
        out << end;
    }, "");
}

QByteArray RankOutput(std::span<const Candidate> candidates, std::span<const AdviserCore> cores, bool json,
                      std::optional<TableFormat> table, bool range, bool ac)
{
    // JSON is checked before a delimited table. Only the text table is empty when no candidate
    // completed.
    if (json) return RankAsJson(candidates, cores, range, ac);
    if (table) return RankAsDelimited(candidates, cores, *table, range, ac);
    const bool anyCompleted =
        std::any_of(candidates.begin(), candidates.end(), [](const Candidate& c) { return IsCompleted(c.outcome); });
    return anyCompleted ? RankAsTable(candidates, cores, range, ac) : QByteArray();
}

QString NothingRankedMessage(std::span<const Candidate> candidates, const QString& refusal)
{
    // With no candidates, all_of is true, so a non-empty refusal is still quoted, with a count of
    // 0.
    const bool allRefused = std::all_of(candidates.begin(), candidates.end(),
                                        [](const Candidate& c) { return c.outcome == RunOutcome::StoppedByInput; });
    const QString count = QString::number(candidates.size());
    if (allRefused && !refusal.isEmpty())
        return QCoreApplication::translate("Cli", "ни один из %1 вариантов (сердечник × материал × число колец) не рассчитан: %2")
            .arg(count, refusal);
    return QCoreApplication::translate("Cli", "ни один из %1 вариантов (сердечник × материал × число колец) не рассчитан: для этих "
                                              "данных нет подходящего сердечника в базе")
        .arg(count);
}

QString NothingFitsMessage()
{
    // Used when candidates completed but none fits the size limits.
    return QCoreApplication::translate("Cli", "ни один рассчитанный вариант не помещается в заданный габарит "
                                              "(--max-od, --max-height)");
}

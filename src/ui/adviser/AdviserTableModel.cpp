/*
 * Feeds the adviser's candidate table: each row is an index into the candidate list, kept in
 * m_rows, and the columns show that candidate's core, material, stack and figures. SetRows
 * replaces candidates, cores, rows and front flags in one model reset; data looks up the candidate
 * behind a row and formats it, caching the formatted result texts per candidate. Sorting reorders
 * only m_rows, through SortCandidateRows, and moves persistent indexes to the rows their
 * candidates reach. A row on the front is shown bold on a tinted background and gets its own
 * tooltip.
 */
#include "ui/adviser/AdviserTableModel.h"

#include "analysis/ResultCaptions.h"

#include "calc/MaterialLibrary.h"
#include "calc/NumberFormat.h"
#include "pfc/PfcSweep.h"

#include <QCoreApplication>
#include <QBrush>
#include <QColor>
#include <QFont>

#include <algorithm>
#include <array>

namespace {

// The headings of the columns in their order; the figures' names and units are those of every table.
// Written anew at each call: they follow the program's language.
std::array<QString, AdviserTableModel::kColumnCount> Headings()
{
    // The order must match the column constants, since headerData indexes this array by section;
    // for kLnom, headerData answers with a heading of its own.
    const std::array<QString, AdviserTableModel::kColumnCount> headings = {
        QCoreApplication::translate("Adviser", "Сердечник"),       QCoreApplication::translate("Adviser", "Материал"),   QCoreApplication::translate("Adviser", "Колец"),
        ColumnHeading(Figure::Ptot),       ColumnHeading(Figure::dT),    LargestColumnHeading(Figure::Ptot),
        LargestColumnHeading(Figure::dT),  CaptionOf(Figure::Ptot).symbol + QStringLiteral("~, ") + FixedUnitOf(Figure::Ptot),
        VolumeColumnHeading(),             ColumnHeading(Figure::Pcore),
        ColumnHeading(Figure::Pwind),      ColumnHeading(Figure::N),     QCoreApplication::translate("Adviser", "Провод, мм"),
        ColumnHeading(Figure::Kfill),      ColumnHeading(Figure::Bmax),  ColumnHeading(Figure::Lnom),
        QCoreApplication::translate("Adviser", "Размер пакета, мм")};
    return headings;
}

// A figure over the range, marked "!" when a corner stopped: it is then of the corners that completed.
QString RangeText(const Candidate& c, double value, int decimals)
{
    return FormatFixed(value, decimals) + (c.range.cornerStopped ? QStringLiteral("!") : QString());
}

// Core and material are not handled here and give 0; SortCandidateRows sorts those two columns by
// its own comparisons.
double SortKey(const Candidate& c, int column, std::span<const AdviserCore> cores)
{
    const CandidateFigures& v = c.shown;
    switch (column) {
    case AdviserTableModel::kStack: return c.stack;
    case AdviserTableModel::kTurns: return v.N;
    // For example, 0.5 mm with four strands gives 1.0 and 0.8 mm with one gives 0.64, so the
    // stranded wire sorts as larger.
    case AdviserTableModel::kWire: return v.dw * v.dw * v.strands;  // copper cross-section
    case AdviserTableModel::kFill: return v.Kfill;
    case AdviserTableModel::kBmax: return v.Bmax;
    case AdviserTableModel::kLnom: return CandidateInductance(c);
    case AdviserTableModel::kPcore: return v.Pcore;
    case AdviserTableModel::kPwind: return v.Pwind;
    case AdviserTableModel::kPtot: return v.Ptot;
    case AdviserTableModel::kRise: return v.dT;
    case AdviserTableModel::kWorstPtot: return c.range.worstPtot;
    case AdviserTableModel::kHottestRise: return c.range.hottestRise;
    case AdviserTableModel::kPtotAc: return c.PtotAc;
    case AdviserTableModel::kVolume: return c.Ve;
    // The stack size sorts by its outer diameter alone.
    case AdviserTableModel::kSize: return CandidateStackSize(c, cores).OD;
    default: break;
    }
    return 0;
}

}  // namespace

void SortCandidateRows(std::vector<int>& rows, std::span<const Candidate> candidates,
                       std::span<const AdviserCore> cores, std::span<const Material> materials, int column,
                       Qt::SortOrder order)
{
    // A column outside the table leaves the rows as they are.
    if (column < 0 || column >= AdviserTableModel::kColumnCount) return;
    const bool ascending = order == Qt::AscendingOrder;
    const auto sortBy = [&](auto less) {
        // A stable sort keeps the previous order among equal keys, and descending swaps the
        // arguments rather than reversing, so ties keep that order in both directions.
        std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
            const Candidate& x = candidates[std::size_t(a)];
            const Candidate& y = candidates[std::size_t(b)];
            return ascending ? less(x, y) : less(y, x);
        });
    };
    if (column == AdviserTableModel::kCore) {
        // By size: "D 6,99" before "D 10,8", whatever their names say as text.
        const auto sizeOf = [&](const Candidate& c) -> const CoreNumbers& { return cores[std::size_t(c.core)].numbers; };
        sortBy([&](const Candidate& x, const Candidate& y) {
            const CoreNumbers &p = sizeOf(x), &q = sizeOf(y);
            // Rows of one core compare equal; different cores go by outer diameter, then inner
            // diameter, then height, and only then by name.
            if (x.core == y.core) return false;
            if (p.OD != q.OD) return p.OD < q.OD;
            if (p.ID != q.ID) return p.ID < q.ID;
            if (p.H != q.H) return p.H < q.H;
            return QString::compare(cores[std::size_t(x.core)].name, cores[std::size_t(y.core)].name) < 0;
        });
    } else if (column == AdviserTableModel::kMaterial) {
        sortBy([&](const Candidate& x, const Candidate& y) {
            return QString::compare(materials[std::size_t(x.material)].name, materials[std::size_t(y.material)].name) < 0;
        });
    } else {
        sortBy([&](const Candidate& x, const Candidate& y) { return SortKey(x, column, cores) < SortKey(y, column, cores); });
    }
}

AdviserTableModel::AdviserTableModel(QObject* parent) : QAbstractTableModel(parent) {}

const QString& AdviserTableModel::MaterialName(const Candidate& c) const
{
    return m_materials[std::size_t(c.material)].name;
}

void AdviserTableModel::SetRows(std::span<const Candidate> candidates, std::span<const AdviserCore> cores,
                                std::vector<int> rows, std::vector<bool> onFront)
{
    // The text cache is keyed by candidate address, so it is emptied with every new set of
    // candidates.
    beginResetModel();
    m_candidates = candidates;
    m_cores = cores;
    m_rows = std::move(rows);
    m_onFront = std::move(onFront);
    m_texts.clear();
    endResetModel();
}

int AdviserTableModel::RowOf(int candidate) const
{
    const auto it = std::find(m_rows.begin(), m_rows.end(), candidate);
    // A linear search; -1 when the candidate is not among the rows.
    return it == m_rows.end() ? -1 : int(it - m_rows.begin());
}

// A flat table: a valid parent has no children.
int AdviserTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

int AdviserTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumnCount; }

QString AdviserTableModel::Text(const Candidate& c, int column) const
{
    // Columns read straight from the candidate are answered first; only the others need the
    // formatted result texts.
    switch (column) {
    case kCore: return m_cores[std::size_t(c.core)].name;
    case kMaterial: return MaterialName(c);
    case kStack: return QString::number(c.stack);
    case kVolume: return FormatFixed(c.Ve, 2);
    case kWorstPtot: return RangeText(c, c.range.worstPtot, 3);
    case kHottestRise: return RangeText(c, c.range.hottestRise, 0);
    case kPtotAc: return FormatFixed(c.PtotAc, 3);
    case kSize: {
        const StackSize s = CandidateStackSize(c, m_cores);
        return FormatFixed(s.OD, 1) + u'×' + FormatFixed(s.ID, 1) + u'×' + FormatFixed(s.H, 1);
    }
    default: break;
    }
    const ResultTexts& r = TextsOf(c);
    switch (column) {
    case kTurns: return r.N;
    case kWire: return r.dw + u'×' + r.strands;
    case kFill: return r.Kfill;
    case kBmax: return r.Bmax;
    case kLnom: {
        const auto [text, unit] = InductanceText(CandidateInductance(c));
        return text + u' ' + DisplayedUnit(unit);
    }
    case kPcore: return r.Pcore;
    case kPwind: return r.Pwind;
    case kPtot: return r.Ptot;
    case kRise: return r.dT;
    default: break;
    }
    return {};
}

const ResultTexts& AdviserTableModel::TextsOf(const Candidate& c) const
{
    // Texts are made on a candidate's first request and reused until SetRows clears them.
    auto it = m_texts.find(&c);
    if (it == m_texts.end()) it = m_texts.insert(&c, CandidateResultTexts(c));
    return *it;
}

QVariant AdviserTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const int candidate = CandidateAt(index.row());
    const Candidate& c = m_candidates[std::size_t(candidate)];
    // A front list too short for the candidate's index counts as off the front.
    const bool pareto = std::size_t(candidate) < m_onFront.size() && m_onFront[std::size_t(candidate)];
    switch (role) {
    case Qt::DisplayRole: return Text(c, index.column());
    case Qt::TextAlignmentRole:
        // Core and material, the first two columns, are left-aligned; every figure is
        // right-aligned.
        return int(index.column() <= kMaterial ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
    case Qt::FontRole:
        if (pareto) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::BackgroundRole:
        if (pareto) return QBrush(QColor(255, 244, 214));
        return {};
    case Qt::ToolTipRole:
        // Only one tooltip shows: front membership first, then the fill warning, then a stopped
        // corner on the two range columns.
        if (pareto) return QCoreApplication::translate("Adviser", "На фронте Парето: среди показанных нет варианта, у которого и потери, и объем меньше");
        if (c.outcome == RunOutcome::CompletedWithFillWarning) return QCoreApplication::translate("Adviser", "Коэффициент заполнения окна больше 0,4");
        if ((index.column() == kWorstPtot || index.column() == kHottestRise) && c.range.cornerStopped)
            return QCoreApplication::translate("Adviser", "В каком-либо режиме поле выходит за кривую материала");
        return {};
    default: break;
    }
    return {};
}

QVariant AdviserTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole) return {};
    // Rows are numbered from 1 by position, not by candidate index.
    if (orientation == Qt::Vertical) return section + 1;
    // The inductance column heads the candidates' own inductance: a PFC choke's is at the line's crest.
    if (section == kLnom)
        return CandidateInductanceHeading(m_candidates.empty() ? CandidateKind::Design : m_candidates.front().kind);
    return section >= 0 && section < kColumnCount ? Headings()[std::size_t(section)] : QVariant();
}

void AdviserTableModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= kColumnCount) return;
    // A hook that returns true has taken the sort over, and the model leaves its rows untouched.
    if (m_sortElsewhere && m_sortElsewhere(column, order)) return;
    emit layoutAboutToBeChanged();
    // The selection follows its candidates to their new rows.
    const QModelIndexList before = persistentIndexList();
    std::vector<int> candidatesBefore;
    // Each persistent index is noted by its candidate and, after the sort, mapped to that
    // candidate's new row in the same column.
    for (const QModelIndex& i : before) candidatesBefore.push_back(CandidateAt(i.row()));
    SortCandidateRows(m_rows, m_candidates, m_cores, m_materials, column, order);
    QModelIndexList after;
    for (std::size_t k = 0; k < candidatesBefore.size(); ++k)
        after << index(RowOf(candidatesBefore[k]), before[qsizetype(k)].column());
    changePersistentIndexList(before, after);
    emit layoutChanged();
}

// Headings() is rebuilt on every headerData call, so announcing that every column changed is
// enough to show the new language.
void AdviserTableModel::RetranslateHeadings() { emit headerDataChanged(Qt::Horizontal, 0, kColumnCount - 1); }

/*
 * Serves the materials table from a list it views but does not own (a std::span), plus figures
 * worked out once per material at the frequency SetList is given and kept by place in that list.
 * m_rows holds the places the filter lets through, in list order, so a table row maps to a place
 * through PlaceAt and a place back to a row through RowOf. SetList and SetFilter both rebuild
 * m_rows inside a model reset, so attached views drop their rows and selection and read everything
 * again. data answers display text, a sort key under kSortRole, right alignment for the number
 * columns and the full source as a tooltip.
 */
#include "ui/materials/MaterialsTableModel.h"

#include "calc/NumberFormat.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// A missing value gives an empty cell rather than a zero.
QString OptionalText(const std::optional<double>& value, int decimals)
{
    return value ? FormatFixed(*value, decimals) : QString();
}

// A missing figure sorts below every number.
QVariant OptionalKey(const std::optional<double>& value) { return value ? *value : -1e300; }

// Where a fit's numbers come from, in the program's language: the library's data name the maker's
// table in English ("maker's curve-fit table (…)"); the user's own text stays as typed.
QString SourceText(const QString& source)
{
    // Example: a source of 30 characters that starts with this 25-character prefix keeps mid(25,
    // 4), the four characters between the prefix and the closing parenthesis.
    static const QString kMakersTable = QStringLiteral("maker's curve-fit table (");
    // Text lacking either the prefix or the closing parenthesis is returned exactly as stored.
    if (!source.startsWith(kMakersTable) || !source.endsWith(u')')) return source;
    const QString table = source.mid(kMakersTable.size(), source.size() - kMakersTable.size() - 1);
    return QCoreApplication::translate("Materials", "таблица аппроксимаций производителя (%1)").arg(table);
}

}  // namespace

QString ModelText(MaterialModel model)
{
    switch (model) {
    case MaterialModel::Fit: return QCoreApplication::translate("Materials", "аппроксимация производителя");
    case MaterialModel::User: return QCoreApplication::translate("Materials", "свой");
    // Table falls through to the text after the switch, which also answers any value the three
    // cases do not name.
    case MaterialModel::Table: break;
    }
    return QCoreApplication::translate("Materials", "таблица");
}

MaterialsTableModel::MaterialsTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void MaterialsTableModel::SetList(std::span<const Material> list, double F_kHz)
{
    // The reset must open before the list, figures and rows change, so that no view reads a row
    // while they disagree.
    beginResetModel();
    m_list = list;
    m_figures.clear();
    // m_figures runs parallel to the list, so m_figures[place] always belongs to m_list[place].
    m_figures.reserve(list.size());
    for (const Material& m : list) m_figures.push_back(FiguresOf(m, F_kHz));
    // Rows are worked out again against the new list, since places from the old one may no longer
    // exist.
    m_rows = FilteredMaterials(m_list, m_filter);
    endResetModel();
}

void MaterialsTableModel::SetFilter(const MaterialFilter& filter)
{
    // Only the rows change here; the figures stay, as neither the list nor the frequency has
    // changed.
    beginResetModel();
    m_filter = filter;
    m_rows = FilteredMaterials(m_list, m_filter);
    endResetModel();
}

int MaterialsTableModel::RowOf(int place) const
{
    // Linear search over the shown places. Example: m_rows {2, 5, 9} gives RowOf(5) = 1 and
    // RowOf(3) = -1, the answer callers read as "hidden by the filter".
    const auto it = std::find(m_rows.begin(), m_rows.end(), place);
    return it == m_rows.end() ? -1 : int(it - m_rows.begin());
}

// A flat table: any valid parent has no children.
int MaterialsTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

int MaterialsTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumns; }

QVariant MaterialsTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return {};
    // The row goes through m_rows to the place, and the same place indexes both the material and
    // its figures.
    const std::size_t place = std::size_t(PlaceAt(index.row()));
    const Material& m = m_list[place];
    const MaterialFigures& f = m_figures[place];
    if (role == Qt::DisplayRole) return Text(m, f, index.column());
    if (role == kSortRole) return SortKey(m, f, index.column());
    // kMui through kCurie covers every number column, kFirstBias, kSecondBias, kLoss and kBsat
    // included.
    if (role == Qt::TextAlignmentRole && index.column() >= kMui && index.column() <= kCurie)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role == Qt::ToolTipRole && index.column() == kSource) return SourceText(m.source);
    return {};
}

QString MaterialsTableModel::Text(const Material& m, const MaterialFigures& f, int column) const
{
    switch (column) {
    case kName: return m.name;
    case kMaker: return m.maker;
    case kFamily: return m.family;
    // Six significant digits with no trailing zeros: 2300 shows as "2300", 2300.5 as "2300.5".
    case kMui: return QString::number(m.mui, 'g', 6);
    case kFirstBias: return OptionalText(f.percentAtFirstField, 1);
    case kSecondBias: return OptionalText(f.percentAtSecondField, 1);
    case kLoss: return FormatFixed(f.lossAt100mT_mWcm3, 1);
    case kBsat: return OptionalText(m.Bsat_T, 2);
    case kCurie: return OptionalText(m.curie_C, 0);
    case kModel: return ModelText(m.model);
    case kSource: return SourceText(m.source);
    default: return {};
    }
}

QVariant MaterialsTableModel::SortKey(const Material& m, const MaterialFigures& f, int column) const
{
    switch (column) {
    // Number columns sort by value, so 25 comes before 100 rather than after it as text would;
    // missing figures sort below every number, and the other columns sort by their shown text.
    case kMui: return m.mui;
    case kFirstBias: return OptionalKey(f.percentAtFirstField);
    case kSecondBias: return OptionalKey(f.percentAtSecondField);
    case kLoss: return f.lossAt100mT_mWcm3;
    case kBsat: return OptionalKey(m.Bsat_T);
    case kCurie: return OptionalKey(m.curie_C);
    default: return Text(m, f, column);
    }
}

QVariant MaterialsTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only the column headings have text.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
    case kName: return QCoreApplication::translate("Materials", "Материал");
    case kMaker: return QCoreApplication::translate("Materials", "Производитель");
    case kFamily: return QCoreApplication::translate("Materials", "Семейство");
    // The symbol is the same in every language, so it is not translated.
    case kMui: return QStringLiteral("µi");
    case kFirstBias: return QCoreApplication::translate("Materials", "µ при 50 Э, %");
    case kSecondBias: return QCoreApplication::translate("Materials", "µ при 100 Э, %");
    case kLoss: return QCoreApplication::translate("Materials", "Pv при 100 мТл, мВт/см³");
    case kBsat: return QCoreApplication::translate("Materials", "Bsat, Тл");
    case kCurie: return QCoreApplication::translate("Materials", "Tc, °C");
    case kModel: return QCoreApplication::translate("Materials", "Модель");
    case kSource: return QCoreApplication::translate("Materials", "Источник");
    default: return {};
    }
}

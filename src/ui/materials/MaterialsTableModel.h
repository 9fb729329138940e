#pragma once

#include "analysis/MaterialFigures.h"

#include <QAbstractTableModel>

#include <span>
#include <vector>

// The table of the window "Материалы": a row per material the filter lets through, its figures
// at the design's frequency. The sort role gives each cell's number (or text) to sort by.
class MaterialsTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { kName, kMaker, kFamily, kMui, kFirstBias, kSecondBias, kLoss, kBsat, kCurie, kModel, kSource, kColumns };
    static constexpr int kSortRole = Qt::UserRole;

    explicit MaterialsTableModel(QObject* parent = nullptr);

    // The list and the frequency the figures are worked out for.
    void SetList(std::span<const Material> list, double F_kHz);
    void SetFilter(const MaterialFilter& filter);

    std::span<const Material> List() const { return m_list; }
    // The place in the list of the material of a row.
    int PlaceAt(int row) const { return m_rows[std::size_t(row)]; }
    int RowOf(int place) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QString Text(const Material& m, const MaterialFigures& f, int column) const;
    QVariant SortKey(const Material& m, const MaterialFigures& f, int column) const;

    std::span<const Material> m_list;
    std::vector<MaterialFigures> m_figures;  // by place in the list
    MaterialFilter m_filter;
    std::vector<int> m_rows;
};

// The name of a material's model in the table.
QString ModelText(MaterialModel model);

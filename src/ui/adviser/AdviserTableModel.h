#pragma once

#include "advise/CoreSweep.h"
#include "calc/MaterialLibrary.h"

#include <QAbstractTableModel>
#include <QHash>

#include <functional>
#include <span>
#include <vector>

// Puts the rows (candidate indices) into the order of a column of the table, as sorting by it
// does: by its number, the core by its size (outer diameter, inner diameter, height, then name),
// the material by its name; rows alike keep their order.
void SortCandidateRows(std::vector<int>& rows, std::span<const Candidate> candidates,
                       std::span<const AdviserCore> cores, std::span<const Material> materials, int column,
                       Qt::SortOrder order);

// The adviser's table: the candidates the filter lets through, one row each, with the result texts
// the main window would show. Sorting by a column sorts by its number, not its text. The columns
// that tell candidates apart and rank them come first, so that they show without scrolling.
class AdviserTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // kWorstPtot and kHottestRise: over the operating range, shown when the adviser ranks by it;
    // kPtotAc: the total loss with the winding's AC resistance, shown when it ranks by that.
    enum Column {
        kCore, kMaterial, kStack, kPtot, kRise, kWorstPtot, kHottestRise, kPtotAc, kVolume, kPcore, kPwind, kTurns,
        kWire, kFill, kBmax, kLnom, kSize, kColumnCount
    };

    explicit AdviserTableModel(QObject* parent = nullptr);

    // The rows: candidates (by index into `candidates`) in the order given, and which candidates are
    // on the Pareto front of the rows (one flag per candidate). The candidates and cores must outlive
    // the rows.
    // The material list the candidates' materials are places in; it must outlive the rows.
    void SetMaterials(std::span<const Material> materials) { m_materials = materials; }
    void SetRows(std::span<const Candidate> candidates, std::span<const AdviserCore> cores, std::vector<int> rows,
                 std::vector<bool> onFront);

    // The candidate index of a row, and the row of a candidate index (-1 when not shown).
    int CandidateAt(int row) const { return m_rows[std::size_t(row)]; }
    int RowOf(int candidate) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // The headings and tips in the program's language, after a change of it.
    void RetranslateHeadings();
    void sort(int column, Qt::SortOrder order) override;
    // Who sorts instead of the model, when it takes the order elsewhere (beside the window's thread);
    // false from it: the model sorts its rows here.
    void SetSortElsewhere(std::function<bool(int column, Qt::SortOrder order)> sortElsewhere)
    {
        m_sortElsewhere = std::move(sortElsewhere);
    }

private:
    QString Text(const Candidate& c, int column) const;
    const ResultTexts& TextsOf(const Candidate& c) const;
    const QString& MaterialName(const Candidate& c) const;

    std::span<const Candidate> m_candidates;
    std::span<const AdviserCore> m_cores;
    std::span<const Material> m_materials = MaterialLibrary();
    std::vector<int> m_rows;
    std::vector<bool> m_onFront;
    std::function<bool(int, Qt::SortOrder)> m_sortElsewhere;
    // The result texts of the candidates shown so far, formatted once each: the view asks for a
    // row's cells many times over (painting, sizing columns).
    mutable QHash<const Candidate*, ResultTexts> m_texts;
};

#pragma once

#include <QSpinBox>
#include <QTableView>

#include <functional>
#include <optional>

// The adviser's own controls.

// The table of candidates as a list to choose from: Enter takes the current row, Tab and Ctrl+Tab
// go on to the next control (as they leave any list), and no key or click leaves it without a
// chosen row once one was chosen.
class CandidateTable : public QTableView {
public:
    CandidateTable(QWidget* parent, std::function<void()> onEnter);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Ctrl with a click or the space bar would take the chosen row away and leave nothing to apply.
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index, const QEvent* event) const override;

private:
    std::function<void()> m_onEnter;
};

// The rise limit: 0 shows "любой" (no limit). The first step up from there goes straight to a limit
// that hides nothing yet (the hottest candidate shown), from which each step takes a degree.
class RiseLimitBox : public QSpinBox {
public:
    using QSpinBox::QSpinBox;

    void SetFirstLimit(std::optional<int> limit);
    void stepBy(int steps) override;

private:
    std::optional<int> m_firstLimit;
};

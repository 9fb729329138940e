/*
 * Two adviser controls that change Qt's defaults: the candidate table takes Enter as choosing the
 * current row and turns toggle or deselect into selecting a row, and the rise-limit box jumps from
 * its minimum straight to a first limit.
 */
#include "ui/adviser/AdviserControls.h"

#include <QKeyEvent>

#include <algorithm>

CandidateTable::CandidateTable(QWidget* parent, std::function<void()> onEnter)
    : QTableView(parent), m_onEnter(std::move(onEnter))
{
    // Without tab navigation inside the view, Tab leaves the table instead of moving between
    // cells.
    setTabKeyNavigation(false);
}

void CandidateTable::keyPressEvent(QKeyEvent* event)
{
    const bool control = event->modifiers() & Qt::ControlModifier;
    // The whole row is selected before the callback, so the callback finds it chosen.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentIndex().isValid()) {
        selectRow(currentIndex().row());
        m_onEnter();
        return;
    }
    if (control && (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)) {
        focusNextPrevChild(event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier));
        return;
    }
    QTableView::keyPressEvent(event);
}

QItemSelectionModel::SelectionFlags CandidateTable::selectionCommand(const QModelIndex& index, const QEvent* event) const
{
    const QItemSelectionModel::SelectionFlags flags = QTableView::selectionCommand(index, event);
    if (index.isValid() && (flags & (QItemSelectionModel::Toggle | QItemSelectionModel::Deselect)))
        return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    return flags;
}

void RiseLimitBox::SetFirstLimit(std::optional<int> limit)
{
    m_firstLimit = limit;
    // The maximum is raised so the first limit can always be shown.
    if (limit && *limit > maximum()) setMaximum(*limit);
}

void RiseLimitBox::stepBy(int steps)
{
    if (value() == minimum() && steps > 0 && m_firstLimit) {
        // With minimum 0 and a first limit of 45 one step up gives 45; a first limit of 0 still
        // gives 1.
        setValue(std::max(minimum() + 1, *m_firstLimit));
        return;
    }
    QSpinBox::stepBy(steps);
}

#include "ui/shared/MaterialList.h"

#include "calc/MaterialLibrary.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QSignalBlocker>
#include <QStyle>

#include <algorithm>

namespace {

// Entries in sight when the list opens: the whole group of the tables and a few fits.
constexpr int kVisibleEntries = 20;

}  // namespace

void FillMaterialList(QComboBox* list)
{
    const std::span<const Material> library = MaterialLibrary();
    const QFontMetrics metrics = list->fontMetrics();
    int widest = 0;
    for (std::size_t i = 0; i < library.size(); ++i) {
        if (i == kTableMaterials || i == BuiltInMaterialCount()) list->insertSeparator(list->count());
        list->addItem(library[i].name);
        widest = std::max(widest, metrics.horizontalAdvance(library[i].name));
    }
    list->setMaxVisibleItems(kVisibleEntries);
    list->view()->setMinimumWidth(widest + list->style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                                  2 * metrics.averageCharWidth());
    // Typing offers the entries holding the typed text anywhere in their names, in a list under the
    // field; the field itself is never completed, and only taking an entry selects it.
    auto* completer = new QCompleter(list->model(), list);
    completer->setFilterMode(Qt::MatchContains);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    list->setCompleter(completer);
}

void RefillMaterialList(QComboBox* list)
{
    const QSignalBlocker blocker(list);
    // The entry selected, not the text being typed into the field to search the list.
    const QString chosen = list->currentIndex() >= 0 ? list->itemText(list->currentIndex()) : QString();
    QCompleter* old = list->completer();
    list->clear();
    FillMaterialList(list);
    delete old;
    list->setCurrentIndex(chosen.isEmpty() ? -1 : list->findText(chosen, Qt::MatchFixedString | Qt::MatchCaseSensitive));
}

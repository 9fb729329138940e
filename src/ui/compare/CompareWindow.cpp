/*
 * Shows pinned designs side by side, each ComparedDesign in m_designs as one table column, with an
 * inductance plot and a loss plot below. Every change to m_designs goes through ShowDesigns.
 * ShowDesigns rebuilds m_table with CompareDesigns, refills the QTableWidget from it through
 * FillTable, and redraws both plots. Pin adds a design up to kMaxComparedDesigns under a distinct
 * name, and RemoveColumn drops one; both then call SelectColumn, which keeps Remove and Apply
 * enabled only while a design column is current. Copy and CSV export read m_table, not the
 * widget's cells.
 */
#include "ui/compare/CompareWindow.h"

#include "calc/Messages.h"
#include "files/FileAccess.h"
#include "files/FileNames.h"
#include "plot/ComparisonPlots.h"
#include "plot/PlotPalette.h"
#include "ui/shared/ModalWindows.h"
#include "ui/shared/PlotView.h"
#include "ui/shared/TranslatedTexts.h"
#include "ui/shared/WindowPlacement.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// This is the background for cells whose cells[k].differs is set. FillTable also gives those cells
// a tooltip.
const QColor kDiffersBackground(255, 236, 160);

// A small square of the design's colour: its column, its curve.
QIcon ColourIcon(std::size_t design)
{
    QPixmap square(12, 12);
    square.fill(SeriesColour(ComparisonColour(design), 0));
    return QIcon(square);
}

QString RowHeading(const ComparisonRow& row)
{
    // Example: caption "Ptot" with unit "W" gives "Ptot, W". An empty unit leaves the caption
    // alone.
    return row.unit.isEmpty() ? row.caption : row.caption + QStringLiteral(", ") + row.unit;
}

}  // namespace

// ShowDesigns runs with m_designs still empty, so the table starts with no columns and the status
// shows the "no designs" text.
CompareWindow::CompareWindow(ModalWindows& modal, QWidget* parent) : QWidget(parent, Qt::Window), m_modal(modal)
{
    SetTranslatedText(this, "Comparison", QT_TRANSLATE_NOOP("Comparison", "Сравнение"));
    BuildWindow();
    ShowDesigns();
}

void CompareWindow::BuildWindow()
{
    auto* layout = new QVBoxLayout(this);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("compareStatus"));
    m_status->setWordWrap(true);
    layout->addWidget(m_status);

    m_view = new QTableWidget(this);
    m_view->setObjectName(QStringLiteral("compareTable"));
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // One cell shows where the user is: a whole column in the selection colour would hide its marks.
    m_view->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setWordWrap(false);
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_view->verticalHeader()->setDefaultSectionSize(m_view->fontMetrics().height() + 3);
    // Columns follow the widest content, so long design names widen their columns.
    m_view->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Remove and Apply follow the current cell: they are enabled only when its column is a design
    // column.
    connect(m_view, &QTableWidget::currentCellChanged, this, [this] {
        m_remove->setEnabled(SelectedColumn() >= 0);
        m_apply->setEnabled(SelectedColumn() >= 0);
    });

    auto* plots = new QWidget(this);
    auto* plotRow = new QHBoxLayout(plots);
    plotRow->setContentsMargins(0, 0, 0, 0);
    m_inductance = new PlotView(plots);
    m_inductance->setObjectName(QStringLiteral("compareInductancePlot"));
    m_losses = new PlotView(plots);
    m_losses->setObjectName(QStringLiteral("compareLossPlot"));
    for (PlotView* plot : {m_inductance, m_losses}) {
        plot->setMinimumSize(240, 200);
        plotRow->addWidget(plot, 1);
    }

    // The table over the plots; the table scrolls when the window is short of room for its rows.
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(m_view);
    splitter->addWidget(plots);
    splitter->setChildrenCollapsible(false);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    layout->addWidget(splitter, 1);

    auto* buttons = new QHBoxLayout;
    // Each button is added to the row in the order of the calls below, so the call order is the
    // layout order.
    const auto button = [this, buttons](const char* name, const char* text, const char* tip) {
        auto* b = WithText(new QPushButton(this), "Comparison", text);
        b->setObjectName(QString::fromLatin1(name));
        SetToolTipText(b, "Comparison", tip);
        buttons->addWidget(b);
        return b;
    };
    QPushButton* pin = button("comparePin", QT_TRANSLATE_NOOP("Comparison", "Закрепить текущий"),
                              QT_TRANSLATE_NOOP("Comparison", "Добавить столбец с проектом главного окна (Ctrl+D)"));
    QPushButton* file = button("compareFile", QT_TRANSLATE_NOOP("Comparison", "Из файла…"),
                               QT_TRANSLATE_NOOP("Comparison", "Добавить столбец с проектом из файла *.sav"));
    m_remove = button("compareRemove", QT_TRANSLATE_NOOP("Comparison", "Убрать"),
                      QT_TRANSLATE_NOOP("Comparison", "Убрать выделенный столбец"));
    m_apply = button("compareApply", QT_TRANSLATE_NOOP("Comparison", "В главное окно"),
                     QT_TRANSLATE_NOOP("Comparison", "Исходные данные выделенного столбца в главное окно и расчет"));
    buttons->addSpacing(12);
    QPushButton* copy = button("compareCopy", QT_TRANSLATE_NOOP("Comparison", "Копировать"),
                               QT_TRANSLATE_NOOP("Comparison", "Таблица в буфер обмена для электронной таблицы"));
    QPushButton* csv = button("compareCsv", QT_TRANSLATE_NOOP("Comparison", "Сохранить CSV…"),
                              QT_TRANSLATE_NOOP("Comparison", "Таблица в файл CSV"));
    buttons->addStretch(1);
    auto* close = WithText(new QPushButton(this), "Comparison", QT_TRANSLATE_NOOP("Comparison", "Закрыть"));
    buttons->addWidget(close);
    layout->addLayout(buttons);

    connect(pin, &QPushButton::clicked, this, &CompareWindow::PinCurrentRequested);
    connect(file, &QPushButton::clicked, this, &CompareWindow::PinFileRequested);
    connect(m_remove, &QPushButton::clicked, this, &CompareWindow::OnRemove);
    connect(m_apply, &QPushButton::clicked, this, &CompareWindow::OnApply);
    connect(copy, &QPushButton::clicked, this, &CompareWindow::OnCopy);
    connect(csv, &QPushButton::clicked, this, &CompareWindow::OnSaveCsv);
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    FitWindowToScreen(this, {980, 720});
    KeepPlaceWhileHidden(this);
}

bool CompareWindow::Pin(ComparedDesign design)
{
    // At the limit a warning is shown and false returned, and m_designs is left unchanged.
    if (int(m_designs.size()) >= kMaxComparedDesigns) {
        ShowMessage(QCoreApplication::translate("Comparison", "В сравнении уже %1 проектов: уберите один, чтобы добавить другой.")
                        .arg(kMaxComparedDesigns));
        return false;
    }
    QStringList taken;
    for (const ComparedDesign& pinned : m_designs) taken << pinned.name;
    // The new name is checked against every pinned name through DistinctName, so two columns do
    // not share a name.
    design.name = DistinctName(design.name, taken);
    m_designs.push_back(std::move(design));
    ShowDesigns();
    // The new design is last, so its column becomes current.
    SelectColumn(int(m_designs.size()) - 1);
    return true;
}

void CompareWindow::RemoveColumn(int column)
{
    // An out-of-range column, including the -1 from SelectedColumn when nothing is current, does
    // nothing.
    if (column < 0 || column >= int(m_designs.size())) return;
    m_designs.erase(m_designs.begin() + column);
    ShowDesigns();
    // Selects the column that moved into the removed column's place, or the new last one. Example:
    // removing column 2 of 3 selects 1. Removing the only column gives -1, which selects nothing
    // but still disables the buttons.
    SelectColumn(std::min(column, int(m_designs.size()) - 1));
}

int CompareWindow::SelectedColumn() const
{
    const int column = m_view->currentColumn();
    // The current column can lie beyond the designs, and then this gives -1.
    return column >= 0 && column < int(m_designs.size()) ? column : -1;
}

void CompareWindow::SelectColumn(int column)
{
    // setCurrentCell needs at least one row. Without rows nothing is selected, yet the buttons are
    // still updated.
    if (column >= 0 && column < m_view->columnCount() && m_view->rowCount() > 0) m_view->setCurrentCell(0, column);
    m_remove->setEnabled(SelectedColumn() >= 0);
    m_apply->setEnabled(SelectedColumn() >= 0);
}

void CompareWindow::OnRemove() { RemoveColumn(SelectedColumn()); }

void CompareWindow::OnApply()
{
    const int column = SelectedColumn();
    if (column >= 0) emit ApplyRequested(m_designs[std::size_t(column)].run.design);
}

void CompareWindow::OnCopy()
{
    // The clipboard text is built from m_table with the system locale's decimal separator.
    QApplication::clipboard()->setText(ComparisonClipboardText(m_table, QLocale::system().decimalPoint().front()));
}

void CompareWindow::OnSaveCsv()
{
    const std::optional<QString> chosen =
        m_modal.AskExportFileName(QCoreApplication::translate("Comparison", "сравнение.csv"), QStringLiteral("CSV"));
    // A cancelled dialog or a blank name writes nothing.
    if (!chosen || chosen->trimmed().isEmpty()) return;
    const QString path = WithFileExtension(*chosen, QStringLiteral(".csv"));
    const CsvDialect dialect = SpreadsheetCsvDialect(QLocale::system().decimalPoint().front());
    // The file's whole contents are replaced. On failure a warning gives the file name and the
    // error text.
    const FileWriteResult written = ReplaceFileContents(path, CsvFileBytes(ComparisonCsv(m_table, dialect), dialect));
    if (!written.written)
        ShowMessage(QCoreApplication::translate("Comparison", "Таблица не сохранена в файл «%1»:\n%2.")
                        .arg(QFileInfo(path).fileName(), written.error));
}

void CompareWindow::ShowMessage(const QString& text)
{
    m_modal.ShowMessage(text, Translated("Messages", kWarningCaption), ModalWindows::Icon::Warning);
}

void CompareWindow::ShowDesigns()
{
    // m_table must be rebuilt first, because FillTable and both exports read it.
    m_table = CompareDesigns(m_designs);
    FillTable();
    const std::vector<ComparisonPlotDesign> figures = ComparisonPlotDesigns(m_designs);
    m_inductance->SetPlot(ComparisonInductancePlot(figures));
    m_losses->SetPlot(ComparisonLossPlot(figures));
    m_status->setText(m_designs.empty()
                          ? QCoreApplication::translate("Comparison", "Нет проектов: «Закрепить текущий» добавляет проект главного окна.")
                          : QCoreApplication::translate("Comparison", "Проектов: %1 из %2. Отличия от первого столбца выделены.")
                                .arg(m_designs.size())
                                .arg(kMaxComparedDesigns));
}

void CompareWindow::FillTable()
{
    // The current column is read before clear() so it can be restored afterwards, clamped to the
    // new design count. Example: current 3 with 3 designs left becomes 2.
    const int current = m_view->currentColumn();
    m_view->clear();
    m_view->setRowCount(int(m_table.rows.size()));
    m_view->setColumnCount(int(m_designs.size()));
    for (std::size_t k = 0; k < m_designs.size(); ++k) {
        // Numbered as the bars are, should their names not fit under them.
        auto* heading = new QTableWidgetItem(ColourIcon(k), QStringLiteral("%1. %2").arg(k + 1).arg(m_table.names[qsizetype(k)]));
        // The heading's tooltip lists the run's messages, one per line.
        heading->setToolTip(m_designs[k].run.messages.join(u'\n'));
        m_view->setHorizontalHeaderItem(int(k), heading);
    }
    const QString differs = QCoreApplication::translate("Comparison", "Отличается от первого столбца");
    for (std::size_t r = 0; r < m_table.rows.size(); ++r) {
        const ComparisonRow& row = m_table.rows[r];
        m_view->setVerticalHeaderItem(int(r), new QTableWidgetItem(RowHeading(row)));
        for (std::size_t k = 0; k < row.cells.size(); ++k) {
            auto* item = new QTableWidgetItem(row.CellText(k));
            // Numeric rows are right-aligned so their digits line up; text rows are left-aligned.
            item->setTextAlignment((row.number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
            if (row.cells[k].differs) {
                item->setBackground(kDiffersBackground);
                item->setToolTip(differs);
            }
            m_view->setItem(int(r), int(k), item);
        }
    }
    // With no current column before, nothing is selected here; Pin and RemoveColumn select
    // afterwards themselves.
    if (current >= 0) SelectColumn(std::min(current, int(m_designs.size()) - 1));
}

// The texts of the table and the plots anew; the pinned designs stay as they were calculated.
void CompareWindow::changeEvent(QEvent* event)
{
    // The m_view check runs this only once the window is built. ShowDesigns rebuilds the captions
    // and plots in the new language without recalculating the designs.
    if (event->type() == QEvent::LanguageChange && m_view) {
        RetranslateTexts(this);
        ShowDesigns();
    }
    QWidget::changeEvent(event);
}

/*
 * Shows the material library as a sortable, filterable table with three plots of the selected
 * materials below it. Rows come from MaterialsTableModel through a QSortFilterProxyModel that
 * sorts by kSortRole, so a selected proxy row is mapped to the model row, then to the place in the
 * list, then to the Material. The filter fields feed ApplyFilter, which resets the model and
 * selects again what was plotted; the store's Changed signal and a new frequency from Follow
 * rebuild the whole list through RefillList. Replot draws the selected materials, marks the
 * design's operating point and enables Delete only for a user material; Apply and a double click
 * emit ApplyRequested with the target last given to Follow.
 */
#include "ui/materials/MaterialsWindow.h"

#include "advise/CandidateFilter.h"
#include "calc/MaterialLibrary.h"
#include "calc/Permeability.h"
#include "files/UserMaterialsFile.h"
#include "plot/MaterialPlots.h"
#include "plot/PaintPlot.h"
#include "plot/PictureFiles.h"
#include "ui/materials/MaterialsTableModel.h"
#include "ui/materials/UserMaterialForm.h"
#include "ui/materials/UserMaterialsStore.h"
#include "ui/shared/ModalWindows.h"
#include "ui/shared/PlotView.h"
#include "ui/shared/TranslatedTexts.h"
#include "ui/shared/UiTexts.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Set to true only on the maker list's entry of user materials, so every other entry reads false;
// the entry is found by this role rather than by its text, which changes with the language.
constexpr int kUserEntry = Qt::UserRole + 1;  // the maker list's entry of the user's own materials

}  // namespace

MaterialsWindow::MaterialsWindow(ModalWindows& modal, UserMaterialsStore& store, const CoreCatalogue& catalogue,
                                 QWidget* parent)
    : QWidget(parent, Qt::Window), m_modal(modal), m_store(store), m_catalogue(catalogue)
{
    setObjectName(QStringLiteral("materialsWindow"));
    WithText(this, "Materials", QT_TRANSLATE_NOOP("Materials", "Материалы"));

    m_model = new MaterialsTableModel(this);
    m_sorted = new QSortFilterProxyModel(this);
    m_sorted->setSourceModel(m_model);
    m_sorted->setSortRole(MaterialsTableModel::kSortRole);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("materialsTable"));
    m_table->setModel(m_sorted);
    m_table->setSortingEnabled(true);
    // Column -1 leaves the rows in the model's own order.
    m_table->sortByColumn(-1, Qt::AscendingOrder);  // the list's own order until a heading is clicked
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->verticalHeader()->hide();
    // Row height is the font height plus six pixels of room.
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    m_table->horizontalHeader()->setStretchLastSection(true);

    m_plots = new QTabWidget(this);
    m_plots->setObjectName(QStringLiteral("materialsPlots"));
    for (const char* name : {"materialsBiasPlot", "materialsLossPlot", "materialsTemperaturePlot"}) {
        auto* view = new PlotView(m_plots);
        view->setObjectName(QString::fromLatin1(name));
        m_views.push_back(view);
    }
    m_plots->addTab(m_views[0], QStringLiteral("µ(H)"));
    m_plots->addTab(m_views[1], QStringLiteral("Pv(B)"));
    m_plots->addTab(m_views[2], QStringLiteral("µ(T)"));

    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(m_table);
    split->addWidget(m_plots);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 1);

    m_hidden = new QLabel(this);
    m_hidden->setObjectName(QStringLiteral("materialsHidden"));
    m_hidden->setWordWrap(true);
    m_hidden->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BuildFilters());
    layout->addWidget(m_hidden);
    layout->addWidget(split, 1);
    layout->addWidget(BuildButtons());

    // Every change of selection redraws the plots and sets the Delete button again.
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this, &MaterialsWindow::Replot);
    connect(m_table, &QTableView::doubleClicked, this, &MaterialsWindow::OnApply);
    connect(&m_store, &UserMaterialsStore::Changed, this, &MaterialsWindow::RefillList);
    // The list is filled before the columns are sized, so they fit real contents.
    RefillList();
    m_table->resizeColumnsToContents();
    resize(1000, 680);
}

QWidget* MaterialsWindow::BuildFilters()
{
    auto* box = new QWidget(this);
    m_maker = new QComboBox(box);
    m_maker->setObjectName(QStringLiteral("materialsMaker"));
    m_family = new QComboBox(box);
    m_family->setObjectName(QStringLiteral("materialsFamily"));
    m_family->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_muiFrom = new QLineEdit(box);
    m_muiFrom->setObjectName(QStringLiteral("materialsMuiFrom"));
    m_muiTo = new QLineEdit(box);
    m_muiTo->setObjectName(QStringLiteral("materialsMuiTo"));
    // Room for about eight average characters, enough for a permeability.
    for (QLineEdit* field : {m_muiFrom, m_muiTo}) field->setMaximumWidth(fontMetrics().averageCharWidth() * 8);
    m_name = new QLineEdit(box);
    m_name->setObjectName(QStringLiteral("materialsName"));
    m_name->setClearButtonEnabled(true);
    SetToolTipText(m_name, "Materials", QT_TRANSLATE_NOOP("Materials", "Любая часть названия, регистр не важен"));

    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    // The buddy lets the underlined letter of each label move the focus to its field.
    const auto label = [&](const char* text, QWidget* buddy) {
        auto* l = WithText(new QLabel(box), "Materials", text);
        l->setBuddy(buddy);
        row->addWidget(l);
        row->addWidget(buddy);
    };
    label(QT_TRANSLATE_NOOP("Materials", "Прои&зводитель:"), m_maker);
    label(QT_TRANSLATE_NOOP("Materials", "Се&мейство:"), m_family);
    label(QT_TRANSLATE_NOOP("Materials", "µi о&т"), m_muiFrom);
    label(QT_TRANSLATE_NOOP("Materials", "д&о"), m_muiTo);
    label(QT_TRANSLATE_NOOP("Materials", "&Название:"), m_name);
    row->setStretchFactor(m_name, 1);

    // Filling happens before the signals are connected, so the first fill starts no filtering.
    FillMakers();
    // The family list depends on the maker, so it is refilled before filtering.
    connect(m_maker, &QComboBox::currentIndexChanged, this, [this] {
        FillFamilies();
        ApplyFilter();
    });
    connect(m_family, &QComboBox::currentIndexChanged, this, &MaterialsWindow::ApplyFilter);
    for (QLineEdit* field : {m_muiFrom, m_muiTo, m_name})
        connect(field, &QLineEdit::textChanged, this, &MaterialsWindow::ApplyFilter);
    // Any change of the filter takes away the remark about a filter reset after an add.
    for (QComboBox* list : {m_maker, m_family}) connect(list, &QComboBox::currentIndexChanged, m_hidden, &QWidget::hide);
    for (QLineEdit* field : {m_muiFrom, m_muiTo, m_name}) connect(field, &QLineEdit::textChanged, m_hidden, &QWidget::hide);
    return box;
}

QWidget* MaterialsWindow::BuildButtons()
{
    auto* box = new QWidget(this);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    // handler may be a member function pointer or a lambda; connect takes either.
    const auto button = [&](const char* name, const char* text, auto handler) {
        auto* b = WithText(new QPushButton(box), "Materials", text);
        b->setObjectName(QString::fromLatin1(name));
        connect(b, &QPushButton::clicked, this, handler);
        row->addWidget(b);
        return b;
    };
    button("materialsApply", QT_TRANSLATE_NOOP("Materials", "&Применить"), &MaterialsWindow::OnApply);
    button("materialsAdd", QT_TRANSLATE_NOOP("Materials", "&Добавить…"), &MaterialsWindow::OnAdd);
    // Kept so that Replot can enable the button only for a user material.
    m_delete = button("materialsDelete", QT_TRANSLATE_NOOP("Materials", "&Удалить"), &MaterialsWindow::OnDelete);
    row->addStretch(1);
    button("materialsSavePng", QT_TRANSLATE_NOOP("Materials", "График в PNG…"), [this] { SavePlot(false); });
    button("materialsSaveSvg", QT_TRANSLATE_NOOP("Materials", "График в SVG…"), [this] { SavePlot(true); });
    return box;
}

void MaterialsWindow::FillMakers()
{
    // Blocked so that clearing and refilling fire no currentIndexChanged, which would filter
    // against a half-built list.
    const QSignalBlocker blocker(m_maker);
    // Index 0 is the "all" entry, remembered as no maker.
    const QString chosen = m_maker->currentIndex() > 0 ? m_maker->currentText() : QString();
    const bool userChosen = m_maker->currentData(kUserEntry).toBool();
    m_maker->clear();
    AddItemText(m_maker, "Materials", QT_TRANSLATE_NOOP("Materials", "все"));
    m_maker->addItems(MaterialMakers());
    // The user entry is offered only while the library holds user materials, and always as the
    // last item.
    if (!UserMaterialsOf(MaterialLibrary()).empty()) {
        AddItemText(m_maker, "Materials", QT_TRANSLATE_NOOP("Materials", "свои"));
        m_maker->setItemData(m_maker->count() - 1, true, kUserEntry);
    }
    // findText gives -1 for a maker no longer listed.
    int index = userChosen ? m_maker->count() - 1 : m_maker->findText(chosen);
    // After the last user material is deleted the last item is a maker, so the choice falls back
    // to "all".
    if (userChosen && !m_maker->itemData(index, kUserEntry).toBool()) index = 0;
    // Maps -1 to entry 0, "all".
    m_maker->setCurrentIndex(std::max(index, 0));
    FillFamilies();
}

void MaterialsWindow::FillFamilies()
{
    const QSignalBlocker blocker(m_family);
    const QString chosen = m_family->currentIndex() > 0 ? m_family->currentText() : QString();
    m_family->clear();
    AddItemText(m_family, "Materials", QT_TRANSLATE_NOOP("Materials", "все"));
    // The user entry lists no families, leaving only "all".
    if (!m_maker->currentData(kUserEntry).toBool()) {
        const QString maker = m_maker->currentIndex() > 0 ? m_maker->currentText() : QString();
        for (const QString& family : MaterialFamilies(maker))
            if (!family.isEmpty()) m_family->addItem(family);
    }
    // The family chosen before stays if the new maker still has it; otherwise "all".
    m_family->setCurrentIndex(std::max(m_family->findText(chosen), 0));
}

void MaterialsWindow::ApplyFilter()
{
    MaterialFilter filter;
    // With the user entry the maker text is not used as a maker name.
    filter.userOnly = m_maker->currentData(kUserEntry).toBool();
    if (!filter.userOnly && m_maker->currentIndex() > 0) filter.maker = m_maker->currentText();
    if (m_family->currentIndex() > 0) filter.family = m_family->currentText();
    filter.muiFrom = ReadUserMaterialNumber(m_muiFrom->text());
    filter.muiTo = ReadUserMaterialNumber(m_muiTo->text());
    filter.namePart = m_name->text().trimmed();
    // Taken before SetFilter, because resetting the model clears the table's selection.
    const std::vector<const Material*> plotted = PlottedMaterials();
    m_model->SetFilter(filter);
    // What stays in sight stays selected.
    for (const Material* m : plotted) SelectPlace(int(m - m_model->List().data()));
    Replot();
}

// After an add or a delete every material keeps its selection where it still exists.
void MaterialsWindow::RefillList()
{
    // Kept by name: SetList may bring a new list, so pointers and places from the old one no
    // longer apply.
    QStringList selectedNames;
    for (const Material* m : PlottedMaterials()) selectedNames << m->name;
    // The makers are refilled first, as the user entry comes or goes with the user materials.
    FillMakers();
    // This reset clears the selection, so the ApplyFilter below reselects nothing and the names
    // restore it afterwards.
    m_model->SetList(MaterialLibrary(), m_F_kHz);
    ApplyFilter();
    const std::span<const Material> list = m_model->List();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (selectedNames.contains(list[i].name)) SelectPlace(int(i));
    Replot();
}

void MaterialsWindow::Follow(Target target, double F_kHz, const QString& core, std::optional<OperatingPoint> point)
{
    // Kept for OnApply (target), OnAdd (core) and Replot (point).
    m_target = target;
    m_core = core;
    m_point = std::move(point);
    // Only a positive, finite and new frequency recomputes the figures; 0, NaN or the same 100 kHz
    // again only redraws.
    if (F_kHz > 0 && std::isfinite(F_kHz) && F_kHz != m_F_kHz) {
        m_F_kHz = F_kHz;
        RefillList();
    } else {
        Replot();
    }
}

void MaterialsWindow::SelectPlace(int place)
{
    // A place the filter hides is left unselected.
    const int row = m_model->RowOf(place);
    if (row < 0) return;
    // The proxy's row differs from the model's once a column is sorted.
    const QModelIndex index = m_sorted->mapFromSource(m_model->index(row, 0));
    m_table->selectionModel()->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

std::vector<const Material*> MaterialsWindow::PlottedMaterials() const
{
    // Sorted by proxy row, so the plotted order follows the table as seen, whatever order the rows
    // were clicked in; rows past kMostPlottedMaterials are not drawn.
    QModelIndexList rows = m_table->selectionModel()->selectedRows();
    std::sort(rows.begin(), rows.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    std::vector<const Material*> materials;
    for (const QModelIndex& index : rows) {
        if (materials.size() == kMostPlottedMaterials) break;
        // Proxy row to model row, model row to place, place to the material in the list.
        materials.push_back(&m_model->List()[std::size_t(m_model->PlaceAt(m_sorted->mapToSource(index).row()))]);
    }
    return materials;
}

int MaterialsWindow::CurrentPlace() const
{
    // The current row counts only while it is selected; otherwise the first plotted material, or
    // -1 when nothing is selected.
    const QModelIndex current = m_table->selectionModel()->currentIndex();
    if (current.isValid() && m_table->selectionModel()->isRowSelected(current.row()))
        return m_model->PlaceAt(m_sorted->mapToSource(current).row());
    const std::vector<const Material*> plotted = PlottedMaterials();
    return plotted.empty() ? -1 : int(plotted.front() - m_model->List().data());
}

namespace {

// The design's point as a marker of its own, named by its material when that one is not drawn.
void MarkPoint(Plot& plot, std::span<const Material* const> plotted, const Material& material, const char* name,
               QPointF point)
{
    // Points that are not finite or have x at or below zero draw no marker.
    if (!std::isfinite(point.x()) || !std::isfinite(point.y()) || point.x() <= 0) return;
    // When the plot has a fixed x range, a point outside it is left out.
    if (plot.x.range && (point.x() < plot.x.range->min || point.x() > plot.x.range->max)) return;
    const bool drawn = std::any_of(plotted.begin(), plotted.end(),
                                   [&material](const Material* m) { return m->name == material.name; });
    PlotSeries marker;
    marker.kind = SeriesKind::Markers;
    marker.colour = PlotColour::Black;
    marker.points = {point};
    // Example: "Ipk" when the point's material is among the curves, "Ipk, " followed by the
    // material's name when it is not.
    marker.labels = {drawn ? QString::fromLatin1(name) : QString::fromLatin1(name) + QStringLiteral(", ") + material.name};
    plot.series.push_back(std::move(marker));
}

}  // namespace

void MaterialsWindow::Replot()
{
    const std::vector<const Material*> materials = PlottedMaterials();
    Plot bias = MaterialBiasPlot(materials);
    Plot loss = MaterialLossPlot(materials, m_F_kHz);
    // A point without a material draws no markers.
    if (m_point && m_point->material) {
        const Material& material = *m_point->material;
        // The fraction becomes a percent to match the curves; when no fraction is found the bias
        // plot gets no marker.
        if (const std::optional<double> fraction = PermeabilityFraction(material, m_point->Hpk_Apm))
            MarkPoint(bias, materials, material, "Ipk", QPointF(m_point->Hpk_Apm, 100.0 * *fraction));
        // The marker's height is the loss of the point's material at the window's frequency, taken
        // at the point's Bac.
        MarkPoint(loss, materials, material, "Bac",
                  QPointF(m_point->Bac_T, CoreLossAtFrequency(material, m_F_kHz)(m_point->Bac_T)));
    }
    m_views[0]->SetPlot(std::move(bias));
    m_views[1]->SetPlot(std::move(loss));
    m_views[2]->SetPlot(MaterialTemperaturePlot(materials));
    const int place = CurrentPlace();
    // A built-in material can never be deleted from here.
    m_delete->setEnabled(place >= 0 && m_model->List()[std::size_t(place)].model == MaterialModel::User);
}

void MaterialsWindow::OnApply()
{
    const int place = CurrentPlace();
    // With nothing selected, nothing is applied.
    if (place >= 0) emit ApplyRequested(m_target, m_model->List()[std::size_t(place)].name);
}

void MaterialsWindow::OnAdd()
{
    // The form deletes itself when closed.
    auto* form = new UserMaterialForm(m_store, m_catalogue, m_core, this);
    form->setAttribute(Qt::WA_DeleteOnClose);
    connect(form, &UserMaterialForm::Added, this, [this](const QString& name) {
        const std::span<const Material> list = m_model->List();
        for (std::size_t i = 0; i < list.size(); ++i) {
            // The added material is found by its name in the refreshed list.
            if (list[i].name != name) continue;
            // A filter that hides the new material is cleared, and the user told why it changed.
            if (m_model->RowOf(int(i)) < 0) {
                {
                    // Blocked so that the five resets run no filtering one by one and do not hide
                    // the remark; ApplyFilter then runs once.
                    const QSignalBlocker makerBlocker(m_maker), familyBlocker(m_family);
                    const QSignalBlocker fromBlocker(m_muiFrom), toBlocker(m_muiTo), nameBlocker(m_name);
                    m_maker->setCurrentIndex(0);
                    // The families are refilled for "all" makers before "all" families is chosen.
                    FillFamilies();
                    m_family->setCurrentIndex(0);
                    m_muiFrom->clear();
                    m_muiTo->clear();
                    m_name->clear();
                }
                ApplyFilter();
                m_hidden->setText(QCoreApplication::translate(
                                      "Materials", "Фильтр скрывал добавленный материал «%1» и потому сброшен.")
                                      .arg(name));
                m_hidden->show();
            }
            // Only the new material stays selected, and the table scrolls to it.
            m_table->clearSelection();
            SelectPlace(int(i));
            m_table->scrollTo(m_table->selectionModel()->selectedRows().value(0));
        }
    });
    form->open();
}

void MaterialsWindow::OnDelete()
{
    const int place = CurrentPlace();
    // Checked again here, so only a user material is ever deleted.
    if (place < 0 || m_model->List()[std::size_t(place)].model != MaterialModel::User) return;
    const QString name = m_model->List()[std::size_t(place)].name;
    const QString caption = QCoreApplication::translate("Materials", "Материалы");
    if (!m_modal.AskOkCancel(QCoreApplication::translate("Materials", "Удалить ваш материал «%1»?").arg(name), caption))
        return;
    // A failed write is shown as a warning over this window.
    const FileWriteResult deleted = m_store.Delete(name);
    if (!deleted.written)
        m_modal.ShowMessageOver(this, deleted.error, caption, ModalWindows::Icon::Warning);
}

void MaterialsWindow::SavePlot(bool svg)
{
    const QString extension = svg ? QStringLiteral("svg") : QStringLiteral("png");
    // With no current tab (-1) the first view is used.
    const PlotView* view = m_views[std::size_t(std::max(m_plots->currentIndex(), 0))];
    const std::optional<QString> chosen =
        m_modal.AskExportFileName(QCoreApplication::translate("Materials", "Материалы") + u'.' + extension,
                                  extension.toUpper());
    // Cancelling or a blank name saves nothing.
    if (!chosen || chosen->trimmed().isEmpty()) return;
    QString path = *chosen;
    // Example: "plot.PNG" is kept as typed, "plot" becomes "plot.png".
    if (!path.endsWith(u'.' + extension, Qt::CaseInsensitive)) path += u'.' + extension;
    // The paint function keeps its own copy of the shown plot.
    Plot plot = view->ShownPlot();
    const PaintPicture paint = [plot](QPainter& painter, const QRectF& area) { PaintPlot(painter, area, plot); };
    // The picture takes the size the view has on screen.
    const FileWriteResult written =
        svg ? SavePictureSvg(path, view->size(), plot.title, paint) : SavePicturePng(path, view->size(), paint);
    if (!written.written)
        m_modal.ShowMessageOver(this,
                                QCoreApplication::translate("Materials", "Рисунок не сохранен в файл «%1»:\n%2.")
                                    .arg(QFileInfo(path).fileName(), written.error),
                                QCoreApplication::translate("Materials", "Материалы"), ModalWindows::Icon::Warning);
}

void MaterialsWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        RetranslateTexts(this);
        m_hidden->hide();  // a remark on the last add, not worth keeping in another language
        // The "all" and user entries are translated texts, so the maker list is rebuilt.
        FillMakers();
        // headerData translates each time it is asked, so signalling every column makes the view
        // fetch the new headings.
        emit m_model->headerDataChanged(Qt::Horizontal, 0, MaterialsTableModel::kColumns - 1);
        // Cell texts such as the model names are translated when asked for, so a repaint shows
        // them in the new language.
        m_table->viewport()->update();
        Replot();
    }
    // The base handler still sees every change event.
    QWidget::changeEvent(event);
}

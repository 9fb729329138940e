/*
 * Keeps one DesignAnalysis of the main window's latest run and draws it over three tabs: the four
 * pictures, the range page with the worst-case panel beside its boxes, and the AC winding panel.
 * Follow rebuilds the analysis with the panels' current settings; ShowAnalysis then spreads it
 * over the status line, plots, winding picture and panels, or puts placeholders in them when the
 * analysis is not ready. A tolerance change recomputes the worst case and the range figures; a
 * range edit recomputes only the range. KeepSettings writes a settled setting to the settings file
 * only when its bytes differ from m_keptSettings, and the destructor writes once more. Pictures
 * are saved through menus to PNG or SVG using ModalWindows' file dialog.
 */
#include "ui/curves/CurvesWindow.h"

#include "ui/shared/TranslatedTexts.h"

#include <QCoreApplication>

#include "calc/Messages.h"
#include "calc/NumberFormat.h"
#include "analysis/CurvesSettingsFile.h"
#include "files/FileNames.h"
#include "plot/DesignPlots.h"
#include "plot/PaintPlot.h"
#include "plot/WindingPicture.h"
#include "ui/curves/AcWindingPanel.h"
#include "ui/shared/MenuButton.h"
#include "ui/shared/ModalWindows.h"
#include "ui/shared/PictureView.h"
#include "ui/shared/PlotView.h"
#include "ui/curves/RangePanel.h"
#include "ui/shared/WindowPlacement.h"
#include "ui/curves/WorstCasePanel.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The strings are untranslated sources; they are translated when used, with "Plots" as the context
// for title and "Curves" for tag.
struct PictureInfo {
    const char* title;       // the SVG document's title, in Russian whatever the language; the menu translates it
    const char* tag;         // added to the proposed file name, translated: Latin letters only in English
    const char* objectName;
};

// The plots' titles are those the plots give themselves.
constexpr PictureInfo kPictures[] = {
    {QT_TRANSLATE_NOOP("Plots", "Индуктивность под током"), "L(I)", "inductancePlot"},
    {QT_TRANSLATE_NOOP("Plots", "Проницаемость материала"), "mu(H)", "permeabilityPlot"},
    {QT_TRANSLATE_NOOP("Plots", "Кривая намагничивания"), "B(H)", "fluxDensityPlot"},
    {QT_TRANSLATE_NOOP("Plots", "Обмотка"),
     //: A word of a file name: the picture of the winding.
     QT_TRANSLATE_NOOP("Curves", "обмотка"), "windingPicture"},
};

// A tag with no translation comes back as written, so "L(I)", "mu(H)" and "B(H)" stay the same in
// every language.
QString TagOf(const PictureInfo& info) { return QCoreApplication::translate("Curves", info.tag); }

// Indexed by the enum's value, so kPictures must follow Picture's order: Inductance 0,
// Permeability 1, FluxDensity 2, Winding 3.
const PictureInfo& InfoOf(CurvesWindow::Picture picture) { return kPictures[std::size_t(picture)]; }

QString Extension(CurvesWindow::Format format)
{
    // Any format other than Png gives "svg".
    return format == CurvesWindow::Format::Png ? QStringLiteral("png") : QStringLiteral("svg");
}

// What the design is, in one line above its pictures.
QString DesignSummary(const CalculatedDesign& run)
{
    // The run's numbers give the turns and wire, and the design gives the core and material names,
    // so the line describes the run as calculated.
    const ChokeDesign& d = run.design;
    return QCoreApplication::translate("Curves", "Кольцо %1 × %2, материал %3; витков %4, провод %5 мм × %6")
        .arg(d.core, d.stek, d.mater, QString::number(run.n.turns.N), FormatFixed(run.n.wire.dw, 2),
             QString::number(run.n.wire.strands));
}

}  // namespace

void CurvesWindow::SetTabTexts()
{
    // Indexes follow the order of addTab in BuildWindow: pictures, range, AC winding.
    m_tabs->setTabText(0, QCoreApplication::translate("Curves", "Кривые и обмотка"));
    m_tabs->setTabText(1, QCoreApplication::translate("Curves", "Допуск и режимы"));
    m_tabs->setTabText(2, QCoreApplication::translate("Curves", "Обмотка на частоте"));
}

// The window's own texts anew; the pictures are drawn again from the kept analysis.
void CurvesWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && m_tabs) {
        RetranslateTexts(this);
        SetTabTexts();
        // The new menu is set before the old one is deleted, because QToolButton::setMenu does not
        // take ownership; without the delete, every language change would leave one more menu
        // behind under the button.
        if (auto* save = findChild<QToolButton*>(QStringLiteral("savePicture"))) {
            QMenu* old = save->menu();
            save->setMenu(SaveMenu(save, {Picture::Inductance, Picture::Permeability, Picture::FluxDensity,
                                          Picture::Winding}));
            delete old;
        }
        // Redraws from the kept analysis without recalculating, so plot placeholders and the
        // status line take the new language.
        ShowAnalysis();
    }
    QWidget::changeEvent(event);
}

CurvesWindow::CurvesWindow(ModalWindows& modal, QWidget* parent) : QWidget(parent, Qt::Window), m_modal(modal)
{
    SetTranslatedText(this, "Curves", QT_TRANSLATE_NOOP("Curves", "Графики"));
    BuildWindow();
}

void CurvesWindow::BuildWindow()
{
    auto* layout = new QVBoxLayout(this);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("curvesStatus"));
    m_status->setWordWrap(true);
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_status);

    auto* pictures = new QWidget(this);
    auto* grid = new QGridLayout(pictures);
    grid->setContentsMargins(0, 0, 0, 0);
    // m_plots[i] holds the picture whose Picture value is i, which PlotOf, View and PaintOf rely
    // on.
    for (std::size_t i = 0; i < m_plots.size(); ++i) {
        m_plots[i] = new PlotView(pictures);
        m_plots[i]->setObjectName(QString::fromLatin1(kPictures[i].objectName));
    }
    m_winding = new PictureView(pictures);
    // Room for the ring, its section and the lines of counts beside them.
    m_winding->setMinimumSize(320, 240);
    for (PlotView* plot : m_plots) plot->setMinimumSize(280, 220);
    m_winding->setObjectName(QString::fromLatin1(InfoOf(Picture::Winding).objectName));
    // A 2×2 grid: L(I) and µ(H) on top, B(H) and the winding below.
    grid->addWidget(m_plots[0], 0, 0);
    grid->addWidget(m_plots[1], 0, 1);
    grid->addWidget(m_plots[2], 1, 0);
    grid->addWidget(m_winding, 1, 1);
    for (const Picture p : {Picture::Inductance, Picture::Permeability, Picture::FluxDensity, Picture::Winding}) {
        QWidget* view = View(p);
        view->setContextMenuPolicy(Qt::CustomContextMenu);
        // Each right-click builds a one-picture menu. WA_DeleteOnClose deletes it once closed, so
        // menus do not pile up on the view.
        connect(view, &QWidget::customContextMenuRequested, this, [this, view, p](const QPoint& at) {
            QMenu* menu = SaveMenu(view, {p});
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(view->mapToGlobal(at));
        });
    }

    m_worstCase = new WorstCasePanel(this);
    m_worstCase->setObjectName(QStringLiteral("worstCasePanel"));
    // RangePanel puts m_worstCase into its own layout beside its boxes, so the worst case shows on
    // the range's tab.
    m_range = new RangePanel(m_worstCase, this);
    m_range->setObjectName(QStringLiteral("rangePanel"));
    // The kept tolerance and range are restored into the panels before any signal is connected, so
    // restoring them triggers no recompute or write.
    const AnalysisSettings kept = ReadCurvesSettings();
    m_worstCase->SetTolerance_pct(kept.tolerance_pct);
    m_range->SetTexts(kept.range);
    // Taken from what the panels hold after the restore, so the first KeepSettings writes only if
    // the user has changed something.
    m_keptSettings = CurvesSettingsBytes(Settings());
    connect(m_worstCase, &WorstCasePanel::ToleranceChanged, this, [this] {
        RecomputeWorstCase();
        KeepSettings();
    });
    // Typing recomputes the range live; the file is written only when a box's editing finishes.
    connect(m_range, &RangePanel::TextsEdited, this, &CurvesWindow::RecomputeRange);
    connect(m_range, &RangePanel::TextsCommitted, this, &CurvesWindow::KeepSettings);

    // The curves on one page; the tolerance's corners beside the range's boxes, over the range's
    // table, on the other.
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("curvesTabs"));
    m_tabs->addTab(pictures, QString());
    m_tabs->addTab(m_range, QString());
    m_acWinding = new AcWindingPanel(this);
    m_acWinding->setObjectName(QStringLiteral("acWindingPanel"));
    // Signal to signal: the chosen diameter goes straight to the window's followers.
    connect(m_acWinding, &AcWindingPanel::WantedDiameterChosen, this, &CurvesWindow::WantedDiameterChosen);
    m_tabs->addTab(m_acWinding, QString());
    SetTabTexts();
    layout->addWidget(m_tabs, 1);

    auto* buttons = new QHBoxLayout;
    auto* hint = WithText(new QLabel(this), "Curves",
                          QT_TRANSLATE_NOOP("Curves", "Наведите мышь на график, чтобы прочесть значения; правый "
                                                      "щелчок по рисунку сохраняет его в файл PNG или SVG."));
    hint->setWordWrap(true);
    auto* save = new MenuButton(this);
    save->setObjectName(QStringLiteral("savePicture"));
    SetTranslatedText(save, "Curves", QT_TRANSLATE_NOOP("Curves", "Сохранить рисунок"));
    // InstantPopup opens the menu on a plain click; the button has no action of its own.
    save->setPopupMode(QToolButton::InstantPopup);
    save->setMenu(SaveMenu(save, {Picture::Inductance, Picture::Permeability, Picture::FluxDensity, Picture::Winding}));
    auto* close = WithText(new QPushButton(this), "Curves", QT_TRANSLATE_NOOP("Curves", "Закрыть"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    buttons->addWidget(hint, 1);
    buttons->addWidget(save);
    buttons->addWidget(close);
    layout->addLayout(buttons);

    // Room for four pictures, or for the range's table under the worst case, within a small laptop's
    // screen.
    FitWindowToScreen(this, {1180, 760});
    KeepPlaceWhileHidden(this);
    // Draws the views from the analysis held before the first Follow, so each one shows something
    // from the start.
    ShowAnalysis();
}

QMenu* CurvesWindow::SaveMenu(QWidget* parent, std::initializer_list<Picture> pictures)
{
    auto* menu = new QMenu(parent);
    for (const Picture p : pictures) {
        // One picture: its two formats; several: each picture's two, under its name.
        const auto entry = [&](const QString& format) {
            // For a menu of four pictures this gives eight entries, such as "<title> в PNG…"; a
            // single picture's menu gives only "Сохранить в PNG…" and "Сохранить в SVG…".
            return pictures.size() > 1
                       ? QCoreApplication::translate("Curves", "%1 в %2…").arg(QCoreApplication::translate("Plots", InfoOf(p).title), format)
                       : QCoreApplication::translate("Curves", "Сохранить в %1…").arg(format);
        };
        connect(menu->addAction(entry(QStringLiteral("PNG"))), &QAction::triggered, this,
                [this, p] { SavePicture(p, Format::Png); });
        connect(menu->addAction(entry(QStringLiteral("SVG"))), &QAction::triggered, this,
                [this, p] { SavePicture(p, Format::Svg); });
    }
    return menu;
}

PlotView* CurvesWindow::PlotOf(Picture picture) const
{
    // The winding is a PictureView, not a plot, so callers must allow for null.
    return picture == Picture::Winding ? nullptr : m_plots[std::size_t(picture)];
}

QWidget* CurvesWindow::View(Picture picture) const
{
    if (picture == Picture::Winding) return m_winding;
    return m_plots[std::size_t(picture)];
}

// Read live from the panels, so it includes a box still being edited.
AnalysisSettings CurvesWindow::Settings() const { return {m_worstCase->Tolerance_pct(), m_range->Texts()}; }

void CurvesWindow::Follow(const CalculatedDesign* run, const ChokeDesign& design)
{
    m_design = design;
    // The analysis is rebuilt with the panels' settings of the moment, so the worst case and range
    // match what the user sees in the boxes.
    m_analysis = AnalyseDesign(run, design, Settings());
    ShowAnalysis();
}

void CurvesWindow::ShowAnalysis()
{
    const bool ready = m_analysis.status == AnalysisStatus::Ready;
    m_status->setText(ready ? DesignSummary(m_analysis.run)
                            : m_analysis.why.isEmpty() ? QCoreApplication::translate("Curves", "Нет рассчитанного дросселя.")
                                                       : m_analysis.why);
    // An empty style sheet puts back the label's normal colour after an earlier red message.
    m_status->setStyleSheet(ready ? QString() : QStringLiteral("QLabel { color: #B00000; }"));
    // The reason stands once, above the pictures; the pictures only say that they have nothing.
    const QString nothing = m_analysis.status == AnalysisStatus::Stopped
                                ? QCoreApplication::translate("Curves", "Расчет прерван")
                                : QCoreApplication::translate("Curves", "Нет результатов расчета");

    // A winding that does not fit is drawn too: the picture shows how far it got.
    const CalculatedDesign& run = m_analysis.run;
    // Drawn when ready, or when the run stopped with StoppedByWindow; any other stop shows the
    // text instead.
    const std::optional<WindingPicture> winding =
        ready || (m_analysis.status == AnalysisStatus::Stopped && run.outcome == RunOutcome::StoppedByWindow)
            ? WindingPictureFor(run.n, run.core)
            : std::nullopt;
    if (winding)
        m_winding->SetPicture([picture = *winding](QPainter& painter, const QRectF& area) {
            PaintWindingPicture(painter, area, picture);
        });
    else
        m_winding->SetPicture(TextPicture(nothing));

    // Every view gets a placeholder or is cleared, and the worst case is skipped, since
    // ShowWorstCase would return at once anyway.
    if (!ready) {
        // Nothing of a previous design stays on the screen.
        m_plots[0]->SetPlot(PlotWithoutData(InductancePlot({}), nothing));
        m_plots[1]->SetPlot(PlotWithoutData(PermeabilityPlot({}), nothing));
        m_plots[2]->SetPlot(PlotWithoutData(FluxDensityPlot({}), nothing));
        m_worstCase->Clear();
        m_range->Clear();
        m_acWinding->Clear();
        return;
    }
    const DesignFigures& f = m_analysis.figures;
    m_plots[0]->SetPlot(InductancePlot(f.inductance));
    m_plots[1]->SetPlot(PermeabilityPlot(f.permeability));
    m_plots[2]->SetPlot(FluxDensityPlot(f.fluxDensity));
    // The AC panel takes the figures now but works out its strands table only when its tab is
    // seen.
    m_acWinding->Show(f, m_analysis.run);
    ShowWorstCase();
}

void CurvesWindow::ShowWorstCase()
{
    if (m_analysis.status != AnalysisStatus::Ready) return;
    m_worstCase->Show(m_analysis.figures.worstCase, m_analysis.run.n);
    m_range->Show(m_analysis.figures, m_analysis.run);
}

// A new tolerance changes the corners only: they follow from the kept numbers of the run, and the
// curves stay as they are.
void CurvesWindow::RecomputeWorstCase()
{
    if (m_analysis.status != AnalysisStatus::Ready) return;
    const CalculatedDesign& run = m_analysis.run;
    // The range's figures are recomputed too, since Settings passes the new tolerance to
    // ComputeRangeFigures along with the range's texts.
    m_analysis.figures.worstCase = ComputeWorstCase(run.c, *run.material, run.core, run.n, m_worstCase->Tolerance_pct());
    ComputeRangeFigures(m_analysis.figures, run, Settings());
    ShowWorstCase();
}

void CurvesWindow::RecomputeRange()
{
    if (m_analysis.status != AnalysisStatus::Ready) return;
    // The worst case does not depend on the range's boxes, so only the range page is redrawn.
    ComputeRangeFigures(m_analysis.figures, m_analysis.run, Settings());
    m_range->Show(m_analysis.figures, m_analysis.run);
}

// Written when a value is settled (a tolerance step, a box left), and only when it changed; the
// window's followers hear of it whether or not the file could take it.
// A box still being edited is kept as it stands. The boxes lose their focus while the window is
// taken down, when it can no longer answer them.
CurvesWindow::~CurvesWindow()
{
    // Once disconnected, a last editingFinished or ToleranceChanged during teardown calls nothing;
    // the compare below then catches any value left unsaved, including a box still being edited.
    disconnect(m_range, nullptr, this, nullptr);
    disconnect(m_worstCase, nullptr, this, nullptr);
    if (CurvesSettingsBytes(Settings()) != m_keptSettings) WriteCurvesSettings(Settings());
}

void CurvesWindow::KeepSettings()
{
    const QByteArray bytes = CurvesSettingsBytes(Settings());
    // An unchanged setting neither writes nor emits SettingsChanged.
    if (bytes == m_keptSettings) return;
    const FileWriteResult written = WriteCurvesSettings(Settings());
    // m_keptSettings moves only on success, so after a failed write the next settled value tries
    // the file again; success also clears an earlier fault line.
    if (written.written) m_keptSettings = bytes;
    m_range->SetKeepingFault(written.written ? QString()
                                             : QCoreApplication::translate("Curves", "Допуск и режимы не сохранены в файл «%1»: %2.")
                                                   .arg(kCurvesSettingsFileName, written.error));
    emit SettingsChanged();
}

PaintPicture CurvesWindow::PaintOf(Picture picture) const
{
    if (picture == Picture::Winding) return m_winding->Picture();
    // A copy of the plot as shown, with the hover highlight removed so the file does not carry the
    // mouse's marker.
    Plot plot = m_plots[std::size_t(picture)]->ShownPlot();
    plot.highlighted.reset();
    return [plot = std::move(plot)](QPainter& painter, const QRectF& area) { PaintPlot(painter, area, plot); };
}

void CurvesWindow::SavePicture(Picture picture, Format format)
{
    const PictureInfo& info = InfoOf(picture);
    const QString extension = Extension(format);
    // The proposed name is built from the design plus a suffix such as " L(I).png", or the
    // translated winding tag for the winding picture.
    const QString proposed =
        ProposeFileNameWithExtension(m_design, u' ' + TagOf(info) + u'.' + extension);

    const std::optional<QString> chosen = m_modal.AskExportFileName(proposed, extension.toUpper());
    // Cancelling, or a name of only spaces, ends without a message.
    if (!chosen || chosen->trimmed().isEmpty()) return;
    const QString path = WithFileExtension(*chosen, u'.' + extension);

    // The file takes the view's current pixel size, so it matches what is on the screen.
    const QSize size = View(picture)->size();
    const PaintPicture paint = PaintOf(picture);
    const FileWriteResult written = format == Format::Png
                                        ? SavePicturePng(path, size, paint)
                                        : SavePictureSvg(path, size, QString::fromUtf8(info.title), paint);
    // Only a failure is reported, in a warning shown over this window; success is silent.
    if (!written.written)
        m_modal.ShowMessageOver(this, QCoreApplication::translate("Curves", "Рисунок не сохранен в файл «%1»:\n%2.")
                                .arg(QFileInfo(path).fileName(), written.error),
                            Translated("Messages", kWarningCaption), ModalWindows::Icon::Warning);
}

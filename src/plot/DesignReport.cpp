/*
 * Lays out the two report pages of a calculated design on a Page from the report helpers. Each
 * helper takes the y where it starts and returns the y below what it drew, so the order of the
 * calls is the page's layout from top to bottom. PaintDesignReport draws the first page: the
 * title, the two columns of lines, the messages, the L(I) and µ(H) plots, the worst-case table and
 * the winding picture. PaintRangeReport draws the second page through PaintRangePage.
 * WriteDesignReport hands both as page callbacks, in page order, to WritePdfPages. Each painting
 * entry point saves and restores the painter, so the caller's painter state comes back unchanged.
 */
#include "plot/DesignReport.h"

#include "analysis/AcWindingTexts.h"
#include "analysis/OperatingRangeTexts.h"
#include "analysis/WorstCaseTexts.h"
#include "calc/NumberFormat.h"
#include "plot/DesignPlots.h"
#include "plot/PaintPlot.h"
#include "plot/ReportPage.h"
#include "plot/WindingPicture.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>

namespace {

using namespace report;

// The core goes in the heading, and the material and the stack count in the line under it; the y
// below the title is returned.
double Title(const Page& page, const ChokeDesign& d, const QDate& date)
{
    return report::Title(page, QCoreApplication::translate("Report", "Дроссель на кольце %1").arg(d.core),
                         QCoreApplication::translate("Report", "Материал %1, колец в пакете: %2. Расчет Kalvex.").arg(d.mater, d.stek), date);
}

// The worst-case table: figure, low corner, design, high corner; then the verdict.
double WorstCaseTable(const Page& page, double x, double y, double w, const WorstCase& wc, const DesignNumbers& n)
{
    // The tolerance goes into the heading; the returned y is where the table's first row starts.
    y = Heading(page, x, y, w, QCoreApplication::translate("Report", "Разброс проницаемости ±%1 %").arg(wc.tolerance_pct));
    // A right-aligned value fills its cell to the left edge when it is long: each cell keeps a gap
    // before it, so that two neighbouring values never read as one.
    const double first = w * 0.25, column = (w - first) / 3, gap = 2.5;
    // The lambda reads y by reference, so each cell lands on the row that `row` is drawing at the
    // moment.
    const auto cell = [&](double left, const QString& text, bool bold) {
        FittedText(page, page.Rect(left + gap, y, column - gap, kLine), text, kTextPt, bold,
                   Qt::AlignRight | Qt::AlignVCenter);
    };
    // Draws a row's name left-aligned, then the low corner, the design and the high corner, and
    // moves y down one line.
    const auto row = [&](const QString& a, const QString& b, const QString& c, const QString& e, bool bold) {
        FittedText(page, page.Rect(x, y, first, kLine), a, kTextPt, bold, Qt::AlignLeft | Qt::AlignVCenter);
        cell(x + first, b, bold);
        // The design's column is always bold, whatever `bold` says, so the nominal values stand
        // out from the corners.
        cell(x + first + column, c, true);
        cell(x + first + 2 * column, e, bold);
        y += kLine;
    };
    page.painter().setPen(Qt::black);
    // The heading row: an empty name cell, then the corner headings around "расчет", all in bold.
    row(QString(), CornerHeading(wc, true), QCoreApplication::translate("Report", "расчет"), CornerHeading(wc, false), true);
    for (const WorstCaseRow& r : WorstCaseRows(wc, n.shown)) row(r.symbol, r.low, r.nominal, r.high, false);
    // For each corner, low then high, its stop text gets a full-width line of its own; a corner
    // with an empty text adds no line.
    for (const WorstCaseCorner* corner : {&wc.low, &wc.high})
        if (const QString stop = CornerStopText(*corner); !stop.isEmpty()) {
            FittedText(page, page.Rect(x, y, w, kLine), stop, kTextPt, false, Qt::AlignLeft | Qt::AlignVCenter);
            y += kLine;
        }
    // The verdict may take two lines: word-wrapped in its box.
    const QRectF verdict = page.Rect(x, y + 1, w, 3 * kLine);
    // drawText uses the painter's own font, unlike FittedText, so the text font is set here first.
    page.painter().setFont(page.Font(kTextPt));
    page.painter().drawText(verdict, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                            GuaranteeText(wc, n.turns.N));
    return y + 3 * kLine;
}

// The range's inputs in one line: "Uimp от 20 до 30 В, I от 5 до 12 А, µ ±8 %, Tсреды 40 °C, …".
QString RangeInputsLine(const RangeInputs& in)
{
    return QCoreApplication::translate("Report", "Uimp от %1 до %2 В, ток нагрузки от %3 до %4 А, допуск проницаемости ±%5 %, "
                          "температура среды %6 °C, допустимая температура провода %7 °C.")
        .arg(RangeValueText(in.Uimp_min_V), RangeValueText(in.Uimp_max_V), RangeValueText(in.I_min_A),
             RangeValueText(in.I_max_A), RangeValueText(in.tolerance_pct), RangeValueText(in.Ta_C),
             RangeValueText(in.wireRating_C));
}

// The corners as rows, the figures as columns (heading over unit), the governing cells in bold on a
// tint.
double RangeTable(const Page& page, double x, double y, double w, const OperatingRange& range)
{
    const std::vector<RangeColumn> columns = ShownRangeColumns(range);
    // The first column, for the row names, is 12 wide, and the shown columns share the rest
    // equally.
    const double first = 12.0, column = (w - first) / double(columns.size());
    QPainter& p = page.painter();
    p.setPen(Qt::black);
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const QString heading = InfoOf(columns[c]).heading;
        const double cx = x + first + double(c) * column;
        // The heading is split at its first ", ": the part before it is drawn bold, and the rest
        // goes on a second line drawn 0.8 higher than a full line down. For a heading "A, B", "A"
        // is drawn over "B".
        FittedText(page, page.Rect(cx, y, column - 0.5, kLine), heading.section(QStringLiteral(", "), 0, 0), 7, true,
                   Qt::AlignRight | Qt::AlignVCenter);
        FittedText(page, page.Rect(cx, y + kLine - 0.8, column - 0.5, kLine), heading.section(QStringLiteral(", "), 1),
                   7, false, Qt::AlignRight | Qt::AlignVCenter);
    }
    // Two lines are taken by the column headings.
    y += 2 * kLine;
    // `index` is empty only for the nominal row, which therefore never has a governing cell.
    const auto row = [&](const QString& name, const RangeCorner& corner, std::optional<std::size_t> index) {
        FittedText(page, page.Rect(x, y, first, kLine), name, 7, true, Qt::AlignLeft | Qt::AlignVCenter);
        // The texts cover every column and are indexed by the column's value; only the shown
        // columns are read from them.
        const std::array<QString, kAllRangeColumns> texts = RangeRowTexts(corner, range.inputs.tolerance_pct);
        for (std::size_t c = 0; c < columns.size(); ++c) {
            // A cell is governing when this row's corner index equals the one GoverningCornerOf
            // gives for its column.
            const bool governing = index && GoverningCornerOf(range, columns[c]) == index;
            const QRectF cell = page.Rect(x + first + double(c) * column, y, column - 0.5, kLine);
            // The tint is filled before the text so that the text stays on top of it.
            if (governing) p.fillRect(cell, QColor(255, 236, 160));
            FittedText(page, cell, texts[std::size_t(columns[c])], 7, governing, Qt::AlignRight | Qt::AlignVCenter);
        }
        y += kLine;
    };
    // The nominal row comes first, then the corners in their stored order, each named by its
    // index.
    row(RangeRowName(std::nullopt), range.nominal, std::nullopt);
    for (std::size_t i = 0; i < range.corners.size(); ++i) row(RangeRowName(i), range.corners[i], i);
    return y;
}

// The second page: the operating range with its governing corners and warnings.
void PaintRangePage(const Page& page, const DesignAnalysis& analysis)
{
    const DesignFigures& f = analysis.figures;
    double y = Heading(page, kMargin, kMargin, kWidth, QCoreApplication::translate("Report", "Режимы работы"));
    // When the range was refused, the page holds only the heading and the reason in red; no table
    // or governing texts follow.
    if (f.rangeRefusal) {
        Paragraphs(page, kMargin, y, kWidth,
                   {QCoreApplication::translate("Report", "Режимы не рассчитаны. %1").arg(RangeInputMessage(*f.rangeRefusal))}, QColor(176, 0, 0));
        return;
    }
    const OperatingRange& range = f.range;
    y = Paragraphs(page, kMargin, y, kWidth,
                   {RangeInputsLine(range.inputs) +
                    QCoreApplication::translate("Report", " Та же обмотка в каждом режиме; Pcore по формуле материала, Pcore(D) - при "
                                   "треугольной индукции, нарастающей долю D периода (iGSE).")},
                   Qt::black);
    // The table starts 1 below the inputs paragraph, and 3 are left between it and the next
    // heading.
    y = RangeTable(page, kMargin, y + 1, kWidth, range) + 3;
    y = Heading(page, kMargin, y, kWidth, QCoreApplication::translate("Report", "Определяющие режимы"));
    y = Paragraphs(page, kMargin, y, kWidth, GoverningTexts(range), Qt::black);
    QStringList warnings;
    // The overheat warning comes first, when there is one, and then one text for each stopped
    // corner; all of them are written in red.
    if (const QString overheat = OverheatText(range); !overheat.isEmpty()) warnings << overheat;
    warnings << StoppedCornerTexts(range);
    Paragraphs(page, kMargin, y + 1, kWidth, warnings, QColor(176, 0, 0));
}

}  // namespace

std::vector<DesignTableLine> ReportInputLines(const CalculatedDesign& run)
{
    std::vector<DesignTableLine> lines = DesignInputLines(run.design);
    // The lines stay as the design table gives them unless the run used the minimum-current mode
    // and has numbers.
    if (!run.c.useMinCurrent || !run.HasNumbers()) return lines;
    // The inductance box is not read in this mode: the run derived the inductance it needed.
    for (DesignTableLine& line : lines)
        if (line.caption == InductanceInputCaption()) {
            line.caption = QCoreApplication::translate("Report", "Индуктивность по минимальному току");
            line.value = FormatFixed(run.n.op.L, 3);
        }
    return lines;
}

void PaintDesignReport(QPainter& painter, const QRectF& area, const DesignAnalysis& analysis, const QDate& date,
                       std::vector<PlotLayout>* plots)
{
    const CalculatedDesign& run = analysis.run;
    const ChokeDesign& d = run.design;
    // The matching restore at the end undoes the antialiasing hint and anything the helpers left
    // set on the painter.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const Page page(painter, area);
    double y = Title(page, d, date);

    // The table of the design: inputs and core on the left, results on the right.
    const double half = (kWidth - 8) / 2;
    double left = Heading(page, kMargin, y, half, QCoreApplication::translate("Report", "Исходные данные"));
    left = Lines(page, kMargin, left, half, ReportInputLines(run));
    left = Heading(page, kMargin, left + 1.5, half, QCoreApplication::translate("Report", "Сердечник"));
    left = Lines(page, kMargin, left, half, DesignCoreLines(d));
    double right = Heading(page, kMargin + half + 8, y, half, QCoreApplication::translate("Report", "Результаты"));
    right = Lines(page, kMargin + half + 8, right, half, DesignResultLines(run));
    right = Heading(page, kMargin + half + 8, right + 1.5, half,
                    QCoreApplication::translate("Report", "С сопротивлением обмотки на частоте"));
    right = Lines(page, kMargin + half + 8, right, half, AcWindingLines(analysis.figures.acWinding));
    // The next part starts 3 below whichever column ended lower.
    y = std::max(left, right) + 3;
    y = Messages(page, kMargin, y, kWidth, run.messages);

    // The plots L(I) and µ(H) side by side.
    const double plotHeight = 64;
    const QRectF inductance = page.Rect(kMargin, y, half, plotHeight);
    const QRectF permeability = page.Rect(kMargin + half + 8, y, half, plotHeight);
    // Both plots are painted before their frames, so each frame is drawn over the plot's edge.
    PlotLayout inductanceLayout = PaintPlot(painter, inductance, InductancePlot(analysis.figures.inductance));
    PlotLayout permeabilityLayout = PaintPlot(painter, permeability, PermeabilityPlot(analysis.figures.permeability));
    // `plots` is overwritten with exactly two layouts, L(I) first and µ(H) second.
    if (plots) *plots = {std::move(inductanceLayout), std::move(permeabilityLayout)};
    Frame(page, inductance);
    Frame(page, permeability);
    y += plotHeight + 4;

    // The worst case beside the winding picture.
    const double bottom = 297 - kMargin;
    // The table's returned y is not used; the winding picture beside it takes the height from y
    // down to the bottom.
    WorstCaseTable(page, kMargin, y, half, analysis.figures.worstCase, run.n);
    const QRectF winding = page.Rect(kMargin + half + 8, y, half, bottom - y);
    PaintWindingPicture(painter, winding, WindingPictureOf(analysis.figures.winding));
    Frame(page, winding);
    painter.restore();
}

void PaintRangeReport(QPainter& painter, const QRectF& area, const DesignAnalysis& analysis)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    PaintRangePage(Page(painter, area), analysis);
    painter.restore();
}

FileWriteResult WriteDesignReport(const QString& path, const DesignAnalysis& analysis, const QDate& date)
{
    // The PDF's title is the first page's heading. The callbacks are given in page order: the
    // design page, then the range page.
    return WritePdfPages(path, QCoreApplication::translate("Report", "Дроссель на кольце %1").arg(analysis.run.design.core),
                         {[&](QPainter& painter, const QRectF& page) { PaintDesignReport(painter, page, analysis, date); },
                          [&](QPainter& painter, const QRectF& page) { PaintRangeReport(painter, page, analysis); }});
}

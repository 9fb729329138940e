#include "plot/DesignReport.h"

#include "analysis/WorstCaseTexts.h"
#include "calc/NumberFormat.h"
#include "plot/DesignPlots.h"
#include "plot/PaintPlot.h"
#include "plot/ReportPage.h"
#include "plot/WindingPicture.h"

#include <QPainter>

#include <algorithm>

namespace {

using namespace report;

double Title(const Page& page, const ChokeDesign& d, const QDate& date)
{
    return report::Title(page, QStringLiteral("Дроссель на кольце %1").arg(d.core),
                         QStringLiteral("Материал %1, колец в пакете: %2. Расчет Kalvex.").arg(d.mater, d.stek), date);
}

// The worst-case table: figure, low corner, design, high corner; then the verdict.
double WorstCaseTable(const Page& page, double x, double y, double w, const WorstCase& wc, const DesignNumbers& n)
{
    y = Heading(page, x, y, w, QStringLiteral("Разброс проницаемости ±%1 %").arg(wc.tolerance_pct));
    const double first = w * 0.25, column = (w - first) / 3;
    const auto row = [&](const QString& a, const QString& b, const QString& c, const QString& e, bool bold) {
        FittedText(page, page.Rect(x, y, first, kLine), a, kTextPt, bold, Qt::AlignLeft | Qt::AlignVCenter);
        FittedText(page, page.Rect(x + first, y, column, kLine), b, kTextPt, bold, Qt::AlignRight | Qt::AlignVCenter);
        FittedText(page, page.Rect(x + first + column, y, column, kLine), c, kTextPt, true,
                   Qt::AlignRight | Qt::AlignVCenter);
        FittedText(page, page.Rect(x + first + 2 * column, y, column, kLine), e, kTextPt, bold,
                   Qt::AlignRight | Qt::AlignVCenter);
        y += kLine;
    };
    page.painter().setPen(Qt::black);
    row(QString(), CornerHeading(wc, true), QStringLiteral("расчет"), CornerHeading(wc, false), true);
    for (const WorstCaseRow& r : WorstCaseRows(wc, n.shown)) row(r.symbol, r.low, r.nominal, r.high, false);
    for (const WorstCaseCorner* corner : {&wc.low, &wc.high})
        if (const QString stop = CornerStopText(*corner); !stop.isEmpty()) {
            FittedText(page, page.Rect(x, y, w, kLine), stop, kTextPt, false, Qt::AlignLeft | Qt::AlignVCenter);
            y += kLine;
        }
    // The verdict may take two lines: word-wrapped in its box.
    const QRectF verdict = page.Rect(x, y + 1, w, 3 * kLine);
    page.painter().setFont(page.Font(kTextPt));
    page.painter().drawText(verdict, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                            GuaranteeText(wc, n.turns.N));
    return y + 3 * kLine;
}


}  // namespace

std::vector<DesignTableLine> ReportInputLines(const CalculatedDesign& run)
{
    std::vector<DesignTableLine> lines = DesignInputLines(run.design);
    if (!run.c.useMinCurrent || !run.HasNumbers()) return lines;
    // The inductance box is not read in this mode: the run derived the inductance it needed.
    for (DesignTableLine& line : lines)
        if (line.caption == QStringLiteral("Индуктивность  дросселя")) {
            line.caption = QStringLiteral("Индуктивность по минимальному току");
            line.value = FormatFixed(run.n.op.L, 3);
        }
    return lines;
}

void PaintDesignReport(QPainter& painter, const QRectF& area, const DesignAnalysis& analysis, const QDate& date)
{
    const CalculatedDesign& run = analysis.run;
    const ChokeDesign& d = run.design;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const Page page(painter, area);
    double y = Title(page, d, date);

    // The table of the design: inputs and core on the left, results on the right.
    const double half = (kWidth - 8) / 2;
    double left = Heading(page, kMargin, y, half, QStringLiteral("Исходные данные"));
    left = Lines(page, kMargin, left, half, ReportInputLines(run));
    left = Heading(page, kMargin, left + 1.5, half, QStringLiteral("Сердечник"));
    left = Lines(page, kMargin, left, half, DesignCoreLines(d));
    double right = Heading(page, kMargin + half + 8, y, half, QStringLiteral("Результаты"));
    right = Lines(page, kMargin + half + 8, right, half, DesignResultLines(run));
    y = std::max(left, right) + 3;
    y = Messages(page, kMargin, y, kWidth, run.messages);

    // The plots L(I) and µ(H) side by side.
    const double plotHeight = 64;
    const QRectF inductance = page.Rect(kMargin, y, half, plotHeight);
    const QRectF permeability = page.Rect(kMargin + half + 8, y, half, plotHeight);
    PaintPlot(painter, inductance, InductancePlot(analysis.figures.inductance));
    PaintPlot(painter, permeability, PermeabilityPlot(analysis.figures.permeability));
    Frame(page, inductance);
    Frame(page, permeability);
    y += plotHeight + 4;

    // The worst case beside the winding picture.
    const double bottom = 297 - kMargin;
    WorstCaseTable(page, kMargin, y, half, analysis.figures.worstCase, run.n);
    const QRectF winding = page.Rect(kMargin + half + 8, y, half, bottom - y);
    PaintWindingPicture(painter, winding, WindingPictureOf(analysis.figures.winding));
    Frame(page, winding);
    painter.restore();
}

FileWriteResult WriteDesignReport(const QString& path, const DesignAnalysis& analysis, const QDate& date)
{
    return WritePdfPage(path, QStringLiteral("Дроссель на кольце %1").arg(analysis.run.design.core),
                        [&](QPainter& painter, const QRectF& page) { PaintDesignReport(painter, page, analysis, date); });
}

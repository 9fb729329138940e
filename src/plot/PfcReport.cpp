/*
 * Lays out and paints the one-page report of a calculated PFC choke, and writes it as a PDF. The
 * page is filled from the top down. First come the title, then the inputs and results as two
 * columns side by side, then the full-width table of both line voltages, then the messages, and
 * last four plots in a two-by-two grid. Each layout helper takes a y and returns the y below what
 * it drew, so the calls must keep this order. WritePfcReport hands PaintPfcReport to WritePdfPage
 * as the painting callback.
 */
#include "plot/PfcReport.h"

#include "pfc/PfcTable.h"
#include "plot/PaintPlot.h"
#include "plot/PfcPlots.h"
#include "plot/ReportPage.h"

#include <QCoreApplication>
#include <QPainter>

namespace {

using namespace report;

QString TitleOf(const PfcDesign& d) { return QCoreApplication::translate("Report", "Дроссель ККМ на кольце %1").arg(d.core); }

// The figures of both lines: caption, low line, high line, unit.
double LineTable(const Page& page, double x, double y, double w, const CalculatedPfc& run)
{
    y = Heading(page, x, y, w, QCoreApplication::translate("Report", "Результаты при минимальном и максимальном напряжении сети"));
    // The caption column takes 55% of the width and the two value columns share the rest equally;
    // for w = 190 that gives 104.5 and 42.75 each.
    const double first = w * 0.55, column = (w - first) / 2;
    // The lambda captures y by reference, so each call draws one row and moves y down by kLine.
    const auto row = [&](const QString& caption, const QString& low, const QString& high, bool bold) {
        FittedText(page, page.Rect(x, y, first, kLine), caption, kTextPt, bold, Qt::AlignLeft | Qt::AlignVCenter);
        // Two units narrower than the column, so right-aligned values do not touch the next
        // column.
        FittedText(page, page.Rect(x + first, y, column - 2, kLine), low, kTextPt, true,
                   Qt::AlignRight | Qt::AlignVCenter);
        FittedText(page, page.Rect(x + first + column, y, column - 2, kLine), high, kTextPt, true,
                   Qt::AlignRight | Qt::AlignVCenter);
        y += kLine;
    };
    page.painter().setPen(Qt::black);
    row(QString(), QCoreApplication::translate("Report", "мин. сеть"), QCoreApplication::translate("Report", "макс. сеть"), true);
    for (const PfcLineRow& r : PfcLineRows(run)) {
        // The space is added only when there is a unit, so unitless values get no trailing space.
        const QString unit = r.unit.isEmpty() ? QString() : u' ' + r.unit;
        row(r.caption, r.low + unit, r.high + unit, false);
    }
    // A closing bold line spans the full width and names the governing line.
    FittedText(page, page.Rect(x, y, w, kLine), GoverningText(run.n) + u'.', kTextPt, true,
               Qt::AlignLeft | Qt::AlignVCenter);
    return y + kLine;
}

}  // namespace

void PaintPfcReport(QPainter& painter, const QRectF& area, const CalculatedPfc& run, const QDate& date)
{
    const PfcDesign& d = run.design;
    // Saved and restored around the whole report, so the antialiasing hint and pen changes stay
    // out of the caller's painter.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const Page page(painter, area);
    double y = Title(page, TitleOf(d),
                     QCoreApplication::translate("Report", "Повышающий дроссель корректора мощности. Материал %1, колец в пакете: %2. "
                                    "Расчет Kalvex.")
                         .arg(d.mater, d.stek),
                     date);

    // Two equal columns with an 8-unit gutter between them.
    const double half = (kWidth - 8) / 2;
    double left = Heading(page, kMargin, y, half, QCoreApplication::translate("Report", "Исходные данные"));
    left = Lines(page, kMargin, left, half, PfcInputLines(d));
    double right = Heading(page, kMargin + half + 8, y, half, QCoreApplication::translate("Report", "Результаты"));
    right = Lines(page, kMargin + half + 8, right, half, PfcDesignLines(run));
    // The tables continue below whichever column ended lower, 3 units further down.
    y = std::max(left, right) + 3;
    y = LineTable(page, kMargin, y, kWidth, run) + 3;
    y = Messages(page, kMargin, y, kWidth, run.messages);

    // The four plots of the window, two by two, in what is left of the page.
    const double bottom = 297 - kMargin;
    // The height left to the bottom margin is split into two rows with a 4-unit gap, but never
    // below 40. For example, 124 units left gives (124 − 4) / 2 = 60.
    const double plotHeight = std::max(40.0, (bottom - y - 4) / 2);
    const Plot plots[] = {PfcCurrentPlot(run), PfcInductancePlot(run), PfcLossPlot(run), PfcCurvePlot(run)};
    for (int k = 0; k < 4; ++k) {
        // k % 2 picks the column and k / 2 the row, so plots 0 and 1 sit on top and 2 and 3 below.
        const QRectF box = page.Rect(kMargin + (k % 2) * (half + 8), y + (k / 2) * (plotHeight + 4), half, plotHeight);
        PaintPlot(painter, box, plots[k]);
        Frame(page, box);
    }
    painter.restore();
}

FileWriteResult WritePfcReport(const QString& path, const CalculatedPfc& run, const QDate& date)
{
    return WritePdfPage(path, TitleOf(run.design),
                        [&](QPainter& painter, const QRectF& page) { PaintPfcReport(painter, page, run, date); });
}

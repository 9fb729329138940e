#include "plot/DesignReport.h"

#include "analysis/OperatingRangeTexts.h"
#include "analysis/WorstCaseTexts.h"
#include "calc/NumberFormat.h"
#include "plot/DesignPlots.h"
#include "plot/PaintPlot.h"
#include "plot/WindingPicture.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace {

// The page is laid out in millimetres of an A4 sheet; `Page` turns them into device pixels of the
// area given, so the same layout serves any device and any scale.
class Page {
public:
    Page(QPainter& painter, const QRectF& area) : m_painter(painter), m_area(area), m_scale(area.width() / 210.0) {}

    double mm(double v) const { return v * m_scale; }
    QRectF Rect(double x, double y, double w, double h) const
    {
        return {m_area.left() + mm(x), m_area.top() + mm(y), mm(w), mm(h)};
    }
    // A font whose size is given in points of the A4 sheet (1 pt = 0.3528 mm).
    QFont Font(double points, bool bold = false) const
    {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(std::max(1, int(mm(points * 0.3528) + 0.5)));
        font.setBold(bold);
        return font;
    }
    QPainter& painter() const { return m_painter; }

private:
    QPainter& m_painter;
    QRectF m_area;
    double m_scale;  // device pixels per millimetre
};

constexpr double kMargin = 12.0;        // mm
constexpr double kWidth = 210.0 - 2 * kMargin;
constexpr double kLine = 4.1;           // mm per table line
constexpr double kTextPt = 8.0;

// Text in a box, shrunk until it fits (a long core name never runs off the page).
void FittedText(const Page& page, const QRectF& box, const QString& text, double points, bool bold, int flags)
{
    QFont font = page.Font(points, bold);
    for (int step = 0; step < 8; ++step) {
        const QFontMetricsF metrics(font, page.painter().device());
        if (metrics.horizontalAdvance(text) <= box.width()) break;
        font.setPixelSize(std::max(1, int(font.pixelSize() * 0.9)));
    }
    page.painter().setFont(font);
    page.painter().drawText(box, flags | Qt::TextSingleLine, text);
}

// A heading with a rule under it.
double Heading(const Page& page, double x, double y, double w, const QString& text)
{
    page.painter().setPen(Qt::black);
    FittedText(page, page.Rect(x, y, w, 5), text, 9.5, true, Qt::AlignLeft | Qt::AlignBottom);
    page.painter().setPen(QPen(QColor(90, 90, 90), page.mm(0.2)));
    page.painter().drawLine(page.Rect(x, y + 5.6, w, 0).topLeft(), page.Rect(x, y + 5.6, w, 0).topRight());
    return y + 7.0;
}

// Caption on the left, value and unit on the right, one line each: the value takes the width it
// needs, the caption the rest.
double Lines(const Page& page, double x, double y, double w, const std::vector<DesignTableLine>& lines)
{
    page.painter().setPen(Qt::black);
    const QFontMetricsF bold(page.Font(kTextPt, true), page.painter().device());
    for (const DesignTableLine& line : lines) {
        const QString value = line.unit.isEmpty() ? line.value : line.value + u' ' + line.unit;
        const double valueWidth = std::min(w * 0.6, bold.horizontalAdvance(value) / page.mm(1) + 1);
        FittedText(page, page.Rect(x, y, w - valueWidth - 1.5, kLine), line.caption, kTextPt, false,
                   Qt::AlignLeft | Qt::AlignVCenter);
        FittedText(page, page.Rect(x + w - valueWidth, y, valueWidth, kLine), value, kTextPt, true,
                   Qt::AlignRight | Qt::AlignVCenter);
        y += kLine;
    }
    return y;
}

double Title(const Page& page, const ChokeDesign& d, const QDate& date)
{
    QPainter& p = page.painter();
    p.setPen(Qt::black);
    FittedText(page, page.Rect(kMargin, kMargin, kWidth - 30, 7), QStringLiteral("Дроссель на кольце %1").arg(d.core),
               14, true, Qt::AlignLeft | Qt::AlignVCenter);
    FittedText(page, page.Rect(kMargin + kWidth - 30, kMargin, 30, 7), date.toString(QStringLiteral("dd.MM.yyyy")),
               9, false, Qt::AlignRight | Qt::AlignVCenter);
    FittedText(page, page.Rect(kMargin, kMargin + 7.5, kWidth, 5),
               QStringLiteral("Материал %1, колец в пакете: %2. Расчет Kalvex.").arg(d.mater, d.stek), 9.5, false,
               Qt::AlignLeft | Qt::AlignVCenter);
    return kMargin + 15;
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

// Paragraphs word-wrapped across the width, one after another; the height they took is added to y.
double Paragraphs(const Page& page, double x, double y, double w, const QStringList& paragraphs, const QColor& colour)
{
    QPainter& p = page.painter();
    p.setPen(colour);
    p.setFont(page.Font(kTextPt));
    const QFontMetricsF metrics(p.font(), p.device());
    for (const QString& text : paragraphs) {
        const QRectF box = page.Rect(x, y, w, 40);
        const QRectF used = metrics.boundingRect(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
        p.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
        y += used.height() / page.mm(1) + 1.0;
    }
    p.setPen(Qt::black);
    return y;
}

// Every message the run gave, a paragraph each under a heading; nothing when it gave none.
double Messages(const Page& page, double x, double y, double w, const QStringList& messages)
{
    if (messages.isEmpty()) return y;
    y = Heading(page, x, y, w, QStringLiteral("Сообщения расчета"));
    QStringList paragraphs;
    for (const QString& message : messages) paragraphs << QString(message).replace(u'\n', u' ').simplified();
    return Paragraphs(page, x, y, w, paragraphs, Qt::black) + 2.0;
}

// The range's inputs in one line: "Uimp от 20 до 30 В, I от 5 до 12 А, µ ±8 %, Tсреды 40 °C, …".
QString RangeInputsLine(const RangeInputs& in)
{
    return QStringLiteral("Uimp от %1 до %2 В, ток нагрузки от %3 до %4 А, допуск проницаемости ±%5 %, "
                          "температура среды %6 °C, допустимая температура провода %7 °C.")
        .arg(RangeValueText(in.Uimp_min_V), RangeValueText(in.Uimp_max_V), RangeValueText(in.I_min_A),
             RangeValueText(in.I_max_A), RangeValueText(in.tolerance_pct), RangeValueText(in.Ta_C),
             RangeValueText(in.wireRating_C));
}

// The corners as rows, the figures as columns (heading over unit), the governing cells in bold on a
// tint.
double RangeTable(const Page& page, double x, double y, double w, const OperatingRange& range)
{
    const double first = 12.0, column = (w - first) / double(kRangeColumns);
    QPainter& p = page.painter();
    p.setPen(Qt::black);
    for (std::size_t c = 0; c < kRangeColumns; ++c) {
        const QString heading = InfoOf(RangeColumn(c)).heading;
        const double cx = x + first + double(c) * column;
        FittedText(page, page.Rect(cx, y, column - 0.5, kLine), heading.section(QStringLiteral(", "), 0, 0), 7, true,
                   Qt::AlignRight | Qt::AlignVCenter);
        FittedText(page, page.Rect(cx, y + kLine - 0.8, column - 0.5, kLine), heading.section(QStringLiteral(", "), 1),
                   7, false, Qt::AlignRight | Qt::AlignVCenter);
    }
    y += 2 * kLine;
    const auto row = [&](const QString& name, const RangeCorner& corner, std::optional<std::size_t> index) {
        FittedText(page, page.Rect(x, y, first, kLine), name, 7, true, Qt::AlignLeft | Qt::AlignVCenter);
        const std::array<QString, kRangeColumns> texts = RangeRowTexts(corner, range.inputs.tolerance_pct);
        for (std::size_t c = 0; c < kRangeColumns; ++c) {
            const bool governing = index && GoverningCornerOf(range, RangeColumn(c)) == index;
            const QRectF cell = page.Rect(x + first + double(c) * column, y, column - 0.5, kLine);
            if (governing) p.fillRect(cell, QColor(255, 236, 160));
            FittedText(page, cell, texts[c], 7, governing, Qt::AlignRight | Qt::AlignVCenter);
        }
        y += kLine;
    };
    row(RangeRowName(std::nullopt), range.nominal, std::nullopt);
    for (std::size_t i = 0; i < range.corners.size(); ++i) row(RangeRowName(i), range.corners[i], i);
    return y;
}

// The second page: the operating range with its governing corners and warnings.
void PaintRangePage(const Page& page, const DesignAnalysis& analysis)
{
    const DesignFigures& f = analysis.figures;
    double y = Heading(page, kMargin, kMargin, kWidth, QStringLiteral("Режимы работы"));
    if (f.rangeRefusal) {
        Paragraphs(page, kMargin, y, kWidth,
                   {QStringLiteral("Режимы не рассчитаны. ") + RangeInputMessage(*f.rangeRefusal)}, QColor(176, 0, 0));
        return;
    }
    const OperatingRange& range = f.range;
    y = Paragraphs(page, kMargin, y, kWidth,
                   {RangeInputsLine(range.inputs) +
                    QStringLiteral(" Та же обмотка в каждом режиме; Pcore по формуле материала, Pcore(D) - при "
                                   "треугольной индукции, нарастающей долю D периода (iGSE).")},
                   Qt::black);
    y = RangeTable(page, kMargin, y + 1, kWidth, range) + 3;
    y = Heading(page, kMargin, y, kWidth, QStringLiteral("Определяющие режимы"));
    y = Paragraphs(page, kMargin, y, kWidth, GoverningTexts(range), Qt::black);
    QStringList warnings;
    if (const QString overheat = OverheatText(range); !overheat.isEmpty()) warnings << overheat;
    warnings << StoppedCornerTexts(range);
    Paragraphs(page, kMargin, y + 1, kWidth, warnings, QColor(176, 0, 0));
}

void Frame(const Page& page, const QRectF& box)
{
    page.painter().setPen(QPen(QColor(170, 170, 170), page.mm(0.2)));
    page.painter().setBrush(Qt::NoBrush);
    page.painter().drawRect(box);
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

void PaintRangeReport(QPainter& painter, const QRectF& area, const DesignAnalysis& analysis)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    PaintRangePage(Page(painter, area), analysis);
    painter.restore();
}

FileWriteResult WriteDesignReport(const QString& path, const DesignAnalysis& analysis, const QDate& date)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        writer.setResolution(600);
        writer.setTitle(QStringLiteral("Дроссель на кольце %1").arg(analysis.run.design.core));
        writer.setCreator(QStringLiteral("Kalvex"));
        QPainter painter;
        if (!painter.begin(&writer)) return {false, QStringLiteral("не удалось начать страницу PDF")};
        const QRect page = writer.pageLayout().paintRectPixels(writer.resolution());
        PaintDesignReport(painter, QRectF(page), analysis, date);
        writer.newPage();
        PaintRangeReport(painter, QRectF(page), analysis);
        painter.end();
    }
    return ReplaceFileContents(path, buffer.data());
}

/*
 * Builds report pages from drawing helpers that each take a y in millimetres of the A4 page and
 * return the y below what they drew, so a page painter stacks them from top to bottom. Sizes and
 * fonts come from Page, which scales millimetres to the device's pixels. WritePdfPages renders the
 * page painters into a PDF held in memory and hands the bytes to ReplaceFileContents only after
 * the writer has finished.
 */
#include "plot/ReportPage.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace report {


// Text in a box, shrunk until it fits (a long core name never runs off the page).
void FittedText(const Page& page, const QRectF& box, const QString& text, double points, bool bold, int flags)
{
    QFont font = page.Font(points, bold);
    // At most eight steps of 10 % each, so the font shrinks to about 0.9^8, roughly 43 % of its
    // size. A text still too wide is drawn at that size. The pixel size never drops below 1.
    for (int step = 0; step < 8; ++step) {
        // The text is measured on the painter's device, so its width matches what is drawn at that
        // device's resolution.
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
    // The rule sits 0.6 mm below the 5 mm text box, and the returned y leaves a further 1.4 mm
    // under it.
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
        // The value's width in mm at the bold font plus 1 mm, capped at 60 % of the line. The
        // caption gets the rest less a 1.5 mm gap. Example: w = 90 mm and a value measuring 20 mm
        // give 21 mm for the value and 67.5 mm for the caption.
        const double valueWidth = std::min(w * 0.6, bold.horizontalAdvance(value) / page.mm(1) + 1);
        FittedText(page, page.Rect(x, y, w - valueWidth - 1.5, kLine), line.caption, kTextPt, false,
                   Qt::AlignLeft | Qt::AlignVCenter);
        FittedText(page, page.Rect(x + w - valueWidth, y, valueWidth, kLine), value, kTextPt, true,
                   Qt::AlignRight | Qt::AlignVCenter);
        y += kLine;
    }
    return y;
}

double Title(const Page& page, const QString& title, const QString& subtitle, const QDate& date)
{
    QPainter& p = page.painter();
    p.setPen(Qt::black);
    // The title gets all but the 30 mm on the right where the date goes. The subtitle sits 7.5 mm
    // lower, and the returned y is 15 mm below the top margin.
    FittedText(page, page.Rect(kMargin, kMargin, kWidth - 30, 7), title, 14, true, Qt::AlignLeft | Qt::AlignVCenter);
    FittedText(page, page.Rect(kMargin + kWidth - 30, kMargin, 30, 7), date.toString(QStringLiteral("dd.MM.yyyy")),
               9, false, Qt::AlignRight | Qt::AlignVCenter);
    FittedText(page, page.Rect(kMargin, kMargin + 7.5, kWidth, 5), subtitle, 9.5, false,
               Qt::AlignLeft | Qt::AlignVCenter);
    return kMargin + 15;
}

double Paragraphs(const Page& page, double x, double y, double w, const QStringList& paragraphs, const QColor& colour)
{
    QPainter& p = page.painter();
    p.setPen(colour);
    p.setFont(page.Font(kTextPt));
    const QFontMetricsF metrics(p.font(), p.device());
    for (const QString& text : paragraphs) {
        // The 40 mm box only bounds the drawing. The height the wrapped text really takes is
        // measured, converted back to mm and followed by a 1 mm gap.
        const QRectF box = page.Rect(x, y, w, 40);
        const QRectF used = metrics.boundingRect(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
        p.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
        y += used.height() / page.mm(1) + 1.0;
    }
    // Resets the pen to black after drawing in the given colour.
    p.setPen(Qt::black);
    return y;
}

double Messages(const Page& page, double x, double y, double w, const QStringList& messages)
{
    if (messages.isEmpty()) return y;
    y = Heading(page, x, y, w, QCoreApplication::translate("Plots", "Сообщения расчета"));
    QStringList paragraphs;
    // Each message becomes one paragraph: line breaks turn into spaces and runs of whitespace
    // collapse, so word wrapping alone lays it out. The returned y adds 2 mm below the last one.
    for (const QString& message : messages) paragraphs << QString(message).replace(u'\n', u' ').simplified();
    return Paragraphs(page, x, y, w, paragraphs, Qt::black) + 2.0;
}

void Frame(const Page& page, const QRectF& box)
{
    page.painter().setPen(QPen(QColor(170, 170, 170), page.mm(0.2)));
    // With no brush the frame does not paint over what is already drawn inside it.
    page.painter().setBrush(Qt::NoBrush);
    page.painter().drawRect(box);
}

FileWriteResult WritePdfPage(const QString& path, const QString& title, const PagePainter& paint)
{
    return WritePdfPages(path, title, {paint});
}

FileWriteResult WritePdfPages(const QString& path, const QString& title, const std::vector<PagePainter>& pages)
{
    // The PDF is produced in memory. The writer lives in the inner scope, so the document is
    // finished into the buffer before buffer.data() is read.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        // Zero margins make the paint rect the whole sheet, which Page takes as 210 mm wide. At
        // 600 dpi that is about 4961 pixels, roughly 23.6 pixels per mm.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        writer.setResolution(600);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Kalvex"));
        QPainter painter;
        // Returning here happens before the file is touched, so a failure to begin leaves any
        // existing file as it was.
        if (!painter.begin(&writer)) return {false, QCoreApplication::translate("Plots", "не удалось начать страницу PDF")};
        const QRect page = writer.pageLayout().paintRectPixels(writer.resolution());
        for (std::size_t i = 0; i < pages.size(); ++i) {
            // A new page comes before every page but the first, and the one painter stays active
            // across all of them.
            if (i > 0) writer.newPage();
            pages[i](painter, QRectF(page));
        }
        painter.end();
    }
    return ReplaceFileContents(path, buffer.data());
}

}  // namespace report

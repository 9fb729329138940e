#pragma once

#include "analysis/DesignTable.h"
#include "files/FileAccess.h"

#include <QColor>
#include <QDate>
#include <QFont>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <vector>

class QPainter;

// The parts of a one-page report: the page in millimetres, fitted texts, headings, tables of lines,
// messages, frames, and the PDF file the page is written to.
namespace report {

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

inline constexpr double kMargin = 12.0;  // mm
inline constexpr double kWidth = 210.0 - 2 * kMargin;
inline constexpr double kLine = 4.1;  // mm per table line
inline constexpr double kTextPt = 8.0;

// Text in a box, shrunk until it fits (a long core name never runs off the page).
void FittedText(const Page& page, const QRectF& box, const QString& text, double points, bool bold, int flags);

// A heading with a rule under it; the y below it.
double Heading(const Page& page, double x, double y, double w, const QString& text);

// Caption on the left, value and unit on the right, one line each: the value takes the width it
// needs, the caption the rest. The y below the last line.
double Lines(const Page& page, double x, double y, double w, const std::vector<DesignTableLine>& lines);

// The title with the date on its right and a line under it; the y below them.
double Title(const Page& page, const QString& title, const QString& subtitle, const QDate& date);

// Paragraphs word-wrapped across the width in a colour, one after another; the y below them.
double Paragraphs(const Page& page, double x, double y, double w, const QStringList& paragraphs, const QColor& colour);

// Every message the run gave, a paragraph each under a heading; nothing when it gave none.
double Messages(const Page& page, double x, double y, double w, const QStringList& messages);

void Frame(const Page& page, const QRectF& box);

// Paints one page, given the page in the writer's pixels.
using PagePainter = std::function<void(QPainter&, const QRectF&)>;

// Writes A4 pages, each painted by its painter in order, as a PDF with its fonts embedded, through a
// temporary file: a failure leaves no file and an old one as it was.
FileWriteResult WritePdfPages(const QString& path, const QString& title, const std::vector<PagePainter>& pages);

// The same for one page.
FileWriteResult WritePdfPage(const QString& path, const QString& title, const PagePainter& paint);

}  // namespace report

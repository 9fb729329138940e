#pragma once

#include "analysis/DesignAnalysis.h"
#include "analysis/DesignTable.h"
#include "calc/CalculatedDesign.h"
#include "files/FileAccess.h"
#include "plot/PlotLayout.h"

#include <QDate>
#include <QRectF>
#include <QString>

class QPainter;

// The report of a calculated design. Its first page: a title with the core, material, stack and
// date; the inputs and the core with their units; every result with its unit; the worst case under
// the permeability tolerance; the messages the run gave; the plots L(I) and µ(H) and the winding
// picture, drawn by the routines of the window "Графики". Its second page: the operating range, its
// corners and the governing ones, and the warning on the winding's temperature. Everything on it
// comes from the run the analysis holds.

// Paints the first page onto a page given in the painter's device pixels (any device; an A4 page of
// a PDF file is what it is laid out for). `analysis` must be ready. `plots`, when given, receives
// the layouts the plots L(I) and µ(H) were drawn by, in that order.
void PaintDesignReport(QPainter& painter, const QRectF& page, const DesignAnalysis& analysis, const QDate& date,
                       std::vector<PlotLayout>* plots = nullptr);

// Paints the second page, the operating range, the same way.
void PaintRangeReport(QPainter& painter, const QRectF& page, const DesignAnalysis& analysis);

// Writes the report as a two-page A4 PDF with its fonts embedded, through a temporary file: a
// failure leaves no file and an old one as it was. `analysis` must be ready.
FileWriteResult WriteDesignReport(const QString& path, const DesignAnalysis& analysis, const QDate& date);

// The inputs as the report lists them: the design table's, with the required inductance the run
// used (in the minimum-current mode the one it derived from the minimum current).
std::vector<DesignTableLine> ReportInputLines(const CalculatedDesign& run);

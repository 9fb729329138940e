#pragma once

#include "files/FileAccess.h"
#include "pfc/PfcRun.h"

#include <QDate>
#include <QRectF>
#include <QString>

class QPainter;

// The one-page report of a calculated PFC choke: a title with the core, material, stack and date;
// the inputs; the figures of the design; the figures at the low and the high line side by side and
// which line governs; the run's messages; the four plots of its window. `run` must have completed.
void PaintPfcReport(QPainter& painter, const QRectF& page, const CalculatedPfc& run, const QDate& date);

// Writes the report as a one-page A4 PDF through a temporary file: a failure leaves no file and an
// old one as it was.
FileWriteResult WritePfcReport(const QString& path, const CalculatedPfc& run, const QDate& date);

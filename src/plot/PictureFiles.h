#pragma once

#include "files/FileAccess.h"

#include <QRectF>
#include <QSize>
#include <QString>

#include <functional>

class QPainter;

// Draws a picture into an area given in the painter's device pixels.
using PaintPicture = std::function<void(QPainter& painter, const QRectF& area)>;

// Largest side of a picture file, in pixels: beyond it a PNG would need gigabytes of memory.
constexpr int kMaxPictureSide = 16384;

// Writes a picture of size pixels (96 dpi, white background) as a PNG or an SVG file. The file is
// made in memory, written beside the target under another name and renamed over it only when
// complete: a failure leaves no file behind and an old file unchanged. error says why, in Russian.
FileWriteResult SavePicturePng(const QString& path, QSize size, const PaintPicture& paint);
FileWriteResult SavePictureSvg(const QString& path, QSize size, const QString& title, const PaintPicture& paint);

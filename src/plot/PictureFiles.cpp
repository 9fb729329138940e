/*
 * Renders a painting callback into a PNG or SVG held in memory, then hands the finished bytes to
 * ReplaceFileContents. Both paths first check the size, and both share one resolution so the two
 * formats come out the same size. The SVG title is written as a fixed placeholder and then swapped
 * for the escaped title in the generated bytes.
 */
#include "plot/PictureFiles.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

namespace {

// The resolution of every picture file: a PNG and an SVG of the same size look the same.
constexpr int kPictureDpi = 96;
// About 39.37 inches in a metre, used to turn dots per inch into the dots per metre that QImage
// stores.
constexpr double kInchesPerMetre = 1.0 / 0.0254;

QString SizeProblem(QSize size)
{
    // Each side must lie between 1 and kMaxPictureSide pixels; otherwise the caller gets a message
    // naming both sides.
    if (size.width() < 1 || size.height() < 1 || size.width() > kMaxPictureSide || size.height() > kMaxPictureSide)
        return QCoreApplication::translate("Plots", "недопустимый размер рисунка %1 × %2").arg(size.width()).arg(size.height());
    return {};
}

FileWriteResult Failure(const QString& why) { return {false, why}; }

// The generator of Qt 6.4 writes the title into the document unescaped, so that "&" or "<" in it
// would spoil the XML: it writes a plain placeholder, replaced here by the escaped title.
const QByteArray kTitlePlaceholder = QByteArrayLiteral("kalvex-picture-title-placeholder");

QByteArray WithTitle(QByteArray svg, const QString& title)
{
    // The whole title element is matched, so only the placeholder inside it is replaced.
    return svg.replace(QByteArray("<title>" + kTitlePlaceholder + "</title>"),
                       QByteArray("<title>" + title.toHtmlEscaped().toUtf8() + "</title>"));
}

}  // namespace

FileWriteResult SavePicturePng(const QString& path, QSize size, const PaintPicture& paint)
{
    if (const QString problem = SizeProblem(size); !problem.isEmpty()) return Failure(problem);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // QImage is null when it cannot allocate the pixels.
    if (image.isNull()) return Failure(QCoreApplication::translate("Plots", "не хватает памяти для рисунка"));
    // 96 × 39.37 ≈ 3779.5; adding 0.5 before truncation rounds it to 3780.
    const int dotsPerMetre = int(kPictureDpi * kInchesPerMetre + 0.5);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    // QImage memory starts uninitialised, so it is filled white before painting.
    image.fill(Qt::white);
    {
        // The painter's scope ends before encoding, so all painting is finished when the image is
        // saved.
        QPainter painter(&image);
        paint(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The image is encoded into memory, so the target file is replaced only with complete bytes.
    if (!image.save(&buffer, "PNG")) return Failure(QCoreApplication::translate("Plots", "не удалось закодировать рисунок PNG"));
    return ReplaceFileContents(path, bytes);
}

FileWriteResult SavePictureSvg(const QString& path, QSize size, const QString& title, const PaintPicture& paint)
{
    if (const QString problem = SizeProblem(size); !problem.isEmpty()) return Failure(problem);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    // A view box equal to the size makes one SVG user unit one pixel.
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setResolution(kPictureDpi);
    generator.setTitle(QString::fromLatin1(kTitlePlaceholder));
    {
        // Destroying the painter ends the SVG document, so the bytes are complete before WithTitle
        // runs.
        QPainter painter(&generator);
        if (!painter.isActive()) return Failure(QCoreApplication::translate("Plots", "не удалось начать рисунок SVG"));
        painter.fillRect(QRectF(QPointF(0, 0), QSizeF(size)), Qt::white);
        paint(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    return ReplaceFileContents(path, WithTitle(bytes, title));
}

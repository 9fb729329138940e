#include "ui/shared/DialogUnits.h"

#include <QFontMetricsF>
#include <cmath>

QFont DialogFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(8);
    return font;
}

DialogUnits::DialogUnits(const QFont& font)
{
    const QFontMetricsF metrics(font);
    // The letters by which the templates' platform measures a dialog font. The Russian captions of
    // a face wider than the one they were laid out in may need a little more than their template
    // gives them; they take it from the free room beside them (FitCaptionToText).
    static const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    m_pixelsPer4X = metrics.horizontalAdvance(letters) / letters.size();
    m_pixelsPer8Y = std::ceil(metrics.height());
}

int DialogUnits::X(int units) const { return static_cast<int>(std::lround(units * m_pixelsPer4X / 4.0)); }

int DialogUnits::Y(int units) const { return static_cast<int>(std::lround(units * m_pixelsPer8Y / 8.0)); }

QRect DialogUnits::Rect(int x, int y, int w, int h) const
{
    const int left = X(x);
    const int top = Y(y);
    return QRect(left, top, X(x + w) - left, Y(y + h) - top);
}

QFont FontFittingWidth(const QFont& font, int widthDlu, int maxPixels)
{
    QFont fitting = font;
    const int natural = DialogUnits(font).X(widthDlu);
    if (natural <= maxPixels)
        return fitting;
    // Start from the proportion, then step down: glyph widths are rounded, and a system with a
    // condensed face of its own may substitute it.
    for (int stretch = 100 * maxPixels / natural; stretch >= QFont::ExtraCondensed; --stretch) {
        fitting.setStretch(stretch);
        if (DialogUnits(fitting).X(widthDlu) <= maxPixels)
            break;
    }
    return fitting;
}

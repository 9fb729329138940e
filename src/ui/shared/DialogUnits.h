#pragma once

#include <QFont>
#include <QRect>

// The font of every window of the program. Dialog templates were laid out for an 8-point
// Windows dialog font; DejaVu Sans at the same point size is the nearest face found on every
// Linux desktop, and the layout adapts to whatever face the system substitutes.
QFont DialogFont();

// The font narrowed, if need be, so that `widthDlu` dialog units of it take no more than
// `maxPixels`: the face is condensed by the least whole percent that does it, and keeps its
// height. A font already narrow enough comes back as it is.
QFont FontFittingWidth(const QFont& font, int widthDlu, int maxPixels);

// Converts dialog units into pixels of a given font, as dialog templates are measured: one
// horizontal unit is a quarter of the average width of the Latin letters, one vertical unit an
// eighth of the line height.
class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);

    int X(int units) const;
    int Y(int units) const;
    // Both edges are rounded, so that neighbouring controls share their borders exactly.
    QRect Rect(int x, int y, int w, int h) const;

private:
    double m_pixelsPer4X;
    double m_pixelsPer8Y;
};

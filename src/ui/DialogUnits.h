#pragma once

#include <QFont>
#include <QRect>

// The font of every window of the program. Dialog templates were laid out for an 8-point
// Windows dialog font; DejaVu Sans at the same point size is the nearest face found on every
// Linux desktop, and the layout adapts to whatever face the system substitutes.
QFont DialogFont();

// Converts dialog units into pixels of a given font, as dialog templates are measured: one
// horizontal unit is a quarter of the average letter width, one vertical unit an eighth of the
// line height.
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

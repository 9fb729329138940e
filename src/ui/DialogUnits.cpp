#include "ui/DialogUnits.h"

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
    // The captions are Russian, so the average runs over both alphabets; Cyrillic letters are the
    // wider ones in most faces, and a Latin-only average would clip the captions.
    static const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                                  "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя");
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

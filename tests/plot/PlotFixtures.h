#pragma once

#include "plot/Plot.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QXmlStreamReader>

#include <cmath>

// A plot like those of the program: a falling inductance curve on a linear current axis with
// named operating points, and a second named series so that a legend is drawn.
inline Plot InductanceCurve()
{
    Plot plot;
    plot.title = QStringLiteral("Индуктивность под током");
    plot.x = {QStringLiteral("I"), QStringLiteral("А"), AxisScale::Linear, {}};
    plot.y = {QStringLiteral("L"), QStringLiteral("мкГн"), AxisScale::Linear, {}};
    PlotSeries curve{SeriesKind::Line, QStringLiteral("L(I)"), {}, {}, PlotColour::Blue, LineStyle::Solid};
    PlotSeries required{SeriesKind::Line, QStringLiteral("L треб."), {}, {}, PlotColour::Grey, LineStyle::Dashed};
    for (int i = 0; i <= 200; ++i) {
        const double current = 0.12 * i;
        curve.points.emplace_back(current, 48.0 / (1.0 + std::pow(current / 14.0, 2.2)));
    }
    required.points = {{0, 30}, {24, 30}};
    PlotSeries marks{SeriesKind::Markers, {}, {{5, 45.5}, {12, 28.4}, {14.6, 23.1}}, {}, PlotColour::Red, LineStyle::Solid};
    marks.labels = {QStringLiteral("Imin 45.5 мкГн"), QStringLiteral("Inom 28.4 мкГн"), QStringLiteral("Ipk 23.1 мкГн")};
    plot.series = {curve, required, marks};
    return plot;
}

// Permeability against a field over five decades, logarithmic.
inline Plot PermeabilityCurve()
{
    Plot plot;
    plot.title = QStringLiteral("Проницаемость");
    plot.x = {QStringLiteral("H"), QStringLiteral("А/м"), AxisScale::Logarithmic, {}};
    plot.y = {QStringLiteral("µ/µ0"), QStringLiteral("%"), AxisScale::Linear, AxisRange{0, 105}};
    PlotSeries curve{SeriesKind::Line, {}, {}, {}, PlotColour::Blue, LineStyle::Solid};
    for (double h = 1.0; h <= 1e5; h *= 1.1) curve.points.emplace_back(h, 100.0 / (1.0 + std::pow(h / 8000.0, 1.8)));
    plot.series = {curve};
    return plot;
}

// Total loss against volume: every candidate, the front as a line and its points.
inline Plot LossAgainstVolume()
{
    Plot plot;
    plot.title = QStringLiteral("Потери и объём");
    plot.x = {QStringLiteral("Ve"), QStringLiteral("см³"), AxisScale::Logarithmic, {}};
    plot.y = {QStringLiteral("Ptot"), QStringLiteral("Вт"), AxisScale::Linear, {}};
    PlotSeries all{SeriesKind::Scatter, QStringLiteral("кандидаты"), {}, {}, PlotColour::Grey, LineStyle::Solid};
    PlotSeries front{SeriesKind::Line, QStringLiteral("фронт Парето"), {}, {}, PlotColour::Red, LineStyle::Solid};
    PlotSeries frontPoints{SeriesKind::Scatter, {}, {}, {}, PlotColour::Red, LineStyle::Solid};
    unsigned seed = 12345;
    const auto random = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return double((seed >> 8) & 0xFFFF) / 65535.0;
    };
    for (int i = 0; i < 400; ++i) {
        const double volume = std::pow(10.0, -0.5 + 2.5 * random());
        all.points.emplace_back(volume, 0.6 / std::sqrt(volume) + 3.0 * random() * random());
    }
    for (double v = 0.4; v < 300; v *= 1.6) front.points.emplace_back(v, 0.6 / std::sqrt(v) + 0.05);
    frontPoints.points = front.points;
    plot.series = {all, front, frontPoints};
    return plot;
}

// A picture of a given resolution; a QImage counts its resolution in dots per metre.
inline QImage ImageAtDpi(QSize size, double dpi)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(int(dpi / 0.0254 + 0.5));
    image.setDotsPerMeterY(int(dpi / 0.0254 + 0.5));
    image.fill(Qt::white);
    return image;
}

// The text of the <title> element and of every <text> element of an SVG file, and how many circles
// it draws as ellipses; fails the test when it is no XML.
struct SvgContent {
    QString viewBox;
    QString title;
    QStringList texts;
    int ellipses = 0;
};

inline SvgContent ReadSvg(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    SvgContent svg;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == u"svg") svg.viewBox = xml.attributes().value(QStringLiteral("viewBox")).toString();
        if (xml.name() == u"title") svg.title = xml.readElementText();
        if (xml.name() == u"text") svg.texts << xml.readElementText(QXmlStreamReader::IncludeChildElements);
        if (xml.name() == u"ellipse" || xml.name() == u"circle") ++svg.ellipses;
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString() << " at line " << xml.lineNumber();
    return svg;
}

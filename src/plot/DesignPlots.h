#pragma once

#include "analysis/DesignCurves.h"
#include "plot/Plot.h"

// The plots of one calculated design, as descriptions for PaintPlot: the same for the window
// "Графики", picture files and the printed report. Texts in Russian, numbers with a point.

// L(I): current in А against inductance in мкГн, markers Imin (when set), Inom and Ipk labelled
// with their inductance as the main window writes it ("Inom 21.295 мкГн").
// A curve's title when the curve stops where the field leaves the material's curve.
QString TitleOfCurveEndingEarly(const QString& title);

Plot InductancePlot(const InductanceFigure& figure);

// µ(H): field in А/м on a logarithmic axis from 100 А/м against the permeability in percent of
// the initial one, the material's data points as dots, markers at the fields of Inom and Ipk.
Plot PermeabilityPlot(const PermeabilityFigure& figure);

// B(H): field in А/м against flux density in Тл, with Bmax marked where the calculation reads it.
Plot FluxDensityPlot(const FluxDensityFigure& figure);

// The same plot with no data and the reason written in its middle: what a plot shows after a
// calculation that stopped, instead of curves that no longer belong to the design.
Plot PlotWithoutData(Plot plot, const QString& why);

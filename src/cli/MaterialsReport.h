#pragma once

#include <QByteArray>

// kalvex-cli --materials: the material library in list order, each with its name, maker, family,
// initial permeability, model ("table" or "fit"), saturation flux density and the source of a fit.
// As aligned text, or with `json` as {"materials": [...]}.
QByteArray MaterialsOutput(bool json);

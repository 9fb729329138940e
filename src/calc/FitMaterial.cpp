/*
 * Builds a library Material from one row of the fit table. The row's UTF-16 texts become QStrings,
 * and a NaN saturation flux or Curie point becomes an empty optional.
 */
#include "calc/MaterialFits.h"

#include <cmath>

namespace {

// Only NaN marks a value as unknown. An infinite value is kept as a value.
std::optional<double> Known(double value) { return std::isnan(value) ? std::nullopt : std::optional<double>(value); }

}  // namespace

Material FitMaterial(const MaterialFitRow& row)
{
    Material m;
    m.name = QString::fromUtf16(row.name);
    m.model = MaterialModel::Fit;
    m.bias = row.bias;
    m.mui = row.mui;
    m.lossKind = row.lossKind;
    m.lossCoef = row.lossCoef;
    m.maker = QString::fromUtf16(row.maker);
    m.family = QString::fromUtf16(row.family);
    m.source = QString::fromUtf16(row.source);
    m.Bsat_T = Known(row.Bsat_T);
    m.curie_C = Known(row.curie_C);
    m.temperature = {row.temperatureForm, row.temperatureCoef};
    return m;
}

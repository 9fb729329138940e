/*
 * Computes the numeric columns of the materials table and filters the material list. Permeability
 * is read at two bias fields, given in oersted and converted to A/m, and reported as a percentage.
 * Core loss density is taken at 0.1 T and the caller's frequency. FilteredMaterials applies
 * PassesMaterialFilter to each entry and keeps the positions of those that pass.
 */
#include "analysis/MaterialFigures.h"

#include "calc/Constants.h"
#include "calc/MaterialLibrary.h"
#include "calc/Permeability.h"

namespace {

std::optional<double> PercentAt(const Material& material, double H_Oe)
{
    const std::optional<double> fraction = PermeabilityFraction(material, H_Oe * kAmperePerMetrePerOersted);
    // A field beyond the material's curve leaves the column empty; otherwise the fraction is
    // turned into a percentage, so 0.85 becomes 85.
    return fraction ? std::optional<double>(100.0 * *fraction) : std::nullopt;
}

}  // namespace

MaterialFigures FiguresOf(const Material& material, double F_kHz)
{
    return {PercentAt(material, kFirstBiasColumn_Oe), PercentAt(material, kSecondBiasColumn_Oe),
            CoreLossDensity(material, kLossColumnFlux_T, F_kHz)};
}

bool PassesMaterialFilter(const Material& m, const MaterialFilter& filter)
{
    // A user-only filter rejects every non-User material before the maker check runs.
    if (filter.userOnly && m.model != MaterialModel::User) return false;
    if (!filter.maker.isEmpty() && m.maker != filter.maker) return false;
    if (!filter.family.isEmpty() && m.family != filter.family) return false;
    // Each bound of the mui span is checked only when it is set, and both bounds are inclusive.
    if (filter.muiFrom && m.mui < *filter.muiFrom) return false;
    if (filter.muiTo && m.mui > *filter.muiTo) return false;
    return m.name.contains(filter.namePart, Qt::CaseInsensitive);
}

std::vector<int> FilteredMaterials(std::span<const Material> list, const MaterialFilter& filter)
{
    std::vector<int> places;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (PassesMaterialFilter(list[i], filter)) places.push_back(int(i));
    return places;
}

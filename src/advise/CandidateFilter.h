#pragma once

#include "advise/CoreSweep.h"
#include "calc/MaterialLibrary.h"

#include <QString>

#include <array>
#include <optional>
#include <span>

// The makers' families of the material library, as the adviser's filter offers them.
enum class MaterialFamily { MicroMetals, KoolMu, Russian };
inline constexpr int kMaterialFamilies = 3;

MaterialFamily FamilyOf(const Material& material);

// The family's name as the filter shows it.
QString FamilyName(MaterialFamily family);

// What the user lets through the adviser's table and plot.
struct CandidateFilter {
    std::array<bool, kMaterialFamilies> families{true, true, true};
    int largestStack = 3;                 // stacks of more rings are hidden
    std::optional<double> highestRise_C;  // candidates warming more are hidden; none: no limit
    bool hideFillWarnings = false;        // hide candidates whose window fill is above 0.4
};

// A completed candidate that the filter lets through; a stopped one never passes.
bool PassesFilter(const Candidate& candidate, const CandidateFilter& filter);

// The limit the rise filter takes first when the user sets one: the highest rise among the
// candidates the rest of the filter lets through, rounded up to a whole degree, so that setting a
// limit hides nothing until it is lowered; none when no candidate passes.
std::optional<int> FirstRiseLimit(std::span<const Candidate> candidates, const CandidateFilter& filter);

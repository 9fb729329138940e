#pragma once

#include "advise/CoreSweep.h"
#include "advise/MaterialMask.h"
#include "calc/MaterialLibrary.h"

#include <QString>

#include <QStringList>

#include <optional>
#include <span>

// The makers of the list, in the order they first come in it.
QStringList MaterialMakers();

// The families of one maker's materials (of every maker's for an empty maker), in library order.
QStringList MaterialFamilies(const QString& maker);

// The materials of a maker and a family of it; an empty maker or family stands for every one.
MaterialMask MaterialsOf(const QString& maker, const QString& family);

// What the user lets through the adviser's table and plot.
struct CandidateFilter {
    MaterialMask hiddenMaterials;         // none hidden at first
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

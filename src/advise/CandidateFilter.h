#pragma once

#include "advise/CoreSweep.h"
#include "advise/MaterialMask.h"
#include "calc/Losses.h"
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

// The room the choke has on the board, mm: none for no limit.
struct SpaceLimit {
    std::optional<double> largestOD_mm;      // outside diameter
    std::optional<double> largestHeight_mm;  // height
    bool Any() const { return largestOD_mm || largestHeight_mm; }
};

// The outside size of the candidate: of a completed one, its winding laid around the stack as the
// calculation lays it around a ring; of a stopped one, the bare stack, which no winding makes smaller.
WoundSize CandidateWoundSize(const Candidate& candidate, std::span<const AdviserCore> cores);

// Whether the candidate fits within the limit; a size equal to the limit fits.
bool FitsSpace(const Candidate& candidate, std::span<const AdviserCore> cores, const SpaceLimit& space);

// Drops the candidates that do not fit within the limit, keeping the order of the rest, and marks
// the front among those left.
void KeepFitting(CandidateList& candidates, std::span<const AdviserCore> cores, const SpaceLimit& space);

// What the user lets through the adviser's table and plot.
struct CandidateFilter {
    MaterialMask hiddenMaterials;         // none hidden at first
    int largestStack = 3;                 // stacks of more rings are hidden
    std::optional<double> highestRise_C;  // candidates warming more are hidden; none: no limit
    bool hideFillWarnings = false;        // hide candidates whose window fill is above 0.4
    SpaceLimit space;                     // larger chokes are hidden
};

// A completed candidate that the filter lets through; a stopped one never passes. The space limit
// takes the cores the candidates index.
bool PassesFilter(const Candidate& candidate, const CandidateFilter& filter, std::span<const AdviserCore> cores = {});

// The limit the rise filter takes first when the user sets one: the highest rise among the
// candidates the rest of the filter lets through, rounded up to a whole degree, so that setting a
// limit hides nothing until it is lowered; none when no candidate passes.
std::optional<int> FirstRiseLimit(std::span<const Candidate> candidates, const CandidateFilter& filter,
                                  std::span<const AdviserCore> cores = {});

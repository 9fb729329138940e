#pragma once

#include "advise/CoreSweep.h"
#include "pfc/PfcDesign.h"

#include <span>
#include <vector>

// The adviser's sweep for a PFC choke: its inputs (everything but the core, the material and the
// stack) on every core × material × stack of 1 to 3, ranked by the total loss of the governing line,
// then the volume, with the Pareto front of that loss against the volume. Its candidates are of the
// kind CandidateKind::Pfc, with the figures CandidateFigures names for it.
bool SweepPfcCandidates(const PfcDesign& design, std::span<const AdviserCore> cores, CandidateList& candidates,
                        SweepWorkspace& workspace, const SweepControl& control = {});

// The same in fresh storage, on every processor.
CandidateList SweepPfcCandidates(const PfcDesign& design, std::span<const AdviserCore> cores,
                                 MaterialSet materials = MaterialSet::All);

// The heading of the column of a candidate's own inductance (CandidateInductance): the main design's
// "Lnom", the PFC choke's "L_crest".
QString CandidateInductanceHeading(CandidateKind kind);

#pragma once

#include "advise/AdviserCores.h"
#include "calc/DesignNumbers.h"

#include <QString>

#include <span>
#include <vector>

// One core × material × stack of the adviser's sweep.
struct Candidate {
    int core = 0;      // index into the sweep's cores
    int material = 0;  // index into MaterialLibrary()
    int stack = 1;     // rings in the stack, 1 to 3
    RunOutcome outcome = RunOutcome::Completed;
    ResultNumbers shown{};  // the results when completed
    double An = 0;          // window area of one ring, mm²
    double Ve = 0;          // core volume of the stack, cm³
    bool pareto = false;    // no other completed candidate has both less loss and less volume
};

// The stack counts every core is tried with.
inline constexpr int kMaxStack = 3;

// Runs the numbers-only calculation of the design's electrical inputs (everything but its core,
// material and stack) for every core × material of the library × stack of 1 to 3, marks the Pareto
// front of total loss against volume and sorts: completed first by total loss, volume, core, material
// name and stack, then the stopped ones by core, material and stack. Uses every processor for a
// large sweep.
std::vector<Candidate> SweepCandidates(const ChokeDesign& design, std::span<const AdviserCore> cores);

// Marks the completed candidates that no other completed candidate dominates: one with a total loss
// and a volume lower than or equal to its own, one of them strictly lower.
void MarkParetoFront(std::vector<Candidate>& candidates);

// The same for candidates already in the default order: one pass over the completed ones.
void MarkSortedParetoFront(std::vector<Candidate>& candidates);

// The default order of the adviser (see SweepCandidates).
void SortCandidates(std::vector<Candidate>& candidates);

// The result texts exactly as the main window shows them for this candidate; empty when it stopped.
ResultTexts CandidateResultTexts(const Candidate& candidate);

// The outside size of the candidate's stack: outer and inner diameter and height of the stack, mm.
struct StackSize {
    double OD, ID, H;
};
StackSize CandidateStackSize(const Candidate& candidate, std::span<const AdviserCore> cores);

// The name of a candidate's stop, as the command line prints it: "field", "window", "input",
// "range" or "material"; empty when the candidate completed.
QString StopName(RunOutcome outcome);

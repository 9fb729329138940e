#pragma once

#include "advise/AdviserCores.h"
#include "advise/LargeBlocks.h"
#include "analysis/RangeInputs.h"
#include "calc/DesignNumbers.h"
#include "calc/Material.h"

#include <QString>

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

// What the adviser ranks the completed candidates by: the design's own total loss, or over the
// operating range the total loss of the worst corner or the rise of the corner with the hottest
// winding, or the design's total loss with the winding's AC resistance.
enum class RankKey : std::uint8_t { Ptot, WorstCornerPtot, HottestCornerRise, AcPtot };

struct Ranking {
    RankKey key = RankKey::Ptot;
    RangeTexts range{};  // the operating range as typed, for the range's keys
    double tolerance_pct = kDefaultTolerance_pct;
};

// A completed candidate over the operating range, when the ranking takes the range.
struct CandidateRange {
    double worstPtot = 0;        // the highest total loss of the corners, W
    double hottestRise = 0;      // the rise of the corner with the hottest winding, K
    bool cornerStopped = false;  // a corner stopped (its field leaves the curve): the worst of all
};

// Which calculation a candidate is of: the main window's design, or the PFC choke.
enum class CandidateKind : std::uint8_t { Design, Pfc };

// The figures of a completed candidate, each under the name its calculation gives it. A design's are
// its results as the main window shows them. A PFC choke's are the losses and rise of its governing
// line, the largest flux density, ripple and peak current of both lines, the winding's figures, and
// its inductance at the low line's crest current in place of one at a rated current.
struct CandidateFigures {
    double Lnom = 0;    // a design's inductance at its rated current, µH; 0 for a PFC choke
    double Lcrest = 0;  // a PFC choke's inductance at the low line's crest current, µH; 0 for a design
    double L0 = 0, mue = 0, AL = 0, Bmax = 0, dI = 0, Ipk = 0, dw = 0, Kfill = 0, Jmax = 0, lw = 0, Rw = 0,
           Pcore = 0, Pwind = 0, Ptot = 0, dT = 0;
    int N = 0, strands = 0;
};

// A design's results as a candidate's figures, and back.
CandidateFigures FiguresOfDesign(const ResultNumbers& results);
ResultNumbers DesignResultsOf(const CandidateFigures& figures);

// A material's place in the library, as a candidate keeps it: the library with every material a user
// could add stays far below its limit, and it takes no more room in a candidate than the padding
// beside the core's index did.
using MaterialPlace = std::uint32_t;

// One core × material × stack of the adviser's sweep: numbers only, formatted when shown. Tens of
// thousands of them are written, sorted and read on every sweep, so every byte counts.
struct Candidate {
    CandidateFigures shown{};   // the figures when completed
    CandidateRange range{};     // over the operating range, when the ranking takes it
    double PtotAc = 0;          // total loss with the winding's AC resistance, W, when ranked by it
    double Ve = 0;              // core volume of the stack, cm³
    int core = 0;               // index into the sweep's cores
    MaterialPlace material = 0;  // index into the sweep's material list
    std::uint8_t stack = 1;      // rings in the stack, 1 to 3
    bool pareto = false;        // no other completed candidate has both less loss and less volume
    CandidateKind kind = CandidateKind::Design;
    RunOutcome outcome = RunOutcome::Completed;
    float Awind = 0;            // window area the winding takes, mm², when completed (in the padding)
};

// A sweep's candidates, in memory for large arrays: a sweep over many rings writes a hundred
// megabytes of them at once.
using CandidateList = std::vector<Candidate, LargeBlockAllocator<Candidate>>;

// The candidate's own inductance, µH: a design's Lnom, a PFC choke's Lcrest.
inline double CandidateInductance(const Candidate& c)
{
    return c.kind == CandidateKind::Pfc ? c.shown.Lcrest : c.shown.Lnom;
}

// The stack counts every core is tried with.
inline constexpr int kMaxStack = 3;

// Which materials of the list a sweep takes: every one (the user's included), the fourteen tables,
// or the makers' fits.
enum class MaterialSet : std::uint8_t { All, Tables, Fits };

bool IsInMaterialSet(const Material& material, MaterialSet set);

// What a sweep works in besides its result: the candidates in the order they were calculated and
// their sort keys. A caller that sweeps again and again keeps one, so that each sweep writes into
// memory already mapped instead of faulting in fresh pages.
class SweepWorkspace {
public:
    SweepWorkspace();
    ~SweepWorkspace();
    SweepWorkspace(SweepWorkspace&&) noexcept;
    SweepWorkspace& operator=(SweepWorkspace&&) noexcept;

    struct Buffers;  // known to the sweep alone
    Buffers& Get() { return *m_buffers; }

    // After a sweep: the message of the first candidate in the order of the cores, materials and
    // stacks that its inputs stopped (refused on its stack, or stopped by input in the numbers), as
    // its calculation gave it; empty when none was.
    const QString& Refusal() const;

private:
    std::unique_ptr<Buffers> m_buffers;
};

// How a sweep runs: on how many threads (0: one per processor), a flag that, once raised, ends
// the sweep early (its inputs are outdated), and over which materials of which list (empty: the
// list as it stands; a caller that names its candidates' materials later passes the list it keeps).
struct SweepControl {
    unsigned threads = 0;
    const std::atomic<bool>* stop = nullptr;
    MaterialSet materials = MaterialSet::All;
    std::span<const Material> list{};
};

// The operating range a ranking takes for the design's electrical inputs, or the box it refuses.
RangeReading RangeOfRanking(const ChokeDesign& design, const Ranking& ranking);

// What a sweep calculates for each candidate; it is asked from several threads at once.
class CandidateCalculation {
public:
    virtual ~CandidateCalculation() = default;
    // Why the inputs cannot be calculated on this stack (its quantities set), in the message the
    // calculation shows: every material then stops by input. None when they can.
    virtual std::optional<QString> Refused(const CoreNumbers& stack) const = 0;
    // Sets the candidate's outcome and, when it completed, its results (and its range figures when
    // the calculation ranks by the range).
    virtual void Calculate(const Material& material, const CoreNumbers& stack, Candidate& candidate) const = 0;
    // The key its candidates are ranked by.
    virtual RankKey Key() const { return RankKey::Ptot; }
    // Which calculation its candidates are of.
    virtual CandidateKind Kind() const { return CandidateKind::Design; }
};

// The sweep of any calculation over every core × material of the library × stack of 1 to 3, into
// the order of its key with the Pareto front, as the sweep of a design below.
bool SweepCandidates(const CandidateCalculation& calculation, std::span<const AdviserCore> cores,
                     CandidateList& candidates, SweepWorkspace& workspace, const SweepControl& control = {});

// Runs the numbers-only calculation of the design's electrical inputs (everything but its core,
// material and stack) for every core × material of the library × stack of 1 to 3, marks the Pareto
// front of total loss against volume and sorts: completed first by the ranking's key (the total loss,
// or with the range's keys those with no stopped corner first), then volume, core, material name and
// stack, then the stopped ones by core, material and stack. A range the ranking refuses
// (RangeOfRanking) ranks by the total loss. The result goes into `candidates`, whose storage is
// reused. Returns false when the stop flag ended it early; the candidates are then unusable.
bool SweepCandidates(const ChokeDesign& design, std::span<const AdviserCore> cores, CandidateList& candidates,
                     SweepWorkspace& workspace, const SweepControl& control = {}, const Ranking& ranking = {});

// The same in fresh storage, on every processor.
CandidateList SweepCandidates(const ChokeDesign& design, std::span<const AdviserCore> cores,
                              const Ranking& ranking = {}, MaterialSet materials = MaterialSet::All);

// Puts candidates into the order of a sweep by the key and marks their front, as a sweep does; the
// range's keys take the candidates' range figures as they are.
void OrderCandidates(CandidateList& candidates, RankKey key = RankKey::Ptot);

// Marks the completed candidates that no other completed candidate dominates: one with a total loss
// and a volume lower than or equal to its own, one of them strictly lower.
void MarkParetoFront(CandidateList& candidates);

// The front among the candidates `shown` alone (indices of completed candidates, in any order), as a
// filter leaves them: one flag per candidate of `candidates`, set for those on it.
std::vector<bool> ParetoFrontAmong(std::span<const Candidate> candidates, std::span<const int> shown);

// The result texts exactly as the main window shows them for a design candidate; empty when it
// stopped. A PFC candidate's texts leave its inductance (Lnom) empty: it has none at a rated current.
ResultTexts CandidateResultTexts(const Candidate& candidate);

// The outside size of the candidate's stack: outer and inner diameter and height of the stack, mm.
struct StackSize {
    double OD, ID, H;
};
StackSize CandidateStackSize(const Candidate& candidate, std::span<const AdviserCore> cores);

// The window area of the candidate's ring, mm²: the stack's window is that of one ring.
double CandidateWindowArea(const Candidate& candidate, std::span<const AdviserCore> cores);

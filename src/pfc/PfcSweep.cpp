#include "pfc/PfcSweep.h"

#include "calc/InputCheck.h"
#include "pfc/PfcCalculation.h"

#include <algorithm>

namespace {

class PfcCalculation : public CandidateCalculation {
public:
    explicit PfcCalculation(PfcDesign design) : m_design(std::move(design))
    {
        m_case = ReadPfcCase(m_design);
        // The sweep sets the stack itself: the design's own count does not matter here.
        m_case.stack = 1;
        m_refused = FindRejectedPfcInput(m_case).has_value();
    }

    bool Refused(const CoreNumbers& stack) const override
    {
        return m_refused || FindRejectedCore(stack).has_value();
    }

    void Calculate(const Material& material, const CoreNumbers& stack, Candidate& c) const override
    {
        const PfcNumbers n = ComputePfcNumbers(m_case, material, stack, false);
        c.outcome = n.outcome;
        if (!IsCompleted(n.outcome)) return;
        const PfcLine& g = n.Governing();
        c.shown = {n.L_crest,
                   n.L0,
                   n.turns.mue,
                   n.turns.AL,
                   std::max(n.low.Bmax, n.high.Bmax),
                   std::max(n.low.dI_max, n.high.dI_max),
                   std::max(n.low.I_peak, n.high.I_peak),
                   n.wire.dw,
                   n.copper.Kfill,
                   n.copper.Jmax,
                   g.losses.lw,
                   g.losses.Rw,
                   g.losses.Pcore,
                   g.losses.Pwind,
                   g.losses.Ptot,
                   g.losses.dT,
                   n.turns.N,
                   n.wire.strands};
    }

private:
    PfcDesign m_design;
    PfcCase m_case{};
    bool m_refused = false;
};

}  // namespace

bool SweepPfcCandidates(const PfcDesign& design, std::span<const AdviserCore> cores, std::vector<Candidate>& candidates,
                        SweepWorkspace& workspace, const SweepControl& control)
{
    return SweepCandidates(PfcCalculation(design), cores, candidates, workspace, control);
}

std::vector<Candidate> SweepPfcCandidates(const PfcDesign& design, std::span<const AdviserCore> cores,
                                          MaterialSet materials)
{
    std::vector<Candidate> candidates;
    SweepWorkspace workspace;
    SweepPfcCandidates(design, cores, candidates, workspace, {.materials = materials});
    return candidates;
}

/*
 * Runs the adviser's candidate sweep for a PFC choke. PfcCalculation reads and checks the design's
 * inputs once, when it is constructed. SweepCandidates then asks Refused about each stack and
 * calls Calculate for each material and stack it tries, which fills the Candidate's shown figures
 * from ComputePfcNumbers. The two SweepPfcCandidates overloads differ only in whether the caller
 * supplies the storage and the control.
 */
#include "pfc/PfcSweep.h"

#include "calc/InputCheck.h"
#include "analysis/ResultCaptions.h"
#include "pfc/PfcCalculation.h"
#include "pfc/PfcTable.h"

#include <algorithm>

namespace {

class PfcCalculation : public CandidateCalculation {
public:
    explicit PfcCalculation(PfcDesign design) : m_design(std::move(design))
    {
        m_case = ReadPfcCase(m_design);
        // The sweep sets the stack itself: the design's own count does not matter here.
        m_case.stack = 1;
        // The input refusal is found once here. Refused returns it ahead of any stack check, so a
        // refused input refuses every stack with the same text.
        m_refusal = FindRejectedPfcInput(m_case);
    }

    CandidateKind Kind() const override { return CandidateKind::Pfc; }

    std::optional<QString> Refused(const CoreNumbers& stack) const override
    {
        return m_refusal ? m_refusal : FindRejectedCore(stack);
    }

    void Calculate(const Material& material, const CoreNumbers& stack, Candidate& c) const override
    {
        const PfcNumbers n = ComputePfcNumbers(m_case, material, stack, false);
        c.outcome = n.outcome;
        // A stopped candidate gets only its outcome, and its shown figures are not written.
        if (!IsCompleted(n.outcome)) return;
        // Losses, wire length, resistance and temperature rise come from the governing line, while
        // field, ripple and peak current take the larger value of the two lines.
        const PfcLine& g = n.Governing();
        c.shown = {.Lcrest = n.L_crest,
                   .L0 = n.L0,
                   .mue = n.turns.mue,
                   .AL = n.turns.AL,
                   .Bmax = std::max(n.low.Bmax, n.high.Bmax),
                   .dI = std::max(n.low.dI_max, n.high.dI_max),
                   .Ipk = std::max(n.low.I_peak, n.high.I_peak),
                   .dw = n.wire.dw,
                   .Kfill = n.copper.Kfill,
                   .Jmax = n.copper.Jmax,
                   .lw = g.losses.lw,
                   .Rw = g.losses.Rw,
                   .Pcore = g.losses.Pcore,
                   .Pwind = g.losses.Pwind,
                   .Ptot = g.losses.Ptot,
                   .dT = g.losses.dT,
                   .N = n.turns.N,
                   .strands = n.wire.strands};
        c.Awind = float(g.losses.Awind);  // the same winding on both lines
    }

private:
    PfcDesign m_design;
    PfcCase m_case{};
    std::optional<QString> m_refusal;
};

}  // namespace

bool SweepPfcCandidates(const PfcDesign& design, std::span<const AdviserCore> cores, CandidateList& candidates,
                        SweepWorkspace& workspace, const SweepControl& control)
{
    return SweepCandidates(PfcCalculation(design), cores, candidates, workspace, control);
}

CandidateList SweepPfcCandidates(const PfcDesign& design, std::span<const AdviserCore> cores,
                                 MaterialSet materials)
{
    CandidateList candidates;
    SweepWorkspace workspace;
    SweepPfcCandidates(design, cores, candidates, workspace, {.materials = materials});
    return candidates;
}

QString CandidateInductanceHeading(CandidateKind kind)
{
    // Only PFC candidates head the column with the crest inductance symbol "L_crest"; every other
    // kind gets the main design's Lnom heading.
    return kind == CandidateKind::Pfc ? PfcCrestInductanceFigure().symbol : ColumnHeading(Figure::Lnom);
}

#include "pfc/PfcWarnings.h"

#include "analysis/DesignCurves.h"
#include "calc/Constants.h"

#include <algorithm>

std::vector<DesignWarning> PfcWarnings(const CalculatedPfc& run, double wireRating_C)
{
    if (!run.Completed()) return {StopWarning(run.messages)};
    const PfcLine& low = run.n.low;
    const PfcLine& high = run.n.high;
    WarningFigures f;
    f.Twinding_C = kAmbient_C + std::max(low.losses.dT, high.losses.dT);
    f.wireRating_C = wireRating_C;
    // The choke is rated for the low line's crest current, the largest of the half cycles.
    f.dI_A = std::max(low.dI_max, high.dI_max);
    f.Irated_A = std::max(low.Ipk, high.Ipk);
    f.Kfill = run.n.copper.Kfill;
    f.Hpk_Apm = std::max(low.H_peak, high.H_peak);
    f.HcurveEnd_Apm = CurveEndField(*run.material);
    return WarningsOf(f);
}

#include "calc/CalculationRun.h"

#include "calc/Constants.h"
#include "calc/InputCheck.h"
#include "calc/Losses.h"
#include "calc/MagneticDesign.h"
#include "calc/Messages.h"
#include "calc/NumberFormat.h"
#include "calc/WindingDesign.h"
#include "calc/WireTable.h"
#include "cores/CoreEntry.h"

#include <cmath>
#include <initializer_list>
#include <tuple>

namespace {

// Everything a completed run shows, as numbers.
struct ShownValues {
    double Lnom, L0, mue, AL, Bmax, dI, Ipk, dw, Kfill, Jmax, lw, Rw, Pcore, Pwind, Ptot, dT;
    int N, strands;
};

bool AllFinite(const ShownValues& v)
{
    for (double x : {v.Lnom, v.L0, v.mue, v.AL, v.Bmax, v.dI, v.Ipk, v.dw, v.Kfill, v.Jmax, v.lw, v.Rw, v.Pcore,
                     v.Pwind, v.Ptot, v.dT})
        if (!std::isfinite(x)) return false;
    return true;
}

void WriteResults(ResultTexts& r, const ShownValues& v)
{
    std::tie(r.Lnom, r.LnomUnit) = InductanceText(v.Lnom);
    std::tie(r.L0, r.L0Unit) = InductanceText(v.L0);
    r.N = QString::number(v.N);
    r.dw = FormatFixed(v.dw, 2);
    r.strands = QString::number(v.strands);
    r.mue = FormatFixed(v.mue, 1);
    r.AL = FormatFixed(v.AL * 1000.0, 1);  // nH per turn²
    r.Bmax = FormatFixed(v.Bmax, 3);
    r.Ipk = FormatFixed(v.Ipk, 3);
    r.dI = FormatFixed(v.dI, 3);
    r.Jmax = FormatFixed(v.Jmax, 3);
    r.Kfill = FormatFixed(v.Kfill, 3);
    r.Pcore = FormatFixed(v.Pcore, 3);
    r.Pwind = FormatFixed(v.Pwind, 3);
    r.Ptot = FormatFixed(v.Ptot, 3);
    r.lw = FormatFixed(v.lw, 3);
    r.dT = FormatFixed(v.dT, 0);
    std::tie(r.Rw, r.RwUnit) = ResistanceText(v.Rw);
}

// The wire for the design: the wanted diameter (with its write-backs and notice) or the automatic choice.
std::optional<WireChoice> ChooseWire(ChokeDesign& d, const InputNumbers& in, const WindingCurrents& currents,
                                     double delta, CalculationListener& listener)
{
    if (!d.use_D) return ChooseWireAutomatic(currents, in.j, delta);
    const auto wanted = ChooseWireWanted(in.dprov, currents, in.j, delta);
    if (!wanted) return std::nullopt;
    if (wanted->cappedTo1_5) d.dprov = FormatFixed(1.5, 3);
    if (wanted->replaced) {
        listener.ShowMessage(WireReplacedMessage(wanted->wantedBeforeNotice, wanted->dprov));
        d.dprov = FormatFixed(wanted->dprov, 2);
    }
    return wanted->wire;
}

}  // namespace

RunOutcome RunCalculation(ChokeDesign& d, CalculationListener& listener)
{
    const InputNumbers in = ReadInputNumbers(d);
    d.result.clear();
    ComputeCoreGeometry(d);

    // A stop before the winding: the message first, then the emptied results.
    const auto stop = [&listener](RunOutcome outcome, const QString& message) {
        listener.ShowMessage(message);
        listener.Refresh();
        return outcome;
    };

    if (const auto rejected = FindRejectedInput(d, in)) return stop(RunOutcome::StoppedByInput, *rejected);
    const Material* material = FindMaterial(d.mater);
    if (!material) return stop(RunOutcome::StoppedByMaterial, UnknownMaterialMessage(d.mater));

    const double delta = SkinDepth(in.F);
    const OperatingPoint op =
        ComputeOperatingPoint({d.another != 0, d.us_Imin != 0, in.L, in.Uimp, in.Udc, in.Inom, in.Imin, in.F});
    if (d.us_Imin && !(op.L > 0)) return stop(RunOutcome::StoppedByInput, NoRippleMessage());

    const CoreNumbers& core = d.coreValue;
    const MagneticCore magneticCore{core.AeStack, core.le};
    const TurnsOutcome turnsOutcome = FindTurns(*material, magneticCore, op, in.Inom);
    if (turnsOutcome.tooLarge) return stop(RunOutcome::StoppedByNonFinite, OutOfRangeMessage());
    if (!turnsOutcome.turns) return stop(RunOutcome::StoppedByField, kFieldTooHighMessage);
    const TurnsResult& turns = *turnsOutcome.turns;
    const auto rated = ComputeRatedValues(*material, magneticCore, op, turns, in.Inom, in.F);
    if (!rated) return stop(RunOutcome::StoppedByField, kFieldTooHighMessage);

    const WindingCurrents currents = ComputeWindingCurrents(in.Inom, rated->dI, in.j);
    const auto wire = ChooseWire(d, in, currents, delta, listener);
    if (!wire) return stop(RunOutcome::StoppedByNonFinite, OutOfRangeMessage());
    const CopperFigures copper = ComputeCopperFigures(*wire, currents, turns.N, core.An);

    const long long passes = (long long)wire->strands * turns.N;
    const double dpitch = WirePitch(WireTable()[std::size_t(wire->wireRow)].insulated);
    const LayerModel layers = FillLayers(dpitch, core.OD, core.ID, core.H, passes);
    if (layers.tooManyLayers) return stop(RunOutcome::StoppedByNonFinite, OutOfRangeMessage());
    if (passes > layers.capacity) {
        listener.Refresh();
        listener.ShowMessage(kWindowTooSmallMessage);
        return RunOutcome::StoppedByWindow;
    }

    const LossResult losses = ComputeLosses(
        {passes, wire->strands, wire->Sstrand, currents.Irms, rated->Pv, core.OD, core.ID, core.H, core.Ve}, layers);

    const ShownValues shown{rated->Lnom, rated->L0,   turns.mue,    turns.AL,     rated->Bmax,  rated->dI,
                            rated->Ipk,  wire->dw,    copper.Kfill, copper.Jmax,  losses.lw,    losses.Rw,
                            losses.Pcore, losses.Pwind, losses.Ptot, losses.dT,   turns.N,      wire->strands};
    if (!AllFinite(shown)) return stop(RunOutcome::StoppedByNonFinite, OutOfRangeMessage());
    WriteResults(d.result, shown);
    listener.Refresh();

    if (copper.Kfill > kFillWarningLimit) {
        listener.ShowMessage(kFillWarningMessage);
        return RunOutcome::CompletedWithFillWarning;
    }
    return RunOutcome::Completed;
}

#include "calc/CalculationRun.h"

#include "calc/DesignNumbers.h"
#include "calc/InputCheck.h"
#include "calc/Messages.h"
#include "calc/NumberFormat.h"
#include "cores/CoreEntry.h"

namespace {

// The wanted diameter's write-backs and notice, made while the wire is chosen: before any
// message that a later step may raise.
void ApplyWantedWire(ChokeDesign& d, const WantedWireChoice& wanted, CalculationListener& listener)
{
    if (wanted.cappedTo1_5) d.dprov = FormatFixed(1.5, 3);
    if (wanted.replaced) {
        listener.ShowMessage(WireReplacedMessage(wanted.wantedBeforeNotice, wanted.dprov));
        d.dprov = FormatFixed(wanted.dprov, 2);
    }
}

}  // namespace

RunOutcome RunCalculation(ChokeDesign& d, CalculationListener& listener)
{
    const InputNumbers in = ReadInputNumbers(d);
    d.result.clear();
    ComputeCoreGeometry(d);

    // A stop before the fit test: the message first, then the emptied results.
    const auto stop = [&listener](RunOutcome outcome, const QString& message) {
        listener.ShowMessage(message);
        listener.Refresh();
        return outcome;
    };

    if (const auto rejected = FindRejectedInput(d, in)) return stop(RunOutcome::StoppedByInput, *rejected);
    const Material* material = FindMaterial(d.mater);
    if (!material) return stop(RunOutcome::StoppedByMaterial, UnknownMaterialMessage(d.mater));

    const DesignNumbers n = ComputeDesignNumbers(DesignCaseOf(d, in), *material, d.coreValue);
    if (n.wanted) ApplyWantedWire(d, *n.wanted, listener);

    switch (n.outcome) {
    case RunOutcome::StoppedByInput: return stop(n.outcome, NoRippleMessage());
    case RunOutcome::StoppedByField: return stop(n.outcome, kFieldTooHighMessage);
    case RunOutcome::StoppedByNonFinite: return stop(n.outcome, OutOfRangeMessage());
    case RunOutcome::StoppedByWindow:
        listener.Refresh();
        listener.ShowMessage(kWindowTooSmallMessage);
        return n.outcome;
    case RunOutcome::StoppedByMaterial:  // found above
    case RunOutcome::Completed:
    case RunOutcome::CompletedWithFillWarning: break;
    }

    d.result = FormatResultTexts(n.shown);
    listener.Refresh();
    if (n.outcome == RunOutcome::CompletedWithFillWarning) listener.ShowMessage(kFillWarningMessage);
    return n.outcome;
}

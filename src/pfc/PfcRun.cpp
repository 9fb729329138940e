/*
 * Runs one PFC calculation for the window's design. It reads and checks the inputs, builds the
 * stacked core from the ring, finds the material and computes the numbers. Each stop appends one
 * message and returns its outcome, so the order of the checks sets which message the user sees
 * first. The CalculatedPfc that comes back holds the case, core, material, numbers, messages and a
 * copy of the design as the run left it.
 */
#include "pfc/PfcRun.h"

#include "calc/CoreGeometry.h"
#include "calc/InputCheck.h"
#include "calc/Messages.h"
#include "calc/StopMessages.h"
#include "calc/WantedWire.h"
#include "cores/CoreSelection.h"

#include <QCoreApplication>

namespace {

QString UnknownCoreMessage(const QString& name)
{
    return QCoreApplication::translate("Messages", "Расчеты прерваны.\nСердечник «%1» не найден в базе сердечников.\n"
                          "Выберите сердечник из списка или добавьте его в базу.")
        .arg(name);
}

RunOutcome Run(PfcDesign& d, const std::optional<CoreEntry>& ring, CalculatedPfc& run)
{
    run.c = ReadPfcCase(d);
    // Lets each early exit record its message and return its outcome in one statement.
    const auto stop = [&run](RunOutcome outcome, const QString& message) {
        run.messages << message;
        return outcome;
    };
    if (const auto rejected = FindRejectedPfcInput(run.c)) return stop(RunOutcome::StoppedByInput, *rejected);
    if (!ring) return stop(RunOutcome::StoppedByInput, UnknownCoreMessage(d.core));
    // Only stack counts from 1 to kPfcMaxStack reach this line, because FindRejectedPfcInput
    // checked the count first.
    run.core = StackOf(*ring, run.c.stack);
    if (const auto rejected = FindRejectedCore(run.core)) return stop(RunOutcome::StoppedByInput, *rejected);
    const std::shared_ptr<const Material> material = FindMaterial(d.mater);
    if (!material) return stop(RunOutcome::StoppedByMaterial, UnknownMaterialMessage(d.mater));

    run.material = material;
    run.n = ComputePfcNumbers(run.c, *material, run.core);
    // The wanted-wire notice is added before the outcome test, so it is kept even when the run
    // then stops.
    if (run.n.wanted)
        if (const QString notice = WriteBackWantedWire(*run.n.wanted, d.dprov, run.c.dprov); !notice.isEmpty())
            run.messages << notice;
    if (!IsCompleted(run.n.outcome)) return stop(run.n.outcome, StopMessage(run.n.outcome));
    // A fill warning still counts as completed; it only adds the message.
    if (run.n.outcome == RunOutcome::CompletedWithFillWarning) run.messages << Translated("Messages", kFillWarningMessage);
    return run.n.outcome;
}

}  // namespace

// A scratch ChokeDesign is used so that the ring's values are taken exactly as the main
// calculation takes them, before the stack geometry is applied.
CoreNumbers StackOf(const CoreEntry& ring, int stack)
{
    ChokeDesign scratch;
    TakeCoreValues(scratch, ring);
    CoreNumbers core = scratch.coreValue;
    ComputeStackGeometry(core, stack);
    return core;
}

// An empty name finds nothing without searching.
std::optional<CoreEntry> FindPfcCore(const CoreCatalogue& catalogue, const QString& name)
{
    if (name.isEmpty()) return std::nullopt;
    std::optional<int> index;
    // An exact name wins and ends the loop at its first match; only when there is none is a prefix
    // match tried.
    for (qsizetype i = 0; i < catalogue.coreList.size() && !index; ++i)
        if (catalogue.coreList[i] == name) index = int(i);
    if (!index) index = FindCoreStartingWith(catalogue.coreList, name);
    if (!index) return std::nullopt;
    return ReadCoreEntry(catalogue, catalogue.coreList[*index]);
}

CalculatedPfc RunPfcCalculation(PfcDesign& design, const std::optional<CoreEntry>& ring)
{
    CalculatedPfc run;
    run.outcome = Run(design, ring, run);
    // Copied after Run, so the record holds the design texts as the run left them.
    run.design = design;
    return run;
}

CalculatedPfc RunPfcCalculation(PfcDesign& design, const CoreCatalogue& catalogue)
{
    return RunPfcCalculation(design, FindPfcCore(catalogue, design.core));
}

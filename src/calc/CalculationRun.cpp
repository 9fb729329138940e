/*
 * Runs one calculation of a design and keeps its record. RunCalculation wraps the caller's
 * listener so every message is both shown and stored in the record. Run then reads the inputs,
 * clears the result texts, derives the core geometry, checks the inputs and the material, computes
 * the numbers, and writes the result texts only for a completed outcome. The design is copied into
 * the record after Run, so the record holds the write-backs and result texts.
 */
#include "calc/CalculationRun.h"

#include "calc/CoreGeometry.h"
#include "calc/DesignNumbers.h"
#include "calc/InputCheck.h"
#include "calc/Messages.h"
#include "calc/StopMessages.h"
#include "calc/WantedWire.h"

namespace {

// Passes every message and refresh on, and keeps the messages for the run's record.
class RecordingListener : public CalculationListener {
public:
    RecordingListener(CalculationListener& inner, QStringList& messages) : m_inner(inner), m_messages(messages) {}
    void ShowMessage(const QString& text) override
    {
        m_messages << text;
        m_inner.ShowMessage(text);
    }
    void Refresh() override { m_inner.Refresh(); }

private:
    CalculationListener& m_inner;
    QStringList& m_messages;
};

RunOutcome Run(ChokeDesign& d, CalculatedDesign& run, CalculationListener& listener)
{
    const InputNumbers in = ReadInputNumbers(d);
    // Cleared before any check, so a run that stops leaves no result texts from an earlier run.
    d.result.clear();
    ComputeCoreGeometry(d);
    // Taken before the checks, so even a run stopped by its inputs keeps the core.
    run.core = d.coreValue;

    // A stop before the fit test: the message first, then the emptied results.
    const auto stop = [&listener](RunOutcome outcome, const QString& message) {
        listener.ShowMessage(message);
        listener.Refresh();
        return outcome;
    };

    if (const auto rejected = FindRejectedInput(d, in)) return stop(RunOutcome::StoppedByInput, *rejected);
    const std::shared_ptr<const Material> material = FindMaterial(d.mater);
    if (!material) return stop(RunOutcome::StoppedByMaterial, UnknownMaterialMessage(d.mater));

    run.c = DesignCaseOf(d, in);
    // Set only once the inputs and material passed, which is what HasNumbers tests.
    run.material = material;
    run.n = ComputeDesignNumbers(run.c, *material, run.core);
    const DesignNumbers& n = run.n;
    // The wanted diameter's write-backs and notice come before any message of a later step.
    if (n.wanted)
        if (const QString notice = WriteBackWantedWire(*n.wanted, d.dprov, run.c.in.dprov); !notice.isEmpty())
            listener.ShowMessage(notice);

    if (!IsCompleted(n.outcome)) {
        const QString message = StopMessage(n.outcome);
        // A stop by the window reverses the order: the listener refreshes first, then the message
        // is shown.
        if (n.outcome != RunOutcome::StoppedByWindow) return stop(n.outcome, message);
        listener.Refresh();
        listener.ShowMessage(message);
        return n.outcome;
    }

    d.result = FormatResultTexts(n.shown);
    listener.Refresh();
    // The fill warning comes after the refresh, so the results are already shown beneath it.
    if (n.outcome == RunOutcome::CompletedWithFillWarning) listener.ShowMessage(Translated("Messages", kFillWarningMessage));
    return n.outcome;
}

}  // namespace

CalculatedDesign RunCalculation(ChokeDesign& d, CalculationListener& listener)
{
    CalculatedDesign run;
    RecordingListener recording(listener, run.messages);
    run.outcome = Run(d, run, recording);
    // Copied after Run so the record's design holds the write-backs and the result texts just
    // written.
    run.design = d;
    return run;
}

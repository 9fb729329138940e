/*
 * Runs the PFC command. RunPfcCommand starts from an optional design file, applies each --set,
 * loads the core catalogue, and then either ranks every core, material and stack, or calculates
 * the one choke. For the single choke it prints the report and, after a completed run, writes the
 * SPICE model that --spice asks for. Every error goes through Fail, which supplies the exit
 * status.
 */
#include "cli/PfcCli.h"

#include <QCoreApplication>

#include "cli/CliOutput.h"
#include "cli/PfcReport.h"
#include "cli/RankReport.h"
#include "pfc/PfcFile.h"
#include "pfc/PfcSpiceModel.h"
#include "pfc/PfcSweep.h"

#include <QFileInfo>

#include <algorithm>
#include <cstdio>

namespace {

// The model --spice asks for, after a completed run only.
int WriteModel(const CliOptions& options, const CalculatedPfc& run, int status)
{
    // Without --spice the status passed in is returned unchanged.
    if (options.exports.spiceFile.isEmpty()) return status;
    const QString& file = options.exports.spiceFile;
    // The subcircuit is named after the model file's name, without its directory.
    const SpiceModelText model =
        BuildPfcSpiceModel(run, options.exports.dialect, SubcircuitNameForFile(QFileInfo(file).fileName()));
    // An empty model text means the model could not be built; that counts as stopped. A file that
    // cannot be written returns the usage status.
    if (model.text.isEmpty()) return Fail(kExitStopped, model.error);
    const FileWriteResult written = WriteSpiceModel(file, model.text);
    return written.written ? status : Fail(kExitUsage, written.error);
}

// --pfc --rank: every core × material × stack of the catalogue for the PFC inputs.
int Rank(const PfcDesign& design, const CoreCatalogue& catalogue, const QString& catalogueFile, const CliOptions& options)
{
    const std::vector<AdviserCore> cores = ReadAdviserCores(catalogue);
    if (cores.empty())
        return Fail(kExitStopped,
                    QCoreApplication::translate("Cli", "в базе сердечников «%1» нет ни одного сердечника: подбирать не из чего").arg(catalogueFile));
    CandidateList candidates;
    SweepWorkspace workspace;
    SweepControl control;
    control.materials = options.materials;
    // The sweep fills candidates and keeps in workspace the refusal it met, which
    // NothingRankedMessage uses below.
    SweepPfcCandidates(design, cores, candidates, workspace, control);
    const auto anyCompleted = [&] {
        return std::any_of(candidates.begin(), candidates.end(), [](const Candidate& c) { return IsCompleted(c.outcome); });
    };
    // Completion is checked before KeepFitting and again after it. Completed before but not after
    // gives the "nothing fits the size" message rather than "nothing calculated".
    const bool calculated = anyCompleted();
    KeepFitting(candidates, cores, options.space);
    // The output is printed before the exit status is chosen, whatever the outcome.
    Print(stdout, RankOutput(candidates, cores, options.json, options.table));
    if (anyCompleted()) return kExitCompleted;
    if (calculated) return Fail(kExitStopped, NothingFitsMessage());

    // Nothing completed: say why, with the refusal the sweep met when every candidate was refused.
    return Fail(kExitStopped, NothingRankedMessage(candidates, workspace.Refusal()));
}

}  // namespace

int RunPfcCommand(const CliOptions& options)
{
    PfcDesign design;
    // Without a design file, the calculation starts from PfcDesign's defaults.
    if (!options.designFile.isEmpty()) {
        const PfcReadResult read = ReadPfcFile(options.designFile, design);
        if (!read.read) return Fail(kExitUsage, read.error);
    }
    // Each --set is applied after the file and in order, so a later --set of the same key replaces
    // an earlier one. SetPfcInput's return value is not checked.
    for (const auto& [key, value] : options.sets) SetPfcInput(design, key, value);

    const CliCatalogue loaded = LoadCliCatalogue(options);
    // A catalogue that failed to load returns the status LoadCliCatalogue gave.
    if (loaded.failure) return *loaded.failure;
    const CoreCatalogue& catalogue = loaded.catalogue;
    const QString& catalogueFile = loaded.file;
    if (options.rank) return Rank(design, catalogue, catalogueFile, options);

    const CalculatedPfc run = RunPfcCalculation(design, catalogue);
    Print(stdout, options.json ? PfcReportAsJson(run) : PfcReportAsText(run));
    // A stopped run has already printed its report. Its last message goes to the error stream, and
    // no SPICE model is written.
    if (!run.Completed())
        return Fail(kExitStopped, QCoreApplication::translate("Cli", "расчет прерван: %1").arg(run.messages.isEmpty() ? QString()
                                                                                               : run.messages.last()));
    return WriteModel(options, run, kExitCompleted);
}

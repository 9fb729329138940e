// kalvex-cli: one calculation of a choke design from the command line, as the button "Рассчитать!" does.

#include "advise/CoreSweep.h"
#include "analysis/DesignAnalysis.h"
#include "calc/CalculationRun.h"
#include "cli/CliExports.h"
#include "cli/CliOptions.h"
#include "cli/CliOutput.h"
#include "cli/CliReport.h"
#include "cli/CompareCli.h"
#include "cli/MaterialsReport.h"
#include "cli/PfcCli.h"
#include "cli/RankReport.h"
#include "cores/CoreCatalogue.h"
#include "cores/CoreSelection.h"
#include "files/DesignFile.h"
#include "files/ProgramLanguage.h"
#include "files/UserMaterialLibrary.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>

namespace {

// The messages of the run, kept in the order the window shows them; nothing to refresh here.
class MessageCollector : public CalculationListener {
public:
    // Every message is appended in arrival order, so the last one is the stop reason when a run
    // stops.
    void ShowMessage(const QString& text) override { messages << text; }
    void Refresh() override {}
    QStringList messages;
};


// --rank: every core × material × stack of the catalogue for the design's electrical inputs.
int Rank(const ChokeDesign& design, const CoreCatalogue& catalogue, const QString& catalogueFile,
         const CliOptions& options)
{
    // Without cores the sweep has nothing to try, so the run stops here naming the catalogue file.
    const std::vector<AdviserCore> cores = ReadAdviserCores(catalogue);
    if (cores.empty())
        return Fail(kExitStopped, QCoreApplication::translate("Cli", "в базе сердечников «%1» нет ни одного сердечника: подбирать не из "
                                                 "чего")
                                      .arg(catalogueFile));
    // --range orders by the key it chose; otherwise the AC flag picks total loss with AC
    // resistance, else plain total loss.
    const RankKey key = options.range ? options.rangeKey : options.orderByAc ? RankKey::AcPtot : RankKey::Ptot;
    const Ranking ranking{key, options.rangeTexts, options.tolerance_pct};
    CandidateList candidates;
    SweepWorkspace workspace;
    SweepControl control;
    control.materials = options.materials;
    SweepCandidates(design, cores, candidates, workspace, control, ranking);
    // Taken before KeepFitting: set against the check after it, this tells "nothing fits the
    // space" apart from "nothing completed".
    const bool anyCompleted = std::any_of(candidates.begin(), candidates.end(),
                                          [](const Candidate& c) { return IsCompleted(c.outcome); });
    // A range the design's own inputs make no sense of is the design's fault, said below.
    if (options.range && anyCompleted)
        if (const RangeReading range = RangeOfRanking(design, ranking); range.error)
            return Fail(kExitUsage, QStringLiteral("--set ") + RangeInputKeyMessage(*range.error) +
                                        QCoreApplication::translate("Cli", "\nСправка: kalvex-cli --help"));
    // The range check above runs before this filter, so a bad range is reported even when no
    // candidate would fit.
    KeepFitting(candidates, cores, options.space);
    Print(stdout, RankOutput(candidates, cores, options.json, options.table, options.range, options.orderByAc));
    // Output has already been printed, so the exit code alone tells the three outcomes apart.
    if (std::any_of(candidates.begin(), candidates.end(), [](const Candidate& c) { return IsCompleted(c.outcome); }))
        return kExitCompleted;
    if (anyCompleted) return Fail(kExitStopped, NothingFitsMessage());

    // Nothing completed: say why, with the refusal the sweep met when every candidate was refused.
    return Fail(kExitStopped, NothingRankedMessage(candidates, workspace.Refusal()));
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    // Drops the program's own path so the parser sees only the options.
    arguments.removeFirst();

    // The system's language, or the one --lang names; a usage error speaks the latter as well.
    SetProgramLanguage(app, SystemLanguage());
    // The first parse runs in the system language; its only use here is to learn whether --lang
    // asks for another one.
    CliParseResult parsed = ParseCliArguments(arguments);
    if (parsed.options.language && *parsed.options.language != ProgramLanguage()) {
        SetProgramLanguage(app, *parsed.options.language);
        // Parsing again under the new language makes any usage error come out in the language
        // --lang named.
        parsed = ParseCliArguments(arguments);
    }
    if (!parsed.error.isEmpty())
        return Fail(kExitUsage, parsed.error + QCoreApplication::translate("Cli", "\nСправка: kalvex-cli --help"));
    const CliOptions& options = parsed.options;
    if (options.help) {
        Print(stdout, CliHelpText().toUtf8());
        return kExitCompleted;
    }
    if (options.version) {
        Print(stdout, QByteArrayLiteral("kalvex-cli " KALVEX_VERSION "\n"));
        return kExitCompleted;
    }
    // The user's own materials of the working folder join the list; a fault of the file is said once.
    UserMaterials userMaterials;
    // A fault in the user's materials file is printed but does not stop the run.
    if (const QString message = LoadUserMaterialsIntoList(userMaterials); !message.isEmpty())
        Print(stderr, (message + u'\n').toUtf8());
    if (options.listMaterials) {
        Print(stdout, MaterialsOutput(options.json));
        return kExitCompleted;
    }
    // These two commands run before any design file or catalogue is read; with both flags, --pfc
    // is the one run.
    if (options.pfc) return RunPfcCommand(options);
    if (options.compare) return RunCompareCommand(options);

    ChokeDesign design;
    if (!options.designFile.isEmpty()) {
        const DesignReadResult read = ReadDesignFile(options.designFile, design);
        if (!read.read) return Fail(kExitUsage, read.error);
    }
    // The --set inputs are applied after the design file is read, so they act on top of its
    // values.
    for (const auto& [key, value] : options.sets) SetDesignInput(design, key, value);

    CliCatalogue loaded = LoadCliCatalogue(options);
    // The failure already carries the exit code to return.
    if (loaded.failure) return *loaded.failure;
    CoreCatalogue& catalogue = loaded.catalogue;
    const QString& catalogueFile = loaded.file;
    // Ranking sweeps the whole catalogue, so no core is chosen by name first.
    if (options.rank) return Rank(design, catalogue, catalogueFile, options);

    CliReport report;
    report.design = &design;
    const QString wanted = design.core;
    int status = kExitStopped;
    // On failure the code Fail returns is dropped: status stays stopped, and the report is still
    // printed with outcome NoCore.
    if (!SelectCoreByName(catalogue, design, wanted)) {
        report.outcome = CliOutcome::NoCore;
        Fail(kExitStopped, QCoreApplication::translate("Cli", "ни один сердечник базы «%1» не начинается с «%2», а в базе не больше шести "
                                          "сердечников: сердечник не выбран, расчет не выполнен")
                               .arg(catalogueFile, wanted));
    } else {
        MessageCollector collector;
        report.run = RunCalculation(design, collector);
        const RunOutcome outcome = report.run->outcome;
        report.messages = collector.messages;
        // The table has no place for the run's notices; a stop reports its own message below.
        if (options.table) {
            // On a stop, the last message is the stop reason, which the other branch reports
            // itself, so it is left out here; a stop with no messages gives −1 notices and the
            // loop prints none.
            const qsizetype notices = collector.messages.size() - (IsCompleted(outcome) ? 0 : 1);
            for (qsizetype k = 0; k < notices; ++k) Fail(kExitCompleted, collector.messages[k].simplified());
        }
        if (IsCompleted(outcome)) {
            report.outcome = CliOutcome::Completed;
            status = kExitCompleted;
            // Analysis is built only for JSON output, so the range refusal checked below can only
            // show up with --json.
            if (options.json) report.analysis = AnalyseDesign(*report.run, {options.tolerance_pct, options.rangeTexts});
            report.curves = options.curves;
            report.range = options.range;
            report.strands = options.strands;
            if (options.range && report.analysis && report.analysis->figures.rangeRefusal)
                return Fail(kExitUsage, QStringLiteral("--set ") +
                                            RangeInputKeyMessage(*report.analysis->figures.rangeRefusal) +
                                            QCoreApplication::translate("Cli", "\nСправка: kalvex-cli --help"));
        } else {
            report.outcome = CliOutcome::Stopped;
            // The stop is said with the run's last message, or with empty text when the run gave
            // none.
            Fail(kExitStopped, QCoreApplication::translate("Cli", "расчет прерван: %1").arg(collector.messages.isEmpty()
                                                                           ? QString()
                                                                           : collector.messages.last()));
        }
    }
    // A table format wins over --json, and plain text is used when neither is asked for.
    const QByteArray out = options.table ? ReportAsTable(report, *options.table)
                           : options.json      ? ReportAsJson(report)
                                               : ReportAsText(report);
    Print(stdout, out);

    // Export follows printing, so a failed export still leaves the report on stdout; a write fault
    // exits as a usage error, any other failure as stopped.
    if (const SpiceExportOutcome model = ExportSpiceModel(options.exports, report); model.failed)
        return Fail(model.writeFault ? kExitUsage : kExitStopped, model.message);
    return status;
}

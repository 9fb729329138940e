#include "cli/PfcCli.h"

#include "cli/PfcReport.h"
#include "cli/RankReport.h"
#include "pfc/PfcFile.h"
#include "pfc/PfcSpiceModel.h"
#include "pfc/PfcSweep.h"

#include <QFileInfo>

#include <algorithm>
#include <cstdio>

namespace {

enum ExitStatus { kExitCompleted = 0, kExitStopped = 1, kExitUsage = 2 };

int Say(FILE* stream, const QByteArray& bytes, int status)
{
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
    return status;
}

int Fail(int status, const QString& error)
{
    return Say(stderr, (QStringLiteral("kalvex-cli: ") + error + u'\n').toUtf8(), status);
}

// The model --spice asks for, after a completed run only.
int WriteModel(const CliOptions& options, const CalculatedPfc& run, int status)
{
    if (options.exports.spiceFile.isEmpty()) return status;
    const QString& file = options.exports.spiceFile;
    const SpiceModelText model =
        BuildPfcSpiceModel(run, options.exports.dialect, SubcircuitNameForFile(QFileInfo(file).fileName()));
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
                    QStringLiteral("в базе сердечников «%1» нет ни одного сердечника: подбирать не из чего").arg(catalogueFile));
    const std::vector<Candidate> candidates = SweepPfcCandidates(design, cores);
    Say(stdout, RankOutput(candidates, cores, options.json, options.csv), 0);
    if (std::any_of(candidates.begin(), candidates.end(), [](const Candidate& c) { return IsCompleted(c.outcome); }))
        return kExitCompleted;

    // Nothing completed: say why, from the first candidate when the inputs themselves are refused.
    PfcDesign first = design;
    first.core = cores.front().name;
    first.mater = MaterialLibrary().front().name;
    first.stek = QStringLiteral("1");
    const CalculatedPfc run = RunPfcCalculation(first, catalogue);
    return Fail(kExitStopped, NothingRankedMessage(candidates, run.messages.isEmpty() ? QString() : run.messages.last()));
}

}  // namespace

int RunPfcCommand(const CliOptions& options)
{
    PfcDesign design;
    if (!options.designFile.isEmpty()) {
        const PfcReadResult read = ReadPfcFile(options.designFile, design);
        if (!read.read) return Fail(kExitUsage, read.error);
    }
    for (const auto& [key, value] : options.sets) SetPfcInput(design, key, value);

    CoreCatalogue catalogue;
    const QString catalogueFile = options.catalogue.isEmpty() ? kCatalogueFileName : options.catalogue;
    const CatalogueLoadResult loaded = LoadCatalogue(catalogue, catalogueFile);
    if (loaded.status == CatalogueLoadStatus::Missing)
        return Fail(kExitUsage, QStringLiteral("нет файла базы данных сердечников «%1»").arg(catalogueFile));
    if (loaded.status == CatalogueLoadStatus::Unreadable) return Fail(kExitUsage, loaded.message);
    FillCoreList(catalogue);
    if (options.rank) return Rank(design, catalogue, catalogueFile, options);

    const CalculatedPfc run = RunPfcCalculation(design, catalogue);
    Say(stdout, options.json ? PfcReportAsJson(run) : PfcReportAsText(run), 0);
    if (!run.Completed())
        return Fail(kExitStopped, QStringLiteral("расчет прерван: %1").arg(run.messages.isEmpty() ? QString()
                                                                                               : run.messages.last()));
    return WriteModel(options, run, kExitCompleted);
}

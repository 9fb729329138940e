// kalvex-cli: one calculation of a choke design from the command line, as the button "Рассчитать!" does.

#include "analysis/DesignAnalysis.h"
#include "calc/CalculationRun.h"
#include "cli/CliOptions.h"
#include "cli/CliReport.h"
#include "cores/CoreCatalogue.h"
#include "cores/CoreSelection.h"
#include "files/DesignFile.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

enum ExitStatus { kExitCompleted = 0, kExitStopped = 1, kExitUsage = 2 };

// The messages of the run, kept in the order the window shows them; nothing to refresh here.
class MessageCollector : public CalculationListener {
public:
    void ShowMessage(const QString& text) override { messages << text; }
    void Refresh() override {}
    QStringList messages;
};

void Print(FILE* stream, const QByteArray& bytes)
{
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

int Fail(int status, const QString& error)
{
    Print(stderr, (QStringLiteral("kalvex-cli: ") + error + u'\n').toUtf8());
    return status;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();

    const CliParseResult parsed = ParseCliArguments(arguments);
    if (!parsed.error.isEmpty())
        return Fail(kExitUsage, parsed.error + QStringLiteral("\nСправка: kalvex-cli --help"));
    const CliOptions& options = parsed.options;
    if (options.help) {
        Print(stdout, CliHelpText().toUtf8());
        return kExitCompleted;
    }

    ChokeDesign design;
    if (!options.designFile.isEmpty()) {
        const DesignReadResult read = ReadDesignFile(options.designFile, design);
        if (!read.read) return Fail(kExitUsage, read.error);
    }
    for (const auto& [key, value] : options.sets) SetDesignInput(design, key, value);

    CoreCatalogue catalogue;
    const QString catalogueFile = options.catalogue.isEmpty() ? kCatalogueFileName : options.catalogue;
    const CatalogueLoadResult loaded = LoadCatalogue(catalogue, catalogueFile);
    if (loaded.status == CatalogueLoadStatus::Missing)
        return Fail(kExitUsage, QStringLiteral("нет файла базы данных сердечников «%1»").arg(catalogueFile));
    if (loaded.status == CatalogueLoadStatus::Unreadable) return Fail(kExitUsage, loaded.message);
    FillCoreList(catalogue);

    CliReport report;
    report.design = &design;
    const QString wanted = design.core;
    int status = kExitStopped;
    if (!SelectCoreByName(catalogue, design, wanted)) {
        report.outcome = CliOutcome::NoCore;
        Fail(kExitStopped, QStringLiteral("ни один сердечник базы «%1» не начинается с «%2», а в базе не больше шести "
                                          "сердечников: сердечник не выбран, расчет не выполнен")
                               .arg(catalogueFile, wanted));
    } else {
        MessageCollector collector;
        const RunOutcome outcome = RunCalculation(design, collector);
        report.messages = collector.messages;
        if (IsCompleted(outcome)) {
            report.outcome = CliOutcome::Completed;
            status = kExitCompleted;
            if (options.json) report.analysis = AnalyseCalculatedDesign(design, options.tolerance_pct);
            report.curves = options.curves;
        } else {
            report.outcome = CliOutcome::Stopped;
            Fail(kExitStopped, QStringLiteral("расчет прерван: %1").arg(collector.messages.isEmpty()
                                                                           ? QString()
                                                                           : collector.messages.last()));
        }
    }
    Print(stdout, options.json ? ReportAsJson(report) : ReportAsText(report));
    return status;
}

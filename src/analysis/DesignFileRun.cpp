#include "analysis/DesignFileRun.h"

#include "calc/CalculationRun.h"
#include "cores/CoreSelection.h"
#include "files/DesignFile.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// The run keeps every message it gives; nothing is shown and nothing refreshed here.
class SilentListener : public CalculationListener {
public:
    void ShowMessage(const QString&) override {}
    void Refresh() override {}
};

}  // namespace

ComparedDesign CalculateComparedDesign(const QString& name, ChokeDesign design, const CoreCatalogue& catalogue)
{
    ComparedDesign compared;
    compared.name = name;
    CoreCatalogue selection = catalogue;
    selection.addMode = 0;  // a design takes its core's values from the catalogue, whatever the window is doing
    if (!SelectCoreByName(selection, design, design.core)) {
        compared.run.design = design;
        compared.failure = QCoreApplication::translate("Comparison", "сердечник не выбран");
        return compared;
    }
    SilentListener listener;
    compared.run = RunCalculation(design, listener);
    return compared;
}

DesignFileRun CalculateDesignFile(const QString& path, const CoreCatalogue& catalogue)
{
    ChokeDesign design;
    const DesignReadResult read = ReadDesignFile(path, design);
    if (!read.read) return {std::nullopt, read.error};
    return {CalculateComparedDesign(QFileInfo(path).completeBaseName(), design, catalogue), {}};
}

#include "advise/AdviserCores.h"

#include "cores/CoreEntry.h"

#include <QSet>

std::vector<AdviserCore> ReadAdviserCores(const CoreCatalogue& catalogue)
{
    std::vector<AdviserCore> cores;
    cores.reserve(std::size_t(catalogue.coreList.size()));
    QSet<QString> seen;
    for (const QString& name : catalogue.coreList) {
        if (seen.contains(name)) continue;
        seen.insert(name);
        ChokeDesign design;
        TakeCoreValues(design, ReadCoreEntry(catalogue, name));
        ComputeCoreGeometry(design);
        cores.push_back({name, design.coreText, design.coreValue});
    }
    return cores;
}

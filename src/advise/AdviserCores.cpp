/*
 * Builds the adviser's core list from the catalogue: names are taken once each in first-seen
 * order, their entries are read, and each entry passes through a scratch design so its geometry is
 * computed as it is for a selected core.
 */
#include "advise/AdviserCores.h"

#include "calc/CoreGeometry.h"
#include "cores/CoreEntry.h"

#include <QSet>

std::vector<AdviserCore> ReadAdviserCores(const CoreCatalogue& catalogue)
{
    QStringList names;
    QSet<QString> seen;
    for (const QString& name : catalogue.coreList) {
        if (seen.contains(name)) continue;
        seen.insert(name);
        names.append(name);
    }
    std::vector<AdviserCore> cores;
    cores.reserve(std::size_t(names.size()));
    for (const CoreEntry& entry : ReadCoreEntries(catalogue, names)) {
        ChokeDesign design;
        TakeCoreValues(design, entry);
        ComputeCoreGeometry(design);
        cores.push_back({entry.name, design.coreText, design.coreValue});
    }
    return cores;
}

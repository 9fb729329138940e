/*
 * Picks a position in the sorted core list for a typed name and, unless add mode is on, loads the
 * chosen core's values from the catalogue text into a design.
 */
#include "cores/CoreSelection.h"

namespace {

// The entry taken when no name matches: the seventh of the sorted list.
constexpr int kFallbackCoreIndex = 6;

}  // namespace

std::optional<int> FindCoreStartingWith(const QStringList& coreList, const QString& name)
{
    for (qsizetype i = 0; i < coreList.size(); ++i)
        if (coreList[i].startsWith(name, Qt::CaseInsensitive)) return int(i);
    return std::nullopt;
}

std::optional<int> ChooseCoreIndex(const QStringList& coreList, const QString& name)
{
    if (const auto found = FindCoreStartingWith(coreList, name)) return found;
    if (coreList.size() > kFallbackCoreIndex) return kFallbackCoreIndex;
    return std::nullopt;
}

bool TakeSelectedCore(const CoreCatalogue& catalogue, ChokeDesign& design)
{
    if (catalogue.addMode) return false;
    // currentIndex is kept apart from coreList, so it is checked against the list's present size
    // before use.
    if (catalogue.currentIndex < 0 || catalogue.currentIndex >= catalogue.coreList.size()) return false;
    design.core = catalogue.coreList[catalogue.currentIndex];
    TakeCoreValues(design, ReadCoreEntry(catalogue, design.core));
    return true;
}

std::optional<int> SelectCoreByName(CoreCatalogue& catalogue, ChokeDesign& design, const QString& name)
{
    const std::optional<int> chosen = ChooseCoreIndex(catalogue.coreList, name);
    // The position is stored even in add mode, where TakeSelectedCore then changes nothing in the
    // design.
    catalogue.currentIndex = chosen.value_or(-1);
    if (chosen) TakeSelectedCore(catalogue, design);
    return chosen;
}

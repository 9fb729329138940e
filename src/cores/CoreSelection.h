#pragma once

#include "calc/ChokeDesign.h"
#include "cores/CoreCatalogue.h"

#include <QString>
#include <QStringList>

#include <optional>

// The list position chosen for a core name: the first entry that begins with the name, letters
// compared without regard to case; otherwise the seventh entry (position 6); none when the list
// holds six entries or fewer.
std::optional<int> ChooseCoreIndex(const QStringList& coreList, const QString& name);

// The first entry that begins with the name, ignoring case, or none.
std::optional<int> FindCoreStartingWith(const QStringList& coreList, const QString& name);

// SelectCoreByName without the window: sets currentIndex to the chosen position (-1 when none)
// and, outside add mode, takes the chosen core into the design as TakeSelectedCore does.
// Returns the position selected. The caller shows the fields and runs the calculation.
std::optional<int> SelectCoreByName(CoreCatalogue& catalogue, ChokeDesign& design, const QString& name);

// The part of ShowSelectedCore that needs no window: outside add mode, with an entry at
// currentIndex, the design's core becomes that entry's name and takes the five values read from
// the catalogue (commas become points). False when nothing was taken.
bool TakeSelectedCore(const CoreCatalogue& catalogue, ChokeDesign& design);

#pragma once

#include "calc/ChokeDesign.h"
#include "cores/CoreCatalogue.h"

#include <QString>

#include <vector>

// One core of the catalogue as the adviser tries it: its name and its values as the main window
// takes them when the core is selected.
struct AdviserCore {
    QString name;
    CoreTexts texts;      // OD, ID, H, Ae, le as read (commas become points)
    CoreNumbers numbers;  // one ring with its window area; the stack quantities are set per candidate
};

// Every core of the list, in list order, each name once (a repeated name reads the values of its
// first record, as the selection does).
std::vector<AdviserCore> ReadAdviserCores(const CoreCatalogue& catalogue);

#pragma once

#include "analysis/DesignComparison.h"
#include "cores/CoreCatalogue.h"

#include <QString>

#include <optional>

// A design file read and calculated as the main window's "Загрузить" does: its fourteen inputs,
// its core selected by name in the catalogue, one calculation. The column is named after the file.
struct DesignFileRun {
    std::optional<ComparedDesign> design;  // none when the file cannot be read
    QString error;                         // why, naming the file
};
DesignFileRun CalculateDesignFile(const QString& path, const CoreCatalogue& catalogue);

// A design as it stands, with its core selected by name in the catalogue, calculated once; a design
// whose core names no entry (and the catalogue holds six or fewer) is not calculated.
ComparedDesign CalculateComparedDesign(const QString& name, ChokeDesign design, const CoreCatalogue& catalogue);

#pragma once

#include "analysis/SpiceModel.h"

#include <QString>

#include <functional>

class ModalWindows;

// Asks for the model's file (proposing `proposed`), builds the model with the subcircuit named after
// that file and writes it; a model that cannot be built or written is reported in a message box.
void AskAndWriteSpiceModel(ModalWindows& modal, const QString& proposed,
                           const std::function<SpiceModelText(const QString& subcircuitName)>& build);

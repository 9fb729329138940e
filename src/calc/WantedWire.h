#pragma once

#include "calc/WindingDesign.h"

#include <QString>

// The wanted diameter as a run writes it back once the wire was chosen by it, into the input's text
// and its number alike: 1.5 mm (three decimals) when a larger one was asked, then the standard
// diameter (two decimals) when the one asked was none. Gives the notice of the replacement, to be
// shown before any later message of the run; empty when the diameter was standard.
QString WriteBackWantedWire(const WantedWireChoice& wanted, QString& dprovText, double& dprov_mm);

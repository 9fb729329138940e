#pragma once

#include "analysis/DesignTable.h"
#include "calc/CalculatedDesign.h"
#include "calc/MagneticDesign.h"
#include "files/FileAccess.h"

#include <QString>

#include <optional>
#include <vector>

// The circuit simulators whose model text we write.
enum class SpiceDialect {
    Ngspice,  // an inductor whose inductance is an expression of its own current
    LTspice,  // an inductor given by its flux linkage, Flux={f(x)}
};

// The dialect by its name, "ngspice" or "ltspice", in any letter case.
std::optional<SpiceDialect> SpiceDialectNamed(const QString& name);

struct SpiceModelText {
    QString text;   // the whole file; empty when no model was built
    QString error;  // why not, in Russian; empty when built
};

// A subcircuit with two pins (1 and 2) of the designed choke: the inductance L(I) of its turns on its
// stack and material, the same for either sign of the current, in series with the winding's
// resistance at the calculated temperature rise. The table of L(I) follows the material's curve from
// 0 A to its last point, so that start-up and fault currents see the inductance fall as far as the
// material is known; beyond it the inductance keeps its last value (the flux its last slope). A
// comment header gives the design's inputs and results. No model for a run that stopped.
SpiceModelText BuildSpiceModel(const CalculatedDesign& run, SpiceDialect dialect, const QString& subcircuitName);

// What the model of any choke needs: its winding on its stack and material, the currents at which
// the table of L(I) takes a point of its own, the winding's resistance, and the lines of inputs and
// results the header lists.
struct SpiceChoke {
    const Material* material = nullptr;
    MagneticCore core{};
    int N = 0;
    int stackCount = 1;
    std::vector<double> exactAt_A;
    double Rw_Ohm = 0;
    std::vector<DesignTableLine> table;
};

// The same subcircuit for any choke; the material must be set and N at least 1.
SpiceModelText BuildSpiceModel(const SpiceChoke& choke, SpiceDialect dialect, const QString& subcircuitName);

// The refusal of a model for a run that stopped, with the run's last message.
SpiceModelText NoSpiceModel(const QStringList& messages);

// A subcircuit name made from a file name: the Latin letters, digits and "_" of its base name, each
// run of other characters between them as one "_"; "choke" when nothing is left.
QString SubcircuitNameForFile(const QString& fileName);

// Writes the model text (UTF-8) over the file, or creates it, through a temporary file in the same
// folder: a failure leaves no half-written file and the old one as it was.
FileWriteResult WriteSpiceModel(const QString& fileName, const QString& text);

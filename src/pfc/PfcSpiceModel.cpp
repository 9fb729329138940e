/*
 * Builds the SPICE model of a PFC choke from a finished run. PfcTable joins the input, design and
 * per-line lines that form the model's header. BuildPfcSpiceModel packs the run's material, stack,
 * turns, currents, resistance and that table into a SpiceChoke for the shared model builder.
 */
#include "pfc/PfcSpiceModel.h"

#include "pfc/PfcTable.h"

#include <QCoreApplication>

std::vector<DesignTableLine> PfcTable(const CalculatedPfc& run)
{
    std::vector<DesignTableLine> lines = PfcInputLines(run.design);
    for (const DesignTableLine& line : PfcDesignLines(run)) lines.push_back(line);
    // Each line figure becomes two header lines, low line first, so the 13 figures of PfcLineRows
    // add 26 lines.
    for (const PfcLineRow& row : PfcLineRows(run)) {
        lines.push_back({QCoreApplication::translate("Pfc", "%1, мин. сеть").arg(row.caption), row.low, row.unit, true});
        lines.push_back({QCoreApplication::translate("Pfc", "%1, макс. сеть").arg(row.caption), row.high, row.unit, true});
    }
    return lines;
}

SpiceModelText BuildPfcSpiceModel(const CalculatedPfc& run, SpiceDialect dialect, const QString& subcircuitName)
{
    // A run that did not complete goes to NoSpiceModel with its messages, and no choke is built.
    if (!run.Completed()) return NoSpiceModel(run.messages);
    const PfcNumbers& n = run.n;
    const SpiceChoke choke{run.material.get(),
                           {run.core.AeStack, run.core.le},
                           n.turns.N,
                           run.core.stackCount,
                           {n.high.Ipk, n.low.Ipk, n.low.I_peak},
                           n.low.losses.Rw,
                           PfcTable(run)};
    return BuildSpiceModel(choke, dialect, subcircuitName);
}

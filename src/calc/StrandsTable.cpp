/*
 * Walks the wire table from the design's own row toward row 0. For each size it winds a copy of
 * the design with that size's strands and works out the AC loss, so the caller's numbers stay
 * untouched.
 */
#include "calc/StrandsTable.h"

#include "calc/WireTable.h"

StrandsTable ComputeStrandsTable(const DesignNumbers& n, const DesignCase& c, const CoreNumbers& core)
{
    StrandsTable table;
    const double delta = SkinDepth(c.in.F);
    // The ripple is the design's whatever the wire: its harmonics are worked out once.
    const RippleHarmonics ripple = ComputeRippleHarmonics({n.rated.dI, n.op.duty});
    for (int row = n.wire.wireRow; row >= 0; --row) {
        const double bare = WireTable()[std::size_t(row)].bare;
        const WantedWireChoice choice = ChooseWireWanted(bare, n.currents, c.in.j, delta);
        if (choice.tooManyStrands) break;
        StrandsRow r;
        r.wireRow = row;
        r.bare_mm = bare;
        r.strands = choice.wire.strands;
        DesignNumbers wound = n;
        // WindChosenWire gives true when the strands do not fit; such a row is kept, without loss
        // figures, as the table's last.
        r.fits = !WindChosenWire(wound, {}, n.turns.N, core, &choice.wire);
        r.Scu_mm2 = wound.copper.Scu;
        r.Kfill = wound.copper.Kfill;
        if (!r.fits) {
            table.rows.push_back(r);
            break;
        }
        wound.losses = ComputeLosses({wound.passes, choice.wire.strands, choice.wire.Sstrand, n.currents.Irms,
                                      n.rated.Pv, core.OD, core.ID, core.H, core.Ve},
                                     wound.layers);
        r.ac = DesignAcWinding(DesignHarmonicFactors(wound, core, c.in.F), ripple, wound, c.in.Inom, kAmbient_C);
        // Tested before the push, so rows.size() is this row's index; on a tie the earlier,
        // thicker size stays lowest.
        if (!table.lowest || r.ac.Pwind < table.rows[*table.lowest].ac.Pwind) table.lowest = table.rows.size();
        table.rows.push_back(r);
    }
    return table;
}

/*
 * Copies a catalogue core's five value texts into a design, then turns each into a number.
 */
#include "cores/CoreEntry.h"

double ReadCoreValue(QString& text) { return ReadDecimalText(text); }

void TakeCoreValues(ChokeDesign& design, const CoreEntry& entry)
{
    CoreTexts& t = design.coreText;
    CoreNumbers& v = design.coreValue;
    t.OD = entry.OD;
    t.ID = entry.ID;
    t.H = entry.H;
    t.Ae = entry.Ae;
    t.le = entry.le;
    // The numbers are read from the design's own copies, so those copies, not entry, receive the
    // points.
    v.OD = ReadCoreValue(t.OD);
    v.ID = ReadCoreValue(t.ID);
    v.H = ReadCoreValue(t.H);
    v.Ae = ReadCoreValue(t.Ae);
    v.le = ReadCoreValue(t.le);
}

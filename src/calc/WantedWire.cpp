/*
 * Copies the wanted-wire choice into the input's text and number, returning any replacement
 * notice.
 */
#include "calc/WantedWire.h"

#include "calc/Messages.h"
#include "calc/NumberFormat.h"

QString WriteBackWantedWire(const WantedWireChoice& wanted, QString& dprovText, double& dprov_mm)
{
    if (wanted.cappedTo1_5) {
        dprovText = FormatFixed(1.5, 3);
        dprov_mm = 1.5;
    }
    // When the capped 1.5 mm needs no replacement, its three-decimal text stays.
    if (!wanted.replaced) return {};
    dprovText = FormatFixed(wanted.dprov, 2);
    dprov_mm = wanted.dprov;
    return WireReplacedMessage(wanted.wantedBeforeNotice, wanted.dprov);
}

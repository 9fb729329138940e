/*
 * Maps each way the numbers can stop a run to the text the user reads and to a one-word key for
 * files. A completed run gets an empty string from both, and so does a stop by material in
 * StopMessage alone, since that message comes from elsewhere.
 */
#include "calc/StopMessages.h"

#include "calc/InputCheck.h"
#include "calc/Messages.h"

QString StopMessage(RunOutcome outcome)
{
    switch (outcome) {
    case RunOutcome::StoppedByInput: return NoRippleMessage();  // the only refusal the numbers make
    // The constants hold the Russian sources, and Translated() puts them into the program's
    // language at the moment of asking.
    case RunOutcome::StoppedByField: return Translated("Messages", kFieldTooHighMessage);
    case RunOutcome::StoppedByWindow: return Translated("Messages", kWindowTooSmallMessage);
    case RunOutcome::StoppedByNonFinite: return OutOfRangeMessage();
    case RunOutcome::StoppedByMaterial:
    case RunOutcome::Completed:
    case RunOutcome::CompletedWithFillWarning: break;
    }
    return {};
}

QString StopKey(RunOutcome outcome)
{
    switch (outcome) {
    case RunOutcome::StoppedByInput: return QStringLiteral("input");
    case RunOutcome::StoppedByMaterial: return QStringLiteral("material");
    case RunOutcome::StoppedByField: return QStringLiteral("field");
    case RunOutcome::StoppedByWindow: return QStringLiteral("window");
    case RunOutcome::StoppedByNonFinite: return QStringLiteral("range");
    case RunOutcome::Completed:
    case RunOutcome::CompletedWithFillWarning: break;
    }
    return {};
}

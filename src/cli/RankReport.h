#pragma once

#include "advise/CandidateFilter.h"
#include "advise/CoreSweep.h"
#include "analysis/DelimitedText.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <span>
#include <vector>

// The adviser's candidates as the command line prints them. The candidates come in the adviser's
// order; `cores` are the cores they index. With `range`, each completed candidate also gives its
// worst corner's total loss, its hottest corner's rise and whether a corner stopped; with `ac` its total
// loss with the winding's AC resistance.

// A readable table of the completed candidates, Pareto rows marked with "*".
QByteArray RankAsTable(std::span<const Candidate> candidates, std::span<const AdviserCore> cores, bool range = false,
                      bool ac = false);

// {"candidates": [...]}: every candidate, stopped ones too.
QByteArray RankAsJson(std::span<const Candidate> candidates, std::span<const AdviserCore> cores, bool range = false,
                     bool ac = false);

// A header row and one row per completed candidate as CSV or TSV, numbers with a point.
QByteArray RankAsDelimited(std::span<const Candidate> candidates, std::span<const AdviserCore> cores, TableFormat format,
                           bool range = false, bool ac = false);

// What --rank prints: JSON of every candidate, or CSV or TSV of the completed ones, else the table
// when any completed (nothing when none did).
QByteArray RankOutput(std::span<const Candidate> candidates, std::span<const AdviserCore> cores, bool json,
                      std::optional<TableFormat> table, bool range = false, bool ac = false);

// Why no candidate completed: the refusal of the inputs when every candidate was refused and there
// is one, else that the catalogue holds no fitting core.
QString NothingRankedMessage(std::span<const Candidate> candidates, const QString& refusal);

// What --max-od and --max-height say when candidates were calculated but none of them fits.
QString NothingFitsMessage();

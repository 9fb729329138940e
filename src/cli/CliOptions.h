#pragma once

#include "advise/CandidateFilter.h"
#include "advise/CoreSweep.h"
#include "analysis/RangeInputs.h"
#include "analysis/WorstCase.h"
#include "analysis/DelimitedText.h"
#include "cli/ExportOptions.h"
#include "files/ProgramLanguage.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

// What the command line asks for.
struct CliOptions {
    bool help = false;
    bool version = false;
    bool json = false;
    std::optional<TableFormat> table;  // --csv or --tsv: the design's or the ranking's table
    bool rank = false;  // rank every core × material × stack of the catalogue
    bool pfc = false;   // the PFC boost choke: its inputs, file and calculation instead of the main design's
    bool compare = false;      // the design files side by side
    QStringList compareFiles;  // with --compare: every design file given, in order
    bool listMaterials = false;                 // --materials alone: the material library
    MaterialSet materials = MaterialSet::All;   // --rank --materials tables|fits|all
    bool materialsGiven = false;
    SpaceLimit space;  // --rank --max-od MM --max-height MM: the wound choke's largest outside size
    QString catalogue;   // empty: BaseRingCores.txt in the current folder
    QString designFile;  // empty: start from the construction defaults (with --pfc a PFC design file)
    std::vector<std::pair<QString, QString>> sets;  // --set KEY=VALUE, in the order given
    ExportOptions exports;

    // The analysis beside the JSON of a completed run.
    bool curves = false;                            // --curves: add the curves and the winding
    double tolerance_pct = kDefaultTolerance_pct;  // --tolerance PERCENT of the worst case
    bool range = false;                             // --range: add the operating range's corners
    RankKey rangeKey = RankKey::WorstCornerPtot;    // --rank --range[=Ptot|dT]: what the range ranks by
    bool rangeKeyGiven = false;                     // --range=… rather than --range
    bool strands = false;                           // --strands: add the strands table
    bool orderByAc = false;                         // --rank --order ac: by the total loss with the AC winding
    RangeTexts rangeTexts{};                        // --set Uimp_min=… and the other range keys
    QString firstRangeKey;                          // the first range key given, if any
    std::optional<Language> language;               // --lang ru|en; nothing: the system's
};

struct CliParseResult {
    CliOptions options;
    QString error;  // a usage error, in Russian; empty when the command line is valid
};

CliParseResult ParseCliArguments(const QStringList& arguments);

// The text of --help.
QString CliHelpText();

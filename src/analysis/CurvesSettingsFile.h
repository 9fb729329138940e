#pragma once

#include "analysis/DesignAnalysis.h"
#include "files/FileAccess.h"

#include <QByteArray>
#include <QString>

// What the window "Графики" keeps between runs of the program, in a file of its own beside
// Kalvex.ini (whose format is fixed): the permeability tolerance and the operating range as typed.

inline const QString kCurvesSettingsFileName = QStringLiteral("KalvexGraphs.ini");

// The settings of the file; the defaults for a missing or unreadable file, and for every value it
// lacks. A tolerance that is no number from 0 to 30 % is taken as the default; the range texts are
// taken as they stand (the window says what it refuses in them).
AnalysisSettings ReadCurvesSettings(const QString& fileName = kCurvesSettingsFileName);

// The file's text: "[GRAPHS]", then "key=value" lines, Windows-1251 with CR LF.
QByteArray CurvesSettingsBytes(const AnalysisSettings& settings);

// Replaces the file safely; on a failure the old file stays and the result says why.
FileWriteResult WriteCurvesSettings(const AnalysisSettings& settings, const QString& fileName = kCurvesSettingsFileName);

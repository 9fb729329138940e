#pragma once

#include <QString>

// The caption of every message box of the program but the Help window's.
inline const QString kWarningCaption = QStringLiteral("Внимание!");

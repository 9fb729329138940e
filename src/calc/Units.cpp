/*
 * Looks up a unit's Russian source in the translation context "Units".
 */
#include "calc/Units.h"

QString DisplayedUnit(const QString& unit) { return QCoreApplication::translate("Units", unit.toUtf8().constData()); }

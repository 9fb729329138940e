/*
 * Builds the program's icon from embedded images at 16, 32 and 48 pixels.
 */
#include "ui/ProgramIcon.h"

#include <QString>

QIcon ProgramIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48})
        icon.addFile(QStringLiteral(":/kalvex/icon%1.png").arg(size), QSize(size, size));
    return icon;
}

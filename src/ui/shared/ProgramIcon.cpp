#include "ui/shared/ProgramIcon.h"

#include <QImageReader>
#include <QPixmap>
#include <QString>

QIcon ProgramIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48}) {
        // Named as PNG and read by the toolkit's own reader: left to guess, the reader would first
        // load every image plugin to ask whether one of them wants the file.
        QImageReader reader(QStringLiteral(":/kalvex/icon%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

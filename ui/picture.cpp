#include "ui/picture.h"

#include <QFileInfo>
#include <QImageReader>

QPixmap load_picture(const char* path) {
    const QString name = QString::fromUtf8(path);
    QImageReader reader(name, QFileInfo(name).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

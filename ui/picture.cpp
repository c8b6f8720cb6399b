#include "ui/picture.h"

#include <QFileInfo>
#include <QImageReader>

QImage load_image(const char* path) {
    const QString name = QString::fromUtf8(path);
    QImageReader reader(name, QFileInfo(name).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QPixmap load_picture(const char* path) {
    return QPixmap::fromImage(load_image(path));
}

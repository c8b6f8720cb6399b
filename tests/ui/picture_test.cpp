#include "resources/resource_paths.h"
#include "resources/skin_layout.h"
#include "tests/support/gui_test_main.h"
#include "ui/picture.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {

QImage read_by_qt(const QString& path) {
    QImageReader reader(path, "bmp");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

// A picture of `size` in many colours, so that a channel or row out of place shows.
QImage gradient(QSize size, QImage::Format format) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x * 37 % 256, y * 53 % 256, (x + y) * 11 % 256));
    return image.convertToFormat(format);
}

} // namespace

class PictureTest : public QObject {
    Q_OBJECT

  private slots:
    void reads_every_compiled_in_picture_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::newRow("skin") << SKIN_PICTURE << QSize(SKIN_WIDTH, SKIN_HEIGHT);
        for (const char* tile : {MINIMISE_NORMAL, MINIMISE_HOT, MINIMISE_PRESSED, CLOSE_NORMAL,
                                 CLOSE_HOT, CLOSE_PRESSED})
            QTest::newRow(tile) << tile << QSize(TILE_WIDTH, TILE_HEIGHT);
        for (const IconPicture& icon : ICON_PICTURES)
            QTest::newRow(icon.path) << icon.path << QSize(icon.size, icon.size);
    }
    void reads_every_compiled_in_picture() {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        QCOMPARE(load_picture(path.toUtf8().constData()).size(), size);
    }

    void a_missing_picture_is_empty() { QVERIFY(load_picture(":/no_such_picture.bmp").isNull()); }

    void reads_a_bmp_as_qt_does_data() {
        QTest::addColumn<QString>("path");
        for (const char* picture : {SKIN_PICTURE, MINIMISE_NORMAL, MINIMISE_HOT, MINIMISE_PRESSED,
                                    CLOSE_NORMAL, CLOSE_HOT, CLOSE_PRESSED})
            QTest::newRow(picture) << picture;
        static QTemporaryDir dir;
        QVERIFY(dir.isValid());
        struct Made {
            const char* name;
            QSize size;
            QImage::Format format;
            qsizetype cut; // bytes taken off the end
            bool top_down;
        };
        // clang-format off
        const Made made[] = {
            // Rows of 3, 6, 9 and 12 bytes: every padding to a multiple of four.
            {"1 wide",          {1, 5},   QImage::Format_RGB32,   0,  false},
            {"2 wide",          {2, 4},   QImage::Format_RGB32,   0,  false},
            {"3 wide",          {3, 3},   QImage::Format_RGB32,   0,  false},
            {"4 wide",          {4, 2},   QImage::Format_RGB32,   0,  false},
            {"larger",          {67, 41}, QImage::Format_RGB32,   0,  false},
            {"top-down",        {5, 7},   QImage::Format_RGB32,   0,  true},
            {"8-bit",           {6, 6},   QImage::Format_Indexed8, 0, false},
            {"one pixel short", {5, 5},   QImage::Format_RGB32,   1,  false},
            {"headers only",    {5, 5},   QImage::Format_RGB32,   75, false},
        };
        // clang-format on
        for (const Made& m : made) {
            const QString path = QDir(dir.path()).filePath(QString::fromLatin1(m.name) + ".bmp");
            QVERIFY(QImageWriter(path, "bmp").write(gradient(m.size, m.format)));
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QByteArray bytes = file.readAll();
            bytes.chop(m.cut);
            if (m.top_down) {
                // The same rows, named from the top.
                const int height = m.size.height();
                const qsizetype stride = (m.size.width() * 3 + 3) / 4 * 4;
                const qsizetype offset = qFromLittleEndian<quint32>(bytes.constData() + 10);
                QByteArray rows;
                for (int y = height; y-- > 0;)
                    rows += bytes.mid(offset + y * stride, stride);
                bytes.replace(offset, rows.size(), rows);
                qToLittleEndian<qint32>(-height, bytes.data() + 22);
            }
            QVERIFY(file.resize(0));
            QCOMPARE(file.write(bytes), bytes.size());
            file.close();
            QTest::newRow(m.name) << path;
        }
    }
    void reads_a_bmp_as_qt_does() {
        QFETCH(QString, path);
        const QImage expected = read_by_qt(path);
        const QImage image = load_image(path.toUtf8().constData());
        QCOMPARE(image.format(), expected.format());
        QCOMPARE(image.size(), expected.size());
        QCOMPARE(image.dotsPerMeterX(), expected.dotsPerMeterX());
        QCOMPARE(image.dotsPerMeterY(), expected.dotsPerMeterY());
        QVERIFY(image == expected);
    }
};

int main(int argc, char* argv[]) {
    return run_gui_test<PictureTest>(argc, argv);
}

#include "picture_test.moc"

#include "tests/support/gui_test_main.h"
#include "ui/wrapped_caption.h"

#include <QApplication>
#include <QImage>
#include <QTest>
#include <vector>

namespace {

QFont caption_font() {
    QFont font = QApplication::font();
    font.setPixelSize(12);
    return font;
}

// Rows of the label that hold any ink.
std::vector<int> ink_rows(QLabel& label) {
    const QImage image = label.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb background = label.palette().color(QPalette::Window).rgb();
    std::vector<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != background) {
                rows.push_back(y);
                break;
            }
        }
    }
    return rows;
}

void set_up(QLabel& label, int width, int height) {
    label.setFont(caption_font());
    label.setWordWrap(true);
    label.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label.resize(width, height);
}

} // namespace

class WrappedCaptionTest : public QObject {
    Q_OBJECT

  private slots:
    // Eleven 12-pixel characters in 78 x 24 make two lines, but at the font's own line spacing
    // they need 36 pixels: a plain label cuts the first line at the top, the second at the bottom.
    void two_lines_shrink_until_their_ink_fits_the_box() {
        const QString text = QStringLiteral("去掉几个最高分和最低分");
        const CaptionLayout layout = fit_caption(text, caption_font(), QSizeF(78, 24));
        QCOMPARE(layout.lines.size(), std::size_t{2});
        QCOMPARE(layout.lines[0] + layout.lines[1], text);
        QVERIFY(layout.font.pixelSize() < 12);
        QVERIFY(layout.pitch * 2 <= 24);
        QVERIFY(layout.pitch > 0);
    }

    // Where two lines fit at their ink height, the font keeps its size.
    void lines_that_fit_at_their_ink_height_keep_the_size() {
        const QString text = QStringLiteral("去掉几个最高分和最低分");
        const CaptionLayout layout = fit_caption(text, caption_font(), QSizeF(78, 32));
        QCOMPARE(layout.font.pixelSize(), 12);
        QCOMPARE(layout.lines.size(), std::size_t{2});
        QVERIFY(layout.pitch * 2 <= 32);
    }

    // Both lines are drawn, one in each half of the box, filling it.
    void caption_too_tall_for_its_box_draws_both_lines() {
        WrappedCaption caption(QStringLiteral("去掉几个最高分和最低分"));
        set_up(caption, 78, 24);
        const std::vector<int> rows = ink_rows(caption);
        QVERIFY(!rows.empty());
        QVERIFY(rows.front() < 6);
        QVERIFY(rows.back() > 18);
        QVERIFY(rows.size() >= 20);
    }

    // The system's own font on Windows is given in points: it is fitted in the pixels it resolves
    // to, not left to a plain label that cuts the lines off.
    void caption_in_a_point_sized_font_is_fitted_like_its_pixel_size() {
        const QString text = QStringLiteral("去掉几个最高分和最低分");
        WrappedCaption in_points(text);
        set_up(in_points, 78, 24);
        QFont points = caption_font();
        points.setPointSizeF(12.0 * 72 / in_points.logicalDpiY());
        in_points.setFont(points);
        QVERIFY(in_points.font().pixelSize() <= 0);

        WrappedCaption in_pixels(text);
        set_up(in_pixels, 78, 24);
        QFont pixels = points;
        pixels.setPixelSize(in_points.fontInfo().pixelSize());
        in_pixels.setFont(pixels);
        QLabel plain(text);
        set_up(plain, 78, 24);
        plain.setFont(points);

        const QImage fitted = in_points.grab().toImage();
        QCOMPARE(fitted, in_pixels.grab().toImage());
        QVERIFY(fitted != plain.grab().toImage());
    }

    void caption_that_fits_is_drawn_as_a_plain_label_draws_it() {
        WrappedCaption caption(QStringLiteral("去掉几个最高分和最低分"));
        QLabel plain(QStringLiteral("去掉几个最高分和最低分"));
        set_up(caption, 78, 60);
        set_up(plain, 78, 60);
        QCOMPARE(caption.grab().toImage(), plain.grab().toImage());
    }
};

int main(int argc, char* argv[]) {
    return run_gui_test<WrappedCaptionTest>(argc, argv);
}

#include "wrapped_caption_test.moc"

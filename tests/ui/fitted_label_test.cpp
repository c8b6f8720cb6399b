/*
 * Draws labels off screen and examines their pixels, to check how text is fitted to a box too
 * small for it. One test counts the separate strokes that survive in a low box, the other compares
 * the picture with a plain QLabel's where there is room to spare.
 */
#include "tests/support/gui_test_main.h"
#include "ui/fitted_label.h"

#include <QApplication>
#include <QImage>
#include <QTest>
#include <vector>

namespace {

QFont song(int pixels) {
    QFont font(QStringLiteral("宋体"));
    font.setPixelSize(pixels);
    return font;
}

QImage rendered(QLabel& label) {
    label.setAlignment(Qt::AlignCenter);
    return label.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Rows holding ink, grouped into bands of adjacent rows: one band per horizontal stroke.
int ink_bands(const QImage& image, QRgb background) {
    int bands = 0;
    bool in_band = false;
    for (int y = 0; y < image.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < image.width() && !ink; ++x)
            ink = image.pixel(x, y) != background;
        // A band is counted at its first row: ink on rows 2, 3 and 6 gives two bands, as the blank
        // row 4 ends the first.
        if (ink && !in_band)
            ++bands;
        in_band = ink;
    }
    return bands;
}

} // namespace

class FittedLabelTest : public QObject {
    Q_OBJECT

  private slots:
    void equals_sign_taller_than_its_box_shows_both_bars() {
        FittedLabel label(QStringLiteral("＝"));
        label.setFont(song(35));
        // A 35-pixel font in a box 9 pixels high: clipping could lose a bar, and squeezing could
        // merge the two.
        label.resize(25, 9);
        const QImage image = rendered(label);
        const QRgb background = label.palette().color(QPalette::Window).rgb();
        QCOMPARE(ink_bands(image, background), 2);
    }

    void text_that_fits_is_drawn_as_a_plain_label_draws_it() {
        FittedLabel fitted(QStringLiteral("＝"));
        QLabel plain(QStringLiteral("＝"));
        for (QLabel* label : std::vector<QLabel*>{&fitted, &plain}) {
            label->setFont(song(35));
            label->resize(40, 60);
        }
        // Both labels share text, font, size and alignment, so any differing pixel comes from the
        // fitting.
        QCOMPARE(rendered(fitted), rendered(plain));
    }
};

int main(int argc, char* argv[]) {
    return run_gui_test<FittedLabelTest>(argc, argv);
}

#include "fitted_label_test.moc"

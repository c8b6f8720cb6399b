// The fair yardstick of the start-up benchmark: a bare Qt Widgets program with a Chinese title
// and ten Chinese captions, so that it loads a font with Chinese characters as any Chinese program
// must. The window has the main window's size.
#include <QApplication>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Zembri计算 V1.0"));
    window.resize(292, 268);
    const char16_t* const captions[] = {
        u"分数四则运算", u"平常四则运算", u"乘  方",  u"开  方",  u"连  加",
        u"比赛得分",     u"正/余弦",      u"正/余切", u"反/对数", u"圆"};
    int row = 0;
    for (const char16_t* caption : captions) {
        auto* button = new QPushButton(QString::fromUtf16(caption), &window);
        button->setGeometry(row % 2 == 0 ? 24 : 175, 56 + 34 * (row / 2), 92, 25);
        ++row;
    }
    window.show();
    return QApplication::exec();
}

#include "app/window_catalogue.h"
#include "tests/support/gui_fixture.h"
#include "tests/support/gui_test_main.h"
#include "tests/support/named_control.h"
#include "ui/model_window.h"
#include "ui/program.h"
#include "ui/qt_text.h"
#include "ui/window_def.h"
#include "windows/calculators.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <map>

// What the scenarios cannot see: colours, alignment, fonts and the default button of the
// calculator windows as they are built.

namespace {

void add_row_per_calculator() {
    QTest::addColumn<QString>("window");
    for (const Calculator& calculator : calculators())
        QTest::newRow(calculator.window().name) << QString::fromUtf8(calculator.window().name);
}

// Controls given a font of their own, as "name=pixel height"; every other control keeps the
// window's font.
const std::map<QString, QStringList> EXPLICIT_FONTS{
    {"窗口_平常四则运算", {"标签3=35"}},
    {"窗口_分数四则运算", {"透明标签1=35"}},
    {"窗口_开方", {"开方=12"}},
    {"窗口_正余弦", {}},
    {"窗口_正余切", {}},
    {"窗口_反对数", {}},
    {"窗口_圆", {}},
    {"窗口_乘方", {"乘方=12"}},
    {"窗口_连加", {"连加=12"}},
    {"窗口_比赛得分", {"比赛得分=12", "确认并且计算=12"}},
};

const std::map<QString, QString> DEFAULT_BUTTONS{
    {"窗口_平常四则运算", "平常"},
    {"窗口_分数四则运算", "按钮_计算"},
    {"窗口_开方", "开方"},
    {"窗口_正余弦", "正弦"},
    {"窗口_正余切", "正切"},
    {"窗口_反对数", "对数"},
    {"窗口_圆", "圆"},
    {"窗口_乘方", "乘方"},
    {"窗口_连加", "连加"},
    {"窗口_比赛得分", "比赛得分"},
};

ModelWindow* load(const QString& name) {
    return load_window_named(utf8(name));
}

// The controls of the window built with a font of their own, in the form of EXPLICIT_FONTS.
QStringList explicit_fonts(const ModelWindow& window) {
    QStringList found;
    for (const ControlDef& row : window.def().controls) {
        const QWidget* widget = window.find_control(row.name);
        if (widget && widget->testAttribute(Qt::WA_SetFont))
            found << QStringLiteral("%1=%2")
                         .arg(QString::fromUtf8(row.name))
                         .arg(widget->font().pixelSize());
    }
    return found;
}

} // namespace

class CalculatorAppearanceTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { fixture_.set_up(); }
    void cleanup() { fixture_.tear_down(); }

    void edit_boxes_are_centred_blue_on_white_and_the_fraction_window_black_data() {
        add_row_per_calculator();
    }
    void edit_boxes_are_centred_blue_on_white_and_the_fraction_window_black() {
        QFETCH(QString, window);
        ModelWindow* w = load(window);
        QVERIFY(w);
        const QColor text = window == QStringLiteral("窗口_分数四则运算") ? Qt::black : Qt::blue;
        const auto boxes = w->findChildren<QLineEdit*>();
        QVERIFY(!boxes.isEmpty());
        for (const QLineEdit* box : boxes) {
            const QByteArray name = box->objectName().toUtf8();
            QVERIFY2(box->palette().color(QPalette::Text) == text, name);
            QVERIFY2(box->palette().color(QPalette::Base) == QColor(Qt::white), name);
            QVERIFY2(box->alignment() == Qt::Alignment(Qt::AlignCenter), name);
        }
        for (const QPlainTextEdit* box : w->findChildren<QPlainTextEdit*>()) {
            QCOMPARE(box->palette().color(QPalette::Text), text);
            QCOMPARE(box->palette().color(QPalette::Base), QColor(Qt::white));
        }
    }

    void only_the_listed_controls_carry_the_song_typeface_data() { add_row_per_calculator(); }
    void only_the_listed_controls_carry_the_song_typeface() {
        QFETCH(QString, window);
        const auto expected = EXPLICIT_FONTS.find(window);
        QVERIFY2(expected != EXPLICIT_FONTS.end(), "no fonts listed for this calculator");
        const QStringList& fonts = expected->second;
        ModelWindow* w = load(window);
        QVERIFY(w);
        QCOMPARE(explicit_fonts(*w), fonts);
        for (const QString& entry : fonts) {
            const QFont font = named_control(*w, utf8(entry.section(u'=', 0, 0)))->font();
            QCOMPARE(font.family(), QStringLiteral("宋体"));
            QCOMPARE(font.weight(), QFont::Normal);
        }
    }

    void one_default_button_per_window_data() { add_row_per_calculator(); }
    void one_default_button_per_window() {
        QFETCH(QString, window);
        const auto expected = DEFAULT_BUTTONS.find(window);
        QVERIFY2(expected != DEFAULT_BUTTONS.end(), "no default button listed for this calculator");
        const QString& button = expected->second;
        ModelWindow* w = load(window);
        QVERIFY(w);
        QStringList defaults;
        for (const QPushButton* b : w->findChildren<QPushButton*>())
            if (b->isDefault())
                defaults << b->objectName();
        QCOMPARE(defaults, QStringList{button});
    }

    void captions_with_a_set_alignment_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("alignment");
        const int left = Qt::AlignLeft | Qt::AlignVCenter;
        const int right = Qt::AlignRight | Qt::AlignVCenter;
        QTest::newRow("fraction ＝") << "窗口_分数四则运算"
                                     << "透明标签1" << left;
        for (const char* label : {"透明标签1", "透明标签2", "透明标签3", "透明标签4"})
            QTest::newRow(label) << "窗口_连加" << QString::fromUtf8(label) << right;
    }
    void captions_with_a_set_alignment() {
        QFETCH(QString, window);
        QFETCH(QString, label);
        QFETCH(int, alignment);
        ModelWindow* w = load(window);
        QVERIFY(w);
        auto* caption = qobject_cast<QLabel*>(named_control(*w, utf8(label)));
        QVERIFY(caption);
        QCOMPARE(static_cast<int>(caption->alignment()), alignment);
    }

    void the_score_report_is_read_only_multi_line_with_a_vertical_scroll_bar_only() {
        ModelWindow* w = load(QStringLiteral("窗口_比赛得分"));
        QVERIFY(w);
        auto* report = qobject_cast<QPlainTextEdit*>(named_control(*w, "得分情况"));
        QVERIFY(report);
        QVERIFY(report->isReadOnly());
        QCOMPARE(report->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QVERIFY(report->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff);
        QCOMPARE(report->focusPolicy() & Qt::TabFocus, 0);
        QVERIFY(report->document()->defaultTextOption().alignment() & Qt::AlignLeft);
    }

  private:
    GuiFixture fixture_;
};

int main(int argc, char* argv[]) {
    return run_gui_test<CalculatorAppearanceTest>(argc, argv);
}

#include "calculator_appearance_test.moc"

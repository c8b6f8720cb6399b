/*
 * Checks that the program's shared context creates its parts on demand, keeps them, and loses them
 * on a reset together with replaced seams, open windows and the ended state. The context is
 * global, so each test is enclosed by two resets.
 */
#include "tests/support/gui_test_main.h"
#include "ui/model_window.h"
#include "ui/program.h"
#include "ui/program_context.h"
#include "ui/seams.h"

#include <QPointer>
#include <QTest>

namespace {

// clang-format off
const WindowDef test_window{
    .name = "窗口_测试", .title = "测试", .width = 206, .height = 108, .framed = true,
    .controls = {},
};
// clang-format on

struct Counter {
    // Starts at 0, so a newly made part can be told from one that kept the 3 a test stored.
    int value = 0;
};

bool seams_are_real() {
    const Seams& seams = program_context().seams();
    const Seams real = real_seams();
    // Two std::function objects cannot be compared, but the types they hold can: a test's lambda
    // has a type of its own.
    return seams.message_box.target_type() == real.message_box.target_type() &&
           seams.end_process.target_type() == real.end_process.target_type();
}

} // namespace

class ProgramContextTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { program::reset(); }
    void cleanup() { program::reset(); }

    void a_part_is_made_once_and_kept() {
        // find_part() only looks, while part() makes what is missing, so the order of these calls
        // matters.
        QVERIFY(!program_context().find_part<Counter>());
        program_context().part<Counter>().value = 3;
        QCOMPARE(program_context().part<Counter>().value, 3);
        QCOMPARE(program_context().find_part<Counter>(), &program_context().part<Counter>());
        program_context().drop_part<Counter>();
        QVERIFY(!program_context().find_part<Counter>());
        QCOMPARE(program_context().part<Counter>().value, 0);
    }

    void a_reset_ends_the_whole_run() {
        program_context().part<Counter>().value = 3;
        program_context().seams().message_box = [](const std::string&, Icon, const std::string&) {};
        program_context().seams().end_process = [](int) {};
        // A QPointer turns null when its window is destroyed, so the check after the reset touches
        // no dead object.
        const QPointer<ModelWindow> window = program::load_window(test_window);
        QVERIFY(window);
        // Confirms that the seams were replaced; otherwise finding them real after the reset would
        // prove nothing.
        QVERIFY(!seams_are_real());

        program::reset();

        QVERIFY(!window);
        QVERIFY(program::live_windows().empty());
        QVERIFY(!program_context().find_part<Counter>());
        QVERIFY(seams_are_real());
        QVERIFY(!program::ended());
    }

    void a_reset_after_the_end_starts_a_program_that_has_not_ended() {
        // Replaced so that end_program() does not end the test process.
        program_context().seams().end_process = [](int) {};
        program::end_program(0);
        QVERIFY(program::ended());
        program::reset();
        QVERIFY(!program::ended());
    }
};

int main(int argc, char* argv[]) {
    return run_gui_test<ProgramContextTest>(argc, argv);
}

#include "program_context_test.moc"

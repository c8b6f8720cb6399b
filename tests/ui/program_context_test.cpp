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
    int value = 0;
};

int cleanups_run = 0;

void count_cleanup() {
    ++cleanups_run;
}

bool seams_are_real() {
    const Seams& seams = program_context().seams();
    const Seams real = real_seams();
    return seams.message_box.target_type() == real.message_box.target_type() &&
           seams.end_process.target_type() == real.end_process.target_type();
}

} // namespace

class ProgramContextTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        program::reset();
        cleanups_run = 0;
    }
    void cleanup() { program::reset(); }

    void a_part_is_made_once_and_kept() {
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
        program::register_cleanup(count_cleanup);
        const QPointer<ModelWindow> window = program::load_window(test_window);
        QVERIFY(window);
        QVERIFY(!seams_are_real());

        program::reset();

        QCOMPARE(cleanups_run, 1);
        QVERIFY(!window);
        QVERIFY(program::live_windows().empty());
        QVERIFY(!program_context().find_part<Counter>());
        QVERIFY(seams_are_real());
        QVERIFY(!program::ended());
        program::run_cleanups();
        QCOMPARE(cleanups_run, 1);
    }

    void a_reset_after_the_end_starts_a_program_that_has_not_ended() {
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

/*
 * Runs the scenarios of the files named on the command line one after another in a single process,
 * printing a result for each and then the totals. The platform choice, the application object and
 * the warm-up come before the options and files are read. After a run the exit code is 0 when
 * something passed and nothing failed, otherwise 1; an exception that reaches main gives 2.
 */
#include "app/application_setup.h"
#include "tools/scenario/configured_values.h"
#include "tools/scenario/runner.h"
#include "tools/scenario/scenario_file.h"

#include <QApplication>
#include <QLabel>
#include <cstdio>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

namespace {

struct Options {
    std::vector<std::string> files;
    // Left empty it lets every scenario through, since an empty string is found in any name.
    std::string filter;
    bool list = false;
};

Options parse_options(int argc, char* argv[]) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--list") {
            options.list = true;
        } else if (arg == "--filter" && i + 1 < argc) {
            // ++i consumes the word, so the loop does not take it for a file.
            options.filter = argv[++i];
        } else if (arg.starts_with("--")) {
            throw std::runtime_error("unknown option " + arg);
        } else {
            options.files.push_back(arg);
        }
    }
    if (options.files.empty())
        throw std::runtime_error("usage: zembri-scenario [--list] [--filter WORD] FILE...\n"
                                 "in a scenario's words, " +
                                 configured_value_names(configured_values()) +
                                 " stand for this build's values");
    return options;
}

// A process's first native window and font lookup are slow on some platforms (seconds under
// Wine); paid for here, the first scenario's start-up is as quick as the next ones', so its
// 500 ms fade timer does not fire before the scenario looks at the window.
void warm_up_platform() {
    QLabel probe(QStringLiteral("计算 Zembri"));
    // winId forces the native window into being and sizeHint the font lookup, without showing the
    // label.
    probe.winId();
    probe.sizeHint();
}

} // namespace

int main(int argc, char* argv[]) {
    // This has to precede QApplication, which loads the platform plugin as it is constructed. A
    // value already in the environment wins.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    drop_offscreen_warnings();
    QApplication application(argc, argv);
    configure_application();
    warm_up_platform();

    try {
        const Options options = parse_options(argc, argv);
        std::vector<Scenario> scenarios;
        for (const std::string& file : options.files)
            for (Scenario& s : read_scenario_file(file))
                if (s.name.find(options.filter) != std::string::npos)
                    scenarios.push_back(std::move(s));

        if (options.list) {
            for (const Scenario& s : scenarios)
                std::cout << s.name << '\n';
            return 0;
        }

        ScenarioRunner runner;
        int passed = 0;
        int failed = 0;
        for (const Scenario& s : scenarios) {
            const ScenarioResult result = runner.run(s);
            if (result.passed) {
                ++passed;
                std::cout << "ok " << s.name << '\n';
            } else {
                ++failed;
                std::cout << "FAIL " << s.name << " (" << s.file << ':' << result.line
                          << "): " << result.message << '\n';
            }
            // Flushed each time, so that the results so far are not lost if a later scenario
            // crashes or hangs.
            std::cout.flush();
        }
        std::cout << passed << " passed, " << failed << " failed" << std::endl;
        // A filter that matches nothing leaves passed at 0 and gives 1, so a misspelt word does
        // not look like success.
        return failed == 0 && passed > 0 ? 0 : 1;
    } catch (const std::exception& e) {
        std::cerr << "zembri-scenario: " << e.what() << std::endl;
        return 2;
    }
}

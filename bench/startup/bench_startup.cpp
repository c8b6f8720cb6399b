// Start-up time of the program against its floors: from the exec to the first window mapped on
// the X display, with the peak resident memory up to then. The bare floor is a Qt Widgets program
// with an empty window; the fair floor adds a Chinese title and Chinese captions, and with them
// the font any Chinese program loads; the checked floor, if given, adds the program's first
// version check before the window. The programs take turns, so that a slower stretch of the
// machine weighs on all alike. With --launcher the programs are started through it, for example
// Windows programs through wine, whose windows appear on the same X display.
// Usage: bench_startup [--launcher COMMAND] [--runs N] PROGRAM BARE_FLOOR FAIR_FLOOR
//                      [CHECKED_FLOOR]
//        (on an X display, e.g. xvfb-run)
#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int DEFAULT_RUNS = 20;
constexpr auto MAP_TIMEOUT = std::chrono::seconds(30);

struct Run {
    double milliseconds;
    double peak_rss_mb;
};

// A freshly started X server may not take connections yet.
Display* open_display() {
    constexpr int ATTEMPTS = 100;
    for (int attempt = 0; attempt < ATTEMPTS; ++attempt) {
        if (Display* display = XOpenDisplay(nullptr))
            return display;
        usleep(50'000);
    }
    throw std::runtime_error("no X display (run under xvfb-run)");
}

struct XConnection {
    Display* x;
    XConnection() : x(open_display()) {
        // Every window a client maps at the top level is reported to the root's listeners.
        XSelectInput(x, DefaultRootWindow(x), SubstructureNotifyMask);
        XSync(x, True);
    }
    ~XConnection() { XCloseDisplay(x); }
    XConnection(const XConnection&) = delete;
    XConnection& operator=(const XConnection&) = delete;
};

void wait_for_map(XConnection& display, Clock::time_point deadline) {
    const int fd = ConnectionNumber(display.x);
    for (;;) {
        while (XPending(display.x) > 0) {
            XEvent event;
            XNextEvent(display.x, &event);
            if (event.type == MapNotify)
                return;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            throw std::runtime_error("no window was mapped in time");
        pollfd readable{fd, POLLIN, 0};
        poll(&readable, 1, static_cast<int>(left.count()));
    }
}

Run start_once(const std::string& launcher, const std::string& program) {
    XConnection display;
    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("fork failed");
    if (child == 0) {
        // Their warnings would bury the figures.
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        if (launcher.empty())
            execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        else
            execlp(launcher.c_str(), launcher.c_str(), program.c_str(),
                   static_cast<char*>(nullptr));
        _exit(127);
    }
    try {
        wait_for_map(display, start + MAP_TIMEOUT);
    } catch (...) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        throw;
    }
    const Clock::time_point mapped = Clock::now();
    kill(child, SIGKILL);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    return {std::chrono::duration<double, std::milli>(mapped - start).count(),
            static_cast<double>(usage.ru_maxrss) / 1024.0};
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct Summary {
    double milliseconds;
    double peak_rss_mb;
};

Summary summarise(const std::vector<Run>& runs) {
    std::vector<double> times;
    std::vector<double> memory;
    for (const Run& run : runs) {
        times.push_back(run.milliseconds);
        memory.push_back(run.peak_rss_mb);
    }
    return {median(times), median(memory)};
}

std::string base_name(const std::string& path) {
    return path.substr(path.find_last_of('/') + 1);
}

constexpr const char* FLOOR_NAMES[] = {"bare floor", "fair floor", "checked floor"};

int usage() {
    std::fprintf(stderr, "usage: bench_startup [--launcher COMMAND] [--runs N] PROGRAM BARE_FLOOR "
                         "FAIR_FLOOR [CHECKED_FLOOR]\n");
    return 2;
}

} // namespace

int main(int argc, char* argv[]) {
    std::string launcher;
    int runs = DEFAULT_RUNS;
    std::vector<std::string> programs;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--launcher" && i + 1 < argc) {
            launcher = argv[++i];
        } else if (argument == "--runs" && i + 1 < argc) {
            runs = std::atoi(argv[++i]);
            if (runs < 1) {
                std::fprintf(stderr, "bench_startup: --runs takes a positive number\n");
                return 2;
            }
        } else if (argument.starts_with("--")) {
            return usage();
        } else {
            programs.push_back(argument);
        }
    }
    if (programs.size() < 3 || programs.size() > 1 + std::size(FLOOR_NAMES))
        return usage();
    // Every program draws on the X display, not on a platform a test might have chosen.
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    try {
        std::vector<std::vector<Run>> measured(programs.size());
        for (int i = 0; i < runs; ++i) {
            for (std::size_t p = 0; p < programs.size(); ++p)
                measured[p].push_back(start_once(launcher, programs[p]));
        }
        std::vector<Summary> summaries;
        for (const std::vector<Run>& runs_of_one : measured)
            summaries.push_back(summarise(runs_of_one));
        std::printf("Start-up to the first window mapped%s%s, median of %d rounds taken in turn\n",
                    launcher.empty() ? "" : " through ", launcher.c_str(), runs);
        for (std::size_t p = 0; p < programs.size(); ++p) {
            std::printf("  %-18s %8.1f ms   peak RSS %6.1f MB\n", base_name(programs[p]).c_str(),
                        summaries[p].milliseconds, summaries[p].peak_rss_mb);
        }
        const Summary& program = summaries[0];
        for (std::size_t floor = 1; floor < programs.size(); ++floor) {
            std::printf("  against the %-13s %6.2fx time   %6.2fx peak RSS\n",
                        FLOOR_NAMES[floor - 1],
                        program.milliseconds / summaries[floor].milliseconds,
                        program.peak_rss_mb / summaries[floor].peak_rss_mb);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_startup: %s\n", e.what());
        return 1;
    }
    return 0;
}

#include "app/application_setup.h"
#include "app/exit_deadline.h"
#include "app/running_marker.h"
#include "app/startup.h"

#include <QApplication>

namespace {

// Far above what the clean-up takes, even under the sanitizers on a loaded machine.
constexpr std::chrono::seconds CLEAN_UP_LIMIT{10};

} // namespace

int main(int argc, char* argv[]) {
    const RunningMarker running;
    // Outlives the application, whose clean-up it watches.
    ExitDeadline deadline(CLEAN_UP_LIMIT);
    QApplication application(argc, argv);
    configure_application();
    const int code = run_program();
    deadline.start(code);
    return code;
}

#pragma once

#include "tools/scenario/scenario_file.h"

#include <memory>
#include <optional>
#include <string>

class NoticeServer;

struct ScenarioResult {
    bool passed;
    int line;            // where it failed
    std::string message; // what was expected and what was found
};

// Runs scenarios one after another in this process against the program's real windows,
// replacing only the message box, the end of the process, the connection query and the notice
// host.
class ScenarioRunner {
  public:
    ScenarioRunner();
    ~ScenarioRunner();
    ScenarioResult run(const Scenario& scenario);

  private:
    std::unique_ptr<NoticeServer> server_;
};

#pragma once

#include <string>
#include <vector>

struct ScenarioLine {
    int number;
    std::vector<std::string> words;
    std::string error = {}; // a line that cannot be split into words fails its scenario
};

struct Scenario {
    std::string name;
    std::string file;
    int first_line;
    std::vector<ScenarioLine> lines; // after the `scenario` line
};

// Reads a scenario file. A line before the first `scenario`, or a malformed `scenario` line,
// throws std::runtime_error naming file and line; any other malformed line keeps its error.
std::vector<Scenario> read_scenario_file(const std::string& path);

#pragma once

#include <string>
#include <vector>

struct ScenarioLine {
    int number;
    std::vector<std::string> words;
};

struct Scenario {
    std::string name;
    std::string file;
    int first_line;
    std::vector<ScenarioLine> lines; // after the `scenario` line
};

// Reads a scenario file. Lines before the first `scenario` or a malformed line throw
// std::runtime_error naming file and line.
std::vector<Scenario> read_scenario_file(const std::string& path);

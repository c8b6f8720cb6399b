/*
 * Reads a file line by line into scenarios, each a heading followed by its commands with their
 * line numbers. Blank lines and # lines are skipped, and the rest are split into words with the
 * build's values at hand. A command that cannot be split is stored with its error, so it fails its
 * own scenario, while a bad heading or a command before the first one stops the reading.
 */
#include "tools/scenario/scenario_file.h"

#include "tools/scenario/words.h"

#include <fstream>
#include <stdexcept>

std::vector<Scenario> read_scenario_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error(path + ": cannot be read");
    std::vector<Scenario> scenarios;
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
        ++number;
        const auto where = [&] { return path + ":" + std::to_string(number) + ": "; };
        // Binary mode can leave a carriage return at the end of a line, so it counts as blank
        // here.
        const auto first = text.find_first_not_of(" \t\r");
        if (first == std::string::npos || text[first] == '#')
            continue;
        std::vector<std::string> words;
        try {
            words = split_words(text, configured_values());
        } catch (const std::exception& e) {
            // A broken heading must not be charged to the scenario above it.
            if (scenarios.empty() || text.compare(first, 9, "scenario ") == 0)
                throw std::runtime_error(where() + e.what());
            scenarios.back().lines.push_back({number, {}, e.what()});
            continue;
        }
        if (words.empty())
            continue;
        if (words.front() == "scenario") {
            std::string name;
            for (std::size_t i = 1; i < words.size(); ++i)
                name += (i > 1 ? " " : "") + words[i];
            if (name.empty())
                throw std::runtime_error(where() + "a scenario needs a name");
            scenarios.push_back({name, path, number, {}});
            continue;
        }
        if (scenarios.empty())
            throw std::runtime_error(where() + "command before the first scenario");
        scenarios.back().lines.push_back({number, std::move(words)});
    }
    return scenarios;
}

#include "app/window_catalogue.h"

#include "app/main_window.h"
#include "app/window_def.h"
#include "windows/ordinary_arithmetic_window.h"
#include "windows/scores_window.h"
#include "windows/square_root_window.h"

#include <array>

namespace {

using DefinitionGetter = const WindowDef& (*)();

// One row per window the program can load.
constexpr std::array catalogue{
    DefinitionGetter{main_window_def},
    DefinitionGetter{scores_window_def},
    DefinitionGetter{square_root_window_def},
    DefinitionGetter{ordinary_arithmetic_window_def},
};

} // namespace

const WindowDef* find_window_def(std::string_view name) {
    for (DefinitionGetter get : catalogue)
        if (get().name == name)
            return &get();
    return nullptr;
}

std::vector<std::string_view> window_names() {
    std::vector<std::string_view> names;
    for (DefinitionGetter get : catalogue)
        names.push_back(get().name);
    return names;
}

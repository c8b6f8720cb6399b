#include "app/window_catalogue.h"

#include "app/program_notice_host.h"
#include "ui/program.h"
#include "ui/window_def.h"
#include "windows/circle_window.h"
#include "windows/fraction_window.h"
#include "windows/logarithm_window.h"
#include "windows/main_window.h"
#include "windows/ordinary_arithmetic_window.h"
#include "windows/power_window.h"
#include "windows/scores_window.h"
#include "windows/series_window.h"
#include "windows/sine_cosine_window.h"
#include "windows/square_root_window.h"
#include "windows/tangent_cotangent_window.h"

#include <array>

namespace {

using DefinitionGetter = const WindowDef& (*)();

const WindowDef& program_main_window_def() {
    static const WindowDef definition = main_window_def(program_notice_host());
    return definition;
}

// One row per window the program can load.
// clang-format off
constexpr std::array catalogue{
    DefinitionGetter{program_main_window_def},
    DefinitionGetter{scores_window_def},
    DefinitionGetter{square_root_window_def},
    DefinitionGetter{ordinary_arithmetic_window_def},
    DefinitionGetter{sine_cosine_window_def},
    DefinitionGetter{tangent_cotangent_window_def},
    DefinitionGetter{logarithm_window_def},
    DefinitionGetter{circle_window_def},
    DefinitionGetter{power_window_def},
    DefinitionGetter{fraction_window_def},
    DefinitionGetter{series_window_def},
};
// clang-format on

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

ModelWindow* load_window_named(std::string_view name) {
    const WindowDef* def = find_window_def(name);
    return def ? program::load_window(*def) : nullptr;
}

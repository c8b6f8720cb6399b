#include "app/window_catalogue.h"

#include "ui/program.h"
#include "ui/window_def.h"
#include "windows/calculators.h"
#include "windows/main_window.h"

const WindowDef* find_window_def(std::string_view name) {
    if (main_window_def().name == name)
        return &main_window_def();
    for (const Calculator& calculator : calculators())
        if (calculator.window().name == name)
            return &calculator.window();
    return nullptr;
}

std::vector<std::string_view> window_names() {
    std::vector<std::string_view> names{main_window_def().name};
    for (const Calculator& calculator : calculators())
        names.emplace_back(calculator.window().name);
    return names;
}

ModelWindow* load_window_named(std::string_view name) {
    const WindowDef* def = find_window_def(name);
    return def ? program::load_window(*def) : nullptr;
}

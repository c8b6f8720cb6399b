#include "resources/resource_paths.h"
#include "tools/scenario/runner.h"
#include "windows/main_window.h"

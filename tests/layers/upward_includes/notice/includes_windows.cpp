#include "notice/update_check.h"
#include "windows/main_window.h"

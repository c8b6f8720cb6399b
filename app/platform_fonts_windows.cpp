#include "app/platform_fonts.h"

// Windows has the faces the captions name (宋体 is SimSun) and Qt already takes the system's
// interface font as the default: nothing to map.
void use_platform_fonts() {}

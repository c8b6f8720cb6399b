#pragma once

// Gives the captions' Windows face names and the default face a Chinese font on this platform.
void use_platform_fonts();

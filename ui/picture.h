#pragma once

#include <QImage>
#include <QPixmap>

// A picture compiled into the program, read by the decoder its name's suffix names. Guessing
// the format would load every image plugin on the first read, at start-up, for formats the
// program never uses.
QImage load_image(const char* path);
QPixmap load_picture(const char* path);

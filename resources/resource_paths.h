#pragma once

#include <string>
#include <string_view>

// Qt resource paths of the pictures compiled into the program.
inline constexpr const char* SKIN_PICTURE = ":/skin.bmp";
inline constexpr const char* MINIMISE_NORMAL = ":/min_normal.bmp";
inline constexpr const char* MINIMISE_HOT = ":/min_hot.bmp";
inline constexpr const char* MINIMISE_PRESSED = ":/min_pressed.bmp";
inline constexpr const char* CLOSE_NORMAL = ":/close_normal.bmp";
inline constexpr const char* CLOSE_HOT = ":/close_hot.bmp";
inline constexpr const char* CLOSE_PRESSED = ":/close_pressed.bmp";

// Display scales in percent besides 100 % that the skin and the picture buttons are drawn for.
inline constexpr int PICTURE_SCALES[] = {125, 150, 175, 200, 250, 300};

// Where the picture at `path` lies drawn for a scale: a PNG of the same name in the folder
// scale-N beside it, so ":/skin.bmp" at 150 % is ":/scale-150/skin.png".
inline std::string scaled_path(std::string_view path, int percent) {
    const std::size_t name = path.find_last_of(":/") + 1;
    const std::size_t extension = path.rfind('.');
    return std::string(path.substr(0, name)) + "scale-" + std::to_string(percent) + "/" +
           std::string(path.substr(name, extension - name)) + ".png";
}

// Qt's own texts in Chinese (resources/translations/qt_zh_CN.ts).
inline constexpr const char* QT_CATALOGUE = ":/translations/qt_zh_CN.qm";

// The program icon: the small (16) and large (32) window icons at every display scale from 100 %
// to 200 %, and larger ones for file managers and desktops.
struct IconPicture {
    int size;
    const char* path;
};
inline constexpr IconPicture ICON_PICTURES[] = {
    {16, ":/icon-16.png"}, {20, ":/icon-20.png"}, {24, ":/icon-24.png"},   {28, ":/icon-28.png"},
    {32, ":/icon-32.png"}, {40, ":/icon-40.png"}, {48, ":/icon-48.png"},   {56, ":/icon-56.png"},
    {64, ":/icon-64.png"}, {96, ":/icon-96.png"}, {128, ":/icon-128.png"}, {256, ":/icon-256.png"},
};
// Every size of the program icon in one file, for the Windows program file and its installer.
inline constexpr const char* ICON_FILE = "zembri.ico";

// The window icon leaves out the 256-pixel picture, which file managers and desktops show, from
// the icon file and the installed icon theme: decoded and handed to the window system at start-up,
// it alone weighs more than all the smaller ones together. X11 takes every size of a window icon
// whole, and Qt sends them twice as it creates a window, before the window is mapped: there the
// icon stops at the large icon at 200 %, and desktops take larger ones from the icon theme.
// Windows takes only the two sizes it shows, and keeps the larger pictures for 250 % and more.
#ifdef _WIN32
inline constexpr int LARGEST_WINDOW_ICON = 128;
#else
inline constexpr int LARGEST_WINDOW_ICON = 64;
#endif

#pragma once

// Qt resource paths of the pictures compiled into the program.
inline constexpr const char* SKIN_PICTURE = ":/skin.bmp";
inline constexpr const char* MINIMISE_NORMAL = ":/min_normal.bmp";
inline constexpr const char* MINIMISE_HOT = ":/min_hot.bmp";
inline constexpr const char* MINIMISE_PRESSED = ":/min_pressed.bmp";
inline constexpr const char* CLOSE_NORMAL = ":/close_normal.bmp";
inline constexpr const char* CLOSE_HOT = ":/close_hot.bmp";
inline constexpr const char* CLOSE_PRESSED = ":/close_pressed.bmp";
inline constexpr const char* QT_CATALOGUE = ":/translations/qtbase_zh_CN.qm";
inline constexpr const char* ICON_16 = ":/icon-16.png";
inline constexpr const char* ICON_32 = ":/icon-32.png";
inline constexpr const char* ICON_48 = ":/icon-48.png";
inline constexpr const char* ICON_128 = ":/icon-128.png";

/*
 * Hands out the tangent and cotangent window's definition, with WindowDef only declared.
 */
#pragma once

struct WindowDef;

const WindowDef& tangent_cotangent_window_def();

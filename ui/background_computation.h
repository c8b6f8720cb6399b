#pragma once

#include <cstdint>
#include <functional>

class QWidget;

// Tells how far a computation has got; returns false once it should stop.
using ComputationProgress = std::function<bool(std::int64_t done, std::int64_t total)>;
// Runs on a worker thread and returns what to do with its result on the GUI thread.
using Computation = std::function<std::function<void()>(const ComputationProgress&)>;

// Runs the computation off the GUI thread behind a progress dialog ("正在计算…", "取消") that is
// modal to the window, so the window takes no input meanwhile. Cancelling the dialog, closing the
// window or destroying it stops the computation; only a computation that ran to its end gets its
// result handled, and only while the window still exists.
void run_in_background(QWidget& window, Computation computation);

// Whether a computation started for this window is still running.
bool computing_in_background(const QWidget& window);

#include "app/exit_deadline.h"

#include <cstdio>
#include <cstdlib>

ExitDeadline::ExitDeadline(std::chrono::milliseconds limit) : limit_(limit) {}

ExitDeadline::~ExitDeadline() {
    if (!watch_.joinable())
        return;
    {
        const std::lock_guard lock(mutex_);
        done_ = true;
    }
    ended_.notify_one();
    watch_.join();
}

void ExitDeadline::start(int code) {
    if (watch_.joinable())
        return;
    watch_ = std::thread([this, code] {
        std::unique_lock lock(mutex_);
        if (ended_.wait_for(lock, limit_, [this] { return done_; }))
            return;
        std::fputs("The window system's clean-up did not end: the program ends without it.\n",
                   stderr);
        std::_Exit(code);
    });
}

#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

// Ends the process with its exit code should what follows start() outlast a time limit, unless
// the deadline is destroyed first. Qt's Wayland plugin can deadlock between its event threads
// when the application is torn down, which would leave a process without windows behind.
class ExitDeadline {
  public:
    explicit ExitDeadline(std::chrono::milliseconds limit);
    ~ExitDeadline();
    ExitDeadline(const ExitDeadline&) = delete;
    ExitDeadline& operator=(const ExitDeadline&) = delete;

    void start(int code);

  private:
    std::chrono::milliseconds limit_;
    std::mutex mutex_;
    std::condition_variable ended_;
    bool done_ = false;
    std::thread watch_;
};

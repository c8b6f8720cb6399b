#pragma once

// While it lives, an installer can tell that the program is running and must be closed before
// its files are replaced or removed. On Windows it holds a mutex named after the application id,
// seen from every session; elsewhere packages are replaced by the system's package manager and it
// does nothing.
class RunningMarker {
  public:
    RunningMarker();
    ~RunningMarker(); // NOLINT(performance-trivially-destructible): on Windows it frees the mutex
    RunningMarker(const RunningMarker&) = delete;
    RunningMarker& operator=(const RunningMarker&) = delete;

  private:
    void* handle_ = nullptr;
};

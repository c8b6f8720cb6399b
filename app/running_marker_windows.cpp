#include "app/running_marker.h"

#include "resources/product_config.h"

#include <windows.h>

// packaging/windows/installer.nsi looks for this name.
RunningMarker::RunningMarker()
    : handle_(CreateMutexW(nullptr, FALSE, L"" ZEMBRI_APP_ID ".running")) {}

RunningMarker::~RunningMarker() {
    if (handle_ != nullptr)
        CloseHandle(handle_);
}

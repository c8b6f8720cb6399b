#include "app/running_marker.h"

#include "resources/product_config.h"

#include <windows.h>

// packaging/windows/installer.nsi looks for this name. In the Global namespace, which needs no
// privilege for a mutex, so that an installer in another session sees it too.
RunningMarker::RunningMarker()
    : handle_(CreateMutexW(nullptr, FALSE, L"Global\\" ZEMBRI_APP_ID ".running")) {}

RunningMarker::~RunningMarker() {
    if (handle_ != nullptr)
        CloseHandle(handle_);
}

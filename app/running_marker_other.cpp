#include "app/running_marker.h"

RunningMarker::RunningMarker() = default;

RunningMarker::~RunningMarker() = default;

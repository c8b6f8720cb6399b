#pragma once

#include "calc/numeric.h"
#include "net/fetch_limits.h"
#include "ui/html_view.h"

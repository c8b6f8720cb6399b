#pragma once

#include "calc/numeric.h"
#include "notice/fetch.h"

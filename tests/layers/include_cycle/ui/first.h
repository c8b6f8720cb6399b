#pragma once

#include "ui/second.h"

#include "ui/second.h"

#include "ui/third.h"

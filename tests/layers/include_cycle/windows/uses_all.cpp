#include "ui/first.h"
#include "ui/second.h"
#include "ui/third.h"

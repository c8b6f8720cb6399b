#include "ui/third.h"

#include "ui/first.h"

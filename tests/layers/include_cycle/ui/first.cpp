#include "ui/first.h"

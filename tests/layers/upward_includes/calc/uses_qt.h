#pragma once

#include <QString>
#include <cstdint>

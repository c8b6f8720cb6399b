/*
 * Includes nothing: third.cpp closes the cycle back to first.h.
 */
#pragma once

struct Third {};

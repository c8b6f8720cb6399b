/*
 * Includes nothing itself; second.cpp carries the dependency on third.h.
 */
#pragma once

struct Second {};

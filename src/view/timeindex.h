#pragma once
// The time index of the working catalog: one entry per record, from its TimeKey to its
// record index (from 0). Iteration gives ascending keys, and records with equal keys in
// their order in the file; tasks may erase entries and keep iterators across erasures.

#include "catalogrecord.h"

#include <map>

using TimeIndex = std::multimap<TimeKey, int>;

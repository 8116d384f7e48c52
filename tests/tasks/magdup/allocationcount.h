#pragma once
// Counts the bytes a test's code holds through operator new (the memory of the standard
// containers), for tests that bound what a pass allocates. Linking it replaces the global
// operator new and delete of the test executable; they count always and cost little.

namespace AllocationCount {

// From now on: the bytes in use are counted from zero, and their peak.
void start();
// Bytes in use since start(); below zero when blocks from before it were given back.
long long current();
// The most bytes in use at any moment since start().
long long peak();

} // namespace AllocationCount

/*
 * Replaces the global operator new and delete: take() adds a block's size to inUse and raises
 * highest, give() subtracts it, and both counters are atomic so that threads can allocate at the
 * same time.
 */
#include "allocationcount.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include <malloc.h>

namespace {

std::atomic<long long> inUse{0};
std::atomic<long long> highest{0};

void *take(std::size_t size)
{
    // malloc(0) may return null, which would look like a failed allocation.
    void *p = std::malloc(size ? size : 1);
    if (!p)
        throw std::bad_alloc();
    // The usable size is counted, not the requested one, since give() has only the pointer and
    // must subtract the same amount.
    const long long now = inUse += static_cast<long long>(malloc_usable_size(p));
    long long seen = highest.load(std::memory_order_relaxed);
    // A failed exchange reloads seen, so the loop ends once highest is at least now.
    while (now > seen && !highest.compare_exchange_weak(seen, now, std::memory_order_relaxed)) {
    }
    return p;
}

void give(void *p) noexcept
{
    if (!p)
        return;
    inUse -= static_cast<long long>(malloc_usable_size(p));
    std::free(p);
}

} // namespace

void AllocationCount::start()
{
    inUse = 0;
    highest = 0;
}

long long AllocationCount::current()
{
    return inUse;
}

long long AllocationCount::peak()
{
    return highest;
}

void *operator new(std::size_t size) { return take(size); }
void *operator new[](std::size_t size) { return take(size); }
void *operator new(std::size_t size, const std::nothrow_t &) noexcept
{
    try {
        return take(size);
    } catch (...) {
        return nullptr;
    }
}
void *operator new[](std::size_t size, const std::nothrow_t &) noexcept
{
    try {
        return take(size);
    } catch (...) {
        return nullptr;
    }
}
void operator delete(void *p) noexcept { give(p); }
void operator delete[](void *p) noexcept { give(p); }
void operator delete(void *p, std::size_t) noexcept { give(p); }
void operator delete[](void *p, std::size_t) noexcept { give(p); }
void operator delete(void *p, const std::nothrow_t &) noexcept { give(p); }
void operator delete[](void *p, const std::nothrow_t &) noexcept { give(p); }

/*
 * Runs vzeroupper only after a cached processor check; without AVX it faults.
 */
#include "wideregisters.h"

void releaseWideRegisters()
{
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
    static const bool avx = __builtin_cpu_supports("avx");
    if (avx)
        asm volatile("vzeroupper");
#endif
}

// Some of Qt's raster routines (filling an image, opening a painter on it)
// return with the upper halves of the AVX registers still in use. Until they
// are cleared, every SSE instruction of the program pays for keeping them:
// the drawing routines then run several times slower (the PWM inverter's
// 4100 passes, 0.14 ms, take 1 ms). Clearing them costs one instruction.
#pragma once

inline void releaseVectorUpperHalves()
{
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    static const bool hasAvx = __builtin_cpu_supports("avx");
    if (hasAvx)
        asm volatile("vzeroupper" ::: "memory");
#endif
}

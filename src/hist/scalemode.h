#pragma once
// How the histogram plots scale their values: logarithmic (every cell shown increased by 1,
// base-10 colour and count axes) or linear.

namespace ScaleMode {
enum : int { Logarithmic = 0, Linear = 1 };
}

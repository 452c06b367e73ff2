#pragma once
// The larger of two floats exactly as std::fmax gives it here (of equal ones the second, of a number
// and a NaN the number), inline: std::fmax is a library call, and the wheel solve makes millions.

namespace engine {

inline float fmaxInline(float a, float b) { return a > b ? a : (b != b ? a : b); }

}  // namespace engine

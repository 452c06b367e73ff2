#pragma once
// In-place radix-2 fast Fourier transform, for building seamless loops in the frequency domain.
#include <complex>
#include <vector>

namespace engine {

// The size must be a power of two. The inverse transform includes the 1/N scaling.
void fft(std::vector<std::complex<float>>& data, bool inverse);

}  // namespace engine

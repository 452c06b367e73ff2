/*
 * Reorders the input by reversed index bits, then merges transforms of length 1 into 2, 4 and so
 * on up to the full size.
 */
#include "engine/audio/Fft.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace engine {

namespace {
void reorderByReversedBits(std::vector<std::complex<float>>& data) {
    const std::size_t n = data.size();
    // j counts in reversed bits by carrying from the top bit down: for n = 8 it runs 4, 2, 6 while
    // i runs 1, 2, 3.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        // Swapping only when i < j keeps a pair from being swapped back.
        if (i < j) std::swap(data[i], data[j]);
    }
}
}  // namespace

void fft(std::vector<std::complex<float>>& data, bool inverse) {
    const std::size_t n = data.size();
    if (n == 0 || (n & (n - 1)) != 0) throw std::invalid_argument("fft size must be a power of two");
    reorderByReversedBits(data);
    for (std::size_t length = 2; length <= n; length <<= 1) {
        const double angle = 2.0 * M_PI / static_cast<double>(length) * (inverse ? 1 : -1);
        for (std::size_t start = 0; start < n; start += length) {
            for (std::size_t k = 0; k < length / 2; ++k) {
                // Twiddles in double: the long loops need them accurate.
                const std::complex<double> w = std::polar(1.0, angle * static_cast<double>(k));
                const std::complex<float> twiddle(static_cast<float>(w.real()), static_cast<float>(w.imag()));
                const std::complex<float> odd = data[start + k + length / 2] * twiddle;
                // Must come before the next line, which overwrites the even term it reads.
                data[start + k + length / 2] = data[start + k] - odd;
                data[start + k] += odd;
            }
        }
    }
    if (inverse)
        for (auto& value : data) value /= static_cast<float>(n);
}

}  // namespace engine

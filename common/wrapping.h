// Two's-complement wrapping arithmetic on signed 64-bit values: the result modulo 2^64,
// as the hardware gives it, without the undefined behaviour of signed overflow (every
// operation goes through uint64_t). Cost: one instruction each.
#pragma once

#include <cstdint>

namespace contest {

inline std::int64_t wrapping_add(std::int64_t x, std::int64_t y) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(x) + static_cast<std::uint64_t>(y));
}
inline std::int64_t wrapping_sub(std::int64_t x, std::int64_t y) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(x) - static_cast<std::uint64_t>(y));
}
inline std::int64_t wrapping_mul(std::int64_t x, std::int64_t y) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(x) * static_cast<std::uint64_t>(y));
}
inline std::int64_t wrapping_neg(std::int64_t x) { return wrapping_sub(0, x); }

}  // namespace contest

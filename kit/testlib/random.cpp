/*
 * Implements the generators' 48-bit linear congruential sequence and the bounded draws built on
 * it. setSeed folds every argument byte into the state, nextBits steps the state and returns its
 * top bits, and next and nextInRange turn those bits into values in a range. Draws at or above the
 * largest multiple of n are rejected and redrawn, so each result is equally likely. Bad arguments
 * end the run through fail.
 */
#include "random.h"

#include <climits>
#include <string>

random_t rnd;

void random_t::setSeed(int argc, char* argv[]) {
  std::uint64_t s = 3905348978240129619ULL;
  for (int i = 1; i < argc; ++i) {
    for (const char* p = argv[i]; *p != '\0'; ++p) s = s * kMultiplier + static_cast<unsigned char>(*p) + kAddend;
    s += kMultiplier / kAddend;
  }
  seed_ = s & kMask;
}

long long random_t::nextBits(int bits) {
  if (bits <= 48) {
    seed_ = (seed_ * kMultiplier + kAddend) & kMask;
    // The top bits of the 48-bit state are returned; for bits = 31 these are state bits 17 to 47.
    return static_cast<long long>(seed_ >> (48 - bits));
  }
  // Above 48 bits the result joins a 31-bit and a 32-bit draw, at most 63 bits, so it is never
  // negative.
  const long long high = nextBits(31);
  const long long low = nextBits(32);
  return (high << 32) ^ low;
}

int random_t::next(int n) {
  if (n <= 0) testlib_internal::fail("random_t::next(int n): n must be positive");
  // For a power of two the top bits are scaled without rejection; e.g. n = 8 keeps the top 3 of 31
  // bits.
  if ((n & -n) == n) return static_cast<int>((static_cast<long long>(n) * nextBits(31)) >> 31);
  // E.g. n = 3 gives limit 2147483645; draws from there up are redrawn so every residue is equally
  // frequent.
  const long long limit = INT_MAX / n * n;
  long long bits;
  do {
    bits = nextBits(31);
  } while (bits >= limit);
  return static_cast<int>(bits % n);
}

long long random_t::next(long long n) {
  if (n <= 0) testlib_internal::fail("random_t::next(long long n): n must be positive");
  const long long limit = LLONG_MAX / n * n;
  long long bits;
  do {
    bits = nextBits(63);
  } while (bits >= limit);
  return bits % n;
}

long long random_t::nextInRange(long long from, long long to) {
  // The width is computed in 128 bits so to - from + 1 cannot overflow; [LLONG_MIN, LLONG_MAX]
  // gives 2^64 and is refused below.
  const __int128 width = static_cast<__int128>(to) - from + 1;
  if (width <= 0) testlib_internal::fail("random_t::next(long long n): n must be positive");
  if (width > LLONG_MAX)
    testlib_internal::fail("random_t::next(from, to): the range [" + std::to_string(from) + ", " + std::to_string(to) +
                           "] holds more than 2^63 - 1 values");
  return from + next(static_cast<long long>(width));
}

int random_t::checkedIntSize(std::size_t size) {
  if (size > static_cast<std::size_t>(INT_MAX))
    testlib_internal::fail("random_t: a range of " + std::to_string(size) + " elements is too long to draw from");
  return static_cast<int>(size);
}

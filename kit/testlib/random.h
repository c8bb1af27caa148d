// random_t: the generators' reproducible random sequence (`rnd`), and shuffle.
//
// A 48-bit linear congruential generator (multiplier 0x5DEECE66D, addend 0xB) seeded from
// every byte of every command-line argument after the program name. Every draw consumes
// the sequence in a fixed way, so a command line always yields the same test:
//   next(int n)              [0, n): 31-bit draws, rejection above the largest multiple of n
//   next(long long n)        [0, n): 63-bit draws (31-bit then 32-bit), rejection likewise
//   next(a, b)               [a, b]: the width b - a + 1 in 64 bits through next(long long)
//   any(container), any(first, last)   a uniform element; the index through next(int)
//   perm(size, first)        first, first + 1, ... shuffled as shuffle does
//   shuffle(first, last)     swaps position i = 1 .. len - 1 with position next(i + 1)
// Empty ranges end the run through the kit. Cost: O(1) expected per draw.
#pragma once

#include <cstdint>
#include <iterator>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "quit.h"

class random_t {
 public:
  random_t() = default;

  // Seeds from argv[1 .. argc-1], byte by byte.
  void setSeed(int argc, char* argv[]);
  void setSeed(std::uint64_t seed) { seed_ = seed & kMask; }

  int next(int n);
  long long next(long long n);

  // A uniform integer in [from, to] of the wider of the two types.
  template <class A, class B>
    requires std::is_integral_v<A> && std::is_integral_v<B> && std::is_signed_v<A> && std::is_signed_v<B>
  std::common_type_t<A, B> next(A from, B to) {
    return static_cast<std::common_type_t<A, B>>(nextInRange(static_cast<long long>(from), static_cast<long long>(to)));
  }

  template <class Container>
  const typename Container::value_type& any(const Container& c) {
    if (c.size() == 0) testlib_internal::fail("random_t::any(const Container& c): c.size() must be positive");
    auto it = std::begin(c);
    std::advance(it, next(checkedIntSize(c.size())));
    return *it;
  }

  template <class Iter>
  typename std::iterator_traits<Iter>::reference any(const Iter& begin, const Iter& end) {
    const auto size = std::distance(begin, end);
    if (size <= 0) testlib_internal::fail("random_t::any(const Iter& begin, const Iter& end): range must have positive length");
    Iter it = begin;
    std::advance(it, next(checkedIntSize(static_cast<std::size_t>(size))));
    return *it;
  }

  template <class T, class E>
  std::vector<E> perm(T size, E first) {
    if (size < 0) testlib_internal::fail("random_t::perm(T size, E first = 0): size must non-negative");
    std::vector<E> result(static_cast<std::size_t>(size));
    for (std::size_t i = 0; i < result.size(); ++i) result[i] = static_cast<E>(first + static_cast<E>(i));
    shuffleRange(result.begin(), result.end());
    return result;
  }

  template <class Iter>
  void shuffleRange(Iter first, Iter last) {
    using Distance = typename std::iterator_traits<Iter>::difference_type;
    const Distance len = std::distance(first, last);
    for (Distance i = 1; i < len; ++i) {
      const int j = next(checkedIntSize(static_cast<std::size_t>(i) + 1));
      if (j != i) std::iter_swap(first + i, first + j);
    }
  }

  // The next `bits` bits of the sequence, 1 <= bits <= 63.
  long long nextBits(int bits);

 private:
  static constexpr std::uint64_t kMultiplier = 0x5DEECE66DULL;
  static constexpr std::uint64_t kAddend = 0xBULL;
  static constexpr std::uint64_t kMask = (1ULL << 48) - 1;

  long long nextInRange(long long from, long long to);
  static int checkedIntSize(std::size_t size);

  std::uint64_t seed_ = 3905348978240129619ULL & kMask;
};

// The generator's random sequence. Seeded by registerGen.
extern random_t rnd;

// Shuffles [first, last) with rnd: position i = 1 .. len - 1 is swapped with next(i + 1).
template <class Iter>
void shuffle(Iter first, Iter last) {
  rnd.shuffleRange(first, last);
}

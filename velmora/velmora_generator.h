// What the three velmora generators share: line 1, then the order on line 2.
//
// The count is taken from the first argument and written, with its line end, before any
// array is requested. A count whose array cannot be had (negative, above 2^30 - 1, or more
// than memory holds) ends the run as a kit failure after line 1. Cost: O(n).
#pragma once

#include <iostream>
#include <new>
#include <string>
#include <vector>

#include "fill.h"
#include "testlib.h"

namespace velmora {

// The largest count whose array of 32-bit values has a byte size that fits in 32 bits.
inline constexpr int kMaxCount = (1 << 30) - 1;

// Writes line 1 (the count n) and flushes it.
inline void print_count(int n) {
  std::cout << n << "\n";
  std::cout.flush();
}

// Ends the run when the array of n values cannot be requested at all.
inline void ensure_array_possible(int n) {
  if (n < 0 || n > kMaxCount)
    quitf(Verdict::fail, "%s", contest::fill("cannot make an order of {} cars: the count must be in [0, {}]", n, kMaxCount).c_str());
}

// Runs make(), which builds the order; a failed allocation ends the run as a kit failure.
template <class Make>
std::vector<int> build_order(int n, Make make) {
  try {
    return make();
  } catch (const std::bad_alloc&) {
    quitf(Verdict::fail, "%s", contest::fill("cannot make an order of {} cars: out of memory", n).c_str());
  }
}

// Writes line 2: the values separated by single spaces, then the line end, and flushes.
inline void print_order(const std::vector<int>& order) {
  for (std::size_t k = 0; k < order.size(); ++k) {
    if (k > 0) std::cout << ' ';
    std::cout << order[k];
  }
  std::cout << "\n";
  std::cout.flush();
}

// The whole run of a generator whose order is fixed by n: value k (from 0) is value_at(n, k).
template <class ValueAt>
int run_fixed_order(int argc, char* argv[], ValueAt value_at) {
  registerGen(argc, argv, 1);
  const int n = opt<int>(1);
  print_count(n);
  ensure_array_possible(n);
  const auto order = build_order(n, [&] {
    std::vector<int> values(n);
    for (int k = 0; k < n; ++k) values[k] = value_at(n, k);
    return values;
  });
  print_order(order);
  return 0;
}

}  // namespace velmora

// schedule_queries_ok: per block, jobs (duration a, deadline b) run back to back in
// (deadline, duration) order, each as late as its deadline and the next job allow; for
// each query moment q, subtracts the work done by q and prints how many leading items
// (prefix sums of c) fit into what remains, each count followed by a space.
// latest_start is a backward chain from 10^18, work_before the prefix sums of durations
// in that order; both lookups are the same halving upper-bound search, which stays
// inside its array even when negative values leave the array unsorted. All arithmetic
// wraps modulo 2^64. A negative count, or input that ends early or holds something
// other than a 64-bit integer, ends the program with a message and status 1; so do
// running out of memory and a read of standard input or a write of standard output that
// fails (solution_end.h).
// Cost: O(n log n + m + k (log n + log m)) per block.
#include <algorithm>
#include <cstdint>
#include <iostream>
#include <new>
#include <vector>

#include "big_stack.h"
#include "solution_end.h"
#include "wrapping.h"

using contest::wrapping_add;
using contest::wrapping_sub;

[[noreturn]] static void fail(const char* message) { contest::stop_run({message}); }

static int64_t read_value() {
  int64_t value;
  if (!(std::cin >> value)) fail("input ended early or held a value that is not a 64-bit integer");
  return value;
}

static int64_t read_count() {
  const int64_t count = read_value();
  if (count < 0) fail("negative count");
  return count;
}

// Reads count values into a new array. The array grows with what is read, so a count far
// beyond the input ends with the message for an early end, not with a huge allocation.
static std::vector<int64_t> read_values(int64_t count) {
  std::vector<int64_t> values;
  values.reserve(static_cast<size_t>(std::min<int64_t>(count, 1 << 16)));
  for (int64_t i = 0; i < count; i++) values.push_back(read_value());
  return values;
}

static void solve() {
  const int64_t n = read_count();
  const int64_t m = read_count();
  const int64_t k = read_count();
  std::vector<int64_t> a = read_values(n);
  std::vector<int64_t> b = read_values(n);
  std::vector<int64_t> c = read_values(m);
  std::vector<int64_t> d = read_values(k);

  for (int64_t i = 1; i < m; i++) c[i] = wrapping_add(c[i], c[i - 1]);

  auto cmp = [&](int64_t x, int64_t y) { return b[x] < b[y] || (b[x] == b[y] && a[x] < a[y]); };
  std::vector<int64_t> order(n);
  for (int64_t i = 0; i < n; i++) order[i] = i;
  std::sort(order.begin(), order.end(), cmp);

  std::vector<int64_t> latest_start(n);
  int64_t cur = 1000000000000000000;
  for (int64_t i = n - 1; i >= 0; i--) {
    const int64_t j = order[i];
    cur = wrapping_sub(std::min(b[j], cur), a[j]);
    latest_start[i] = cur;
  }

  std::vector<int64_t> work_before(static_cast<size_t>(n) + 1);
  work_before[0] = 0;
  for (int64_t i = 0; i < n; i++) work_before[i + 1] = wrapping_add(work_before[i], a[order[i]]);

  // Index of the first entry above q on a sorted array; on any array, the same halving.
  auto upper_bound_of = [](const std::vector<int64_t>& arr, int64_t q) {
    int64_t first = 0, len = static_cast<int64_t>(arr.size());
    while (len > 0) {
      const int64_t half = len / 2, mid = first + half;
      if (q < arr[mid]) {
        len = half;
      } else {
        first = mid + 1;
        len = len - half - 1;
      }
    }
    return first;
  };

  for (int64_t q : d) {
    const int64_t pos = upper_bound_of(latest_start, q);
    if (pos >= 1) {
      const int64_t s = pos - 1, j = order[s];
      const int64_t w = wrapping_add(work_before[s], std::min(a[j], wrapping_sub(q, latest_start[s])));
      q = wrapping_sub(q, w);
    }
    std::cout << upper_bound_of(c, q) << ' ';
  }
  std::cout << '\n';
}

static int run(int, char*[]) {
  std::ios::sync_with_stdio(false);
  std::cin.tie(nullptr);
  contest::use_checked_streams();
  int64_t t = read_count();
  try {
    while (t--) solve();
  } catch (const std::bad_alloc&) {
    fail("out of memory");
  }
  contest::finish_run();
  return 0;
}

int main(int argc, char* argv[]) { return contest::run_with_big_stack(argc, argv, run); }

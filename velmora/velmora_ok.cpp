// velmora_ok: a list of single overtakes that turns the order 1, 2, ..., n into the target.
//
// For each target place j from the last to the first: bring the target car x of place j
// to the front by overtakes, then let every car of places 1..j overtake it, which leaves x
// at place j. Settled places are never touched again. Answer: the count K, then one line
// "x y" per overtake (car x passes car y). n(n-1)/2 <= K <= n(n-1). Cost: O(n^2).
//
// The solver trusts its input, but never leaves its arrays: a count or a car that cannot
// be read, a negative count, or a target car missing from the current order (the target
// was no permutation) ends the run with a message and status 1; so does a count whose
// overtake list does not fit in memory, and so do a read of standard input and a write of
// standard output that fail (solution_end.h).
#include <algorithm>
#include <iostream>
#include <new>
#include <utility>
#include <vector>

#include "big_stack.h"
#include "solution_end.h"

// Set up before main: standard streams unsynchronised, input untied from output.
static const bool hack1 = std::ios::sync_with_stdio(false);
static const std::ostream* const hack2 = std::cin.tie(nullptr);

struct Input {
  std::istream& in;
};

struct Output {
  std::ostream& out;
};

[[noreturn]] static void give_up(const char* why) { contest::stop_run({"velmora_ok: ", why}); }

static int read_int(Input& input) {
  int value;
  if (!(input.in >> value)) give_up("the input ends early or holds something that is not a 32-bit integer");
  return value;
}

static void solve(Input& input, Output& output) {
  const int n = read_int(input);
  if (n < 0) give_up("the car count is negative");
  // The target grows with what is read: a count far beyond the input ends with the
  // message for an early end, not with a huge allocation.
  std::vector<int> target;
  target.reserve(std::min(n, 1 << 16));
  for (int i = 0; i < n; ++i) target.push_back(read_int(input));

  std::vector<int> current(n);
  for (int i = 0; i < n; ++i) current[i] = i + 1;
  std::vector<std::pair<int, int>> overtakes;

  for (int j = n - 1; j >= 0; --j) {
    const int x = target[j];
    if (current[0] != x) {
      int q = 1;
      while (q < n && current[q] != x) ++q;
      if (q == n) give_up("the target order is not a permutation of 1..n");
      for (; q > 0; --q) {
        overtakes.emplace_back(current[q], current[q - 1]);
        std::swap(current[q], current[q - 1]);
      }
    }
    for (int k = 1; k <= j; ++k) {
      overtakes.emplace_back(current[k], current[k - 1]);
      std::swap(current[k], current[k - 1]);
    }
  }

  output.out << overtakes.size() << '\n';
  for (const auto& [forward, passed] : overtakes) output.out << forward << ' ' << passed << '\n';
}

static int run(int, char*[]) {
  (void)hack1;
  (void)hack2;
  contest::use_checked_streams();
  Input input{std::cin};
  Output output{std::cout};
  try {
    solve(input, output);
  } catch (const std::bad_alloc&) {
    give_up("out of memory for the overtakes of so many cars");
  }
  contest::finish_run();
  return 0;
}

int main(int argc, char* argv[]) { return contest::run_with_big_stack(argc, argv, run); }

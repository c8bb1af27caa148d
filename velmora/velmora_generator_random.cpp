// velmora_generator_random <n> [more arguments]: a velmora test with a random target order.
//
// The order is rnd's permutation of 1..n; every argument takes part in the seed, so the
// same command line always prints the same test. Cost: O(n).
#include "big_stack.h"
#include "testlib.h"
#include "velmora_generator.h"

static int run(int argc, char* argv[]) {
  registerGen(argc, argv, 1);
  const int n = opt<int>(1);
  velmora::print_count(n);
  if (n > velmora::kMaxCount) velmora::ensure_array_possible(n);  // a negative n is perm's failure
  const auto order = velmora::build_order(n, [&] { return rnd.perm(n, 1); });
  velmora::print_order(order);
  return 0;
}

int main(int argc, char* argv[]) { return contest::run_with_big_stack(argc, argv, run); }

// velmora_generator_dec <n>: a velmora test whose target order is n, n - 1, ..., 1.
// Arguments after n only change the seed, which this generator never draws from. Cost: O(n).
#include "big_stack.h"
#include "testlib.h"
#include "velmora_generator.h"

static int run(int argc, char* argv[]) {
  registerGen(argc, argv, 1);
  const int n = opt<int>(1);
  velmora::print_count(n);
  velmora::ensure_array_possible(n);
  const auto order = velmora::build_order(n, [&] {
    std::vector<int> values(n);
    for (int k = 0; k < n; ++k) values[k] = n - k;
    return values;
  });
  velmora::print_order(order);
  return 0;
}

int main(int argc, char* argv[]) { return contest::run_with_big_stack(argc, argv, run); }

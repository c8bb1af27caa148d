// velmora_generator_dec <n>: a velmora test whose target order is n, n - 1, ..., 1.
// Arguments after n only change the seed, which this generator never draws from. Cost: O(n).
#include "big_stack.h"
#include "velmora_generator.h"

static int run(int argc, char* argv[]) {
  return velmora::run_fixed_order(argc, argv, [](int n, int k) { return n - k; });
}

int main(int argc, char* argv[]) { return contest::run_with_big_stack(argc, argv, run); }

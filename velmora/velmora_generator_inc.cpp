// velmora_generator_inc <n>: a velmora test whose target order is 1, 2, ..., n.
// Arguments after n only change the seed, which this generator never draws from. Cost: O(n).
#include "big_stack.h"
#include "velmora_generator.h"

static int run(int argc, char* argv[]) {
  return velmora::run_fixed_order(argc, argv, [](int, int k) { return k + 1; });
}

int main(int argc, char* argv[]) { return contest::run_with_big_stack(argc, argv, run); }

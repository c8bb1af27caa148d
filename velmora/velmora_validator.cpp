// velmora_validator: accepts a velmora test file on standard input or rejects it.
//
// Line 1: the car count n in [1, 1000]. Line 2: the target order, n distinct car numbers
// in [1, n] separated by single spaces. Nothing after the second line end. Every layout
// rule is the strict reader's; the one check of its own is that no car appears twice.
// Cost: O(n).
#include <vector>

#include "big_stack.h"
#include "testlib.h"

static int run(int argc, char* argv[]) {
  registerValidation(argc, argv);
  const int n = inf.readInt(1, 1000, "n");
  inf.readEoln();
  std::vector<bool> seen(n + 1, false);
  for (int i = 0; i < n; ++i) {
    const int c = inf.readInt(1, n, "c_i");
    ensuref(!seen[c], "duplicate car %d", c);
    seen[c] = true;
    if (i + 1 < n) inf.readChar(' ');
  }
  inf.readEoln();
  inf.readEof();
  return 0;
}

int main(int argc, char* argv[]) { return contest::run_with_big_stack(argc, argv, run); }

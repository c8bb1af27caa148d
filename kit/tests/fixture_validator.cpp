// A small validator that marks test cases, for the kit's tests of the validator options.
// Input: t in [0, 100], then t lines of one x in [1, 100] each; x = 13 is refused.
// t = 99 returns at once, leaving the rest of the input unread.
#include "testlib.h"

int main(int argc, char* argv[]) {
  registerValidation(argc, argv);
  const int t = inf.readInt(0, 100, "t");
  inf.readEoln();
  if (t == 99) return 0;
  for (int k = 1; k <= t; ++k) {
    setTestCase(k);
    const int x = inf.readInt(1, 100, "x");
    ensuref(x != 13, "unlucky %d", x);
    inf.readEoln();
  }
  inf.readEof();
  return 0;
}

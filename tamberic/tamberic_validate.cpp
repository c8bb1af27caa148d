// tamberic_validate: accepts or rejects one tamberic test file on standard input.
//
// Layout: "n m" on line 1 (2 <= n <= 400000, 0 <= m <= 400000), then m lines "u v t"
// (1 <= u, v <= n, 1 <= t <= 1000000), single spaces, strict line ends, then the end of
// the input. Every rejection is the kit's read failure, naming the value (n, m, u[i],
// v[i], t[i]) and the line. Edge lines are read and forgotten. Each edge value is named by
// its pattern and i (ValueName), which the kit turns into text only for a message.
// Cost: O(size of the input) time, O(1) memory.
#include "big_stack.h"
#include "testlib.h"

static int run(int argc, char* argv[]) {
  registerValidation(argc, argv);

  const int n = inf.readInt(2, 400000, "n");
  inf.readChar(' ');
  const int m = inf.readInt(0, 400000, "m");
  inf.readEoln();

  for (int i = 1; i <= m; ++i) {
    inf.readInt(1, n, ValueName("u[{}]", i));
    inf.readChar(' ');
    inf.readInt(1, n, ValueName("v[{}]", i));
    inf.readChar(' ');
    inf.readInt(1, 1000000, ValueName("t[{}]", i));
    inf.readEoln();
  }

  inf.readEof();
  return 0;
}

int main(int argc, char* argv[]) { return contest::run_with_big_stack(argc, argv, run); }

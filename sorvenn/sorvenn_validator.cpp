// sorvenn input validator: t test cases, each n, the 2n vertex values (1..n, each value
// exactly twice), then 2n - 1 edges that must form a tree on the vertices 1..2n. The sum
// of n is at most 100000. A disjoint-set union rejects the first edge that would close a
// cycle; it keeps no rank or size, so a find can walk a path of nearly 2n elements.
// Time: O(size of the file) plus the near-constant cost per DSU operation.
// Memory: O(n) for the current test case. Edge endpoints are named by pattern and number
// (ValueName), made into text only when a message needs it.
#include <numeric>
#include <vector>

#include "big_stack.h"
#include "testlib.h"

struct DSU {
  std::vector<int> parent;

  explicit DSU(int k) : parent(k) { std::iota(parent.begin(), parent.end(), 0); }

  // The root of x's set; afterwards every element on the path from x points straight at
  // it (full path compression). Two passes over the path instead of one recursive call
  // per element: the path can hold nearly all 2n elements.
  int FindSet(int x) {
    int r = x;
    while (parent[r] != r) r = parent[r];
    while (parent[x] != r) {
      const int next = parent[x];
      parent[x] = r;
      x = next;
    }
    return r;
  }

  // Joins the sets of a and b, the root of a's set under the root of b's; false when they
  // are one set already.
  bool UnionSets(int a, int b) {
    const int ra = FindSet(a);
    const int rb = FindSet(b);
    if (ra == rb) return false;
    parent[ra] = rb;
    return true;
  }
};

static int run(int argc, char* argv[]) {
  registerValidation(argc, argv);
  const int t = inf.readInt(1, 100000, "t");
  inf.readEoln();
  int sum = 0;
  for (int k = 1; k <= t; k++) {
    setTestCase(k);
    const int n = inf.readInt(1, 100000, "n");
    inf.readEoln();
    sum += n;
    ensuref(sum <= 100000, "sum of n exceed %d", 100000);

    const std::vector<int> a = inf.readIntegers(2 * n, 1, n, "a", 1);
    inf.readEoln();
    std::vector<int> count(n + 1, 0);
    for (int v : a) count[v]++;
    for (int v = 1; v <= n; v++) ensuref(count[v] == 2, "%d appears %d != 2 times in a", v, count[v]);

    DSU dsu(2 * n);
    for (int j = 1; j <= 2 * n - 1; j++) {
      const int s = inf.readInt(1, 2 * n, ValueName("s[{}]", j));
      inf.readChar(' ');
      const int f = inf.readInt(1, 2 * n, ValueName("f[{}]", j));
      inf.readEoln();
      ensuref(s != f, "s[%d] == f[%d]", j, j);
      ensuref(dsu.UnionSets(s - 1, f - 1), "the graph is not connected");
    }
  }
  inf.readEof();
  return 0;
}

int main(int argc, char* argv[]) { return contest::run_with_big_stack(argc, argv, run); }

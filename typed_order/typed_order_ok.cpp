// typed_order_ok: per test case, orders the vertices of a directed graph so that every
// edge points forward and the vertex types read 0* X 2* Y 0* along the order, or
// prints -1. The type of a vertex is 2 if its first word starts with 's', plus 1 if its
// second word starts with 't' (3 = X, 1 = Y, at most one each). Extra edges force the
// pattern: X -> Y, X -> type 2 -> Y, X and Y -> every untyped vertex reachable from a
// typed one, and every other untyped vertex -> X and Y. The candidate order is the
// reversed post-order of a DFS; it is checked against the pattern and every edge.
// Input ends at its end or at a token that is not a 32-bit number; a read of standard
// input or a write of standard output that fails ends the run with status 1
// (solution_end.h).
// Cost: O(n + m) per test case; recursion depth up to n on the 256 MiB stack.
#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "big_stack.h"
#include "solution_end.h"

namespace {

constexpr int N = 400010;  // size of every array: n <= N, vertex numbers 1..n

int n;
std::vector<int> g[N], gr[N];
int tp[N], acc[N], acc_rev[N], used[N];
std::vector<int> topsort;
int rev_topsort[N];

// Input beyond the arrays: keep the answers written so far, then stop.
[[noreturn]] void fail(const std::string& message) { contest::stop_run({"typed_order_ok: ", message}); }

void add_edge(int p, int q) {
  g[p].push_back(q);
  gr[q].push_back(p);
}

void label(int v) {
  acc[v] = 1;
  for (int w : g[v])
    if (!acc[w]) label(w);
}

void label_rev(int v) {
  acc_rev[v] = 1;
  for (int w : gr[v])
    if (!acc_rev[w]) label_rev(w);
}

void dfs(int v) {
  if (used[v]) return;
  used[v] = 1;
  for (int w : g[v]) dfs(w);
  topsort.push_back(v);
}

void solve() {
  if (n > N) fail("vertex count " + std::to_string(n) + " is above " + std::to_string(N));
  // 1. Clearing only indices below n gives the same output as clearing all N entries:
  // every loop runs over i < n and every walk starts there; g[i] and gr[i] for i < n are
  // emptied in step 2, input edges are checked to lie in 1..n and every added edge joins
  // two vertices below n, so every index this test case reads or writes in used, acc and
  // acc_rev is below n. Entries at n and above may keep
  // values from earlier test cases but are never looked at. This keeps many small test
  // cases cheap. A negative n touches nothing.
  const int cleared = std::max(n, 0);
  std::fill(used, used + cleared, 0);
  std::fill(acc_rev, acc_rev + cleared, 0);
  std::fill(acc, acc + cleared, 0);
  topsort.clear();

  // 2. Vertex types.
  int t_count = 0;
  for (int i = 0; i < n; i++) {
    g[i].clear();
    gr[i].clear();
    tp[i] = 0;
    std::string a, b;  // a word that cannot be read stays empty: a[0] is then '\0'
    std::cin >> a >> b;
    if (a[0] == 's') tp[i] += 2;
    if (b[0] == 't') tp[i] += 1, t_count++;
  }

  // 3. Input edges. A number that cannot be read stays 0 and is out of range too.
  int m = 0;
  std::cin >> m;
  for (int k = 0; k < m; k++) {
    int u = 0, v = 0;
    std::cin >> u >> v;
    for (int x : {u, v})
      if (x < 1 || x > n)
        fail("vertex " + std::to_string(x) + " is outside 1.." + std::to_string(n));
    add_edge(u - 1, v - 1);
  }

  auto no = [] { std::cout << "-1\n"; };

  // 4.
  if (t_count > 2) return no();

  // 5. X and Y.
  int X = -1, Y = -1;
  for (int i = 0; i < n; i++)
    if (tp[i] == 3) {
      if (X != -1) return no();
      X = i;
    }
  for (int i = 0; i < n; i++)
    if (tp[i] == 1) {
      if (Y != -1) return no();
      Y = i;
    }
  if (Y != -1 && X == -1) return no();
  if (X != -1 && Y != -1) add_edge(X, Y);

  // 6. Type-2 vertices between X and Y.
  for (int i = 0; i < n; i++)
    if (tp[i] == 2) {
      if (X != -1) add_edge(X, i);
      if (Y != -1) add_edge(i, Y);
    }

  // 7. Reachable from a typed vertex.
  for (int i = 0; i < n; i++)
    if (tp[i] != 0 && !acc[i]) label(i);

  // 8. Those untyped vertices go after X and Y.
  for (int i = 0; i < n; i++)
    if (tp[i] == 0 && acc[i]) {
      if (X != -1) add_edge(X, i);
      if (Y != -1) add_edge(Y, i);
    }

  // 9. Reaching a typed vertex, over the edges so far.
  for (int i = 0; i < n; i++)
    if (tp[i] != 0 && !acc_rev[i]) label_rev(i);

  // 10. Unrelated untyped vertices go in front.
  for (int i = 0; i < n; i++)
    if (tp[i] == 0 && !acc[i] && !acc_rev[i]) acc_rev[i] = 1;

  // 11. Untyped vertices in front go before X and Y.
  for (int i = 0; i < n; i++)
    if (tp[i] == 0 && acc_rev[i]) {
      if (X != -1) add_edge(i, X);
      if (Y != -1) add_edge(i, Y);
    }

  // 12. Candidate order: reversed post-order.
  for (int l = 0; l < n; l++) dfs(l);
  std::reverse(topsort.begin(), topsort.end());
  for (int p = 0; p < (int)topsort.size(); p++) rev_topsort[topsort[p]] = p;

  // 13. Pattern: phase 0 takes types 0 and 3, phase 1 types 1 and 2; odd types switch.
  int phase = 0;
  for (int v : topsort) {
    if (phase == 0 && (tp[v] == 1 || tp[v] == 2)) return no();
    if (phase == 1 && (tp[v] == 0 || tp[v] == 3)) return no();
    if (tp[v] % 2 == 1) phase ^= 1;
  }

  // 14. Every edge forward (fails exactly on a cycle).
  for (int u = 0; u < n; u++)
    for (int v : g[u])
      if (rev_topsort[v] < rev_topsort[u]) return no();

  // 15.
  for (int v : topsort) std::cout << v + 1 << ' ';
  std::cout << '\n';
}

int run(int, char*[]) {
  std::ios::sync_with_stdio(false);
  std::cin.tie(nullptr);
  contest::use_checked_streams();
  while (std::cin >> n) solve();
  contest::finish_run();
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) { return contest::run_with_big_stack(argc, argv, run); }

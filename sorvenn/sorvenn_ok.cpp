// sorvenn solution: per test case, a tree on V = 2n vertices whose vertices carry the
// values 1..n twice each. A greedy post-order walk from vertex 1 matches every vertex with
// its walk parent when both are free, which gives a maximum matching. The matched edges
// induce a value graph (paths, cycles, self-loops); each component of k values becomes
// k - 1 disjoint value swaps after which every matched edge joins two equal values.
// Prints the number of swaps, then the swaps (1-based vertex pairs) in ascending order.
//
// The walks recurse once per tree level / value (up to 200000 deep) on the big stack.
// Input outside the problem's limits ends the run with a message and status 1 before it
// could index outside the arrays; so do a read of standard input and a write of standard
// output that fail (solution_end.h).
// Time: O(V log V) per test case. Memory: O(V).
#undef NDEBUG  // the two assertions below stay in every build
#include <cassert>

#include <climits>
#include <iostream>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "big_stack.h"
#include "fill.h"
#include "solution_end.h"

static constexpr int kMaxN = 100000;

int n;                                  // vertex count V of the current test case
std::vector<int> w;                     // value of each vertex, 0-based
std::vector<std::set<int>> wh;          // wh[x]: the vertices that carry value x
std::vector<std::vector<int>> e;        // tree adjacency, in edge-line order
std::vector<std::vector<int>> e2;       // value graph: one entry per matched edge end
std::map<std::pair<int, int>, std::set<std::pair<int, int>>> mp;  // matched edges by values
std::vector<char> used;                 // 1 when the vertex is matched
std::vector<int> c;                     // -1 not yet reached, 1 reached
std::vector<int> p;                     // walk parent, -1 for the root and unreached
std::vector<int> g;                     // marks of the value-graph walk
std::set<std::pair<int, int>> ans;      // the swaps, 0-based vertex pairs

// Reads one number in [lo, hi]; a missing, malformed or out-of-range number ends the run.
static int read_number(int lo, int hi, const char* what) {
  int x;
  if (!(std::cin >> x)) contest::stop_run({"sorvenn_ok: invalid input: missing or malformed ", what});
  if (x < lo || x > hi)
    contest::stop_run({contest::fill("sorvenn_ok: invalid input: {} {} is outside [{}, {}]", what, x, lo, hi)});
  return x;
}

void read() {
  const int values = read_number(1, kMaxN, "n");
  n = 2 * values;
  w.assign(n, 0);
  for (int i = 0; i < n; i++) w[i] = read_number(1, values, "value") - 1;
  wh.assign(n, {});
  for (int i = 0; i < n; i++) wh[w[i]].insert(i);
  e.assign(n, {});
  e2.assign(n, {});
  mp.clear();
  for (int i = 0; i < n - 1; i++) {
    const int a = read_number(1, n, "vertex") - 1;
    const int b = read_number(1, n, "vertex") - 1;
    e[a].push_back(b);
    e[b].push_back(a);
  }
}

// Records the matched tree edge between v and its walk parent q in the value graph. Kept
// out of DFS so that the recursive frame stays small in every build (the walk is up to
// 200000 calls deep, and sanitizer builds pad the locals of every inlined call).
[[gnu::noinline]] static void add_match(int v, int q) {
  e2[w[v]].push_back(w[q]);
  e2[w[q]].push_back(w[v]);
  mp[{w[v], w[q]}].insert({v, q});
  mp[{w[q], w[v]}].insert({q, v});
}

void DFS(int v) {
  c[v] = 1;
  for (int u : e[v]) {
    if (c[u] == -1) {
      p[u] = v;
      DFS(u);
    }
  }
  if (!used[v] && p[v] != -1 && !used[p[v]]) {
    const int q = p[v];
    add_match(v, q);
    used[v] = used[q] = 1;
  }
}

void do_dfs() {
  used.assign(n, 0);
  c.assign(n, -1);
  p.assign(n, -1);
  DFS(0);
}

void do_swap(int a, int b) { ans.insert({a, b}); }

// Pre-order walk of the value graph from v, listing the values into out.
void solver(int v, std::vector<int>& out) {
  out.push_back(v);
  g[v] = 1;
  for (int x : e2[v]) {
    if (g[x] == 0) solver(x, out);
  }
}

void solver() {
  g.assign(n, 0);
  ans.clear();
  for (int i = 0; i < n; i++) {
    if (g[i] == 1) continue;
    std::vector<int> path;
    solver(i, path);
    for (int x : path) g[x] = 0;
    const int start = path.back();
    path.clear();
    solver(start, path);
    const int k = static_cast<int>(path.size());
    if (k == 1) continue;

    std::vector<int> tails(k), heads(k);
    for (int j = 0; j + 1 < k; j++) {
      const int x = path[j], y = path[j + 1];
      auto& P = mp[{x, y}];
      const auto sz = P.size();
      assert(sz);
      const auto [a, b] = *P.begin();
      P.erase(P.begin());
      mp[{y, x}].erase({b, a});
      tails[j + 1] = a;
      heads[j + 1] = b;
    }
    const int F = path[0], L = path[k - 1];
    const auto closing = mp.find({L, F});
    if (closing != mp.end() && !closing->second.empty()) {
      const auto [a, b] = *closing->second.begin();
      closing->second.erase(closing->second.begin());
      mp[{F, L}].erase({b, a});
      tails[0] = a;
      heads[0] = b;
    } else {
      std::set<int> s = wh[F];
      s.erase(tails[1]);
      assert(s.size() == 1);
      tails[0] = -1;
      heads[0] = *s.begin();
    }

    int lo = 0, hi = k - 1;
    bool heads_turn = true;
    while (lo < hi) {
      if (heads_turn) {
        do_swap(heads[lo], heads[hi]);
        lo++;
      } else {
        do_swap(tails[lo], tails[hi]);
        hi--;
      }
      heads_turn = !heads_turn;
    }
  }
}

void printer() {
  std::cout << ans.size() << '\n';
  for (const auto& [a, b] : ans) std::cout << a + 1 << ' ' << b + 1 << '\n';
}

void solve() {
  read();
  do_dfs();
  solver();
  printer();
}

static int run(int, char*[]) {
  std::ios::sync_with_stdio(false);
  std::cin.tie(nullptr);
  contest::use_checked_streams();
  const int t = read_number(INT_MIN, INT_MAX, "test count");
  for (int i = 0; i < t; i++) solve();
  contest::finish_run();
  return 0;
}

int main(int argc, char* argv[]) { return contest::run_with_big_stack(argc, argv, run); }

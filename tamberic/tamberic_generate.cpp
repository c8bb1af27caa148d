// tamberic_generate: writes one tamberic test file of the type named by -type.
//
//   random          m edges with uniform endpoints and times
//   almost_max_ans  a shuffled chain whose inner vertices step back and forward
//   dense_dag       a DAG of tight edges towards the target, killer and slow edges
//   multilayer      layered potentials with exact edges down, slow edges up, dead ends
// Every number comes from the options and from rnd, seeded by the whole command line, so
// a command line always gives the same file. Options that would make a type index outside
// its arrays, loop forever, overflow or exceed the machine's memory end the run with a
// FAIL line of our own before any harm. Cost: O(n + m) besides the rejection draws
// (dense_dag: O(log d) per extra DAG edge).
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <limits>
#include <new>
#include <numeric>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "big_stack.h"
#include "fill.h"
#include "testlib.h"

struct Edge {
  int u, v, t;
};

struct Test {
  int n = 0;
  std::vector<Edge> edges;
};

// Writes the test file; the numbers are formatted into a local buffer that goes to the
// stream in large blocks (the same text as the stream's default formatting, no flush).
std::ostream& operator<<(std::ostream& out, const Test& test) {
  constexpr std::size_t kBlock = 1 << 16, kLine = 64;  // a line holds at most 3 * 11 + 3 bytes
  std::vector<char> buffer(kBlock + kLine);
  char* at = buffer.data();
  auto put = [&at](auto value, char after) {
    at = std::to_chars(at, at + 24, value).ptr;
    *at++ = after;
  };
  put(test.n, ' ');
  put(static_cast<unsigned long long>(test.edges.size()), '\n');
  for (const Edge& e : test.edges) {
    put(e.u + 1, ' ');
    put(e.v + 1, ' ');
    put(e.t, '\n');
    if (at >= buffer.data() + kBlock) {
      out.write(buffer.data(), at - buffer.data());
      at = buffer.data();
    }
  }
  out.write(buffer.data(), at - buffer.data());
  return out;
}

// ---- failures of our own for options outside a type's domain ----

[[noreturn]] static void fail(const std::string& text) { quitf(Verdict::fail, "%s", text.c_str()); }

static std::string text_of(double x) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.12g", x);
  return buffer;
}

// Fails unless `bytes` (what the arrays about to be made need) fit in physical memory.
static void ensure_memory(unsigned long long bytes, const char* what) {
  const long pages = sysconf(_SC_PHYS_PAGES), page_size = sysconf(_SC_PAGESIZE);
  if (pages <= 0 || page_size <= 0) return;
  const unsigned long long total = static_cast<unsigned long long>(pages) * static_cast<unsigned long long>(page_size);
  if (bytes > total) fail(contest::fill("{} need {} bytes, more than the {} bytes of memory there are", what, bytes, total));
}

// Truncates a share product to int, failing when it is not a finite 32-bit value.
static int checked_count(double product, const char* what) {
  if (!(product > -2147483649.0 && product < 2147483648.0))
    fail(contest::fill("{} == {} is not a finite 32-bit integer", what, text_of(product)));
  return static_cast<int>(product);
}

// ---- random, almost_max_ans ----

// The first draws of the random, dense_dag and multilayer types: n = R(min_n, max_n),
// then m = R(min_m, max_m). A negative m fails.
struct Counts {
  int n;
  int m;
};

Counts draw_n_and_m() {
  const int min_n = opt<int>("min_n"), max_n = opt<int>("max_n");
  const int n = rnd.next(min_n, max_n);
  const int min_m = opt<int>("min_m"), max_m = opt<int>("max_m");
  const int m = rnd.next(min_m, max_m);
  if (m < 0) fail(contest::fill("edge count m == {} is negative", m));
  return {n, m};
}

Test generate_random_test() {
  Test test;
  const auto [n, m] = draw_n_and_m();
  ensure_memory(static_cast<unsigned long long>(m) * sizeof(Edge), "the edges");
  test.n = n;
  test.edges.resize(m);
  const int min_t = opt<int>("min_t"), max_t = opt<int>("max_t");
  for (Edge& e : test.edges) {
    e.u = static_cast<int>(rnd.next(0LL, n - 1LL));
    e.v = static_cast<int>(rnd.next(0LL, n - 1LL));
    e.t = rnd.next(min_t, max_t);
  }
  return test;
}

Test generate_almost_max_ans_test() {
  const int min_n = opt<int>("min_n"), max_n = opt<int>("max_n");
  const int min_m = opt<int>("min_m"), max_m = opt<int>("max_m");
  const int min_t = opt<int>("min_t"), max_t = opt<int>("max_t");

  constexpr int kIntMax = std::numeric_limits<int>::max();
  if (min_m > kIntMax - 5) fail(contest::fill("min_m == {}: min_m + 5 overflows a 32-bit integer", min_m));
  if (max_m > kIntMax - 4) fail(contest::fill("max_m == {}: max_m + 4 overflows a 32-bit integer", max_m));
  const int lo = min_m <= 0 ? 2 : (min_m + 5) >> 1;
  const int hi = std::min(max_n, (max_m + 4) / 2);
  const int k = rnd.next(lo, hi);
  const int n = rnd.next(std::max(min_n, k), max_n);
  ensure_memory(static_cast<unsigned long long>(n) * sizeof(int) + (2ULL * k - 4) * sizeof(Edge),
                "the chain and the edges");

  Test test;
  test.n = n;
  std::vector<int> chain(n);
  std::iota(chain.begin(), chain.end(), 0);
  shuffle(chain.begin() + 1, chain.begin() + (n - 1));
  std::swap(chain[k - 1], chain[n - 1]);
  std::swap(chain[0], chain[k - 2]);

  test.edges.resize(2 * k - 4);
  for (int i = 1; i <= k - 2; ++i) {
    const int back_t = rnd.next(min_t, max_t);
    test.edges[2 * i - 2] = {chain[i], chain[i - 1], back_t};
    const int forward_t = rnd.next(min_t, max_t);
    test.edges[2 * i - 1] = {chain[i], chain[i + 1], forward_t};
  }
  shuffle(test.edges.begin(), test.edges.end());
  return test;
}

// ---- dense_dag ----

Test generate_dense_dag_test() {
  Test test;
  const auto [n, m] = draw_n_and_m();
  test.n = n;
  ensure_memory(static_cast<unsigned long long>(m) * (sizeof(Edge) + 24), "the edges and the DAG arrays");
  test.edges.assign(m, Edge{0, 0, 0});

  const int min_d = opt<int>("min_d");
  const long long cap = m + 1LL;
  const int max_d = opt<int>("max_d");
  const int d = static_cast<int>(rnd.next(static_cast<long long>(min_d), std::min<long long>(max_d, cap)));

  const long long max_p = opt<long long>("max_p");
  const int max_t = opt<int>("max_t");

  // Times: a rising chain, entries above max_p redrawn below it, then sorted.
  if (d < 1) fail(contest::fill("DAG vertex count d == {} is below 1", d));
  std::vector<long long> dist(d);
  dist[0] = 0;
  for (int i = 1; i < d; ++i) dist[i] = dist[i - 1] + rnd.next(1, max_t);
  for (int i = 1; i < d; ++i)
    if (dist[i] > max_p) dist[i] = rnd.next(1LL, max_p);
  std::sort(dist.begin() + 1, dist.end());

  // Tree edges; cand_range[i] holds the vertices a tight edge from i may reach.
  std::vector<std::pair<int, int>> cand_range(d, {0, 0});
  std::vector<long long> cand_prefix(d, 0);
  for (int i = 1, lo = 0, hi = 0; i < d; ++i) {
    while (dist[lo] + max_t < dist[i]) ++lo;
    while (dist[hi] < dist[i]) ++hi;
    cand_range[i] = {lo, hi};
    cand_prefix[i] = cand_prefix[i - 1] + (hi - lo);
    const int j = rnd.next(lo, hi - 1);
    test.edges[i - 1] = {i, j, static_cast<int>(dist[i] - dist[j])};
  }

  // Extra DAG edges: every candidate pair equally likely.
  const double dag_edges_part = opt<double>("dag_edges_part");
  const int dag_edges = checked_count(static_cast<double>(static_cast<long long>(m) - (d - 1)) * dag_edges_part,
                                      "(m - (d - 1)) * dag_edges_part");
  ensuref(dag_edges >= 0, "%s", contest::fill("dag_edges == {} < 0", dag_edges).c_str());
  if (dag_edges > m - (d - 1))
    fail(contest::fill("dag_edges == {} exceeds the {} slots after the tree edges", dag_edges, m - (d - 1)));
  const int c1 = d - 1 + dag_edges;
  for (int e = d - 1; e < c1; ++e) {
    const long long r = rnd.next(cand_prefix[d - 1]);
    const int i = static_cast<int>(std::upper_bound(cand_prefix.begin(), cand_prefix.end(), r) - cand_prefix.begin());
    const auto [lo, hi] = cand_range[i];
    const int j = rnd.next(lo, hi - 1);
    test.edges[e] = {i, j, static_cast<int>(dist[i] - dist[j])};
  }

  // Killer counts.
  const double killer_vertices_part = opt<double>("killer_vertices_part");
  const int n_killer_vertices =
      checked_count(static_cast<double>(d - 1) * killer_vertices_part, "(d - 1) * killer_vertices_part");
  const double killer_edges_part = opt<double>("killer_edges_part");
  const int n_killer_edges = checked_count(
      static_cast<double>(static_cast<unsigned long long>(m - c1)) * killer_edges_part, "(m - c1) * killer_edges_part");
  ensuref(n_killer_edges == 0 || n_killer_vertices > 0, "%s",
          contest::fill("n_killer_vertices == {} but n_killer_edges == {}", n_killer_vertices, n_killer_edges).c_str());

  // Killer vertices.
  if (n_killer_vertices < 0 || n_killer_vertices > d)
    fail(contest::fill("n_killer_vertices == {} outside 0..d == {}", n_killer_vertices, d));
  std::unordered_set<int> killers;
  if (n_killer_vertices != 0)
    while (static_cast<int>(killers.size()) < n_killer_vertices) killers.insert(static_cast<int>(rnd.next(0LL, d - 1LL)));
  const std::vector<int> killer_list(killers.begin(), killers.end());

  // Killer edges.
  if (n_killer_edges < 0 || n_killer_edges > m - c1)
    fail(contest::fill("n_killer_edges == {} outside the {} slots left after the DAG edges", n_killer_edges, m - c1));
  const int c2 = c1 + n_killer_edges;
  for (int e = c1; e < c2; ++e) {
    const int u = rnd.any(killer_list);
    const int v = static_cast<int>(rnd.next(static_cast<long long>(d), n - 1LL));
    const int t = rnd.next(1, max_t);
    test.edges[e] = {u, v, t};
  }

  // Random edges, never shorter than the time difference they span.
  for (int e = c2; e < m; ++e) {
    int u, v;
    while (true) {
      u = static_cast<int>(rnd.next(0LL, n - 1LL));
      v = static_cast<int>(rnd.next(0LL, n - 1LL));
      if (u < d && v < d && dist[u] - dist[v] < max_t) break;
      if (u >= d && v >= d) break;
    }
    const int t = u < d ? static_cast<int>(rnd.next(std::max(1LL, dist[u] - dist[v] + 1), static_cast<long long>(max_t)))
                        : rnd.next(1, max_t);
    test.edges[e] = {u, v, t};
  }

  shuffle(test.edges.begin(), test.edges.end());

  // Relabelling: the target becomes vertex n, DAG vertex s vertex 1.
  if (n < 2) fail(contest::fill("vertex count n == {} is below 2", n));
  if (d > n) fail(contest::fill("DAG vertex count d == {} exceeds n == {}", d, n));
  ensure_memory(static_cast<unsigned long long>(m) * (sizeof(Edge) + 24) + static_cast<unsigned long long>(n) * sizeof(int),
                "the edges, the DAG arrays and the labels");
  std::vector<int> label(n);
  std::iota(label.begin(), label.end(), 0);
  std::swap(label[0], label[n - 2]);
  shuffle(label.begin(), label.begin() + (n - 2));
  const int s = rnd.next(1, d - 1);
  std::swap(label[s], label[n - 2]);
  std::swap(label[0], label[s == n - 1 ? n - 2 : n - 1]);
  for (Edge& e : test.edges) {
    e.u = label[e.u];
    e.v = label[e.v];
  }
  return test;
}

// ---- multilayer ----

Test generate_multilayer_test() {
  Test test;
  const auto [n, m] = draw_n_and_m();
  test.n = n;
  ensure_memory(static_cast<unsigned long long>(m) * sizeof(Edge), "the edges");
  test.edges.reserve(m);

  const int min_l = opt<int>("min_l"), max_l = opt<int>("max_l");
  const int min_k = opt<int>("min_k"), max_k = opt<int>("max_k");
  const int k = rnd.next(min_k, max_k);
  const int l = rnd.next(min_l, max_l);
  const int max_t = opt<int>("max_t");
  const double dead_part = opt<double>("dead_part");
  const double ill_part = opt<double>("ill_part");
  const double start_part = opt<double>("start_part");
  const double end_part = opt<double>("end_part");

  if (l < 2 || l > n) fail(contest::fill("layer count l == {} outside 2..n == {}", l, n));
  const double dead_ceil = std::ceil(static_cast<double>(n - 1) * dead_part);
  if (!(dead_ceil >= 0 && dead_ceil <= 2147483647.0))
    fail(contest::fill("ceil((n - 1) * dead_part) == {} outside 0..2147483647", text_of(dead_ceil)));
  const int dead = std::min(static_cast<int>(dead_ceil), n - l);
  const int alive = n - dead;

  // Layer positions. ill is checked only where an edge into a dead vertex needs it.
  const double layers = static_cast<double>(l - 1);
  const double ill_round = std::round(ill_part * layers);
  const double end_round = std::round(end_part * layers);
  if (!(end_round >= 0 && end_round <= l - 2))
    fail(contest::fill("layer end == {} outside 0..l - 2 == {}", text_of(end_round), l - 2));
  const int end = static_cast<int>(end_round);
  const double start_round = std::round(start_part * layers);
  if (std::isnan(start_round)) fail(contest::fill("layer start == {} is not a number", text_of(start_round)));
  if (start_round > l - 1) fail(contest::fill("layer start == {} above l - 1 == {}", text_of(start_round), l - 1));
  const int start = start_round <= end ? end + 1 : static_cast<int>(start_round);

  if (k == -1) fail("k == -1 makes the band width max_t / (k + 1) a division by zero");
  if (static_cast<long long>(k) + l > std::numeric_limits<int>::max())
    fail(contest::fill("k + l == {} exceeds 2147483647", static_cast<long long>(k) + l));
  const long long step_wide = static_cast<long long>(max_t) / (k + 1);
  if (step_wide > std::numeric_limits<int>::max())
    fail(contest::fill("band width max_t / (k + 1) == {} overflows a 32-bit integer", step_wide));
  const int step = static_cast<int>(step_wide);
  ensure_memory(static_cast<unsigned long long>(m) * sizeof(Edge) + static_cast<unsigned long long>(l) * 40 +
                    static_cast<unsigned long long>(alive) * 16 + static_cast<unsigned long long>(n) * sizeof(int),
                "the edges, the layers, the potentials and the labels");
  std::vector<long long> band(static_cast<std::size_t>(l) + 1);
  for (std::size_t i = 0; i < band.size(); ++i) band[i] = static_cast<long long>(i) * step;

  // Layers and potentials.
  std::vector<int> layer(alive);
  std::vector<std::vector<int>> members(l);
  std::vector<long long> potential(alive);
  for (int v = 0; v < alive; ++v) {
    layer[v] = v < l ? v : rnd.next(0, l - 1);
    members[layer[v]].push_back(v);
    potential[v] = band[layer[v]] + rnd.next(static_cast<long long>(step));
  }

  // Base edges: one exact edge down from every vertex above layer 0.
  for (int c = 1; c < l; ++c) {
    long long lo = std::max(0LL, static_cast<long long>(c) - k);  // k <= 0 leaves nothing to draw
    if (lo <= end && end <= c - 1) lo = end;
    for (const int u : members[c]) {
      const int tl = static_cast<int>(rnd.next(lo, c - 1LL));
      const int v = tl == end ? end : rnd.any(members[tl]);
      test.edges.push_back({u, v, static_cast<int>(potential[u] - potential[v])});
    }
  }

  // Extra edges up to m.
  while (static_cast<int>(test.edges.size()) < m) {
    const int kind = rnd.next(0, 2);
    if (kind == 0) {
      const int a = rnd.next(1, l - 1);
      const int u = rnd.any(members[a]);
      const int b = rnd.next(std::max(0, a - k), a - 1);
      const int v = rnd.any(members[b]);
      test.edges.push_back({u, v, static_cast<int>(potential[u] - potential[v])});
    } else if (kind == 1) {
      const int a = rnd.next(0, l - 2);
      const int u = rnd.any(members[a]);
      const int b = rnd.next(a + 1, std::min(a + k, l - 1));
      const int v = rnd.any(members[b]);
      const int t = rnd.next(1, max_t);
      test.edges.push_back({u, v, t});
    } else {
      if (!(ill_round >= 0 && ill_round <= l - 1))
        fail(contest::fill("layer ill == {} outside 0..l - 1 == {}", text_of(ill_round), l - 1));
      const int ill = static_cast<int>(ill_round);
      const int u = rnd.any(members[ill]);
      const int v = static_cast<int>(rnd.next(static_cast<long long>(alive), n - 1LL));
      const int t = rnd.next(1, max_t);
      test.edges.push_back({u, v, t});
    }
  }

  shuffle(test.edges.begin(), test.edges.end());

  // Relabelling: vertex end becomes n, a drawn member x of layer start becomes 1.
  std::vector<int> label(n);
  std::iota(label.begin(), label.end(), 0);
  std::swap(label[0], label[n - 2]);
  shuffle(label.begin(), label.begin() + (n - 2));
  std::swap(label[end], label[n - 1]);
  const int x = rnd.any(members[start]);
  std::swap(label[x], label[end == n - 2 ? n - 1 : n - 2]);
  for (Edge& e : test.edges) {
    e.u = label[e.u];
    e.v = label[e.v];
  }
  return test;
}

// ---- driver ----

static int run(int argc, char* argv[]) {
  registerGen(argc, argv, 1);
  try {
    const std::string type = opt<std::string>("type");
    Test test;
    if (type == "random") {
      test = generate_random_test();
    } else if (type == "almost_max_ans") {
      test = generate_almost_max_ans_test();
    } else if (type == "dense_dag") {
      test = generate_dense_dag_test();
    } else if (type == "multilayer") {
      test = generate_multilayer_test();
    } else {
      quitf(Verdict::fail, "%s", contest::fill("unknown test type: '{}'", type).c_str());
    }
    std::cout << test;
  } catch (const std::bad_alloc&) {
    fail("out of memory while building the test");
  } catch (const std::length_error&) {
    fail("out of memory while building the test");
  }
  return 0;
}

int main(int argc, char* argv[]) { return contest::run_with_big_stack(argc, argv, run); }

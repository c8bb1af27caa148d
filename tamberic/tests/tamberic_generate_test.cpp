// tamberic_generate run as a process: whole runs reproduced byte for byte, every failure
// line (the kit's, the type's own checks, and ours for options outside a type's domain),
// and, over many seeds of each type, validator acceptance and the shape of each type
// checked through properties that survive the relabelling (degrees, reachability of
// vertex n, shortest travel time from vertex 1 to vertex n).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <queue>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "run_program.h"

using contest::testing::expect_run;
using contest::testing::run_program;
using contest::testing::RunResult;

namespace {

using Args = std::vector<std::string>;

struct Edge {
  int u, v;
  long long t;
};

struct Graph {
  int n = 0;
  std::vector<Edge> edges;  // 1-based vertices, as written
};

Graph parse(const std::string& text) {
  std::istringstream in(text);
  Graph g;
  std::size_t m = 0;
  in >> g.n >> m;
  g.edges.resize(m);
  for (Edge& e : g.edges) in >> e.u >> e.v >> e.t;
  return g;
}

// Shortest travel times from every vertex to `target` (-1: unreachable).
std::vector<long long> times_to(const Graph& g, int target) {
  std::vector<std::vector<std::pair<int, long long>>> back(g.n + 1);
  for (const Edge& e : g.edges) back[e.v].push_back({e.u, e.t});
  std::vector<long long> best(g.n + 1, -1);
  using Item = std::pair<long long, int>;
  std::priority_queue<Item, std::vector<Item>, std::greater<>> queue;
  queue.push({0, target});
  while (!queue.empty()) {
    const auto [d, v] = queue.top();
    queue.pop();
    if (best[v] != -1) continue;
    best[v] = d;
    for (const auto& [u, t] : back[v])
      if (best[u] == -1) queue.push({d + t, u});
  }
  return best;
}

std::vector<int> out_degrees(const Graph& g) {
  std::vector<int> out(g.n + 1, 0);
  for (const Edge& e : g.edges) ++out[e.u];
  return out;
}

// Generates, expects success, and checks the validator accepts the file.
Graph generate_valid(const Args& args) {
  const RunResult r = run_program("tamberic_generate", args);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, 0);
  const RunResult v = run_program("tamberic_validate", {}, r.out);
  EXPECT_EQ(v.err, "");
  EXPECT_EQ(v.status, 0);
  return parse(r.out);
}

std::string decimal(double x) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.9f", x);
  return buffer;
}

void expect_failure(const Args& args, const std::string& message) {
  const RunResult r = run_program("tamberic_generate", args);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "FAIL " + message + "\n");
  EXPECT_EQ(r.status, 3);
}

const std::string kEmptyRange = "random_t::next(long long n): n must be positive";

Args random_args(const std::string& n, const std::string& m, const std::string& t) {
  return {"-type", "random", "-min_n", n, "-max_n", n, "-min_m", m, "-max_m", m, "-min_t", "1", "-max_t", t};
}

// dense_dag with fixed n, m and d.
Args dense_args(int n, int m, int d, long long max_p, int max_t, const std::string& dag_part,
                const std::string& kv_part, const std::string& ke_part) {
  return {"-type", "dense_dag", "-min_n", std::to_string(n), "-max_n", std::to_string(n), "-min_m", std::to_string(m),
          "-max_m", std::to_string(m), "-min_d", std::to_string(d), "-max_d", std::to_string(d), "-max_p",
          std::to_string(max_p), "-max_t", std::to_string(max_t), "-dag_edges_part", dag_part,
          "-killer_vertices_part", kv_part, "-killer_edges_part", ke_part};
}

// multilayer with fixed n, m, l and k.
Args layer_args(int n, int m, int l, int k, int max_t, const std::string& dead, const std::string& ill,
                const std::string& start, const std::string& end) {
  return {"-type", "multilayer", "-min_n", std::to_string(n), "-max_n", std::to_string(n), "-min_m",
          std::to_string(m), "-max_m", std::to_string(m), "-min_l", std::to_string(l), "-max_l", std::to_string(l),
          "-min_k", std::to_string(k), "-max_k", std::to_string(k), "-max_t", std::to_string(max_t), "-dead_part",
          dead, "-ill_part", ill, "-start_part", start, "-end_part", end};
}

TEST(TambericGenerate, ReproducesWholeRuns) {
  struct Case {
    Args args;
    std::string out;
  };
  const std::vector<Case> cases = {
      {{"-type", "random", "-min_n", "3", "-max_n", "5", "-min_m", "2", "-max_m", "4", "-min_t", "1", "-max_t", "9"},
       "4 2\n3 1 7\n2 2 2\n"},
      {{"-type", "almost_max_ans", "-min_n", "5", "-max_n", "8", "-min_m", "4", "-max_m", "8", "-min_t", "1",
        "-max_t", "100"},
       "6 8\n2 5 44\n1 6 51\n3 1 20\n4 3 59\n1 3 22\n3 4 91\n4 2 60\n2 4 3\n"},
      // No edges: one line; max_t < min_t is no failure when no time is drawn.
      {{"-type", "random", "-min_n", "7", "-max_n", "7", "-min_m", "0", "-max_m", "0", "-min_t", "5", "-max_t", "1"},
       "7 0\n"},
      // n = 1: every edge is a self-loop 1 1 t.
      {random_args("1", "2", "1"), "1 2\n1 1 1\n1 1 1\n"},
      // A chain of two vertices has no edges.
      {{"-type", "almost_max_ans", "-min_n", "4", "-max_n", "4", "-min_m", "-3", "-max_m", "1", "-min_t", "1",
        "-max_t", "1"},
       "4 0\n"},
      // dense_dag on two vertices: the single edge from vertex 1 to vertex 2.
      {dense_args(2, 1, 2, 100, 1, "0.5", "0.5", "0.5"), "2 1\n1 2 1\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[1]);
    expect_run("tamberic_generate", c.args, "", {c.out, "", 0});
  }
}

TEST(TambericGenerate, SameCommandLineSameTestAndEveryArgumentSeeds) {
  const Args base = dense_args(40, 120, 20, 500, 60, "0.3", "0.4", "0.5");
  const std::string first = run_program("tamberic_generate", base).out;
  ASSERT_NE(first, "");
  EXPECT_EQ(run_program("tamberic_generate", base).out, first);

  Args extra = base;  // an option the type does not read
  extra.insert(extra.end(), {"-unused", "1"});
  EXPECT_NE(run_program("tamberic_generate", extra).out, first);

  Args twice = random_args("5", "50", "1000");  // a key given twice keeps its last value
  const std::string once = run_program("tamberic_generate", twice).out;
  twice.insert(twice.end(), {"-max_t", "3"});
  const RunResult r = run_program("tamberic_generate", twice);
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out, once);
  const Graph g = parse(r.out);
  ASSERT_EQ(g.edges.size(), 50u);
  for (const Edge& e : g.edges) EXPECT_LE(e.t, 3);

  const Args layers = layer_args(30, 60, 5, 2, 1000, "0.2", "0.5", "0.8", "0.2");
  const std::string layered = run_program("tamberic_generate", layers).out;
  ASSERT_NE(layered, "");
  EXPECT_EQ(run_program("tamberic_generate", layers).out, layered);
}

TEST(TambericGenerate, KitAndTypeFailures) {
  struct Case {
    Args args;
    std::string message;
  };
  const Args dense_ok = dense_args(8, 10, 6, 100, 10, "0.5", "0.5", "0.5");
  const std::vector<Case> cases = {
      {{"-min_n", "3", "-max_n", "5"}, "Opts: unknown key 'type'"},
      {{"-type", "Random"}, "unknown test type: 'Random'"},
      {{"-type", "random "}, "unknown test type: 'random '"},
      {{"-type", "a%d", "-min_n", "3"}, "unknown test type: 'a%d'"},
      {{"-type", "random", "-min_n", "3", "-max_n", "2"}, kEmptyRange},  // before the missing min_m
      {{"-type", "random", "-min_n", "3", "-max_n", "4"}, "Opts: unknown key 'min_m'"},
      {{"-type", "random", "-min_n", "3", "-max_n", "4", "-min_m", "x", "-max_m", "3"},
       "Opts: expected integer but 'x' found"},
      {{"-type", "random", "-min_n", "3", "-max_n", "4", "-min_m", "1e10", "-max_m", "3"},
       "Opts: integer overflow: expected integer but '1e10' found"},
      {random_args("0", "1", "5"), kEmptyRange},  // n <= 0 at the first u
      {random_args("-2147483648", "1", "5"), kEmptyRange},
      {{"-type", "random", "-min_n", "3", "-max_n", "3", "-min_m", "1", "-max_m", "1", "-min_t", "5", "-max_t", "4"},
       kEmptyRange},
      {{"-type", "almost_max_ans", "-min_n", "5", "-max_n", "8", "-min_m", "11", "-max_m", "11", "-min_t", "1"},
       "Opts: unknown key 'max_t'"},  // all six options are read before the first draw
      {{"-type", "almost_max_ans", "-min_n", "5", "-max_n", "20", "-min_m", "11", "-max_m", "11", "-min_t", "1",
        "-max_t", "9"},
       kEmptyRange},
      {{"-type", "dense_dag", "-min_n", "8", "-max_n", "8", "-min_m", "10", "-max_m", "10", "-min_d", "2", "-max_d",
        "6", "-max_p", "10", "-max_t", "5", "-dag_edges_part", "x"},
       "Opts: expected float number but 'x' found"},
      {dense_args(8, 10, 12, 100, 10, "0", "0", "0"), kEmptyRange},  // d capped at m + 1
      {dense_args(8, 10, 6, 100, 0, "0", "0", "0"), kEmptyRange},    // max_t < 1
      {dense_args(8, 10, 6, 0, 10, "0", "0", "0"), kEmptyRange},     // max_p < 1
      {dense_args(8, 10, 1, 100, 10, "0.5", "0", "0"), kEmptyRange},  // d = 1, an extra DAG edge
      {dense_args(8, 10, 1, 100, 10, "0", "0", "0"), kEmptyRange},    // d = 1, at s
      {dense_args(6, 10, 6, 100, 10, "0", "0.5", "0.5"), kEmptyRange},  // killer edge with d = n
      {dense_args(8, 9, 5, 100, 10, "-0.5", "0", "0"), "dag_edges == -2 < 0"},
      {dense_args(8, 9, 5, 100, 10, "0", "0", "0.5"), "n_killer_vertices == 0 but n_killer_edges == 2"},
      {dense_args(8, 9, 5, 100, 10, "0", "0.2", "-0.3"), "n_killer_vertices == 0 but n_killer_edges == -1"},
      {layer_args(8, 60, 8, 1, 100, "0.5", "0.5", "1", "0"), kEmptyRange},  // l = n: kind 2 without dead
      {layer_args(8, 10, 3, 3, 3, "0.5", "0.5", "1", "0"), kEmptyRange},    // band width 0
      {layer_args(8, 10, 3, 0, 100, "0.5", "0.5", "1", "0"), kEmptyRange},  // k = 0
      {layer_args(8, 10, 3, -3, -10, "0.5", "0.5", "1", "0"), kEmptyRange},  // k < 0, positive band
      {layer_args(8, 10, 3, -2147483648, -2147483648, "0.5", "0.5", "1", "0"), kEmptyRange},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    expect_failure(c.args, c.message);
  }
  // The run goes on when the negative share truncates to 0.
  EXPECT_EQ(run_program("tamberic_generate", dense_args(8, 9, 5, 100, 10, "-0.1", "0", "0")).status, 0);
  EXPECT_EQ(run_program("tamberic_generate", dense_ok).status, 0);
}

TEST(TambericGenerate, OptionsOutsideTheDomainFailCleanly) {
  struct Case {
    Args args;
    std::string message;
  };
  const std::vector<Case> cases = {
      {random_args("5", "-5", "9"), "edge count m == -5 is negative"},
      {{"-type", "almost_max_ans", "-min_n", "5", "-max_n", "8", "-min_m", "2147483647", "-max_m", "2147483647",
        "-min_t", "1", "-max_t", "9"},
       "min_m == 2147483647: min_m + 5 overflows a 32-bit integer"},
      {{"-type", "almost_max_ans", "-min_n", "5", "-max_n", "8", "-min_m", "0", "-max_m", "2147483645", "-min_t",
        "1", "-max_t", "9"},
       "max_m == 2147483645: max_m + 4 overflows a 32-bit integer"},
      {dense_args(8, -1, 1, 100, 10, "0", "0", "0"), "edge count m == -1 is negative"},
      {dense_args(8, 10, 0, 100, 10, "0", "0", "0"), "DAG vertex count d == 0 is below 1"},
      {dense_args(8, 10, -7, 100, 10, "0", "0", "0"), "DAG vertex count d == -7 is below 1"},
      {dense_args(8, 10, 6, 100, 10, "1.5", "0", "0"), "dag_edges == 7 exceeds the 5 slots after the tree edges"},
      {dense_args(8, 10, 6, 100, 10, "1e300", "0", "0"),
       "(m - (d - 1)) * dag_edges_part == 5e+300 is not a finite 32-bit integer"},
      {dense_args(8, 10, 6, 100, 10, "0", "-1e300", "0"),
       "(d - 1) * killer_vertices_part == -5e+300 is not a finite 32-bit integer"},
      {dense_args(8, 10, 6, 100, 10, "0", "1", "3e9"),
       "(m - c1) * killer_edges_part == 15000000000 is not a finite 32-bit integer"},
      {dense_args(8, 10, 6, 100, 10, "0", "2", "0"), "n_killer_vertices == 10 outside 0..d == 6"},  // never ends
      {dense_args(8, 10, 6, 100, 10, "0", "-0.5", "0"), "n_killer_vertices == -2 outside 0..d == 6"},
      {dense_args(8, 10, 6, 100, 10, "0", "0.5", "1.5"),
       "n_killer_edges == 7 outside the 5 slots left after the DAG edges"},
      {dense_args(8, 10, 6, 100, 10, "0", "0.5", "-0.5"),
       "n_killer_edges == -2 outside the 5 slots left after the DAG edges"},
      {dense_args(1, 3, 1, 100, 10, "0", "0", "0"), "vertex count n == 1 is below 2"},
      {dense_args(3, 6, 5, 100, 10, "0", "0", "0"), "DAG vertex count d == 5 exceeds n == 3"},
      {layer_args(8, -2, 3, 1, 100, "0.2", "0.5", "1", "0"), "edge count m == -2 is negative"},
      {layer_args(8, 10, 1, 1, 100, "0.2", "0.5", "1", "0"), "layer count l == 1 outside 2..n == 8"},
      {layer_args(8, 10, 9, 1, 100, "0.2", "0.5", "1", "0"), "layer count l == 9 outside 2..n == 8"},
      {layer_args(-2147483648, 10, 2, 1, 100, "0.2", "0.5", "1", "0"),
       "layer count l == 2 outside 2..n == -2147483648"},
      {layer_args(8, 10, 3, 1, 100, "-1", "0.5", "1", "0"), "ceil((n - 1) * dead_part) == -7 outside 0..2147483647"},
      {layer_args(8, 10, 3, 1, 100, "1e300", "0.5", "1", "0"),
       "ceil((n - 1) * dead_part) == 7e+300 outside 0..2147483647"},
      {layer_args(8, 10, 3, 1, 100, "0.2", "0.5", "1", "1"), "layer end == 2 outside 0..l - 2 == 1"},
      {layer_args(8, 10, 3, 1, 100, "0.2", "0.5", "1", "-0.5"), "layer end == -1 outside 0..l - 2 == 1"},
      {layer_args(8, 10, 3, 1, 100, "0.2", "0.5", "1", "1e300"), "layer end == 2e+300 outside 0..l - 2 == 1"},
      {layer_args(8, 10, 3, 1, 100, "0.2", "0.5", "1.3", "0"), "layer start == 3 above l - 1 == 2"},
      {layer_args(8, 10, 3, -1, 100, "0.2", "0.5", "1", "0"),
       "k == -1 makes the band width max_t / (k + 1) a division by zero"},
      {layer_args(8, 10, 3, 2147483646, 100, "0.2", "0.5", "1", "0"), "k + l == 2147483649 exceeds 2147483647"},
      {layer_args(8, 10, 3, -2, -2147483648, "0.2", "0.5", "1", "0"),
       "band width max_t / (k + 1) == 2147483648 overflows a 32-bit integer"},
      {layer_args(8, 40, 3, 1, 100, "0.2", "5", "1", "0"), "layer ill == 10 outside 0..l - 1 == 2"},
      {layer_args(8, 40, 3, 1, 100, "0.2", "-1", "1", "0"), "layer ill == -2 outside 0..l - 1 == 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    expect_failure(c.args, c.message);
  }
}

TEST(TambericGenerate, OutOfRangeSharesThatStayInTheDomainStillRun) {
  // ill matters only for edges into dead vertices; a huge negative start share means end + 1.
  const Graph g = generate_valid(layer_args(8, 0, 3, 1, 100, "0.2", "5", "-1e300", "0"));
  EXPECT_EQ(g.n, 8);
  EXPECT_GT(g.edges.size(), 0u);
}

// Physical memory of the machine, in bytes.
double machine_memory() {
  return static_cast<double>(sysconf(_SC_PHYS_PAGES)) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

TEST(TambericGenerate, MoreMemoryThanThereIsFailsCleanly) {
  // 2^31 - 1 edges of 12 bytes, and 2^31 - 1 vertices with a layer, a potential, a member
  // entry and a label each.
  if (machine_memory() >= 2147483647.0 * 20) GTEST_SKIP() << "the machine holds these arrays";
  const RunResult big_n = run_program("tamberic_generate", layer_args(2147483647, 10, 2, 1, 100, "0", "0", "1", "0"));
  EXPECT_EQ(big_n.out, "");
  EXPECT_EQ(big_n.err.rfind("FAIL the edges, the layers, the potentials and the labels need ", 0), 0u) << big_n.err;
  EXPECT_EQ(big_n.status, 3);

  if (machine_memory() >= 2147483647.0 * 12) return;
  const RunResult big_m = run_program("tamberic_generate", random_args("5", "2147483647", "9"));
  EXPECT_EQ(big_m.out, "");
  EXPECT_EQ(big_m.err.rfind("FAIL the edges need 25769803764 bytes, more than the ", 0), 0u) << big_m.err;
  EXPECT_EQ(big_m.status, 3);
}

// ---- many seeds of each type: accepted by the validator, with the type's shape ----

TEST(TambericGenerate, RandomManySeeds) {
  std::mt19937 pick(11);
  for (int seed = 0; seed < 30; ++seed) {
    const int min_n = 2 + static_cast<int>(pick() % 20), max_n = min_n + static_cast<int>(pick() % 30);
    const int min_m = static_cast<int>(pick() % 40), max_m = min_m + static_cast<int>(pick() % 40);
    const int min_t = 1 + static_cast<int>(pick() % 1000), max_t = min_t + static_cast<int>(pick() % (1000001 - min_t));
    const Graph g = generate_valid({"-type", "random", "-min_n", std::to_string(min_n), "-max_n",
                                    std::to_string(max_n), "-min_m", std::to_string(min_m), "-max_m",
                                    std::to_string(max_m), "-min_t", std::to_string(min_t), "-max_t",
                                    std::to_string(max_t), "-seed", std::to_string(seed)});
    EXPECT_GE(g.n, min_n);
    EXPECT_LE(g.n, max_n);
    EXPECT_GE(static_cast<int>(g.edges.size()), min_m);
    EXPECT_LE(static_cast<int>(g.edges.size()), max_m);
    for (const Edge& e : g.edges) {
      EXPECT_GE(e.t, min_t);
      EXPECT_LE(e.t, max_t);
    }
  }
}

TEST(TambericGenerate, AlmostMaxAnsManySeeds) {
  std::mt19937 pick(12);
  for (int seed = 0; seed < 30; ++seed) {
    const int k0 = 2 + static_cast<int>(pick() % 30);
    const int min_m = 2 * k0 - 4 - static_cast<int>(pick() % 2), max_m = 2 * k0 - 4 + static_cast<int>(pick() % 20);
    const int min_n = 2 + static_cast<int>(pick() % 40), max_n = std::max(min_n, k0) + static_cast<int>(pick() % 10);
    const Graph g = generate_valid({"-type", "almost_max_ans", "-min_n", std::to_string(min_n), "-max_n",
                                    std::to_string(max_n), "-min_m", std::to_string(min_m), "-max_m",
                                    std::to_string(max_m), "-min_t", "1", "-max_t", "1000000", "-seed",
                                    std::to_string(seed)});
    const int count = static_cast<int>(g.edges.size());
    SCOPED_TRACE(count);
    EXPECT_EQ(count % 2, 0);  // 2k - 4
    EXPECT_GE(count, min_m);
    EXPECT_LE(count, max_m);
    const int k = (count + 4) / 2;
    EXPECT_LE(k, g.n);
    if (k == 2) continue;
    // The path c_0 .. c_(k-1), vertex 1 = c_(k-2) and n = c_(k-1): each inner vertex has
    // an edge back and one forward, so only c_1 -> c_0 and 1 -> n have no reverse edge.
    std::map<std::pair<int, int>, int> seen;
    std::set<std::pair<int, int>> links;
    for (const Edge& e : g.edges) {
      EXPECT_NE(e.u, e.v);
      ++seen[{e.u, e.v}];
      links.insert({std::min(e.u, e.v), std::max(e.u, e.v)});
    }
    EXPECT_EQ(static_cast<int>(seen.size()), 2 * k - 4);
    std::vector<std::pair<int, int>> one_way;
    for (const auto& [pair, times] : seen) {
      EXPECT_EQ(times, 1);
      if (!seen.count({pair.second, pair.first})) one_way.push_back(pair);
    }
    ASSERT_EQ(one_way.size(), 2u);
    EXPECT_TRUE(one_way[0] == std::make_pair(1, g.n) || one_way[1] == std::make_pair(1, g.n));
    std::vector<int> degree(g.n + 1, 0);
    for (const auto& [u, v] : links) {
      ++degree[u];
      ++degree[v];
    }
    EXPECT_EQ(static_cast<int>(links.size()), k - 1);
    int touched = 0, ends = 0;
    for (int v = 1; v <= g.n; ++v) {
      EXPECT_LE(degree[v], 2);
      touched += degree[v] > 0;
      ends += degree[v] == 1;
    }
    EXPECT_EQ(touched, k);
    EXPECT_EQ(ends, 2);  // k vertices, k - 1 links, no vertex of degree 3: a simple path
    EXPECT_EQ(degree[g.n], 1);
    const auto out = out_degrees(g);
    EXPECT_EQ(out[g.n], 0);
    EXPECT_EQ(out[1], 2);
    // The only way into n is the edge from 1.
    long long direct = 0;
    for (const Edge& e : g.edges)
      if (e.u == 1 && e.v == g.n) direct = e.t;
    EXPECT_EQ(times_to(g, g.n)[1], direct);
  }
}

TEST(TambericGenerate, DenseDagManySeeds) {
  std::mt19937 pick(13);
  for (int seed = 0; seed < 30; ++seed) {
    const int n = 3 + static_cast<int>(pick() % 60);
    const int m = 1 + static_cast<int>(pick() % 150);
    const int d = 2 + static_cast<int>(pick() % std::min(n - 2, m));  // 2 <= d <= min(n - 1, m + 1)
    const int max_t = 1 + static_cast<int>(pick() % (seed % 2 ? 20 : 1000000));
    const long long max_p = 1 + static_cast<long long>(pick() % (seed % 3 ? 100 : 1000000000));
    const std::string dag_part = decimal((pick() % 1001) / 1000.0), kv_part = decimal((pick() % 1001) / 1000.0);
    const int n_killer_vertices = static_cast<int>((d - 1) * std::stod(kv_part));
    const std::string ke_part = decimal(n_killer_vertices > 0 ? (pick() % 1001) / 1000.0 : 0.0);
    Args args = dense_args(n, m, d, max_p, max_t, dag_part, kv_part, ke_part);
    args.insert(args.end(), {"-seed", std::to_string(seed)});
    const Graph g = generate_valid(args);
    ASSERT_EQ(g.n, n);
    ASSERT_EQ(static_cast<int>(g.edges.size()), m);

    // The DAG vertices are exactly those that reach n; killer edges alone leave them.
    const auto best = times_to(g, n);
    int reaching = 0;
    for (int v = 1; v <= n; ++v) reaching += best[v] != -1;
    EXPECT_EQ(reaching, d);
    const int dag_edges = static_cast<int>((m - (d - 1)) * std::stod(dag_part));
    const int n_killer_edges = static_cast<int>((m - (d - 1 + dag_edges)) * std::stod(ke_part));
    std::set<int> killers;
    int leaving = 0;
    for (const Edge& e : g.edges) {
      EXPECT_GE(e.t, 1);
      EXPECT_LE(e.t, max_t);
      if (best[e.u] != -1 && best[e.v] == -1) {
        ++leaving;
        killers.insert(e.u);
      }
    }
    EXPECT_EQ(leaving, n_killer_edges);
    EXPECT_LE(static_cast<int>(killers.size()), n_killer_vertices);
    EXPECT_GE(best[1], 1);
    EXPECT_LE(best[1], std::min(max_p, static_cast<long long>(d - 1) * max_t));
  }
}

TEST(TambericGenerate, DenseDagShortestTimeWithMaxP1) {
  const Graph g = generate_valid(dense_args(30, 80, 20, 1, 50, "0.5", "0.5", "0.5"));
  EXPECT_EQ(times_to(g, g.n)[1], 1);
}

TEST(TambericGenerate, MultilayerManySeeds) {
  std::mt19937 pick(14);
  for (int seed = 0; seed < 30; ++seed) {
    const int n = 3 + static_cast<int>(pick() % 60);
    const int l = 2 + static_cast<int>(pick() % (n - 2));  // 2 <= l <= n - 1: at least one dead vertex
    const int k = 1 + static_cast<int>(pick() % l);
    const int max_t = (k + 1) + static_cast<int>(pick() % (seed % 2 ? 50 : 1000000));
    const int m = static_cast<int>(pick() % 200);
    const std::string dead = decimal((1 + pick() % 1000) / 1000.0);
    const int end = static_cast<int>(pick() % (l - 1));
    const std::string end_part = decimal((end + 0.2) / (l - 1));
    const std::string start_part = decimal((pick() % 1001) / 1000.0), ill_part = decimal((pick() % 1001) / 1000.0);
    Args args = layer_args(n, m, l, k, max_t, dead, ill_part, start_part, end_part);
    args.insert(args.end(), {"-seed", std::to_string(seed)});
    const Graph g = generate_valid(args);
    ASSERT_EQ(g.n, n);
    EXPECT_GE(static_cast<int>(g.edges.size()), m);

    const int n_dead = std::min(static_cast<int>(std::ceil((n - 1) * std::stod(dead))), n - l);
    const int start = std::max(static_cast<int>(std::round(std::stod(start_part) * (l - 1))), end + 1);
    const long long step = max_t / (k + 1);
    const auto best = times_to(g, n);
    int unreaching = 0;
    for (int v = 1; v <= n; ++v) unreaching += best[v] == -1;
    EXPECT_GE(unreaching, n_dead);
    for (const Edge& e : g.edges) {
      EXPECT_NE(e.u, e.v);
      EXPECT_GE(e.t, 1);
      EXPECT_LE(e.t, max_t);
    }
    // From a vertex of layer start down to vertex end: the difference of their potentials.
    EXPECT_GE(best[1], (start - end) * step - (step - 1));
    EXPECT_LE(best[1], (start - end + 1) * step - 1);
  }
}

TEST(TambericGenerate, MultilayerDeadVerticesHaveNoEdgeOut) {
  // dead_part 1 caps the dead vertices at n - l, so every alive vertex is alone in its
  // layer; with end = 0 every vertex but n and the n - l dead ones has its base edge out.
  for (const int m : {0, 30, 300}) {
    SCOPED_TRACE(m);
    const int n = 40, l = 12;
    const Graph g = generate_valid(layer_args(n, m, l, 3, 4000, "1", "0.6", "0.7", "0"));
    const auto out = out_degrees(g);
    int no_out = 0;
    for (int v = 1; v < n; ++v) no_out += out[v] == 0;
    EXPECT_EQ(no_out, n - l);
    // m at most the l - 1 base edges: exactly the base edges, even above m.
    EXPECT_EQ(static_cast<int>(g.edges.size()), std::max(m, l - 1));
    const auto best = times_to(g, n);
    int reaching = 0;
    for (int v = 1; v <= n; ++v) reaching += best[v] != -1;
    EXPECT_EQ(reaching, l);
  }
}

// The kit's random sequence, for the first few draws of the smallest runs: the 48-bit
// generator seeded from the arguments, and its 64-bit draw of [a, b].
struct Sequence {
  static constexpr unsigned long long kMultiplier = 0x5DEECE66DULL, kAddend = 0xBULL, kMask = (1ULL << 48) - 1;
  unsigned long long seed;

  explicit Sequence(const Args& args) {
    unsigned long long s = 3905348978240129619ULL;
    for (const std::string& arg : args) {
      for (const unsigned char c : arg) s = s * kMultiplier + c + kAddend;
      s += kMultiplier / kAddend;
    }
    seed = s & kMask;
  }
  long long bits(int count) {
    if (count > 48) return (bits(31) << 32) ^ bits(32);
    seed = (seed * kMultiplier + kAddend) & kMask;
    return static_cast<long long>(seed >> (48 - count));
  }
  long long range(long long a, long long b) {
    const long long width = b - a + 1, limit = 0x7fffffffffffffffLL / width * width;
    long long drawn;
    do drawn = bits(63);
    while (drawn >= limit);
    return a + drawn % width;
  }
};

TEST(TambericGenerate, SmallestRunsFollowTheRandomSequence) {
  for (const char* seed : {"1", "2", "3", "4"}) {
    SCOPED_TRACE(seed);
    // multilayer, n = l = 2: end = 0, start = 1; the one base edge goes from vertex 1 to
    // vertex 2 with the difference of the potentials R(step) and step + R(step).
    Args layers = layer_args(2, 1, 2, 1, 100, "0", "0", "0", "0");
    layers.insert(layers.end(), {"-seed", seed});
    Sequence sequence(layers);
    for (const auto& [a, b] : {std::pair{2, 2}, {1, 1}, {1, 1}, {2, 2}}) sequence.range(a, b);  // n, m, k, l
    const long long p0 = sequence.range(0, 49), p1 = 50 + sequence.range(0, 49);
    const RunResult r = run_program("tamberic_generate", layers);
    EXPECT_EQ(r.out, "2 1\n1 2 " + std::to_string(p1 - p0) + "\n");
    EXPECT_EQ(r.status, 0);

    // dense_dag, n = d = 2: the tree edge from vertex 1 to vertex 2 takes the first chain step.
    Args dag = dense_args(2, 1, 2, 1000, 100, "0.5", "0.5", "0.5");
    dag.insert(dag.end(), {"-seed", seed});
    Sequence dag_sequence(dag);
    for (const auto& [a, b] : {std::pair{2, 2}, {1, 1}, {2, 2}}) dag_sequence.range(a, b);  // n, m, d
    const long long step = dag_sequence.range(1, 100);
    EXPECT_EQ(run_program("tamberic_generate", dag).out, "2 1\n1 2 " + std::to_string(step) + "\n");
  }
}

}  // namespace

// Test helpers for problem sorvenn: building test files, and checking an answer by what it
// does rather than by its exact text.
//
// check_answer applies the swaps to the values and checks that they are disjoint, that the
// tree edges joining equal values afterwards are as many as a maximum matching of the tree
// has edges (computed here by a tree DP), and that the swap count is the sum of k - 1 over
// the components of the value graph of that matching.
#pragma once

#include <algorithm>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace sorvenn_test {

// One test case, 1-based as in the file: n, the 2n values, the 2n - 1 edge lines.
struct Case {
  int n = 0;
  std::vector<int> a;
  std::vector<std::pair<int, int>> edges;
};

inline std::string to_text(const std::vector<Case>& cases) {
  std::string text = std::to_string(cases.size()) + "\n";
  for (const Case& tc : cases) {
    text += std::to_string(tc.n) + "\n";
    for (size_t i = 0; i < tc.a.size(); i++) {
      if (i) text += ' ';
      text += std::to_string(tc.a[i]);
    }
    text += "\n";
    for (auto [s, f] : tc.edges) text += std::to_string(s) + " " + std::to_string(f) + "\n";
  }
  return text;
}

// The path 1-2-...-2n given as the edges 2-3, 3-4, ..., (2n-1)-2n and then 2-1. The values
// make the matched pairs (1, 2), (3, 4), ... one value cycle through all n values.
inline Case deep_path(int n) {
  Case tc;
  tc.n = n;
  for (int i = 1; i <= n; i++) {
    tc.a.push_back(i);
    tc.a.push_back(i % n + 1);
  }
  for (int v = 2; v < 2 * n; v++) tc.edges.push_back({v, v + 1});
  tc.edges.push_back({2, 1});
  return tc;
}

// A random valid test case with n values: a random tree shape (random parents, a path, a
// star or a caterpillar), relabelled, with shuffled edge lines and endpoint orders.
inline Case random_case(std::mt19937& rng, int n) {
  auto draw = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  const int v = 2 * n;
  Case tc;
  tc.n = n;
  for (int x = 1; x <= n; x++) tc.a.insert(tc.a.end(), {x, x});
  std::shuffle(tc.a.begin(), tc.a.end(), rng);
  std::vector<int> label(v);
  std::iota(label.begin(), label.end(), 1);
  const int shape = draw(0, 3);
  if (shape != 1 || draw(0, 1)) std::shuffle(label.begin(), label.end(), rng);
  for (int i = 1; i < v; i++) {
    int parent = draw(0, i - 1);                   // random tree
    if (shape == 1) parent = i - 1;                // path
    if (shape == 2) parent = draw(0, std::min(i - 1, 2));   // near-star
    if (shape == 3) parent = i % 2 ? i - 1 : std::max(0, i - 2);  // caterpillar
    tc.edges.push_back({label[parent], label[i]});
  }
  if (shape != 1 || draw(0, 1)) std::shuffle(tc.edges.begin(), tc.edges.end(), rng);
  for (auto& [s, f] : tc.edges)
    if (draw(0, 1)) std::swap(s, f);
  return tc;
}

// Size of a maximum matching of the tree, by a DP over the subtrees of vertex 1.
inline int max_matching(const Case& tc) {
  const int v = 2 * tc.n;
  std::vector<std::vector<int>> adj(v + 1);
  for (auto [s, f] : tc.edges) {
    adj[s].push_back(f);
    adj[f].push_back(s);
  }
  std::vector<int> order{1}, parent(v + 1, 0);
  for (size_t i = 0; i < order.size(); i++)
    for (int u : adj[order[i]])
      if (u != parent[order[i]]) parent[u] = order[i], order.push_back(u);
  // free_[x]: best in the subtree of x with x unmatched; best[x]: best in the subtree.
  std::vector<int> free_(v + 1, 0), best(v + 1, 0);
  for (size_t i = order.size(); i-- > 0;) {
    const int x = order[i];
    int sum = 0, gain = 0;
    for (int u : adj[x])
      if (u != parent[x]) sum += best[u], gain = std::max(gain, free_[u] + 1 - best[u]);
    free_[x] = sum;
    best[x] = sum + gain;
  }
  return best[1];
}

// Splits the output of sorvenn_ok into the swap lists of `count` test cases; returns false
// when the text does not have that layout.
inline bool parse_answers(const std::string& out, size_t count,
                          std::vector<std::vector<std::pair<int, int>>>& answers) {
  std::istringstream in(out);
  std::string line;
  answers.clear();
  while (answers.size() < count) {
    if (!std::getline(in, line) || line.empty() || line.size() > 9) return false;
    if (!std::all_of(line.begin(), line.end(), [](char ch) { return ch >= '0' && ch <= '9'; })) return false;
    const long k = std::stol(line);
    if (std::to_string(k) != line) return false;
    answers.emplace_back();
    for (long i = 0; i < k; i++) {
      int x, y;
      char rest;
      if (!std::getline(in, line)) return false;
      std::istringstream fields(line);
      if (!(fields >> x >> y) || fields >> rest || std::to_string(x) + " " + std::to_string(y) != line)
        return false;
      answers.back().push_back({x, y});
    }
  }
  return !std::getline(in, line);
}

// Checks one answer; returns an empty string when it is right, else what is wrong.
inline std::string check_answer(const Case& tc, const std::vector<std::pair<int, int>>& swaps) {
  const int v = 2 * tc.n;
  if (!std::is_sorted(swaps.begin(), swaps.end())) return "swaps not in ascending order";
  std::vector<int> b = tc.a, touched(v + 1, 0);
  for (auto [x, y] : swaps) {
    if (x < 1 || x > v || y < 1 || y > v) return "vertex out of range";
    if (touched[x]++ || touched[y]++) return "swaps not disjoint";
    std::swap(b[x - 1], b[y - 1]);
  }
  // Tree edges joining equal values form a matching (each value sits on two vertices).
  std::vector<std::pair<int, int>> equal;
  for (auto [s, f] : tc.edges)
    if (b[s - 1] == b[f - 1]) equal.push_back({s, f});
  const int best = max_matching(tc);
  if (static_cast<int>(equal.size()) != best)
    return "equal-value edges " + std::to_string(equal.size()) + " != maximum matching " + std::to_string(best);
  // Those edges are the matching; the value graph of their original values has
  // sum(k - 1) = n - (number of components) over its components.
  std::vector<int> root(tc.n + 1);
  std::iota(root.begin(), root.end(), 0);
  auto find = [&](int x) {
    while (root[x] != x) x = root[x] = root[root[x]];
    return x;
  };
  int components = tc.n;
  for (auto [s, f] : equal) {
    const int x = find(tc.a[s - 1]), y = find(tc.a[f - 1]);
    if (x != y) root[x] = y, components--;
  }
  if (static_cast<int>(swaps.size()) != tc.n - components)
    return "swap count " + std::to_string(swaps.size()) + " != " + std::to_string(tc.n - components);
  return "";
}

}  // namespace sorvenn_test

// typed_order_ok against an exhaustive search on tiny random test cases (n <= 7), many
// per input so that each test case also runs after larger ones. "-1" must mean that no
// order exists; every printed order must be a permutation that follows the pattern
// 0* X 2* Y 0* and puts every edge forward.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "run_program.h"

namespace {

struct TestCase {
  int n = 0;
  std::vector<int> type;  // 0..3 as the program derives it from the words
  std::vector<std::pair<int, int>> edges;  // 1-based
  std::string text;
};

// Pattern automaton: 0 = before X (takes 0, X), 1 = after X (takes 2, Y), 2 = after Y
// (takes 0). Every state may end the order. Returns -1 when the type is not allowed.
int step(int state, int type) {
  switch (state) {
    case 0: return type == 0 ? 0 : type == 3 ? 1 : -1;
    case 1: return type == 2 ? 1 : type == 1 ? 2 : -1;
    default: return type == 0 ? 2 : -1;
  }
}

// Tries every order, vertex by vertex, cutting off a prefix as soon as it breaks the
// pattern or places a vertex before one of its predecessors.
bool order_exists(const TestCase& c, unsigned placed, int state, const std::vector<unsigned>& preds) {
  if (placed == (1u << c.n) - 1) return true;
  for (int v = 0; v < c.n; v++) {
    if (placed >> v & 1 || (preds[v] & ~placed) != 0) continue;
    const int next = step(state, c.type[v]);
    if (next >= 0 && order_exists(c, placed | 1u << v, next, preds)) return true;
  }
  return false;
}

bool order_exists(const TestCase& c) {
  std::vector<unsigned> preds(c.n, 0);
  for (auto [u, v] : c.edges)
    if (u != v) preds[v - 1] |= 1u << (u - 1);
  return order_exists(c, 0, 0, preds);
}

// Empty when the line is a right answer for an order that exists.
std::string check_order(const TestCase& c, const std::string& line) {
  std::string expected_format;
  std::istringstream in(line);
  std::vector<int> order;
  for (int x; in >> x;) order.push_back(x), expected_format += std::to_string(x) + " ";
  if (line != expected_format) return "not numbers each followed by one space";
  std::vector<int> pos(c.n + 1, -1);
  if ((int)order.size() != c.n) return "wrong length";
  for (int p = 0; p < c.n; p++) {
    if (order[p] < 1 || order[p] > c.n || pos[order[p]] != -1) return "not a permutation";
    pos[order[p]] = p;
  }
  int state = 0;
  for (int v : order)
    if ((state = step(state, c.type[v - 1])) < 0) return "types break the pattern";
  for (auto [u, v] : c.edges)
    if (pos[u] > pos[v]) return "edge " + std::to_string(u) + " -> " + std::to_string(v) + " points back";
  return "";
}

// Words for each type; only the first byte of each word decides, and only lower case.
std::string words(int type, std::mt19937& rng) {
  static const std::vector<std::string> s_first = {"s", "sun", "sx"}, other_first = {"a", "S", "ts", "x"};
  static const std::vector<std::string> t_second = {"t", "top", "tt"}, other_second = {"b", "T", "st"};
  auto pick = [&](const std::vector<std::string>& from) { return from[rng() % from.size()]; };
  return pick(type & 2 ? s_first : other_first) + " " + pick(type & 1 ? t_second : other_second);
}

// Half the time the types follow the pattern along a hidden order and most edges point
// forward along it, so that many test cases have an answer; otherwise all is random.
TestCase random_case(std::mt19937& rng) {
  TestCase c;
  c.n = rng() % 8;
  c.type.assign(c.n, 0);
  std::vector<int> hidden(c.n);
  for (int i = 0; i < c.n; i++) hidden[i] = i + 1;
  std::shuffle(hidden.begin(), hidden.end(), rng);
  const bool planted = rng() % 2 == 0;
  if (planted && c.n > 0 && rng() % 4 != 0) {
    const int x = rng() % c.n;  // position of X along the hidden order
    const bool has_y = rng() % 3 != 0 && x + 1 < c.n;
    const int y = has_y ? x + 1 + rng() % (c.n - x - 1) : c.n;
    c.type[hidden[x] - 1] = 3;
    for (int p = x + 1; p < y; p++) c.type[hidden[p] - 1] = 2;
    if (has_y) c.type[hidden[y] - 1] = 1;
  } else if (!planted) {
    const int weights[] = {0, 0, 0, 0, 2, 2, 2, 3, 3, 1, 1};
    for (auto& t : c.type) t = weights[rng() % std::size(weights)];
  }
  const int m = c.n == 0 ? 0 : rng() % (2 * c.n + 1);
  for (int k = 0; k < m; k++) {
    int u = rng() % c.n, v = rng() % c.n;
    if (planted && rng() % 6 != 0 && u != v) {
      if (u > v) std::swap(u, v);
      u = hidden[u], v = hidden[v];
    } else {
      u++, v++;
    }
    c.edges.emplace_back(u, v);
  }
  c.text = std::to_string(c.n) + "\n";
  for (int i = 0; i < c.n; i++) c.text += words(c.type[i], rng) + "\n";
  c.text += std::to_string(m) + "\n";
  for (auto [u, v] : c.edges) c.text += std::to_string(u) + " " + std::to_string(v) + "\n";
  return c;
}

TEST(TypedOrderStress, AgreesWithExhaustiveSearch) {
  int with_order = 0, without = 0;
  for (unsigned seed = 1; seed <= 8; seed++) {
    std::mt19937 rng(seed);
    std::vector<TestCase> cases;
    std::string input;
    for (int k = 0; k < 500; k++) {
      cases.push_back(random_case(rng));
      input += cases.back().text;
    }
    const auto r = contest::testing::run_program("typed_order_ok", {}, input);
    ASSERT_EQ(r.status, 0);
    ASSERT_EQ(r.err, "");
    std::vector<std::string> lines;
    for (size_t from = 0, end; (end = r.out.find('\n', from)) != std::string::npos; from = end + 1)
      lines.push_back(r.out.substr(from, end - from));
    ASSERT_EQ(lines.size(), cases.size());
    for (size_t k = 0; k < cases.size(); k++) {
      const TestCase& c = cases[k];
      SCOPED_TRACE("seed " + std::to_string(seed) + ", test case " + std::to_string(k) + ":\n" + c.text +
                   "answer: " + lines[k]);
      const bool exists = order_exists(c);
      if (lines[k] == "-1") {
        EXPECT_FALSE(exists) << "answered -1 but an order exists";
        without++;
      } else {
        EXPECT_TRUE(exists);
        EXPECT_EQ(check_order(c, lines[k]), "");
        with_order++;
      }
    }
  }
  // The generator must give both kinds of answer in fair numbers.
  EXPECT_GT(with_order, 1000);
  EXPECT_GT(without, 1000);
}

}  // namespace

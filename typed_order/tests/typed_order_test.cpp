// typed_order_ok run as a process: exact answers for hand-made cases, how reading ends,
// and the stop on input beyond the arrays (message, status 1, earlier answers kept).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_program.h"

namespace {

using contest::testing::expect_run;
using contest::testing::run_program;

// One hand-made input and the exact standard output expected; these rows always expect empty
// standard error and status 0.
struct Case {
  const char* what;
  std::string input;
  std::string out;
};

// Words by type: "a b" untyped, "s b" type 2, "a t" Y (type 1), "s t" X (type 3).
const std::vector<Case> kAnswers = {
    {"no typed vertices, no edges: decreasing", "4\na b\nc d\ne f\ng h\n0\n", "4 3 2 1 \n"},
    {"no typed vertices, 1->3 and 2->3", "3\na a\na a\na a\n2\n1 3\n2 3\n", "2 1 3 \n"},
    {"no typed vertices, 1->2 and 2->1", "3\na a\na a\na a\n2\n1 2\n2 1\n", "-1\n"},
    {"types 3 2 1, no edges", "3\nsx ty\nsx y\nx ty\n0\n", "1 2 3 \n"},
    {"six vertices", "6\na b\ns t\ns b\na t\na b\ns b\n2\n1 2\n4 5\n", "1 2 6 3 4 5 \n"},
    {"six vertices with self-loops and repeated edges",
     "6\na b\ns t\ns b\na t\na b\ns b\n7\n1 1\n1 2\n3 3\n4 5\n1 2\n6 6\n4 5\n", "1 2 6 3 4 5 \n"},
    {"single X", "1\ns t\n0\n", "1 \n"},
    {"single Y", "1\na t\n0\n", "-1\n"},
    {"single type 2", "1\ns b\n0\n", "-1\n"},
    {"two X", "2\ns t\ns t\n0\n", "-1\n"},
    {"two Y", "2\na t\nb t\n0\n", "-1\n"},
    {"three second words with t, untyped first words", "3\nx t\ny t\nz t\n0\n", "-1\n"},
    {"three second words with t, first words with s", "3\ns t\ns t\ns t\n0\n", "-1\n"},
    {"untyped vertex after Y and before X", "3\ns t\na t\na b\n2\n2 3\n3 1\n", "-1\n"},
    {"untyped vertex after Y", "3\ns t\na t\na b\n1\n2 3\n", "1 2 3 \n"},
    {"untyped vertex before X and Y", "3\ns t\na t\na b\n1\n3 2\n", "3 1 2 \n"},
    {"X without Y, untyped vertex reachable from X", "2\ns t\na b\n1\n1 2\n", "-1\n"},
    {"X without Y, untyped vertex reachable from type 2", "3\ns t\ns b\na b\n1\n2 3\n", "-1\n"},
    {"X without Y, untyped vertex before X", "3\ns t\ns b\na b\n1\n3 1\n", "3 1 2 \n"},
    {"edge Y -> X", "2\ns t\na t\n1\n2 1\n", "-1\n"},
    {"edge type 2 -> X", "3\ns t\ns b\na t\n1\n2 1\n", "-1\n"},
    {"edge Y -> type 2", "3\ns t\ns b\na t\n1\n3 2\n", "-1\n"},
    {"only the first byte counts, lower case only", "4\nS T\nts st\nxs xt\ns t\n0\n", "3 2 1 4 \n"},
    {"long words", "2\nsomething top\nsecond word\n0\n", "1 2 \n"},
    {"n = 0 gives an empty line", "0\n0\n", "\n"},
    {"negative n gives an empty line", "-3\n0\n1\na b\n0\n", "\n1 \n"},
    {"layout of lines does not matter", "  3 sx\tty sx y\n\n x ty 1 1   3", "1 2 3 \n"},
};

// For "no typed vertices, no edges", dfs starts at vertices 0 to 3 in turn and each finishes at
// once, so the post-order 0 1 2 3, reversed and printed 1-based, gives "4 3 2 1 ".
TEST(TypedOrder, Answers) {
  for (const auto& c : kAnswers) {
    SCOPED_TRACE(c.what);
    // Exact bytes matter: each number is followed by one space, and -1 or an empty line still ends
    // with a line feed.
    expect_run("typed_order_ok", {}, c.input, {c.out, "", 0});
  }
}

// Several test cases per input; a test case after a larger one must not see its state.
const std::vector<Case> kRuns = {
    {"two test cases, input ends right after the last edge",
     "3\na a\na a\na a\n2\n1 3\n2 3\n2\na b\nc d\n2\n1 2\n2 1", "2 1 3 \n-1\n"},
    {"smaller test cases after larger ones",
     "6\na b\ns t\ns b\na t\na b\ns b\n2\n1 2\n4 5\n3\nsx ty\nsx y\nx ty\n0\n2\na b\nc d\n0\n"
     "3\na t\ns b\ns t\n1\n1 2\n",
     "1 2 6 3 4 5 \n1 2 3 \n2 1 \n-1\n"},
    {"reading ends at a word in place of n", "1\ns t\n0\nend 1\na b\n0\n", "1 \n"},
    {"reading ends at n beyond 32 bits", "1\ns t\n0\n2147483648\na b\n0\n", "1 \n"},
    {"empty input", "", ""},
};

// Each input holds several test cases run in one process; the rows with a word or a number beyond
// 32 bits in place of n end because reading n into an int fails, leaving the earlier answers as
// the whole output.
TEST(TypedOrder, SeveralTestCasesAndEndOfInput) {
  for (const auto& c : kRuns) {
    SCOPED_TRACE(c.what);
    expect_run("typed_order_ok", {}, c.input, {c.out, "", 0});
  }
}

// A run that must stop: out holds the answers printed before the stopping test case, err the one
// message with its line feed.
struct Stop {
  const char* what;
  std::string input;
  std::string out;
  std::string err;
};

// "edge list ends early" names vertex 0 because an unread second edge keeps u = 0; with n = -1
// every edge fails, since 1 > -1.
const std::vector<Stop> kStops = {
    {"n above the arrays", "400011\n", "", "typed_order_ok: vertex count 400011 is above 400010\n"},
    {"earlier answers are kept", "1\na b\n0\n2000000000\n", "1 \n",
     "typed_order_ok: vertex count 2000000000 is above 400010\n"},
    {"vertex 0", "2\na b\nc d\n1\n0 1\n", "", "typed_order_ok: vertex 0 is outside 1..2\n"},
    {"vertex above n", "2\na b\nc d\n1\n1 3\n", "", "typed_order_ok: vertex 3 is outside 1..2\n"},
    {"negative vertex", "2\na b\nc d\n1\n-1 2\n", "", "typed_order_ok: vertex -1 is outside 1..2\n"},
    {"vertex above n of the current test case only", "3\na b\na b\na b\n0\n2\na b\nc d\n1\n3 1\n",
     "3 2 1 \n", "typed_order_ok: vertex 3 is outside 1..2\n"},
    {"edge list ends early", "2\na b\nc d\n2\n1 2\n", "", "typed_order_ok: vertex 0 is outside 1..2\n"},
    {"an edge with negative n", "-1\n1\n1 1\n", "", "typed_order_ok: vertex 1 is outside 1..-1\n"},
};

TEST(TypedOrder, StopsOnInputBeyondTheArrays) {
  for (const auto& c : kStops) {
    SCOPED_TRACE(c.what);
    // Every stop exits with status 1.
    expect_run("typed_order_ok", {}, c.input, {c.out, c.err, 1});
  }
}

// n = 400010 fills the arrays exactly. A path 1 -> 2 -> ... -> n ending in X, Y makes
// the reverse labelling and the depth-first search recurse n deep.
TEST(TypedOrder, LargestNAndDeepestRecursion) {
  // 400010 equals the array size, the largest n that passes the size check; vertices 1 to n - 2
  // are untyped, n - 1 is X and n is Y.
  const int n = 400010;
  std::string input = std::to_string(n) + "\n";
  for (int i = 1; i <= n - 2; i++) input += "a b\n";
  input += "s t\na t\n" + std::to_string(n - 1) + "\n";
  std::string expected;
  // The n - 1 path edges make dfs from vertex 1 go n deep before anything finishes, and since
  // every untyped vertex reaches X, label_rev walks the whole path back from X.
  for (int i = 1; i < n; i++) input += std::to_string(i) + " " + std::to_string(i + 1) + "\n";
  // Along the path every edge points forward and the types read 0* X Y, so the only valid order is
  // 1 to n.
  for (int i = 1; i <= n; i++) expected += std::to_string(i) + " ";
  expected += "\n";
  const auto r = run_program("typed_order_ok", {}, input);
  // EXPECT_TRUE instead of EXPECT_EQ keeps a failure message to the first 80 bytes rather than
  // printing megabytes of both strings.
  EXPECT_TRUE(r.out == expected) << "first bytes: " << r.out.substr(0, 80);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, 0);
}

}  // namespace

// The velmora programs as a pipeline runs them: exact output, messages and exit status.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "run_program.h"

namespace {

using contest::testing::program_path;
using contest::testing::run_program;
using contest::testing::RunResult;

// One program run to check: the program's name, its arguments, its standard input, and the exact
// standard output, standard error and exit status expected; a status of -1 marks a case checked
// only by its output's start (see the loop below).
struct Case {
  std::string program;
  std::vector<std::string> args;
  std::string input;
  std::string out;
  std::string err;
  int status;
};

// Passes the three expectations to the shared helper in the order out, err, status.
void expect_run(const Case& c) { contest::testing::expect_run(c.program, c.args, c.input, {c.out, c.err, c.status}); }

TEST(VelmoraValidator, EdgeCases) {
  const std::string v = "velmora_validator";
  // Every rejection prints nothing on standard output and one FAIL line on standard error, and
  // ends with status 3.
  const Case cases[] = {
      {v, {}, "1\n1\n", "", "", 0},
      {v, {}, "3\n3 1 2\n", "", "", 0},
      {v, {}, "3\n1 2 2\n", "", "FAIL duplicate car 2\n", 3},
      {v, {}, "3\n2 2 4\n", "", "FAIL duplicate car 2\n", 3},
      {v, {}, "3\n1 2 4\n", "", "FAIL Integer parameter [name=c_i] equals to 4, violates the range [1, 3] (stdin, line 2)\n", 3},
      {v, {}, "0\n\n", "", "FAIL Integer parameter [name=n] equals to 0, violates the range [1, 1000] (stdin, line 1)\n", 3},
      {v, {}, "1001\n", "", "FAIL Integer parameter [name=n] equals to 1001, violates the range [1, 1000] (stdin, line 1)\n", 3},
      {v, {}, "3\n1  2 3\n", "", "FAIL Expected integer [name=c_i], but a space found (stdin, line 2)\n", 3},
      {v, {}, "3\n 1 2 3\n", "", "FAIL Expected integer [name=c_i], but a space found (stdin, line 2)\n", 3},
      {v, {}, "3\n1 2 3 \n", "", "FAIL Expected EOLN, but a space found (stdin, line 2)\n", 3},
      {v, {}, "3\n1\t2 3\n", "", "FAIL Expected a space, but a tab found (stdin, line 2)\n", 3},
      {v, {}, "3\n01 2 3\n", "", "FAIL Expected integer [name=c_i], but \"01\" found (stdin, line 2)\n", 3},
      {v, {}, "3\n1 2\n", "", "FAIL Expected a space, but a line feed found (stdin, line 2)\n", 3},
      {v, {}, "3\n1 2 3 4\n", "", "FAIL Expected EOLN, but a space found (stdin, line 2)\n", 3},
      {v, {}, "3\n1 2 3", "", "FAIL Expected EOLN, but end of file found (stdin, line 2)\n", 3},
      {v, {}, "3\n1 2 3\n\n", "", "FAIL Expected EOF, but a line feed found (stdin, line 3)\n", 3},
      {v, {}, "3\r\n1 2 3\r\n", "", "FAIL Expected EOLN, but a carriage return found (stdin, line 1)\n", 3},
      {v, {"--bogus"}, "1\n1\n", "", "FAIL Validator options: unknown option '--bogus'\n", 3},
  };
  for (const Case& c : cases) expect_run(c);
}

TEST(VelmoraGenerators, FixedOutputsAndFailures) {
  const std::string r = "velmora_generator_random", d = "velmora_generator_dec", i = "velmora_generator_inc";
  // 1073741824 is 2^30, one above the generators' largest count of 2^30 - 1.
  const std::string too_big = "FAIL cannot make an order of 1073741824 cars: the count must be in [0, 1073741823]\n";
  // The count line is written before the count is checked, so a count that parses but is out of
  // range still shows on standard output ("-3\n"); an argument that is missing or unreadable fails
  // earlier and leaves standard output empty.
  const Case cases[] = {
      {r, {"5"}, "", "5\n1 4 2 3 5\n", "", 0},
      {r, {"10"}, "", "10\n5 1 6 2 8 3 4 10 9 7\n", "", 0},
      {r, {"5", "x"}, "", "5\n5 3 1 4 2\n", "", 0},
      {r, {"1"}, "", "1\n1\n", "", 0},
      {r, {"0"}, "", "0\n\n", "", 0},
      {r, {"-3"}, "", "-3\n", "FAIL random_t::perm(T size, E first = 0): size must non-negative\n", 3},
      {r, {"1073741824"}, "", "1073741824\n", too_big, 3},
      {d, {"4"}, "", "4\n4 3 2 1\n", "", 0},
      {d, {"4", "anything"}, "", "4\n4 3 2 1\n", "", 0},
      {i, {"4"}, "", "4\n1 2 3 4\n", "", 0},
      {i, {"0"}, "", "0\n\n", "", 0},
      {d, {"-3"}, "", "-3\n", "FAIL cannot make an order of -3 cars: the count must be in [0, 1073741823]\n", 3},
      {i, {"2147483647"}, "", "2147483647\n",
       "FAIL cannot make an order of 2147483647 cars: the count must be in [0, 1073741823]\n", 3},
      {d, {"1e3"}, "", "1000\n", "", -1},  // exponent notation is a count; output checked below
      {r, {}, "", "", "FAIL Opts: index '1' is out of range: the command line has 0 argument(s)\n", 3},
      {i, {"abc"}, "", "", "FAIL Opts: expected integer but 'abc' found\n", 3},
      {d, {"99999999999"}, "", "", "FAIL Opts: integer overflow: expected integer but '99999999999' found\n", 3},
  };
  for (const Case& c : cases) {
    if (c.status == -1) {
      const RunResult res = run_program(c.program, c.args);
      EXPECT_EQ(res.out.substr(0, c.out.size()), c.out);
      EXPECT_EQ(res.status, 0);
      continue;
    }
    expect_run(c);
  }
}

TEST(VelmoraGenerators, AnUnwritableOutputIsAFailure) {
  // Through a shell so that standard output is /dev/full, where every write fails for lack of
  // space.
  const RunResult r = run_program("/bin/sh", {"-c", program_path("velmora_generator_inc") + " 5 >/dev/full"});
  EXPECT_EQ(r.status, 3);
  // rfind(prefix, 0) == 0 means the message starts with the prefix; the system's error text after
  // it is left unchecked.
  EXPECT_EQ(r.err.rfind("FAIL cannot write the test to standard output: ", 0), 0u) << r.err;
}

// Builds an answer text: the count, then one "x y" line per overtake; {{2, 1}} gives "1\n2 1\n".
std::string overtakes(const std::vector<std::pair<int, int>>& list) {
  std::string text = std::to_string(list.size()) + "\n";
  for (auto [x, y] : list) text += std::to_string(x) + " " + std::to_string(y) + "\n";
  return text;
}

TEST(VelmoraOk, EdgeCases) {
  const std::string o = "velmora_ok";
  // Trace of "3 1 2": j = 2 brings car 2 to the front with (2 1), giving 2 1 3; then (1 2) and (3
  // 2) give 1 3 2. At j = 1, car 1 is already first, and (3 1) gives 3 1 2. At j = 0, car 3 is
  // already first.
  const Case cases[] = {
      {o, {}, "1\n1\n", "0\n", "", 0},
      {o, {}, "0\n\n", "0\n", "", 0},
      {o, {}, "2\n2 1\n", overtakes({{2, 1}}), "", 0},
      {o, {}, "2\n1 2\n", overtakes({{2, 1}, {1, 2}}), "", 0},
      {o, {}, "3\n3 1 2\n", overtakes({{2, 1}, {1, 2}, {3, 2}, {3, 1}}), "", 0},
      {o, {}, "3\n3 2 1\n", overtakes({{2, 1}, {3, 1}, {3, 2}}), "", 0},
      {o, {}, "3\n1 2 3\n", overtakes({{3, 2}, {3, 1}, {1, 3}, {2, 3}, {2, 1}, {1, 2}}), "", 0},
      {o, {}, "3   3\n\n1 2 and more", overtakes({{2, 1}, {1, 2}, {3, 2}, {3, 1}}), "", 0},
  };
  // The solver reads with >>, so any whitespace layout is accepted and text after the n cars is
  // ignored, as the case with "and more" shows.
  for (const Case& c : cases) expect_run(c);
}

TEST(VelmoraOk, NeverLeavesItsArraysOnBadInput) {
  const std::string early = "velmora_ok: the input ends early or holds something that is not a 32-bit integer\n";
  const std::string not_perm = "velmora_ok: the target order is not a permutation of 1..n\n";
  // Each bad input fails before any overtake is written, because the list is printed only after
  // the whole plan is built. "0 -1 2" fails at car -1, which is never found in the current order.
  const Case cases[] = {
      {"velmora_ok", {}, "", "", early, 1},
      {"velmora_ok", {}, "3\n1 2\n", "", early, 1},
      {"velmora_ok", {}, "-5\n", "", "velmora_ok: the car count is negative\n", 1},
      {"velmora_ok", {}, "3\n1 2 9\n", "", not_perm, 1},
      {"velmora_ok", {}, "3\n0 -1 2\n", "", not_perm, 1},
  };
  for (const Case& c : cases) expect_run(c);
}

TEST(VelmoraOk, AnOvertakeListBeyondMemoryEndsWithAMessage) {
#ifdef CONTEST_SANITIZE_BUILD
  GTEST_SKIP() << "the sanitizers need more address space than the limit leaves";
#endif
  // 20000 cars need about 3 GB of overtakes; the limit leaves well under 1 GB.
  std::string input = "20000\n";
  for (int c = 1; c <= 20000; ++c) input += std::to_string(c) + " ";
  // ulimit -v caps the shell's virtual memory at 700000 KiB; exec hands that limit and the exit
  // status on to the solver. The identity of 20000 cars needs n(n-1) = 399980000 pairs of 8 bytes.
  const RunResult r =
      run_program("/bin/sh", {"-c", "ulimit -v 700000 && exec " + program_path("velmora_ok")}, input);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "velmora_ok: out of memory for the overtakes of so many cars\n");
  EXPECT_EQ(r.status, 1);
}

// Parses an answer, checks its shape, and applies it to 1..n.
std::vector<int> apply_answer(int n, const std::string& answer) {
  std::istringstream in(answer);
  size_t k;
  in >> k;
  // The start order 1..n, the same as the solver's.
  std::vector<int> order(n);
  for (int i = 0; i < n; ++i) order[i] = i + 1;
  // place[c] is the index of car c in order; the two swaps below keep it the inverse of order.
  std::vector<int> place(n + 1);
  for (int i = 0; i < n; ++i) place[order[i]] = i;
  std::set<std::pair<int, int>> pairs;
  for (size_t i = 0; i < k; ++i) {
    int x, y;
    in >> x >> y;
    // Each ordered pair may be used only once: emplace's second is false when the pair was already
    // present.
    EXPECT_TRUE(pairs.emplace(x, y).second) << "overtake " << x << " " << y << " twice";
    // Car x may pass only the car directly ahead of it.
    EXPECT_EQ(place[x], place[y] + 1) << x << " is not directly behind " << y;
    std::swap(order[place[x]], order[place[y]]);
    std::swap(place[x], place[y]);
  }
  std::string rest;
  // Only whitespace may follow the K-th overtake.
  EXPECT_FALSE(in >> rest) << "text after the last overtake";
  const size_t nn = static_cast<size_t>(n);
  // Every unordered pair must be passed at least once (checked below), and each ordered pair at
  // most once, so K lies in [n(n-1)/2, n(n-1)]. For n = 0 the unsigned nn - 1 wraps, but the
  // product is still 0.
  EXPECT_GE(k, nn * (nn - 1) / 2);
  EXPECT_LE(k, nn * (nn - 1));
  for (int a = 1; a <= n; ++a)
    for (int b = a + 1; b <= n; ++b) EXPECT_TRUE(pairs.count({a, b}) || pairs.count({b, a})) << a << " " << b;
  // The order that the overtakes produce; the caller compares it with the target.
  return order;
}

TEST(VelmoraPipeline, GeneratedTestsAreValidAndSolved) {
  for (const std::string generator : {"velmora_generator_random", "velmora_generator_dec", "velmora_generator_inc"}) {
    for (const std::string count : {"1", "2", "3", "7", "40", "1000"}) {
      const RunResult test = run_program(generator, {count});
      ASSERT_EQ(test.status, 0) << generator << " " << count;
      const RunResult verdict = run_program("velmora_validator", {}, test.out);
      EXPECT_EQ(verdict.status, 0) << verdict.err;
      EXPECT_EQ(verdict.err, "");
      const RunResult answer = run_program("velmora_ok", {}, test.out);
      ASSERT_EQ(answer.status, 0);
      std::istringstream in(test.out);
      int n;
      in >> n;
      std::vector<int> target(n);
      for (int& c : target) in >> c;
      // Small counts are replayed in full; for 1000 cars only K is checked, because the pair check
      // above costs O(n^2) set lookups.
      if (n <= 40) {
        EXPECT_EQ(apply_answer(n, answer.out), target) << generator << " " << count;
      } else {
        // The extremes of K: the identity moves most, the reversal least.
        const std::string k = answer.out.substr(0, answer.out.find('\n'));
        if (generator == "velmora_generator_inc") {
          // 999000 = 1000 * 999, the upper bound n(n-1); 499500 below is n(n-1)/2, the lower
          // bound. The random generator's K is not checked here.
          EXPECT_EQ(k, "999000");
        } else if (generator == "velmora_generator_dec") {
          EXPECT_EQ(k, "499500");
        }
      }
    }
  }
  // Other seeds of the random generator.
  for (int seed = 0; seed < 20; ++seed) {
    // The extra argument changes only the seed, so each of the 20 runs gives a different order of
    // 12 cars, which is replayed in full.
    const RunResult test = run_program("velmora_generator_random", {"12", "seed" + std::to_string(seed)});
    ASSERT_EQ(run_program("velmora_validator", {}, test.out).status, 0);
    std::istringstream in(test.out);
    int n;
    in >> n;
    std::vector<int> target(n);
    for (int& c : target) in >> c;
    EXPECT_EQ(apply_answer(n, run_program("velmora_ok", {}, test.out).out), target);
  }
}

}  // namespace

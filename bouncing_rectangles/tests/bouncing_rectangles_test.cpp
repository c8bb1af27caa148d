// bouncing_rectangles_ok run as a process: exact answers for hand-made tests, the free
// layout of the input, and every stop with its message, status 1 and the answers it
// loses (only full 4096-byte blocks of output leave before the end of the run).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_program.h"

namespace {

using contest::testing::expect_run;
using contest::testing::program_path;
using contest::testing::run_program;

struct Case {
  const char* what;
  std::string input;
  std::string out;
};

// Field "W H", then A and B as "width height x y vx vy".
const std::string kExample = "5 3\n2 1 0 0 1 1\n1 1 4 2 -1 -1\n";

const std::vector<Case> kAnswers = {
    {"the worked example", kExample, "1/4\n"},
    {"far apart and still", "10 10\n2 2 0 0 0 0\n2 2 5 5 0 0\n", "0/1\n"},
    {"moving towards each other, they cross between two moments", "4 2\n1 1 0 0 1 0\n1 1 3 0 -1 0\n", "0/1\n"},
    {"one step closer, they meet at a moment", "4 2\n1 1 0 0 1 0\n1 1 2 0 -1 0\n", "1/3\n"},
    {"identical rectangles with identical motion", "7 4\n2 1 1 2 1 -1\n2 1 1 2 1 -1\n", "1/1\n"},
    {"touching along an edge is no overlap", "4 4\n2 2 0 0 0 0\n2 2 2 0 0 0\n", "0/1\n"},
    {"width 0 strictly inside the other span", "5 5\n0 2 2 0 0 0\n3 2 1 0 0 0\n", "1/1\n"},
    {"width 0 on the edge of the other span", "5 5\n0 2 1 0 0 0\n3 2 1 0 0 0\n", "0/1\n"},
    {"two rectangles of size 0 at one point", "5 5\n0 0 2 2 1 1\n0 0 2 2 1 1\n", "0/1\n"},
    {"one rectangle still, the other bouncing over it", "4 2\n1 1 0 0 0 0\n1 1 3 0 -1 0\n", "1/6\n"},
    {"both axes moving, periods 8 and 4", "6 5\n2 1 0 0 1 1\n2 1 4 0 -1 1\n", "1/4\n"},
};

TEST(BouncingRectangles, Answers) {
  for (const auto& c : kAnswers) {
    SCOPED_TRACE(c.what);
    expect_run("bouncing_rectangles_ok", {}, "1\n" + c.input, {c.out, "", 0});
  }
}

const std::vector<Case> kRuns = {
    {"t = 0 writes nothing", "0\n", ""},
    {"t = 0 ignores what follows", "0\nnot a number\n", ""},
    {"several tests, one answer line each", "3\n" + kExample + "4 4\n2 2 0 0 0 0\n2 2 2 0 0 0\n" + kExample,
     "1/4\n0/1\n1/4\n"},
    {"line ends CR LF, lone CR, tabs, form feeds and signs",
     "2\r\n5\t3\r2 1 0 0 +1 1\f1 1 4 2\r\n-1 -1\r\n\r\n  7 4 2 1 1 2 1 -1 2 1 1 2 1 -1", "1/4\n1/1\n"},
    {"all values on one line, no line end at the end", "1 5 3 2 1 0 0 1 1 1 1 4 2 -1 -1", "1/4\n"},
    {"anything after the last test is ignored", "1\n" + kExample + "9 9 x-y\n", "1/4\n"},
};

TEST(BouncingRectangles, LayoutAndNumberOfTests) {
  for (const auto& c : kRuns) {
    SCOPED_TRACE(c.what);
    expect_run("bouncing_rectangles_ok", {}, c.input, {c.out, "", 0});
  }
}

struct Stop {
  const char* what;
  std::string input;
  std::string err;
};

const std::string kMissing = "a required value is missing\n";
const std::string kNotADigit = "a byte in a number is not a decimal digit\n";
const std::string kDivideByZero = "attempt to divide by zero\n";
const std::string kZeroDen = "assertion failed: den != T::zero()\n";

// Earlier answers are still held by the writer at the stop, so none of them appears.
const std::vector<Stop> kStops = {
    {"empty input", "", kMissing},
    {"only whitespace", " \r\n\t", kMissing},
    {"the input ends inside a test", "1\n5 3\n2 1 0 0 1 1\n1 1 4 2 -1\n", kMissing},
    {"the input ends right after a sign", "1\n5 3\n2 1 0 0 1 1\n1 1 4 2 -1 -", kMissing},
    {"fewer tests than t", "3\n" + kExample + kExample, kMissing},
    {"a negative t answers every test, then finds no more", "-1\n" + kExample + kExample, kMissing},
    {"a letter after a digit", "1\n5 3x\n2 1 0 0 1 1\n1 1 4 2 -1 -1\n", kNotADigit},
    {"a sign without digits", "1\n5 3\n2 1 0 0 - 1\n1 1 4 2 -1 -1\n", kNotADigit},
    {"a vertical tab between numbers", "1\n5\v3\n2 1 0 0 1 1\n1 1 4 2 -1 -1\n", kNotADigit},
    {"both as wide as the field", "1\n5 3\n5 1 0 0 0 1\n5 1 0 2 0 -1\n", kDivideByZero},
    {"both as high as the field", "1\n5 3\n2 3 0 0 1 0\n1 3 4 0 -1 0\n", kDivideByZero},
    {"one as wide as the field", "1\n5 3\n5 1 0 0 0 1\n1 1 4 2 -1 -1\n", kZeroDen},
    {"one as high as the field", "1\n5 3\n2 3 0 0 1 0\n1 1 4 2 -1 -1\n", kZeroDen},
    {"one as wide and one as high as the field", "1\n5 3\n5 1 0 0 0 1\n1 3 4 0 -1 0\n", kZeroDen},
    {"a later test loses the answers before it", "3\n" + kExample + kExample + "5 3\n5 1 0 0 0 1\n5 1 0 2 0 -1\n",
     kDivideByZero},
};

TEST(BouncingRectangles, StopsLoseTheAnswersHeld) {
  for (const auto& c : kStops) {
    SCOPED_TRACE(c.what);
    expect_run("bouncing_rectangles_ok", {}, c.input, {"", c.err, 1});
  }
}

// Answer lines of 4 bytes: 1024 of them fill exactly one 4096-byte block, which leaves
// as soon as it is full; the bytes after the last full block are lost at a stop.
TEST(BouncingRectangles, OnlyFullBlocksSurviveAStop) {
  const std::string failing = "5 3\n5 1 0 0 0 1\n5 1 0 2 0 -1\n";
  std::string answers;
  std::string tests;
  for (int i = 0; i < 1025; ++i) answers += "1/4\n", tests += kExample;
  const std::string block = answers.substr(0, 4096);
  struct Run {
    const char* what;
    std::string input;
    contest::testing::Outcome expected;
  };
  const std::vector<Run> runs = {
      {"1025 answers, no stop", "1025\n" + tests, {answers, "", 0}},
      {"1025 answers, then a stop", "1026\n" + tests + failing, {block, kDivideByZero, 1}},
      {"1024 answers, then a stop", "1025\n" + tests.substr(kExample.size()) + failing, {block, kDivideByZero, 1}},
      {"1023 answers, then a stop", "1024\n" + tests.substr(2 * kExample.size()) + failing, {"", kDivideByZero, 1}},
  };
  for (const auto& r : runs) {
    SCOPED_TRACE(r.what);
    expect_run("bouncing_rectangles_ok", {}, r.input, r.expected);
  }
}

// Standard input or output that fails is a stop with the error's description; with no
// answer to write, standard output is never touched.
TEST(BouncingRectangles, InputAndOutputErrorsStop) {
  struct Run {
    const char* what;
    std::string redirect;
    std::string input;
    contest::testing::Outcome expected;
  };
  const std::vector<Run> runs = {
      {"standard output full", ">/dev/full", "1\n" + kExample,
       {"", "an operation returned an error: writing standard output: No space left on device\n", 1}},
      {"standard output full, nothing to write", ">/dev/full", "0\n", {"", "", 0}},
      {"standard input a directory", "</", "",
       {"", "an operation returned an error: reading standard input: Is a directory\n", 1}},
  };
  for (const auto& r : runs) {
    SCOPED_TRACE(r.what);
    const auto result =
        run_program("/bin/sh", {"-c", "exec " + program_path("bouncing_rectangles_ok") + " " + r.redirect}, r.input);
    EXPECT_EQ(result.out, r.expected.out);
    EXPECT_EQ(result.err, r.expected.err);
    EXPECT_EQ(result.status, r.expected.status);
  }
}

// A period of more bits than memory holds ends the run with a message; a negative period
// is such a count of bits. The answers held before are lost.
TEST(BouncingRectangles, PeriodsBeyondMemoryStop) {
  const std::vector<Stop> stops = {
      // x: 2(5 - 7) = -4 and 2(5 - 2) = 6 give a period of -12, 2^64 - 12 bits.
      {"a rectangle wider than the field", "2\n" + kExample + "5 3\n7 1 0 0 1 1\n2 1 4 2 -1 -1\n",
       "memory allocation of 2305843009213693952 bytes failed\n"},
      // y: 2(3 - 5) = -4 and 2(3 - 2) = 2 give -4.
      {"a rectangle higher than the field", "1\n5 3\n2 5 0 0 1 1\n1 2 4 0 -1 -1\n",
       "memory allocation of 2305843009213693952 bytes failed\n"},
      // x: W = 2^61 + 1 and width 1 for both give a period of 2^62 bits.
      {"a field too wide for memory", "1\n2305843009213693953 3\n1 1 0 0 1 1\n1 1 4 2 -1 -1\n",
       "memory allocation of 576460752303423488 bytes failed\n"},
  };
  for (const auto& c : stops) {
    SCOPED_TRACE(c.what);
    expect_run("bouncing_rectangles_ok", {}, c.input, {"", c.err, 1});
  }
}

// A row that physical memory could hold but the process may not: 2^33 bits (1 GiB) under
// a limit of about 500 MB of address space.
TEST(BouncingRectangles, PeriodBeyondTheProcessLimitStops) {
#ifdef CONTEST_SANITIZE_BUILD
  GTEST_SKIP() << "the sanitizers need more address space than the limit leaves";
#endif
  const auto result = run_program(
      "/bin/sh", {"-c", "ulimit -v 500000 && exec " + program_path("bouncing_rectangles_ok")},
      "2\n" + kExample + "4294967297 3\n1 1 0 0 1 1\n1 1 4 2 -1 -1\n");
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "memory allocation of 1073741824 bytes failed\n");
  EXPECT_EQ(result.status, 1);
}

}  // namespace

// sorvenn_validator run as a process: accepted files, each rejection with its exact line,
// and the largest files (sum of n at its limit, a 200000-deep union-find path).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_program.h"
#include "sorvenn_files.h"

using contest::testing::expect_run;
using contest::testing::run_program;

namespace {

// Two shared test cases without their t line. Callers prepend a count, and MarksTestCases expects
// kCycle2's text back byte for byte.
const std::string kCycle2 = "2\n1 2 2 1\n1 2\n2 3\n3 4\n";
const std::string kCycle3 = "3\n1 2 2 3 3 1\n1 2\n2 3\n3 4\n4 5\n5 6\n";

// Each file must leave standard output and standard error empty and exit with status 0. The star
// case has edges listed out of vertex order and vertex 1 as the second endpoint of one edge.
TEST(SorvennValidator, AcceptsValidFiles) {
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"smallest file", "1\n1\n1 1\n1 2\n"},
      {"smallest file, edge reversed", "1\n1\n1 1\n2 1\n"},
      {"several test cases", "3\n" + kCycle3 + kCycle2 + "1\n1 1\n2 1\n"},
      {"star in any edge order", "1\n2\n2 1 1 2\n1 4\n3 1\n1 2\n"},
  };
  // Structured bindings over the pairs. The name goes into SCOPED_TRACE, so a failure shows which
  // file caused it.
  for (const auto& [name, input] : cases) {
    SCOPED_TRACE(name);
    expect_run("sorvenn_validator", {}, input, {"", "", 0});
  }
}

// Each case checks the whole standard error text and exit status 3, so a fault is reported only
// when nothing earlier in the file failed. For example, "count checked after the line end" holds a
// value count that is wrong, yet the trailing space is what gets reported. "Equal endpoints before
// the union" fails on the first edge, before connectivity is looked at. "Edge closing a cycle"
// fails on the third edge, so "rest" is never read.
TEST(SorvennValidator, RejectsWithTheFirstFault) {
  struct Bad {
    const char* name;
    std::string input;
    std::string err;
  };
  const std::vector<Bad> cases = {
      // The program's own checks.
      {"value three times", "1\n2\n1 1 1 2\n1 2\n2 3\n3 4\n", "FAIL 1 appears 3 != 2 times in a (test case 1)\n"},
      {"smallest miscounted value", "1\n3\n1 1 2 3 3 3\n", "FAIL 2 appears 1 != 2 times in a (test case 1)\n"},
      {"count checked after the line end", "1\n2\n1 1 1 2 \n",
       "FAIL Expected EOLN, but a space found (stdin, line 3) (test case 1)\n"},
      {"equal endpoints", "1\n2\n1 1 2 2\n1 2\n3 3\n3 4\n", "FAIL s[2] == f[2] (test case 1)\n"},
      {"equal endpoints before the union", "1\n2\n1 1 2 2\n1 1\n", "FAIL s[1] == f[1] (test case 1)\n"},
      {"edge closing a cycle, rest unread", "1\n2\n1 1 2 2\n1 2\n2 3\n3 1\nrest",
       "FAIL the graph is not connected (test case 1)\n"},
      {"repeated edge", "2\n" + kCycle2 + "2\n1 1 2 2\n1 2\n2 1\n3 4\n", "FAIL the graph is not connected (test case 2)\n"},
      // The kit's range checks, with the names the program gives.
      {"t zero", "0\n", "FAIL Integer parameter [name=t] equals to 0, violates the range [1, 100000] (stdin, line 1)\n"},
      {"t too large", "100001\n",
       "FAIL Integer parameter [name=t] equals to 100001, violates the range [1, 100000] (stdin, line 1)\n"},
      {"n too large", "1\n100001\n",
       "FAIL Integer parameter [name=n] equals to 100001, violates the range [1, 100000] (stdin, line 2) (test case 1)\n"},
      {"value above n", "1\n2\n1 2 3 1\n",
       "FAIL Integer element [name=a[3]] equals to 3, violates the range [1, 2] (stdin, line 3) (test case 1)\n"},
      {"value zero", "2\n1\n1 1\n1 2\n1\n1 0\n",
       "FAIL Integer element [name=a[2]] equals to 0, violates the range [1, 1] (stdin, line 6) (test case 2)\n"},
      {"endpoint above 2n", "1\n2\n1 2 2 1\n1 2\n2 5\n",
       "FAIL Integer parameter [name=f[2]] equals to 5, violates the range [1, 4] (stdin, line 5) (test case 1)\n"},
      {"endpoint zero", "1\n2\n1 2 2 1\n1 2\n2 3\n0 4\n",
       "FAIL Integer parameter [name=s[3]] equals to 0, violates the range [1, 4] (stdin, line 6) (test case 1)\n"},
      // Layout and token faults found by the kit's strict reader.
      {"leading zero", "1\n2\n01 2 2 1\n", "FAIL Expected integer [name=a[1]], but \"01\" found (stdin, line 3) (test case 1)\n"},
      {"plus sign", "1\n+1\n", "FAIL Expected integer [name=n], but \"+1\" found (stdin, line 2) (test case 1)\n"},
      {"beyond 32 bits", "1\n9999999999\n",
       "FAIL Integer [name=n] \"9999999999\" does not fit in a signed 32-bit integer (stdin, line 2) (test case 1)\n"},
      {"double space in values", "1\n2\n1  2 2 1\n",
       "FAIL Expected integer [name=a[2]], but a space found (stdin, line 3) (test case 1)\n"},
      {"double space in an edge", "1\n2\n1 2 2 1\n1 2\n2  3\n",
       "FAIL Expected integer [name=f[2]], but a space found (stdin, line 5) (test case 1)\n"},
      {"trailing space on an edge", "1\n2\n1 2 2 1\n1 2\n2 3 \n",
       "FAIL Expected EOLN, but a space found (stdin, line 5) (test case 1)\n"},
      {"tab between endpoints", "1\n2\n1 2 2 1\n1\t2\n", "FAIL Expected a space, but a tab found (stdin, line 4) (test case 1)\n"},
      {"leading space", " 1\n", "FAIL Expected integer [name=t], but a space found (stdin, line 1)\n"},
      {"carriage return", "1\r\n", "FAIL Expected EOLN, but a carriage return found (stdin, line 1)\n"},
      {"empty line after the last edge", "1\n" + kCycle2 + "\n",
       "FAIL Expected EOF, but a line feed found (stdin, line 7) (test case 1)\n"},
      {"no line end after the last edge", "1\n2\n1 2 2 1\n1 2\n2 3\n3 4",
       "FAIL Expected EOLN, but end of file found (stdin, line 6) (test case 1)\n"},
      {"more test cases than t", "1\n" + kCycle2 + kCycle2, "FAIL Expected EOF, but '2' found (stdin, line 7) (test case 1)\n"},
      {"fewer test cases than t", "2\n" + kCycle2,
       "FAIL Expected integer [name=n], but end of file found (stdin, line 7) (test case 2)\n"},
      {"empty file", "", "FAIL Expected integer [name=t], but end of file found (stdin, line 1)\n"},
  };
  // Expected standard output is empty, so the validator writes nothing to standard output even
  // when it rejects.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    expect_run("sorvenn_validator", {}, c.input, {"", c.err, 3});
  }
}

// n = 100000 as the path 2-3, ..., 199999-200000 and then 2-1: the last union walks a
// parent chain of 199999 elements.
TEST(SorvennValidator, AcceptsTheDeepPath) {
  // to_text writes the count line as well, so this is a complete file with t = 1 and n = 100000.
  const auto r = run_program("sorvenn_validator", {}, sorvenn_test::to_text({sorvenn_test::deep_path(100000)}));
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, 0);
}

// The sum of n may reach 100000 exactly; the test case that passes it is rejected before
// any of its values is read.
TEST(SorvennValidator, LimitsTheSumOfN) {
  // substr(2) drops the leading "1\n", the t line written for the single case. This lets the case
  // be placed under a different count. Its n of 99999 plus the following n of 1 makes the sum
  // exactly 100000, which is accepted.
  const std::string first = sorvenn_test::to_text({sorvenn_test::deep_path(99999)}).substr(2);  // without t
  auto r = run_program("sorvenn_validator", {}, "2\n" + first + "1\n1 1\n1 2\n");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, 0);

  // A third case with n = 1 raises the sum to 100001. The rejection names test case 3 and comes
  // right after n is read, so "not read" is never parsed as a value line. Otherwise it would
  // produce a token fault instead.
  r = run_program("sorvenn_validator", {}, "3\n" + first + "1\n1 1\n1 2\n1\nnot read\n");
  EXPECT_EQ(r.err, "FAIL sum of n exceed 100000 (test case 3)\n");
  EXPECT_EQ(r.status, 3);
}

// The kit writes out a single test case when asked; the test cases are marked.
TEST(SorvennValidator, MarksTestCases) {
  // With --testCase 2, standard output carries the second test case's lines exactly as given.
  // Those lines are kCycle2, so the expected output is its text. The test case marks appear only
  // in messages, never in this output.
  const auto r = run_program("sorvenn_validator", {"--testCase", "2"}, "2\n" + kCycle3 + kCycle2);
  EXPECT_EQ(r.out, kCycle2);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, 0);
}

}  // namespace

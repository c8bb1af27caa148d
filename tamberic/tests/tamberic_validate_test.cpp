// tamberic_validate run as a process: accepted files, and the exact failure line for each
// kind of fault (value ranges, token forms, blanks, line ends, end of file).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_program.h"

using contest::testing::expect_run;
using contest::testing::run_program;

namespace {

// One row of the table: `what` names the row in the failure trace, `input` is fed byte for byte to
// standard input, and the validator must print nothing on standard output.
struct Case {
  const char* what;
  std::string input;
  // The whole standard error, trailing line feed included; a non-empty value also means exit
  // status 3, an empty one status 0.
  std::string err;  // empty: accepted
};

// Each row pins the validator's first failure exactly, so the message text, the parameter name
// with its index and the line number all count.
TEST(TambericValidate, AcceptsAndRejectsExactly) {
  const std::vector<Case> cases = {
      {"smallest file", "2 0\n", ""},
      {"self-loop and a repeated edge line", "3 3\n1 1 3\n2 3 1000000\n2 3 1000000\n", ""},
      {"edge lines in any order, vertices without edges", "9 2\n9 1 5\n1 9 5\n", ""},
      {"n below 2", "1 0\n",
       "FAIL Integer parameter [name=n] equals to 1, violates the range [2, 400000] (stdin, line 1)\n"},
      {"n above 400000", "400001 0\n",
       "FAIL Integer parameter [name=n] equals to 400001, violates the range [2, 400000] (stdin, line 1)\n"},
      {"m above 400000", "2 400001\n",
       "FAIL Integer parameter [name=m] equals to 400001, violates the range [0, 400000] (stdin, line 1)\n"},
      {"end vertex above n", "5 2\n1 2 3\n1 6 4\n",
       "FAIL Integer parameter [name=v[2]] equals to 6, violates the range [1, 5] (stdin, line 3)\n"},
      {"start vertex 0", "5 1\n0 2 3\n",
       "FAIL Integer parameter [name=u[1]] equals to 0, violates the range [1, 5] (stdin, line 2)\n"},
      {"time 0", "2 1\n1 2 0\n",
       "FAIL Integer parameter [name=t[1]] equals to 0, violates the range [1, 1000000] (stdin, line 2)\n"},
      {"time above 1000000", "2 2\n1 2 1\n2 1 1000001\n",
       "FAIL Integer parameter [name=t[2]] equals to 1000001, violates the range [1, 1000000] (stdin, line 3)\n"},
      {"leading zero", "05 0\n", "FAIL Expected integer [name=n], but \"05\" found (stdin, line 1)\n"},
      {"plus sign", "+5 0\n", "FAIL Expected integer [name=n], but \"+5\" found (stdin, line 1)\n"},
      {"minus zero", "2 -0\n", "FAIL Expected integer [name=m], but \"-0\" found (stdin, line 1)\n"},
      {"beyond 32 bits", "3 1\n1 2 99999999999\n",
       "FAIL Integer [name=t[1]] \"99999999999\" does not fit in a signed 32-bit integer (stdin, line 2)\n"},
      {"two spaces", "2  0\n", "FAIL Expected integer [name=m], but a space found (stdin, line 1)\n"},
      {"tab for the space", "2\t0\n", "FAIL Expected a space, but a tab found (stdin, line 1)\n"},
      {"space at the end of a line", "2 0 \n", "FAIL Expected EOLN, but a space found (stdin, line 1)\n"},
      {"blank before n", " 2 0\n", "FAIL Expected integer [name=n], but a space found (stdin, line 1)\n"},
      {"second value too many", "3 1\n1 2 3 4\n", "FAIL Expected EOLN, but a space found (stdin, line 2)\n"},
      {"carriage return line end", "2 0\r\n", "FAIL Expected EOLN, but a carriage return found (stdin, line 1)\n"},
      {"last line without its line end", "3 1\n1 2 3", "FAIL Expected EOLN, but end of file found (stdin, line 2)\n"},
      {"empty line at the end", "2 0\n\n", "FAIL Expected EOF, but a line feed found (stdin, line 2)\n"},
      {"byte after the last line end", "2 0\nx", "FAIL Expected EOF, but 'x' found (stdin, line 2)\n"},
      {"fewer edge lines than m", "3 2\n1 2 3\n",
       "FAIL Expected integer [name=u[2]], but end of file found (stdin, line 3)\n"},
      {"empty input", "", "FAIL Expected integer [name=n], but end of file found (stdin, line 1)\n"},
  };
  // Every row is checked even after an earlier one fails, since expect_run records non-fatal
  // expectations rather than stopping the test.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The status is derived from err alone, so no row can expect a message with status 0 or
    // silence with status 3.
    expect_run("tamberic_validate", {}, c.input, {"", c.err, c.err.empty() ? 0 : 3});
  }
}

TEST(TambericValidate, AcceptsTheLargestFile) {
  std::string input = "400000 400000\n";
  // Edge i is "i, 400001 - i, 1000001 - i": i = 1 gives "1 400000 1000000" and i = 400000 gives
  // "400000 1 600001", so every value stays inside its range while n, m and t all reach their
  // upper bounds.
  for (int i = 1; i <= 400000; ++i)
    input += std::to_string(i) + ' ' + std::to_string(400001 - i) + ' ' + std::to_string(1000001 - i) + '\n';
  const auto r = run_program("tamberic_validate", {}, input);
  // Empty standard error together with status 0 is how the validator accepts.
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, 0);

  // The same file with one byte more is rejected on the line after the last.
  const auto more = run_program("tamberic_validate", {}, input + "1");
  EXPECT_EQ(more.err, "FAIL Expected EOF, but '1' found (stdin, line 400002)\n");
  EXPECT_EQ(more.status, 3);
}

}  // namespace

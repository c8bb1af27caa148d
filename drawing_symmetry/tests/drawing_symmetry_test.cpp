// drawing_symmetry_correct run as a process: answers for hand-made drawings (shapes,
// turns, joined and separate strokes, wrapping, input layout), the stops with their
// messages, and the wall clock through a preloaded fake clock.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "run_program.h"

namespace {

using contest::testing::expect_run;
using contest::testing::program_path;

// Every test runs this one program, either by name through expect_run or by program_path through
// run_at's environment wrapper.
const char* const kProgram = "drawing_symmetry_correct";

// The count, then one command per line.
std::string commands(const std::vector<std::string>& list) {
  // The header is always the list's own length: commands({"draw 3"}) gives 1, a line end, draw 3,
  // a line end. Inputs whose count disagrees are written out by hand.
  std::string text = std::to_string(list.size()) + "\n";
  for (const std::string& c : list) text += c + "\n";
  return text;
}

// n times the same pair of commands.
std::vector<std::string> repeat(int n, const std::string& a, const std::string& b) {
  std::vector<std::string> list;
  // Each pass appends a then b, so repeat(4, "draw 1", "rotate 90") gives eight commands. The
  // final turn draws nothing.
  for (int i = 0; i < n; ++i) list.insert(list.end(), {a, b});
  return list;
}

// One row of a table test: a label that SCOPED_TRACE prints beside any failure, the whole standard
// input, and the exact standard output expected. The tests using it also expect an empty error
// stream and status 0.
struct Case {
  const char* what;
  std::string input;
  std::string out;
};

TEST(DrawingSymmetry, Shapes) {
  std::vector<std::string> diagonal_square = repeat(4, "draw 1", "rotate 90");
  // Turning 45 degrees first draws the same square tilted onto the diagonals, and it still answers
  // 90.
  diagonal_square.insert(diagonal_square.begin(), "rotate 45");
  // The answers here are 45, 90, 180 and 360. The square gives 90 and the straight stroke 180. The
  // L, which no turn short of a full circle brings back onto itself, gives 360. A lone point of
  // length 0 answers 45.
  const std::vector<Case> cases = {
      {"a single stroke of length 0", commands({"draw 0"}), "45\n"},
      {"a straight stroke", commands({"draw 3"}), "180\n"},
      {"a square", commands(repeat(4, "draw 1", "rotate 90")), "90\n"},
      {"a square along the diagonals", commands(diagonal_square), "90\n"},
      {"an octagon", commands(repeat(8, "draw 1", "rotate 45")), "45\n"},
      {"an octagram turning by 135", commands(repeat(8, "draw 2", "rotate 135")), "45\n"},
      {"a rectangle", commands({"draw 2", "rotate 90", "draw 1", "rotate 90", "draw 2", "rotate 90", "draw 1"}),
       "180\n"},
      {"an L", commands({"draw 2", "rotate 90", "draw 1"}), "360\n"},
      {"a cross of two strokes", commands({"draw 2", "move -1", "rotate 90", "move -1", "draw 2"}), "90\n"},
      {"a plus sign of four arms, each drawn outwards",
       commands({"draw 1", "move -1", "rotate 90", "draw 1", "move -1", "rotate 90", "draw 1", "move -1",
                 "rotate 90", "draw 1"}),
       "90\n"},
      {"a Z", commands({"draw 2", "rotate 135", "draw 2", "rotate 225", "draw 2"}), "180\n"},
      {"moves alone draw nothing", commands({"move 5", "draw 3", "move 7"}), "180\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The empty brace list passes no arguments; the expected result is the standard output, the
    // standard error and the exit status.
    expect_run(kProgram, {}, c.input, {c.out, "", 0});
  }
}

// "draw 1", the turns, "draw 2" answers 180 exactly when the turns add up to heading 0:
// the second stroke then continues the first. At heading 4 it runs back over the first
// and the two stay separate; at any other heading the strokes meet at an angle.
TEST(DrawingSymmetry, TurnCounts) {
  // One row: the turns put between "draw 1" and "draw 2", and whether the answer should be 180.
  // The table counts "rotate 44" and "rotate -16" as heading 0, but not "rotate 45" or "rotate
  // -17". All three extreme 64-bit turns also come back to heading 0.
  struct Turn {
    std::vector<std::string> rotates;
    bool heading_zero;
  };
  const std::vector<Turn> turns = {
      {{}, true},
      {{"rotate 45"}, false},
      {{"rotate 360"}, true},
      {{"rotate 720"}, true},
      {{"rotate 180"}, false},
      {{"rotate 90", "rotate 90"}, false},
      {{"rotate 90", "rotate 270"}, true},
      {{"rotate 90", "rotate 90", "rotate 90", "rotate 90"}, true},
      {{"rotate 44"}, true},
      {{"rotate 89", "rotate 315"}, true},
      {{"rotate 359", "rotate 45"}, true},
      {{"rotate -45"}, false},
      {{"rotate -45", "rotate 45"}, true},
      {{"rotate -90", "rotate 90"}, true},
      {{"rotate -360"}, true},
      {{"rotate -1"}, true},
      {{"rotate -16"}, true},
      {{"rotate -17"}, false},
      {{"rotate -17", "rotate 45"}, true},
      {{"rotate -61", "rotate 45"}, true},
      {{"rotate -62", "rotate 90"}, true},
      {{"rotate 9223372036854775807"}, true},
      {{"rotate -9223372036854775808"}, true},
      {{"rotate 18446744073709551615"}, true},
  };
  for (const Turn& t : turns) {
    std::vector<std::string> list = {"draw 1"};
    list.insert(list.end(), t.rotates.begin(), t.rotates.end());
    list.push_back("draw 2");
    // The trace is the whole input, so a failing row shows exactly the commands it ran.
    SCOPED_TRACE(commands(list));
    // A second stroke at an angle, or one lying back over the first, leaves only the full circle,
    // hence 360 for every row not at heading 0.
    expect_run(kProgram, {}, commands(list), {t.heading_zero ? "180\n" : "360\n", "", 0});
  }
}

// Collinear strokes merge only when one ends where the next begins without overlap. A gap, an
// overlap or one stroke inside another keeps them apart. Drawing the very same segment again,
// either way round, counts it once.
TEST(DrawingSymmetry, JoinedAndSeparateStrokes) {
  // Positions wrap modulo 2^64. Two moves of 2^63 - 1 plus a move of 2 add up to 2^64, which is
  // the origin again, so the two unit strokes drawn from there join as usual.
  const std::vector<Case> cases = {
      {"2 to 3, 0 to 1, 1 to 2 join into 0 to 3", commands({"move 2", "draw 1", "move -3", "draw 1", "draw 1"}),
       "180\n"},
      {"1 to 2, 0 to 1 join", commands({"move 1", "draw 1", "move -2", "draw 1"}), "180\n"},
      {"strokes drawn towards each other join", commands({"draw 1", "move 1", "rotate 180", "draw 1"}), "180\n"},
      {"collinear strokes with a gap stay apart", commands({"draw 1", "move 1", "draw 2"}), "360\n"},
      {"overlapping strokes stay apart", commands({"draw 2", "rotate 180", "draw 1"}), "360\n"},
      {"one stroke inside another stays apart", commands({"draw 4", "move -3", "draw 1"}), "360\n"},
      {"strokes from one point in one direction stay apart", commands({"draw 2", "move -2", "draw 1"}), "360\n"},
      {"the same stroke twice counts once", commands({"draw 2", "rotate 180", "draw 2"}), "180\n"},
      {"the same stroke drawn both ways counts once", commands({"draw 2", "move -2", "draw 2"}), "180\n"},
      {"a negative distance draws backwards", commands({"draw -1", "move 3", "draw -2"}), "180\n"},
      {"a negative distance, strokes apart", commands({"draw -1", "move 4", "draw -2"}), "360\n"},
      {"the pen wraps around back to the origin",
       commands({"move 9223372036854775807", "move 9223372036854775807", "move 2", "draw 1", "draw 1"}), "180\n"},
      {"a stroke across the end of the range keeps its wrapped coefficients",
       commands({"move 9223372036854775807", "draw 2"}), "360\n"},
      {"strokes near the end of the range",
       commands({"draw 9223372036854775807", "draw 9223372036854775807", "draw 2"}), "360\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    expect_run(kProgram, {}, c.input, {c.out, "", 0});
  }
}

TEST(DrawingSymmetry, InputLayout) {
  // Commands are read as tokens between any blanks, a line end being only one kind of blank. A
  // plus sign and leading zeros are accepted, and reading stops after the counted commands, so
  // whatever follows is never parsed.
  const std::vector<Case> cases = {
      {"all on one line", "4 draw 1 rotate 90 draw 1 rotate 90", "360\n"},
      {"free blanks, no line end at the end", "\t 1\n\n  draw\f3", "180\n"},
      {"CR LF line ends", "3\r\ndraw 2\r\nrotate 180\r\ndraw 2\r\n", "180\n"},
      {"CR line ends", "3\rdraw 2\rrotate 90\rdraw 2\r", "360\n"},
      {"a leading plus and zeros", "+03 draw +002 rotate 0090 draw 002 ", "360\n"},
      {"anything after the last command is not looked at", "1 draw 3 Rotate x 5y\n\x01\xff", "180\n"},
      {"a further count and commands are ignored", "1 draw 3\n2 draw 1 rotate 90\n", "180\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    expect_run(kProgram, {}, c.input, {c.out, "", 0});
  }
}

TEST(DrawingSymmetry, Stops) {
  // Each string is the whole expected standard error; every stopping case also expects no standard
  // output and exit status 1.
  const std::string missing = "a required value is missing\n";
  const std::string not_digit = "a byte in a number is not a decimal digit\n";
  const std::string panic = "explicit panic\n";
  const std::string no_axis = "assertion failed: dir < 4\n";
  const std::string capacity = "capacity overflow\n";
  struct Stop {
    const char* what;
    std::string input;
    std::string err;
  };
  // A lone "draw 0" answers 45 in Shapes, but a length-0 stroke next to any other stroke stops on
  // the axis assertion, and 2^64 wraps to 0 and does the same. A count of -1 stops before the
  // first command is read, so the unknown "Rotate" after it is never reached. A count of 2^59, at
  // the 16 bytes per command named below, needs 2^63 bytes and fails the size check.
  const std::vector<Stop> cases = {
      {"empty input", "", missing},
      {"n = 0", "0\n", missing},
      {"only moves and turns", commands({"move 1", "rotate 90", "move 2"}), missing},
      {"fewer commands than n", "2\ndraw 1\n", missing},
      {"a word without its number", "1\ndraw\n", missing},
      {"a number with a letter", "1\ndraw 5x\n", not_digit},
      {"a count that is not a number", "two\ndraw 1\n", not_digit},
      {"Rotate with a capital", commands({"draw 1", "Rotate 90"}), panic},
      {"draws", commands({"draws 1"}), panic},
      {"the number after an unknown word is not read", "1\nmove2 x\n", panic},
      {"an unknown word at the end of the input", "1\nturn", panic},
      {"draw 0, then draw 1", commands({"draw 0", "draw 1"}), no_axis},
      {"draw 1, then draw 0", commands({"draw 1", "draw 0"}), no_axis},
      {"a stroke of length 0 after joined strokes", commands({"draw 1", "draw 1", "rotate 45", "draw 0"}), no_axis},
      {"draw 0 twice", commands({"draw 0", "draw 0"}), no_axis},
      {"a distance of 2^64 reads as 0", commands({"draw 1", "draw 18446744073709551616"}), no_axis},
      {"a negative count, before any command", "-1\nRotate x\n", capacity},
      {"a count of 2^59", "576460752303423488\ndraw 1\n", capacity},
      {"a count of 2^64 - 1", "18446744073709551615\n", capacity},
  };
  for (const Stop& c : cases) {
    SCOPED_TRACE(c.what);
    expect_run(kProgram, {}, c.input, {"", c.err, 1});
  }
}

// The expected size is (2^59 - 1) * 16 = 2^63 - 16 = 9223372036854775792.
TEST(DrawingSymmetry, ACommandArrayBeyondMemoryStops) {
  // 2^59 - 1 commands of 16 bytes pass the size check, but not the memory check that
  // comes before any attempt to allocate.
  expect_run(kProgram, {}, "576460752303423487\ndraw 1\n",
             {"", "memory allocation of 9223372036854775792 bytes failed\n", 1});
}

// The wall clock seeds the hash multiplier. A preloaded library makes the clock report
// a chosen time (FAKE_CLOCK_SECONDS, FAKE_CLOCK_NANOS). The address sanitizer wants to be
// the first library loaded, and is told to accept the preloaded one.
contest::testing::RunResult run_at(const std::string& seconds, const std::string& nanos, const std::string& input) {
  // The program is started through /usr/bin/env, which sets these variables and then runs its last
  // argument. FAKE_CLOCK_LIBRARY is a string literal from the build, joined to the prefix at
  // compile time.
  std::vector<std::string> args = {"LD_PRELOAD=" FAKE_CLOCK_LIBRARY, "FAKE_CLOCK_SECONDS=" + seconds,
                                   "FAKE_CLOCK_NANOS=" + nanos};
#ifdef CONTEST_SANITIZE_BUILD
  const char* asan_options = std::getenv("ASAN_OPTIONS");
  // Any ASAN_OPTIONS already set are kept, and the link-order setting is appended after a colon so
  // the sanitizer accepts the preloaded library ahead of it.
  args.push_back(std::string("ASAN_OPTIONS=") + (asan_options ? asan_options : "") + ":verify_asan_link_order=0");
#endif
  // The program comes after all the assignments, as env expects.
  args.push_back(program_path(kProgram));
  return contest::testing::run_program("/usr/bin/env", args, input);
}

// Every drawing runs at every clock, twenty runs in all. Each run must print its usual answer with
// no error and status 0.
TEST(DrawingSymmetry, TheAnswerDoesNotDependOnTheClock) {
  const std::vector<Case> drawings = {
      {"octagon", commands(repeat(8, "draw 1", "rotate 45")), "45\n"},
      {"square", commands(repeat(4, "draw 1", "rotate 90")), "90\n"},
      {"Z", commands({"draw 2", "rotate 135", "draw 2", "rotate 225", "draw 2"}), "180\n"},
      {"L and a dot", commands({"draw 2", "rotate 90", "draw 1", "move 5", "rotate 45", "draw 3"}), "360\n"},
  };
  // (seconds, nanoseconds): the epoch itself gives the multiplier 1; the others wrap.
  const std::vector<std::pair<std::string, std::string>> clocks = {
      {"0", "0"}, {"0", "1"}, {"1700000000", "123456789"}, {"9223372036", "854775807"},
      {"9223372036854775807", "999999999"}};
  for (const Case& d : drawings) {
    for (const auto& [seconds, nanos] : clocks) {
      SCOPED_TRACE(std::string(d.what) + " at " + seconds + "." + nanos);
      // run_at returns the raw result, so its three parts are checked one by one.
      const contest::testing::RunResult r = run_at(seconds, nanos, d.input);
      EXPECT_EQ(r.out, d.out);
      EXPECT_EQ(r.err, "");
      EXPECT_EQ(r.status, 0);
    }
  }
}

// Seconds before the epoch, with or without a nanosecond part, stop the program before it prints
// anything.
TEST(DrawingSymmetry, AClockBeforeTheEpochStops) {
  for (const auto& [seconds, nanos] : std::vector<std::pair<std::string, std::string>>{{"-1", "999999999"},
                                                                                       {"-1700000000", "0"}}) {
    SCOPED_TRACE(seconds);
    const contest::testing::RunResult r = run_at(seconds, nanos, commands({"draw 1"}));
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "an operation returned an error: reading the wall clock: the time is before the Unix epoch\n");
    EXPECT_EQ(r.status, 1);
  }
}

}  // namespace

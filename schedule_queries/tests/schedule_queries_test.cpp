// Runs schedule_queries_ok as a process: fixed answers (edge cases, wrapping arithmetic,
// unsorted arrays, bad input), and a stress run against a direct simulation of the jobs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "run_program.h"

namespace {

using contest::testing::expect_run;
using contest::testing::run_program;

struct Case {
  const char* what;
  std::string input;
  std::string output;
};

TEST(ScheduleQueries, Answers) {
  const std::vector<Case> cases = {
      {"no blocks", "0\n", ""},
      {"no queries", "1\n1 1 0\n3\n5\n2\n", "\n"},
      {"no jobs", "1\n0 3 3\n1 2 3\n0 3 6\n", "0 2 3 \n"},
      {"no items", "1\n1 0 2\n2\n5\n1 100\n", "0 0 \n"},
      // Jobs (a, b): (2, 10) (3, 10) (1, 4) run at [3, 4), [5, 7), [7, 10); items 1 2 0 3.
      // Before every start, at a start (nothing done yet), inside a job, at the end of a
      // job, after all of them; a zero-size item after a counted one is counted.
      {"one block", "1\n3 4 7\n2 3 1\n10 10 4\n1 2 0 3\n2 3 4 6 10 20 7\n", "1 3 3 3 3 4 3 \n"},
      {"several blocks, free layout", "3 0 1 2 5 7 4 1 0 0 0 0 0 0 1 1", "1 0 \n\n0 \n"},
      // Equal deadlines: the duration -2 goes first, so job 1 starts at 7 and job 0 at 9;
      // at 8, one unit of job 1 is done, work_before is -2 and 9 remains for the item 8.
      {"equal deadlines, shorter first", "1\n2 1 3\n-2 3\n10 10\n8\n8 6 -1\n", "1 0 0 \n"},
      // Prefix sums 5 -5 -2 are unsorted; the halving search still answers.
      {"unsorted prefix sums", "1\n0 3 3\n5 -10 3\n0 4 -6\n", "3 3 0 \n"},
      // A deadline past 10^18 acts as 10^18: the job starts at 10^18 - 5, so at 10^18
      // what remains is 10^18 - 5, short of the item.
      {"deadline past 10^18", "1\n1 1 2\n5\n3000000000000000000\n999999999999999996\n999999999999999994 1000000000000000000\n",
       "0 0 \n"},
      {"deadline at 10^18", "1\n1 1 1\n5\n1000000000000000000\n999999999999999995\n1000000000000000000\n", "1 \n"},
      // Sums past the 64-bit range wrap: the second prefix sum becomes the minimum.
      {"prefix sums wrap", "1\n0 2 1\n9223372036854775807 1\n9223372036854775807\n", "2 \n"},
      // The chain wraps at the bottom (min(b, 10^18) - a) and q - latest_start wraps.
      {"chain wraps", "1\n1 1 2\n1\n-9223372036854775808\n0\n9223372036854775807 0\n", "1 1 \n"},
      {"q minus start wraps", "1\n1 1 1\n5\n-9000000000000000000\n0\n9000000000000000000\n", "0 \n"},
      {"anything after the last block is ignored", "1\n0 0 1\n5\n1 2 3 x", "0 \n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    expect_run("schedule_queries_ok", {}, c.input, {c.output, "", 0});
  }
}

TEST(ScheduleQueries, BadInputEndsWithMessage) {
  const std::string negative = "negative count\n";
  const std::string unreadable = "input ended early or held a value that is not a 64-bit integer\n";
  const std::vector<Case> cases = {
      {"negative block count", "-1\n", negative},
      {"negative job count", "1\n-1 0 0\n", negative},
      {"negative query count", "1\n0 0 -5\n", negative},
      {"empty input", "", unreadable},
      {"ends inside deadlines", "1\n2 1 1\n1 2\n3\n", unreadable},
      {"ends before the second block", "2\n0 0 1\n5\n", unreadable},
      {"not a number", "1\n1 x", unreadable},
      {"value out of range", "1\n0 1 0\n9223372036854775808\n", unreadable},
  };
  for (const auto& c : cases) {
    const auto r = run_program("schedule_queries_ok", {}, c.input);
    EXPECT_EQ(r.err, c.output) << c.what;
    EXPECT_EQ(r.status, 1) << c.what;
  }
  // Blocks answered before the failure are still written.
  EXPECT_EQ(run_program("schedule_queries_ok", {}, "2\n0 0 1\n5\n").out, "0 \n");
}

struct Block {
  std::vector<int64_t> a, b, c, d;
};

// Places the jobs one by one from the last deadline backwards, then, per query, adds up
// how much of each job lies before the moment and counts the items that fit into the rest.
std::string simulate(const Block& block) {
  const size_t n = block.a.size();
  std::vector<size_t> jobs(n);
  for (size_t i = 0; i < n; i++) jobs[i] = i;
  std::stable_sort(jobs.begin(), jobs.end(), [&](size_t x, size_t y) {
    return std::make_pair(block.b[x], block.a[x]) < std::make_pair(block.b[y], block.a[y]);
  });
  std::vector<int64_t> start(n);
  int64_t next_start = 1000000000000000000;
  for (size_t i = n; i-- > 0;) {
    const size_t job = jobs[i];
    const int64_t end = std::min(block.b[job], next_start);
    start[job] = end - block.a[job];
    next_start = start[job];
  }
  std::string line;
  for (const int64_t q : block.d) {
    int64_t idle = q;
    for (size_t j = 0; j < n; j++) idle -= std::clamp<int64_t>(q - start[j], 0, block.a[j]);
    int64_t count = 0, used = 0;
    for (const int64_t size : block.c) {
      if (used + size > idle) break;
      used += size;
      count++;
    }
    line += std::to_string(count) + " ";
  }
  return line + "\n";
}

TEST(ScheduleQueries, MatchesSimulation) {
  std::mt19937_64 rng(77031);
  auto pick = [&](int64_t lo, int64_t hi) { return std::uniform_int_distribution<int64_t>(lo, hi)(rng); };
  for (int run = 0; run < 40; run++) {
    const int64_t blocks = pick(1, 60);
    std::string input = std::to_string(blocks) + "\n", expected;
    for (int64_t t = 0; t < blocks; t++) {
      Block block;
      const int64_t n = pick(0, 6), m = pick(0, 6), k = pick(0, 8);
      const int64_t far = pick(0, 3) == 0 ? 2000000000000000000 : 25;
      for (int64_t i = 0; i < n; i++) block.a.push_back(pick(0, 6));
      for (int64_t i = 0; i < n; i++) block.b.push_back(pick(0, 4) == 0 ? far : pick(-5, 25));
      for (int64_t i = 0; i < m; i++) block.c.push_back(pick(0, 3) == 0 ? 0 : pick(1, 5));
      for (int64_t i = 0; i < k; i++) {
        const int64_t near = pick(-10, 35);
        block.d.push_back(far > 25 && pick(0, 2) == 0 ? 1000000000000000000 - 20 + near : near);
      }
      input += std::to_string(n) + " " + std::to_string(m) + " " + std::to_string(k) + "\n";
      for (const auto* values : {&block.a, &block.b, &block.c, &block.d}) {
        for (const int64_t v : *values) input += std::to_string(v) + " ";
        input += "\n";
      }
      expected += simulate(block);
    }
    const auto r = run_program("schedule_queries_ok", {}, input);
    ASSERT_EQ(r.out, expected) << "input:\n" << input;
    ASSERT_EQ(r.err, "");
    ASSERT_EQ(r.status, 0);
  }
}

}  // namespace

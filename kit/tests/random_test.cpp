// The random generator against known sequences, and its failures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "death.h"
#include "testlib.h"

namespace {

// Seeds a fresh generator as registerGen does from these arguments (program name first).
random_t seeded(std::vector<std::string> args) {
  // The program name goes first so the generator sees the same argv layout registerGen receives;
  // the seed then depends on every argument, which is why {"5"} and {"5", "x"} give different
  // permutations.
  args.insert(args.begin(), "generator");
  std::vector<char*> argv;
  // The pointers point into args, which outlives the setSeed call that reads them.
  for (auto& a : args) argv.push_back(a.data());
  random_t r;
  r.setSeed(static_cast<int>(argv.size()), argv.data());
  return r;
}

TEST(Random, PermutationsFollowTheSeedingAndTheDraws) {
  struct Case {
    std::vector<std::string> args;
    int size;
    std::vector<int> expected;
  };
  // Each expected permutation is fixed by the seeding and the draw sequence, so a change to either
  // shows up here; with size 1 the only result is {1}, which checks that values start at the
  // second argument of perm.
  const Case cases[] = {
      {{"5"}, 5, {1, 4, 2, 3, 5}},
      {{"10"}, 10, {5, 1, 6, 2, 8, 3, 4, 10, 9, 7}},
      {{"5", "x"}, 5, {5, 3, 1, 4, 2}},
      {{"1"}, 1, {1}},
  };
  for (const auto& c : cases) {
    random_t r = seeded(c.args);
    EXPECT_EQ(r.perm(c.size, 1), c.expected) << c.args[0];
  }
}

TEST(Random, PermutationIsSwapsWithNextOfIPlusOne) {
  // The check: seeded from "5", next(2), next(3), next(4), next(5) swap into 1 4 2 3 5.
  random_t r = seeded({"5"});
  std::vector<int> order{1, 2, 3, 4, 5};
  // Position i swaps with an index drawn from [0, i], so for i = 1..4 the draws are next(2)
  // through next(5) in that order.
  for (int i = 1; i < 5; ++i) std::swap(order[i], order[r.next(i + 1)]);
  EXPECT_EQ(order, (std::vector<int>{1, 4, 2, 3, 5}));

  random_t s = seeded({"5"});
  std::vector<int> shuffled{1, 2, 3, 4, 5};
  // From the same seed, shuffleRange must make the same draws in the same order to end with the
  // same arrangement.
  s.shuffleRange(shuffled.begin(), shuffled.end());
  EXPECT_EQ(shuffled, order);
}

TEST(Random, TwoBoundDrawsGoThroughTheSixtyFourBitForm) {
  random_t a = seeded({"seed"});
  random_t b = seeded({"seed"});
  for (int i = 0; i < 1000; ++i) {
    const int lo = i - 500, hi = i;
    const int x = a.next(lo, hi);
    // For i = 0, lo = -500 and hi = 0, so the expected value is -500 + next(501LL); both
    // generators must stay in step on every round.
    EXPECT_EQ(x, lo + b.next(static_cast<long long>(hi - lo + 1)));
    EXPECT_GE(x, lo);
    EXPECT_LE(x, hi);
  }
  random_t c = seeded({"wide"});
  for (int i = 0; i < 1000; ++i) {
    // The range [1, 2^63 - 1] holds 2^63 - 1 values, the most the two-bound form accepts; the last
    // test shows it failing at one more.
    const long long x = c.next(1LL, 9223372036854775807LL);
    EXPECT_GE(x, 1);
  }
  // Mixed widths: the result has the wider type.
  static_assert(std::is_same_v<decltype(c.next(1, 2LL)), long long>);
  static_assert(std::is_same_v<decltype(c.next(1, 2)), int>);
}

TEST(Random, SmallDrawsCoverTheirRange) {
  random_t r = seeded({"cover"});
  std::vector<int> seen32(7), seen64(7), seen_pow2(8);
  for (int i = 0; i < 7000; ++i) {
    // All three draws advance one generator; 7000 rounds give about 1000 hits per value of 7 and
    // 875 per value of 8, so the bounds 800 and 700 leave slack.
    ++seen32[r.next(7)];
    ++seen64[r.next(7LL)];
    ++seen_pow2[r.next(8)];
  }
  for (int v : seen32) EXPECT_GT(v, 800);
  for (int v : seen64) EXPECT_GT(v, 800);
  for (int v : seen_pow2) EXPECT_GT(v, 700);
}

TEST(Random, AnyPicksWithTheThirtyTwoBitIndex) {
  random_t a = seeded({"any"});
  random_t b = seeded({"any"});
  const std::vector<int> v{10, 20, 30, 40, 50};
  for (int i = 0; i < 100; ++i) {
    // Each round makes one draw from each generator per form, keeping a and b in step: the
    // container pick matches next(5), the range pick next(4) offset by one.
    EXPECT_EQ(a.any(v), v[b.next(5)]);
    EXPECT_EQ(a.any(v.begin() + 1, v.end()), v[1 + b.next(4)]);
  }
}

TEST(Random, EmptyRangesFailWithTheKitsTexts) {
  random_t r;
  const std::vector<int> empty;
  EXPECT_KIT_FAIL(r.next(0), "random_t::next(int n): n must be positive");
  EXPECT_KIT_FAIL(r.next(-1LL), "random_t::next(long long n): n must be positive");
  // With from = 5 and to = 4, n = 4 - 5 + 1 = 0 reaches the 64-bit one-bound form and fails there.
  EXPECT_KIT_FAIL(r.next(5, 4), "random_t::next(long long n): n must be positive");
  EXPECT_KIT_FAIL(r.any(empty), "random_t::any(const Container& c): c.size() must be positive");
  EXPECT_KIT_FAIL(r.any(empty.begin(), empty.end()),
                  "random_t::any(const Iter& begin, const Iter& end): range must have positive length");
  EXPECT_KIT_FAIL(r.perm(-1, 1), "random_t::perm(T size, E first = 0): size must non-negative");
  // The full 64-bit range holds 2^64 values, beyond what the range size can hold.
  EXPECT_KIT_FAIL(r.next(-9223372036854775807LL - 1, 9223372036854775807LL),
                  "random_t::next(from, to): the range [-9223372036854775808, 9223372036854775807] holds more than 2^63 - 1 values");
  // Unlike next(0), a size of zero is accepted and gives an empty permutation.
  EXPECT_TRUE(r.perm(0, 1).empty());
}

}  // namespace

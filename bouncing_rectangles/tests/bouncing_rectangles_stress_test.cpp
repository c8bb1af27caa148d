// bouncing_rectangles_ok against a direct simulation on many random small fields. The
// simulation places each rectangle by reflecting p + v s into [0, D - size] at every
// moment s of the common period of all four axis motions, counts the moments at which
// the rectangles overlap on both axes and reduces the fraction with std::gcd. Tests are
// batched, many to one run, so that each also runs after others of other sizes.
#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "run_program.h"

namespace {

struct Rect {
  std::int64_t size[2], pos[2], vel[2];
};

// One test: the extents W and H and the rectangles A and B.
struct Field {
  std::int64_t extent[2];
  Rect r[2];
};

// The position at moment s of a span of the given size starting at p with velocity v.
std::int64_t position(std::int64_t D, std::int64_t size, std::int64_t p, std::int64_t v, std::int64_t s) {
  const std::int64_t range = D - size, period = 2 * range;
  const std::int64_t m = ((p + v * s) % period + period) % period;
  return m <= range ? m : period - m;
}

std::string expected_answer(const Field& t) {
  std::int64_t period = 1;
  for (int k = 0; k < 2; ++k)
    for (const Rect& r : t.r) period = std::lcm(period, 2 * (t.extent[k] - r.size[k]));
  std::int64_t overlaps = 0;
  for (std::int64_t s = 0; s < period; ++s) {
    bool both = true;
    for (int k = 0; k < 2; ++k) {
      const Rect &a = t.r[0], &b = t.r[1];
      const std::int64_t pa = position(t.extent[k], a.size[k], a.pos[k], a.vel[k], s);
      const std::int64_t pb = position(t.extent[k], b.size[k], b.pos[k], b.vel[k], s);
      both = both && pa < pb + b.size[k] && pb < pa + a.size[k];
    }
    overlaps += both;
  }
  const std::int64_t g = std::gcd(overlaps, period);
  return std::to_string(overlaps / g) + "/" + std::to_string(period / g) + "\n";
}

// A field of up to 8 x 8; sizes below the extent; a start inside the field whose
// velocity does not point into a wall the rectangle already touches.
Field random_test(std::mt19937& rng) {
  auto pick = [&rng](std::int64_t lo, std::int64_t hi) {
    return std::uniform_int_distribution<std::int64_t>(lo, hi)(rng);
  };
  Field t;
  for (int k = 0; k < 2; ++k) {
    t.extent[k] = pick(1, 8);
    for (Rect& r : t.r) {
      r.size[k] = pick(0, t.extent[k] - 1);
      r.pos[k] = pick(0, t.extent[k] - r.size[k]);
      do {
        r.vel[k] = pick(-1, 1);
      } while ((r.pos[k] == 0 && r.vel[k] < 0) || (r.pos[k] + r.size[k] == t.extent[k] && r.vel[k] > 0));
    }
  }
  return t;
}

TEST(BouncingRectanglesStress, MatchesDirectSimulation) {
  std::mt19937 rng(20240607);
  for (int batch = 0; batch < 4; ++batch) {
    const int count = 1500;
    std::vector<Field> tests;
    std::ostringstream input;
    std::string expected;
    input << count << "\n";
    for (int i = 0; i < count; ++i) {
      const Field t = random_test(rng);
      tests.push_back(t);
      input << t.extent[0] << ' ' << t.extent[1] << '\n';
      for (const Rect& r : t.r)
        input << r.size[0] << ' ' << r.size[1] << ' ' << r.pos[0] << ' ' << r.pos[1] << ' ' << r.vel[0] << ' '
              << r.vel[1] << '\n';
      expected += expected_answer(t);
    }
    const auto result = contest::testing::run_program("bouncing_rectangles_ok", {}, input.str());
    ASSERT_EQ(result.status, 0) << result.err;
    ASSERT_EQ(result.err, "");
    if (result.out == expected) continue;
    // Name the first test whose line differs.
    std::istringstream got(result.out), want(expected);
    std::string got_line, want_line;
    for (int i = 0; i < count; ++i) {
      std::getline(got, got_line);
      std::getline(want, want_line);
      if (got_line != want_line) {
        const Field& t = tests[i];
        std::ostringstream text;
        text << t.extent[0] << ' ' << t.extent[1];
        for (const Rect& r : t.r)
          text << " | " << r.size[0] << ' ' << r.size[1] << ' ' << r.pos[0] << ' ' << r.pos[1] << ' ' << r.vel[0]
               << ' ' << r.vel[1];
        FAIL() << "batch " << batch << ", test " << i << " (" << text.str() << "): got " << got_line << ", want "
               << want_line;
      }
    }
    FAIL() << "the output differs only after the last line";
  }
}

}  // namespace

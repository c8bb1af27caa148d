// drawing_symmetry_correct on random small drawings, some built to be symmetric: the
// answer must not change when the whole drawing is turned (a turn put in front of the
// commands) or moved (moves put in front), and, for drawings in which no unit piece is
// drawn twice, it must match a brute force over the set of unit pieces.
//
// Without overlaps the joined strokes are exactly the maximal straight runs of the
// pieces, so two drawings have equal stroke sets exactly when they have equal piece sets.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "run_program.h"

namespace {

using contest::testing::run_program;

#ifdef CONTEST_SANITIZE_BUILD
constexpr int kDrawingsPerKind = 6;
#else
constexpr int kDrawingsPerKind = 40;
#endif

struct Command {
  std::string word;
  long long value;
};

using Point = std::array<long long, 4>;
using Piece = std::pair<Point, Point>;  // endpoints, smaller first

std::string text_of(const std::vector<Command>& commands) {
  std::string text = std::to_string(commands.size()) + "\n";
  for (const Command& c : commands) text += c.word + " " + std::to_string(c.value) + "\n";
  return text;
}

// An angle that turns the pen by q steps of 45 degrees, in one of several spellings.
long long angle_for(std::mt19937_64& rng, int q) {
  switch (rng() % 4) {
    case 0: return 45 * q;
    case 1: return 45 * q + static_cast<long long>(rng() % 45);
    case 2: return 45 * q + 360 * static_cast<long long>(rng() % 3);
    default: return -45 * (8 - q);
  }
}

long long pick(std::mt19937_64& rng, long long lo, long long hi) {
  return lo + static_cast<long long>(rng() % static_cast<unsigned long long>(hi - lo + 1));
}

Command random_command(std::mt19937_64& rng) {
  switch (rng() % 5) {
    case 0: return {"move", pick(rng, -3, 3)};
    case 1: return {"rotate", angle_for(rng, static_cast<int>(rng() % 8))};
    default: {
      const long long d = pick(rng, 1, 3);
      return {"draw", rng() % 2 ? d : -d};
    }
  }
}

// 1 to 10 random commands, at least one of them a draw.
std::vector<Command> free_drawing(std::mt19937_64& rng) {
  std::vector<Command> commands;
  const int length = static_cast<int>(pick(rng, 1, 10));
  while (static_cast<int>(commands.size()) < length) commands.push_back(random_command(rng));
  commands.push_back({"draw", pick(rng, 1, 3)});
  std::shuffle(commands.begin(), commands.end(), rng);
  return commands;
}

// An arm of random commands repeated r times (r = 8, 4 or 2), with a turn of 360 / r
// degrees after each copy: the whole drawing turned by 360 / r is itself, moved.
std::vector<Command> symmetric_drawing(std::mt19937_64& rng) {
  const int r = std::array<int, 3>{8, 4, 2}[rng() % 3];
  std::vector<Command> arm = {{"draw", pick(rng, 1, 2)}};
  for (int i = static_cast<int>(pick(rng, 0, 3)); i > 0; --i) arm.push_back(random_command(rng));
  std::shuffle(arm.begin(), arm.end(), rng);
  std::vector<Command> commands;
  for (int i = 0; i < r; ++i) {
    commands.insert(commands.end(), arm.begin(), arm.end());
    commands.push_back({"rotate", angle_for(rng, 8 / r)});
  }
  return commands;
}

// The unit pieces of the drawing, or none when a piece is drawn twice.
std::optional<std::set<Piece>> unit_pieces(const std::vector<Command>& commands) {
  Point pen{};
  int heading = 0;
  std::set<Piece> pieces;
  for (const Command& c : commands) {
    if (c.word == "rotate") {
      const long long turn = c.value >= 0 ? c.value / 45 : -(-c.value / 45);  // negatives are multiples of 45
      heading = static_cast<int>(((heading + turn) % 8 + 8) % 8);
      continue;
    }
    const long long unit = (heading < 4 ? 1 : -1) * (c.value < 0 ? -1 : 1);
    for (long long step = 0; step < std::abs(c.value); ++step) {
      Point next = pen;
      next[heading % 4] += unit;
      if (c.word == "draw" && !pieces.insert({std::min(pen, next), std::max(pen, next)}).second) return std::nullopt;
      pen = next;
    }
  }
  return pieces;
}

// Turned by k steps of 45 degrees: u0 -> u1 -> u2 -> u3 -> -u0.
Point turn(const Point& p, int k) {
  Point r{};
  for (int i = 0; i < 4; ++i) r[(i + k) % 4] = i + k >= 4 ? -p[i] : p[i];
  return r;
}

std::set<Piece> moved_to_origin(const std::set<Piece>& pieces) {
  Point low = pieces.begin()->first;
  for (const Piece& p : pieces) low = std::min({low, p.first, p.second});
  std::set<Piece> moved;
  for (const auto& [a, b] : pieces) {
    Point x = a, y = b;
    for (int i = 0; i < 4; ++i) x[i] -= low[i], y[i] -= low[i];
    moved.insert({x, y});
  }
  return moved;
}

std::string brute_force_answer(const std::set<Piece>& pieces) {
  const std::set<Piece> original = moved_to_origin(pieces);
  for (int k : {1, 2, 4}) {
    std::set<Piece> turned;
    for (const auto& [a, b] : pieces) {
      const Point x = turn(a, k), y = turn(b, k);
      turned.insert({std::min(x, y), std::max(x, y)});
    }
    if (moved_to_origin(turned) == original) return std::to_string(45 * k) + "\n";
  }
  return "360\n";
}

std::string answer_of(const std::vector<Command>& commands) {
  const auto r = run_program("drawing_symmetry_correct", {}, text_of(commands));
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, 0);
  return r.out;
}

std::vector<Command> prefixed(std::vector<Command> prefix, const std::vector<Command>& commands) {
  prefix.insert(prefix.end(), commands.begin(), commands.end());
  return prefix;
}

void check(std::mt19937_64& rng, const std::vector<Command>& commands) {
  SCOPED_TRACE(text_of(commands));
  const std::string answer = answer_of(commands);
  EXPECT_TRUE(answer == "45\n" || answer == "90\n" || answer == "180\n" || answer == "360\n") << answer;
  if (const auto pieces = unit_pieces(commands)) {
    EXPECT_EQ(answer, brute_force_answer(*pieces));
  }

  const int q = static_cast<int>(pick(rng, 1, 7));
  EXPECT_EQ(answer_of(prefixed({{"rotate", angle_for(rng, q)}}, commands)), answer) << "turned by " << 45 * q;
  const long long a = pick(rng, -5, 5), b = pick(rng, -5, 5);
  const int side = rng() % 2 ? 2 : 1;  // move along u0 and u2, or along u0 and u1
  EXPECT_EQ(answer_of(prefixed({{"move", a}, {"rotate", 45 * side}, {"move", b}, {"rotate", 360 - 45 * side}},
                               commands)),
            answer)
      << "moved by " << a << ", " << b;
}

TEST(DrawingSymmetryProperty, FreeDrawings) {
  std::mt19937_64 rng(20240611);
  for (int i = 0; i < kDrawingsPerKind; ++i) check(rng, free_drawing(rng));
}

TEST(DrawingSymmetryProperty, DrawingsBuiltSymmetric) {
  std::mt19937_64 rng(7135);
  for (int i = 0; i < kDrawingsPerKind; ++i) {
    const std::vector<Command> commands = symmetric_drawing(rng);
    check(rng, commands);
  }
}

}  // namespace

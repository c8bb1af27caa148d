// drawing_symmetry_correct: reads a pen program of "move", "draw" and "rotate" commands
// on the 45-degree lattice and writes the smallest turn out of 45, 90 and 180 degrees
// that maps the drawing onto itself up to a translation, or 360 when none does.
//
// A lattice point is four coefficients on the unit vectors at 0, 45, 90 and 135 degrees.
// Every draw leaves a stroke; strokes on one axis that meet end to start are joined
// (overlapping strokes stay apart). The drawing, moved so that its smallest endpoint is
// the origin, is a hash set of strokes, compared with each turned and moved copy.
// Cost: O(n + k^2) for n commands of which k draw (the joining pass), then O(k) expected
// per trial turn. Position arithmetic wraps modulo 2^64.
#include <time.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <new>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "big_stack.h"
#include "byte_reader.h"
#include "byte_writer.h"
#include "entry.h"
#include "failure.h"
#include "wrapping.h"

using contest::byte_io::ByteReader;
using contest::byte_io::ByteWriter;
using contest::wrapping_add;
using contest::wrapping_neg;
using contest::wrapping_sub;

namespace {

enum class Kind : std::uint64_t { Move, Draw, Rotate };

// Move and Draw: the signed distance (as its 64-bit pattern). Rotate: the turn count.
struct Command {
  Kind kind;
  std::uint64_t value;
};
static_assert(sizeof(Command) == 16);

// c0*u0 + c1*u1 + c2*u2 + c3*u3; ordered lexicographically, each coefficient signed.
struct Point4 {
  std::array<std::int64_t, 4> c{};
  auto operator<=>(const Point4&) const = default;
};

// Value 4 of dir(): the endpoints are equal, the stroke has no axis.
constexpr unsigned kNoAxis = 4;

// A stroke with first <= second. Its endpoints differ in at most one coefficient.
struct Segment {
  Point4 first;
  Point4 second;
  bool operator==(const Segment&) const = default;

  // The index of the first coefficient in which the endpoints differ, or kNoAxis.
  unsigned dir() const {
    unsigned i = 0;
    while (i < 4 && first.c[i] == second.c[i]) ++i;
    return i;
  }
};

// The wall clock in nanoseconds since the Unix epoch, wrapped to 64 bits. A clock set
// before the epoch stops the program.
std::uint64_t wall_clock_nanos() {
  timespec now{};
  if (clock_gettime(CLOCK_REALTIME, &now) != 0) {
    contest::byte_io::stop_operation_error("reading the wall clock", errno);
  }
  if (now.tv_sec < 0) {
    contest::byte_io::stop_operation_error("reading the wall clock", "the time is before the Unix epoch");
  }
  return static_cast<std::uint64_t>(now.tv_sec) * 1000000000u + static_cast<std::uint64_t>(now.tv_nsec);
}

// The odd hash multiplier K = 2T + 1 of this thread, from the wall clock T read at the
// thread's first hash.
std::uint64_t hash_multiplier() {
  thread_local const std::uint64_t k = 2 * wall_clock_nanos() + 1;
  return k;
}

// Multiply-rotate hash: each 64-bit word x sets h = (rotl(h, 5) ^ x) * K. As the set's
// hash function it hashes a Segment as its first point, then its second.
struct MulRotHasher {
  std::uint64_t h = 0;

  void write_u64(std::uint64_t x) { h = (std::rotl(h, 5) ^ x) * hash_multiplier(); }

  std::size_t operator()(const Segment& s) const;
};

// Writes the count 4, then c0..c3.
void hash_point(const Point4& p, MulRotHasher& state) {
  state.write_u64(4);
  for (std::int64_t v : p.c) state.write_u64(static_cast<std::uint64_t>(v));
}

std::size_t MulRotHasher::operator()(const Segment& s) const {
  MulRotHasher state;
  hash_point(s.first, state);
  hash_point(s.second, state);
  return static_cast<std::size_t>(state.h);
}

using SegmentSet = std::unordered_set<Segment, MulRotHasher>;

Command read_command(ByteReader& reader) {
  const std::string w = reader.read_word();
  if (w == "rotate") {
    return {Kind::Rotate, static_cast<std::uint64_t>(reader.read_i64()) / 45};
  }
  if (w == "draw") return {Kind::Draw, static_cast<std::uint64_t>(reader.read_i64())};
  if (w == "move") return {Kind::Move, static_cast<std::uint64_t>(reader.read_i64())};
  contest::byte_io::stop(contest::byte_io::kExplicitPanic);
}

// The pen's position after going d along heading (0..7): +u_heading below 4, else
// -u_(heading-4).
Point4 step(Point4 position, std::uint64_t heading, std::uint64_t d) {
  std::int64_t& c = position.c[heading % 4];
  const auto distance = static_cast<std::int64_t>(d);
  c = heading < 4 ? wrapping_add(c, distance) : wrapping_sub(c, distance);
  return position;
}

// axes[i] caches dir() of stroke i, or kEmptied once the entry is emptied.
constexpr std::uint8_t kEmptied = 5;

// Joins strokes on one axis that meet end to start: each stroke, in list order, absorbs
// every earlier one still present whose start is its end or whose end is its start.
//
// The axes are read from `axes` instead of being found again at every comparison. An
// entry changes only while it is cur, and then only by taking over an endpoint of a
// stroke on its own axis that meets it: cur = (a, b) and the other (b, c), or (c, a),
// differ from each other only in coefficient dir, with a < b < c there (two strokes that
// both have an axis), so the joined stroke (a, c) still differs in that coefficient
// alone. Every comparison therefore sees the dir() it would compute, and a stroke of
// length 0 stops the pass at the very comparison where its dir() would first be found.
// Allocates nothing.
void merge_strokes(std::vector<std::optional<Segment>>& strokes, std::vector<std::uint8_t>& axes) {
  const std::size_t k = strokes.size();
  for (std::size_t i = 0; i < k; ++i) {
    Segment cur = *strokes[i];
    const unsigned cur_dir = axes[i];
    for (std::size_t j = 0; j < i; ++j) {
      const unsigned other_dir = axes[j];
      if (other_dir == kEmptied) continue;
      if (cur_dir == kNoAxis || other_dir == kNoAxis) contest::byte_io::stop_assertion_failed("dir < 4");
      if (cur_dir != other_dir) continue;
      const Segment& other = *strokes[j];
      if (cur.second == other.first) {
        cur.second = other.second;
      } else if (cur.first == other.second) {
        cur.first = other.first;
      } else {
        continue;
      }
      strokes[j].reset();
      axes[j] = kEmptied;
    }
    strokes[i] = cur;
  }
}

// Moves the strokes so that the smallest first endpoint becomes the origin (wrapping).
void normalise(std::vector<Segment>& segments) {
  Point4 m = segments.front().first;
  for (const Segment& s : segments) m = std::min(m, s.first);
  for (Segment& s : segments) {
    for (int i = 0; i < 4; ++i) {
      s.first.c[i] = wrapping_sub(s.first.c[i], m.c[i]);
      s.second.c[i] = wrapping_sub(s.second.c[i], m.c[i]);
    }
  }
}

// p turned by k steps of 45 degrees: c_i moves to (i + k) mod 4, negated (wrapping) when
// i + k >= 4.
Point4 rotate_point(const Point4& p, unsigned k) {
  Point4 r;
  for (unsigned i = 0; i < 4; ++i) r.c[(i + k) % 4] = i + k >= 4 ? wrapping_neg(p.c[i]) : p.c[i];
  return r;
}

void solve(ByteReader reader, ByteWriter writer) {
  const auto n = static_cast<std::uint64_t>(reader.read_i64());
  const std::vector<Command> commands = reader.read_vec(n, read_command);

  // Pen simulation: one stroke per draw.
  Point4 position;
  std::uint64_t heading = 0;
  std::vector<std::optional<Segment>> strokes;
  std::vector<std::uint8_t> axes;
  for (const Command& command : commands) {
    switch (command.kind) {
      case Kind::Move:
        position = step(position, heading, command.value);
        break;
      case Kind::Draw: {
        const Point4 next = step(position, heading, command.value);
        const Segment s{std::min(position, next), std::max(position, next)};
        strokes.push_back(s);
        axes.push_back(static_cast<std::uint8_t>(s.dir()));
        position = next;
        break;
      }
      case Kind::Rotate:
        heading = (heading + command.value) % 8;
        break;
    }
  }

  merge_strokes(strokes, axes);

  std::vector<Segment> merged;
  for (const std::optional<Segment>& entry : strokes) {
    if (entry) merged.push_back(*entry);
  }
  if (merged.empty()) contest::byte_io::stop(contest::byte_io::kValueMissing);

  // The rotation test, on the merged strokes moved to the origin.
  normalise(merged);
  SegmentSet original;
  original.reserve(merged.size());
  for (const Segment& s : merged) original.insert(s);

  bool found = false;
  for (unsigned k : {1u, 2u, 4u}) {
    std::vector<Segment> turned;
    turned.reserve(merged.size());
    for (const Segment& s : merged) {
      const Point4 a = rotate_point(s.first, k);
      const Point4 b = rotate_point(s.second, k);
      turned.push_back({std::min(a, b), std::max(a, b)});
    }
    normalise(turned);
    SegmentSet trial;
    for (const Segment& s : turned) trial.insert(s);
    if (trial.size() == original.size() &&
        std::all_of(trial.begin(), trial.end(), [&](const Segment& s) { return original.contains(s); })) {
      writer.print_u64_line(std::uint64_t{k} * 45);
      found = true;
      break;
    }
  }
  if (!found) writer.print_i32_line(360);
  writer.flush();
  (void)reader.is_exhausted();
}

}  // namespace

int main(int argc, char* argv[]) {
  return contest::run_with_big_stack(argc, argv,
                                     [](int, char*[]) { return contest::byte_io::run_on_standard_streams(solve); });
}

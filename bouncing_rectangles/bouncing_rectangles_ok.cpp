// bouncing_rectangles_ok: two rectangles A and B move diagonally in a W x H field and
// bounce off its walls; per test, prints the reduced share of the integer moments of one
// joint period at which they overlap, as "num/den".
// Each axis is simulated alone over its period L = lcm(2(D - a), 2(D - b)) into a bit
// row of the moments at which the two spans overlap. The rows of x and y are combined by
// residues modulo G = gcd(L0, L1), so the joint period lcm(L0, L1) is counted, never
// walked. The arithmetic on the input values wraps modulo 2^64, as on the hardware; a
// period beyond memory (a negative one is a huge bit count) stops with a message.
// Cost per test: O(L0 + L1 + G) time, ceil(L0 / 64) + ceil(L1 / 64) words of memory.
#include <cstdint>
#include <limits>
#include <new>
#include <utility>
#include <vector>

#include "big_stack.h"
#include "byte_reader.h"
#include "byte_writer.h"
#include "entry.h"
#include "failure.h"
#include "wrapping.h"

namespace {

using contest::byte_io::ByteReader;
using contest::byte_io::ByteWriter;
using contest::byte_io::checked_div;
using contest::byte_io::checked_rem;
using contest::byte_io::stop;
using contest::byte_io::stop_assertion_failed;
using contest::wrapping_add;
using contest::wrapping_mul;
using contest::wrapping_neg;
using contest::wrapping_sub;

// A rows x cols table of 64-bit values; every access is checked.
struct Grid2 {
  std::vector<std::int64_t> data;  // row-major
  std::uint64_t d1 = 0;            // rows
  std::uint64_t d2 = 0;            // columns

  std::int64_t at(std::uint64_t row, std::uint64_t col) const {
    if (row >= d1) stop_assertion_failed("row < d1");
    if (col >= d2) stop_assertion_failed("col < d2");
    const std::uint64_t index = row * d2 + col;
    if (index >= data.size()) stop_assertion_failed("row * d2 + col < data.size()");
    return data[index];
  }
};

// A fixed number of bits, all clear at first; bit j is bit j % 64 of words[j / 64].
struct BitRow {
  std::vector<std::uint64_t> words;
  std::uint64_t len = 0;

  // A len of 0 allocates nothing. Words beyond memory stop the program.
  explicit BitRow(std::uint64_t bits) : len(bits) {
    const std::uint64_t count = bits / 64 + (bits % 64 != 0);
    if (count > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) / sizeof(std::uint64_t)) {
      stop(contest::byte_io::kCapacityOverflow);
    }
    if (count == 0) return;
    contest::byte_io::ensure_allocatable(count * sizeof(std::uint64_t));  // beyond memory: refused at once
    try {
      words.assign(count, 0);
    } catch (const std::bad_alloc&) {
      contest::byte_io::stop_allocation_failed(count * sizeof(std::uint64_t));
    }
  }

  void set(std::uint64_t at) {
    if (at / 64 >= words.size()) stop_assertion_failed("at / 64 < words.size()");
    words[at / 64] |= std::uint64_t{1} << (at % 64);
  }

  bool test(std::uint64_t at) const {
    if (at >= len) stop_assertion_failed("at < len");
    if (at / 64 >= words.size()) stop_assertion_failed("at / 64 < words.size()");
    return (words[at / 64] >> (at % 64) & 1) != 0;
  }
};

// A reduced fraction with a positive denominator; made only by make.
class Fraction {
 public:
  std::int64_t num;
  std::int64_t den;

  // n / d reduced by the signed Euclid algorithm; the sign ends up on the numerator.
  static Fraction make(std::int64_t n, std::int64_t d) {
    if (d == 0) stop_assertion_failed("den != T::zero()");
    std::int64_t x = n;
    std::int64_t y = d;
    for (std::int64_t r = checked_rem(x, y); r != 0; r = checked_rem(x, y)) {
      x = y;
      y = r;
    }
    std::int64_t g = y;
    if (g < 0) g = wrapping_neg(g);
    if (d < 0) g = wrapping_neg(g);
    return Fraction(checked_div(n, g), checked_div(d, g));
  }

 private:
  Fraction(std::int64_t n, std::int64_t d) : num(n), den(d) {}
};

// rows x cols values, row by row; 2^60 values or more stop before anything is read.
Grid2 read_grid(std::uint64_t rows, std::uint64_t cols, ByteReader& reader) {
  std::uint64_t count = 0;
  if (__builtin_mul_overflow(rows, cols, &count) || count >= std::uint64_t{1} << 60) {
    stop(contest::byte_io::kCapacityOverflow);
  }
  Grid2 grid;
  grid.data = reader.read_vec(count, [](ByteReader& r) { return r.read_i64(); });
  grid.d1 = rows;
  grid.d2 = cols;
  return grid;
}

void print_fraction_line(ByteWriter& writer, const Fraction& f) {
  writer.write_i64(f.num);
  writer.put_byte('/');
  writer.write_i64(f.den);
  writer.put_byte('\n');
}

// The moments of one period along axis k (0 = x, 1 = y) at which the spans of A and B
// overlap. Table columns: k = size, k + 2 = position, k + 4 = velocity; row 0 = A, 1 = B.
BitRow axis_row(const Grid2& table, const std::vector<std::int64_t>& extents, std::uint64_t k) {
  const std::int64_t a = table.at(0, k), b = table.at(1, k);
  std::int64_t pa = table.at(0, k + 2), pb = table.at(1, k + 2);
  std::int64_t va = table.at(0, k + 4), vb = table.at(1, k + 4);
  const std::int64_t D = extents[k];

  // 3a: the period of each rectangle on this axis.
  const std::int64_t PA = wrapping_mul(2, wrapping_sub(D, a));
  const std::int64_t PB = wrapping_mul(2, wrapping_sub(D, b));
  // 3b: signed Euclid; g keeps whatever sign the remainders give it.
  std::int64_t x = PA, y = PB;
  while (y != 0) {
    const std::int64_t r = checked_rem(x, y);
    x = y;
    y = r;
  }
  const std::int64_t g = x;
  // 3c: the axis period, taken as a bit count (0 when exactly one period is 0).
  const auto L = static_cast<std::uint64_t>(wrapping_mul(checked_div(PA, g), PB));
  // 3d, 3e: bit j tells whether the spans overlap at moment j; then move and bounce.
  BitRow row(L);
  for (std::uint64_t j = 0; j < L; ++j) {
    if (pa < wrapping_add(pb, b) && pb < wrapping_add(pa, a)) row.set(j);
    pb = wrapping_add(pb, vb);
    pa = wrapping_add(pa, va);
    if (wrapping_add(pa, a) == D || pa == 0) va = wrapping_neg(va);
    if (wrapping_add(pb, b) == D || pb == 0) vb = wrapping_neg(vb);
  }
  return row;
}

// The set bits of row at i, i + step, i + 2 step, ... below its length.
std::uint64_t count_residue(const BitRow& row, std::uint64_t i, std::uint64_t step) {
  std::uint64_t count = 0;
  for (std::uint64_t at = i; at < row.len; at += step) count += row.test(at);
  return count;
}

// 4a to 4c: num = the moments of the joint period at which both rows are set, den = the
// joint period, both counted with wrapping addition.
std::pair<std::uint64_t, std::uint64_t> combine(const BitRow& row0, const BitRow& row1) {
  const std::uint64_t L0 = row0.len, L1 = row1.len;
  std::uint64_t G = L0;
  if (L1 != 0) {
    std::uint64_t x = L0, y = L1;
    while (y != 0) {
      const std::uint64_t r = x % y;
      x = y;
      y = r;
    }
    G = x;
  }
  std::uint64_t num = 0, den = 0;
  if (G == 0) return {num, den};
  const std::uint64_t pairs = (L0 / G) * (L1 / G);  // moments per residue; divided once
  for (std::uint64_t i = 0; i < G; ++i) {
    const std::uint64_t c0 = count_residue(row0, i, G);
    const std::uint64_t c1 = count_residue(row1, i, G);
    num += c0 * c1;
    den += pairs;
  }
  return {num, den};
}

// Answers t tests (t read signed, used unsigned), flushes once, then reads on to the next
// non-whitespace byte; returns whether the input held nothing more.
bool run_tests(ByteReader reader, ByteWriter writer) {
  const auto t = static_cast<std::uint64_t>(reader.read_i64());
  for (std::uint64_t test = 0; test < t; ++test) {
    const std::vector<std::int64_t> extents = reader.read_vec(2, [](ByteReader& r) { return r.read_i64(); });
    const Grid2 table = read_grid(2, 6, reader);
    std::vector<BitRow> rows;
    for (std::uint64_t k = 0; k < 2; ++k) rows.push_back(axis_row(table, extents, k));
    const auto [num, den] = combine(rows[0], rows[1]);
    const Fraction f = Fraction::make(static_cast<std::int64_t>(num), static_cast<std::int64_t>(den));
    print_fraction_line(writer, f);
  }
  writer.flush();
  return reader.is_exhausted();
}

}  // namespace

int main(int argc, char* argv[]) {
  return contest::run_with_big_stack(argc, argv,
                                     [](int, char*[]) { return contest::byte_io::run_on_standard_streams(run_tests); });
}

// ByteReader: whitespace-separated words and signed 64-bit decimal integers from a
// ByteSource, through one 4096-byte buffer.
//
// Whitespace is tab, line feed, form feed, carriage return and space (not vertical tab).
// A carriage return leaves the reader as a line feed, and next_byte swallows one line
// feed right after it, also across a refill. The reader trusts its input: a missing value
// or a stray byte inside a number stops the program (failure.h). End of input is no
// state: a call that needs a byte after it reads the source again.
// Cost: one source read per 4096 bytes; bytes are handed out by index, words copied once,
// numbers converted as they are read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "byte_stream.h"
#include "failure.h"

namespace contest::byte_io {

// n zero bytes, with capacity exactly n.
std::vector<std::uint8_t> zeroed_bytes(std::uint64_t n);

inline constexpr std::size_t kBufferBytes = 4096;

inline bool is_whitespace(std::uint8_t b) { return b == ' ' || (b >= 9 && b <= 13 && b != 11); }

class ByteReader {
 public:
  // Nothing is read yet.
  explicit ByteReader(ByteSource& byte_source) : source(&byte_source), buf(zeroed_bytes(kBufferBytes)) {}

  // The next byte, consumed; none at the end of input.
  std::optional<std::uint8_t> next_byte() {
    const int b = internal_next_byte();
    if (b < 0) return std::nullopt;
    return static_cast<std::uint8_t>(b);
  }

  // The next byte, left unread; none at the end of input.
  std::optional<std::uint8_t> peek_byte() {
    const int b = internal_peek_byte();
    if (b < 0) return std::nullopt;
    return static_cast<std::uint8_t>(b);
  }

  void skip_whitespace() {
    for (int b = internal_peek_byte(); b >= 0 && is_whitespace(static_cast<std::uint8_t>(b));
         b = internal_peek_byte()) {
      internal_next_byte();
    }
  }

  // True when only whitespace is left; otherwise the next byte stays unread.
  bool is_exhausted() {
    skip_whitespace();
    return internal_peek_byte() < 0;
  }

  // The next word, without the whitespace that ends it; none at the end of input.
  std::optional<std::string> next_token();

  // The next word; stops the program when there is none.
  std::string read_word();

  // An optional sign and at least one digit, ended by whitespace or the end of input.
  // Magnitudes beyond the 64-bit range wrap silently.
  std::int64_t read_i64() {
    skip_whitespace();
    int c = internal_next_byte();
    if (c < 0) stop(kValueMissing);
    const bool negative = c == '-';
    if (c == '+' || c == '-') {
      c = internal_next_byte();
      if (c < 0) stop(kValueMissing);
    }
    // The magnitude wraps modulo 2^64; negating it at the end gives the same bits as
    // subtracting digit by digit.
    std::uint64_t value = 0;
    for (;;) {
      const unsigned d = static_cast<unsigned>(c) - '0';
      if (d > 9) stop(kNotADigit);
      value = value * 10 + d;
      // Digits still in the buffer go without the byte-level checks (on local copies,
      // which the compiler can keep in registers).
      const std::uint8_t* const data = buf.data();
      std::uint64_t at = pos;
      const std::uint64_t end = filled;
      for (; at < end; ++at) {
        const unsigned e = static_cast<unsigned>(data[at]) - '0';
        if (e > 9) break;
        value = value * 10 + e;
      }
      pos = at;
      c = internal_next_byte();
      if (c < 0 || is_whitespace(static_cast<std::uint8_t>(c))) {
        return static_cast<std::int64_t>(negative ? 0 - value : value);
      }
    }
  }

  // n items, each read by item_reader(*this), in input order. Room for exactly n items is
  // reserved first; n items of more than 2^63 - 1 bytes stop with "capacity overflow".
  template <class ItemReader>
  auto read_vec(std::uint64_t n, ItemReader item_reader) {
    using Item = decltype(item_reader(*this));
    std::vector<Item> items;
    if (n == 0) return items;
    if (n > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) / sizeof(Item)) {
      stop(kCapacityOverflow);
    }
    ensure_allocatable(n * sizeof(Item));
    try {
      items.reserve(n);
    } catch (const std::bad_alloc&) {
      stop_allocation_failed(n * sizeof(Item));
    }
    for (std::uint64_t i = 0; i < n; ++i) items.push_back(item_reader(*this));
    return items;
  }

 private:
  // The byte-level steps, with -1 for the end of input.
  int internal_next_byte() {
    if (pos < filled && buf[pos] != '\r') return buf[pos++];
    return internal_next_byte_slow();
  }
  int internal_peek_byte() {
    if (pos == filled) refill();
    if (filled == 0) return -1;
    const std::uint8_t b = buf[pos];
    return b == '\r' ? '\n' : b;
  }
  int internal_next_byte_slow();
  void refill();

  ByteSource* source;
  std::vector<std::uint8_t> buf;  // 4096 bytes, never resized
  std::uint64_t pos = 0;     // index of the next unread byte
  std::uint64_t filled = 0;  // valid bytes in buf: the count of the last read
};

}  // namespace contest::byte_io

// ByteWriter: bytes, decimal integers and lines to a ByteSink, through one 4096-byte
// buffer.
//
// The sink sees whole 4096-byte blocks while the run lasts (possibly cut mid-line) and
// the rest at the one explicit flush at the end; nothing flushes the writer when it is
// discarded, so a stop of the program loses what it holds. Lines end in a single line
// feed, never a carriage return. A failing sink stops the program (failure.h).
// Cost: one sink call per 4096 bytes, plus one write and one flush at the end.
#pragma once

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "byte_stream.h"

namespace contest::byte_io {

class ByteWriter {
 public:
  explicit ByteWriter(ByteSink& byte_sink);

  void write_bytes(std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
      const std::size_t chunk = std::min<std::size_t>(buf.size() - pos, bytes.size());
      std::memcpy(buf.data() + pos, bytes.data(), chunk);
      pos += chunk;
      bytes = bytes.subspan(chunk);
      if (pos == buf.size()) flush();
    }
  }

  void put_byte(std::uint8_t b) {
    buf[pos++] = b;
    if (pos == buf.size()) flush();
  }

  // Passes the bytes held to the sink, then flushes the sink; with nothing held, neither.
  void flush();

  // The decimal text: '-' for a negative value, no '+', no leading zeros, no fill.
  void write_i64(std::int64_t v) { internal_write_decimal(v); }
  void write_i64(std::uint64_t v) { internal_write_decimal(v); }
  void write_i64(std::int32_t v) { internal_write_decimal(v); }

  void print_u64_line(std::uint64_t v) {
    write_i64(v);
    put_byte('\n');
  }
  void print_i32_line(std::int32_t v) {
    write_i64(v);
    put_byte('\n');
  }

 private:
  template <class Int>
  void internal_write_decimal(Int v) {
    char text[24];
    const char* end = std::to_chars(text, text + sizeof text, v).ptr;
    write_bytes({reinterpret_cast<const std::uint8_t*>(text), static_cast<std::size_t>(end - text)});
  }

  ByteSink* sink;
  std::vector<std::uint8_t> buf;  // 4096 bytes, never resized
  std::uint64_t pos = 0;          // bytes held: buf[0 .. pos)
};

}  // namespace contest::byte_io

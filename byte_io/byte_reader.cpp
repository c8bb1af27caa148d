/*
 * Holds the out-of-line steps of ByteReader: allocating its buffer, refilling it from the source,
 * the slow byte path that turns carriage returns into line feeds, and reading words.
 */
#include "byte_reader.h"

namespace contest::byte_io {

std::vector<std::uint8_t> zeroed_bytes(std::uint64_t n) {
  if (n > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) stop(kCapacityOverflow);
  try {
    return std::vector<std::uint8_t>(n);
  } catch (const std::bad_alloc&) {
    stop_allocation_failed(n);
  }
}

void ByteReader::refill() {
  pos = 0;
  const ReadResult r = source->read(buf);
  if (r.error != 0) stop_operation_error(kReadingStandardInput, r.error);
  // The count is clamped to the buffer size, so pos never runs past the bytes held even if a
  // source reports more.
  filled = r.count < buf.size() ? r.count : buf.size();
}

// The slow path of next_byte: a refill, or a carriage return.
int ByteReader::internal_next_byte_slow() {
  if (pos == filled) {
    refill();
    if (filled == 0) return -1;
  }
  const std::uint8_t b = buf[pos++];
  if (b != '\r') return b;
  if (pos == filled) {
    refill();
    // A carriage return as the very last byte still reads as one line feed.
    if (filled == 0) return '\n';
  }
  // After a refill pos is 0, so a line feed that begins the next block is swallowed too.
  if (buf[pos] == '\n') ++pos;
  return '\n';
}

std::optional<std::string> ByteReader::next_token() {
  skip_whitespace();
  std::string word;
  for (;;) {
    const int b = internal_next_byte();
    if (b < 0 || is_whitespace(static_cast<std::uint8_t>(b))) break;
    word.push_back(static_cast<char>(b));
  }
  // Reaching the end of input with no bytes in the word gives none.
  if (word.empty()) return std::nullopt;
  return word;
}

std::string ByteReader::read_word() {
  std::optional<std::string> word = next_token();
  if (!word) stop(kValueMissing);
  return std::move(*word);
}

}  // namespace contest::byte_io

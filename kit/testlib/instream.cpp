/*
 * Reads the validator's input strictly from a fixed-size buffer. refill keeps the buffer topped up
 * by sliding the unread tail to the front. The inline reads in the header handle the common cases
 * and fall back to the careful versions here, which end the run with a message naming the stream
 * and the line where the read began. setCapture copies consumed bytes to a sink, flushed before
 * each refill and each change of sink.
 */
#include "instream.h"

#include <cerrno>
#include <climits>
#include <cstring>

#include "fill.h"
#include "quit.h"

// Reads standard input; its buffer is allocated only by the first refill.
InStream inf(stdin, "stdin");

namespace {

#ifdef _WIN32
// readEolnCarefully demands these bytes one by one, so a Windows build requires CR LF and other
// builds a bare LF.
constexpr const char* kEoln = "\r\n";
#else
constexpr const char* kEoln = "\n";
#endif

}  // namespace

InStream::InStream(std::FILE* file, std::string name) : file_(file), name_(std::move(name)) {}

bool InStream::refill() {
  // After a short read the file is never asked again; this only reports whether buffered bytes
  // remain.
  if (at_end_) return pos_ < len_;
  if (buffer_.empty()) buffer_.resize(kBufferSize);
  // Keep the unread tail, moved to the front, and fill the rest of the buffer.
  if (capture_ != nullptr) capture_->append(reinterpret_cast<const char*>(buffer_.data()) + capture_from_, pos_ - capture_from_);
  std::memmove(buffer_.data(), buffer_.data() + pos_, len_ - pos_);
  // offset() is consumed_before_ plus pos_, so adding pos_ here before pos_ drops to 0 leaves the
  // offset unchanged.
  consumed_before_ += static_cast<long long>(pos_);
  len_ -= pos_;
  pos_ = capture_from_ = 0;
  const std::size_t wanted = kBufferSize - len_;
  const std::size_t got = std::fread(buffer_.data() + len_, 1, wanted, file_);
  len_ += got;
  // A short read means end of file or an error; ferror tells them apart, and only an error stops
  // the run.
  if (got < wanted) {
    if (std::ferror(file_)) testlib_internal::fail("cannot read " + name_ + ": " + std::strerror(errno));
    at_end_ = true;
  }
  return pos_ < len_;
}

void InStream::setCapture(std::string* sink) {
  // Bytes consumed under the old sink go to it before the switch, and the new sink starts at the
  // current byte.
  if (capture_ != nullptr) capture_->append(reinterpret_cast<const char*>(buffer_.data()) + capture_from_, pos_ - capture_from_);
  capture_ = sink;
  capture_from_ = pos_;
}

void InStream::fail(const std::string& message, long long line) const {
  testlib_internal::fail(message + " (" + name_ + ", line " + std::to_string(line) + ")");
}

std::string InStream::describe(int byte) {
  switch (byte) {
    case EOF: return "end of file";
    case ' ': return "a space";
    case '\t': return "a tab";
    case '\n': return "a line feed";
    case '\r': return "a carriage return";
    default: return std::string("'") + static_cast<char>(byte) + "'";
  }
}

template <class NameFn>
int InStream::readIntNamed(int min, int max, const NameFn& name, const char* kind) {
  // Every check below looks at the token in place: make sure the buffer holds all of it
  // that a message can show, unless the input ends first.
  if (len_ - pos_ <= kShownTokenLength && !at_end_) refill();
  const char* token = reinterpret_cast<const char*>(buffer_.data()) + pos_;
  const std::size_t available = len_ - pos_;

  std::size_t length = 0;
  while (length < available && length <= kShownTokenLength && !isBlank(static_cast<unsigned char>(token[length]))) ++length;
  if (length == 0) fail("Expected integer [name=" + name() + "], but " + describe(peek()) + " found", line_);
  // A token holds no line end: consuming it leaves the line count as it is.
  const long long start_line = line_;
  pos_ += length;
  auto shown = [&] {
    return length > kShownTokenLength ? std::string(token, kShownTokenLength) + "..." : std::string(token, length);
  };

  // Form and value in one pass: an optional '-', digits, no leading zero and no "-0".
  // Up to 19 digits fit the 64-bit accumulator; more than 10 never fit 32 bits anyway.
  const bool negative = token[0] == '-';
  const std::size_t first_digit = negative ? 1 : 0;
  // For example "0" and "-7" pass here, while "007", "-0", "-" and a 33-byte token fail.
  bool well_formed = length <= kMaxIntegerLength && length > first_digit &&
                     (token[first_digit] != '0' || length == first_digit + 1) && !(negative && token[1] == '0');
  long long magnitude = 0;
  for (std::size_t i = first_digit; well_formed && i < length; ++i) {
    const unsigned digit = static_cast<unsigned char>(token[i]) - '0';
    well_formed = digit <= 9;
    // Only the first 18 digits are added, so the accumulator cannot overflow. A token with more
    // digits fails the 10-digit check below regardless.
    if (i < first_digit + 18) magnitude = magnitude * 10 + digit;
  }
  if (!well_formed) fail("Expected integer [name=" + name() + "], but \"" + shown() + "\" found", start_line);
  const long long value = negative ? -magnitude : magnitude;
  // The digit count is tested first because a longer token's magnitude was truncated;
  // "12345678901" fails by count.
  if (length - first_digit > 10 || value < INT_MIN || value > INT_MAX)
    fail("Integer [name=" + name() + "] \"" + shown() + "\" does not fit in a signed 32-bit integer", start_line);

  if (value < min || value > max)
    fail(std::string(kind) + " [name=" + name() + "] equals to " + std::to_string(value) + ", violates the range [" +
             std::to_string(min) + ", " + std::to_string(max) + "]",
         start_line);
  return static_cast<int>(value);
}

int InStream::readIntCarefully(int min, int max, const ValueName& name) {
  return readIntNamed(min, max, [&name] { return name.str(); }, "Integer parameter");
}

std::string ValueName::str() const {
  return numbered_ ? contest::fill(text_, number_) : std::string(text_);
}

std::vector<int> InStream::readIntegers(int count, int min, int max, const std::string& prefix, int indexBase) {
  if (count < 0) testlib_internal::fail("readIntegers: the count " + std::to_string(count) + " is negative");
  std::vector<int> values;
  values.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    if (i > 0) readChar(' ');
    int value;
    // The fast path also declines a value outside [min, max], so the careful read can report the
    // range failure under the element's name.
    if (!tryReadPlainInt(min, max, value)) {
      // The element's name is made only for a failure message.
      auto name = [&] { return prefix + "[" + std::to_string(static_cast<long long>(i) + indexBase) + "]"; };
      value = readIntNamed(min, max, name, "Integer element");
    }
    values.push_back(value);
  }
  return values;
}

void InStream::readCharCarefully(char c) {
  const long long start_line = line_;
  const int b = peek();
  // Both sides are compared as 0..255, so a byte above 127 still matches its char.
  if (b != static_cast<unsigned char>(c)) fail("Expected " + describe(static_cast<unsigned char>(c)) + ", but " + describe(b) + " found", start_line);
  advance();
}

void InStream::readEolnCarefully() {
  const long long start_line = line_;
  for (const char* p = kEoln; *p != '\0'; ++p) {
    const int b = peek();
    if (b != static_cast<unsigned char>(*p)) fail("Expected EOLN, but " + describe(b) + " found", start_line);
    advance();
  }
}

void InStream::readEof() {
  const int b = peek();
  if (b != EOF) fail("Expected EOF, but " + describe(b) + " found", line_);
  seen_eof_ = true;
}

#include "instream.h"

#include <cerrno>
#include <climits>
#include <cstring>

#include "internal_state.h"
#include "quit.h"

InStream inf(stdin, "stdin");

namespace {

#ifdef _WIN32
constexpr const char* kEoln = "\r\n";
#else
constexpr const char* kEoln = "\n";
#endif

bool isBlank(int b) { return b == ' ' || b == '\t' || b == '\n' || b == '\r' || b == '\v' || b == '\f'; }

// How many bytes of a bad token a message shows.
constexpr std::size_t kShownTokenLength = 32;

}  // namespace

InStream::InStream(std::FILE* file, std::string name) : file_(file), name_(std::move(name)) {}

bool InStream::refill() {
  if (at_end_) return false;
  if (buffer_.empty()) buffer_.resize(kBufferSize);
  if (capture_ != nullptr) capture_->append(reinterpret_cast<const char*>(buffer_.data()) + capture_from_, len_ - capture_from_);
  consumed_before_ += static_cast<long long>(len_);
  pos_ = len_ = capture_from_ = 0;
  len_ = std::fread(buffer_.data(), 1, kBufferSize, file_);
  if (len_ == 0) {
    if (std::ferror(file_)) testlib_internal::fail("cannot read " + name_ + ": " + std::strerror(errno));
    at_end_ = true;
    return false;
  }
  return true;
}

void InStream::setCapture(std::string* sink) {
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

int InStream::readIntNamed(int min, int max, const std::string& name, const char* kind) {
  const long long start_line = line_;
  // The token: the bytes up to the next blank or the end. Only as many are taken as the
  // checks and the message need; a failure ends the run anyway.
  char token[kShownTokenLength + 1];
  std::size_t length = 0;
  bool longer = false;
  for (int b = peek(); b != EOF && !isBlank(b); b = peek()) {
    if (length == kShownTokenLength) {
      longer = true;
      break;
    }
    token[length++] = static_cast<char>(b);
    advance();
  }
  if (length == 0) fail("Expected integer [name=" + name + "], but " + describe(peek()) + " found", start_line);
  const std::string shown = std::string(token, length) + (longer ? "..." : "");

  const bool negative = token[0] == '-';
  const std::size_t first_digit = negative ? 1 : 0;
  bool well_formed = !longer && length <= kMaxIntegerLength && length > first_digit;
  for (std::size_t i = first_digit; well_formed && i < length; ++i) well_formed = token[i] >= '0' && token[i] <= '9';
  if (well_formed && token[first_digit] == '0') well_formed = length == 1;  // no leading zero, no "-0"
  if (!well_formed) fail("Expected integer [name=" + name + "], but \"" + shown + "\" found", start_line);

  // At most 19 digits: no overflow of a 64-bit accumulator before the range check below.
  long long magnitude = 0;
  bool overflow = length - first_digit > 10;
  for (std::size_t i = first_digit; !overflow && i < length; ++i) magnitude = magnitude * 10 + (token[i] - '0');
  const long long value = negative ? -magnitude : magnitude;
  if (overflow || value < INT_MIN || value > INT_MAX)
    fail("Integer [name=" + name + "] \"" + shown + "\" does not fit in a signed 32-bit integer", start_line);

  if (value < min || value > max)
    fail(std::string(kind) + " [name=" + name + "] equals to " + std::to_string(value) + ", violates the range [" +
             std::to_string(min) + ", " + std::to_string(max) + "]",
         start_line);
  return static_cast<int>(value);
}

int InStream::readInt(int min, int max, const std::string& name) {
  const int value = readIntNamed(min, max, name, "Integer parameter");
  testlib_internal::recordValue(name, value, min, max);
  return value;
}

std::vector<int> InStream::readIntegers(int count, int min, int max, const std::string& prefix, int indexBase) {
  if (count < 0) testlib_internal::fail("readIntegers: the count " + std::to_string(count) + " is negative");
  std::vector<int> values;
  values.reserve(static_cast<std::size_t>(count));
  std::string name;
  for (int i = 0; i < count; ++i) {
    if (i > 0) readChar(' ');
    name.assign(prefix).append("[").append(std::to_string(static_cast<long long>(i) + indexBase)).append("]");
    values.push_back(readIntNamed(min, max, name, "Integer element"));
  }
  return values;
}

void InStream::readChar(char c) {
  const long long start_line = line_;
  const int b = peek();
  if (b != static_cast<unsigned char>(c)) fail("Expected " + describe(static_cast<unsigned char>(c)) + ", but " + describe(b) + " found", start_line);
  advance();
}

void InStream::readEoln() {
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

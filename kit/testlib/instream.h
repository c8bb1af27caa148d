// InStream: the strict reader of a validator's input (`inf`, over standard input).
//
// Strict means nothing is skipped: every read starts exactly at the current byte.
//   readInt(min, max, name)  one integer token: an optional '-', then decimal digits; no
//                            '+', no leading zero, no "-0", at most 20 characters, inside
//                            the signed 32-bit range, then inside [min, max].
//   readIntegers(count, min, max, prefix, indexBase)
//                            count such integers with exactly one space between two of
//                            them; element i is named prefix[i + indexBase].
//   readChar(c)              exactly the byte c.
//   readEoln()               exactly one line end ("\n"; "\r\n" in a Windows build).
//   readEof()                the end of the input.
// A failed read ends the run through the kit with its message, the stream name and the
// line on which the read began: "... (stdin, line 3)". Input is buffered in fixed-size
// chunks, so memory does not grow with the input. Cost: O(1) per byte; the common case
// of each read is inline and touches each byte once.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace testlib_internal {
extern bool g_record_values;  // a test overview log is asked for
void recordValue(const std::string& name, long long value, long long min, long long max);
}  // namespace testlib_internal

// The name of a value read: plain text, or a "{}" pattern and the number to put in it
// (ValueName("u[{}]", 17) names u[17]). A numbered name is made into text only when a
// message or the test overview log needs it, so naming every value of a large file costs
// nothing. The text it refers to must outlive the read.
class ValueName {
 public:
  ValueName(const std::string& text) : text_(text) {}
  ValueName(const char* text) : text_(text) {}
  ValueName(std::string_view pattern, long long number) : text_(pattern), number_(number), numbered_(true) {}

  std::string str() const;

 private:
  std::string_view text_;
  long long number_ = 0;
  bool numbered_ = false;
};

class InStream {
 public:
  InStream(std::FILE* file, std::string name);
  InStream(const InStream&) = delete;
  InStream& operator=(const InStream&) = delete;

  int readInt(int min, int max, const ValueName& name) {
    int value;
    if (!tryReadPlainInt(min, max, value)) value = readIntCarefully(min, max, name);
    if (testlib_internal::g_record_values) testlib_internal::recordValue(name.str(), value, min, max);
    return value;
  }

  std::vector<int> readIntegers(int count, int min, int max, const std::string& prefix, int indexBase);

  void readChar(char c) {
    if (pos_ < len_ && buffer_[pos_] == static_cast<unsigned char>(c) && c != '\n') {
      ++pos_;
      return;
    }
    readCharCarefully(c);
  }

  void readEoln() {
#ifndef _WIN32
    if (pos_ < len_ && buffer_[pos_] == '\n') {
      ++pos_;
      ++line_;
      return;
    }
#endif
    readEolnCarefully();
  }

  void readEof();

  // True once readEof has succeeded.
  bool seenEof() const { return seen_eof_; }
  // Bytes consumed so far, and the line (1-based) of the next byte.
  long long offset() const { return consumed_before_ + static_cast<long long>(pos_); }
  long long line() const { return line_; }

  // Starts copying every byte consumed from now on into *sink; nullptr stops copying.
  void setCapture(std::string* sink);

 private:
  static constexpr std::size_t kBufferSize = 1 << 16;
  static constexpr std::size_t kMaxIntegerLength = 20;
  // How many bytes of a bad token a message shows.
  static constexpr std::size_t kShownTokenLength = 32;

  static bool isBlank(int b) { return b == ' ' || b == '\t' || b == '\n' || b == '\r' || b == '\v' || b == '\f'; }

  // The common case of readInt: an optional '-', 1 to 10 digits without a leading zero
  // (nor "-0"), then a blank, and the value in [min, max]. Returns false, having consumed
  // nothing, for anything else, and near the end of the buffer.
  bool tryReadPlainInt(int min, int max, int& out) {
    if (len_ - pos_ <= kShownTokenLength) return false;
    const unsigned char* p = buffer_.data() + pos_;
    const std::size_t sign = *p == '-' ? 1 : 0;
    std::size_t i = sign;
    long long magnitude = 0;
    while (i <= 11 && static_cast<unsigned>(p[i] - '0') <= 9) magnitude = magnitude * 10 + (p[i++] - '0');
    const std::size_t digits = i - sign;
    if (digits == 0 || digits > 10 || !isBlank(p[i]) || (p[sign] == '0' && (digits > 1 || sign == 1))) return false;
    const long long value = sign == 1 ? -magnitude : magnitude;
    if (value < min || value > max) return false;
    pos_ += i;
    out = static_cast<int>(value);
    return true;
  }

  // The next byte (0..255) or EOF, without consuming it.
  int peek() { return pos_ < len_ || refill() ? buffer_[pos_] : EOF; }
  // Consumes the byte that peek() returned.
  void advance() {
    if (buffer_[pos_++] == '\n') ++line_;
  }
  // Moves the unread bytes to the front of the buffer and fills the rest; false at the end.
  bool refill();

  int readIntCarefully(int min, int max, const ValueName& name);
  void readCharCarefully(char c);
  void readEolnCarefully();
  // name() gives the value's name; it is called only to make a failure message.
  template <class NameFn>
  int readIntNamed(int min, int max, const NameFn& name, const char* kind);
  [[noreturn]] void fail(const std::string& message, long long line) const;
  static std::string describe(int byte);

  std::FILE* file_;
  std::string name_;
  std::vector<unsigned char> buffer_;
  std::size_t pos_ = 0, len_ = 0;
  long long consumed_before_ = 0;
  long long line_ = 1;
  bool at_end_ = false;
  bool seen_eof_ = false;
  std::string* capture_ = nullptr;
  std::size_t capture_from_ = 0;
};

// The validator's input: standard input, read strictly. Usable after registerValidation.
extern InStream inf;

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
// chunks, so memory does not grow with the input. Cost: O(1) per byte.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

class InStream {
 public:
  InStream(std::FILE* file, std::string name);
  InStream(const InStream&) = delete;
  InStream& operator=(const InStream&) = delete;

  int readInt(int min, int max, const std::string& name);
  std::vector<int> readIntegers(int count, int min, int max, const std::string& prefix, int indexBase);
  void readChar(char c);
  void readEoln();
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
  static constexpr int kMaxIntegerLength = 20;

  // The next byte (0..255) or EOF, without consuming it.
  int peek() { return pos_ < len_ || refill() ? buffer_[pos_] : EOF; }
  // Consumes the byte that peek() returned.
  void advance() {
    if (buffer_[pos_++] == '\n') ++line_;
  }
  bool refill();
  [[noreturn]] void fail(const std::string& message, long long line) const;
  int readIntNamed(int min, int max, const std::string& name, const char* kind);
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

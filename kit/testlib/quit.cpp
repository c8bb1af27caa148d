/*
 * Builds the kit's single failure line and ends the process. quitf and ensuref format their
 * printf-style arguments into a string with vformat and hand it to fail. fail escapes control
 * bytes so the message stays on one line, appends the test case while g_test_case is positive,
 * writes the line straight to standard error and exits with status 3 through _Exit.
 */
#include "quit.h"

#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "internal_state.h"

namespace testlib_internal {

// Zero means no current test case; setTestCase sets it and finishValidation resets it to zero.
int g_test_case = 0;

namespace {

// Escapes control bytes so that a message stays on one line.
std::string printable(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text) {
    switch (c) {
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20 || c == 0x7f) {
          char hex[8];
          // Other control bytes become four characters, e.g. byte 0x01 is shown as \x01.
          std::snprintf(hex, sizeof hex, "\\x%02x", c);
          out += hex;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out;
}

}  // namespace

void fail(const std::string& message) {
  std::string line = "FAIL " + printable(message);
  if (g_test_case > 0) line += " (test case " + std::to_string(g_test_case) + ")";
  line += '\n';
  // Unbuffered, and _Exit: nothing further reaches standard output, no exit handler runs.
  const char* data = line.data();
  size_t left = line.size();
  while (left > 0) {
    const ssize_t n = ::write(STDERR_FILENO, data, left);
    // A failed or zero-byte write ends the loop instead of retrying forever; the exit below
    // happens either way.
    if (n <= 0) break;
    data += n;
    left -= static_cast<size_t>(n);
  }
  std::_Exit(static_cast<int>(Verdict::fail));
}

}  // namespace testlib_internal

namespace {

std::string vformat(const char* format, va_list args) {
  va_list copy;
  va_copy(copy, args);
  // This call only measures the length; it reads a copy so that args is still unread for the
  // second call.
  const int size = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  // A negative result or an empty message yields an empty string.
  if (size <= 0) return {};
  std::vector<char> text(static_cast<size_t>(size) + 1);
  std::vsnprintf(text.data(), text.size(), format, args);
  return std::string(text.data(), static_cast<size_t>(size));
}

}  // namespace

void quitf(Verdict, const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string message = vformat(format, args);
  va_end(args);
  testlib_internal::fail(message);
}

void ensuref(bool condition, const char* format, ...) {
  if (condition) return;
  va_list args;
  va_start(args, format);
  std::string message = vformat(format, args);
  va_end(args);
  testlib_internal::fail(message);
}

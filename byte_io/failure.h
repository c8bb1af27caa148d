// The stop shared by the programs built on the byte reader and writer.
//
// Every failure of such a program ends it the same way: one line naming the failure on
// standard error, then exit with kFailureStatus. Nothing is flushed on the way out, so
// the bytes a ByteWriter still holds are lost and standard output keeps only the blocks
// already passed on. Each kind of failure has one fixed wording, below, so that both
// programs report it alike. Also here: 64-bit division and remainder that stop on a zero
// divisor or on overflow instead of leaving it to the hardware.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

#include "solution_end.h"

namespace contest::byte_io {

using contest::kFailureStatus;

// Fixed wordings, one per kind of failure (the failed operation's is shared with the
// other solutions).
inline constexpr std::string_view kValueMissing = "a required value is missing";
inline constexpr std::string_view kNotADigit = "a byte in a number is not a decimal digit";
using contest::kOperationError;
inline constexpr std::string_view kDivideByZero = "attempt to divide by zero";
inline constexpr std::string_view kDivideOverflow = "attempt to divide or take a remainder with overflow";
inline constexpr std::string_view kCapacityOverflow = "capacity overflow";
inline constexpr std::string_view kExplicitPanic = "explicit panic";

// Writes `message` and a line feed to standard error and exits with kFailureStatus.
[[noreturn]] void stop(std::string_view message);

// kOperationError, then "<what>: <description>"; err is an errno value to describe.
[[noreturn]] void stop_operation_error(std::string_view what, std::string_view description);
using contest::stop_operation_error;  // (what, errno value)

// An allocation of `bytes` bytes that the platform could not satisfy; without a size,
// for an allocation deep inside a container (a std::bad_alloc caught at the top).
[[noreturn]] void stop_allocation_failed(std::size_t bytes);
[[noreturn]] void stop_allocation_failed();

// Stops with stop_allocation_failed(bytes) when `bytes` exceed the machine's physical
// memory, before any attempt: such a request can never be met, and refusing it here
// makes every build (the sanitizers included) end the same way.
void ensure_allocatable(std::size_t bytes);

// `condition` is the text of a checked assertion: "assertion failed: <condition>".
[[noreturn]] void stop_assertion_failed(std::string_view condition);

// a / b and a % b, truncated toward zero; b = 0 and INT64_MIN by -1 stop the program.
inline std::int64_t checked_div(std::int64_t a, std::int64_t b) {
  if (b == 0) stop(kDivideByZero);
  if (b == -1 && a == std::numeric_limits<std::int64_t>::min()) stop(kDivideOverflow);
  return a / b;
}

inline std::int64_t checked_rem(std::int64_t a, std::int64_t b) {
  if (b == 0) stop(kDivideByZero);
  if (b == -1 && a == std::numeric_limits<std::int64_t>::min()) stop(kDivideOverflow);
  return a % b;
}

}  // namespace contest::byte_io

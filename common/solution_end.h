// How a solution ends a run that fails, and how the solutions on std::cin and std::cout
// end every run.
//
// A failing solution writes one line on standard error and exits with kFailureStatus.
// Operations of the system that fail are named in one wording for every solution:
// "an operation returned an error: writing standard output: No space left on device".
//
// The stream solutions read std::cin and write std::cout through the checked buffers of
// standard_streams.h. Whenever their run ends, normally or at a stop of their own,
// standard output is flushed once and checked, and the line that ends a failed run names
// the first of: a write that failed, a read of standard input that failed (input that
// could not be read is neither the end of the input nor a fault of the file), the
// program's own reason. A pipeline that trusts the exit status never takes a lost or
// cut-short answer for a finished one.
#pragma once

#include <initializer_list>
#include <string_view>

namespace contest {

inline constexpr int kFailureStatus = 1;

inline constexpr std::string_view kOperationError = "an operation returned an error: ";
inline constexpr std::string_view kReadingStandardInput = "reading standard input";
inline constexpr std::string_view kWritingStandardOutput = "writing standard output";

// Writes the pieces (at most seven) and a line feed to standard error, then exits with kFailureStatus
// without flushing anything. Allocates nothing, so it also serves when memory ran out.
[[noreturn]] void stop_with_line(std::initializer_list<std::string_view> pieces);

// kOperationError, then "<what>: <description of the errno value err>".
[[noreturn]] void stop_operation_error(std::string_view what, int err);

// Puts std::cin and std::cout on the checked buffers. Call it after the streams are
// set up (unsynchronised, untied).
void use_checked_streams();

// The normal end of a stream solution's run: flushes standard output and returns when
// every read and write went through; otherwise stops with the failed operation.
void finish_run();

// A stream solution's own stop: flushes standard output, then stops with the message made
// of `pieces`, or with the failed operation when a write or a read failed.
[[noreturn]] void stop_run(std::initializer_list<std::string_view> pieces);

}  // namespace contest

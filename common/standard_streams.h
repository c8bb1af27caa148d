// std::cin and std::cout over descriptors 0 and 1, on buffers that remember why a read or
// a write failed.
//
// The library's own buffers lose the reason: a read that fails looks like the end of the
// input, and a failed write leaves nothing but a bad stream. use_checked_input and
// use_checked_output put std::cin and std::cout on buffers of ours that keep the errno
// value of the first read(2) or write(2) that failed; from then on the input reads as
// ended and further output is dropped. They buffer as the library does for unsynchronised
// streams: input is read ahead 64 KiB at a time; output leaves when its 8192-byte buffer
// is full (a piece of 8192 bytes or more goes straight through) and at a flush, never at a
// line end or before a read. Interrupted calls are retried and short writes continued.
// The buffers live until the process ends, so the library's own flush at exit finds them.
// Call these after std::ios::sync_with_stdio, which puts the library's buffers back.
// Cost: one system call per 64 KiB read and per 8 KiB written.
#pragma once

#include <cstddef>
#include <string_view>

namespace contest {

// From now on std::cin reads through a checked buffer (once; later calls do nothing).
void use_checked_input();

// From now on std::cout writes through a checked buffer (once; later calls do nothing).
void use_checked_output();

// The errno value of the first failed read of standard input, or 0: none failed, or
// std::cin is not checked.
int input_error();

// The errno value of the first failed write of standard output, or 0.
int output_error();

// Passes on what std::cout's checked buffer holds, even when the stream went bad, and
// returns output_error().
int flush_output();

// read(2) on fd, retried while interrupted: the byte count, 0 at the end of input, or -1
// with errno set.
long read_some(int fd, void* into, std::size_t size);

// Writes every byte to fd, continuing short and interrupted writes. Returns 0, or the
// errno value of the write that failed.
int write_all(int fd, std::string_view bytes);

}  // namespace contest

// Runs a program's body on a thread with a 256 MiB stack.
//
// The main thread's stack size is fixed by the environment on Linux, while the deep
// recursions of some programs (depth-first walks over 200000 vertices) need far more.
// run_with_big_stack starts one thread with the reserve, runs body(argc, argv) there,
// waits for it and returns its exit status. A body that calls exit() ends the process
// from that thread as usual. Cost: one thread start.
#pragma once

namespace contest {

inline constexpr unsigned long kBigStackBytes = 256ul << 20;

int run_with_big_stack(int argc, char* argv[], int (*body)(int, char*[]));

}  // namespace contest

/*
 * Runs a function on a new thread with a kBigStackBytes stack and waits for it. Its status comes
 * back through a Call record on the caller's stack. A failing setup step prints one line naming it
 * and exits with status 2.
 */
#include "big_stack.h"

#include <pthread.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace contest {
namespace {

struct Call {
  int argc;
  char** argv;
  int (*body)(int, char*[]);
  int status;
};

void* run_call(void* arg) {
  auto* call = static_cast<Call*>(arg);
  call->status = call->body(call->argc, call->argv);
  return nullptr;
}

[[noreturn]] void die(const char* what, int err) {
  std::fprintf(stderr, "cannot start the program thread: %s: %s\n", what, std::strerror(err));
  std::exit(2);
}

}  // namespace

int run_with_big_stack(int argc, char* argv[], int (*body)(int, char*[])) {
  // call stays valid for the thread because pthread_join below waits for it to finish.
  Call call{argc, argv, body, 0};
  pthread_attr_t attr;
  // The pthread functions return their error number rather than setting errno, so die passes it
  // straight to strerror.
  if (int err = pthread_attr_init(&attr)) die("pthread_attr_init", err);
  if (int err = pthread_attr_setstacksize(&attr, kBigStackBytes)) die("pthread_attr_setstacksize", err);
  pthread_t thread;
  if (int err = pthread_create(&thread, &attr, run_call, &call)) die("pthread_create", err);
  pthread_attr_destroy(&attr);
  if (int err = pthread_join(thread, nullptr)) die("pthread_join", err);
  return call.status;
}

}  // namespace contest

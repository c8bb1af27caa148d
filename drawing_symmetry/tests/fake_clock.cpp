// Test-only library, preloaded into the program under test: clock_gettime on the wall
// clock reports the time given in the environment as FAKE_CLOCK_SECONDS and
// FAKE_CLOCK_NANOS (decimal); other clocks, or no FAKE_CLOCK_SECONDS, read the real one.
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>

extern "C" int clock_gettime(clockid_t id, timespec* ts) {
  const char* seconds = std::getenv("FAKE_CLOCK_SECONDS");
  if (id != CLOCK_REALTIME || seconds == nullptr) return static_cast<int>(syscall(SYS_clock_gettime, id, ts));
  const char* nanos = std::getenv("FAKE_CLOCK_NANOS");
  ts->tv_sec = std::strtoll(seconds, nullptr, 10);
  ts->tv_nsec = nanos == nullptr ? 0 : std::strtol(nanos, nullptr, 10);
  return 0;
}

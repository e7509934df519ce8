#pragma once
// The two measures every start-up benchmark takes the same way: the wall
// clock shared between processes, and the CPU the process has used.

#include <sys/resource.h>

#include <cstdint>
#include <ctime>

namespace borlanda::banco {

// Nanoseconds of the real-time clock, which a parent process can hand over.
inline int64_t adesso_ns() {
  timespec t{};
  clock_gettime(CLOCK_REALTIME, &t);
  return int64_t{t.tv_sec} * 1000000000 + t.tv_nsec;
}

// User and system CPU of this process so far, in milliseconds.
inline double cpu_ms() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
  return ms(u.ru_utime) + ms(u.ru_stime);
}

}  // namespace borlanda::banco

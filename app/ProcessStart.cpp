#include "app/ProcessStart.h"

#include <sys/resource.h>

namespace mg {
namespace {

std::chrono::steady_clock::time_point Measure() {
  const auto now = std::chrono::steady_clock::now();
  rusage usage{};
  if (getrusage(RUSAGE_SELF, &usage) != 0) return now;
  const auto cpu = std::chrono::seconds(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                   std::chrono::microseconds(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
  return now - std::chrono::duration_cast<std::chrono::steady_clock::duration>(cpu);
}

// Made with the other statics, before main runs: the earliest our own code sees.
const std::chrono::steady_clock::time_point processStart = Measure();

}  // namespace

std::chrono::steady_clock::time_point ProcessStart() { return processStart; }

double MillisecondsSinceProcessStart() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - processStart).count();
}

}  // namespace mg

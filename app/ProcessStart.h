#pragma once
// When this process started, on the steady clock, for the start-up timing lines.
// Errors: none.
#include <chrono>

namespace mg {

/// The moment the process was started: taken while the program's statics are made (before
/// main), less the CPU time the process had used by then, which is what loading the program
/// and its libraries took.
std::chrono::steady_clock::time_point ProcessStart();

/// Milliseconds from ProcessStart() to now.
double MillisecondsSinceProcessStart();

}  // namespace mg

#pragma once
// One counter for every change the world pass caches against (a material edited, a
// renderer's mesh or block replaced, a camera moved). Each change takes a fresh number,
// so a cache that remembers the largest number it was built from is stale exactly when
// a larger one shows up: no two things ever share a number.
//
// Errors: none; the counter does not wrap in any real run (64 bits).
#include <cstdint>

namespace mg {

/// The next change number (any thread).
uint64_t NextChangeStamp();

}  // namespace mg

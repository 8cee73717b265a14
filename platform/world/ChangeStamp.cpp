#include "platform/world/ChangeStamp.h"

namespace mg {

uint64_t NextChangeStamp() {
  static uint64_t last = 0;
  return ++last;
}

}  // namespace mg

#include "core/async/NextFrameHelper.h"

#include "core/helpers/TimerExtensions.h"

namespace mg {

void NextFrameHelper::Enqueue(std::function<void()> action) {
  Extensions::ExecuteInNextFrame(routines_, GetLifetime().Watch(), std::move(action));
}

}  // namespace mg

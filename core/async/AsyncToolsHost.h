#pragma once
// The host services AsyncTools works through; all must outlive AsyncTools::Stop().
#include "core/async/NextFrameHelper.h"
#include "platform/async/MainThreadDispatcher.h"
#include "platform/async/ThreadPool.h"
#include "platform/async/Timers.h"
#include "platform/time/IClock.h"

namespace mg {

struct AsyncToolsHost {
  MainThreadDispatcher& dispatcher;
  ThreadPool& pool;
  Timers& timers;
  NextFrameHelper& nextFrame;
  const IClock& clock;
};

}  // namespace mg

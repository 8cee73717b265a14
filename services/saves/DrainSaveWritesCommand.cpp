#include "services/saves/DrainSaveWritesCommand.h"

#include "platform/log/Log.h"

namespace mg {

void DrainSaveWritesCommand::Execute() {
  const std::size_t pending = writeQueue->Pending();
  writeQueue->Drain();
  if (pending > 0) LogInfoF("Wrote {} save(s) still on their way at quit", pending);
}

}  // namespace mg

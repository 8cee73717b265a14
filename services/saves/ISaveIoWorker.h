#pragma once
// One place saves are read from and written to.
#include "services/saves/ISaveIoReader.h"
#include "services/saves/ISaveIoWriter.h"

namespace mg {

/// The binding name of the local save file's worker.
inline constexpr const char* OfflineSaveWorker = "Offline";

class ISaveIoWorker : public ISaveIoReader, public ISaveIoWriter {};

}  // namespace mg

#include "services/saves/PrepareInitialSaveCommand.h"

#include "services/saves/InitialSaveData.h"

namespace mg {

void PrepareInitialSaveCommand::Execute() { saveHolder->SetSave(std::make_shared<InitialSaveData>()); }

}  // namespace mg

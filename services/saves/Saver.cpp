#include "services/saves/Saver.h"

#include <typeinfo>

#include "platform/log/Log.h"
#include "services/saves/ISaver.h"
#include "services/saves/LocalSaveData.h"
#include "services/saves/SaveData.h"
#include "services/saves/SaveModel.h"

namespace mg {

SaveLoadReport Saver::LoadFromSave(const SaveData& save) {
  SaveLoadReport report;
  const std::vector<ISaveable*> components = saveablesProvider->Saveables();
  if (save.IsInitial() || !save.Result) {
    for (ISaveable* component : components) component->PrepareInitial();
    return report;
  }
  const SaveModel& model = *save.Result;
  const SaveTime lastSaveTime = model.TimeStamp();
  std::vector<ISaveable*> loaded;
  for (ISaveable* component : components) {
    bool taken = false;
    try {
      taken = injector_.TryInjectSaves(model.Components, *component, lastSaveTime);
    } catch (const std::logic_error&) {
      throw;  // no injector: a registration is missing, which no save can mend
    } catch (const std::exception& error) {
      LogError(std::string("Error during deserializing: ") + error.what());
    }
    if (taken) {
      loaded.push_back(component);
      continue;
    }
    const std::string name = typeid(*component).name();
    LogErrorF("Could not insert into {}; it starts from its initial state", name);
    report.Refused.push_back(name);
    component->PrepareInitial();
  }
  for (ISaveable* component : loaded) {
    const SaveTime now = clock->UtcNow();
    component->OnPostLoad(std::chrono::duration_cast<TimeSpan>(now - lastSaveTime), now);
  }
  return report;
}

std::shared_ptr<SaveData> Saver::CreateSave() {
  auto model = std::make_shared<SaveModel>();
  model->Header = SerializationHeader(clock->UtcNow());
  for (ISaveable* component : saveablesProvider->Saveables()) model->Components.push_back(injector_.GetSave(*component));
  return std::make_shared<LocalSaveData>(std::move(model));
}

}  // namespace mg

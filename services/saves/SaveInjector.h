#pragma once
// Moves records between a save and the components: one injector per record type,
// in one process-wide list that every module fills while it is installed.
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/log/Log.h"
#include "services/saves/SaveRecordTypes.h"
#include "services/saves/Saveable.h"

namespace mg {

class SaveComponentInjector {
 public:
  virtual ~SaveComponentInjector() = default;
  virtual bool CanWorkWith(ISaveable& persistent) const = 0;
  /// Gives the record to the component; false when it is not this type's or the component refuses it.
  virtual bool TryInject(const IComponentSave& save, ISaveable& persistent, SaveTime lastSaveTime) const = 0;
  /// The first record of this type, or null.
  virtual std::shared_ptr<IComponentSave> GetSaveToInject(
      const std::vector<std::shared_ptr<IComponentSave>>& saves) const = 0;
  /// The component's record.
  virtual std::shared_ptr<IComponentSave> ExtractSave(ISaveable& persistent) const = 0;
  virtual const std::type_info& RecordType() const = 0;
};

template <ComponentSaveRecord T>
class SaveComponentInjectorOf final : public SaveComponentInjector {
 public:
  bool CanWorkWith(ISaveable& persistent) const override { return dynamic_cast<ISaveableOf<T>*>(&persistent) != nullptr; }
  bool TryInject(const IComponentSave& save, ISaveable& persistent, SaveTime lastSaveTime) const override {
    auto* record = dynamic_cast<const T*>(&save);
    auto* component = dynamic_cast<ISaveableOf<T>*>(&persistent);
    if (!record || !component) return false;
    try {
      return component->Deserialize(*record, lastSaveTime);
    } catch (const std::exception& error) {
      LogError(std::string("Error during deserializing: ") + error.what());
      return false;
    }
  }
  std::shared_ptr<IComponentSave> GetSaveToInject(const std::vector<std::shared_ptr<IComponentSave>>& saves) const override {
    for (const auto& save : saves)
      if (dynamic_cast<const T*>(save.get())) return save;
    return nullptr;
  }
  std::shared_ptr<IComponentSave> ExtractSave(ISaveable& persistent) const override {
    auto* component = dynamic_cast<ISaveableOf<T>*>(&persistent);
    if (!component)
      throw std::logic_error(std::string(typeid(persistent).name()) + " is not ISaveable<" + typeid(T).name() + ">");
    return std::make_shared<T>(component->Serialize());
  }
  const std::type_info& RecordType() const override { return typeid(T); }
};

class SaveInjector {
 public:
  /// Registers record type T (and its member name); a second registration logs an error and changes nothing.
  template <ComponentSaveRecord T>
  static void Register() {
    auto& list = Injectors();
    for (const auto& injector : list) {
      if (injector->RecordType() == typeid(T)) {
        LogError("trying to add duplicate injector, ignoring");
        return;
      }
    }
    SaveRecordTypes::Global().Add<T>();
    list.push_back(std::make_unique<SaveComponentInjectorOf<T>>());
  }

  /// Gives the component its record from `saves`, or its initial state when there is none.
  /// std::logic_error when no injector works with the component.
  bool TryInjectSaves(const std::vector<std::shared_ptr<IComponentSave>>& saves, ISaveable& persistent,
                      SaveTime lastSaveTime) const;
  /// The component's record; std::logic_error when no injector works with it.
  std::shared_ptr<IComponentSave> GetSave(ISaveable& persistent) const;

 private:
  static std::vector<std::unique_ptr<SaveComponentInjector>>& Injectors();
  const SaveComponentInjector& InjectorFor(ISaveable& persistent) const;
};

}  // namespace mg

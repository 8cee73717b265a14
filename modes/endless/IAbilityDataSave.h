#pragma once
// The abilities' use counters of the current run, kept in the Endless save and used by both
// modes; only an Endless reset clears them.

namespace mg {

class IAbilityDataSave {
 public:
  virtual ~IAbilityDataSave() = default;
  virtual int AddKeyUseCount() const = 0;
  virtual void SetAddKeyUseCount(int value) = 0;
  virtual int AddKeyFreeUseCount() const = 0;
  virtual void SetAddKeyFreeUseCount(int value) = 0;
  virtual int FreezeUseCount() const = 0;
  virtual void SetFreezeUseCount(int value) = 0;
  virtual int FreezeFreeUseCount() const = 0;
  virtual void SetFreezeFreeUseCount(int value) = 0;
  virtual int HalveHPUseCount() const = 0;
  virtual void SetHalveHPUseCount(int value) = 0;
  virtual int HalveHPFreeUseCount() const = 0;
  virtual void SetHalveHPFreeUseCount(int value) = 0;
};

}  // namespace mg

#pragma once

namespace mg {

/// Opens the application's page in the app store.
class IStoreOpener {
 public:
  virtual ~IStoreOpener() = default;
  virtual void OpenStore() = 0;
};

}  // namespace mg

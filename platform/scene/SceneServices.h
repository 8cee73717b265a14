#pragma once
// The services and per-host state the objects of a scene reach through their manager,
// one of each type: the host's services, which the host provides when it makes its scene
// manager (Manager().Services().Find<TweenEngine>()), so nothing needs a process-wide
// "current" host, tween engine or dispatcher; and state the layers above keep per scene
// host, made here on first use (SceneManager::Extension). A missing service is a null from
// Find() and a std::logic_error from Get().
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/di/TypeName.h"

namespace mg {

class SceneServices {
 public:
  /// Makes `service` the one of type T, replacing an earlier one; it must outlive its use here.
  template <typename T>
  void Provide(T& service) {
    Slot<T>() = Entry{Key<T>(), &service, nullptr};
  }
  /// The one T, made (default-constructed, owned here) on first use when none was provided.
  template <typename T>
  T& Make() {
    if (T* found = Find<T>()) return *found;
    auto made = std::make_shared<T>();
    Slot<T>() = Entry{Key<T>(), made.get(), made};
    return *made;
  }
  /// Forgets the service of type T.
  template <typename T>
  void Withdraw() {
    std::erase_if(entries_, [](const Entry& entry) { return entry.key == Key<T>(); });
  }
  /// The service of type T, or null when none was provided.
  template <typename T>
  T* Find() const {
    for (const Entry& entry : entries_) {
      if (entry.key == Key<T>()) return static_cast<T*>(entry.service);
    }
    return nullptr;
  }
  /// The service of type T; throws std::logic_error naming the type when none was provided.
  template <typename T>
  T& Get() const {
    if (T* service = Find<T>()) return *service;
    throw std::logic_error("no " + TypeName<T>() + " is provided to the scenes");
  }

 private:
  struct Entry {
    const void* key;
    void* service;
    std::shared_ptr<void> owned;  // what Make() made; null for a provided service
  };
  // One address per type: a cheap key that needs no run-time type information.
  template <typename T>
  static const void* Key() {
    static const char key = 0;
    return &key;
  }
  template <typename T>
  Entry& Slot() {
    for (Entry& entry : entries_) {
      if (entry.key == Key<T>()) return entry;
    }
    return entries_.emplace_back(Entry{Key<T>(), nullptr, nullptr});
  }

  std::vector<Entry> entries_;
};

}  // namespace mg

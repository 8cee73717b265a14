#pragma once
// The host's services as the objects of a scene reach them: a component asks its
// manager (Manager().Services().Find<TweenEngine>()), so nothing needs a process-wide
// "current" host, tween engine or dispatcher. The host provides them when it makes its
// scene manager. A missing service is a null from Find() and a std::logic_error from Get().
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/di/TypeName.h"

namespace mg {

class SceneServices {
 public:
  /// Makes `service` the one of type T, replacing an earlier one; it must outlive its use here.
  template <typename T>
  void Provide(T& service) {
    for (auto& [key, value] : entries_) {
      if (key == Key<T>()) {
        value = &service;
        return;
      }
    }
    entries_.emplace_back(Key<T>(), &service);
  }
  /// Forgets the service of type T.
  template <typename T>
  void Withdraw() {
    std::erase_if(entries_, [](const auto& entry) { return entry.first == Key<T>(); });
  }
  /// The service of type T, or null when none was provided.
  template <typename T>
  T* Find() const {
    for (const auto& [key, value] : entries_) {
      if (key == Key<T>()) return static_cast<T*>(value);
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
  // One address per type: a cheap key that needs no run-time type information.
  template <typename T>
  static const void* Key() {
    static const char key = 0;
    return &key;
  }

  std::vector<std::pair<const void*, void*>> entries_;
};

}  // namespace mg

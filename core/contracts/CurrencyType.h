#pragma once
// Currency kinds. Each currency is one class with one process-wide instance, and
// code compares currencies by the identity of that instance.
#include "core/contracts/ICurrencyType.h"

namespace mg {

/// Base of a currency class T: gives T its single instance, made on first use.
template <typename T>
class CurrencyType : public ICurrencyType {
 public:
  /// The one instance every piece of code should hold.
  static T& Instance() {
    static T instance;
    return instance;
  }
  /// The same instance, reached from any object of the class.
  T& SingleInstance() const { return Instance(); }
};

}  // namespace mg

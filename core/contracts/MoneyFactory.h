#pragma once
// The registry of currencies, by class and by name, in registration order.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/contracts/Money.h"

namespace mg {

/// A currency name or class that is not registered.
class CurrencyNotFoundError : public std::out_of_range {
 public:
  using std::out_of_range::out_of_range;
};

class MoneyFactory {
 public:
  /// Registers currency T under its class and its name; std::invalid_argument when either is taken.
  template <typename T>
  void Register() {
    Register(std::type_index(typeid(T)), T::Instance());
  }

  /// Money of currency T; CurrencyNotFoundError when T is not registered.
  template <typename T>
  Money Create(Amount amount) const {
    return Money(Find(std::type_index(typeid(T))), amount);
  }
  template <typename T>
  Money Create(int amount) const {
    return Create<T>(Amount(amount));
  }
  /// Money of `currency`, which must be its class's registered single instance (std::invalid_argument
  /// otherwise); CurrencyNotFoundError when its class is not registered.
  Money Create(const ICurrencyType& currency, Amount amount) const;
  /// Money of the currency named `type`; CurrencyNotFoundError for an unknown name.
  Money Create(std::string_view type, Amount amount) const;

  /// The currency registered under that name; CurrencyNotFoundError listing the known names otherwise.
  const ICurrencyType& TypeOf(std::string_view typeName) const;
  /// The registered currencies, in registration order.
  const std::vector<const ICurrencyType*>& Currencies() const { return ordered_; }

  /// A registry holding the game's five currencies in their fixed order.
  static std::shared_ptr<MoneyFactory> MakeDefault();

 private:
  void Register(std::type_index type, const ICurrencyType& instance);
  const ICurrencyType& Find(std::type_index type) const;
  [[noreturn]] void ThrowNotFound() const;

  std::unordered_map<std::type_index, const ICurrencyType*> currencies_;
  std::unordered_map<std::string, const ICurrencyType*> currenciesByName_;
  std::vector<const ICurrencyType*> ordered_;
};

}  // namespace mg

/*
 * Keeps the same registered instances in three views: by class, by name and in order. Creating
 * money finds the currency in one of the two maps and pairs that instance with the amount. The
 * factory stores plain pointers, so the instances must outlive it and the money it makes.
 */
#include "core/contracts/MoneyFactory.h"

#include "core/contracts/Currencies.h"

namespace mg {

void MoneyFactory::Register(std::type_index type, const ICurrencyType& instance) {
  // Both keys are checked before anything is written, so a refused registration leaves the maps
  // and the list in step.
  if (currencies_.contains(type) || currenciesByName_.contains(instance.Name()))
    throw std::invalid_argument("An item with the same key has already been added. Key: " + instance.Name());
  currencies_.emplace(type, &instance);
  currenciesByName_.emplace(instance.Name(), &instance);
  ordered_.push_back(&instance);
}

const ICurrencyType& MoneyFactory::Find(std::type_index type) const {
  auto found = currencies_.find(type);
  if (found == currencies_.end()) ThrowNotFound();
  return *found->second;
}

Money MoneyFactory::Create(const ICurrencyType& currency, Amount amount) const {
  // The lookup uses the object's dynamic class, so a second instance of a registered class is
  // found here and then refused by address.
  const ICurrencyType& registered = Find(std::type_index(typeid(currency)));
  if (&registered != &currency)
    throw std::invalid_argument("You should only use the reference to ICurrencyType provided by SingleInstance property.");
  return Money(currency, amount);
}

Money MoneyFactory::Create(std::string_view type, Amount amount) const { return Money(TypeOf(type), amount); }

const ICurrencyType& MoneyFactory::TypeOf(std::string_view typeName) const {
  auto found = currenciesByName_.find(std::string(typeName));
  if (found == currenciesByName_.end()) ThrowNotFound();
  return *found->second;
}

void MoneyFactory::ThrowNotFound() const {
  std::string message = "No such currency found. Try these: ";
  for (std::size_t i = 0; i < ordered_.size(); ++i) {
    if (i > 0) message += ", ";
    message += "\"" + ordered_[i]->Name() + "\"";
  }
  message += ", or add new currency using Register method.";
  throw CurrencyNotFoundError(message);
}

std::shared_ptr<MoneyFactory> MoneyFactory::MakeDefault() {
  auto factory = std::make_shared<MoneyFactory>();
  // This order is what Currencies() returns and the not-found message lists.
  factory->Register<Stars>();
  factory->Register<FreeFreeze>();
  factory->Register<FreeHalveLives>();
  factory->Register<FreeKey>();
  factory->Register<FreeDestroyBottomLine>();
  return factory;
}

}  // namespace mg

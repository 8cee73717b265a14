/*
 * Covers a result that holds either a value or an exception, the key that pairs an assembly name
 * with a type name, and the binder that turns such keys into C++ types for saved games. The binder
 * asks its table of old names and the registry, so the registry has to be filled before a binder
 * is built on it. Unknown names give an empty result, while contradictory registrations and
 * mappings throw at once.
 */
#include <stdexcept>
#include <string>
#include <unordered_set>

#include <gtest/gtest.h>

#include "core/helpers/Optional.h"
#include "core/helpers/SaveGameSerializationBinder.h"
#include "core/helpers/TypeNameKey.h"

namespace mg::test {
namespace {

TEST(Optional, ValueAndError) {
  const auto ok = Optional<int>::FromValue(42);
  EXPECT_TRUE(ok.IsOk());
  EXPECT_FALSE(ok.IsError());
  EXPECT_EQ(ok.Value(), 42);
  EXPECT_EQ(ok.ToString(), "Value: 42, Exception: ");

  struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
  };
  // Held as an exception_ptr so that the test can later compare identity as well as type.
  const auto stored = std::make_exception_ptr(Failure("broken"));
  const auto bad = Optional<std::string>::Error(stored);
  EXPECT_TRUE(bad.IsError());
  EXPECT_EQ(bad.ToString(), "Value: , Exception: broken");
  try {
    bad.Value();
    FAIL();
  } catch (const Failure&) {
    EXPECT_EQ(std::current_exception(), stored);  // the same exception object
  }
  // An exception passed by value is thrown again with its own type.
  EXPECT_THROW(Optional<int>::Error(std::logic_error("x")).Value(), std::logic_error);
}

TEST(TypeNameKey, EqualityHashAndTags) {
  const TypeNameKey a{"Asm", "Type"};
  const TypeNameKey missing{std::nullopt, std::nullopt};
  EXPECT_EQ(a, (TypeNameKey{"Asm", "Type"}));
  EXPECT_NE(a, (TypeNameKey{"asm", "Type"}));
  EXPECT_EQ(missing, (TypeNameKey{std::nullopt, std::nullopt}));
  // A missing name and an empty one are different keys, although both print as nothing.
  EXPECT_NE(missing, (TypeNameKey{"", ""}));
  EXPECT_EQ(missing.Hash(), 0u);
  // A missing part adds nothing to the hash, so only the type name's hash is left.
  EXPECT_EQ((TypeNameKey{std::nullopt, "T"}).Hash(), std::hash<std::string>{}("T"));
  std::unordered_set<TypeNameKey> set{a, missing, a};
  EXPECT_EQ(set.size(), 2u);

  const auto tag = TypeNameKey::FromTypeTag("Korvix.Shared.Wallet.Currencies.Rewards.CurrencyRewardData, Ostra.Wallet");
  EXPECT_EQ(tag.TypeName, "Korvix.Shared.Wallet.Currencies.Rewards.CurrencyRewardData");
  EXPECT_EQ(tag.AssemblyName, "Ostra.Wallet");
  EXPECT_EQ(tag.ToTypeTag(), "Korvix.Shared.Wallet.Currencies.Rewards.CurrencyRewardData, Ostra.Wallet");
  // The comma inside the brackets belongs to the generic arguments; the split is at the one
  // outside them.
  const auto generic = TypeNameKey::FromTypeTag("List`1[[A, B]], Lib");
  EXPECT_EQ(generic.TypeName, "List`1[[A, B]]");
  EXPECT_EQ(generic.AssemblyName, "Lib");
  // Without a comma the assembly is missing, not an empty string.
  EXPECT_EQ(TypeNameKey::FromTypeTag("Bare").AssemblyName, std::nullopt);
}

struct RewardRecord {};
struct OtherRecord {};
struct NeverRegistered {};

TEST(SaveGameSerializationBinder, OldNamesMapRegisteredTypesOnly) {
  auto registry = std::make_shared<TypeNameRegistry>();
  registry->Register<RewardRecord>("Game", "Rewards.RewardRecord");
  registry->Register<OtherRecord>("Game", "OtherRecord");
  // One type may have only one name, and in the next line one name only one type. Otherwise
  // writing or reading a save would be ambiguous.
  EXPECT_THROW(registry->Register<OtherRecord>("Game", "Renamed"), std::invalid_argument);
  EXPECT_THROW(registry->Register<NeverRegistered>("Game", "OtherRecord"), std::invalid_argument);

  SaveGameSerializationBinder binder(registry, {{"Old.Asm", "Old.RewardRecord", typeid(RewardRecord)}});
  EXPECT_EQ(binder.BindToType("Old.Asm", "Old.RewardRecord"), std::type_index(typeid(RewardRecord)));
  // No mapping exists for this pair, so the answer comes from the registry.
  EXPECT_EQ(binder.BindToType("Game", "OtherRecord"), std::type_index(typeid(OtherRecord)));  // the registry
  EXPECT_EQ(binder.BindToType("Game", "NeverRegistered"), std::nullopt);
  EXPECT_EQ(binder.BindToType(std::nullopt, "OtherRecord"), std::nullopt);
  // A name read from a save reaches only types that were registered; any other gives nothing.
  EXPECT_EQ(binder.BindToType("System", "System.Diagnostics.Process"), std::nullopt);
  // Writing uses the current name, never the old one, so old names fade out as games are saved
  // again.
  EXPECT_EQ(binder.BindToName(typeid(RewardRecord)), (TypeNameKey{"Game", "Rewards.RewardRecord"}));
  EXPECT_EQ(binder.BindToName(typeid(NeverRegistered)), std::nullopt);
}

TEST(SaveGameSerializationBinder, BadMappingsAreRefused) {
  auto registry = std::make_shared<TypeNameRegistry>();
  registry->Register<RewardRecord>("Game", "RewardRecord");
  const SerializationTypeMapping old{"A", "T", typeid(RewardRecord)};
  // The same old name twice is refused, even though both entries point to the same type.
  EXPECT_THROW(SaveGameSerializationBinder(registry, {old, old}), std::invalid_argument);
  // The target of a mapping must itself be registered.
  EXPECT_THROW(SaveGameSerializationBinder(registry, {{"A", "U", typeid(NeverRegistered)}}), std::invalid_argument);
  EXPECT_THROW(SaveGameSerializationBinder(nullptr, {}), std::invalid_argument);
}

}  // namespace
}  // namespace mg::test

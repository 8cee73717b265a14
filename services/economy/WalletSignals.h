#pragma once
// What the wallet announces.
#include <optional>
#include <string>

#include "core/contracts/Amount.h"
#include "core/contracts/CurrencyType.h"
#include "platform/signals/Signal.h"

namespace mg {

enum class TransactionType { Received = 0, Spend = 1 };

/// Why a balance changed: the caller's reason ("InitialValue", "StarDestroyed") and the direction.
struct TransactionInfo {
  std::string Info;
  TransactionType Type = TransactionType::Received;
};

struct AccountChangedArgs {
  /// True for the announcement of a loaded balance, false for a change.
  bool IsInitialization = false;
  const ICurrencyType* Type = nullptr;
  /// The balance after the change.
  Amount Value;
  /// The added amount, the spent amount negated, 0 for an announcement.
  Amount Delta;
  Amount TotalSpent;
  /// None for an announcement.
  std::optional<TransactionInfo> Transaction;
};

/// A balance changed or was announced after loading.
class AccountValueChanged : public Signal<AccountChangedArgs> {};

}  // namespace mg

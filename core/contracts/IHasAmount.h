#pragma once
#include "core/contracts/Amount.h"

namespace mg {

/// Something that carries an amount.
class IHasAmount {
 public:
  virtual ~IHasAmount() = default;
  virtual Amount GetAmount() const = 0;
};

}  // namespace mg

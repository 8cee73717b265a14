/*
 * Holds the shared registry pointer, null until set; creation through it passes Checked first.
 */
#include "core/contracts/MoneyExt.h"

#include <stdexcept>

namespace mg {

std::shared_ptr<MoneyFactory> MoneyExt::Factory;

const MoneyFactory& MoneyExt::Checked() {
  if (!Factory) throw std::logic_error("MoneyExt::Factory is not set");
  return *Factory;
}

}  // namespace mg

/*
 * Passes a count on to the shared short-number formatter.
 */
#include "board/blocks/BlockNumberText.h"

#include "core/format/TextExtensions.h"

namespace mg {

std::string BlockNumberText(std::int64_t value) { return ToShortString(value); }

}  // namespace mg

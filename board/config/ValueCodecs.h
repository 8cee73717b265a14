#pragma once
// JSON forms of the small value types the board's designer data holds: 2-vectors as
// {"x", "y"} and colours as "#RRGGBB" / "#RRGGBBAA" text or {"r", "g", "b", "a"} with
// components in [0, 1] (alpha 1 when left out). The codecs are the platform's, shared
// with the world components' template fields, so each type has one JSON form.
#include "platform/world/FieldCodecs.h"

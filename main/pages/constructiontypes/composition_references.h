// composition_references.h: where the envelope records name a construction type: the opaque,
// ground-contact (the basement wall only for floor kind 2), unheated-space (three name groups),
// zone-interface and special solar construction records.
#pragma once

#include <span>

#include "main/ui/type_references.h"

namespace constructiontypes {

[[nodiscard]] std::span<const pages::TypeReferenceField> CompositionReferenceFields();

}  // namespace constructiontypes

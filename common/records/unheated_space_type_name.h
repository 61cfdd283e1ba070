// unheated_space_type_name.h: the type names of an unheated-space record without the kind prefix. The
// page stores a window type as "¨ " + name and a curtain-wall type as "° " + name in the 150-byte name
// fields (the single construction's ApproxTypeName and the glazed items' GlazedName_i); the lists that
// compare such a name with the type files take the last 148 bytes of the field. That read starts two
// bytes inside a field, so it lives here beside the layouts rather than at a raw offset in a caller.
#pragma once

#include <cstddef>
#include <string>

#include "common/records/unheated_space_record.h"

namespace common::records {

// Bytes of the kind prefix ("¨ " or "° ", one byte each in code page 1250).
inline constexpr std::size_t kTypeNamePrefixBytes = 2;

// Element i of the text field `name` with its first kTypeNamePrefixBytes bytes dropped, trimmed as every
// text is. The bytes are dropped whatever they hold; an index past the end throws std::out_of_range.
[[nodiscard]] std::string type_name_without_prefix(const UnheatedSpaceRecord& r, UnheatedSpaceRecord::Txt name,
                                                   std::size_t i = 0);

}  // namespace common::records

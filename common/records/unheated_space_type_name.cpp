// unheated_space_type_name.cpp: the type names of an unheated-space record without the kind prefix.
#include "common/records/unheated_space_type_name.h"

#include <stdexcept>

#include "platform/text/fixed_text.h"

namespace common::records {

std::string type_name_without_prefix(const UnheatedSpaceRecord& r, UnheatedSpaceRecord::Txt name, std::size_t i) {
  const Field& f = name.field();
  if (i >= f.count) throw std::out_of_range(std::string("index prvku za koncem pole ") + std::string(f.name));
  const std::size_t element = f.offset + i * f.element_bytes();
  return platform::text::read_fixed_text(
      r.bytes().subspan(element + kTypeNamePrefixBytes, f.element_bytes() - kTypeNamePrefixBytes));
}

}  // namespace common::records

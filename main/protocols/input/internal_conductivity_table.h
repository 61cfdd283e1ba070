// internal_conductivity_table.h: the table that follows a composition's layer table in the
// constructions protocol: every layer with its number and complete name, and for a layer whose
// conductivity the construction-type page computed internally the method and all its inputs, one
// labelled value per line; other layers show "---".
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "common/records/composition_record.h"
#include "main/protocols/input/protocol_frame.h"

namespace protocols {

void WriteInternalConductivityTable(ProtocolText& text, const common::records::CompositionRecord& composition);

// The first `count` characters (not bytes) of a UTF-8 text, trimmed of blanks.
[[nodiscard]] std::string FirstCharactersTrimmed(std::string_view utf8, std::size_t count);

}  // namespace protocols

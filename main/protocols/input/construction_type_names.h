// construction_type_names.h: the two services of the constructions protocol that look outside the
// composition being printed: the Czech name of a construction-type code for the type line, and the
// scan that marks the compositions which some construction of the task uses.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/records/composition_record.h"
#include "main/protocols/input/protocol_frame.h"

namespace protocols {

// The text of the type code (compared exactly, after trimming blanks); every code outside the table,
// "IndivInput" included, gives text 29530 "obecný typ konstrukce (vlastní zadání)".
[[nodiscard]] const std::string& TypeCodeText(std::string_view code);

// Sets "Pouzito" of every composition to 1 when an opaque construction (S files), a ground-contact
// construction (P files, the basement wall only with method 2), an unheated space (Z files) or a zone
// interface (DT3) names it, else to 0. Types named behind "¨ " or "° " are windows or curtain walls.
void MarkUsedCompositions(const ProtocolRun& run, std::vector<common::records::CompositionRecord>& compositions);

}  // namespace protocols

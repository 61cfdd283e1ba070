// window_types_protocol.h: the protocol of the window and door types, stem + "_Okna.out": for every
// type that an opening, an unheated space or a zone interface uses (and whose Uw is above 0), how its
// Uw was obtained (EN ISO 10077, a declared value, or direct input) and the g of its glazing.
#pragma once

#include "common/records/window_type_record.h"
#include "main/protocols/input/protocol_frame.h"

namespace protocols {

ProtocolOutcome WriteWindowTypesProtocol(const ProtocolRun& run);

// Sets "Used" of every type to 1.0 when some opening, unheated space or zone interface names it, else 0.
void MarkUsedWindowTypes(const ProtocolRun& run, std::vector<common::records::WindowTypeRecord>& types);

[[nodiscard]] Writer<common::records::WindowTypeRecordLayout> WindowTypesWriter();

}  // namespace protocols

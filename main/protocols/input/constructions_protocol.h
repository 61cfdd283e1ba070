// constructions_protocol.h: the protocol of the opaque construction types, stem + "_Konstrukce.out":
// for every composition that a construction of the task uses, its type, then either the directly
// entered U with the construction's character, or the layer table with its notes, the internal
// calculations of layer conductivity, the boundary conditions and R and U per EN ISO 6946.
#pragma once

#include "common/records/composition_record.h"
#include "main/protocols/input/protocol_frame.h"

namespace protocols {

ProtocolOutcome WriteConstructionsProtocol(const ProtocolRun& run);

// The writer's part of the frame (exposed for the tests of its blocks).
[[nodiscard]] Writer<common::records::CompositionRecordLayout> ConstructionsWriter();

}  // namespace protocols

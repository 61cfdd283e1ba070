// equipment_protocol.h: the protocol of the technical equipment types, stem + "_TZB.out": every heat
// source, cold source, humidity device, air-transport device and electricity generator that a zone or
// an unheated space uses, with its parameters, energy carrier and outputs.
#pragma once

#include "common/records/equipment_record.h"
#include "main/protocols/input/protocol_frame.h"

namespace protocols {

ProtocolOutcome WriteEquipmentProtocol(const ProtocolRun& run);

[[nodiscard]] Writer<common::records::EquipmentRecordLayout> EquipmentWriter();

}  // namespace protocols

// pv_system_lines.h: the data lines of one photovoltaic system in its protocol: panel, temperature and
// efficiency models, orientation and tilt, installation, shading, inverter and losses.
#pragma once

#include "common/records/pv_system_record.h"
#include "main/protocols/input/protocol_frame.h"

namespace solar {

void WritePvSystemData(protocols::ProtocolText& text, const common::records::PvSystemRecord& system);

}  // namespace solar

// collector_system_lines.h: the data lines of one collector system in its protocol: collector,
// incidence angle modifiers, orientation and tilt, shading.
#pragma once

#include "common/records/collector_system_record.h"
#include "main/protocols/input/protocol_frame.h"

namespace solar {

void WriteCollectorSystemData(protocols::ProtocolText& text, const common::records::CollectorSystemRecord& system);

}  // namespace solar

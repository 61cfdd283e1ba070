// curtain_wall_types_protocol.h: the protocol of the curtain-wall types, stem + "_LOP.out": for every
// type that a curtain wall, an unheated space or a zone interface uses (and whose Ucw is above 0), its
// characteristic section, either with a directly entered Ucw or by EN ISO 12631 with its mullions,
// transoms and infills, and the g of its glazing.
#pragma once

#include "common/records/curtain_wall_type_record.h"
#include "main/protocols/input/protocol_frame.h"

namespace protocols {

ProtocolOutcome WriteCurtainWallTypesProtocol(const ProtocolRun& run);

// Sets "UsedFlag" of every type to 1 when a curtain wall, an unheated space or a zone interface names
// it ("° " + name in the mixed lists), else to 0.
void MarkUsedCurtainWallTypes(const ProtocolRun& run, std::vector<common::records::CurtainWallTypeRecord>& types);

struct InfillCounts {
  int panels = 0;
  int fixed_glazings = 0;
  int openable_glazings = 0;
};
// The infills of the cells in use of the 3 x 3 grid; none when a mullion or transom code is not 0..2.
[[nodiscard]] InfillCounts CountCurtainWallInfills(const common::records::CurtainWallTypeRecord& type);

[[nodiscard]] Writer<common::records::CurtainWallTypeRecordLayout> CurtainWallTypesWriter();

}  // namespace protocols

// equipment_blocks.h: the blocks of the equipment protocol, one per kind of equipment type: heat
// sources (with the heat pump's table by outdoor temperature), cold sources, humidity devices,
// air-transport devices (with the fans' control weighting factor) and electricity generators. Each
// writes between the block's tab stops and its closing gap; values are printed as stored.
#pragma once

#include <string>

#include "common/records/equipment_record.h"
#include "main/protocols/input/protocol_frame.h"

namespace protocols {

void WriteHeatSourceBlock(ProtocolText& text, const common::records::EquipmentRecord& e);
void WriteColdSourceBlock(ProtocolText& text, const common::records::EquipmentRecord& e);
void WriteHumidityDeviceBlock(ProtocolText& text, const common::records::EquipmentRecord& e);
void WriteAirDeviceBlock(ProtocolText& text, const common::records::EquipmentRecord& e);
void WriteGeneratorBlock(ProtocolText& text, const common::records::EquipmentRecord& e);

// The three carrier lines: the carrier (its own name when `own`, else the table text of `code`), the
// primary energy factor and the CO2 factor.
struct Carrier {
  bool own = false;
  std::string own_name;
  int code = 0;
  float primary_energy_factor = 0.0f;
  float co2_factor = 0.0f;
};
void WriteCarrierLines(ProtocolText& text, const Carrier& carrier);

// A label line of the blocks: the row prefix, the text of `label`, the cell separator and the value.
[[nodiscard]] std::string EquipmentRow(int label, const std::string& value);

}  // namespace protocols

/*
 * Assembles the protocol of the equipment types from callbacks and runs it through the shared
 * WriteInputProtocol. MarkEquipmentInUse stores InUse in the records, the selection reads it, and
 * WriteEquipmentBlock passes a selected record to the block writer for its DeviceKind.
 */
#include "main/protocols/input/equipment_protocol.h"

#include "common/string_table.h"
#include "main/protocols/input/equipment_blocks.h"
#include "main/protocols/input/equipment_names.h"
#include "main/protocols/input/protocol_lines.h"

namespace protocols {
namespace {

using common::records::EquipmentRecord;
using common::records::EquipmentRecordLayout;

void WriteEquipmentBlock(ProtocolText& text, const EquipmentRecord& e) {
  text.Line(rtf::kGap5Row);
  // Sets the tab stops the label rows rely on; ControlFactorTable repeats this same line after its
  // table, so the two must stay equal.
  text.Line("\\pard\\tx0\\tx300\\tx4200");
  switch (e.i16("DeviceKind")) {
    case 0: WriteHeatSourceBlock(text, e); break;
    case 1: WriteColdSourceBlock(text, e); break;
    case 2: WriteHumidityDeviceBlock(text, e); break;
    case 3: WriteAirDeviceBlock(text, e); break;
    case 4: WriteGeneratorBlock(text, e); break;
    // An unknown kind still gets the tab stops and both gaps, with nothing between them.
    default: break;
  }
  text.Line(rtf::kGap5Row);
}

}  // namespace

Writer<EquipmentRecordLayout> EquipmentWriter() {
  Writer<EquipmentRecordLayout> w;
  w.parts = {"dt5", EquipmentRecord::kLength, "_TZB.out", {29209, 29210}, 0, rtf::kEmptyRow11, 29213,
             {rtf::kEmptyRow9, rtf::kEmptyRow9}};
  w.mark_in_use = MarkEquipmentInUse;
  w.selects = [](const EquipmentRecord& e) { return e.i16("InUse") == 1; };
  w.name = [](const EquipmentRecord& e) { return e.text("Name"); };
  w.block = WriteEquipmentBlock;
  return w;
}

ProtocolOutcome WriteEquipmentProtocol(const ProtocolRun& run) { return WriteInputProtocol(run, EquipmentWriter()); }

}  // namespace protocols

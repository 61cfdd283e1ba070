// heat_source_block.cpp: the block of a heat source in the equipment protocol: boiler, heat pump (with
// its table of COP and output by outdoor temperature), cogeneration unit or district heating.
#include <string>

#include "common/string_table.h"
#include "main/protocols/input/equipment_blocks.h"
#include "main/protocols/input/equipment_names.h"
#include "main/protocols/input/protocol_frame.h"
#include "main/protocols/input/protocol_lines.h"

namespace protocols {
namespace {

using common::str;
using common::records::EquipmentRecord;

// The values are those stored in HeatSourceType. Their order also selects the printed type name,
// as the text number is 29220 plus the type.
constexpr int kBoiler = 0, kHeatPump = 1, kCogeneration = 2, kDistrictHeating = 3;

// The carrier and ENEX tables are looked up by a byte code: a stored code no byte can hold is a
// damaged record, and the writer stops rather than print a name that was never chosen.
int ByteCode(int code) {
  // 0 and 255 pass; -1 and 256 throw.
  if (code < 0 || code > 255) throw ProtocolFault("a code of the heat source is no byte");
  return code;
}

// Use 0 means heating only, 1 hot water only, and any other value both. Use 0 thus gives heating
// true and hot_water false, and use 2 gives both true.
void EfficiencyLines(ProtocolText& t, const EquipmentRecord& e, int type, int use) {
  const bool heating = use != 1;
  const bool hot_water = use != 0;
  auto percent = [&](float v) { return t.F(v, "####0.0") + " %"; };
  // Heat pump figures are ratios and print without the percent sign the other types carry.
  if (type == kHeatPump) {
    if (heating) t.Line(EquipmentRow(29230, t.F(e.f32("HeatPumpScopHeating"), "####0.0")));
    if (hot_water) t.Line(EquipmentRow(29231, t.F(e.f32("HeatPumpCopDhw"), "####0.0")));
  } else if (type == kCogeneration) {
    if (heating) t.Line(EquipmentRow(29228, percent(e.f32("ChpHeatEfficiencyHeating"))));
    if (hot_water) t.Line(EquipmentRow(29229, percent(e.f32("ChpHeatEfficiencyDhw"))));
    // The electric efficiency does not depend on the use, so it is printed in every case.
    t.Line(EquipmentRow(29232, percent(e.f32("ChpElectricEfficiency"))));
  } else {
    if (heating) t.Line(EquipmentRow(29228, percent(e.f32("HeatingEfficiency"))));
    if (hot_water) t.Line(EquipmentRow(29229, percent(e.f32("DhwEfficiency"))));
  }
}

// Prints the six points of one curve in stored order. They must match the temperature headings of
// HeatPumpTable, from -15 °C to +15 °C, because nothing in the row names its column.
void CurveRow(ProtocolText& t, int label, const EquipmentRecord& e, EquipmentRecord::F32 curve) {
  std::string row = rtf::kRow + str(label);
  for (std::size_t i = 0; i < 6; ++i) row += rtf::kCell + t.F(e.f32(curve, i), "####0.0");
  t.Line(row);
}

void HeatPumpTable(ProtocolText& t, const EquipmentRecord& e, int use) {
  t.Line(rtf::kGap1Row);
  // Tab stops for this table: the label at 300, then six columns from 2500 to 7500 in steps of
  // 1000.
  t.Line("\\pard\\tx0\\tx300\\tx2500\\tx3500\\tx4500\\tx5500\\tx6500\\tx7500");
  const std::string c = rtf::kCell;
  t.Line("\\par \\plain\\f5\\fs18\\ql\\ulnone \\tab \\ul " + str(19862) + c + "-15 °C" + c + "-7 °C" + c + "-2 °C" +
         c + "+2 °C" + c + "+7 °C" + c + "+15 °C");
  if (use != 1) {
    CurveRow(t, 19864, e, "HeatingCopCurve");
    CurveRow(t, 19863, e, "HeatingOutputCurve");
  }
  if (use != 0) {
    CurveRow(t, 19866, e, "DhwCopCurve");
    CurveRow(t, 19865, e, "DhwOutputCurve");
  }
  t.Line(rtf::kGap1Row);
  // Tab stops stay in force until the next \pard, so the two-column layout is set again for the
  // rows that follow the table.
  t.Line("\\pard\\tx0\\tx300\\tx4200");
}

void NominalOutputs(ProtocolText& t, const EquipmentRecord& e) {
  t.Line(EquipmentRow(29236, t.F(e.f32("RatedHeatingOutput"), "####0.0") + " kW"));
  t.Line(EquipmentRow(29237, t.F(e.f32("RatedDhwOutput"), "####0.0") + " kW"));
}

}  // namespace

void WriteHeatSourceBlock(ProtocolText& t, const EquipmentRecord& e) {
  t.Line(EquipmentRow(29214, str(29215)));
  t.Line(rtf::kGap3Row);
  // A type outside 0 to 3 drops the type, use and efficiency lines, but the carrier, the ENEX name
  // and the rated outputs are still written.
  const int type = e.i16("HeatSourceType");
  const int use = e.i16("HeatSourceUse");
  if (type >= kBoiler && type <= kDistrictHeating) {
    t.Line(EquipmentRow(29219, str(29220 + type)));
    // Same reading of the use as in EfficiencyLines: 0 gives 29225, 1 gives 29226, anything else
    // 29227.
    t.Line(EquipmentRow(29224, str(use == 0 ? 29225 : use == 1 ? 29226 : 29227)));
    EfficiencyLines(t, e, type, use);
  }
  t.Line(rtf::kGap3Row);
  const int carrier = e.i16("HeatCarrier");
  // Carrier 13 sets the leading flag and goes through unchecked. Any other code passes ByteCode
  // first, so 300 ends the block with a ProtocolFault after the lines above have already gone to
  // t.
  WriteCarrierLines(t, {carrier == 13, e.text("HeatCarrierName"), carrier == 13 ? carrier : ByteCode(carrier),
                        e.f32("HeatCarrierPrimaryFactor"), e.f32("HeatCarrierCo2Factor")});
  t.Line(rtf::kGap3Row);
  t.Line(EquipmentRow(29235, HeatSourceEnexName(ByteCode(e.i16("HeatSourceEnexCode")))));
  if (type == kHeatPump) {
    t.Line(rtf::kGap3Row);
    // The switch is stored as a float and compared exactly: only 1 prints the table, any other
    // value the rated outputs.
    if (e.f32("UsePerformanceCurves") == 1.0f) {
      t.Line(EquipmentRow(19859, str(19860)));
      HeatPumpTable(t, e, use);
    } else {
      t.Line(EquipmentRow(19859, str(19861)));
      NominalOutputs(t, e);
    }
  } else {
    NominalOutputs(t, e);
  }
  if (type == kCogeneration) t.Line(EquipmentRow(29238, t.F(e.f32("ChpElectricOutput"), "####0.0") + " kW"));
}

}  // namespace protocols

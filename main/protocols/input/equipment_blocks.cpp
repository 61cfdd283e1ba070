// equipment_blocks.cpp: the blocks of cold sources, humidity devices, air-transport devices and
// electricity generators, and the lines every kind shares.
#include "main/protocols/input/equipment_blocks.h"

#include <cmath>

#include "common/string_table.h"
#include "main/protocols/input/equipment_names.h"
#include "main/protocols/input/protocol_lines.h"
#include "platform/rtf/rtf_code_page.h"

namespace protocols {
namespace {

using common::str;
using common::records::EquipmentRecord;

std::string Kw(const ProtocolText& t, float v) { return t.F(v, "####0.0") + " kW"; }
std::string Percent(const ProtocolText& t, float v) { return t.F(v, "####0.0") + " %"; }

void CondenserLines(ProtocolText& t, const EquipmentRecord& e) {
  t.Line(EquipmentRow(29244, t.F(e.f32("CondenserCoolingPowerFactor"), "####0.000") + " kW/kW"));
  t.Line(EquipmentRow(29245, t.F(e.f32("RecoolingOperationFactor"), "####0.000")));
}

// Codes 9 and 12 add the lines on the heat supply, 10 prints no seasonal factor, and every other
// code, unknown ones included, takes the last branch.
void ColdSourceType(ProtocolText& t, const EquipmentRecord& e) {
  const int type = e.i16("ColdSourceType");
  if (type == 9 || type == 12) {
    t.Line(EquipmentRow(29239, str(29242)));
    t.Line(EquipmentRow(29243, t.F(e.f32("SeasonalCoolingFactor"), "####0.0")));
    t.Line(rtf::kGap3Row);
    // Only 0 means integrated heat; any other value, such as 2, prints the name of the external
    // source.
    if (e.i16("ExternalHeatForAbsorption") == 0) {
      t.Line(EquipmentRow(29246, str(29247)));
      t.Line(EquipmentRow(29250, Percent(t, e.f32("IntegratedHeatEfficiency"))));
    } else {
      t.Line(EquipmentRow(29246, str(29248)));
      // The name is free text, so it is escaped; a raw brace or backslash would be read as RTF
      // markup.
      t.Line(EquipmentRow(29249, platform::rtf::escape_text(e.text("ExternalHeatSourceName"))));
    }
    t.Line(rtf::kGap3Row);
    CondenserLines(t, e);
  } else if (type == 10) {
    t.Line(EquipmentRow(29239, str(29240)));
    if (e.f32("CondenserCoolingPowerFactor") > 0 || e.f32("RecoolingOperationFactor") > 0) {
      // This gap belongs to the condenser lines and is written only with them.
      // WriteColdSourceBlock adds its own gap after the type lines, so an unconditional one here
      // would leave two in a row.
      t.Line(rtf::kGap3Row);
      CondenserLines(t, e);
    }
  } else {
    t.Line(EquipmentRow(29239, str(29241)));
    t.Line(EquipmentRow(29243, t.F(e.f32("SeasonalCoolingFactor"), "####0.0")));
    t.Line(rtf::kGap3Row);
    CondenserLines(t, e);
  }
}

// The lowest and the highest monthly fan power with their months (the first of equal values).
void MonthlyFanPower(ProtocolText& t, const EquipmentRecord& e) {
  float low = 100000000.0f;
  int low_month = 0;  // no month found: the line names none
  for (int m = 1; m <= 12; ++m) {
    const float v = e.f32("MonthlySpecificFanPower", static_cast<std::size_t>(m - 1));
    // The strict comparison keeps the earlier month on a tie: with 40, 30, 30 the second month
    // stays.
    if (v < low) {
      low = v;
      low_month = m;
    }
  }
  float high = 0.0f;
  // Nothing exceeds 0 when all values are 0, so the highest line falls back to the month of the
  // lowest one and both name January.
  int high_month = low_month;
  for (int m = 1; m <= 12; ++m) {
    const float v = e.f32("MonthlySpecificFanPower", static_cast<std::size_t>(m - 1));
    if (v > high) {
      high = v;
      high_month = m;
    }
  }
  // Months run 1..12 here but 0..11 in MonthName. A low_month of 0 therefore becomes -1, which
  // gives the empty text.
  t.Line(EquipmentRow(29576, t.F(low, "####0") + " Ws/m3 (" + MonthName(low_month - 1) + ")"));
  t.Line(EquipmentRow(29577, t.F(high, "####0") + " Ws/m3 (" + MonthName(high_month - 1) + ")"));
  t.Line(EquipmentRow(29578, t.F(e.f32("SpecificFanPower"), "####0") + " Ws/m3"));
}

void ControlFactorTable(ProtocolText& t, const EquipmentRecord& e) {
  t.Line(rtf::kGap1Row);
  t.Line("\\par \\plain\\f5\\fs16\\ql\\ulnone \\tab \\b " + str(29276));
  // The label and nine columns need narrower tab stops than the block. The last line of this
  // method sets the block's stops again; without it the rows that follow would be laid out on the
  // table's.
  t.Line("\\pard\\tx0\\tx300\\tx1150\\tx1960\\tx2770\\tx3580\\tx4390\\tx5200\\tx6010\\tx6820\\tx7630");
  t.Line(rtf::kGap1Row);
  std::string shares = rtf::kRow + str(29277);
  for (const char* s : {"20%", "30%", "40%", "50%", "60%", "70%", "80%", "90%", "100%"}) shares += rtf::kCell + std::string(s);
  t.Line(shares);
  std::string factors = rtf::kRow + str(29278);
  // The record holds eight factors, for 20% to 90%. The ninth column, 100%, is not stored and
  // prints as 1.00.
  for (std::size_t i = 0; i < 8; ++i) factors += rtf::kCell + t.F(e.f32("ControlFactorCurve", i), "###0.00");
  t.Line(factors + rtf::kCell + t.F(1.0f, "###0.00"));
  t.Line(rtf::kGap1Row);
  t.Line("\\pard\\tx0\\tx300\\tx4200");
}

void ControlFactor(ProtocolText& t, const EquipmentRecord& e) {
  if (e.i16("ControlFactorMethod") == 1) {
    t.Line(EquipmentRow(29272, str(29274)));
    t.Line(EquipmentRow(29275, t.F(e.f32("ConstantControlFactor"), "####0.00")));
    return;
  }
  t.Line(EquipmentRow(29272, str(29273)));
  ControlFactorTable(t, e);
  // Indexed by the preset code. The ids are not in order: code 3 takes 29284, code 4 takes 29280.
  // The upper limit in the test below must follow the length of this table.
  constexpr int kPresetTexts[] = {29281, 29282, 29283, 29284, 29280, 29617};
  if (const int preset = e.i16("FanControlSystem"); preset >= 0 && preset <= 5)
    t.Line(EquipmentRow(29279, str(kPresetTexts[preset])));
}

// Codes without a text of their own split at 4: 3 and negative codes give 29269, codes from 5 up
// give 29265. WriteAirDeviceBlock uses the same limit for the heat recovery row.
int AirDeviceText(int type) {
  if (type == 0) return 29266;
  if (type == 1) return 29267;
  if (type == 2) return 29268;
  if (type == 4) return 29264;
  return type < 4 ? 29269 : 29265;
}

}  // namespace

std::string EquipmentRow(int label, const std::string& value) { return rtf::kRow + str(label) + rtf::kCell + value; }

// Both factors come from the caller even for a table carrier; the table supplies only the name.
// The carrier's own name is escaped because it is free text.
void WriteCarrierLines(ProtocolText& t, const Carrier& c) {
  t.Line(EquipmentRow(8377, c.own ? platform::rtf::escape_text(c.own_name) : EquipmentCarrierName(c.code)));
  t.Line(EquipmentRow(29233, t.F(c.primary_energy_factor, "####0.0") + " kWh/kWh"));
  t.Line(EquipmentRow(29234, t.F(c.co2_factor, "####0.000") + " kg/kWh"));
}

void WriteColdSourceBlock(ProtocolText& t, const EquipmentRecord& e) {
  t.Line(EquipmentRow(29214, str(29216)));
  t.Line(rtf::kGap3Row);
  ColdSourceType(t, e);
  t.Line(rtf::kGap3Row);
  // The braces fill Carrier by position: own, own name, code, primary energy factor, CO2 factor.
  // The two factors are both floats, so swapping them would compile unnoticed.
  WriteCarrierLines(t, {e.i16("ColdCarrier") == 13, e.text("ColdCarrierName"), e.i16("ColdCarrier"),
                        e.f32("ColdCarrierPrimaryFactor"), e.f32("ColdCarrierCo2Factor")});
  t.Line(rtf::kGap3Row);
  t.Line(EquipmentRow(29235, ColdSourceEnexName(e.i16("ColdSourceEnexCode"))));
  t.Line(EquipmentRow(29251, Kw(t, e.f32("RatedCoolingOutput"))));
}

void WriteHumidityDeviceBlock(ProtocolText& t, const EquipmentRecord& e) {
  t.Line(EquipmentRow(29214, str(29217)));
  t.Line(rtf::kGap3Row);
  // Purpose 0 prints the two humidifier efficiencies; any other value prints the principle and
  // efficiency of dehumidifying.
  if (e.i16("HumidityPurpose") == 0) {
    t.Line(EquipmentRow(29252, str(29253)));
    t.Line(rtf::kGap3Row);
    t.Line(EquipmentRow(29255, Percent(t, e.f32("HumidifierEfficiency"))));
    t.Line(EquipmentRow(29256, Percent(t, e.f32("MoistureRecoveryEfficiency"))));
  } else {
    t.Line(EquipmentRow(29252, str(29254)));
    t.Line(rtf::kGap3Row);
    t.Line(EquipmentRow(29260, str(e.i16("CondensingDehumidification") == 1 ? 29261 : 29262)));
    t.Line(EquipmentRow(29259, Percent(t, e.f32("DehumidifierEfficiency"))));
  }
  t.Line(rtf::kGap3Row);
  WriteCarrierLines(t, {e.i16("HumidityCarrier") == 13, e.text("HumidityCarrierName"), e.i16("HumidityCarrier"),
                        e.f32("HumidityCarrierPrimaryFactor"), e.f32("HumidityCarrierCo2Factor")});
  t.Line(rtf::kGap3Row);
  t.Line(EquipmentRow(29257, Kw(t, e.f32("HumidityRatedElectricInput"))));
  t.Line(EquipmentRow(29258, Kw(t, e.f32("HumidityRatedHeatInput"))));
}

void WriteAirDeviceBlock(ProtocolText& t, const EquipmentRecord& e) {
  t.Line(EquipmentRow(29214, str(29218)));
  t.Line(rtf::kGap3Row);
  const int type = e.i16("AirDeviceType");
  t.Line(EquipmentRow(29263, str(AirDeviceText(type))));
  if (type < 4) t.Line(EquipmentRow(29270, Percent(t, e.f32("HeatRecoveryEfficiency"))));
  t.Line(rtf::kGap3Row);
  // The flag is stored as a float and rounded before the test: 1.4 counts as set, while 0.5 rounds
  // to 0 and 2.0 stays 2, so both print the single value.
  if (std::nearbyint(e.f32("MonthlyFanPowerGiven")) == 1.0f) {
    MonthlyFanPower(t, e);
  } else {
    t.Line(EquipmentRow(29271, t.F(e.f32("SpecificFanPower"), "####0") + " Ws/m3"));
  }
  t.Line(rtf::kGap3Row);
  ControlFactor(t, e);
  t.Line(rtf::kGap3Row);
  WriteCarrierLines(t, {e.i16("FanCarrier") == 13, e.text("FanCarrierName"), e.i16("FanCarrier"),
                        e.f32("FanCarrierPrimaryFactor"), e.f32("FanCarrierCo2Factor")});
}

void WriteGeneratorBlock(ProtocolText& t, const EquipmentRecord& e) {
  t.Line(EquipmentRow(29214, str(29624)));
  t.Line(rtf::kGap3Row);
  t.Line(EquipmentRow(29625, Percent(t, e.f32("GeneratorEfficiency"))));
  t.Line(rtf::kGap3Row);
  const float code = e.f32("GeneratorCarrier");
  // Any code but exactly 13.0 names a table carrier, rounded half to even.
  const float rounded = std::isfinite(code) ? std::nearbyint(code) : -1.0f;
  // The limits are tested on the float because casting one that does not fit an int is undefined.
  // NaN and infinity have already become -1, which prints an empty name.
  const int table_code = rounded >= 0.0f && rounded <= 255.0f ? static_cast<int>(rounded) : -1;
  // The own name needs exactly 13.0. A code of 13.2 fails that test but rounds to 13, so it prints
  // the table's text for 13.
  WriteCarrierLines(t, {code == 13.0f, e.text("GeneratorCarrierName"), table_code,
                        e.f32("GeneratorCarrierPrimaryFactor"), e.f32("GeneratorCarrierCo2Factor")});
}

}  // namespace protocols

// profile_input_methods.cpp: the table of input methods of a profile: one row per quantity with "ano"
// in the column of the way it was entered (one annual value, twelve monthly values, hourly courses,
// calculation from the persons present) and "---" in the others.
#include <initializer_list>
#include <utility>
#include <string>

#include "common/string_table.h"
#include "main/protocols/input/profile_fields.h"
#include "main/protocols/input/protocol_lines.h"
#include "main/protocols/input/usage_profiles_protocol.h"

namespace protocols {
namespace {

using common::str;
using common::records::UsageProfileRecord;

constexpr int kNone = 0;
constexpr int kFromPersons = 4;

// The column of a time-course code: 0 -> 1, 1 -> 2, 2 -> 3; nullopt-like 0 for other codes.
int ByCode(int code) { return code >= 0 && code <= 2 ? code + 1 : -1; }

class MethodRows {
 public:
  explicit MethodRows(ProtocolText& t) : t_(t) {}
  void Row(int label, int column) {
    std::string line = rtf::kRow + str(label);
    for (int c = 1; c <= 4; ++c) line += rtf::kCell + (c == column ? str(15400) : std::string("---"));
    t_.Line(line);
  }
  // The rows of a group entered by time course: written only for codes 0..2.
  void ByTimeCourse(std::initializer_list<int> labels, int code) {
    if (ByCode(code) < 0) return;
    for (int label : labels) Row(label, ByCode(code));
  }
  void Gap() { t_.Line(rtf::kGap2Plain); }

 private:
  ProtocolText& t_;
};

void Ventilation(ProtocolText& t, MethodRows& rows, const UsageProfileRecord& p) {
  if (p.u8("VentilationType") == 0) {
    if (p.u8("NaturalVentilation.RateMethod") == 0) {
      rows.Row(29407, kFromPersons);
      t.Line("\\par \\plain\\f5\\fs16\\ql\\ulnone \\tab " + str(29460) +
             t.F(p.f32("NaturalVentilation.RateWithoutPersons"), "##0.00") + str(29461) +
             t.F(p.f32("NaturalVentilation.RateFullOccupancy"), "##0.00") + str(29462));
    } else {
      rows.ByTimeCourse({29407}, p.u8("NaturalVentilation.Method"));
    }
    return;
  }
  const int input = p.u8("ForcedVentilation.FlowMethod");
  if (input == 0) {
    for (int label : {29415, 29416, 29417}) rows.Row(label, kFromPersons);
  } else if (input == 1) {
    rows.ByTimeCourse({29415, 29416, 29417}, p.u8("ForcedVentilation.Method"));
  } else {
    rows.ByTimeCourse({29418, 29419, 29417}, p.u8("ForcedVentilation.Method"));
  }
  if (p.f32("ForcedVentilation.MonthlyOperation", 0) < 100) rows.Row(29420, 1);
}

// A group whose values may come from the persons present (input byte 0).
void FromPersonsOr(MethodRows& rows, std::initializer_list<int> labels, int input, int code) {
  if (input == 0) {
    for (int label : labels) rows.Row(label, kFromPersons);
  } else {
    rows.ByTimeCourse(labels, code);
  }
}

}  // namespace

void WriteProfileInputMethods(ProtocolText& t, const UsageProfileRecord& p) {
  t.Line("\\pard\\tx0\\tx300\\tx2000\\tx3500\\tx5000\\tx6500");
  t.Line("\\par \\plain\\f5\\fs18\\ql\\ulnone \\tab \\b " + str(29441));
  t.Line(rtf::kGap2Row);
  const std::string c = rtf::kCell;
  t.Line("\\par \\plain\\f5\\fs16\\ql\\ulnone \\tab \\b\\ul " + str(29442) + c + str(29443) + c + str(29444) + c +
         str(29445) + c + str(29446));
  t.Line(rtf::kGap2Row);
  t.Line("\\pard\\tx0\\tx300\\tx2700\\tx4000\\tx5500\\tx7100");
  MethodRows rows(t);
  rows.ByTimeCourse({29404}, p.u8("Occupancy.Method"));
  rows.Gap();
  for (auto [label, method] : {std::pair{29405, "HeatingSetpoint.Method"}, std::pair{29406, "CoolingSetpoint.Method"}}) {
    const int code = ProfileByte(p, method);
    rows.Row(label, ByCode(code) > 0 ? ByCode(code) : kNone);
    rows.Gap();
  }
  Ventilation(t, rows, p);
  rows.Gap();
  FromPersonsOr(rows, {29421, 29422}, p.u8("PersonGains.GainMethod"), p.u8("PersonGains.Method"));
  rows.Gap();
  rows.ByTimeCourse({29423, 29422}, p.u8("ApplianceGains.Method"));
  rows.Gap();
  // Lighting by hourly courses gets no rows: this table has no settled form for it.
  if (const int lighting = p.u8("Lighting.Method"); lighting == 0 || lighting == 1)
    rows.ByTimeCourse({29424, 29425}, lighting);
  rows.Gap();
  FromPersonsOr(rows, {29426, 29427}, p.u8("MoistureProduction.ProductionMethod"), p.u8("MoistureProduction.Method"));
  rows.Gap();
  rows.ByTimeCourse({29429}, p.u8("HotWater.Method"));
}

}  // namespace protocols

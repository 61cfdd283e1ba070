/*
 * Writes one RTF block for each usage profile in use and hands the finished writer description to
 * WriteInputProtocol. A block runs from the parameters through two half-year tables and their
 * legend to the input methods and hourly tables. The monthly rows are first chosen as data from
 * the profile's method fields and then printed by one routine for both half-years. Tab stops set
 * by a \pard line hold for the lines after it, so the order of the lines matters.
 */
#include "main/protocols/input/usage_profiles_protocol.h"

#include <string>

#include "common/string_table.h"
#include "main/protocols/input/profile_fields.h"
#include "main/protocols/input/protocol_lines.h"

namespace protocols {
namespace {

using common::str;
using common::records::UsageProfileRecord;
using common::records::UsageProfileRecordLayout;

// The value of a Method field at which a setpoint or humidity limit has no numbers to show; its
// row stays in the table with dashes.
constexpr std::uint8_t kSwitchedOff = 3;

std::string Row(int id, const std::string& value) { return rtf::kRow + str(id) + rtf::kCell + value; }

void WriteParameters(ProtocolText& t, const UsageProfileRecord& p) {
  t.Line(rtf::kGap5Row);
  t.Line("\\pard\\tx0\\tx300\\tx4200");
  // This label is joined to its value by blanks instead of a tab, so the value follows the text
  // directly and ignores the 4200 stop.
  t.Line(rtf::kRow + str(29290) + "   " + t.F(p.f32("DesignIndoorTemperature"), "###0.0") + " C");
  t.Line(rtf::kGap5Row);
  t.Line(Row(29291, t.F(p.f32("FloorAreaPerPerson"), "###0.0") + " m2"));
  t.Line(Row(29292, t.F(p.f32("HeatPerPerson"), "###0.0") + " W"));
  t.Line(Row(29293, t.F(p.f32("FreshAirPerPerson"), "###0.0") + " m3/h"));
  t.Line(Row(29294, t.F(p.f32("VapourPerPerson"), "###0.0") + " g/h"));
  t.Line(rtf::kGap5Row);
  t.Line(Row(29295, t.F(p.f32("RequiredIlluminance"), "####0.0") + " lx"));
  t.Line(Row(29296, t.F(p.f32("CharacteristicRoomIndex"), "####0.00")));
  // A set flag replaces the number by a text, so the stored AbsenceFactor is not shown even if it
  // holds a value. The area factor below works alike.
  t.Line(Row(29297, p.u8("AbsenceFromOccupancy") != 0 ? str(19984) : t.F(p.f32("AbsenceFactor"), "####0.00")));
  t.Line(Row(29298, p.u8("AreaFactorInIlluminance") != 0 ? str(19985) : t.F(p.f32("AreaUtilisationFactor"), "####0.00")));
  t.Line(rtf::kGap5Row);
  // Exactly one hot-water line is printed; the basis chooses the field, the label and the unit
  // together.
  if (p.u8("HotWaterBasis") != 0) {
    t.Line(Row(29300, t.F(p.f32("HotWaterPerArea"), "####0.0") + " " + str(29401)));
  } else {
    t.Line(Row(29299, t.F(p.f32("HotWaterPerPerson"), "####0.0") + " " + str(29400)));
  }
  t.Line(rtf::kRow);
}

// One row of the monthly tables: the label, the array and its mask; `dashes` prints "---" instead.
struct MonthlyRow {
  int label;
  std::string array;
  const char* mask;
  bool dashes = false;
  bool scalar = false;  // the same scalar (the array names it) in every cell
};

// The rows in table order; an empty array marks the spacer between groups.
std::vector<MonthlyRow> MonthlyRows(const UsageProfileRecord& p) {
  std::vector<MonthlyRow> rows;
  const MonthlyRow gap{0, "", ""};
  rows.push_back({29404, "Occupancy.Monthly", "###0.0"});
  rows.push_back(gap);
  // The fourth value sets `dashes`. The array name must still be valid, because WriteHalfYear
  // reads the value before it looks at the flag.
  rows.push_back({29405, "HeatingSetpoint.Monthly", "###0.0", p.u8("HeatingSetpoint.Method") == kSwitchedOff});
  rows.push_back({29406, "CoolingSetpoint.Monthly", "###0.0", p.u8("CoolingSetpoint.Method") == kSwitchedOff});
  rows.push_back(gap);
  if (p.u8("VentilationType") == 0) {
    rows.push_back({29407, "NaturalVentilation.Monthly", "###0.00"});
  } else {
    // Method 2 holds percentage shares, shown with one decimal; other methods hold flows per m2,
    // shown with three. A stored 1.24 prints as 1,2 in the first case and as 1,240 in the second.
    if (p.u8("ForcedVentilation.FlowMethod") == 2) {
      rows.push_back({29418, "ForcedVentilation.MonthlySupply", "###0.0"});
      rows.push_back({29419, "ForcedVentilation.MonthlyExhaust", "###0.0"});
    } else {
      rows.push_back({29415, "ForcedVentilation.MonthlySupply", "###0.000"});
      rows.push_back({29416, "ForcedVentilation.MonthlyExhaust", "###0.000"});
    }
    rows.push_back({29417, "ForcedVentilation.MonthlyOperation", "###0.0"});
    // Element 0, which the monthly tables never print, decides for the whole year: 99.9 adds the
    // row to both half-years, 100 leaves it out. The months themselves are not examined.
    if (p.f32("ForcedVentilation.MonthlyOperation", 0) < 100)
      rows.push_back({29420, "ForcedVentilation.RateOutsideOperation", "###0.00", false, true});
  }
  rows.push_back(gap);
  rows.push_back({29421, "PersonGains.Monthly", "###0.00"});
  rows.push_back({29422, "PersonGains.MonthlyTimeShare", "###0.0"});
  rows.push_back(gap);
  rows.push_back({29423, "ApplianceGains.Monthly", "###0.00"});
  rows.push_back({29422, "ApplianceGains.MonthlyTimeShare", "###0.0"});
  rows.push_back(gap);
  rows.push_back({29424, "Lighting.MonthlyDay", "###0.0"});
  rows.push_back({29425, "Lighting.MonthlyNight", "###0.0"});
  rows.push_back(gap);
  rows.push_back({29426, "MoistureProduction.Monthly", "###0.00"});
  rows.push_back({29427, "MoistureProduction.MonthlyTimeShare", "###0.0"});
  rows.push_back(gap);
  rows.push_back({19988, "MinHumidity.Monthly", "###0.0", p.u8("MinHumidity.Method") == kSwitchedOff});
  rows.push_back({19989, "MaxHumidity.Monthly", "###0.0", p.u8("MaxHumidity.Method") == kSwitchedOff});
  rows.push_back(gap);
  rows.push_back({29429, "HotWater.Monthly", "###0.0"});
  return rows;
}

// Prints the months first to first + 5, so `first` must be 1 or 7 to stay within the year. The
// month number is also the array index.
void WriteHalfYear(ProtocolText& t, const UsageProfileRecord& p, const std::vector<MonthlyRow>& rows, int first,
                   const char* header_tabs) {
  t.Line(header_tabs);
  t.Line(rtf::kGap2Row);
  std::string header = "\\par \\plain\\f5\\fs18\\ql\\ulnone \\tab \\b\\ul " + str(29403);
  for (int m = first; m < first + 6; ++m) header += rtf::kCell + std::to_string(m);
  t.Line(header);
  // The \plain in this line also ends the bold and underline that the header switched on.
  t.Line(rtf::kGap1Row);
  // The values get their own tab stops, a little to the left of those passed in for the month
  // numbers.
  t.Line("\\pard\\tx0\\tx300\\tx2700\\tx3700\\tx4700\\tx5700\\tx6700\\tx7700");
  for (const MonthlyRow& row : rows) {
    if (row.array.empty()) {
      t.Line(rtf::kGap2Row);
      continue;
    }
    std::string line = rtf::kRow + str(row.label);
    for (int m = first; m < first + 6; ++m) {
      // A scalar row repeats one field in all six cells; it is read directly because it has no
      // monthly elements.
      const float v = row.scalar ? p.f32("ForcedVentilation.RateOutsideOperation")
                                 : ProfileSingle(p, row.array, static_cast<std::size_t>(m));
      line += rtf::kCell + (row.dashes ? std::string("---") : t.F(v, row.mask));
    }
    t.Line(line);
  }
}

void WriteMonthlyTables(ProtocolText& t, const UsageProfileRecord& p) {
  // Built once, so both half-years show the same rows in the same order.
  const std::vector<MonthlyRow> rows = MonthlyRows(p);
  t.Line("\\par \\plain\\f5\\fs18\\ql\\ulnone \\tab \\b " + str(29402));
  WriteHalfYear(t, p, rows, 1, "\\pard\\tx0\\tx300\\tx2850\\tx3850\\tx4850\\tx5850\\tx6850\\tx7850");
  t.Line(rtf::kGap2Row);
  WriteHalfYear(t, p, rows, 7, "\\pard\\tx0\\tx300\\tx2850\\tx3850\\tx4850\\tx5780\\tx6780\\tx7780");
  t.Line(rtf::kGap5Row);
}

void WriteLegend(ProtocolText& t) {
  t.Line("\\pard\\tx0\\tx300\\tx1200");
  t.Line(rtf::kNote + str(19869) + rtf::kCell + str(29430));
  // Ten further lines, both ends included. Their double tab skips the column of the note's label
  // and lines the text up at the 1200 stop.
  for (int id = 29431; id <= 29440; ++id) t.Line(rtf::kNoteContinued + str(id));
  t.Line(rtf::kRow);
  t.Line(rtf::kGap5Row);
}

// The order of these calls is the order of the sections in the protocol.
void WriteProfileBlock(ProtocolText& t, const UsageProfileRecord& p) {
  WriteParameters(t, p);
  WriteMonthlyTables(t, p);
  WriteLegend(t);
  WriteProfileInputMethods(t, p);
  WriteProfileHourlyTables(t, p);
}

}  // namespace

Writer<UsageProfileRecordLayout> UsageProfilesWriter() {
  Writer<UsageProfileRecordLayout> w;
  w.parts = {"dt9", UsageProfileRecord::kLength, "_ProfilyUzivani.out", {29285, 29286}, 0, rtf::kEmptyRow11, 29289,
             {rtf::kEmptyRow9, rtf::kEmptyRow9}};
  // The marks must be refreshed before `selects` reads "Used", or a stale 1 in the file would
  // print a profile that no sub-zone names any more.
  w.mark_in_use = RefreshProfileUsedFlags;
  w.selects = [](const UsageProfileRecord& p) { return p.i16("Used") == 1; };
  w.name = [](const UsageProfileRecord& p) { return p.text("Name"); };
  w.block = WriteProfileBlock;
  return w;
}

// When no profile is selected the outcome is NoneInUse, and a protocol left from an earlier run is
// removed.
ProtocolOutcome WriteUsageProfilesProtocol(const ProtocolRun& run) {
  return WriteInputProtocol(run, UsageProfilesWriter());
}

}  // namespace protocols

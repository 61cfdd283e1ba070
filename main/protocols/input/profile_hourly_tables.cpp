// profile_hourly_tables.cpp: the hourly schedule tables of a profile: one table of the 25 day-course
// elements for each quantity entered as hourly courses, with the notes on the days its holiday and
// exceptional courses apply; then the two empty rows that end every printed profile.
#include <string>
#include <vector>

#include "common/string_table.h"
#include "main/protocols/input/profile_fields.h"
#include "main/protocols/input/protocol_lines.h"
#include "main/protocols/input/usage_profiles_protocol.h"

namespace protocols {
namespace {

using common::str;
using common::records::UsageProfileRecord;

// The method byte for hourly courses. The input-methods table puts the same code 2 in its third
// column; a quantity with another code gets no table here.
constexpr std::uint8_t kHourly = 2;

// A table: where its five courses are, whose flags and weeks it follows, and its calendar.
struct ScheduleTable {
  int heading;
  const char* mask;
  std::string schedule;                // the quantity whose flags, weeks and calendar apply
  std::vector<std::string> courses;    // weekday, Saturday, Sunday, holiday, exceptional
};

// The order is fixed: WriteTable prints elements 0 to 2 for every hour, but element 3 only with
// the holiday flag and element 4 only with the exceptional flag.
std::vector<std::string> CoursesOf(const std::string& q) {
  return {Of(q, "Weekday"), Of(q, "Saturday"), Of(q, "Sunday"), Of(q, "Holiday"), Of(q, "Special")};
}

ScheduleTable Table(int heading, const char* mask, const std::string& q) { return {heading, mask, q, CoursesOf(q)}; }

// The order of the push_back calls is the order of printing. Natural and forced ventilation
// exclude each other through VentilationType, so a profile yields at most ten tables.
std::vector<ScheduleTable> TablesOf(const UsageProfileRecord& p) {
  std::vector<ScheduleTable> tables;
  auto hourly = [&](const char* method) { return ProfileByte(p, method) == kHourly; };
  if (hourly("Occupancy.Method")) tables.push_back(Table(29408, "###0.0", "Occupancy"));
  if (hourly("HeatingSetpoint.Method")) tables.push_back(Table(29450, "###0.0", "HeatingSetpoint"));
  if (hourly("CoolingSetpoint.Method")) tables.push_back(Table(29451, "###0.0", "CoolingSetpoint"));
  const bool natural = p.u8("VentilationType") == 0;
  // With RateMethod 0 the rate is derived from the persons present, so there are no hourly values
  // to print even if the method byte says hourly.
  if (natural && hourly("NaturalVentilation.Method") && p.u8("NaturalVentilation.RateMethod") == 1)
    tables.push_back(Table(29452, "###0.00", "NaturalVentilation"));
  const int input = p.u8("ForcedVentilation.FlowMethod");
  // FlowMethod 0 means flows calculated from persons and gives no table. Code 1 and the other
  // codes differ only in the headings, and both give a supply-side table followed by an exhaust
  // one.
  if (!natural && hourly("ForcedVentilation.Method") && input != 0) {
    tables.push_back(Table(input == 1 ? 29453 : 29454, "###0.00#", "ForcedVentilation"));
    const std::string f = "ForcedVentilation.Exhaust";
    // Built by hand because these field names have no dot after "Exhaust": CoursesOf would ask for
    // "ForcedVentilation.Exhaust.Weekday", not "ForcedVentilation.ExhaustWeekday". The flags and
    // weeks still come from "ForcedVentilation".
    tables.push_back({input == 1 ? 29455 : 29456, "###0.00#", "ForcedVentilation",
                      {f + "Weekday", f + "Saturday", f + "Sunday", f + "Holiday", f + "Special"}});
  }
  if (hourly("PersonGains.Method") && p.u8("PersonGains.GainMethod") == 1)
    tables.push_back(Table(29457, "###0.00", "PersonGains"));
  if (hourly("ApplianceGains.Method")) tables.push_back(Table(29458, "###0.00", "ApplianceGains"));
  if (hourly("MoistureProduction.Method") && p.u8("MoistureProduction.ProductionMethod") == 1)
    tables.push_back(Table(29459, "###0.00", "MoistureProduction"));
  if (hourly("MinHumidity.Method")) tables.push_back(Table(19990, "###0.00", "MinHumidity"));
  if (hourly("MaxHumidity.Method")) tables.push_back(Table(19991, "###0.00", "MaxHumidity"));
  return tables;
}

// "1, 2, 30": the weeks marked exactly 1.
std::string WeekList(const UsageProfileRecord& p, const std::string& weeks) {
  std::string list;
  for (std::size_t n = 0; n < 52; ++n) {
    if (ProfileByte(p, weeks, n) != 1) continue;
    if (!list.empty()) list += ", ";
    // The index is zero-based and the printed week one-based: marks at 0, 1 and 29 give "1, 2,
    // 30". With no mark the list is empty.
    list += std::to_string(n + 1);
  }
  return list;
}

void WriteTable(ProtocolText& t, const UsageProfileRecord& p, const ScheduleTable& table) {
  const std::string& q = table.schedule;
  const bool holiday = ProfileByte(p, Of(q, "HolidayGiven")) == 1;
  const bool exceptional = ProfileByte(p, Of(q, "SpecialGiven")) == 1;
  t.Line(rtf::kRow);
  t.Line(rtf::kGap5Row);
  t.Line("\\pard\\tx0\\tx300\\tx1800\\tx3200\\tx4500\\tx5800\\tx7100");
  t.Line("\\par \\plain\\f5\\fs18\\ql\\ulnone \\tab \\b " + str(table.heading));
  t.Line(rtf::kGap2Row);
  std::string header = "\\par \\plain\\f5\\fs16\\ql\\ulnone \\tab \\b\\ul " + str(29409);
  for (int id = 29410; id <= 29414; ++id) header += rtf::kCell + str(id);
  t.Line(header);
  t.Line(rtf::kGap2Row);
  // \pard drops the header's tab stops; the rows get their own, 100 to 200 twips further right.
  t.Line("\\pard\\tx0\\tx500\\tx2000\\tx3300\\tx4600\\tx5900\\tx7200");
  const auto& c = table.courses;
  // The bound is inclusive: 25 rows, labelled 0 to 24.
  for (std::size_t h = 0; h <= 24; ++h) {
    std::string row = rtf::kRow + std::to_string(h);
    for (std::size_t k = 0; k < 3; ++k) row += rtf::kCell + t.F(ProfileSingle(p, c[k], h), table.mask);
    // Without the flag the stored course is not read, and dashes keep the row at its full number
    // of columns.
    row += rtf::kCell + (holiday ? t.F(ProfileSingle(p, c[3], h), table.mask) : std::string("-----"));
    row += rtf::kCell + (exceptional ? t.F(ProfileSingle(p, c[4], h), table.mask) : std::string("-----"));
    t.Line(row);
  }
  if (holiday) {
    t.Line(rtf::kGap2Plain);
    // The bytes are combined bit by bit: 1 and 1 choose text 19987, 1 and 0 choose 19986.
    const bool both = (ProfileByte(p, Of(q, "OnPublicHolidays")) & ProfileByte(p, Of(q, "OnSchoolHolidays"))) != 0;
    t.Line(rtf::kRow + str(both ? 19987 : 19986));
    if (ProfileByte(p, Of(q, "HolidayUse")) == 1) t.Line(rtf::kRow + str(29448) + " " + WeekList(p, Of(q, "HolidayWeeks")));
  }
  if (exceptional) {
    t.Line(rtf::kGap2Plain);
    // Unlike the holiday course, whose weeks are listed only when HolidayUse is 1, the exceptional
    // course has its weeks listed whenever it is given.
    t.Line(rtf::kRow + str(29449) + " " + WeekList(p, Of(q, "SpecialWeeks")));
  }
}

}  // namespace

void WriteProfileHourlyTables(ProtocolText& t, const UsageProfileRecord& p) {
  for (const ScheduleTable& table : TablesOf(p)) WriteTable(t, p, table);
  t.Line(rtf::kRow);
  t.Line(rtf::kRow);
}

}  // namespace protocols

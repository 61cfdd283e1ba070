// solar_systems_protocol.h: the body both solar protocols share: the systems of every zone (entered
// production, or the systems of the zone's file with their data, production, charts and month table),
// the production of the building, and the whole run with its files. A kind describes what differs
// between the photovoltaic and the collector protocol: texts, zone fields, record and production model.
#pragma once

#include <functional>
#include <memory>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "common/file_name_lookup.h"
#include "common/hourly_csv_readers.h"
#include "common/numeric.h"
#include "common/rounded_parts.h"
#include "common/records/zone_file_name.h"
#include "common/records/zone_record.h"
#include "common/string_table.h"
#include "main/protocols/charts/solar_charts.h"
#include "main/protocols/solar/climate_year.h"
#include "main/protocols/solar/solar_protocol_output.h"
#include "main/protocols/solar/solar_rtf.h"
#include "main/protocols/solar/solar_sections.h"
#include "main/protocols/solar/solar_system_year.h"
#include "main/protocols/solar/solar_task_files.h"

namespace solar {

// String ids of the texts that differ between the protocols.
struct SolarTexts {
  rtf::TitleTexts title;
  int section;             // heading of the systems section
  int zone_heading;        // "... v zóně č."
  int not_known;           // the parameters are not known
  int entered;             // the production was entered directly
  int incident_caption;    // the irradiance chart
  int hourly;              // hourly production chart
  int daily;               // daily production chart
  int unit_name;           // "FV panel", "kolektor"
  int month_production;    // month table heading of the production
  int month_efficiency;    // month table heading of the efficiency
  int incident_annual;     // incident energy of the year
  int annual;              // production of the year
  int efficiency;          // mean efficiency of the year
  int building_section;    // heading of the building's production
  int building_hourly;
  int building_daily;
  int building_month_production;
  std::string building_total;  // the label of the building's year, colon included
  // The tab stops after the heading of the building's production (none for the collector protocol,
  // whose lines keep those of the heading), where the building's year stands and whether a paragraph
  // ends it (the collector protocol's use section opens with its own paragraphs).
  const char* building_section_tabs = "\\pard\\tx0\\tx300\\tx600\\tx9100";
  const char* building_total_tabs = "\\pard\\tx0\\tx300\\tx6400";
  bool paragraph_after_building_total = true;
};

template <class L>
struct SolarKind {
  using Rec = common::records::Record<L>;
  SolarTexts texts;
  const char* protocol_suffix;  // after the stem
  const char* table_suffix;
  int entered_column;           // of the zone's hourly input block
  std::vector<int> column_headings;
  std::function<int(const common::records::ZoneRecord&)> mode;          // 0 none, 1 entered, else systems
  std::function<float(const common::records::ZoneRecord&, int)> value;  // the 13 production values
  std::function<bool(const Rec&)> usable;                                // counted by the count of systems
  std::function<SolarSystemSize(const Rec&)> size;
  std::function<void(protocols::ProtocolText&, const Rec&)> data_lines;
  std::function<std::string(const Rec&)> designation_row;  // row 1 of the system's block
  std::function<SolarSystemYear(const Rec&, const ClimateYear&, int, platform::csv::CsvTable&, char, const HourProgress&)>
      compute;
  std::function<float(const Rec&)> peak_power;  // kWp of a system; empty when the kind has none
  int peak_power_label = 0;
  // The section after the building's production, given the monthly production [kWh]; may be empty.
  std::function<void(protocols::ProtocolText&, const SolarProtocolRun&, const std::vector<ActiveZone>&,
                     const std::array<float, 12>&)>
      use_section;
};

// A zone of entered production needs its first value above 0; a zone of computed systems is listed
// whenever it has them, as the zone page leaves that value 0 for computed systems.
template <class L>
bool SolarZoneListed(const SolarKind<L>& kind, const common::records::ZoneRecord& zone) {
  const int mode = kind.mode(zone);
  return mode == 2 || (mode == 1 && kind.value(zone, 0) > 0);
}

// Directly entered zones with a monthly value above 0, plus the usable systems of the zones' files.
template <class L>
int CountSolarSystems(const SolarKind<L>& kind, vbf::Host& host, const std::string& task_base) {
  int count = 0;
  for (const ActiveZone& zone : ReadActiveZones(host, task_base)) {
    const int mode = kind.mode(zone.record);
    if (mode == 1) {
      for (int m = 1; m <= 12; ++m) {
        if (kind.value(zone.record, m) > 0) {
          ++count;
          break;
        }
      }
    } else if (mode == 2) {
      for (const auto& s : ReadZoneSystems<L>(task_base, zone.number))
        if (kind.usable(s)) ++count;
    }
  }
  return count;
}

namespace detail {

using common::str;
using protocols::ProtocolText;
inline constexpr const char* kKwhPerYear = "kWh/rok";

// The building's sums over all listed systems.
struct BuildingProduction {
  std::array<float, 8760> hourly{};
  std::array<float, 12> monthly{};
  float peak_power = 0;  // kWp
};

template <class L>
class SolarSystemsProtocol {
 public:
  using Rec = common::records::Record<L>;

  SolarSystemsProtocol(const SolarKind<L>& kind, const SolarProtocolRun& run, ProtocolText& text,
                       platform::csv::CsvTable& table, int counted, const std::optional<ClimateYear>& climate)
      : kind_(kind), t_(kind.texts), run_(run), text_(text), table_(table), counted_(counted), climate_(climate) {}

  void writeZones(const std::vector<ActiveZone>& zones) {
    bool first = true;
    for (const ActiveZone& zone : zones) {
      if (first) rtf::WriteSectionHeading(text_, t_.section, "\\pard\\tx0\\tx300\\tx3700");
      first = false;
      if (!SolarZoneListed(kind_, zone.record)) continue;
      if (counted_ > 1) writeZoneHeading(zone.number);
      if (kind_.mode(zone.record) == 1) writeEnteredZone(zone.number);
      else writeSystemsOfZone(zone.number);
    }
  }

  [[nodiscard]] const std::array<float, 12>& monthlyProduction() const { return building_.monthly; }

  void writeBuildingProduction() {
    if (counted_ > 1 || (counted_ == 1 && last_file_systems_ > 1)) writeBuildingSection();
    if (building_.peak_power > 0) {
      rtf::LabelledLine(text_, kind_.peak_power_label, F(building_.peak_power, "###0.0") + " kWp");
      text_.Line(rtf::kPar);
    }
  }

 private:
  std::string F(float v, const char* mask) const { return text_.F(v, mask); }
  char sep() const { return run_.run.decimal_separator; }

  template <class Draw>
  void chart(Draw draw) {
    WriteChart(text_, run_, draw);
  }

  void writeZoneHeading(int zone) {
    const std::string bar = "\\par \\plain\\f5\\fs4\\b\\ql\\ulnone \\tab\\highlight5\\tab\\tab\\highlight0 ";
    text_.Line("\\pard\\tx0\\tx300\\tx600\\tx9100");
    text_.Line(bar);
    text_.Line("\\par \\plain\\f5\\fs20\\b\\ql\\ulnone \\tab\\cf1 " + str(t_.zone_heading) + " " + std::to_string(zone) + " \\cf0 ");
    text_.Line(bar);
    text_.Line(rtf::kSpacer10);
    text_.Line("\\par\\cf0");
    text_.Line("\\pard\\tx0\\tx300\\tx3700");
  }

  void blockHead(int zone, const std::string& second_row, bool with_headings) {
    const int row = kResultBlockRows * block_;
    (void)table_.set_cell(row, 0, str(1758) + " " + std::to_string(zone));
    (void)table_.set_cell(row + 1, 0, second_row);
    if (!with_headings) return;
    for (std::size_t c = 0; c < kind_.column_headings.size(); ++c)
      (void)table_.set_cell(row + 2, static_cast<int>(c), str(kind_.column_headings[c]));
  }

  void addToBuilding(const std::array<float, 8760>& output) {
    for (int h = 0; h < 8760; ++h) building_.hourly[h] += output[h];
  }

  // The hourly and daily charts of one production (Wh per hour) with their captions.
  void productionCharts(const std::array<float, 8760>& output, const std::string& suffix) {
    text_.Line(std::string(rtf::kNormal) + str(t_.hourly) + suffix + " [Wh]:");
    text_.Line(rtf::kSpacer6NoTab);
    chart([&](auto& c) { return charts::DrawHourlyProductionChart(c, output, charts::kSystemHourlyColor, sep()); });
    text_.Line(rtf::kSpacer6);
    const auto daily = std::make_unique<std::array<float, 365>>();
    std::array<float, 12> monthly{};
    common::SumHourlyToDailyMonthly(output, *daily, monthly);
    text_.Line(std::string(rtf::kNormal) + str(t_.daily) + suffix + " [kWh/den]:");
    text_.Line(rtf::kSpacer6NoTab);
    chart([&](auto& c) { return charts::DrawDailySeriesChart(c, *daily, charts::kDailyProductionColor, true, sep()); });
    text_.Line(rtf::kSpacer6);
  }

  void monthTableHead() {
    text_.Line("\\pard\\tx0\\tx300\\tx1200\\tx3500\\tx6300");
    text_.Line(std::string(rtf::kNormal) + str(23319) + " \\tab " + str(23320) + " \\tab " + str(t_.month_production) + " \\tab " +
               str(t_.month_efficiency));
    text_.Line(rtf::kSpacer6);
    text_.Line("\\pard\\tx0\\tx400\\tx1800\\tx4300\\tx7000");
  }

  void writeEnteredZone(int zone) {
    text_.Line(std::string(rtf::kNormal) + str(t_.not_known));
    text_.Line(std::string(rtf::kNormal) + str(t_.entered));
    text_.Line(rtf::kEmpty20);
    blockHead(zone, str(t_.not_known) + " " + str(t_.entered), false);
    ++block_;
    if (run_.hour_progress) run_.hour_progress(0);  // the second bar stands for this zone's year too
    auto output = std::make_unique<std::array<float, 8760>>();
    const auto hourly = common::FindFileIgnoringCase(common::records::hourly_zone_file_name(charts_stem(), zone));
    if (hourly && !common::ReadHourlyColumn(*hourly, kind_.entered_column, *output)) output->fill(0);
    addToBuilding(*output);
    std::array<float, 365> daily{};
    std::array<float, 12> monthly{};
    common::SumHourlyToDailyMonthly(*output, daily, monthly);
    for (int m = 0; m < 12; ++m) building_.monthly[m] += monthly[m];
    productionCharts(*output, "");
    double total_sum = 0;
    for (float v : *output) total_sum += v;
    const auto total = static_cast<float>(total_sum);
    // The months stand above their year here too: rounded as one set, they make the year as written.
    const std::vector<float> shown = common::PartsMakingTotal(std::vector<float>(monthly.begin(), monthly.end()), total / 1000, 2);
    monthTableHead();
    for (std::size_t m = 0; m < 12; ++m)
      text_.Line(std::string(rtf::kNormal) + std::to_string(m + 1) + " \\tab -----" + " \\tab " +
                 F(shown[m], "#######0.00") + " \\tab -----");
    text_.Line(rtf::kPar);
    text_.Line("\\pard\\tx0\\tx300\\tx5800");
    text_.Line(std::string(rtf::kUnderlined) + str(t_.annual) + ": \\tab " + F(total / 1000, "###########0.00") + " " +
               kKwhPerYear);
    systemEnd(counted_ > 1);
  }

  void writeSystemsOfZone(int zone) {
    const std::vector<Rec> systems = ReadZoneSystems<L>(run_.run.task_base, zone);
    // A zone whose systems file is missing reads no file: the last file read stays the one before.
    if (common::FindFileIgnoringCase(ZoneSystemsFile(run_.run.task_base, L::kFileSuffix, zone)))
      last_file_systems_ = static_cast<int>(systems.size());
    for (const Rec& system : systems) writeSystem(zone, system, systems.size() > 1);
  }

  void writeSystem(int zone, const Rec& s, bool several_in_file) {
    const SolarSystemSize size = kind_.size(s);
    const int panels = size.units;
    const float surface = size.unit_area;
    if (kind_.peak_power) building_.peak_power += kind_.peak_power(s);
    kind_.data_lines(text_, s);
    blockHead(zone, kind_.designation_row(s), true);
    if (run_.hour_progress) run_.hour_progress(0);
    const auto year = std::make_unique<SolarSystemYear>(
        climate_ ? kind_.compute(s, *climate_, block_, table_, sep(), run_.hour_progress) : SolarSystemYear{});
    if (run_.hour_progress) run_.hour_progress(8760);
    ++block_;
    addToBuilding(year->output);
    for (int m = 0; m < 12; ++m) building_.monthly[m] += year->monthly_production[m];

    text_.Line(rtf::kPar);
    text_.Line(std::string(rtf::kNormal) + str(t_.incident_caption));
    text_.Line(rtf::kSpacer6NoTab);
    chart([&](auto& c) {
      return charts::DrawIncidentRadiationChart(c, year->plane_irradiance, year->specific_output, sep());
    });
    text_.Line(rtf::kPar);

    const std::string count = " (" + std::to_string(panels) + "x " + str(t_.unit_name) + ")";
    productionCharts(year->output, count);
    double incident_sum = 0, production_sum = 0;
    for (float e : year->plane_irradiance) incident_sum += surface * e * static_cast<float>(panels);
    for (float p : year->output) production_sum += p;
    const auto incident = static_cast<float>(incident_sum);
    const auto production = static_cast<float>(production_sum);
    // The months stand above their year: rounded as one set, they make the year as it is written.
    const std::vector<float> shown_incident = common::PartsMakingTotal(
        std::vector<float>(year->monthly_incident.begin(), year->monthly_incident.end()), incident / 1000, 2);
    const std::vector<float> shown_production = common::PartsMakingTotal(
        std::vector<float>(year->monthly_production.begin(), year->monthly_production.end()), production / 1000, 2);
    monthTableHead();
    for (std::size_t m = 0; m < 12; ++m) {
      const float month_incident = year->monthly_incident[m];
      const float month_production = year->monthly_production[m];
      text_.Line(std::string(rtf::kNormal) + std::to_string(m + 1) + " \\tab " + F(shown_incident[m], "#######0.00") +
                 " \\tab " + F(shown_production[m], "#######0.00") + " \\tab " +
                 (month_incident != 0 ? F(month_production * 100 / month_incident, "#######0.0") : std::string("-----")));
    }
    text_.Line(rtf::kPar);
    text_.Line("\\pard\\tx0\\tx300\\tx5800");
    text_.Line(std::string(rtf::kNormal) + str(t_.incident_annual) + count + ": \\tab " + F(incident / 1000, "###########0.00") + " " +
               kKwhPerYear);
    text_.Line(std::string(rtf::kUnderlined) + str(t_.annual) + count + ": \\tab " + F(production / 1000, "###########0.00") +
               " " + kKwhPerYear);
    if (incident > 0) rtf::LabelledLine(text_, t_.efficiency, F(production * 100 / incident, "##0.0") + " %");
    systemEnd(counted_ > 1 || several_in_file);
  }

  // One more paragraph after a system when several are listed.
  void systemEnd(bool several) {
    if (several) text_.Line(rtf::kPar);
    text_.Line(rtf::kPar);
    text_.Line("\\pard\\tx0\\tx300\\tx3700");
  }

  void writeBuildingSection() {
    text_.Line(rtf::kPar);
    rtf::WriteSectionHeading(text_, t_.building_section, t_.building_section_tabs);
    text_.Line(std::string(rtf::kNormal) + str(t_.building_hourly) + " [Wh]:");
    text_.Line(rtf::kSpacer6NoTab);
    chart([&](auto& c) {
      return charts::DrawHourlyProductionChart(c, building_.hourly, charts::kSystemHourlyColor, sep());
    });
    text_.Line(rtf::kSpacer6);
    std::array<float, 365> daily{};
    std::array<float, 12> monthly{};
    common::SumHourlyToDailyMonthly(building_.hourly, daily, monthly);
    text_.Line(std::string(rtf::kNormal) + str(t_.building_daily));
    text_.Line(rtf::kSpacer6NoTab);
    chart([&](auto& c) { return charts::DrawDailySeriesChart(c, daily, charts::kDailyProductionColor, true, sep()); });
    text_.Line(rtf::kSpacer6);
    text_.Line("\\pard\\tx0\\tx300\\tx1200\\tx2100\\tx5300");
    text_.Line(std::string(rtf::kTableHeading) + str(23319) + " \\tab " + str(t_.building_month_production) + " \\tab " + str(23326));
    text_.Line(rtf::kSpacer6);
    text_.Line("\\pard\\tx0\\tx1300\\tx3000\\tx6200");
    const float annual = std::accumulate(building_.monthly.begin(), building_.monthly.end(), 0.0f);
    // The months make the year as written, and their shares 100 %.
    const std::vector<float> months(building_.monthly.begin(), building_.monthly.end());
    const std::vector<float> shown = common::PartsMakingTotal(months, annual, 2);
    std::vector<float> shares;
    for (const float v : months) shares.push_back(annual > 0 ? v * 100 / annual : 0.0f);
    shares = common::PartsMakingTotal(shares, 100.0f, 1);
    for (std::size_t m = 0; m < 12; ++m) {
      text_.Line(std::string(rtf::kNormal) + std::to_string(m + 1) + " \\tab " + F(shown[m], "#######0.00") + " \\tab " +
                 (annual > 0 ? F(shares[m], "#######0.0") : std::string("---")));
    }
    text_.Line(rtf::kPar);
    text_.Line(t_.building_total_tabs);
    text_.Line(std::string(rtf::kBoldUnderlined) + t_.building_total + " \\tab " + F(annual, "###########0.00") + " " +
               kKwhPerYear);
    if (t_.paragraph_after_building_total) text_.Line(rtf::kPar);
  }

  std::string charts_stem() const { return run_.run.task_base.substr(0, run_.run.task_base.size() - 1); }
  static std::string Two(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

  const SolarKind<L>& kind_;
  const SolarTexts& t_;
  const SolarProtocolRun& run_;
  ProtocolText& text_;
  platform::csv::CsvTable& table_;
  int counted_;
  const std::optional<ClimateYear>& climate_;
  int block_ = 0;
  int last_file_systems_ = 0;
  BuildingProduction building_;
};

}  // namespace detail

// The whole run: task record (3065), count (no systems: an old protocol is removed), climate data (a
// Czech message naming the file when systems need it and it does not load), then both files.
template <class L>
SolarProtocolOutcome WriteSolarProtocol(const SolarKind<L>& kind, const SolarProtocolRun& run) {
  const std::string& base = run.run.task_base;
  const std::optional<common::records::TaskRecord> task = ReadSolarTaskRecord(run.run.host, base);
  if (!task) return SolarProtocolOutcome::Failed;
  SolarProtocolOutput output(run.run, kind.protocol_suffix, kind.table_suffix);
  const int counted = CountSolarSystems(kind, run.run.host, base);
  if (counted < 1) {
    output.removeOld();
    return SolarProtocolOutcome::NoSystems;
  }
  const std::vector<ActiveZone> zones = ReadActiveZones(run.run.host, base);
  const std::filesystem::path climate_file = TaskClimateFile(base, *task, run.program_folder);
  const std::optional<ClimateYear> climate = LoadClimateYear(climate_file);
  bool needs_climate = false;
  for (const ActiveZone& z : zones)
    needs_climate |= SolarZoneListed(kind, z.record) && kind.mode(z.record) != 1 &&
                     !ReadZoneSystems<L>(base, z.number).empty();
  if (!climate && needs_climate) {
    ReportClimateNotLoaded(run.run, climate_file);
    output.removeOld();
    return SolarProtocolOutcome::Failed;
  }
  return output.write([&](protocols::ProtocolText& text, platform::csv::CsvTable& table) {
    WriteSolarTitle(text, run, *task, kind.texts.title);
    WriteClimateSection(text, run, *task, climate_file, climate.has_value());
    detail::SolarSystemsProtocol<L> protocol(kind, run, text, table, counted, climate);
    protocol.writeZones(zones);
    protocol.writeBuildingProduction();
    if (kind.use_section) kind.use_section(text, run, zones, protocol.monthlyProduction());
    rtf::WriteProtocolEnd(text);
  });
}

}  // namespace solar

// pv_protocol.cpp: the photovoltaic protocol: the listing of the zones and their systems, the
// production of the building, and the files written under working names.
#include "main/protocols/solar/pv_protocol.h"

#include <memory>
#include <numeric>

#include "common/file_name_lookup.h"
#include "common/file_paths.h"
#include "common/hourly_csv_readers.h"
#include "common/hourly_zone_columns.h"
#include "common/numeric.h"
#include "common/records/pv_system_record.h"
#include "common/string_table.h"
#include "main/protocols/charts/solar_charts.h"
#include "main/protocols/solar/climate_year.h"
#include "main/protocols/solar/pv_hourly_production.h"
#include "main/protocols/solar/pv_system_lines.h"
#include "main/protocols/solar/solar_protocol_output.h"
#include "main/protocols/solar/solar_sections.h"
#include "main/protocols/solar/solar_rtf.h"
#include "main/protocols/solar/solar_task_files.h"

namespace solar {
namespace {

using common::str;
using common::records::PvSystemRecord;
using common::records::PvSystemRecordLayout;
using protocols::ProtocolText;
namespace r = rtf;

constexpr const char* kProtocolSuffix = "_HodinovyVypocetFV.out";
constexpr const char* kTableSuffix = "_HodinovyVypocetFV.csv";
constexpr const char* kKwhPerYear = "kWh/rok";

// A zone of entered production needs its first value above 0; a zone of computed systems is listed
// whenever it has them, as the zone page leaves that value 0 for computed systems.
bool PvZoneListed(const common::records::ZoneRecord& zone) {
  const auto mode = zone.u8("fv_Vypocet");
  return mode == 2 || (mode == 1 && zone.f32("fv_Produkce", 0) > 0);
}

bool UsableSystem(const PvSystemRecord& s) {
  if (s.i16("PanelCount") < 1) return false;
  const float values[] = {s.f32("PanelSurface"), s.f32("PanelEfficiency"), s.f32("PowerTemperatureCoefficient"),
                          s.f32("AngularLossFactor"), s.f32("NominalOperatingTemperature"), s.f32("PanelAzimuth"),
                          s.f32("InverterMaxEfficiency"), s.f32("InverterEuroEfficiency")};
  for (float v : values)
    if (v != 0) return true;
  return false;
}

// The building's sums over all listed systems.
struct BuildingProduction {
  std::array<float, 8760> hourly{};
  std::array<float, 12> monthly{};
  float peak_power = 0;  // kWp
};

class PvProtocol {
 public:
  PvProtocol(const SolarProtocolRun& run, ProtocolText& text, platform::csv::CsvTable& table, int counted,
             const std::optional<ClimateYear>& climate)
      : run_(run), text_(text), table_(table), counted_(counted), climate_(climate) {}

  void writeZones(const std::vector<ActiveZone>& zones) {
    bool first = true;
    for (const ActiveZone& zone : zones) {
      if (first) r::WriteSectionHeading(text_, 23271, "\\pard\\tx0\\tx300\\tx3700");
      first = false;
      if (!PvZoneListed(zone.record)) continue;
      if (counted_ > 1) writeZoneHeading(zone.number);
      if (zone.record.u8("fv_Vypocet") == 1) writeEnteredZone(zone.number);
      else if (zone.record.u8("fv_Vypocet") == 2) writeSystemsOfZone(zone.number);
    }
  }

  void writeBuildingProduction() {
    if (counted_ > 1 || (counted_ == 1 && last_file_systems_ > 1)) writeBuildingSection();
    if (building_.peak_power > 0) {
      r::LabelledLine(text_, 23418, F(building_.peak_power, "###0.0") + " kWp");
      text_.Line(r::kPar);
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
    text_.Line("\\par \\plain\\f5\\fs20\\b\\ql\\ulnone \\tab\\cf1 " + str(23276) + " " + std::to_string(zone) + " \\cf0 ");
    text_.Line(bar);
    text_.Line(r::kSpacer10);
    text_.Line("\\par\\cf0");
    text_.Line("\\pard\\tx0\\tx300\\tx3700");
  }

  void blockHead(int zone, const std::string& second_row, bool with_headings) {
    const int row = kResultBlockRows * block_;
    (void)table_.set_cell(row, 0, str(1758) + " " + std::to_string(zone));
    (void)table_.set_cell(row + 1, 0, second_row);
    if (!with_headings) return;
    for (int c = 0; c <= 12; ++c) (void)table_.set_cell(row + 2, c, str(23329 + c));
  }

  void addToBuilding(const std::array<float, 8760>& output) {
    for (int h = 0; h < 8760; ++h) building_.hourly[h] += output[h];
  }

  // The hourly and daily charts of one production (Wh per hour) with their captions.
  void productionCharts(const std::array<float, 8760>& output, const std::string& suffix) {
    text_.Line(std::string(r::kNormal) + str(23313) + suffix + " [Wh]:");
    text_.Line(r::kSpacer6NoTab);
    chart([&](auto& c) { return charts::DrawHourlyProductionChart(c, output, charts::kSystemHourlyColor, sep()); });
    text_.Line(r::kSpacer6);
    const auto daily = std::make_unique<std::array<float, 365>>();
    std::array<float, 12> monthly{};
    common::SumHourlyToDailyMonthly(output, *daily, monthly);
    text_.Line(std::string(r::kNormal) + str(23328) + suffix + " [kWh/den]:");
    text_.Line(r::kSpacer6NoTab);
    chart([&](auto& c) { return charts::DrawDailySeriesChart(c, *daily, charts::kDailyProductionColor, true, sep()); });
    text_.Line(r::kSpacer6);
  }

  void monthTableHead() {
    text_.Line("\\pard\\tx0\\tx300\\tx1200\\tx3500\\tx6300");
    text_.Line(std::string(r::kNormal) + str(23319) + " \\tab " + str(23320) + " \\tab " + str(23321) + " \\tab " +
               str(23322));
    text_.Line(r::kSpacer6);
    text_.Line("\\pard\\tx0\\tx400\\tx1800\\tx4300\\tx7000");
  }

  void writeEnteredZone(int zone) {
    text_.Line(std::string(r::kNormal) + str(20322));
    text_.Line(std::string(r::kNormal) + str(20321));
    text_.Line(r::kEmpty20);
    blockHead(zone, str(20322) + " " + str(20321), false);
    ++block_;
    auto output = std::make_unique<std::array<float, 8760>>();
    const auto hourly = common::FindFileIgnoringCase(charts_stem() + "_HodinovaData_Zona" + Two(zone) + ".csv");
    if (hourly && !common::ReadHourlyColumn(*hourly, common::kPhotovoltaicsEntered, *output)) output->fill(0);
    addToBuilding(*output);
    std::array<float, 365> daily{};
    std::array<float, 12> monthly{};
    common::SumHourlyToDailyMonthly(*output, daily, monthly);
    for (int m = 0; m < 12; ++m) building_.monthly[m] += monthly[m];
    productionCharts(*output, "");
    monthTableHead();
    for (int m = 0; m < 12; ++m)
      text_.Line(std::string(r::kNormal) + std::to_string(m + 1) + " \\tab -----" + " \\tab " +
                 F(monthly[m], "#######0.00") + " \\tab -----");
    text_.Line(r::kPar);
    text_.Line("\\pard\\tx0\\tx300\\tx5800");
    const float total = std::accumulate(output->begin(), output->end(), 0.0f);
    text_.Line(std::string(r::kUnderlined) + str(23315) + ": \\tab " + F(total / 1000, "###########0.00") + " " +
               kKwhPerYear);
    if (counted_ > 1) systemEnd();
  }

  void writeSystemsOfZone(int zone) {
    const std::vector<PvSystemRecord> systems = ReadZoneSystems<PvSystemRecordLayout>(run_.run.task_base, zone);
    last_file_systems_ = static_cast<int>(systems.size());
    for (const PvSystemRecord& system : systems) writeSystem(zone, system, systems.size() > 1);
  }

  void writeSystem(int zone, const PvSystemRecord& s, bool several_in_file) {
    const int panels = s.i16("PanelCount");
    const float surface = s.f32("PanelSurface");
    building_.peak_power += s.f32("PanelEfficiency") / 100 * static_cast<float>(panels) * surface * 1000 / 1000;
    WritePvSystemData(text_, s);
    blockHead(zone, str(23272) + " " + s.text("PanelName"), true);
    const auto year = std::make_unique<PvSystemYear>(
        climate_ ? ComputePvHourlyProduction(s, *climate_, block_, table_, sep()) : PvSystemYear{});
    ++block_;
    addToBuilding(year->output);
    for (int m = 0; m < 12; ++m) building_.monthly[m] += year->monthly_production[m];

    text_.Line(r::kPar);
    text_.Line(std::string(r::kNormal) + str(23312));
    text_.Line(r::kSpacer6NoTab);
    chart([&](auto& c) {
      return charts::DrawIncidentRadiationChart(c, year->plane_irradiance, year->specific_output, sep());
    });
    text_.Line(r::kPar);

    const std::string count = " (" + std::to_string(panels) + "x " + str(23318) + ")";
    productionCharts(year->output, count);
    monthTableHead();
    for (int m = 0; m < 12; ++m) {
      const float incident = year->monthly_incident[m];
      const float production = year->monthly_production[m];
      text_.Line(std::string(r::kNormal) + std::to_string(m + 1) + " \\tab " + F(incident, "#######0.00") + " \\tab " +
                 F(production, "#######0.00") + " \\tab " +
                 (incident != 0 ? F(production * 100 / incident, "#######0.0") : std::string("-----")));
    }
    text_.Line(r::kPar);
    text_.Line("\\pard\\tx0\\tx300\\tx5800");
    float incident = 0;
    for (float e : year->plane_irradiance) incident += surface * e * static_cast<float>(panels);
    const float production = std::accumulate(year->output.begin(), year->output.end(), 0.0f);
    text_.Line(std::string(r::kNormal) + str(23314) + count + ": \\tab " + F(incident / 1000, "###########0.00") + " " +
               kKwhPerYear);
    text_.Line(std::string(r::kUnderlined) + str(23315) + count + ": \\tab " + F(production / 1000, "###########0.00") +
               " " + kKwhPerYear);
    if (incident > 0) r::LabelledLine(text_, 23317, F(production * 100 / incident, "##0.0") + " %");
    if (counted_ > 1 || several_in_file) systemEnd();
  }

  void systemEnd() {
    text_.Line(r::kPar);
    text_.Line(r::kPar);
    text_.Line("\\pard\\tx0\\tx300\\tx3700");
  }

  void writeBuildingSection() {
    text_.Line(r::kPar);
    r::WriteSectionHeading(text_, 23325, "\\pard\\tx0\\tx300\\tx600\\tx9100");
    text_.Line(std::string(r::kNormal) + str(23323) + " [Wh]:");
    text_.Line(r::kSpacer6NoTab);
    chart([&](auto& c) {
      return charts::DrawHourlyProductionChart(c, building_.hourly, charts::kSystemHourlyColor, sep());
    });
    text_.Line(r::kSpacer6);
    std::array<float, 365> daily{};
    std::array<float, 12> monthly{};
    common::SumHourlyToDailyMonthly(building_.hourly, daily, monthly);
    text_.Line(std::string(r::kNormal) + str(23327));
    text_.Line(r::kSpacer6NoTab);
    chart([&](auto& c) { return charts::DrawDailySeriesChart(c, daily, charts::kDailyProductionColor, true, sep()); });
    text_.Line(r::kSpacer6);
    text_.Line("\\pard\\tx0\\tx300\\tx1200\\tx2100\\tx5300");
    text_.Line(std::string(r::kTableHeading) + str(23319) + " \\tab " + str(23324) + " \\tab " + str(23326));
    text_.Line(r::kSpacer6);
    text_.Line("\\pard\\tx0\\tx1300\\tx3000\\tx6200");
    const float annual = std::accumulate(building_.monthly.begin(), building_.monthly.end(), 0.0f);
    for (int m = 0; m < 12; ++m) {
      const float v = building_.monthly[m];
      text_.Line(std::string(r::kNormal) + std::to_string(m + 1) + " \\tab " + F(v, "#######0.00") + " \\tab " +
                 (annual > 0 ? F(v * 100 / annual, "#######0.0") : std::string("---")));
    }
    text_.Line(r::kPar);
    text_.Line("\\pard\\tx0\\tx300\\tx6400");
    text_.Line(std::string(r::kBoldUnderlined) + str(23325) + ": \\tab " + F(annual, "###########0.00") + " " +
               kKwhPerYear);
    text_.Line(r::kPar);
  }

  std::string charts_stem() const { return run_.run.task_base.substr(0, run_.run.task_base.size() - 1); }
  static std::string Two(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

  const SolarProtocolRun& run_;
  ProtocolText& text_;
  platform::csv::CsvTable& table_;
  int counted_;
  const std::optional<ClimateYear>& climate_;
  int block_ = 0;
  int last_file_systems_ = 0;
  BuildingProduction building_;
};

bool NeedsClimate(const std::string& base, const std::vector<ActiveZone>& zones) {
  for (const ActiveZone& z : zones)
    if (PvZoneListed(z.record) && z.record.u8("fv_Vypocet") == 2 &&
        !ReadZoneSystems<PvSystemRecordLayout>(base, z.number).empty())
      return true;
  return false;
}

}  // namespace

int CountPvSystems(vbf::Host& host, const std::string& task_base) {
  int count = 0;
  for (const ActiveZone& zone : ReadActiveZones(host, task_base)) {
    const auto mode = zone.record.u8("fv_Vypocet");
    if (mode == 1) {
      for (int m = 1; m <= 12; ++m) {
        if (zone.record.f32("fv_Produkce", static_cast<std::size_t>(m)) > 0) {
          ++count;
          break;
        }
      }
    } else if (mode == 2) {
      for (const PvSystemRecord& s : ReadZoneSystems<PvSystemRecordLayout>(task_base, zone.number))
        if (UsableSystem(s)) ++count;
    }
  }
  return count;
}

SolarProtocolOutcome WritePvHourlyProtocol(const SolarProtocolRun& run) {
  const std::string& base = run.run.task_base;
  const std::optional<common::records::TaskRecord> task = ReadSolarTaskRecord(run.run.host, base);
  if (!task) return SolarProtocolOutcome::Failed;
  SolarProtocolOutput output(run.run, kProtocolSuffix, kTableSuffix);
  const int counted = CountPvSystems(run.run.host, base);
  if (counted < 1) {
    output.removeOld();
    return SolarProtocolOutcome::NoSystems;
  }
  const std::vector<ActiveZone> zones = ReadActiveZones(run.run.host, base);
  const std::filesystem::path climate_file = TaskClimateFile(base, *task, run.program_folder);
  std::optional<ClimateYear> climate = LoadClimateYear(climate_file);
  if (!climate && NeedsClimate(base, zones)) {
    ReportClimateNotLoaded(run.run, climate_file);
    output.removeOld();
    return SolarProtocolOutcome::Failed;
  }
  return output.write([&](ProtocolText& text, platform::csv::CsvTable& table) {
    WriteSolarTitle(text, run, *task, {23260, 23261, 23262, 23265});
    WriteClimateSection(text, run, *task, climate_file, climate.has_value());
    PvProtocol protocol(run, text, table, counted, climate);
    protocol.writeZones(zones);
    protocol.writeBuildingProduction();
    rtf::WriteProtocolEnd(text);
  });
}

}  // namespace solar

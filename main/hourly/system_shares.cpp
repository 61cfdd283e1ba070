// system_shares.cpp: systems, sources and devices of a zone spread over the hours of the year.
#include "main/hourly/system_shares.h"

#include <array>
#include <optional>
#include <string>

#include "common/hourly_zone_columns.h"
#include "common/file_paths.h"
#include "common/numeric.h"
#include "main/hourly/hourly_zone_header.h"

namespace main_hourly {

namespace {

using common::records::ZoneRecord;
using common::records::at_system;

constexpr int kShareHours = common::kHourlyZoneInputRows;
constexpr int kHeatingBase = 16, kHotWaterBase = 40, kCoolingBase = 52;
constexpr int kAirInflowBase = 27, kAirOutflowBase = 30, kHumidifierBase = 33, kDehumidifierBase = 36;

// Source values of up to three systems: [system k - 1][source j - 1].
using SourceTable = std::array<std::array<float, 3>, 3>;

// The record fields of one system group, as the group's accessors give them.
struct SystemGroup {
  int base_column;
  bool present;
  int stored_count;          // number of systems - 1
  bool monthly;
  std::array<float, 39> shares;  // element 3m + (k - 1): row 0 the year, rows 1..12 the months
  SourceTable sources;
};

class Writer {
 public:
  Writer(const HourlyZoneTask& task, platform::csv::CsvTable& table) : task_(task), table_(table) {}

  bool Fill(int column, const std::string& text) {
    bool ok = false;
    for (int row = 0; row < kShareHours; ++row) ok = table_.set_cell(row, column, text);
    return ok;
  }
  bool Fill(int column, float value) { return Fill(column, task_.cell_text(value)); }
  bool set(int row, int column, const std::string& text) { return table_.set_cell(row, column, text); }
  std::string text(float value) const { return task_.cell_text(value); }

 private:
  const HourlyZoneTask& task_;
  platform::csv::CsvTable& table_;
};

// The system group's twelve columns; the result of the group's last write.
bool WriteSystemGroup(Writer& w, const SystemGroup& g) {
  const int b = g.base_column;
  bool ok = true;
  if (!g.present) {
    for (int c = b; c < b + 12; ++c) ok = w.Fill(c, "0");
    return ok;
  }
  const int n = g.stored_count;
  if (n < 0 || n > 2) return true;  // nothing is written for a count the zone page never stores
  const int systems = n + 1;
  if (systems == 1) {
    ok = w.Fill(b, "100");
  } else {
    std::array<std::string, 13> row_texts[3];
    for (int k = 0; k < systems; ++k)
      for (int m = 0; m <= 12; ++m) row_texts[k][m] = w.text(g.shares[3 * m + k]);
    for (int row = 0; row < kShareHours; ++row) {
      const int m = g.monthly ? common::MonthOfHour(row + 1) : 0;
      for (int k = 0; k < systems; ++k) ok = w.set(row, b + 4 * k, row_texts[k][m]);
    }
  }
  for (int k = systems; k < 3; ++k)
    for (int c = b + 4 * k; c < b + 4 * k + 4; ++c) ok = w.Fill(c, "0");
  for (int k = 0; k < systems; ++k)
    for (int j = 0; j < 3; ++j) ok = w.Fill(b + 4 * k + 1 + j, g.sources[k][j]);
  return ok;
}

// Heating and cooling: an entered share, or the first source covering the whole system.
template <class Names, class Types, class Shares>
SourceTable EnteredOrMainSources(Names name, Types type, Shares share) {
  SourceTable t{};
  for (int k = 0; k < 3; ++k) {
    for (int j = 0; j < 3; ++j) {
      const std::size_t e = at_system(k, j);
      if (name(e).empty()) continue;
      t[k][j] = type(e) == 0 ? share(e) : (j == 0 ? 100.0f : 0.0f);
    }
  }
  return t;
}

// Hot water: entered shares, the first source covering the system, or the temperature step of each
// source (from the cold water, or from the output temperature of the source before it in the same
// system: a system whose earlier sources have no step starts from the cold water, never from the
// water of another system).
SourceTable HotWaterSources(const ZoneRecord& r) {
  SourceTable t{};
  const float rise = r.f32("tv_TTeple") - r.f32("tv_TStudene");
  float value = 0.0f;  // a share type the zone page never stores repeats the value before it
  for (int k = 0; k < 3; ++k) {
    float start_of_next = r.f32("tv_TStudene");  // output temperature of the system's last source with a step
    for (int j = 0; j < 3; ++j) {
      const std::size_t e = at_system(k, j);
      if (r.text("tv_Zdroj.Nazev", e).empty()) {
        value = 0.0f;
      } else {
        switch (r.u8("tv_TypPodiluZdroju", e)) {
          case 0: value = r.f32("tv_PodilZdroje", e); break;
          case 2: value = j == 0 ? 100.0f : 0.0f; break;
          case 1: {
            const float from = start_of_next;
            const float to = r.f32("tv_RozmeziDo", e);
            value = rise > 0.0f ? static_cast<float>((static_cast<double>(to) - from) * 100.0 / rise) : 0.0f;
            start_of_next = to;
            break;
          }
          default: break;
        }
      }
      t[k][j] = value;
    }
  }
  return t;
}

template <std::size_t N>
std::array<float, N> Elements(const ZoneRecord& r, ZoneRecord::F32 field) {
  std::array<float, N> a{};
  for (std::size_t i = 0; i < N; ++i) a[i] = r.f32(field, i);
  return a;
}

SystemGroup Heating(const ZoneRecord& r) {
  return {kHeatingBase, r.u8("Vytapeni") == 1, r.u8("vyt_PocetSoustav_idx"), r.u8("vyt_MesicniPodily") != 0,
          Elements<39>(r, "vyt_PodilSoustavy"),
          EnteredOrMainSources([&](std::size_t e) { return r.text("vyt_Zdroj.Nazev", e); },
                               [&](std::size_t e) { return r.u8("vyt_TypPodiluZdroju", e); },
                               [&](std::size_t e) { return r.f32("vyt_PodilZdroje", e); })};
}

SystemGroup Cooling(const ZoneRecord& r) {
  return {kCoolingBase, r.u8("Chlazeni") == 1, r.u8("chl_PocetSoustav_idx"), r.u8("chl_MesicniPodily") != 0,
          Elements<39>(r, "chl_PodilSoustavy"),
          EnteredOrMainSources([&](std::size_t e) { return r.text("chl_Zdroj.Nazev", e); },
                               [&](std::size_t e) { return r.u8("chl_TypPodiluZdroju", e); },
                               [&](std::size_t e) { return r.f32("chl_PodilZdroje", e); })};
}

SystemGroup HotWater(const ZoneRecord& r) {
  const bool present = HotWaterPresent(r);
  return {kHotWaterBase, present, r.u8("tv_PocetSoustav_idx"), r.u8("tv_MesicniPodily") != 0,
          Elements<39>(r, "tv_PodilSoustavy"), present ? HotWaterSources(r) : SourceTable{}};
}

// A device group: per device its name and its share in each of the group's column sets.
bool WriteDeviceGroup(Writer& w, bool present, std::initializer_list<int> bases,
                      const std::array<std::string, 3>& names, std::initializer_list<std::array<float, 3>> shares) {
  bool ok = true;
  if (!present) {
    for (int b : bases)
      for (int j = 1; j <= 3; ++j) ok = w.Fill(b + j, "0");
    return ok;
  }
  auto share = shares.begin();
  for (int b : bases) {
    for (int j = 1; j <= 3; ++j) ok = w.Fill(b + j, names[j - 1].empty() ? 0.0f : (*share)[j - 1]);
    ++share;
  }
  return ok;
}

std::array<std::string, 3> Names(const ZoneRecord& r, ZoneRecord::Txt field) {
  return {r.text(field, 0), r.text(field, 1), r.text(field, 2)};
}

std::array<float, 3> FirstThree(const ZoneRecord& r, ZoneRecord::F32 field) {
  return {r.f32(field, 0), r.f32(field, 1), r.f32(field, 2)};
}

// The six groups in their order; false at the first group whose last write failed. After each group
// written, `done` hears how far the zone has come (0.2 after heating .. 1 after cooling).
bool WriteGroups(Writer& w, const ZoneRecord& r, const ShareProgress& done) {
  const auto step = [&done](bool ok, double part) {
    if (ok && done) done(part);
    return ok;
  };
  if (!step(WriteSystemGroup(w, Heating(r)), 0.2)) return false;
  if (!step(WriteDeviceGroup(w, r.i16("TypVetrani") != 0, {kAirInflowBase, kAirOutflowBase},
                             Names(r, "vent_Zarizeni.Nazev"),
                             {FirstThree(r, "vent_Zarizeni.Podil_IN"), FirstThree(r, "vent_Zarizeni.Podil_OUT")}),
            0.4))
    return false;
  if (!step(WriteDeviceGroup(w, r.u8("Zvlhcovani") != 0, {kHumidifierBase}, Names(r, "hum_Zarizeni.Nazev"),
                             {FirstThree(r, "hum_Zarizeni.Podil")}),
            0.5))
    return false;
  if (!step(WriteDeviceGroup(w, r.u8("Odvlhcovani") != 0, {kDehumidifierBase}, Names(r, "dehum_Zarizeni.Nazev"),
                             {FirstThree(r, "dehum_Zarizeni.Podil")}),
            0.6))
    return false;
  if (!step(WriteSystemGroup(w, HotWater(r)), 0.8)) return false;
  return step(WriteSystemGroup(w, Cooling(r)), 1.0);
}

}  // namespace

bool FillSystemShareColumns(const HourlyZoneTask& task, const ZoneRecord& zone_record, platform::csv::CsvTable& table,
                            const ShareProgress& done) {
  Writer writer(task, table);
  return WriteGroups(writer, zone_record, done);
}

void WriteSystemShareColumns(const HourlyZoneTask& task, const ZoneRecord& zone_record, int zone,
                             const ShareProgress& done) {
  const std::filesystem::path path = task.hourly_file(zone);
  // A missing file is made first (header and hour numbers), so that it holds the shares afterwards.
  if (!common::FileExists(path) && SetHourlyZoneHeader(path)) {
    task.report_hourly_file_error();
    return;
  }
  platform::csv::CsvTable table;
  if (!LoadHourlyTable(table, path)) {
    task.report_hourly_file_error();
    return;
  }
  task.set_busy(true);
  if (!FillSystemShareColumns(task, zone_record, table, done) || !SaveHourlyTable(table, path))
    task.report_hourly_file_error();
  task.set_busy(false);
}

void TrimSystemShareNames(ZoneRecord& r) {
  static constexpr ZoneRecord::Txt kNames[] = {"vyt_Zdroj.Nazev",     "tv_Zdroj.Nazev",     "chl_Zdroj.Nazev",
                                               "vent_Zarizeni.Nazev", "hum_Zarizeni.Nazev", "dehum_Zarizeni.Nazev"};
  for (const ZoneRecord::Txt& name : kNames) {
    const common::records::Field& f = name.field();
    for (std::size_t i = 0; i < f.count; ++i) {
      const auto text = r.text_strict(name, i);
      if (text && r.bytes()[f.offset + i * f.element_bytes()] == ' ') r.set_text(name, *text, i);
    }
  }
}

bool HotWaterPresent(const ZoneRecord& r) {
  const float need = static_cast<float>((r.f32("tv_TTeple") - r.f32("tv_TStudene")) * r.f32("tv_ObjemTV", 0));
  float extra = 0.0f;
  for (std::size_t m = 0; m < 12; ++m) extra += r.f32("tv_AtypPotreba", m);
  return need > 0.0f || extra > 0.0f;
}

}  // namespace main_hourly

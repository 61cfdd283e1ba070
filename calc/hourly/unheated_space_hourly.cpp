// unheated_space_hourly.cpp: the hourly node balance of an unheated space on the zone node balance,
// its working file of node temperatures, and the hand-over of its temperature through the Z files.
#include "calc/hourly/unheated_space_hourly.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <locale>
#include <vector>

#include "calc/model/calendar.h"
#include "calc/run/fatal_error.h"
#include "calc/run/input_data_message.h"
#include "calc/run/output_deletion.h"
#include "calc/hourly/node_balance.h"
#include "calc/hourly/window_solar_gains.h"
#include "calc/hourly/zone_node_model.h"
#include "calc/zones/air_flow_model.h"
#include "calc/zones/air_flow_unheated_space.h"
#include "calc/zones/hourly_zone_files.h"
#include "calc/zones/unheated_space_elements.h"
#include "calc/zones/unheated_space_files.h"
#include "common/records/record_file.h"
#include "common/records/zone_file_name.h"
#include "common/solar/glazing_angle.h"
#include "common/solar/surface_azimuth.h"
#include "platform/text/decimal_text.h"

namespace calc {
namespace {

using common::records::RecordFile;
using common::records::UnheatedSpaceRecord;
using common::records::UnheatedSpaceRecordLayout;
using common::records::unheated_space::kItems;

// A detailed record of the space with the zone whose Z file holds it.
struct SpaceRecord {
  int zone = 0;
  int number = 0;
  UnheatedSpaceRecord record;
};

// The detailed records named `name` in the Z files of the included zones, zone by zone in file order.
std::vector<SpaceRecord> RecordsOfSpace(const RunContext& rc, std::string_view name) {
  std::vector<SpaceRecord> out;
  for (int z = 1; z <= rc.options.ZoneCount; ++z) {
    if (!rc.Zones.At(z).Zahrnout || !ZoneHasUnheatedSpaceFile(rc, z)) continue;
    for (auto& [number, r] : ReadUnheatedSpaceFile(rc.options.TaskPrefix, z)) {
      if (IsDetailedUnheatedSpaceRecord(r) && SameUnheatedSpaceName(r.text("SpaceName"), name)) {
        out.push_back({z, number, std::move(r)});
      }
    }
  }
  return out;
}

// The elements of the space: the records of the solving zone first, then, when the space has records
// elsewhere too, those of the other zones in zone order.
void BuildSpaceElements(RunContext& rc, const std::vector<SpaceRecord>& records, int zone, const UnheatedSpaceHour& h,
                        int month) {
  rc.unheated.UnheatedOpaqueCount = 0;
  rc.unheated.UnheatedTransparentCount = 0;
  for (const SpaceRecord& s : records) {
    if (s.zone == zone) BuildUnheatedZoneElements(rc, s.record, s.zone, h.variant, month, h.externalTemperature);
  }
  for (const SpaceRecord& s : records) {
    if (s.zone != zone) BuildUnheatedZoneElements(rc, s.record, s.zone, h.variant, month, h.externalTemperature);
  }
}

// The space's elements as a zone model with its node chains. Windows: h = 1/R with R at least 0.1.
Zone& SpaceModel(RunContext& rc) {
  if (!rc.unheatedSpaceModel) rc.unheatedSpaceModel = std::make_unique<Zone>();
  Zone& m = *rc.unheatedSpaceModel;
  const UnheatedSpaceElements& u = rc.unheated;
  m.PocetNK = u.UnheatedOpaqueCount;
  m.PocetPK = u.UnheatedTransparentCount;
  std::copy_n(u.UnheatedOpaqueElements.begin(), m.PocetNK, m.NK.First(m.PocetNK).begin());
  std::copy_n(u.UnheatedTransparentElements.begin(), m.PocetPK, m.PK.First(m.PocetPK).begin());
  BuildOpaqueNodeModels(m);
  for (int k = 0; k < m.PocetPK; ++k) {
    TransparentConstruction& w = m.PK[static_cast<std::size_t>(k)];
    w.h_pl = 1.0f / std::max(w.R, 0.1f);
    w.K_pl = {0.0f, 0.0f};
  }
  return m;
}

// Thermal bridges of the space: to the exterior (Hbe) and to the zones (Hbz, with Phibz = sum of
// Hbz theta of each zone at its previous-hour temperature).
struct SpaceBridges {
  double Hbe = 0, Hbz = 0, Phibz = 0;
};

using I16 = UnheatedSpaceRecord::I16;
using F32 = UnheatedSpaceRecord::F32;

double UsedAreas(const UnheatedSpaceRecord& r, I16 opaque_used, F32 opaque_area, I16 glazed_used, F32 glazed_area) {
  double a = 0;
  for (std::size_t k = 0; k < kItems; ++k) {
    if (r.i16(opaque_used, k) == 1) a += r.f32(opaque_area, k);
    if (r.i16(glazed_used, k) == 1) a += r.f32(glazed_area, k);
  }
  return a;
}

double BridgeSum(const UnheatedSpaceRecord& r, I16 used, F32 length, F32 psi) {
  double h = 0;
  for (std::size_t k = 0; k < kItems; ++k) {
    if (r.i16(used, k) == 1) h += static_cast<double>(r.f32(length, k)) * r.f32(psi, k);
  }
  return h;
}

SpaceBridges BridgesOf(const RunContext& rc, const std::vector<SpaceRecord>& records, int variant) {
  SpaceBridges b;
  for (const SpaceRecord& s : records) {
    const Zone& z = rc.Zones.At(s.zone);
    const UnheatedSpaceRecord& r = s.record;
    double to_exterior = 0, to_zone = 0;
    if (variant == 1 && !z.VazbyPriblizne) {
      to_zone = BridgeSum(r, "BridgeInUse_i", "BridgeL_i", "BridgePsi_i");
      to_exterior = BridgeSum(r, "BridgeInUse_e", "BridgeL_e", "BridgePsi_e");
    } else if (variant >= 1 && variant <= 3) {
      // Bridges by a surcharge on the areas: Delta U, or the reference surcharge with the zone factor.
      const double surcharge = variant == 1 ? z.DeltaU : static_cast<double>(variant == 2 ? z.fR : z.fR_ABC) * z.ref_DeltaU;
      to_zone = UsedAreas(r, "OpaqueInUse_i", "OpaqueA_i", "GlazedInUse_i", "GlazedA_i") * surcharge;
      to_exterior = UsedAreas(r, "OpaqueInUse_e", "OpaqueA_e", "GlazedInUse_e", "GlazedA_e") * surcharge;
    }
    b.Hbe += to_exterior;
    b.Hbz += to_zone;
    b.Phibz += to_zone * z.Ti_PredchoziKrok;
  }
  return b;
}

// Permanent internal gains of the space [W]: the evaluated or the reference value of every record.
double InternalGainsOf(const std::vector<SpaceRecord>& records, int variant) {
  double g = 0;
  for (const SpaceRecord& s : records) g += variant == 1 ? s.record.f32("InternalGain") : s.record.f32("InternalGainRef");
  return g;
}

bool ReceivesSun(int type) { return type == 2 || type == 3; }

// Fsun of the hour (the entered factor for exposed elements by day, else 0) and the irradiance on the
// plane of every exposed opaque element.
std::vector<PlaneIrradiance> ShadeOpaqueElements(const RunContext& rc, Zone& m, const HourSun& sun) {
  std::vector<PlaneIrradiance> irradiance(static_cast<std::size_t>(m.PocetNK));
  for (int j = 0; j < m.PocetNK; ++j) {
    OpaqueConstruction& e = m.NK[static_cast<std::size_t>(j)];
    const bool lit = ReceivesSun(e.Typ) && sun.globalHorizontal > 0.0f;
    e.Fsun = lit ? e.FsunIn : 0.0f;
    if (lit) {
      irradiance[static_cast<std::size_t>(j)] =
          IrradianceOnPlane(rc, sun, e.Sklon, common::solar::ParseAzimuth(e.Orient, e.Azimut));
    }
  }
  return irradiance;
}

// Fsun and Fi_sol of every window; the sum of Fi_sol [W]. Only external windows (Typ 2) get sun.
double WindowSolarGainsOf(const RunContext& rc, Zone& m, const HourSun& sun) {
  double sum = 0;
  for (int k = 0; k < m.PocetPK; ++k) {
    TransparentConstruction& w = m.PK[static_cast<std::size_t>(k)];
    const bool lit = w.Typ == 2 && sun.globalHorizontal > 0.0f;
    w.Fsun = lit ? w.FsunIn : 0.0f;
    w.Fi_sol = 0.0f;
    if (!lit) continue;
    const PlaneIrradiance i = IrradianceOnPlane(rc, sun, w.Sklon, common::solar::ParseAzimuth(w.Orient, w.Azimut));
    const float fw = common::solar::AngleDependenceFactor(w.VlivDopadu, w.PocetSkel, w.TypPokoveni, i.incidence);
    w.Fi_sol = (0.9f * w.g * i.diffuse * w.Fsun + fw * w.g * i.direct * w.Fsun) * w.A * w.Fg;
    sum += w.Fi_sol;
  }
  return sum;
}

double AreaHciOf(const Zone& m) {
  double s = 0;
  for (int j = 0; j < m.PocetNK; ++j) s += static_cast<double>(m.NK[static_cast<std::size_t>(j)].A) * m.NK[static_cast<std::size_t>(j)].hci;
  for (int k = 0; k < m.PocetPK; ++k) s += static_cast<double>(m.PK[static_cast<std::size_t>(k)].A) * m.PK[static_cast<std::size_t>(k)].hci;
  return s;
}

std::vector<float> ReadWorkingFile(const std::filesystem::path& path, int unknowns) {
  std::ifstream in(path);
  if (!in) throw FatalError(kMissingWorkingFileMessage);
  in.imbue(std::locale::classic());
  int count = 0;
  in >> count;
  std::vector<float> values(static_cast<std::size_t>(unknowns));
  if (!in || count != unknowns) throw FatalError(kUnknownCountChangedMessage);
  for (float& v : values) {
    double d = 0;
    if (!(in >> d)) throw FatalError(kUnknownCountChangedMessage);
    v = static_cast<float>(d);
  }
  return values;
}

// One value of the working file: 16 significant digits, a capital exponent, right-aligned in 23 places.
std::string WorkingFileCell(float value) {
  std::string text = platform::text::scientific_decimal(static_cast<double>(value), 15);
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (text.size() < 23) text.insert(0, 23 - text.size(), ' ');
  return text;
}

void WriteWorkingFile(const std::filesystem::path& path, std::span<const float> values) {
  std::ofstream out(path, std::ios::trunc);
  out.imbue(std::locale::classic());  // the count is read back with the classic locale
  out << values.size() << "\r\n";
  for (float v : values) out << WorkingFileCell(v) << "\r\n";
  out.flush();
  if (!out) throw FatalError(kDiskErrorMessage);
}

ZoneHourLoads LoadsOf(const RunContext& rc, const Zone& m, const std::vector<SpaceRecord>& records,
                      const UnheatedSpaceRecord& space, int zone, const UnheatedSpaceHour& h, double solar) {
  const SpaceBridges bridges = BridgesOf(rc, records, h.variant);
  VentilationHeat air;
  const float wind = ScaleFactorByType(h.windSpeed, rc.task.Record.f32("Teren"));
  UnheatedSpaceVentilation(rc, space, h.externalTemperature, wind, rc.Zones.At(zone).n50, air);
  ZoneHourLoads loads;
  loads.sums.sumAreaHci = static_cast<float>(AreaHciOf(m));
  loads.sums.bridgeH = static_cast<float>(bridges.Hbe);
  loads.sums.internalCapacity = 0.0f;  // the air node of a space has no heat capacity
  loads.sums.areaTotal = ZoneElementTotals(1, m).areaTotal;
  loads.solarGains = static_cast<float>(solar);
  loads.internalGains = static_cast<float>(InternalGainsOf(records, h.variant));
  loads.ventilationFlow = air.HTheta;
  loads.ventilationH = air.H;
  loads.externalTemperature = h.externalTemperature;
  loads.couplingH = static_cast<float>(bridges.Hbz);
  loads.couplingHT = static_cast<float>(bridges.Phibz);
  loads.skyDifference = rc.task.Record.f32("RozdilOblohy");
  return loads;
}

// A space without any construction or window is its air node alone, coupled only by its air flows and
// its bridges; in an hour when neither gives a coefficient above 0 the node is tied to nothing.
bool AirNodeUncoupled(const Zone& m, const ZoneHourLoads& loads) {
  if (m.PocetNK > 0 || m.PocetPK > 0) return false;
  return !(static_cast<double>(loads.ventilationH) + loads.sums.bridgeH + loads.couplingH > 0.0);
}

[[noreturn]] void StopUnstable(const RunContext& rc, int record_number, int zone) {
  DeleteOutputFiles(rc.options.TaskPrefix, rc.options.ZoneCount, true);
  throw FatalError(UnheatedSpaceInstabilityMessage(record_number, zone));
}

// Visits every used record of the included zones' Z files; `change` returns true when it changed
// the record, which is then written back in place.
template <class Change>
void RewriteUsedRecords(const RunContext& rc, Change change) {
  for (int z = 1; z <= rc.options.ZoneCount; ++z) {
    if (!rc.Zones.At(z).Zahrnout || !ZoneHasUnheatedSpaceFile(rc, z)) continue;
    const auto path = common::records::zone_file_path(rc.options.TaskPrefix, 'Z', z);
    if (!std::filesystem::exists(path)) continue;
    auto file = RecordFile::open(path, UnheatedSpaceRecordLayout::kLength, RecordFile::Mode::ReadWrite);
    if (!file) throw FatalError(kInputDataMessage);
    for (std::size_t n = 1; n <= file->count(); ++n) {
      auto record = file->read_record<UnheatedSpaceRecordLayout>(n);
      if (!record) throw FatalError(kInputDataMessage);
      if (!IsUnheatedSpaceInUse(*record) || !change(*record)) continue;
      if (!file->write_record(n, *record)) throw FatalError(kInputDataMessage);
    }
  }
}

}  // namespace

std::filesystem::path UnheatedSpaceWorkingFile(const std::string& task_prefix, int zone, int record_number) {
  std::filesystem::path path = common::records::zone_file_path(task_prefix, 'W', zone);
  path += "_" + std::to_string(record_number);
  return path;
}

std::string UnheatedSpaceInstabilityMessage(int record_number, int zone) {
  // The advice after the first sentence is the one of a zone.
  const std::string zone_message = InstabilityMessage(zone);
  const std::string tail = zone_message.substr(zone_message.find("není bohužel"));
  return "Výpočet pro nevytápěný prostor č." + std::string(" ") + std::to_string(record_number) + " " + "u zóny č." +
         " " + std::to_string(zone) + " " + tail;
}

float SolveUnheatedSpaceHour(RunContext& rc, const UnheatedSpaceHour& h, const UnheatedSpaceRecord& space, int zone,
                             int record_number) {
  if (space.i16("CalcMethod") != common::records::unheated_space::kDetailed) return h.externalTemperature;
  const float current = space.f32("SpaceTempCurrent");
  if (current >= -1000.0f) return current;

  const MonthDay date = DayToMonth(h.day).value_or(MonthDay{12, 31});
  const std::vector<SpaceRecord> records = RecordsOfSpace(rc, space.text("SpaceName"));
  BuildSpaceElements(rc, records, zone, h, date.month);
  Zone& model = SpaceModel(rc);

  const int unknowns = ZoneNodeCount(model);
  const auto working_file = UnheatedSpaceWorkingFile(rc.options.TaskPrefix, zone, record_number);
  const std::vector<float> previous = h.day == -20 && h.hour == 1 ? std::vector<float>(static_cast<std::size_t>(unknowns), 0.0f)
                                                                  : ReadWorkingFile(working_file, unknowns);

  const HourSun sun{date.month, date.day_of_month, h.hour, h.globalHorizontal};
  const std::vector<PlaneIrradiance> irradiance = ShadeOpaqueElements(rc, model, sun);
  const double solar = WindowSolarGainsOf(rc, model, sun);
  const ZoneHourLoads loads = LoadsOf(rc, model, records, space, zone, h, solar);

  if (AirNodeUncoupled(model, loads)) {
    // Nothing carries heat to or from the air of the space this hour: its node has no equation. The
    // space holds the external temperature, which its leaking air gives it in the other hours; no zone
    // has a construction towards it, and the run names it as a space that passes nothing.
    WriteWorkingFile(working_file, std::vector<float>(static_cast<std::size_t>(unknowns), h.externalTemperature));
    return h.externalTemperature;
  }
  ZoneNodeBalance balance(model, PowerSplit{});
  balance.SolveHour(model, loads, previous, irradiance);
  if (h.day >= -9) {
    const double largest = balance.LargestMagnitude(0.0);
    if (NodeTemperaturesUnstable(largest)) StopUnstable(rc, record_number, zone);
  }
  std::vector<float> solution(static_cast<std::size_t>(unknowns));
  balance.NodeTemperatures(0.0, std::span<float>(solution));
  WriteWorkingFile(working_file, solution);
  return static_cast<float>(balance.Temperatures(0.0).operative);
}

void StoreUnheatedSpaceTemperature(const RunContext& rc, std::string_view space_name, float theta) {
  RewriteUsedRecords(rc, [&](UnheatedSpaceRecord& r) {
    if (!IsDetailedUnheatedSpaceRecord(r) || !SameUnheatedSpaceName(r.text("SpaceName"), space_name)) return false;
    r.set_f32("SpaceTempCurrent", theta);
    return true;
  });
}

void SolveUnheatedSpacesOfHour(RunContext& rc, const HourlyFiles& files, int day, int hour, int variant) {
  const ClimateHour climate = GetClimateHour(files, day, hour);
  SolveUnheatedSpaces(rc, {day, hour, variant, climate.Te, climate.GlobalHoriz, climate.WindSpeed});
}

void SolveUnheatedSpaces(RunContext& rc, const UnheatedSpaceHour& h) {
  for (int z = 1; z <= rc.options.ZoneCount; ++z) {
    if (!rc.Zones.At(z).Zahrnout || !ZoneHasUnheatedSpaceFile(rc, z)) continue;
    auto records = ReadUnheatedSpaceFile(rc.options.TaskPrefix, z);
    for (auto& [number, r] : records) {
      if (!IsDetailedUnheatedSpaceRecord(r) || !(r.f32("SpaceTempCurrent") < -1000.0f)) continue;
      const std::string name = r.text("SpaceName");
      const float theta = SolveUnheatedSpaceHour(rc, h, r, z, number);
      StoreUnheatedSpaceTemperature(rc, name, theta);
      // The later records of the same space in this file are solved now too.
      for (auto& later : records) {
        if (IsDetailedUnheatedSpaceRecord(later.record) && SameUnheatedSpaceName(later.record.text("SpaceName"), name))
          later.record.set_f32("SpaceTempCurrent", theta);
      }
    }
  }
}

void EndUnheatedSpaceHour(const RunContext& rc) {
  RewriteUsedRecords(rc, [](UnheatedSpaceRecord& r) {
    r.set_f32("SpaceTempPrevious", r.f32("SpaceTempCurrent"));
    r.set_f32("SpaceTempCurrent", kUnsolvedSpaceTemperature);
    return true;
  });
}

}  // namespace calc

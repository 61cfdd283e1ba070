#include "calc/zones/zone_loading.h"

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <future>
#include <memory>
#include <vector>

#include "calc/run/fatal_error.h"
#include "calc/model/hourly_file_access.h"
#include "calc/run/input_data_message.h"
#include "calc/model/input_value_gate.h"
#include "calc/model/zone_hour_input_row.h"
#include "calc/run/output_deletion.h"
#include "calc/run/parallel_work.h"
#include "calc/zones/factors_in_force.h"
#include "calc/zones/idle_systems.h"
#include "calc/zones/source_loading.h"
#include "calc/zones/sun_year.h"
#include "calc/zones/surface_irradiance.h"
#include "calc/zones/zone_record_reading.h"
#include "common/entered_production.h"
#include "common/records/record_file.h"
#include "common/records/zone_file_name.h"
#include "common/reference_calendar.h"
#include "common/requirement_types.h"

namespace calc {

namespace {

using common::records::ZoneRecordLayout;

constexpr int kMonthHours[12] = {744, 672, 744, 720, 744, 720, 744, 744, 720, 744, 720, 744};

std::vector<ZoneRecord> ReadAllZoneRecords(const RunContext& rc) {
  auto file = common::records::RecordFile::open(common::records::task_file_path(rc.options.TaskPrefix, "DT2"),
                                                ZoneRecordLayout::kLength, common::records::RecordFile::Mode::ReadOnly);
  if (!file || file->count() < static_cast<std::size_t>(rc.options.ZoneCount)) throw FatalError(kInputDataMessage);
  std::vector<ZoneRecord> records;
  for (int j = 1; j <= rc.options.ZoneCount; ++j) {
    auto record = file->read_record<ZoneRecordLayout>(static_cast<std::size_t>(j));
    if (!record) throw FatalError(kInputDataMessage);
    PrepareZoneRecordValues(*record);
    records.push_back(std::move(*record));
  }
  return records;
}

bool Heated(const ZoneRecord& r) { return r.u8("Vytapeni") == 1; }
bool Cooled(const ZoneRecord& r) { return r.u8("Chlazeni") == 1; }
float HotWaterTemperatureRise(const ZoneRecord& r) { return r.f32("tv_TTeple") - r.f32("tv_TStudene"); }

// What the zone takes from its whole year of hourly inputs before the passes: the mean internal
// temperature towards the ground by month and year with the lowest cooling set point, and the hot-water
// needs. A fault stays with the step that met it, to be raised where that step comes in the zone's set-up.
struct ZoneYearInputs {
  std::array<float, 13> prumTi_Hg{};
  float chlaz_Ti_poz = 0;
  std::exception_ptr ground_fault;
  std::array<float, 13> QW_need{};
  std::array<float, 13> QW_cirk{};
  std::exception_ptr hot_water_fault;
};

// A zone's hourly table as its loading ended: in the run's files, or the fault that stopped its load or
// check; with what its year of inputs gives the zone.
struct LoadedZoneTable {
  std::exception_ptr fault;
  ZoneYearInputs year;
};

void SumGroundTemperatureAndCoolingMinimum(const RunContext& rc, const FloatRounding& rounding, const ZoneRecord& r,
                                           const HourlyFiles& files, int zone, ZoneYearInputs& out) {
  const bool heated = Heated(r);
  const bool cooled = Cooled(r);
  std::array<double, 13> sums{};
  out.chlaz_Ti_poz = 50.0f;
  for (int day = 1; day <= 365; ++day) {
    const int month = MonthOfDay(day);
    const float external = rc.task.Record.f32("Te", static_cast<std::size_t>(month - 1));
    for (int hour = 1; hour <= 24; ++hour) {
      const ZoneSetpoints set = GetZoneHourSetpoints(files, zone, day, hour);
      const float theta = heated ? std::max(std::max(set.Heating, 10.0f), external)
                                 : std::min(std::min(set.Cooling, 10.0f), external);
      sums[static_cast<std::size_t>(month)] += theta;
      sums[0] += theta;
      if (cooled) out.chlaz_Ti_poz = std::min(out.chlaz_Ti_poz, set.Cooling);
    }
  }
  for (int m = 1; m <= 12; ++m)
    out.prumTi_Hg[static_cast<std::size_t>(m)] = rounding.ToSingle(sums[static_cast<std::size_t>(m)] / kMonthHours[m - 1]);
  out.prumTi_Hg[0] = rounding.ToSingle(sums[0] / 8760.0);
}

void SumHotWaterNeeds(const FloatRounding& rounding, const ZoneRecord& r, const HourlyFiles& files, int zone,
                      ZoneYearInputs& out) {
  const float rise = HotWaterTemperatureRise(r);
  std::array<double, 13> need{};
  std::array<double, 13> extra{};
  for (int day = 1; day <= 365; ++day) {
    const auto month = static_cast<std::size_t>(MonthOfDay(day));
    for (int hour = 1; hour <= 24; ++hour) {
      ZoneHourInputRow inputs(files, zone, day, hour);
      const double volume = inputs.HotWaterVolume();
      const double energy = volume * 1000.0 * 4180.0 * rise / 3600.0 / 1000.0;  // [kWh]
      const double additional = inputs.HotWaterExtra() / 3.6;                   // MJ -> kWh
      need[month] += energy;
      need[0] += energy;
      extra[month] += additional;
      extra[0] += additional;
    }
  }
  for (std::size_t m = 0; m < 13; ++m) {
    out.QW_need[m] = rounding.ToSingle(need[m]);
    out.QW_cirk[m] = rounding.ToSingle(extra[m]);
  }
}

// The zone's year of inputs, read from its table in the run's files. The zones' set-up switches the run
// to upward rounding before its first zone comes to these sums, so they are rounded upward.
ZoneYearInputs SumZoneYearInputs(const RunContext& rc, const ZoneRecord& r, const HourlyFiles& files, int zone) {
  FloatRounding rounding = rc.rounding;
  rounding.Upward = true;
  ZoneYearInputs year;
  try {
    SumGroundTemperatureAndCoolingMinimum(rc, rounding, r, files, zone, year);
  } catch (...) {
    year.ground_fault = std::current_exception();
    return year;  // the run stops there: the hot water is never summed
  }
  try {
    SumHotWaterNeeds(rounding, r, files, zone, year);
  } catch (...) {
    year.hot_water_fault = std::current_exception();
  }
  return year;
}

// The hourly tables of the included zones, read and checked side by side (each into its own numbers and
// its own slot of the run's files), each zone's year of inputs summed from its table on the thread that
// read it, before the zones are set up one after another: a large task spends most of its loading here.
// The zones' records are made here as well, each on the thread of its zone, since a fresh record's pages
// are zeroed where it is first written.
std::vector<LoadedZoneTable> LoadIncludedZoneTables(RunContext& rc, const std::vector<ZoneRecord>& records,
                                                   HourlyFiles& files) {
  // The sun of every hour, which the passes shade with, is worked out beside the tables.
  const std::future<void> suns = WorkOutSunYearBeside(TaskSite(rc));
  std::vector<LoadedZoneTable> loaded(records.size());
  std::vector<std::size_t> included;
  for (std::size_t i = 0; i < records.size(); ++i)
    if (records[i].u8("Zahrnout") == 1) included.push_back(i);
  // Zones alike, and the run beside, check and read the same hour rows once.
  ZoneInputShare own_share(1);
  ZoneInputShare& share = files.inputShare ? *files.inputShare : own_share;
  const int side = files.inputShare ? files.inputShareSide : 0;
  const auto faults = RunInParallel(included.size(), [&](std::size_t n) {
    const std::size_t i = included[n];
    const int zone = static_cast<int>(i) + 1;
    (void)rc.Zones.At(zone);
    files.ZoneCsv.at(i) = LoadZoneTable(HourlyZoneFilePath(rc.options.TaskPrefix, zone), files.zoneInputNumbers.at(i),
                                        &files.zoneInputHeads.at(i), ZoneInputSeat{&share});
    if (files.ZoneCsv.at(i)) loaded[i].year = SumZoneYearInputs(rc, records[i], files, zone);
  });
  share.LoadingEnded(side);
  for (std::size_t n = 0; n < included.size(); ++n) loaded[included[n]].fault = faults[n];
  // Each table's full text went once its hour rows were held as numbers; the run's heaps would keep
  // those pages for blocks that come on other threads (run_heap.h): they go back to the system now.
  (void)malloc_trim(0);
  return loaded;
}

// The zone's hourly table, in `files` since it loaded. A table that did not load or check stops the run
// here, in the zones' order, as if each had been loaded only when its zone came.
void AdoptHourlyFile(const RunContext& rc, const LoadedZoneTable& loaded, const HourlyFiles& files, int zone) {
  if (loaded.fault) std::rethrow_exception(loaded.fault);
  if (!files.ZoneCsv.at(static_cast<std::size_t>(zone - 1)))
    throw FatalError(UnreadableZoneFileMessage(rc.options.TaskPrefix, zone));
}

// The tables of the zones after `zone`, loaded ahead, go again when the set-up stops at `zone`: the run
// holds no more of them than when each table is loaded as its zone comes.
void DropTablesAfter(HourlyFiles& files, int zone, int zone_count) {
  for (int later = zone + 1; later <= zone_count; ++later) files.ZoneCsv.at(static_cast<std::size_t>(later - 1)).reset();
}

void SetRequirementFactors(const RunContext& rc, Zone& z, const ZoneRecord& r) {
  z.Tim = r.f32("Tim");
  z.e1 = RequirementFactorE1(z.Tim);
  const int level = rc.task.ReferenceVariantCode;
  z.fR = level == 0 ? 1.0f : 0.7f;
  z.fR_ABC = 0.7f;
  const int16_t building_type = rc.task.Record.i16("TypBudovy");
  z.TypZonyProCSN = ((building_type == 0 || building_type == 1) && level != 0) ? 0 : 1;
  z.TypRefZony = r.u8("TypRefZony");
}

// A positive number rounded to one decimal under the run's rounding. A number given in tenths is held as
// the Single nearest to it, often a little above (2.4 as 2.4000001): tenths within that precision of a
// whole number are that number, or rounding up would add a tenth to every such count (2.4 giving 2.5).
float ToOneDecimal(const FloatRounding& rounding, double value) {
  double tenths = value * 10.0;
  const double whole = std::nearbyint(tenths);
  if (std::fabs(tenths - whole) <= std::fabs(tenths) * 1e-6) tenths = whole;
  return rounding.ToSingle(rounding.ToInteger(tenths) / 10.0);
}

void SetPersons(const RunContext& rc, Zone& z, const ZoneRecord& r) {
  const float persons = r.f32("VypoctenyPocetOsob");
  const float area_per_person = r.f32("PlochaNaOsobu");
  if (persons > 0)
    z.VypoctenyPocetOsob = ToOneDecimal(rc.rounding, persons);
  else if (area_per_person > 0)
    z.VypoctenyPocetOsob = ToOneDecimal(rc.rounding, static_cast<double>(r.f32("CistaPodlPlocha")) / area_per_person);
  else
    z.VypoctenyPocetOsob = 0;
}

void SetSetPoints(Zone& z, const ZoneRecord& r) {
  z.Vytapeni = Heated(r);
  for (std::size_t m = 0; m < 13; ++m) z.vyt_Ti[m] = z.Vytapeni ? r.f32("vyt_Ti", m) : 15.0f;
  z.Chlazeni = Cooled(r);
  z.Chlazeni_ref = z.Chlazeni && z.TypRefZony != 0;
  for (std::size_t m = 0; m < 13; ++m)
    z.chlaz_Ti[m] = z.Chlazeni ? r.f32("chlaz_Ti", m) : (z.Vytapeni ? z.vyt_Ti[m] : 20.0f);
}

void SetGroundTemperatureAndCoolingMinimum(Zone& z, const ZoneYearInputs& year) {
  if (year.ground_fault) std::rethrow_exception(year.ground_fault);
  z.prumTi_Hg = year.prumTi_Hg;
  z.chlaz_Ti_poz = year.chlaz_Ti_poz;
}

void SetHotWaterNeeds(Zone& z, const ZoneYearInputs& year) {
  if (year.hot_water_fault) std::rethrow_exception(year.hot_water_fault);
  z.QW_need = year.QW_need;
  z.QW_cirk = year.QW_cirk;
}

void SetLighting(Zone& z, const ZoneRecord& r) {
  z.osv_PrevazTypZdroju = TrimmedText(r, "osv_PrevazTypZdroju");
  z.CinitelDenniOsv = r.f32("CinitelDenniOsv");
  z.osv_CinitelKonstOsv = r.f32("osv_CinitelKonstOsv");
  z.osv_CinitelRizeni = r.f32("osv_CinitelRizeni");
  z.osv_CinitelTypuZdroju = r.f32("osv_CinitelTypuZdroju");
  z.osv_UcinnostSvetel = r.f32("osv_UcinnostSvetel");
  z.osv_MernyPrikonOsvetleni = r.f32("osv_MernyPrikonOsvetleni");
  z.osv_IndexZony = r.f32("osv_IndexZony");
  z.osv_ProvozBezVent = r.f32("osv_ProvozBezVent");
  z.osv_InstalNouzOsv = r.u8("osv_InstalNouzOsv");
  z.osv_NouzOsv_DodE = r.f32("osv_NouzOsv_DodE");
  z.osv_CinitelZavlNaSvetle = 0;
  z.osv_pocetHod_VypocetCinZavlNaSvetle = 0;
  z.osv_CinitelKonstOsv_ref = 1.0f;
  z.osv_CinitelRizeni_ref = 1.0f;
  z.osv_UcinnostSvetel_ref = 20.0f;
  z.osv_MernyPrikonOsvetleni_ref = 0.032f;
  const bool residential = z.TypRefZony == 0;
  z.osv_CinitelTypuZdroju_ref = residential ? 1.7f : 1.1f;
  z.osv_CinitelZavlNaSvetle_ref = residential ? 0.8f : 1.0f;
  z.osv_CinitelUdrzby = common::records::effective_maintenance_factor(r);
}

void SetHumidityAndGenerator(Zone& z, const ZoneRecord& r, int zone) {
  z.Zvlhcovani = r.u8("Zvlhcovani") == 1;
  if (z.Zvlhcovani) z.TypZvlhcovani = static_cast<uint8_t>(r.i16("TypZvlhcovani"));
  z.Odvlhcovani = r.u8("Odvlhcovani") == 1;
  if (z.Odvlhcovani) z.TypOdvlhcovani = static_cast<uint8_t>(r.i16("TypOdvlhcovani"));
  if (z.Zvlhcovani || z.Odvlhcovani) {
    z.PouzitVlhkTridy = r.u8("PouzitVlhkTridy");
    z.VlhTrida = r.u8("VlhTrida");
    z.ProdukceVP = r.f32("ProdukceVP");
  }
  z.ZdrojElektriny = r.i16("ZdrojElektriny") == 1 ? 1 : 0;
  if (z.ZdrojElektriny == 1) {
    z.Elektrocentrala.Nazev = r.text("gen_Nazev");
    z.Elektrocentrala.ID.clear();
    z.Elektrocentrala.Ucinnost = r.f32("gen_Ucinnost");
    // The generator's losses are the zone's electricity divided by this efficiency: without one the
    // electricity would take the fuel's factors with no losses at all.
    if (!(z.Elektrocentrala.Ucinnost > 0))
      throw FatalError(InputStopMessage("Pro elektrocentrálu v zóně č. " + std::to_string(zone) +
                                        " je zadána nulová účinnost výroby elektřiny."));
    z.Elektrocentrala.Energonositel = static_cast<uint8_t>(r.i16("gen_Energonositel"));
    z.Elektrocentrala.fCO2 = r.f32("gen_fCO2");
    z.Elektrocentrala.fNPE = r.f32("gen_fNPE");
    z.Elektrocentrala.VlastniEN = TrimmedText(r, "gen_VlastniEN");
  }
}

void SetGainsAndEnvelopeInputs(Zone& z, const ZoneRecord& r, int zone) {
  z.zisk_nadrzTV = r.u8("zisk_nadrzTV");
  z.zisk_nadrzVyt = r.u8("zisk_nadrzVyt");
  z.zisk_rozvodyTV = r.u8("zisk_rozvodyTV");
  z.zisk_ventilatoryIN = r.u8("zisk_ventilatoryIN");
  z.zisk_ventilatoryOUT = r.u8("zisk_ventilatoryOUT");
  z.PodilVyuzitiZisku = r.f32("PodilVyuzitiZisku");
  for (std::size_t m = 0; m < 12; ++m) {
    const float gain = r.f32("PridavnyZisk", m);
    z.PridavnyZisk[m] = std::fabs(gain) > 0.001f ? gain : 0.0f;
  }
  z.Nazev = TrimmedText(r, "Nazev");
  if (!(r.f32("V") > 0)) throw FatalError("Chyba v objemu vzduchu v zóně č. " + std::to_string(zone) + ".");
  z.ProcentoVzduchu = r.f32("ProcentoVzduchu");
  z.V = r.f32("V");
  if (r.i16("TypZadaniTesnosti") == 0) {
    z.TypZadaniTesnosti = 0;
    z.n50 = r.f32("n50");
  } else {
    z.TypZadaniTesnosti = 1;
    z.n50 = r.f32("q50");
  }
  z.PricneProvetravani = r.u8("PricneProvetravani") == 1;
  z.SklonStrechy = r.f32("SklonStrechy");
  z.EnVztPlocha = r.f32("EnVztPlocha");
  z.CistaPodlPlocha = r.f32("CistaPodlPlocha");
  z.SumaA_UN_b = 0;
  if (!(z.EnVztPlocha > 0) || !(z.CistaPodlPlocha > 0))
    throw FatalError(
        "Chyba v zadání energeticky vztažné plochy a/nebo celkové podlahové plochy na formuláři pro popis zóny č. " +
        std::to_string(zone) + ".");
  const float capacity = r.f32("VnitrniKapacita");
  z.VnitrniKapacita = r.u8("KapacitaNaM2") == 1 ? capacity * z.CistaPodlPlocha / 1000.0f : capacity;
  z.VnitrniKapacita_ref = z.CistaPodlPlocha * 165.0f / 1000.0f;
  const int16_t mode = r.i16("TypVetrani");
  z.VymenikOn = r.u8("Vymenik") == 1 && (mode == 1 || (mode == 2 && r.f32("ProcentoPrirozVetrani") < 100));
  z.KontrolaVykonuVytNaKonci = false;
  z.KontrolaVykonuChlazNaKonci = false;
  z.RedukceNPE_ABC = 0;
  z.Qh_ABC = 0;
}

// The fields of the heating or cooling systems of a zone.
struct SystemFields {
  ZoneRecord::U8 systems_less_one;
  ZoneRecord::F32 share;
  ZoneRecord::F32 distribution;
  ZoneRecord::F32 emission;
  ZoneRecord::U8 share_kind;
  const char* system_word;
};

constexpr SystemFields kHeatingSystems{"vyt_PocetSoustav_idx", "vyt_PodilSoustavy", "vyt_Distribuce", "vyt_Sdileni",
                                       "vyt_TypPodiluZdroju", "Pro otopnou soustavu č."};
constexpr SystemFields kCoolingSystems{"chl_PocetSoustav_idx", "chl_PodilSoustavy", "chl_Distribuce", "chl_Sdileni",
                                       "chl_TypPodiluZdroju", "Pro chladící systém č."};

// Packs the systems with a year share into index 0.. of the system arrays; returns their number.
uint8_t PackSystems(const ZoneRecord& r, const SystemFields& f, int zone, std::array<float, 3>& shares,
                    std::array<float, 3>& distribution, std::array<float, 3>& emission,
                    std::array<uint8_t, 3>& share_kinds, std::array<int8_t, 3>& packed) {
  const int systems = std::min(r.u8(f.systems_less_one) + 1, 3);
  uint8_t k = 0;
  packed.fill(-1);
  for (int s = 0; s < systems; ++s) {
    const float share = r.f32(f.share, SystemSlot(s, 0));
    if (!(share > 0)) continue;
    packed[static_cast<std::size_t>(s)] = static_cast<int8_t>(k);
    const float d = r.f32(f.distribution, static_cast<std::size_t>(s));
    const float e = r.f32(f.emission, static_cast<std::size_t>(s));
    if (!(d > 0) || !(e > 0))
      throw FatalError(InputStopMessage(std::string(f.system_word) + " " + std::to_string(s + 1) + " v zóně č. " +
                                        std::to_string(zone) +
                                        " je zadána nulová účinnost distribuce nebo sdílení energie."));
    shares[k] = share;
    distribution[k] = d;
    emission[k] = e;
    share_kinds[k] = r.u8(f.share_kind, SystemSlot(s, 0));
    ++k;
  }
  return k;
}

// Heat flow of the storage tanks in one hour [Wh]: litres x Wh per litre and day / 24.
float TankHourLoss(const ZoneRecord& r, ZoneRecord::U8 count, ZoneRecord::F32 volume, ZoneRecord::F32 specific) {
  double sum = 0;
  const int tanks = std::min<int>(r.u8(count), 5);
  for (int t = 0; t < tanks; ++t)
    sum += static_cast<double>(r.f32(volume, static_cast<std::size_t>(t))) * r.f32(specific, static_cast<std::size_t>(t));
  return static_cast<float>(sum / 24.0);
}

void LoadHeating(Zone& z, int zone, const ZoneRecord& r, const SourceEquipment& equipment) {
  if (!z.Vytapeni) {
    z.vyt_PocetSoustav = 0;
    z.vyt_PackedSystem.fill(-1);
    z.vyt_PocetZdroju = 0;
    z.vyt_nadrz_hodinZtrata = 0;
    return;
  }
  z.vyt_PocetSoustav = PackSystems(r, kHeatingSystems, zone, z.vyt_PodilSoustavy, z.vyt_Distribuce, z.vyt_Sdileni,
                                   z.vyt_TypPodiluZdroju, z.vyt_PackedSystem);
  for (int k = 0; k < z.vyt_PocetSoustav; ++k) {
    z.vyt_Distribuce_ref[k] = 90.0f;
    z.vyt_Sdileni_ref[k] = 88.0f;
  }
  LoadHeatingSources(z, zone, r, equipment);
  z.vyt_nadrz_hodinZtrata = TankHourLoss(r, "vyt_nadrz_Pocet", "vyt_nadrz_Objem", "vyt_nadrz_MernaZtrata");
}

void LoadCooling(RunContext& rc, Zone& z, int zone, const ZoneRecord& r, const SourceEquipment& equipment) {
  if (!z.Chlazeni) {
    z.chl_PocetSoustav = 0;
    z.chl_PackedSystem.fill(-1);
    z.chl_PocetZdroju = 0;
    z.chl_nadrz_hodinZtrata = 0;
    return;
  }
  z.chl_PocetSoustav = PackSystems(r, kCoolingSystems, zone, z.chl_PodilSoustavy, z.chl_Distribuce, z.chl_Sdileni,
                                   z.chl_TypPodiluZdroju, z.chl_PackedSystem);
  for (int k = 0; k < z.chl_PocetSoustav; ++k) {
    z.chl_Distribuce_ref[k] = 85.0f;
    z.chl_Sdileni_ref[k] = 85.0f;
  }
  LoadCoolingSources(rc.report, z, zone, r, equipment);
  z.chl_nadrz_hodinZtrata = TankHourLoss(r, "chl_nadrz_Pocet", "chl_nadrz_Objem", "chl_nadrz_MernyZisk");
}

bool HasHotWater(const ZoneRecord& r) {
  double extra = 0;
  for (std::size_t m = 0; m < 12; ++m) extra += r.f32("tv_AtypPotreba", m);
  return r.f32("tv_ObjemTV", 0) > 0 || extra > 0;
}

void LoadHotWater(Zone& z, int zone, const ZoneRecord& r, const SourceEquipment& equipment) {
  if (!HasHotWater(r)) {
    z.tv_PocetSoustav = 0;
    z.tv_PackedSystem.fill(-1);
    z.tv_PocetZdroju = 0;
    z.tv_ObjemTV = 0;
    z.tv_nadrz_hodinZtrata = 0;
    z.tv_nadrz_hodinZtrata_ref = 0;
    return;
  }
  z.tv_ObjemTV = r.f32("tv_ObjemTV", 0);
  const int systems = std::min(r.u8("tv_PocetSoustav_idx") + 1, 3);
  uint8_t k = 0;
  z.tv_PackedSystem.fill(-1);
  for (int s = 0; s < systems; ++s) {
    const float share = r.f32("tv_PodilSoustavy", SystemSlot(s, 0));
    if (!(share > 0)) continue;
    const auto i = static_cast<std::size_t>(s);
    z.tv_PackedSystem[i] = static_cast<int8_t>(k);
    z.tv_PodilSoustavy[k] = share;
    z.tv_DelkaRozvodu[k] = r.f32("tv_DelkaRozvodu", i);
    z.tv_ZtrataRozvodu[k] = r.f32("tv_ZtrataRozvodu", i);
    z.tv_ZtrataRozvodu_ref[k] = 150.0f;
    z.tv_ZZT[k] = r.f32("tv_ZZT", i);
    z.tv_ZZT_ref[k] = 0;
    z.tv_TypPodiluZdroju[k] = r.u8("tv_TypPodiluZdroju", SystemSlot(s, 0));
    ++k;
  }
  z.tv_PocetSoustav = k;
  LoadHotWaterSources(z, zone, r, equipment);
  double loss = 0;
  double loss_ref = 0;
  const int tanks = std::min<int>(r.u8("tv_nadrz_Pocet"), 5);
  for (int t = 0; t < tanks; ++t) {
    const auto i = static_cast<std::size_t>(t);
    const double volume = r.f32("tv_nadrz_Objem", i);
    double reference = r.f32("tv_nadrz_MernaZtrata_ref", i);
    if (!(reference > 0 && reference < 14)) reference = volume <= 400 ? 7.0 : 5.0;
    loss += volume * r.f32("tv_nadrz_MernaZtrata", i);
    loss_ref += volume * reference;
  }
  z.tv_nadrz_hodinZtrata = static_cast<float>(loss / 24.0);
  z.tv_nadrz_hodinZtrata_ref = static_cast<float>(loss_ref / 24.0);
}

bool AnyMonthAboveZero(const ZoneRecord& r, ZoneRecord::F32 monthly) {
  for (std::size_t m = 1; m <= 12; ++m)
    if (r.f32(monthly, m) > 0) return true;
  return false;
}

void LoadCollectors(RunContext& rc, Zone& z, int zone, const ZoneRecord& r, const ZoneSolarFiles& files) {
  z.sk_KolektoryZadany = false;
  z.sk_PrimoZadanaProdukce = false;
  const uint8_t kind = r.u8("sk_Vypocet");
  if (kind == 1 || kind == 2) {
    z.sk_KolektoryZadany = AnyMonthAboveZero(r, "sk_Produkce");
    if (kind == 2 && files.NoSolarCollectorData(zone)) z.sk_KolektoryZadany = false;
  }
  z.sk_PrimoZadanaProdukce = common::UsesEnteredProduction(r, common::EnteredProduction::Collectors);
  if (kind <= 2) {
    z.sk_UcinnostKolektoru = z.sk_KolektoryZadany ? 50.0f : 0.0f;
    const bool from_file = kind == 2 && z.sk_KolektoryZadany;
    z.sk_PlochaKolektoru = from_file ? files.TotalCollectorSurface(zone) : 0.0f;
    z.sk_TepVykonKolektoru = z.sk_PlochaKolektoru * 1000.0f * 0.5f;
    z.sk_PocetKolektoru = static_cast<int16_t>(from_file ? files.TotalCollectorCount(zone) : 0);
  }
  SupplyTaskValues& supply = rc.supply;
  if (z.sk_KolektoryZadany) {
    z.sk_PouzitiKolektoru = r.u8("sk_PouzitiKolektoru");
    z.sk_PouzitPrebytkyKolektoru = static_cast<uint8_t>(r.i16("sk_PouzitPrebytkyKolektoru") & 0xFF);
    if (z.sk_PouzitPrebytkyKolektoru == 1) {
      supply.SharedCollectorUse = static_cast<uint8_t>(z.sk_PouzitiKolektoru);
      for (std::size_t m = 0; m < 12; ++m) supply.SurplusMonthlyShares[m] = r.f32("sk_PodilTV", m);
    }
    const int16_t storage = r.i16("sk_TypAkumulace");
    // The separate solar tank loses its heat hour by hour (litres x Wh per litre and day / 24) and the
    // results file totals its volume; the storage dialog keeps both at 0 for the other storage kinds.
    z.sk_ObjemNadrze = r.f32("sk_ObjemSolZasobniku");
    z.sk_ZtrataNadrze = r.f32("sk_ZtrataSolZasobniku");
    z.sk_DelkaRozvodu = r.f32("sk_RozvodDelka");
    z.sk_ZtrataRozvodu = r.f32("sk_RozvodZtrata");
    z.sk_MaxKapacitaZasobniku = (storage == 0 || storage == 1) ? 1000.0f * r.f32("sk_TepKapacitaZasobniku") : 0.0f;
    z.sk_TypAkumulace = static_cast<uint8_t>(storage & 0xFF);
    if (z.sk_PouzitiKolektoru == 0 || z.sk_PouzitiKolektoru == 3) z.KontrolaVykonuVytNaKonci = true;
    if (z.sk_PouzitiKolektoru == 2 || z.sk_PouzitiKolektoru == 3) z.KontrolaVykonuChlazNaKonci = true;
  } else {
    z.sk_PouzitiKolektoru = supply.SharedCollectorUse;
    z.sk_PouzitPrebytkyKolektoru = supply.CollectorSurplusShared ? 1 : 0;
    z.sk_MaxKapacitaZasobniku = 0;
    z.sk_ObjemNadrze = 0;
    z.sk_ZtrataNadrze = 0;
    z.sk_DelkaRozvodu = 0;
    z.sk_ZtrataRozvodu = 0;
    z.sk_TypAkumulace = 2;
  }
  z.sk_TeploVZasobniku = 0;
  z.sk_NevyuzTeplo = 0;
}

void ClearPhotovoltaics(Zone& z) {
  z.fv_KapacitaBateriiFV = 0;
  z.fv_MaxKapacitaZasobniku = 0;
  z.fv_ObjemZasobnikuProFV = 0;
  z.fv_TypAkumulace = 0;
  z.fv_TeploVZasobniku = 0;
  z.fv_ZpusobVyuziti = 0;
  z.fv_bat_ZtrataKonverzeACDC = 0;
  z.fv_bat_ZtrataDobijeni = 0;
  z.fv_bat_ZtrataKonverzeDCAC = 0;
  z.fv_EnergieVBaterii = 0;
  z.fv_UcinnostOhrevuTV = 0;
}

// Adds the zone's battery capacity and its weighted discharge loss to the sums of the task.
void LoadPhotovoltaics(Zone& z, int zone, const ZoneRecord& r, const ZoneSolarFiles& files, double& capacity_sum,
                       double& weighted_loss) {
  z.fv_PanelyZadany = false;
  z.fv_PrimoZadanaProdukce = false;
  const uint8_t kind = r.u8("fv_Vypocet");
  if (kind == 1 || kind == 2) {
    z.fv_PanelyZadany = AnyMonthAboveZero(r, "fv_Produkce");
    if (kind == 2 && files.NoPhotovoltaicData(zone)) z.fv_PanelyZadany = false;
  }
  z.fv_PrimoZadanaProdukce = common::UsesEnteredProduction(r, common::EnteredProduction::Photovoltaics);
  if (kind <= 2) {
    const bool from_file = kind == 2 && z.fv_PanelyZadany;
    z.fv_UcinnostFV = from_file ? files.PVSurfaceWeightedValue(zone) : (z.fv_PanelyZadany ? 15.0f : 0.0f);
    z.fv_PocetFV = static_cast<int16_t>(from_file ? files.TotalPVCount(zone) : 0);
    z.fv_PlochaFV = from_file ? files.TotalPVSurface(zone) : 0.0f;
  }
  ClearPhotovoltaics(z);
  if (!z.fv_PanelyZadany) return;
  const int16_t storage = r.i16("fv_TypAkumulace");
  if (storage == 1 || storage == 3 || storage == 4) {
    z.fv_KapacitaBateriiFV = static_cast<float>(r.i16("fv_bat_Pocet")) * r.f32("fv_bat_Kapacita") *
                             r.f32("fv_bat_Napeti") * r.f32("fv_bat_HloubkaVybiti") / 100.0f;
    capacity_sum += z.fv_KapacitaBateriiFV;
    weighted_loss += static_cast<double>(r.f32("fv_bat_ZtrataKonverzeDCAC")) * z.fv_KapacitaBateriiFV;
  }
  if (storage == 2 || storage == 3 || storage == 4) {
    z.fv_MaxKapacitaZasobniku = 1000.0f * r.f32("fv_TepKapacitaZasobniku");
    z.fv_ObjemZasobnikuProFV = r.f32("fv_ObjemZasobnikuProFV");
  }
  z.fv_TypAkumulace = static_cast<uint8_t>(storage & 0xFF);
  z.fv_ZpusobVyuziti = r.u8("fv_ZpusobVyuziti");
  z.fv_bat_ZtrataKonverzeACDC = r.f32("fv_bat_ZtrataKonverzeACDC");
  z.fv_bat_ZtrataDobijeni = r.f32("fv_bat_ZtrataDobijeni");
  z.fv_bat_ZtrataKonverzeDCAC = r.f32("fv_bat_ZtrataKonverzeDCAC");
  z.fv_UcinnostOhrevuTV = r.f32("fv_UcinnostOhrevuTV");
}

void StartSupplyValues(RunContext& rc, const std::vector<ZoneRecord>& records) {
  SupplyTaskValues& supply = rc.supply;
  supply = SupplyTaskValues{};
  supply.SurplusMonthlyShares.fill(100.0f);
  supply.SharedCollectorUse = 1;
  supply.CollectorSurplusShared = AnyIncludedZoneFlagged(records);
}

// A zone ventilated mechanically draws its air through its devices: without one the run would give
// the whole building no ventilation energy and still report success.
void StopWithoutAirHandlingDevice(const Zone& z, const ZoneRecord& r, int zone) {
  const int16_t mode = r.i16("TypVetrani");
  const bool mechanical = mode == 1 || (mode == 2 && r.f32("ProcentoPrirozVetrani") < 100);
  if (mechanical && z.vent_PocetZarizeni == 0)
    throw FatalError("Zóna č. " + std::to_string(zone) +
                     " je větrána nuceně, ale na formuláři pro popis zóny není zadáno žádné vzduchotechnické "
                     "zařízení s podílem na přívodu nebo odvodu vzduchu - výpočet nelze provést.");
}

// Zone j's set-up from its record and its table (loaded ahead), in the order that decides which fault
// stops the run and what the zones leave in the run's shared state.
void LoadZone(RunContext& rc, int j, const ZoneRecord& r, const LoadedZoneTable& table,
              const SourceEquipment& equipment, const ZoneSolarFiles& solar_files, double& battery_capacity,
              double& weighted_loss) {
  Zone& z = rc.Zones.At(j);
  z.Zahrnout = r.u8("Zahrnout") == 1;
  if (!z.Zahrnout) return;
  SetRequirementFactors(rc, z, r);
  rc.rounding.Upward = true;  // for the rest of the run
  SetPersons(rc, z, r);
  z.VazbyPriblizne = r.u8("VazbyPriblizne") == 1;
  z.DeltaU = z.VazbyPriblizne ? r.f32("DeltaU") : 0.0f;
  z.ref_DeltaU = 0.02f;
  SetSetPoints(z, r);
  // The zone's hourly table, read once for the run: the variants go on with it (variant_sequence).
  AdoptHourlyFile(rc, table, rc.hourly, j);
  SetGroundTemperatureAndCoolingMinimum(z, table.year);
  SetLighting(z, r);
  SetHumidityAndGenerator(z, r, j);
  SetGainsAndEnvelopeInputs(z, r, j);
  z.tv_RozdilTeplot = HotWaterTemperatureRise(r);
  SetHotWaterNeeds(z, table.year);
  LoadHeating(z, j, r, equipment);
  LoadCooling(rc, z, j, r, equipment);
  if (z.VyuzitiOdpTepla_out == 2 || z.VyuzitiOdpTepla_out == 3)
    rc.supply.WasteHeatUseOut = static_cast<uint8_t>(z.VyuzitiOdpTepla_out);
  LoadAirHandlingDevices(z, r);
  StopWithoutAirHandlingDevice(z, r, j);
  LoadHotWater(z, j, r, equipment);
  LoadHumidifiers(z, j, r);
  LoadDehumidifiers(z, j, r);
  LoadCollectors(rc, z, j, r, solar_files);
  LoadPhotovoltaics(z, j, r, solar_files, battery_capacity, weighted_loss);
  NoteIdleProducers(rc, j, r);
  ApplyFactorsInForce(z, rc.task.Factors);
}

}  // namespace

float RequirementFactorE1(float tim) {
  // Below 0 °C the calculation keeps e1 at 1, where the pages would hold it to 0.75..1.75.
  if (tim < 0) return 1.0f;
  return static_cast<float>(common::ReferenceTemperatureFactor(tim));
}

int MonthOfDay(int day) { return common::MonthOfDay(static_cast<int16_t>(day)); }

void LoadZones(RunContext& rc, const SourceEquipment& equipment, const ZoneSolarFiles& solar_files) {
  const std::vector<ZoneRecord> records = ReadAllZoneRecords(rc);
  std::vector<LoadedZoneTable> tables = LoadIncludedZoneTables(rc, records, rc.hourly);
  StartSupplyValues(rc, records);
  double battery_capacity = 0;
  double weighted_loss = 0;
  for (int j = 1; j <= rc.options.ZoneCount; ++j) {
    try {
      LoadZone(rc, j, records[static_cast<std::size_t>(j - 1)], tables[static_cast<std::size_t>(j - 1)], equipment,
               solar_files, battery_capacity, weighted_loss);
    } catch (...) {
      DropTablesAfter(rc.hourly, j, rc.options.ZoneCount);
      throw;
    }
  }
  rc.supply.MeanBatteryDischargeLoss =
      battery_capacity > 0 ? static_cast<float>(weighted_loss / battery_capacity) : 10.0f;
}

}  // namespace calc

/*
 * Puts the zones back to a zero start before the hours of a variant are calculated, both in memory
 * and in the element files on disk. PrepareZonesForCalculation drives the work: for an included
 * zone it clears the Zone object, then the zone's files, then its carriers, and after the loop it
 * resets what belongs to the whole building. CalculateVariantHours calls it after
 * SetVariantStartValues and before the hourly passes, which add to the fields cleared here.
 */
#include "calc/hourly/variant_preparation.h"

#include <filesystem>

#include "calc/model/calc_record_files.h"
#include "calc/model/energy_carriers.h"
#include "calc/run/fatal_error.h"
#include "calc/run/input_data_message.h"
#include "calc/model/input_file_checks.h"
#include "common/records/curtain_wall_record.h"
#include "common/records/floor_record.h"
#include "common/records/opaque_record.h"
#include "common/records/record_file.h"
#include "common/records/transparent_record.h"
#include "common/records/unheated_space_record.h"

namespace calc {
namespace {

using namespace common::records;


// The overloads cover single and double precision arrays, so one ZeroAll call can mix both.
// Element 0 is cleared along with the twelve months: FinishZoneMeans takes it as the whole when it
// forms the shares.
void Zero(Monthly13& values) { values.fill(0.0f); }
void Zero(MonthlySum13& values) { values.fill(0.0); }

template <class... Arrays>
void ZeroAll(Arrays&... arrays) {
  (Zero(arrays), ...);
}

// What heating, hot-water and cooling sources clear alike.
template <class Source>
void ClearCommonSourceFields(Source& s) {
  s.ZtratyVne = 0;
  // Divisor of the means in FinishZoneMeans; a source left at 0 is treated there as one that never
  // ran and gets 100 %.
  s.ProvozZaRok = 0;
  s.NedostatecnyVykon = false;
  s.Podil = 0;
  // Holds a sum during the hours and a mean once FinishZoneMeans has divided it in place. Without
  // this reset the next variant would add its hours on top of the old mean.
  s.UcinnostDistribuce_IntRozvody = 0;
  s.UcinnostDistribuce = 0;
}

void ClearHotWaterSources(Zone& z) {
  // Bounded by the zone's count and by the array size, so a larger count cannot run past the
  // array. With a count of 2, slots 0 and 1 are cleared and slot 2 keeps its contents.
  for (int i = 0; i < z.tv_PocetZdroju && i < static_cast<int>(z.tv_Zdroj.size()); ++i) {
    ZdrojTV& s = z.tv_Zdroj[static_cast<std::size_t>(i)];
    ZeroAll(s.QW_nd, s.QW_distr, s.QW_fuel, s.Qel);
    ClearCommonSourceFields(s);
  }
}

void ClearHeatSources(Zone& z) {
  for (int i = 0; i < z.vyt_PocetZdroju && i < static_cast<int>(z.vyt_Zdroj.size()); ++i) {
    ZdrojVytapeni& s = z.vyt_Zdroj[static_cast<std::size_t>(i)];
    ZeroAll(s.QH_nd, s.QH_distr, s.QH_fuel, s.Qel);
    ClearCommonSourceFields(s);
    s.UcinnostSdileni = 0;
  }
}

void ClearCoolingSources(Zone& z) {
  for (int i = 0; i < z.chl_PocetZdroju && i < static_cast<int>(z.chl_Zdroj.size()); ++i) {
    ZdrojChlazeni& s = z.chl_Zdroj[static_cast<std::size_t>(i)];
    // The nested ZdrojTepla has sums of its own, which clearing the cooling source's arrays would
    // not reach.
    ZeroAll(s.QC_nd, s.QC_distr, s.QC_fuel, s.ZdrojTepla.Qel, s.ZdrojTepla.Q_heat, s.ZdrojTepla.Q_fuel);
    ClearCommonSourceFields(s);
    s.UcinnostSdileni = 0;
  }
}

void ClearDevices(Zone& z) {
  for (int i = 0; i < z.hum_PocetZarizeni && i < static_cast<int>(z.hum_Zarizeni.size()); ++i) {
    ZarizeniHum& d = z.hum_Zarizeni[static_cast<std::size_t>(i)];
    ZeroAll(d.QH_distr, d.QH_fuel, d.QH_nd);
  }
  for (int i = 0; i < z.dehum_PocetZarizeni && i < static_cast<int>(z.dehum_Zarizeni.size()); ++i) {
    ZarizeniDeHum& d = z.dehum_Zarizeni[static_cast<std::size_t>(i)];
    ZeroAll(d.QDH_distr, d.QDH_fuel, d.QDH_nd);
  }
  for (int i = 0; i < z.vent_PocetZarizeni && i < static_cast<int>(z.vent_Zarizeni.size()); ++i) {
    ZarizeniVZT& d = z.vent_Zarizeni[static_cast<std::size_t>(i)];
    ZeroAll(d.QF_fuel, d.QH_fuel, d.QC_fuel);
  }
}

// Reads every record of the file, lets `clear` zero its computed fields and writes it back in place.
template <class L, class Clear>
void RewriteRecords(const std::string& prefix, int zone, Clear clear) {
  auto file = RecordFile::open(ZoneFileOf<L>(prefix, zone), L::kLength, RecordFile::Mode::ReadWrite);
  // The lines below dereference the file and the record unchecked, so they rely on ErrorHalt not
  // returning.
  if (!file) ErrorHalt(kInputDataMessage);
  // Record numbers start at 1; a file without records passes through unchanged.
  for (std::size_t n = 1; n <= file->count(); ++n) {
    auto record = file->template read_record<L>(n);
    if (!record) ErrorHalt(kInputDataMessage);
    clear(*record);
    if (!file->write_record(n, *record)) ErrorHalt(kInputDataMessage);
  }
}

template <class R>
void ZeroField(R& record, typename R::F32 field, std::size_t count) {
  // Elements are counted from 0: a count of 13 clears 0 to 12.
  for (std::size_t i = 0; i < count; ++i) record.set_f32(field, 0.0f, i);
}

}  // namespace

// Values assigned afresh in each variant, such as Qt_H, are left out. A new field that is added to
// hour by hour has to be listed here, or it carries over into the next variant.
void ClearZoneVariantResults(Zone& z) {
  ZeroAll(z.QgOsoby_H, z.QgSpotr_H, z.Qgi_H, z.QgRozvody_H, z.Fh, z.Qh, z.Qgi_C, z.QgOst_C, z.Fc, z.Qc);
  ZeroAll(z.Qsc, z.QscIni, z.QfuelAuxS, z.Qfv, z.QfuelL, z.QfuelAppl, z.QW_distr, z.QfuelW_total,
          z.QfuelW_solar, z.QfuelW_okoli, z.QfuelW_odpad, z.QfuelW_fv);
  ClearHotWaterSources(z);
  ZeroAll(z.QH_distr, z.QfuelH_okoli, z.QfuelH_solar, z.QfuelH_odpad, z.QfuelH_total);
  ClearHeatSources(z);
  ZeroAll(z.QC_distr, z.QfuelC_solar, z.QfuelC_total, z.QfuelC_okoli);
  ClearCoolingSources(z);
  ZeroAll(z.QfuelHum, z.QHum_nd, z.QHum_distr, z.QfuelDehum, z.QDehum_nd, z.QDehum_distr);
  ZeroAll(z.QfuelF_total, z.QfuelF_vytap, z.QfuelF_chlaz, z.QfuelA, z.QfuelAuxC, z.QfuelAuxH, z.QfuelAuxW,
          z.QfuelAuxF, z.QfuelAuxRH);
  ClearDevices(z);
  ZeroAll(z.QelCHP, z.Qfuel, z.QfvProExport, z.Qfv_FinExport, z.QelCHPproExport, z.QelCHP_FinExport,
          z.QfuelG_total);
  z.Qh_max = z.Qc_max = 0;
  z.pom_Qel = z.pom_Qp = z.pom_CO2 = 0;
  // FinishZoneMeans sets these two only when pom_Qel is above 0, so without the reset a variant
  // with none would keep the factors of the one before.
  z.kvet_fNPE_zona = z.kvet_fCO2_zona = 0;
}

void ClearZoneResultFields(const std::string& prefix, int zone, bool evaluated) {
  // The annual heat losses of the constructions are the evaluated building's alone (WriteElementHeatLosses
  // adds them in its pass only): a reference variant leaves them as that pass left them, so the element
  // files end a run with the losses of the building the user entered.
  if (!NoOpaqueConstructionData(prefix, zone))
    RewriteRecords<OpaqueRecordLayout>(prefix, zone, [evaluated](OpaqueRecord& r) {
      ZeroField(r, "SolarGains", 13);
      ZeroField(r, "SolarGainsReference", 13);
      // Despite its name, this field holds the construction's annual heat loss.
      if (evaluated) r.set_f32("Reserved1", 0.0f);
    });
  if (!NoWindowData(prefix, zone))
    RewriteRecords<TransparentRecordLayout>(prefix, zone, [evaluated](TransparentRecord& r) {
      ZeroField(r, "MonthlySeries1", 13);
      ZeroField(r, "MonthlySeries2", 13);
      ZeroField(r, "MonthlySeries3", 13);
      ZeroField(r, "MonthlySeries4", 13);
      if (evaluated) r.set_f32("TransmissionEnergy", 0.0f);
    });
  // Losses are all that is cleared in the floor and unheated-space records, so for a reference
  // variant these files are not even opened.
  if (evaluated && !NoGroundContactData(prefix, zone))
    RewriteRecords<FloorRecordLayout>(prefix, zone, [](FloorRecord& r) {
      r.set_f32("AnnualLossFloor", 0.0f);
      r.set_f32("AnnualLossWall", 0.0f);
    });
  // SetVariantStartValues has already written the starting temperatures into these records. They
  // survive because the whole record is read back and only the loss fields change.
  if (evaluated && !NoUnheatedSpaceData(prefix, zone))
    RewriteRecords<UnheatedSpaceRecordLayout>(prefix, zone, [](UnheatedSpaceRecord& r) {
      ZeroField(r, "OpaqueHeatLoss_i", 10);
      ZeroField(r, "GlazedHeatLoss_i", 10);
      r.set_f32("ApproxHeatLoss", 0.0f);
    });
  if (!NoCurtainWallData(prefix, zone))
    RewriteRecords<CurtainWallRecordLayout>(prefix, zone, [evaluated](CurtainWallRecord& r) {
      ZeroField(r, "QsTransparentH", 13);
      ZeroField(r, "QsTransparentRefH", 13);
      ZeroField(r, "QsTransparentC", 13);
      ZeroField(r, "QsTransparentRefC", 13);
      ZeroField(r, "QsOpaque", 13);
      ZeroField(r, "QsOpaqueRef", 13);
      if (evaluated) r.set_f32("HeatingSeasonLoss", 0.0f);
    });
}

void PrepareZonesForCalculation(RunContext& rc, int variant) {
  for (int zone = 1; zone <= rc.options.ZoneCount; ++zone) {
    Zone& z = rc.Zones.At(zone);
    if (!z.Zahrnout) continue;
    ClearZoneVariantResults(z);
    ClearZoneResultFields(rc.options.TaskPrefix, zone, variant == 1);
    // Zones are numbered from 1, the carriers from 0.
    ClearZoneEnergyCarriers(rc.carriers.ZoneCarriers.at(static_cast<std::size_t>(zone - 1)));
  }
  ResetExportRecords(rc.carriers);
  // This loop's variable hides the parameter: the limits of all three buildings are cleared,
  // whichever variant is being prepared.
  for (int variant = 1; variant <= 3; ++variant) Zero(rc.buildings.OfVariant(variant).TotalLimit);
}

}  // namespace calc

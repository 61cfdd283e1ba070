// zone_heat_transfer_step.cpp: one zone's heat transfer coefficients in the order of the calculation.
#include "calc/envelope/zone_heat_transfer_step.h"

#include <algorithm>
#include <vector>

#include "calc/envelope/transmission_envelope.h"
#include "calc/envelope/unheated_transfer.h"
#include "calc/envelope/zone_heat_transfer.h"
#include "calc/run/fatal_error.h"
#include "calc/envelope/small_codes.h"
#include "common/records/record_file.h"
#include "common/records/zone_file_name.h"

namespace calc {

namespace {

using common::records::zone_file_path;

// Gathers the zone, climate and run values that the envelope, ground and unheated steps share. It
// copies them before any step runs, so a field added here must not depend on a result that those
// steps store in the zone.
GroundZoneConditions ZoneConditions(const RunContext& context, const Zone& z, int zone_number,
                                    const HeatTransferRunState& run) {
  const common::records::TaskRecord& task = context.task.Record;
  GroundZoneConditions c;
  c.zone = zone_number;
  c.vyt_Ti = z.vyt_Ti;
  c.chlaz_Ti = z.chlaz_Ti;
  c.chlaz_Ti_poz = z.chlaz_Ti_poz;
  c.Vytapeni = z.Vytapeni;
  c.Chlazeni = z.Chlazeni;
  c.Chlazeni_ref = z.Chlazeni_ref;
  c.Tim = z.Tim;
  c.VazbyPriblizne = z.VazbyPriblizne;
  for (std::size_t m = 0; m < 12; ++m) c.external[m] = task.f32("Te", m);
  c.design_external = DesignExternalTemperature2(task.f32("TeNavrhova"));
  c.reference = {z.fR, z.e1, run.VerticalEnvelopeSurface, run.VerticalGlazingSurface};
  return c;
}

// Loads every record of one zone file and turns a failed read into a fatal stop. The step test
// supplies no O, C or J file and still expects results, so an absent file has to come back as an
// empty list and not as a failure.
template <class L>
std::vector<common::records::Record<L>> ReadZoneFile(const std::filesystem::path& path) {
  auto records = common::records::read_records<L>(path);
  if (!records) throw FatalError(kInputFileMessage);
  return std::move(*records);
}

// Stores the selected records back at their own positions and skips the others. Callers must
// therefore pass the complete list in file order; a list filtered beforehand would shift the
// positions and overwrite the wrong records.
template <class L, class Included>
void WriteIncluded(const std::filesystem::path& path, const std::vector<common::records::Record<L>>& records,
                   Included included) {
  using common::records::RecordFile;
  // An empty list also ends here, so a zone without windows or curtain walls never tries to open a
  // file that may not exist.
  if (std::none_of(records.begin(), records.end(), included)) return;
  auto out = RecordFile::open(path, L::kLength, RecordFile::Mode::ReadWrite);
  if (!out) throw FatalError(kInputFileMessage);
  // Record numbers start at 1 while the vector starts at 0: if only elements 0 and 2 are included,
  // records 1 and 3 are written.
  for (std::size_t i = 0; i < records.size(); ++i)
    if (included(records[i]) && !out->write_record(i + 1, records[i])) throw FatalError(kInputFileMessage);
}

// Computes direct transmission from the zone's element files. The calculation fills fields in the
// opaque, window and wall records themselves, and these go back to disk before the function ends
// because the solar step later works from the files, not from these vectors.
void EnvelopeStep(const std::filesystem::path& base, int zone_number, Zone& z, const GroundZoneConditions& c,
                  HeatTransferRunState& run) {
  const auto s_path = zone_file_path(base, 'S', zone_number), o_path = zone_file_path(base, 'O', zone_number);
  const auto c_path = zone_file_path(base, 'C', zone_number), j_path = zone_file_path(base, 'J', zone_number);
  auto opaque = ReadZoneFile<common::records::OpaqueRecordLayout>(s_path);
  auto windows = ReadZoneFile<common::records::TransparentRecordLayout>(o_path);
  auto walls = ReadZoneFile<common::records::CurtainWallRecordLayout>(c_path);
  // Const because bridges are input only; unlike the other three lists they are not written back.
  const auto bridges = ReadZoneFile<common::records::ThermalBridgeRecordLayout>(j_path);
  EnvelopeZoneConditions ec;
  ec.Tim = z.Tim;
  ec.VazbyPriblizne = z.VazbyPriblizne;
  ec.DeltaU = z.DeltaU;
  ec.reference = c.reference;
  const EnvelopeCoefficients e = ComputeEnvelopeTransmission(opaque, windows, walls, bridges, ec);
  // Generic so that it serves both opaque and window records, which share this field name. Curtain
  // walls call their flag "Included" and need their own predicate below.
  auto used = [](const auto& r) { return r.i16("IncludeInCalculation") == 1; };
  WriteIncluded(s_path, opaque, used);
  WriteIncluded(o_path, windows, used);
  WriteIncluded(c_path, walls, [](const auto& r) { return r.i16("Included") == 1; });
  // Assigned, not added: this drops any earlier value, including approximate bridges from a
  // previous run, and gives BridgeStep a fresh base to add to.
  z.Hd = e.Hd;
  z.Hd_ref = e.Hd_ref;
  z.Hd_ABC = e.Hd_ABC;
  z.HdTJ = e.HdTJ;
  z.VazbyZadany = e.VazbyZadany;
  // This step, the ground step and the unheated step each add their share to the zone and building
  // sums. None of them clears the sums, so both must hold the right starting value before the zone
  // is computed.
  z.SumaA_UN_b += e.SumaA_UN_b;
  run.BudovaSumaA_UN_b += e.SumaA_UN_b;
}

// Stores the ground coefficients for the zone. The ground checks can stop the run by exception; by
// then the envelope results are already in the zone and in its files.
void GroundStep(const std::filesystem::path& base, Zone& z, const GroundZoneConditions& c, HeatTransferRunState& run,
                const WarningSink& warn) {
  const GroundCoefficients g = ComputeGroundTransmission(base, c, warn);
  z.Hg = g.Hg;
  z.HgM_H = g.HgM_H;
  z.HgM_C = g.HgM_C;
  z.Hg_ref = g.Hg_ref;
  z.HgM_ref_H = g.HgM_ref_H;
  z.HgM_ref_C = g.HgM_ref_C;
  z.Hg_ABC = g.Hg_ABC;
  z.HgTJ = g.HgTJ;
  z.SumaA_UN_b += g.SumaA_UN_b;
  run.BudovaSumaA_UN_b += g.SumaA_UN_b;
}

// Takes the coefficients towards adjoining unheated spaces from the zone's files. For a simplified
// space with A 20, U 0.4, b 0.5 and U_N 0.3, Hu is 20 x 0.4 x 0.5 = 4 and the requirement share is
// 20 x 0.3 x 0.5 = 3.
void UnheatedStep(const std::filesystem::path& base, Zone& z, const GroundZoneConditions& c,
                  HeatTransferRunState& run) {
  const UnheatedSpaceCoefficients u = ComputeUnheatedSpaceCoefficients(base, c);
  z.Hu = u.Hu;
  z.Hu_ref = u.Hu_ref;
  z.Hu_ABC = u.Hu_ABC;
  z.HuTJ = u.HuTJ;
  z.HtConstTemp = u.HtConstTemp;
  z.HtConstTemp_ref = u.HtConstTemp_ref;
  z.HtConstTemp_ABC += u.HtConstTemp_ABC;  // never cleared by the step
  z.HtConstTemp_H = u.HtConstTemp_H;
  z.HtConstTemp_C = u.HtConstTemp_C;
  z.HtConstTemp_ref_H = u.HtConstTemp_ref_H;
  z.HtConstTemp_ref_C = u.HtConstTemp_ref_C;
  z.SumaA_UN_b += u.SumaA_UN_b;
  run.BudovaSumaA_UN_b += u.SumaA_UN_b;
}

// Must follow EnvelopeStep, which assigns the Hd values this step increases; run earlier, its
// additions would be lost. HdTJ is passed in as well, so the value from detailed bridges survives
// when bridges are not approximate.
void BridgeStep(Zone& z) {
  // Initialised by position: the order must match the declaration of ZoneBridgeTerms. Nearly all
  // fields are float, so two swapped values would still compile.
  ZoneBridgeTerms t{z.VazbyPriblizne, z.DeltaU, z.ref_DeltaU, z.fR, z.fR_ABC, z.CelkObalPlocha,
                    z.Hd,             z.Hd_ref, z.Hd_ABC,     z.HdTJ, z.HdTJ_ref, z.HdTJ_ABC};
  AddApproximateBridges(t);
  z.Hd = t.Hd;
  z.Hd_ref = t.Hd_ref;
  z.Hd_ABC = t.Hd_ABC;
  z.HdTJ = t.HdTJ;
  z.HdTJ_ref = t.HdTJ_ref;
  z.HdTJ_ABC = t.HdTJ_ABC;
}

// Collects the climate and site values of the task and lets the ventilation calculation write its
// results straight into the zone, where the other steps copy them from a returned structure.
void VentilationStep(const RunContext& context, const std::filesystem::path& base, int zone_number, Zone& z,
                     const HeatTransferRunState& run, VentilationAirFlow& air) {
  const common::records::TaskRecord& task = context.task.Record;
  VentilationTaskValues t;
  for (std::size_t m = 0; m < 12; ++m) t.external[m] = task.f32("Te", m);
  t.wind_speed_10m = task.f32("RychlostVetru");
  t.terrain_class = task.f32("Teren");
  t.shielding_class = task.f32("Kryti");
  ComputeVentilationCoefficients(z, ReadVentilationInputs(base, zone_number), t, run.SystemsWithoutSource, air);
}

// Runs on the zone's files after the envelope step has updated them, then copies the monthly gains
// into the zone record.
void SolarGainStep(const RunContext& context, const std::filesystem::path& base, int zone_number, Zone& z,
                   const UnheatedSpaceMonthSource& unheated_month) {
  const common::records::TaskRecord& task = context.task.Record;
  SolarGainsConditions c;
  c.Chlazeni = z.Chlazeni;
  c.Chlazeni_ref = z.Chlazeni_ref;
  c.latitude = task.f32("ZemSirka");
  for (std::size_t m = 0; m < 12; ++m) c.horizontal[m] = task.f32("Sol", m);
  c.sky_difference = task.f32("RozdilOblohy");
  const MonthlySolarGains g = ComputeMonthlySolarGains(base, zone_number, c, unheated_month);
  z.Qs_okna_H = g.Qs_okna_H;
  z.Qs_okna_C = g.Qs_okna_C;
  z.Qs_okna_ref_H = g.Qs_okna_ref_H;
  z.Qs_okna_ref_C = g.Qs_okna_ref_C;
  z.Qs_steny_H = g.Qs_steny_H;
  z.Qs_steny_C = g.Qs_steny_C;
  z.Qs_steny_ref_H = g.Qs_steny_ref_H;
  z.Qs_steny_ref_C = g.Qs_steny_ref_C;
  z.Qs_ztu_H = g.Qs_ztu_H;
  z.Qs_ztu_C = g.Qs_ztu_C;
  z.Qg_ztu_H = g.Qg_ztu_H;
  z.Qg_ztu_C = g.Qg_ztu_C;
  // The reference arrays are cleared on each run so that values from an earlier one cannot remain.
  z.Qs_ztu_ref_H.fill(0.0f);
  z.Qs_ztu_ref_C.fill(0.0f);
}

}  // namespace

// Runs the steps of one zone in a fixed order; the envelope comes first because the bridges build
// on its Hd and the solar gains on its files.
void ComputeHeatTransferCoefficients(RunContext& context, int zone_number, HeatTransferRunState& run,
                                     const HeatTransferServices& services) {
  Zone& z = context.Zones.At(zone_number);
  // Leaves before any file is read or any sum changed, so an excluded zone adds nothing to the
  // building totals.
  if (!z.Zahrnout) return;
  const std::filesystem::path base = context.options.TaskPrefix;
  const GroundZoneConditions c = ZoneConditions(context, z, zone_number, run);
  EnvelopeStep(base, zone_number, z, c, run);
  GroundStep(base, z, c, run, services.warn);
  UnheatedStep(base, z, c, run);
  BridgeStep(z);
  // Without an air-flow model the zone keeps whatever ventilation values it already had.
  if (services.air) VentilationStep(context, base, zone_number, z, run, *services.air);
  SolarGainStep(context, base, zone_number, z, services.unheated_month);
}

}  // namespace calc

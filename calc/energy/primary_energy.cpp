// primary_energy.cpp: monthly sums, primary energy and CO2 of a zone-hour.
#include "calc/energy/primary_energy.h"

#include <bit>
#include <cstdint>

#include "calc/energy/carrier_records.h"
#include "calc/model/hourly_file_access.h"
#include "calc/model/protocol_texts.h"

namespace calc {
namespace {

// Whether all the values are 0 (of either sign): bit patterns with nothing set but the sign.
template <class... T>
bool AllZero(T... values) {
  return ((std::bit_cast<std::uint32_t>(values) | ...) << 1) == 0;
}

// One use of a carrier record: the hour's values added to their sums. The fields are template
// arguments, so each use is a few direct loads and stores (a table of member pointers walked for every
// carrier, zone and hour cost several times that).
// A carrier has a share of only a few of its uses in an hour; the rest add zeros. Those are left out:
// the sums start at +0 and only ever have values added, so none is -0, the one sum a zero would change.
// The year's primary energy and CO2 are doubles, so 8760 hours keep them as close to Qfuel x fNPE as the
// monthly delivered energy is.
// With `out`, the use's primary energy and CO2 of the hour are added to the zone-hour's as well (which
// start at +0 too, so a zero added is left out alike).
template <auto AktQ, auto Q, auto AktNpe, auto Npe, auto AktCo2, auto Co2, class R>
void SumUse(R& r, int month, ZoneHourEmissions* out = nullptr) {
  if (AllZero(r.*AktQ, r.*AktNpe, r.*AktCo2)) return;
  AddHourToMonthly(r.*Q, month, r.*AktQ);
  r.*Npe += r.*AktNpe / 1000;
  r.*Co2 += r.*AktCo2 / 1000;
  if (out != nullptr) {
    out->npe += r.*AktNpe;
    out->co2 += r.*AktCo2;
  }
}

// The hour's primary energy and CO2 of one use added to the zone-hour's.
template <auto AktNpe, auto AktCo2, class R>
void AddUse(const R& r, ZoneHourEmissions& out) {
  out.npe += r.*AktNpe;
  out.co2 += r.*AktCo2;
}

#define KALORIN_SUM_USE(X)                                                                                      \
  SumUse<&R::akt_##X##_Qfuel, &R::X##_Qfuel, &R::akt_##X##_NPrimE, &R::X##_NPrimE, &R::akt_##X##_CO2, &R::X##_CO2>( \
      r, month, out)
#define KALORIN_ADD_USE(X) AddUse<&R::akt_##X##_NPrimE, &R::akt_##X##_CO2>(r, out)

// Heating, cooling and hot water, in this order.
template <class R>
void SumHeatUses(R& r, int month, ZoneHourEmissions* out = nullptr) {
  KALORIN_SUM_USE(ht);
  KALORIN_SUM_USE(cl);
  KALORIN_SUM_USE(wt);
}
// The heat uses, then lighting, ventilation and humidity treatment.
template <class R>
void SumMainUses(R& r, int month, ZoneHourEmissions* out = nullptr) {
  SumHeatUses(r, month, out);
  KALORIN_SUM_USE(lt);
  KALORIN_SUM_USE(vt);
  KALORIN_SUM_USE(rh);
}

// The auxiliary energy with its five parts.
template <class R>
void SumAuxiliary(R& r, int month, ZoneHourEmissions* out = nullptr) {
  KALORIN_SUM_USE(ax);
  if (AllZero(r.akt_ax_QfuelH, r.akt_ax_QfuelC, r.akt_ax_QfuelW, r.akt_ax_QfuelRH, r.akt_ax_QfuelF, r.akt_ax_NPrimE_H,
              r.akt_ax_NPrimE_C, r.akt_ax_NPrimE_W, r.akt_ax_NPrimE_RH, r.akt_ax_NPrimE_F))
    return;
  AddHourToMonthly(r.ax_QfuelH, month, r.akt_ax_QfuelH);
  AddHourToMonthly(r.ax_QfuelC, month, r.akt_ax_QfuelC);
  AddHourToMonthly(r.ax_QfuelW, month, r.akt_ax_QfuelW);
  AddHourToMonthly(r.ax_QfuelRH, month, r.akt_ax_QfuelRH);
  AddHourToMonthly(r.ax_QfuelF, month, r.akt_ax_QfuelF);
  r.ax_NPrimE_H += r.akt_ax_NPrimE_H / 1000;
  r.ax_NPrimE_C += r.akt_ax_NPrimE_C / 1000;
  r.ax_NPrimE_W += r.akt_ax_NPrimE_W / 1000;
  r.ax_NPrimE_RH += r.akt_ax_NPrimE_RH / 1000;
  r.ax_NPrimE_F += r.akt_ax_NPrimE_F / 1000;
}

template <class R>
void SumProducedElectricity(R& r, int month) {
  SumMainUses(r, month);
  SumAuxiliary(r, month);
}

// The six main uses in their order, then the auxiliary energy.
template <class R>
void AddHourOf(const R& r, ZoneHourEmissions& out) {
  KALORIN_ADD_USE(ht);
  KALORIN_ADD_USE(cl);
  KALORIN_ADD_USE(wt);
  KALORIN_ADD_USE(lt);
  KALORIN_ADD_USE(vt);
  KALORIN_ADD_USE(rh);
  out.npe += r.akt_ax_NPrimE;
  out.co2 += r.akt_ax_CO2;
}

template <class R>
void AddHeatHourOf(const R& r, ZoneHourEmissions& out) {
  KALORIN_ADD_USE(ht);
  KALORIN_ADD_USE(cl);
  KALORIN_ADD_USE(wt);
}

// The zone's carriers summed, and their primary energy and CO2 of the hour, by carrier and in the order
// of the uses (the six main ones, the auxiliary energy, the generator), added to `hour`.
void SumCarriers(Zone_EnergyCarriers& c, int month, ZoneHourEmissions& hour) {
  using R = EN_standard;
  ZoneHourEmissions* const out = &hour;
  for (int k = 0; k < c.Pocet && k < kMaxZoneCarriers; ++k) {
    R& r = c.Typ[static_cast<std::size_t>(k)];
    SumMainUses(r, month, out);
    SumAuxiliary(r, month, out);
    KALORIN_SUM_USE(gen);
  }
}
#undef KALORIN_SUM_USE
#undef KALORIN_ADD_USE

void SumProduced(Zone_EnergyCarriers& c, int month) {
  if (c.aktivniSolEn) SumHeatUses(c.SolEn, month);
  if (c.aktivniOkolEn) SumHeatUses(c.OkolEn, month);
  if (c.aktivniKVET_in) SumProducedElectricity(c.KVET_in, month);
  if (c.aktivniFV_in) SumProducedElectricity(c.FV_in, month);
}

void AddProducedAndExport(const RunContext& rc, const Zone& z, const Zone_EnergyCarriers& c, ZoneHourEmissions& out) {
  if (c.aktivniSolEn) AddHeatHourOf(c.SolEn, out);
  if (c.aktivniOkolEn) AddHeatHourOf(c.OkolEn, out);
  if (c.aktivniKVET_in) AddHourOf(c.KVET_in, out);
  if (c.aktivniFV_in) AddHourOf(c.FV_in, out);
  if (c.aktivniFV_out) {
    out.npe += z.akt_Qfv_FinExport * rc.carriers.PvExport.fNPE;
    out.co2 += z.akt_Qfv_FinExport * rc.carriers.PvExport.fCO2;
  }
  if (c.aktivniKVET_out) {
    out.npe += z.akt_QelCHP_FinExport * rc.carriers.ChpExport.fNPE;
    out.co2 += z.akt_QelCHP_FinExport * rc.carriers.ChpExport.fCO2;
  }
}

int BlockStart(uint8_t variant) {
  if (variant == 2) return kReferenceBlockStart;
  if (variant == 3) return kSecondReferenceBlockStart;
  return kEvaluatedBlockStart;
}


}  // namespace

ZoneHourEmissions PrimaryEnergyAndEmissions(RunContext& rc, uint8_t variant, int zone, int day, int hour, int month,
                                            char decimal_separator, ZoneResultWrites* gathered) {
  Zone& z = rc.Zones.At(zone);
  Zone_EnergyCarriers& c = rc.carriers.ZoneCarriers.at(static_cast<std::size_t>(zone - 1));
  const bool evaluated = variant == 1;
  if (evaluated) {
    AddHourToMonthly(z.QfvProExport, month, z.akt_QfvProExport);
    AddHourToMonthly(z.Qfv_FinExport, month, z.akt_Qfv_FinExport);
    AddHourToMonthly(z.QelCHPproExport, month, z.akt_QelCHPproExport);
    AddHourToMonthly(z.QelCHP_FinExport, month, z.akt_QelCHP_FinExport);
  }
  ZoneHourEmissions out;
  SumCarriers(c, month, out);
  if (evaluated) SumProduced(c, month);

  const int block = BlockStart(variant);
  const int row = block + 24 * (day - 1) + hour;
  const bool first_hour = day == 1 && hour == 1;
  // A failed write is ignored: the file is saved at the variant's end.
  const ZoneCellWriter cells(rc.hourly.ZoneCsv.at(static_cast<std::size_t>(zone - 1)).get(), gathered);
  if (evaluated) {
    AddProducedAndExport(rc, z, c, out);
    if (first_hour) cells.Text(block, kExportColumn, kExportCaption);
    cells.Fixed(row, kExportColumn, z.akt_Qfv_FinExport + z.akt_QelCHP_FinExport, 3, decimal_separator);
  }
  if (first_hour) {
    cells.Text(block, kPrimaryEnergyColumn, kPrimaryEnergyCaption);
    cells.Text(block, kCo2Column, kCo2Caption);
  }
  cells.Fixed(row, kPrimaryEnergyColumn, out.npe, 3, decimal_separator);
  cells.Fixed(row, kCo2Column, out.co2, 3, decimal_separator);
  return out;
}

}  // namespace calc

// building_delivered_sums.cpp: the years of the zones' monthly results and the building sums of
// delivered energy; the energy-need part is the building sums of needs.
#include "calc/energy/building_delivered_sums.h"

#include <algorithm>
#include <initializer_list>
#include <span>
#include <vector>

#include "calc/energy/carrier_summary_reference.h"
#include "calc/model/energy_carriers.h"
#include "calc/energy/delivered_energy_constants.h"
#include "calc/energy/entries_in_use.h"
#include "calc/energy/single_sum.h"
#include "calc/model/monthly_values.h"
#include "calc/hourly/building_needs.h"

namespace calc {
namespace {

constexpr uint8_t kCogenerationSource = 2;        // TypZdroje of a cogeneration unit


// Element 0 := the running single-precision sum of elements 1..12.
void SumMonthsToYear(Monthly13& values) { values[0] = YearOfMonths(values); }

void SumMonthsToYear(std::initializer_list<Monthly13*> arrays) {
  for (Monthly13* a : arrays) SumMonthsToYear(*a);
}

// The same for sums of delivered energy, in double.
void SumMonthsToYear(MonthlySum13& values) { values[0] = YearOfMonths(values); }

void SumMonthsToYear(std::initializer_list<MonthlySum13*> arrays) {
  for (MonthlySum13* a : arrays) SumMonthsToYear(*a);
}

void ZoneArraysToYear(Zone& z) {
  SumMonthsToYear({&z.QelCHP_FinExport, &z.QelCHPproExport, &z.Qfv_FinExport, &z.QfvProExport, &z.QelCHP,
                   &z.QDehum_distr, &z.QDehum_nd, &z.QHum_distr, &z.QHum_nd, &z.QfuelC_okoli, &z.QfuelC_solar,
                   &z.QC_distr, &z.QfuelH_odpad, &z.QfuelH_okoli, &z.QfuelH_solar, &z.QH_distr, &z.QfuelW_fv,
                   &z.QfuelW_odpad, &z.QfuelW_okoli, &z.QfuelW_solar, &z.QW_distr, &z.QW_cirk, &z.QW_need,
                   &z.QfuelAppl, &z.Qfv, &z.Qsc, &z.QscIni, &z.Qc, &z.Qh});
  SumMonthsToYear({&z.QfuelG_total, &z.Qfuel, &z.QfuelAuxS, &z.QfuelAuxF, &z.QfuelAuxRH, &z.QfuelAuxW,
                   &z.QfuelAuxC, &z.QfuelAuxH, &z.QfuelA, &z.QfuelF_chlaz, &z.QfuelF_vytap, &z.QfuelF_total,
                   &z.QfuelDehum, &z.QfuelHum, &z.QfuelC_total, &z.QfuelH_total, &z.QfuelW_total, &z.QfuelL});
}

// The arrays of the cooling sources' own heat sources are not part of the years.
void SourceArraysToYear(Zone& z) {
  for (ZarizeniDeHum& d : InUse(z.dehum_Zarizeni, z.dehum_PocetZarizeni))
    SumMonthsToYear({&d.QDH_nd, &d.QDH_distr, &d.QDH_fuel});
  for (ZarizeniHum& d : InUse(z.hum_Zarizeni, z.hum_PocetZarizeni)) SumMonthsToYear({&d.QH_nd, &d.QH_distr, &d.QH_fuel});
  for (ZdrojVytapeni& s : InUse(z.vyt_Zdroj, z.vyt_PocetZdroju))
    SumMonthsToYear({&s.QH_nd, &s.QH_distr, &s.QH_fuel, &s.Qel});
  for (ZdrojChlazeni& s : InUse(z.chl_Zdroj, z.chl_PocetZdroju)) SumMonthsToYear({&s.QC_nd, &s.QC_distr, &s.QC_fuel});
  for (ZarizeniVZT& d : InUse(z.vent_Zarizeni, z.vent_PocetZarizeni))
    SumMonthsToYear({&d.QF_fuel, &d.QH_fuel, &d.QC_fuel});
  for (ZdrojTV& s : InUse(z.tv_Zdroj, z.tv_PocetZdroju)) SumMonthsToYear({&s.QW_nd, &s.QW_distr, &s.QW_fuel, &s.Qel});
}

void OwnElectricityToYear(OwnElectricityUse& e) {
  SumMonthsToYear({&e.ht_Qfuel, &e.ht_QfuelRest, &e.cl_Qfuel, &e.cl_QfuelRest, &e.wt_Qfuel, &e.wt_QfuelRest,
                   &e.lt_Qfuel, &e.lt_QfuelRest, &e.vt_Qfuel, &e.vt_QfuelRest, &e.rh_Qfuel, &e.rh_QfuelRest,
                   &e.ax_Qfuel, &e.ax_QfuelRest, &e.ax_QfuelH, &e.ax_QfuelC, &e.ax_QfuelW, &e.ax_QfuelRH,
                   &e.ax_QfuelF});
}

// Every part of the carrier set, whether or not its activity flag is set.
void CarrierArraysToYear(Zone_EnergyCarriers& c) {
  for (EN_standard& e : InUse(c.Typ, c.Pocet))
    SumMonthsToYear({&e.ht_Qfuel, &e.cl_Qfuel, &e.wt_Qfuel, &e.lt_Qfuel, &e.vt_Qfuel, &e.rh_Qfuel, &e.ax_Qfuel,
                     &e.ax_QfuelH, &e.ax_QfuelC, &e.ax_QfuelW, &e.ax_QfuelRH, &e.ax_QfuelF, &e.gen_Qfuel});
  for (ProducedEnergyUse* p : {&c.SolEn, &c.OkolEn}) SumMonthsToYear({&p->ht_Qfuel, &p->cl_Qfuel, &p->wt_Qfuel});
  OwnElectricityToYear(c.KVET_in);
  OwnElectricityToYear(c.FV_in);
}

Zone_EnergyCarriers& CarriersOf(RunContext& rc, int zone) { return rc.carriers.ZoneCarriers.at(M(zone - 1)); }

// The rule for the other energy of the unheated spaces: with variant 1 and a local generator supplying the
// lowest-numbered included zone it counts as compensation energy, otherwise as auxiliary energy.
bool GeneratorRuleOn(RunContext& rc, int variant) {
  if (variant != 1) return false;
  for (int zone = 1; zone <= rc.options.ZoneCount; ++zone)
    if (rc.Zones.At(zone).Zahrnout) return rc.Zones.At(zone).ZdrojElektriny == 1;
  return false;
}

// The fields of the record that every variant sums: the appliances and the needs as Singles, the
// delivered energy in double.
std::vector<Monthly13*> CommonFields(Building& b) { return {&b.sum_QfuelApp, &b.sum_QW_need, &b.sum_QRH_need}; }
std::vector<MonthlySum13*> DeliveredFields(Building& b) {
  return {&b.sum_QfuelL,    &b.sum_QfuelW,    &b.sum_QfuelH,     &b.sum_QfuelC, &b.sum_QfuelRH,
          &b.sum_QfuelF,    &b.sum_QfuelAuxH, &b.sum_QfuelAuxC,  &b.sum_QfuelAuxW, &b.sum_QfuelAuxF,
          &b.sum_QfuelAuxRH, &b.sum_QfuelA,   &b.sum_Qfuel};
}

// The fields of own production, waste heat and generators: the evaluated building's only.
std::vector<Monthly13*> EvaluatedOnlyFields(Building& b) {
  return {&b.sum_QfuelCHP, &b.sum_Qel_CHP, &b.sum_Qel_CHP_UsedIn, &b.sum_QfuelK, &b.sum_Qsc_tot, &b.sum_Qsc_TV,
          &b.sum_Qsc_H,    &b.sum_Qsc_C,   &b.sum_Qel_FV,         &b.sum_Qel_FV_UsedIn, &b.sum_Qodpad_TV,
          &b.sum_Qodpad_H};
}

void AddCommonLines(Building& b, const Zone& z, std::size_t m) {
  b.sum_QfuelL.Add(m, z.QfuelL.Sum(m));
  AddSingle(b.sum_QfuelApp[m], z.QfuelAppl[m]);
  AddSingle(b.sum_QW_need[m], static_cast<double>(z.QW_need[m]) + z.QW_cirk[m]);
  b.sum_QfuelW.Add(m, z.QfuelW_total.Sum(m));
  b.sum_QfuelH.Add(m, z.QfuelH_total.Sum(m));
  b.sum_QfuelC.Add(m, z.QfuelC_total.Sum(m));
  AddSingle(b.sum_QRH_need[m], static_cast<double>(z.QHum_nd[m]) + z.QDehum_nd[m]);
  b.sum_QfuelRH.Add(m, z.QfuelHum.Sum(m) + z.QfuelDehum.Sum(m));
  b.sum_QfuelF.Add(m, z.QfuelF_total.Sum(m));
  b.sum_QfuelAuxH.Add(m, z.QfuelAuxH.Sum(m));
  b.sum_QfuelAuxC.Add(m, z.QfuelAuxC.Sum(m));
  b.sum_QfuelAuxW.Add(m, z.QfuelAuxW.Sum(m));
  b.sum_QfuelAuxF.Add(m, z.QfuelAuxF.Sum(m));
  b.sum_QfuelAuxRH.Add(m, z.QfuelAuxRH.Sum(m));
  b.sum_QfuelA.Add(m, z.QfuelA.Sum(m));
  b.sum_Qfuel.Add(m, z.Qfuel.Sum(m));
}

// Fuel F and electricity E of the zone's cogeneration sources in month m, held as Singles like the
// record's other sums of own production: each source's fuel and electricity added at once, then rounded.
struct CogenerationMonth {
  float fuel = 0;
  float electricity = 0;
  void Add(float fuel_part, float electricity_part) {
    AddSingle(fuel, static_cast<double>(fuel_part) + electricity_part);
    AddSingle(electricity, electricity_part);
  }
};

CogenerationMonth ZoneCogeneration(Zone& z, std::size_t m) {
  CogenerationMonth chp;
  if (z.Vytapeni)
    for (const ZdrojVytapeni& s : InUse(z.vyt_Zdroj, z.vyt_PocetZdroju))
      if (s.TypZdroje == kCogenerationSource) chp.Add(s.QH_fuel[m], s.Qel[m]);
  if (z.QW_need[0] > 0.0f)
    for (const ZdrojTV& s : InUse(z.tv_Zdroj, z.tv_PocetZdroju))
      if (s.TypZdroje == kCogenerationSource) chp.Add(s.QW_fuel[m], s.Qel[m]);
  if (z.Chlazeni)
    for (const ZdrojChlazeni& s : InUse(z.chl_Zdroj, z.chl_PocetZdroju)) {
      const bool absorption = s.TypZdroje == kAbsorptionChiller || s.TypZdroje == kAbsorptionChillerOther;
      if (absorption && s.ExterniZdrojTepla == 1 && s.ZdrojTepla.TypZdroje == kCogenerationSource)
        chp.Add(s.ZdrojTepla.Q_fuel[m], s.ZdrojTepla.Qel[m]);
    }
  return chp;
}

void AddEvaluatedLines(Building& b, Zone& z, const Zone_EnergyCarriers& c, std::size_t m) {
  const CogenerationMonth chp = ZoneCogeneration(z, m);
  const double chp_used = ElectricityUsedInZone(c.KVET_in, m);
  AddSingle(b.sum_QfuelCHP[m], chp.fuel);
  AddSingle(b.sum_Qel_CHP[m], z.QelCHP[m]);
  AddSingle(b.sum_Qel_CHP_UsedIn[m], chp_used);
  AddSingle(b.sum_QfuelK[m], static_cast<double>(chp.electricity) - chp_used);
  AddSingle(b.sum_QfuelK[m], z.QfuelG_total[m]);
  AddSingle(b.sum_Qsc_tot[m], z.QscIni[m]);
  AddSingle(b.sum_Qsc_TV[m], z.QfuelW_solar[m]);
  AddSingle(b.sum_Qsc_H[m], z.QfuelH_solar[m]);
  AddSingle(b.sum_Qsc_C[m], z.QfuelC_solar[m]);
  AddSingle(b.sum_Qel_FV[m], z.Qfv[m]);
  AddSingle(b.sum_Qel_FV_UsedIn[m], ElectricityUsedInZone(c.FV_in, m));
  AddSingle(b.sum_Qodpad_TV[m], z.QfuelW_odpad[m]);
  AddSingle(b.sum_Qodpad_H[m], z.QfuelH_odpad[m]);
}

void AddUnheatedSpaces(Building& b, const RunContext& rc, int count, bool generator_rule, std::size_t m) {
  const int spaces = std::clamp(count, 0, static_cast<int>(rc.buildings.UnheatedZones.size()));
  for (int i = 1; i <= spaces; ++i) {
    const UnheatedZone& u = rc.buildings.UnheatedZones[M(i - 1)];
    b.sum_QfuelL.Add(m, u.QfuelL[m]);
    b.sum_QfuelF.Add(m, u.QfuelF[m]);
    if (generator_rule) AddSingle(b.sum_QfuelK[m], u.QfuelOther[m]);
    else b.sum_QfuelA.Add(m, u.QfuelOther[m]);
    b.sum_Qfuel.Add(m, static_cast<double>(u.QfuelL[m]) + u.QfuelF[m] + u.QfuelOther[m]);
  }
}

}  // namespace

void SumZoneEnergyToYear(RunContext& rc) {
  bool any_included = false;
  for (int zone = 1; zone <= rc.options.ZoneCount; ++zone) {
    Zone& z = rc.Zones.At(zone);
    if (!z.Zahrnout) continue;
    any_included = true;
    ZoneArraysToYear(z);
    SourceArraysToYear(z);
    CarrierArraysToYear(CarriersOf(rc, zone));
  }
  if (!any_included) return;
  for (EN_export* e : {&rc.carriers.PvExport, &rc.carriers.ChpExport, &rc.carriers.ChpUnusedElectricity})
    SumMonthsToYear({&e->MaxMoznyExport, &e->SkutExport});
}

void SumZoneEnergyToBuilding(RunContext& rc, int variant, int unheated_space_count) {
  SumZoneEnergyToYear(rc);
  const bool generator_rule = GeneratorRuleOn(rc, variant);
  // The need balance: the zones' months without need removed, then summed with the utilisation factors.
  SumZoneNeedsToBuilding(rc, variant);
  if (variant < 1 || variant > 3) return;
  Building& b = rc.buildings.OfVariant(variant);
  const bool evaluated = variant == 1;
  std::vector<Monthly13*> fields = CommonFields(b);
  for (Monthly13* f : EvaluatedOnlyFields(b)) fields.push_back(f);
  for (Monthly13* f : fields) f->fill(0.0f);
  const std::vector<MonthlySum13*> delivered = DeliveredFields(b);
  for (MonthlySum13* f : delivered) f->fill(0.0);
  for (int m = 1; m <= 12; ++m) {
    for (int zone = 1; zone <= rc.options.ZoneCount; ++zone) {
      Zone& z = rc.Zones.At(zone);
      if (!z.Zahrnout) continue;
      AddCommonLines(b, z, M(m));
      if (evaluated) AddEvaluatedLines(b, z, CarriersOf(rc, zone), M(m));
    }
    AddUnheatedSpaces(b, rc, unheated_space_count, generator_rule, M(m));
  }
  // In variants 2 and 3 the evaluated building's fields hold only zeros: their years stay 0.
  for (Monthly13* f : fields)
    for (int m = 1; m <= 12; ++m) AddSingle((*f)[0], (*f)[M(m)]);
  for (MonthlySum13* f : delivered) SumMonthsToYear(*f);
  if (b.sum_Qfuel.Sum(0) < 0.0) b.sum_Qfuel[0] = 0.0;
  // The reference building's requirement is reduced by its own zones' reductions, as the second
  // reference building's is by its carrier summary; with the 2022 level its results are also the scale
  // of the classes. The carrier tables then take the reduction into the total primary energy.
  if (variant == 2) b.RedukceNPE = ReferenceBuildingReduction(rc);
}

}  // namespace calc

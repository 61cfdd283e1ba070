// own_electricity_use_cover.cpp: taking over one carrier quantity with produced electricity.
#include "calc/energy/own_electricity_use_cover.h"

#include <array>

#include "calc/energy/heating_source_outputs.h"
#include "calc/model/energy_carriers.h"

namespace calc {
namespace {

struct Purpose {
  std::string_view text;
  std::array<CoveredUse, 2> uses;
  std::size_t count;
};

// The purpose names of the zone page, in the order of PurposeOfSlot.
constexpr std::array<Purpose, 5> kPurposes = {{
    {"osvětlení", {CoveredUse::Lighting}, 1},
    {"pomocné energie a větrání", {CoveredUse::Auxiliary, CoveredUse::Ventilation}, 2},
    {"vytápění", {CoveredUse::Heating}, 1},
    {"přípravu teplé vody", {CoveredUse::HotWater}, 1},
    {"chlazení a úpravu vlhkosti", {CoveredUse::Cooling, CoveredUse::Humidity}, 2},
}};

// The current-hour fields of one use on a carrier record.
template <class R>
struct UseFields {
  float R::*qfuel;
  float R::*npe;
  float R::*co2;
};

template <class R>
UseFields<R> FieldsOf(CoveredUse use) {
  switch (use) {
    case CoveredUse::Lighting: return {&R::akt_lt_Qfuel, &R::akt_lt_NPrimE, &R::akt_lt_CO2};
    case CoveredUse::Auxiliary: return {&R::akt_ax_Qfuel, &R::akt_ax_NPrimE, &R::akt_ax_CO2};
    case CoveredUse::Ventilation: return {&R::akt_vt_Qfuel, &R::akt_vt_NPrimE, &R::akt_vt_CO2};
    case CoveredUse::Heating: return {&R::akt_ht_Qfuel, &R::akt_ht_NPrimE, &R::akt_ht_CO2};
    case CoveredUse::HotWater: return {&R::akt_wt_Qfuel, &R::akt_wt_NPrimE, &R::akt_wt_CO2};
    case CoveredUse::Cooling: return {&R::akt_cl_Qfuel, &R::akt_cl_NPrimE, &R::akt_cl_CO2};
    case CoveredUse::Humidity: break;
  }
  return {&R::akt_rh_Qfuel, &R::akt_rh_NPrimE, &R::akt_rh_CO2};
}

template <class R>
float R::*RestOf(CoveredUse use) {
  switch (use) {
    case CoveredUse::Lighting: return &R::akt_lt_QfuelRest;
    case CoveredUse::Auxiliary: return &R::akt_ax_QfuelRest;
    case CoveredUse::Ventilation: return &R::akt_vt_QfuelRest;
    case CoveredUse::Heating: return &R::akt_ht_QfuelRest;
    case CoveredUse::HotWater: return &R::akt_wt_QfuelRest;
    case CoveredUse::Cooling: return &R::akt_cl_QfuelRest;
    case CoveredUse::Humidity: break;
  }
  return &R::akt_rh_QfuelRest;
}

// The five auxiliary parts (H, C, W, RH, F) and their primary energy, matched by name.
template <class R>
struct AuxParts {
  std::array<float R::*, 5> part{&R::akt_ax_QfuelH, &R::akt_ax_QfuelC, &R::akt_ax_QfuelW, &R::akt_ax_QfuelRH,
                                  &R::akt_ax_QfuelF};
  std::array<float R::*, 5> npe{&R::akt_ax_NPrimE_H, &R::akt_ax_NPrimE_C, &R::akt_ax_NPrimE_W,
                                 &R::akt_ax_NPrimE_RH, &R::akt_ax_NPrimE_F};
};

// Moves the auxiliary parts with the share: the produced side gets (1 - k) of the carrier's parts and
// the carrier keeps k of them, k = after / before (1 when before is not positive).
template <class R>
void ShareAuxParts(EN_standard& entry, R& produced, float before, float after) {
  const AuxParts<EN_standard> e;
  const AuxParts<R> p;
  const float k = before > 0 ? after / before : 1.0f;
  for (std::size_t i = 0; i < 5; ++i) {
    produced.*p.part[i] = (1 - k) * (entry.*e.part[i]);
    entry.*e.part[i] = k * (entry.*e.part[i]);
  }
}

// Auxiliary parts after a battery added `added` to the produced side: its parts grow in proportion to
// themselves; the carrier's parts shrink by the same fraction of its total (to 0 when emptied). In an
// hour without production (the battery alone covers, at night) the produced side has no parts to grow
// by, so it takes the carrier's: otherwise that energy would leave the carrier's purposes and reach none
// of the produced side's, and the purposes would no longer make the carrier's total.
template <class R>
void BatteryAuxParts(EN_standard& entry, R& produced, float produced_before, float carrier_before, float added,
                     bool carrier_emptied) {
  const AuxParts<EN_standard> e;
  const AuxParts<R> p;
  if (produced_before > 0)
    for (float R::*f : p.part) produced.*f += added * (produced.*f) / produced_before;
  else if (carrier_before > 0)
    for (std::size_t i = 0; i < 5; ++i) produced.*p.part[i] += added * (entry.*e.part[i]) / carrier_before;
  for (float EN_standard::*f : e.part) {
    if (carrier_emptied) entry.*f = 0;
    else if (carrier_before > 0) entry.*f -= (entry.*f) * added / carrier_before;
  }
}

template <class R>
void RecomputeFactors(EN_standard& entry, R& produced, CoveredUse use) {
  const UseFields<EN_standard> e = FieldsOf<EN_standard>(use);
  const UseFields<R> p = FieldsOf<R>(use);
  entry.*e.npe = entry.*e.qfuel * entry.fNPE;
  entry.*e.co2 = entry.*e.qfuel * entry.fCO2;
  produced.*RestOf<R>(use) = entry.*e.qfuel;
  produced.*p.npe = produced.*p.qfuel * produced.fNPE;
  produced.*p.co2 = produced.*p.qfuel * produced.fCO2;
  if (use != CoveredUse::Auxiliary) return;
  const AuxParts<EN_standard> ea;
  const AuxParts<R> pa;
  for (std::size_t i = 0; i < 5; ++i) {
    entry.*ea.npe[i] = entry.*ea.part[i] * entry.fNPE;
    produced.*pa.npe[i] = produced.*pa.part[i] * produced.fNPE;
  }
}

// The battery covers `open` [Wh] still delivered by the carrier (q); returns what it delivered.
// `carrier_emptied` tells that the battery sufficed and the carrier delivers nothing more.
float DrawFromBattery(const BatteryDraw& battery, float open, float& q, bool& carrier_emptied) {
  carrier_emptied = false;
  float& stored = *battery.energy;
  const float loss = battery.loss_percent / 100;
  if (!battery.usable || stored <= 0) {
    if (battery.grid_draw) *battery.grid_draw += open;
    stored = 0;
    return 0;
  }
  if (stored <= (1 + loss) * open) {
    const float delivered = (1 - loss) * stored;
    q -= delivered;
    if (battery.grid_draw) *battery.grid_draw += open - delivered;
    stored = 0;
    return delivered;
  }
  stored -= (1 + loss) * open;
  q = 0;
  carrier_emptied = true;
  return open;
}

template <class R>
void Cover(EN_standard& entry, R& produced, CoveredUse use, float& pool, const ShareRule& rule,
           const BatteryDraw* battery) {
  const UseFields<EN_standard> e = FieldsOf<EN_standard>(use);
  const UseFields<R> p = FieldsOf<R>(use);
  float& q = entry.*e.qfuel;
  const float before = q;
  float offer = pool;
  if (rule.proportional && rule.consumption > 0) {
    offer = q * rule.total / rule.consumption;
    if (offer < 0) offer = 0;
  }
  const bool partly = rule.partly_at_tie ? q >= offer : offer < q;
  float covered;
  if (partly) {
    covered = offer;
    q -= offer;
    pool -= offer;
    if (pool < 0) pool = 0;
  } else {
    covered = q;
    pool -= q;
    q = 0;
  }
  if (use == CoveredUse::HotWater && rule.add_hot_water) produced.*p.qfuel += covered;
  else produced.*p.qfuel = covered;
  if (use == CoveredUse::Auxiliary) ShareAuxParts(entry, produced, before, q);

  if (partly && battery != nullptr) {
    const float produced_before = produced.*p.qfuel;
    const float carrier_before = q;
    bool carrier_emptied = false;
    const float open = q;
    const float added = DrawFromBattery(*battery, open, q, carrier_emptied);
    produced.*p.qfuel += added;
    if (use == CoveredUse::Auxiliary && added > 0)
      BatteryAuxParts(entry, produced, produced_before, carrier_before, added, carrier_emptied);
  }
  RecomputeFactors(entry, produced, use);
}

}  // namespace

int PurposeOfSlot(std::string_view slot) {
  // An empty slot is the usual one: it names nothing (no purpose name is blank).
  if (slot.empty()) return -1;
  // A slot may end in a tab or a line break pasted with the name: control characters go with the blanks.
  slot = TrimmedNameView(slot);
  for (std::size_t p = 0; p < kPurposes.size(); ++p)
    if (SameUpperAsciiTrimmed(slot, kPurposes[p].text)) return static_cast<int>(p);
  return -1;
}

std::span<const CoveredUse> UsesOfPurpose(int purpose) {
  if (purpose < 0 || purpose >= static_cast<int>(kPurposes.size())) return {};
  const Purpose& p = kPurposes[static_cast<std::size_t>(purpose)];
  return {p.uses.data(), p.count};
}

std::span<const CoveredUse> UsesOfSlot(std::string_view slot) { return UsesOfPurpose(PurposeOfSlot(slot)); }

float QuantityOf(const EN_standard& entry, CoveredUse use) { return entry.*FieldsOf<EN_standard>(use).qfuel; }

int CarrierToReplace(const Zone_EnergyCarriers& carriers, int grid, CoveredUse use, bool grid_only) {
  float EN_standard::*value = FieldsOf<EN_standard>(use).qfuel;
  if (grid >= 0 && carriers.Typ[static_cast<std::size_t>(grid)].*value > 0) return grid;
  if (grid_only) return -1;
  return LargestCarrier(carriers, value);
}

void CoverQuantity(EN_standard& entry, OwnElectricityUse& produced, CoveredUse use, float& pool, const ShareRule& rule,
                   const BatteryDraw* battery) {
  Cover(entry, produced, use, pool, rule, battery);
}

}  // namespace calc

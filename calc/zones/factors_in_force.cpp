/*
 * Brings the primary energy factors stored in a loaded zone to the edition in force, overwriting
 * them in place. The source and device counts must be loaded first, because they decide which
 * entries get their own factor changed.
 */
#include "calc/zones/factors_in_force.h"

#include <algorithm>

namespace calc {
namespace {

// Passes the stored factor along, so a carrier the edition does not list can keep it.
template <class Item>
void ApplyToEvaluated(Item& item, common::FactorEdition edition) {
  item.fNPE = common::PrimaryFactorInForce(item.Energonositel, item.fNPE, edition);
}

// The first `count` entries are the evaluated building's; the reference defaults sit in every entry.
template <class List>
void ApplyToList(List& list, int count, common::FactorEdition edition) {
  // Clamped so that a count beyond the array is harmless. With a count of 1, entry 3 still gets
  // its reference factor.
  const int used = std::clamp(count, 0, static_cast<int>(list.size()));
  for (int i = 0; i < static_cast<int>(list.size()); ++i) {
    auto& item = list[static_cast<std::size_t>(i)];
    item.fNPE_ref = common::PrimaryFactorInForce(item.Energonositel_ref, item.fNPE_ref, edition);
    if (i < used) ApplyToEvaluated(item, edition);
  }
}

}  // namespace

void ApplyFactorsInForce(Zone& z, common::FactorEdition edition) {
  if (edition == common::FactorEdition::kDecree2020) return;
  ApplyToList(z.vyt_Zdroj, z.vyt_PocetZdroju, edition);
  ApplyToList(z.tv_Zdroj, z.tv_PocetZdroju, edition);
  ApplyToList(z.chl_Zdroj, z.chl_PocetZdroju, edition);
  for (int i = 0; i < std::min<int>(z.chl_PocetZdroju, static_cast<int>(z.chl_Zdroj.size())); ++i) {
    ZdrojChlazeni& source = z.chl_Zdroj[static_cast<std::size_t>(i)];
    // The nested heat source is not reached by ApplyToList.
    if (source.ExterniZdrojTepla == 1) ApplyToEvaluated(source.ZdrojTepla, edition);
  }
  ApplyToList(z.vent_Zarizeni, z.vent_PocetZarizeni, edition);
  ApplyToList(z.hum_Zarizeni, z.hum_PocetZarizeni, edition);
  ApplyToList(z.dehum_Zarizeni, z.dehum_PocetZarizeni, edition);
  if (z.ZdrojElektriny == 1) ApplyToEvaluated(z.Elektrocentrala, edition);
}

}  // namespace calc

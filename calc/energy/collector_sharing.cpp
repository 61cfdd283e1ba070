// collector_sharing.cpp: the hourly pool of collector heat shared between zones.
#include "calc/energy/collector_sharing.h"

namespace calc {

// Keeps a running balance of collector heat in which zones with collectors deposit and the others
// withdraw. Zones must be passed in ascending order, because a withdrawal is charged only to
// lower-numbered zones.
void ShareCollectorSurplus(RunContext& rc, BuildingHourPools& pools, int zone) {
  Zone& z = rc.Zones.At(zone);
  if (z.sk_PouzitPrebytkyKolektoru != 1) return;
  if (z.sk_KolektoryZadany) {
    pools.CollectorPoolSurplusHeat += z.sk_NevyuzTeplo;
    pools.CollectorPoolStoredHeat += z.sk_TeploVZasobniku;
  } else {
    const float used = z.akt_QscTV + z.akt_QscH + z.akt_QscC;
    const float surplus = pools.CollectorPoolSurplusHeat;
    const float stored = pools.CollectorPoolStoredHeat;
    if (used > surplus) {
      // Surplus is spent before stored heat: 500 used against 300 surplus and 400 stored leaves
      // 200, so each contributing store is halved.
      float left = stored - (used - surplus);
      if (left < 0) left = 0;
      pools.CollectorPoolStoredHeat = left;
      for (int k = 1; k < zone; ++k) {
        Zone& c = rc.Zones.At(k);
        if (!c.sk_KolektoryZadany) continue;
        c.sk_TeploVZasobniku = stored > 0 ? c.sk_TeploVZasobniku * left / stored : 0;
        c.sk_NevyuzTeplo = 0;
      }
      pools.CollectorPoolSurplusHeat = 0;
    } else {
      float left = surplus - used;
      if (left < 0) left = 0;
      pools.CollectorPoolSurplusHeat = left;
      for (int k = 1; k < zone; ++k) {
        Zone& c = rc.Zones.At(k);
        // Stores stay untouched here; using 250 of 1000 scales each contributor's unused heat by
        // 0.75.
        if (c.sk_KolektoryZadany) c.sk_NevyuzTeplo = surplus > 0 ? c.sk_NevyuzTeplo * left / surplus : 0;
      }
    }
  }
  if (pools.CollectorPoolSurplusHeat < 0) pools.CollectorPoolSurplusHeat = 0;
  if (pools.CollectorPoolStoredHeat < 0) pools.CollectorPoolStoredHeat = 0;
}

}  // namespace calc

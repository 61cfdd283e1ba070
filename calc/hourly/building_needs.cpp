/*
 * Adds the zones' monthly balance terms into the Building record of a variant, in a fixed sequence
 * that changes the zones on the way. SumZoneNeedsToBuilding forms the zone years, zeroes months
 * without need in the zones themselves, then clears and refills the building's sums month by
 * month. HeatingRows and CoolingRows pair each building field with its zone field, and the same
 * pairs serve for clearing, adding and forming the year. Apart from the solar terms the variants
 * share the zone arrays, so the zones must hold the balance of the variant passed in.
 */
#include "calc/hourly/building_needs.h"

#include <cmath>
#include <utility>
#include <vector>

#include "calc/model/monthly_values.h"

namespace calc {
namespace {

bool Heated(const Zone& z) { return z.Vytapeni; }
// Variant 1 alone reads Chlazeni; every other number, 4 included, reads the reference switch.
// Heating has one switch for all variants.
bool Cooled(const Zone& z, int variant) { return variant == 1 ? z.Chlazeni : z.Chlazeni_ref; }

// Heating rows of the mapping: building field, zone field, in the order they are summed.
std::vector<std::pair<Monthly13*, const Monthly13*>> HeatingRows(Building& b, const Zone& z, int variant) {
  const bool ev = variant == 1;
  return {{&b.sum_Qt_H, &z.Qt_H},
          {&b.sum_Qv_H, &z.Qv_H},
          {&b.sum_Qinf_H, &z.Qinf_H},
          {&b.sum_QgOsoby_H, &z.QgOsoby_H},
          {&b.sum_QgSpotr_H, &z.QgSpotr_H},
          {&b.sum_Qgi_H, &z.Qgi_H},
          {&b.sum_QgRozvody_H, &z.QgRozvody_H},
          {&b.sum_Qg_ztu_H, &z.Qg_ztu_H},
          {&b.sum_Qs_steny_H, ev ? &z.Qs_steny_H : &z.Qs_steny_ref_H},
          {&b.sum_Qs_okna_H, ev ? &z.Qs_okna_H : &z.Qs_okna_ref_H},
          {&b.sum_Qs_ztu_H, ev ? &z.Qs_ztu_H : &z.Qs_ztu_ref_H},
          {&b.sum_Qh, &z.Qh}};
}

// The rows hold raw pointers into b and z, so both must outlive the returned vector. A term added
// here is also cleared and totalled for the year, but RemoveMonthsWithoutNeed and
// UtilisationFactors keep their own lists.
std::vector<std::pair<Monthly13*, const Monthly13*>> CoolingRows(Building& b, const Zone& z, int variant) {
  const bool ev = variant == 1;
  return {{&b.sum_Qt_C, &z.Qt_C},
          {&b.sum_Qv_C, &z.Qv_C},
          {&b.sum_Qinf_C, &z.Qinf_C},
          {&b.sum_Qgi_C, &z.Qgi_C},
          {&b.sum_QgOst_C, &z.QgOst_C},
          {&b.sum_Qg_ztu_C, &z.Qg_ztu_C},
          {&b.sum_Qs_steny_C, ev ? &z.Qs_steny_C : &z.Qs_steny_ref_C},
          {&b.sum_Qs_okna_C, ev ? &z.Qs_okna_C : &z.Qs_okna_ref_C},
          {&b.sum_Qs_ztu_C, ev ? &z.Qs_ztu_C : &z.Qs_ztu_ref_C},
          {&b.sum_Qc, &z.Qc}};
}

void RemoveMonthsWithoutNeed(RunContext& rc, int variant) {
  const bool ev = variant == 1;
  for (int m = 1; m <= 12; ++m) {
    for (int zone = 1; zone <= rc.options.ZoneCount; ++zone) {
      Zone& z = rc.Zones.At(zone);
      if (!z.Zahrnout) continue;
      // The negated comparison is true for zero, negative and NaN needs alike. The whole month
      // goes, so that no gains or losses remain in it without a need; element 0 is not touched.
      if (Cooled(z, variant) && !(z.Qc[M(m)] > 0.0f)) {
        for (Monthly13* a : {&z.Qc, &z.Qt_C, &z.Qv_C, &z.Qinf_C, &z.Qgi_C, &z.QgOst_C, &z.Qg_ztu_C, &z.Fc,
                             ev ? &z.Qs_steny_C : &z.Qs_steny_ref_C, ev ? &z.Qs_okna_C : &z.Qs_okna_ref_C,
                             ev ? &z.Qs_ztu_C : &z.Qs_ztu_ref_C})
          (*a)[M(m)] = 0.0f;
      }
      if (Heated(z) && !(z.Qh[M(m)] > 0.0f)) {
        for (Monthly13* a : {&z.Qh, &z.Qt_H, &z.Qv_H, &z.Qinf_H, &z.QgOsoby_H, &z.QgSpotr_H, &z.Qgi_H,
                             &z.QgRozvody_H, &z.Qg_ztu_H, &z.Fh, ev ? &z.Qs_steny_H : &z.Qs_steny_ref_H,
                             ev ? &z.Qs_okna_H : &z.Qs_okna_ref_H, ev ? &z.Qs_ztu_H : &z.Qs_ztu_ref_H})
          (*a)[M(m)] = 0.0f;
      }
    }
  }
}

// The utilisation factors of element k (0 the year, 1..12 the months).
void UtilisationFactors(Building& b, std::size_t k) {
  const double g = static_cast<double>(b.sum_Qgi_H[k]) + b.sum_QgRozvody_H[k] + b.sum_Qg_ztu_H[k] +
                   b.sum_Qs_steny_H[k] + b.sum_Qs_okna_H[k] + b.sum_Qs_ztu_H[k];
  // Share of the gains that lowers the heating need: losses 60 + 20, need 50 and gains 40 give (80
  // - 50) / 40 = 0.75. Gains near zero give 0 instead of a division by zero.
  b.sum_UtF_H[k] =
      std::fabs(g) > 0.00001 ? static_cast<float>((static_cast<double>(b.sum_Qt_H[k]) + b.sum_Qv_H[k] - b.sum_Qh[k]) / g)
                             : 0.0f;
  const double l = static_cast<double>(b.sum_Qt_C[k]) + b.sum_Qv_C[k];
  const double gc = static_cast<double>(b.sum_Qgi_C[k]) + b.sum_QgOst_C[k] + b.sum_Qg_ztu_C[k] +
                    b.sum_Qs_steny_C[k] + b.sum_Qs_okna_C[k] + b.sum_Qs_ztu_C[k];
  // Cooling turns the ratio round, with the losses as divisor: gains 100, need 70 and losses 40
  // give 30 / 40 = 0.75.
  b.sum_UtF_C[k] = std::fabs(l) > 0.00001 ? static_cast<float>((gc - b.sum_Qc[k]) / l) : 0.0f;
}

void AddRows(const std::vector<std::pair<Monthly13*, const Monthly13*>>& rows, std::size_t k) {
  for (const auto& [target, source] : rows) (*target)[k] = static_cast<float>(static_cast<double>((*target)[k]) + (*source)[k]);
}

}  // namespace

void SumZoneNeedsToYear(RunContext& rc) {
  for (int zone = 1; zone <= rc.options.ZoneCount; ++zone) {
    Zone& z = rc.Zones.At(zone);
    if (!z.Zahrnout) continue;
    for (Monthly13* a : {&z.Qh, &z.Qc}) (*a)[0] = YearOfMonths(*a);
  }
}

void SumZoneNeedsToBuilding(RunContext& rc, int variant) {
  // The years come before the removal, so a month of -0.5 still counts in the zone's year although
  // it is zeroed next. A second call finds that month at 0 and forms the year without it.
  SumZoneNeedsToYear(rc);
  RemoveMonthsWithoutNeed(rc, variant);
  if (variant < 1 || variant > 3) return;
  Building& b = rc.buildings.OfVariant(variant);
  // Only the building side of the rows is used with this zone; it merely gives the source pointers
  // something valid to point at.
  const Zone empty{};
  for (const auto& row : HeatingRows(b, empty, variant)) row.first->fill(0.0f);
  for (const auto& row : CoolingRows(b, empty, variant)) row.first->fill(0.0f);
  // These two are maxima, not sums, so they are missing from the rows and need their own reset.
  // Their element 0 stays 0.
  b.sum_Fh.fill(0.0f);
  b.sum_Fc.fill(0.0f);
  for (int m = 1; m <= 12; ++m) {
    for (int zone = 1; zone <= rc.options.ZoneCount; ++zone) {
      const Zone& z = rc.Zones.At(zone);
      if (!z.Zahrnout) continue;
      if (Heated(z)) {
        AddRows(HeatingRows(b, z, variant), M(m));
        if (b.sum_Fh[M(m)] < z.Fh[M(m)]) b.sum_Fh[M(m)] = z.Fh[M(m)];
      }
      if (Cooled(z, variant)) {
        AddRows(CoolingRows(b, z, variant), M(m));
        if (b.sum_Fc[M(m)] < z.Fc[M(m)]) b.sum_Fc[M(m)] = z.Fc[M(m)];
      }
    }
    UtilisationFactors(b, M(m));
  }
  // The building's year is summed from its own months, after the removal, and starts from the 0
  // set by the fill above.
  for (auto rows : {HeatingRows(b, empty, variant), CoolingRows(b, empty, variant)})
    for (const auto& row : rows)
      for (int m = 1; m <= 12; ++m)
        (*row.first)[0] = static_cast<float>(static_cast<double>((*row.first)[0]) + (*row.first)[M(m)]);
  // The year's factors come from the year's sums, not from averaging the monthly factors, so this
  // must follow the loop above.
  UtilisationFactors(b, 0);
}

}  // namespace calc


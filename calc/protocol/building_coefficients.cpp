// building_coefficients.cpp: building totals, coefficients, mean temperatures and the heating season.
#include "calc/protocol/building_coefficients.h"

#include <cmath>
#include <functional>

#include "calc/model/widened.h"

namespace calc {
namespace {

// Adds up per-zone heat transfer coefficients, areas and volumes into building totals, and derives
// mean temperatures, season lengths and degree days from them. The building totals pass through
// SumOverZones and the mean temperatures through WeightedMean; both skip zones whose Zahrnout is
// false. Season figures go through SeasonSum, whose weights are month lengths times percentage
// shares. Nothing is kept between calls, so the functions can be called in any order once the zone
// records are filled.
constexpr std::array<int, 12> kMonthDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Sum over the included zones, each term formed in double and added to a Single.
float SumOverZones(const BuildingZones& b, const std::function<double(const Zone&)>& term) {
  // The running sum is narrowed to float after every zone, so the last digits depend on zone
  // order; accumulating in double would change results slightly.
  float sum = 0.0f;
  for (int z = 1; z <= b.zone_count; ++z) {
    const Zone& zone = b.zones.At(z);
    if (zone.Zahrnout) sum = static_cast<float>(static_cast<double>(sum) + term(zone));
  }
  return sum;
}

// A per-variant sum; 0 for an unknown variant.
float VariantSum(const BuildingZones& b, int variant, double (*evaluated)(const Zone&),
                 double (*reference)(const Zone&), double (*abc)(const Zone&)) {
  // Variant 1 is the evaluated building, 2 the reference and 3 the ABC set; the three term
  // functions must be passed in that order.
  switch (variant) {
    case 1: return SumOverZones(b, evaluated);
    case 2: return SumOverZones(b, reference);
    case 3: return SumOverZones(b, abc);
    default: return 0.0f;
  }
}

// Transmission only: Hv is left out here, and BuildingH adds it on top.
double HtOf(const Zone& z) { return D(z.Hd) + D(z.Hu) + D(z.Hg) + D(z.HtConstTemp); }
double HtRefOf(const Zone& z) { return D(z.Hd_ref) + D(z.Hu_ref) + D(z.Hg_ref) + D(z.HtConstTemp_ref); }
double HtAbcOf(const Zone& z) { return D(z.Hd_ABC) + D(z.Hu_ABC) + D(z.Hg_ABC) + D(z.HtConstTemp_ABC); }
// The weight of a zone in the mean temperatures.
double ZoneWeight(const Zone& z) { return D(z.Hd) + D(z.Hu) + D(z.HtConstTemp) + D(z.Hv) + D(z.Hg); }

// With weighted false each included zone counts as 1, giving a plain average. Weighted example:
// weights 100 and 300 with values 20 and 16 give 6800 / 400 = 17.
float WeightedMean(const BuildingZones& b, bool weighted, const std::function<double(const Zone&)>& value) {
  float sum = 0.0f;
  float weights = 0.0f;
  for (int z = 1; z <= b.zone_count; ++z) {
    const Zone& zone = b.zones.At(z);
    if (!zone.Zahrnout) continue;
    const double w = weighted ? ZoneWeight(zone) : 1.0;
    sum = static_cast<float>(D(sum) + w * value(zone));
    weights = static_cast<float>(D(weights) + w);
  }
  // Written as a negated comparison so that a NaN weight sum also takes the fallback, as does a
  // building with no included zone.
  if (!(weights > 0.0f)) return 20.0f;
  return static_cast<float>(D(sum) / D(weights));
}

// Sum over the heating season's months of f(m) x d(m) x s(m) / 100 (m = 1..12).
float SeasonSum(const Monthly13& shares, const std::function<double(int)>& f) {
  // Shares are percentages indexed by month number, so element 0 is not read, while kMonthDays
  // starts at 0. With f = 1, a January share of 50 adds 31 * 50 / 100 = 15.5 days. February counts
  // 28 days in every case.
  float sum = 0.0f;
  for (int m = 1; m <= 12; ++m) {
    const float s = shares[static_cast<std::size_t>(m)];
    // Months without a positive share are skipped before f is called.
    if (s > 0.0f) sum = static_cast<float>(D(sum) + f(m) * kMonthDays[static_cast<std::size_t>(m - 1)] * D(s) / 100.0);
  }
  return sum;
}

// Divides by the same day weights that SeasonSum applied. Without any positive share both sums are
// 0, and the result is 0 rather than a division by zero.
float SeasonMean(const Monthly13& shares, const std::function<double(int)>& f) {
  const float sum = SeasonSum(shares, f);
  const float days = HeatingSeasonDays(shares);
  return days > 0.0f ? static_cast<float>(D(sum) / D(days)) : sum;
}

}  // namespace

float TotalEnvelopeSurface(const BuildingZones& b) {
  return SumOverZones(b, [](const Zone& z) { return D(z.CelkObalPlocha); });
}
float TotalEnclosedVolume(const BuildingZones& b) {
  // The zone record reader keeps ProcentoVzduchu within 1..100; a zone that bypassed it adds nothing.
  return SumOverZones(b, [](const Zone& z) { return z.ProcentoVzduchu > 0.0f ? D(z.V) * 100.0 / D(z.ProcentoVzduchu) : 0.0; });
}
float TotalEnergyReferenceFloor(const BuildingZones& b) {
  return SumOverZones(b, [](const Zone& z) { return D(z.EnVztPlocha); });
}
float TotalNetFloorSurface(const BuildingZones& b) {
  return SumOverZones(b, [](const Zone& z) { return D(z.CistaPodlPlocha); });
}
float TotalRoofSurface(const BuildingZones& b) {
  return SumOverZones(b, [](const Zone& z) { return D(z.SumaAStrecha); });
}

// Variant 3 pairs the ABC transmission with the reference ventilation Hv_ref, as BuildingHV does,
// so the two stay consistent.
float BuildingH(const BuildingZones& b, int variant) {
  return VariantSum(
      b, variant, [](const Zone& z) { return HtOf(z) + D(z.Hv); }, [](const Zone& z) { return HtRefOf(z) + D(z.Hv_ref); },
      [](const Zone& z) { return HtAbcOf(z) + D(z.Hv_ref); });
}
float BuildingHV(const BuildingZones& b, int variant) {
  return VariantSum(
      b, variant, [](const Zone& z) { return D(z.Hv); }, [](const Zone& z) { return D(z.Hv_ref); },
      [](const Zone& z) { return D(z.Hv_ref); });
}
float BuildingHT(const BuildingZones& b, int variant) { return VariantSum(b, variant, HtOf, HtRefOf, HtAbcOf); }
// The HdTJ part is taken out here and reported by BuildingHBridges. For each variant Hd, Hg, Hu,
// HConstTemp and HBridges together give BuildingHT, up to rounding; a change to one split must be
// matched in the others.
float BuildingHd(const BuildingZones& b, int variant) {
  return VariantSum(
      b, variant, [](const Zone& z) { return D(z.Hd) - D(z.HdTJ); }, [](const Zone& z) { return D(z.Hd_ref) - D(z.HdTJ_ref); },
      [](const Zone& z) { return D(z.Hd_ABC) - D(z.HdTJ_ABC); });
}
float BuildingHg(const BuildingZones& b, int variant) {
  // With VazbyPriblizne set, Hg is passed on whole and BuildingHBridges counts HdTJ alone;
  // otherwise HgTJ is removed here and added there. Hu follows the same rule.
  return VariantSum(
      b, variant, [](const Zone& z) { return z.VazbyPriblizne ? D(z.Hg) : D(z.Hg) - D(z.HgTJ); },
      [](const Zone& z) { return D(z.Hg_ref); }, [](const Zone& z) { return D(z.Hg_ABC); });
}
float BuildingHu(const BuildingZones& b, int variant) {
  return VariantSum(
      b, variant, [](const Zone& z) { return z.VazbyPriblizne ? D(z.Hu) : D(z.Hu) - D(z.HuTJ); },
      [](const Zone& z) { return D(z.Hu_ref); }, [](const Zone& z) { return D(z.Hu_ABC); });
}
float BuildingHConstTemp(const BuildingZones& b, int variant) {
  return VariantSum(
      b, variant, [](const Zone& z) { return D(z.HtConstTemp); }, [](const Zone& z) { return D(z.HtConstTemp_ref); },
      [](const Zone& z) { return D(z.HtConstTemp_ABC); });
}
float BuildingHBridges(const BuildingZones& b, int variant) {
  return VariantSum(
      b, variant, [](const Zone& z) { return z.VazbyPriblizne ? D(z.HdTJ) : D(z.HdTJ) + D(z.HgTJ) + D(z.HuTJ); },
      [](const Zone& z) { return D(z.HdTJ_ref); }, [](const Zone& z) { return D(z.HdTJ_ABC); });
}

float BuildingDesignHeatLossCoefficient(const BuildingZones& b, float te_design, float te_mean) {
  return SumOverZones(b, [te_design, te_mean](const Zone& z) {
    const double span = D(z.Tim) - D(te_design);
    // Scales Hg so that multiplying the total by the design difference yields the ground loss at
    // te_mean. For Tim 20, te_design -15 and te_mean 5 the ratio is 15 / 35, about 0.43. A zero
    // span would divide by zero, so Hg then counts in full.
    const double ground_ratio = span != 0.0 ? (D(z.Tim) - D(te_mean)) / span : 1.0;
    return D(z.Hd) + D(z.Hu) + D(z.HtConstTemp) + D(z.Hv) + D(z.Hg) * ground_ratio;
  });
}

float MeanInternalTemperature(const BuildingZones& b, bool weighted, int month) {
  // Guards the index into vyt_Ti; month 0 is accepted as well as 1 to 12.
  if (month < 0 || month > 12) return 20.0f;
  return WeightedMean(b, weighted, [month](const Zone& z) { return D(z.vyt_Ti[static_cast<std::size_t>(month)]); });
}
float BuildingMeanInternalTemperature(const BuildingZones& b, bool weighted) {
  return WeightedMean(b, weighted, [](const Zone& z) { return D(z.Tim); });
}

float HeatingSeasonDays(const Monthly13& heating_shares) {
  return SeasonSum(heating_shares, [](int) { return 1.0; });
}
float HeatingSeasonMeanExternal(const Monthly13& heating_shares, const Monthly12& te_monthly) {
  // te_monthly starts at 0 for January whereas the shares start at 1, hence m - 1.
  return SeasonMean(heating_shares, [&te_monthly](int m) { return D(te_monthly[static_cast<std::size_t>(m - 1)]); });
}
float HeatingSeasonMeanInternal(const BuildingZones& b, const Monthly13& heating_shares, bool weighted) {
  // The zone mean is formed anew for each month in the season, then averaged by days.
  return SeasonMean(heating_shares, [&b, weighted](int m) { return D(MeanInternalTemperature(b, weighted, m)); });
}
float HeatingDegreeDays(const BuildingZones& b, const Monthly13& heating_shares, const Monthly12& te_monthly) {
  const double days = D(HeatingSeasonDays(heating_shares));
  // Uses the weighted internal mean. For example, 200 days at 20 inside and 4 outside give 3200;
  // the result is negative if the external mean is the higher one.
  return static_cast<float>(days * (D(HeatingSeasonMeanInternal(b, heating_shares, true)) -
                                    D(HeatingSeasonMeanExternal(heating_shares, te_monthly))));
}
float NormalizeTo3422(float degree_days, float q) {
  // Linear scaling: q = 100 at 3000 degree days becomes about 114.07. Zero or negative degree days
  // leave q unchanged.
  return degree_days > 0.0f ? static_cast<float>(D(q) * 3422.0 / D(degree_days)) : q;
}

float BuildingUem(const BuildingZones& b, int variant) {
  // The area is the same for all variants; only the transmission in the numerator changes.
  const float area = TotalEnvelopeSurface(b);
  if (!(area > 0.0f)) return 0.0f;
  return static_cast<float>(D(BuildingHT(b, variant)) / D(area));
}
float ZoneUem(const Zone& zone) {
  if (!(zone.CelkObalPlocha > 0.0f)) return 0.0f;
  return static_cast<float>(HtOf(zone) / D(zone.CelkObalPlocha));
}
float ZoneGrossVolume(const Zone& zone) {
  // Falls back to V itself, unlike TotalEnclosedVolume, which adds 0 for such a zone.
  if (!(zone.ProcentoVzduchu > 0.0f)) return zone.V;
  return static_cast<float>(D(zone.V) * 100.0 / D(zone.ProcentoVzduchu));
}

float ExcessFacadeOpenings(float facade_area, float opening_area) {
  // Openings up to and including half the facade give no excess; a facade of 100 with openings of
  // 60 gives 10.
  if (D(facade_area) * 0.5 >= opening_area) return 0.0f;
  return static_cast<float>(D(opening_area) - D(facade_area) * 0.5);
}
float CorrectedSumAUN20b(float sum_a_un20_b, float facade_area, float opening_area) {
  const float excess = ExcessFacadeOpenings(facade_area, opening_area);
  if (excess == 0.0f) return sum_a_un20_b;
  // Revalues the excess from a factor of 1.5 to 0.3, so an excess of 10 lowers the sum by 15 - 3 =
  // 12.
  return static_cast<float>(D(sum_a_un20_b) - D(excess) * 1.5 + D(excess) * 0.3);
}

}  // namespace calc

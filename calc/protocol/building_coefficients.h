// building_coefficients.h: the building-level numbers that the protocol and the results file report,
// turned from the zone array: totals of areas and of the enclosed volume, the heat transfer coefficients
// of the whole building for one building variant, H-weighted mean internal temperatures, the heating
// season (its length, mean temperatures and degree days), the normalisation of a need to 3422 degree
// days, the mean thermal transmittance Uem and the correction of the building's sum A.U,N,20.b for
// excess façade openings. They read the zones after the heat transfer coefficients and the monthly
// results are computed, change nothing and report nothing.
//
// Only zones 1..zone_count with Zahrnout take part, in zone order. Every sum is accumulated in a Single:
// each zone's (or month's) term is formed in double and added to the running Single. The building
// variant is 1 (evaluated), 2 (reference) or 3 (reference by the requirements of 2022); any other
// variant gives 0 from every variant function.
#pragma once

#include <array>

#include "calc/model/monthly_values.h"
#include "calc/model/zone_data.h"

namespace calc {

// The zones that the building functions read.
struct BuildingZones {
  const ZoneArray& zones;
  int zone_count = 0;
};

[[nodiscard]] float TotalEnvelopeSurface(const BuildingZones& b);        // sum CelkObalPlocha [m2]
[[nodiscard]] float TotalEnclosedVolume(const BuildingZones& b);         // sum V x 100 / ProcentoVzduchu [m3]
[[nodiscard]] float TotalEnergyReferenceFloor(const BuildingZones& b);   // sum EnVztPlocha [m2]
[[nodiscard]] float TotalNetFloorSurface(const BuildingZones& b);        // sum CistaPodlPlocha [m2]
[[nodiscard]] float TotalRoofSurface(const BuildingZones& b);            // sum SumaAStrecha [m2]

// Heat transfer coefficients of the building [W/K]. The NZEB 2022 reference building (3) has no
// ventilation coefficient of its own: it uses Hv_ref.
[[nodiscard]] float BuildingH(const BuildingZones& b, int variant);    // HT + HV
[[nodiscard]] float BuildingHV(const BuildingZones& b, int variant);
[[nodiscard]] float BuildingHT(const BuildingZones& b, int variant);   // Hd + Hu + Hg + HtConstTemp
[[nodiscard]] float BuildingHd(const BuildingZones& b, int variant);   // without its bridges
[[nodiscard]] float BuildingHg(const BuildingZones& b, int variant);   // without bridges unless approximate
[[nodiscard]] float BuildingHu(const BuildingZones& b, int variant);   // without bridges unless approximate
[[nodiscard]] float BuildingHConstTemp(const BuildingZones& b, int variant);
[[nodiscard]] float BuildingHBridges(const BuildingZones& b, int variant);

// Sum of Hd + Hu + HtConstTemp + Hv + Hg x (Tim - te_mean) / (Tim - te_design) [W/K] of the evaluated
// building. A zone whose Tim equals the design external temperature counts its Hg whole (the ratio of
// an undefined temperature quotient is taken as 1).
[[nodiscard]] float BuildingDesignHeatLossCoefficient(const BuildingZones& b, float te_design, float te_mean);

// Mean of element month (0..12) of vyt_Ti, weighted by H = Hd + Hu + HtConstTemp + Hv + Hg of the
// evaluated building or plain; 20 degC when the weights (or the zones) do not sum above 0.
[[nodiscard]] float MeanInternalTemperature(const BuildingZones& b, bool weighted, int month);
// The same with Tim.
[[nodiscard]] float BuildingMeanInternalTemperature(const BuildingZones& b, bool weighted);

// The heating season from the evaluated building's monthly shares sum_Fh [%] (element m for month m):
// a month with share s > 0 counts d(m) x s / 100 days of a 365-day year.
[[nodiscard]] float HeatingSeasonDays(const Monthly13& heating_shares);
// Mean of the monthly external temperatures (January first) over the season's days; the undivided sum
// when the season has no days.
[[nodiscard]] float HeatingSeasonMeanExternal(const Monthly13& heating_shares, const Monthly12& te_monthly);
[[nodiscard]] float HeatingSeasonMeanInternal(const BuildingZones& b, const Monthly13& heating_shares,
                                              bool weighted);
// Days x (mean internal (weighted) - mean external) [K.day].
[[nodiscard]] float HeatingDegreeDays(const BuildingZones& b, const Monthly13& heating_shares,
                                      const Monthly12& te_monthly);
// q x 3422 / d when d > 0, else q.
[[nodiscard]] float NormalizeTo3422(float degree_days, float q);

// Mean thermal transmittance [W/(m2K)]: BuildingHT(variant) / TotalEnvelopeSurface, 0 without envelope
// area. For the reference building this is Uem,R, for the NZEB 2022 reference Uem,R,klas.
[[nodiscard]] float BuildingUem(const BuildingZones& b, int variant);
// A zone's Uem from its evaluated coefficients: (Hd + Hu + Hg + HtConstTemp) / CelkObalPlocha, 0 when
// the zone has no envelope area.
[[nodiscard]] float ZoneUem(const Zone& zone);
// A zone's gross volume [m3]: the air volume V x 100 / ProcentoVzduchu, taken in double and held as a
// Single; V itself when the share is not above 0.
[[nodiscard]] float ZoneGrossVolume(const Zone& zone);

// Excess of the façade openings over half of the façade area, held as a Single; 0 when there is none.
[[nodiscard]] float ExcessFacadeOpenings(float facade_area, float opening_area);
// The building's sum A.U,N,20.b with the excess openings (E) counted as walls: sum - E x 1.5 + E x 0.3;
// the sum unchanged when the openings do not exceed half of the façade.
[[nodiscard]] float CorrectedSumAUN20b(float sum_a_un20_b, float facade_area, float opening_area);

}  // namespace calc

// zone_heat_transfer.cpp: approximate thermal bridges of the three building variants.
#include "calc/envelope/zone_heat_transfer.h"

namespace calc {

void AddApproximateBridges(ZoneBridgeTerms& z) {
  const float area = z.CelkObalPlocha;
  if (z.VazbyPriblizne) {
    const float term = z.DeltaU * area;
    z.Hd += term;
    z.HdTJ = term;
  }
  const float reference = z.fR * z.ref_DeltaU * area;
  z.Hd_ref += reference;
  z.HdTJ_ref = reference;
  const float second = z.fR_ABC * z.ref_DeltaU * area;
  z.Hd_ABC += second;
  z.HdTJ_ABC = second;
}

}  // namespace calc

// zone_heat_transfer.h: the part of the zone's heat-transfer step that belongs to no single file: the
// approximate thermal bridges of the three building variants, added to the direct transmission once
// the envelope, ground and unheated-space coefficients are known.
#pragma once

namespace calc {

// Zone record fields of the same names [W/K]; DeltaU and ref_DeltaU [W/(m2 K)], CelkObalPlocha [m2].
struct ZoneBridgeTerms {
  bool VazbyPriblizne = false;
  float DeltaU = 0.0f, ref_DeltaU = 0.0f, fR = 1.0f, fR_ABC = 0.7f, CelkObalPlocha = 0.0f;
  float Hd = 0.0f, Hd_ref = 0.0f, Hd_ABC = 0.0f;
  float HdTJ = 0.0f, HdTJ_ref = 0.0f, HdTJ_ABC = 0.0f;
};

// Approximate bridges, in single precision in the order factor x DeltaU x A: the evaluated building
// only when bridges are approximate (Hd += DeltaU A, HdTJ := DeltaU A); the reference buildings always
// (Hd_ref += fR ref_DeltaU A, HdTJ_ref := the same; likewise with fR_ABC). The HdTJ terms are assigned,
// so a repeated call gives the term once.
void AddApproximateBridges(ZoneBridgeTerms& zone);

}  // namespace calc

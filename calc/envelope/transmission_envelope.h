// transmission_envelope.h: the direct transmission heat transfer coefficient of a zone to the outside
// (EN ISO 13789 H_D) from its opaque constructions, openings, curtain walls and thermal bridges, for the
// evaluated building and both reference buildings, with the requirement sum A U_N b. The computed values
// of each used construction are written into its record; the caller reads the zone's S, O, C and J
// files and writes every record with inclusion flag 1 of the S, O and C files back in place.
//
// Units: A [m2], U [W/(m2 K)], psi [W/(m K)], chi and H [W/K], Delta R [m2 K/W].
#pragma once

#include <span>

#include "calc/envelope/ground_quantities.h"
#include "common/records/curtain_wall_record.h"
#include "common/records/opaque_record.h"
#include "common/records/thermal_bridge_record.h"
#include "common/records/transparent_record.h"

namespace calc {

struct EnvelopeZoneConditions {
  float Tim = 20.0f;             // design internal temperature; reference U only when >= 0
  bool VazbyPriblizne = false;   // bridges taken approximately by DeltaU
  float DeltaU = 0.0f;           // approximate bridge increment [W/(m2 K)]
  ReferenceUBasis reference;
};

// Zone record fields of the same names; SumaA_UN_b is the share the caller also adds to the building's
// BudovaSumaA_UN_b.
struct EnvelopeCoefficients {
  float Hd = 0.0f, Hd_ref = 0.0f, Hd_ABC = 0.0f, HdTJ = 0.0f;
  float SumaA_UN_b = 0.0f;
  bool VazbyZadany = false;  // bridges given in detail somewhere in the zone's files
};

// U of glazing with shutters closed for half of the time: R_0 = 1/U - 0.17 and
// U_eff = 1 / ((R_0 + Delta R + R_0) / 2 + 0.17); U itself when Delta R is not positive.
[[nodiscard]] double shuttered_transmittance(double u, double shutter_resistance);

void AddOpaqueTransmission(std::span<common::records::OpaqueRecord> records, const EnvelopeZoneConditions& zone,
                           EnvelopeCoefficients& sums);
void AddWindowTransmission(std::span<common::records::TransparentRecord> records, const EnvelopeZoneConditions& zone,
                           EnvelopeCoefficients& sums);
void AddCurtainWallTransmission(std::span<common::records::CurtainWallRecord> records,
                                const EnvelopeZoneConditions& zone, EnvelopeCoefficients& sums);
void AddLinearBridges(std::span<const common::records::ThermalBridgeRecord> records,
                      const EnvelopeZoneConditions& zone, EnvelopeCoefficients& sums);
void AddWindowJunctionBridges(std::span<common::records::TransparentRecord> records,
                              const EnvelopeZoneConditions& zone, EnvelopeCoefficients& sums);
void AddPointBridges(std::span<const common::records::ThermalBridgeRecord> records,
                     const EnvelopeZoneConditions& zone, EnvelopeCoefficients& sums);

// ComputeEnvelopeTransmission: all six passes in order, starting from zero. H_d_ref and H_d_ABC hold
// the constructions only; the reference bridges are added by the zone step.
[[nodiscard]] EnvelopeCoefficients ComputeEnvelopeTransmission(
    std::span<common::records::OpaqueRecord> opaque, std::span<common::records::TransparentRecord> windows,
    std::span<common::records::CurtainWallRecord> curtain_walls,
    std::span<const common::records::ThermalBridgeRecord> bridges, const EnvelopeZoneConditions& zone);

}  // namespace calc

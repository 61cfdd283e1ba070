/*
 * Builds blank thermal bridge records and evaluates filled ones row by row. The row functions give
 * heat transfer, which the total adds up, while the empty test and the counts read the same fields
 * under slightly different conditions.
 */
#include "common/records/thermal_bridge_record.h"

namespace common::records {

namespace {
bool linear_used(const ThermalBridgeRecord& r, std::size_t i) { return r.i16("LinearInUse", i) == 1; }
bool point_used(const ThermalBridgeRecord& r, std::size_t i) { return r.i16("PointInUse", i) == 1; }
}  // namespace

ThermalBridgeRecord new_thermal_bridge_record() {
  ThermalBridgeRecord r;
  r.set_text("VersionTag", "2020");
  r.set_text("SetName", thermal_bridge::kDefaultSetName);
  for (std::size_t i = 0; i < thermal_bridge::kRows; ++i) {
    r.set_text("LinearName", "", i);
    r.set_text("PointName", "", i);
    // A factor of 1 leaves the product unreduced; the zero of a fresh record would cancel the row.
    r.set_f32("LinearFactorB", 1.0f, i);
    r.set_f32("PointFactorB", 1.0f, i);
  }
  return r;
}

double linear_bridge_h(const ThermalBridgeRecord& r, std::size_t i) {
  const double psi = r.f32("LinearPsi", i);
  // Only zero is excluded, so a negative psi lowers the total: L 10, psi -0.05 and b 1 give -0.5.
  if (!linear_used(r, i) || psi == 0) return 0.0;
  return static_cast<double>(r.f32("LinearLength", i)) * psi * r.f32("LinearFactorB", i);
}

double point_bridge_h(const ThermalBridgeRecord& r, std::size_t i) {
  const double chi = r.f32("PointChi", i);
  if (!point_used(r, i) || chi == 0) return 0.0;
  return chi * r.f32("PointFactorB", i);
}

double thermal_bridges_h(const ThermalBridgeRecord& r) {
  double sum = 0.0;
  for (std::size_t i = 0; i < thermal_bridge::kRows; ++i) sum += linear_bridge_h(r, i) + point_bridge_h(r, i);
  return sum;
}

bool is_form_empty(const ThermalBridgeRecord& r) {
  for (std::size_t i = 0; i < thermal_bridge::kRows; ++i) {
    // Either value is enough here: a used row with L 5 and psi 0 makes the form non-empty, yet it
    // is not counted below.
    if (linear_used(r, i) && (r.f32("LinearLength", i) > 0 || r.f32("LinearPsi", i) != 0)) return false;
    if (point_used(r, i) && r.f32("PointChi", i) != 0) return false;
  }
  return true;
}

CountedBridges counted_bridges(const ThermalBridgeRecord& r) {
  CountedBridges n;
  for (std::size_t i = 0; i < thermal_bridge::kRows; ++i) {
    // L may be 0, so a row can be counted while its heat transfer is 0.
    if (linear_used(r, i) && r.f32("LinearLength", i) >= 0 && r.f32("LinearPsi", i) != 0) ++n.linear;
    if (point_used(r, i) && r.f32("PointChi", i) != 0) ++n.point;
  }
  return n;
}

}  // namespace common::records

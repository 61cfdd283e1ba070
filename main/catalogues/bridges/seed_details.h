// seed_details.h: the illustrative changeable details shipped in the catalogue folder "CTB" (typical
// junctions: external corners, wall with roof, ceiling, balcony slab, floor on ground and internal wall,
// window jamb, head and sill) built from materials of the shipped material catalogue. Their psi values are computed by q_tornx through the wizard's own path (calculation
// input, q_tornx, psi evaluation); they illustrate the wizard and are no standard's tabulated values.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "main/catalogues/bridges/bridge_descriptor.h"
#include "main/catalogues/bridges/detail_editing.h"

namespace bridges {

struct SeedDetail {
  std::string stem;
  BridgeDescriptor descriptor;  // psi left to the calculation
  EditedDetail detail;
  // The regions are cut into this many strips each way before the mesh is built, so that the editor's
  // mesh is fine enough for psi to within 2 % (0: drawn as they stand).
  int meshCuts = 30;
};

std::vector<SeedDetail> IllustrativeDetails();

// Meshes the detail, writes "<stem>.apf", runs q_tornx on it (in the folder, under the stem), writes
// "<stem>.tep" and the descriptor with the computed psi; returns false on any failure. The
// calculation input file is removed afterwards.
bool WriteSeedDetail(const std::filesystem::path& folder, SeedDetail seed, const std::filesystem::path& qTornx);

}  // namespace bridges

// resistance_services.h: what the thermal-resistance calculator takes from other windows of the
// program: a material from the material catalogue, a composition from the construction catalogue, an
// equivalent conductivity from the layer conductivity window. An empty function means that the
// window is not available here.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace calculators {

struct TakenMaterial {
  std::string name;
  float thickness = 0;  // the chosen manufactured thickness [m]
  std::string lambda;   // as the catalogue shows it
};

// A construction of the construction catalogue in use mode, as texts of its window.
struct CatalogueConstruction {
  bool givenByLayers = true;
  struct Layer {
    bool included = false;
    std::string name, d, lambda;
  };
  std::array<Layer, 15> layers;
  std::string rs1, rs2, deltaU, name;
};

// The row of the calculator the conductivity window starts from, and the row before it.
struct ConductivityRequest {
  int row = 0;
  std::string name, d, lambda;
  std::optional<std::array<std::string, 3>> previous;  // name, d, λ of row - 1
  std::string uWhole;                                  // U of the whole composition ("###0.00"), or empty
};

struct ResistanceCalculatorServices {
  // Shows its own messages when the catalogue cannot be shown; nothing when nothing was taken.
  std::function<std::optional<TakenMaterial>()> chooseMaterial;
  // Nothing when the user returned without taking a construction.
  std::function<std::optional<CatalogueConstruction>()> chooseConstruction;
  // The conductivity text, nothing after Storno or a refused input.
  std::function<std::optional<std::string>(const ConductivityRequest&)> conductivity;
};

}  // namespace calculators

// material_chooser.h: a material taken from the material catalogue in its use mode, as every window that
// takes one sees it (the catalogues, the calculators and the pages), and the chooser such a window is
// handed. The program binds the chooser to the catalogue window (materials::ChooseMaterial); a window
// never includes the catalogue to take a material.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace materials {

// What a caller reads after a choice: texts as the window shows them, in the user's notation.
struct MaterialChoice {
  std::string name;
  float thickness = 0;  // the selected manufactured thickness in m, 0 without one
  std::string lambda, cp, rho, mu, mu_winter, mu_summer;
};

// Opens the material catalogue in use mode; nullopt when nothing was taken.
using MaterialChooser = std::function<std::optional<MaterialChoice>()>;

}  // namespace materials

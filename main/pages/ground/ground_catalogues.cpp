/*
 * Connects the ground-contact page to the catalogue windows by filling two functions of its
 * context. Each opens a window, gives nothing when no usable choice comes back, and otherwise
 * returns the construction's values or the material's conductivity.
 */
#include "main/pages/ground/ground_catalogues.h"

#include "common/number_text.h"
#include "main/catalogues/constructions/construction_catalogue.h"
#include "main/catalogues/constructions/construction_texts.h"
#include "main/catalogues/materials/material_catalogue.h"

namespace pages::ground {
namespace {

// A column the record lacks reads as empty text, the same as a column left blank.
std::string Column(const constructions::EditorRecord& values, const char* name) {
  const auto it = values.find(name);
  return it == values.end() ? std::string() : it->second;
}

}  // namespace

TakenConstruction GroundConstructionOf(const constructions::EditorRecord& values, char separator) {
  TakenConstruction taken;
  taken.u = Column(values, "U");
  // Only this kind of input brings its own surface resistances; otherwise rsi and rse keep the
  // defaults of TakenConstruction. U stays text, while these two are parsed with the caller's
  // decimal separator.
  if (Column(values, "TypZadaniNK") == constructions::texts::kOpaqueInput[0]) {
    taken.rsi = common::TextToNumber(Column(values, "Rsi"), separator);
    taken.rse = common::TextToNumber(Column(values, "Rse"), separator);
  }
  return taken;
}

void ConnectGroundCatalogues(GroundPageContext& context, vbf::Runtime& rt, shell::ShellState& shell) {
  // Both functions hold references to rt and shell, so these must outlive the context's use of
  // them.
  context.takeConstructionFromCatalogue = [&rt, &shell]() -> std::optional<TakenConstruction> {
    // The page's tag lets the catalogue offer its use button for opaque constructions only.
    const auto taken = constructions::ChooseConstruction(rt, shell, "FB5");
    if (!taken || taken->kind != common::records::CatalogueConstructionKind::Opaque) return std::nullopt;
    return GroundConstructionOf(taken->values, shell.decimalSeparator());
  };
  context.takeMaterialFromCatalogue = [&rt, &shell]() -> std::optional<std::string> {
    const auto chosen = materials::ChooseMaterial(rt, shell);
    if (!chosen) return std::nullopt;
    return chosen->lambda;
  };
}

}  // namespace pages::ground

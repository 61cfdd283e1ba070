/*
 * Translates movable shading devices to and from the rows of the user's catalogue table. Reading
 * goes through DeviceOf, while adding and replacing both go through Columns, so the two must stay
 * mirror images. A stored position or control-mode text that is not recognised is carried along
 * with the device and written back unchanged, unless the caller has cleared it.
 */
#include "main/catalogues/shading/movable_shading_catalogue.h"

namespace shading {
namespace {

namespace db = platform::db;
using pages::windows::MovableShadingInputs;

MovableShadingDevice DeviceOf(const db::RecordSet& rows) {
  MovableShadingDevice d;
  d.name = StoredName(RowText(rows, "Nazev"));
  d.comment = RowText(rows, "Poznamka");
  MovableShadingInputs& in = d.inputs;
  in.device = RowFlag(rows, "OknoStineno", 0);
  in.detailsKnown = RowFlag(rows, "ZnamyParametry", 0);
  in.lightTransmittance = static_cast<float>(RowNumber(rows, "CinProstupuSvetla", 1));
  in.shadingFactor = static_cast<float>(RowNumber(rows, "CinCloneni", 1));
  in.solarTransmittance = static_cast<float>(RowNumber(rows, "SolPropustnost", 0));
  in.solarReflectance = static_cast<float>(RowNumber(rows, "SolOdrazivost", 0.7));
  // A stored text that names no position or control mode leaves the window's choice as it was (-1).
  d.positionText = RowText(rows, "Umisteni");
  d.controlText = RowText(rows, "Ovladani");
  in.position = pages::windows::PositionOfCode(d.positionText);
  in.blinds45 = RowFlag(rows, "Zaluzie", 1);
  in.control = pages::windows::ControlModeOfText(d.controlText);
  return d;
}

// The values are matched by place to the column names in the constructor below, so a column added
// or moved there needs the same change here. The factors are floats widened to double: 0.7 is
// written as about 0.69999999.
std::vector<db::Value> Columns(const MovableShadingDevice& d) {
  const MovableShadingInputs& in = d.inputs;
  // Gives the text of the chosen value when the stored text is empty or recognised, otherwise the
  // stored text itself. An unrecognised text wins even over a valid choice, so whoever changes the
  // choice must empty the text first.
  const auto kept = [](const std::string& text, bool names_one, std::string_view chosen) {
    return names_one || text.empty() ? std::string(chosen) : text;
  };
  return {StoredName(d.name),
          StoredComment(d.comment),
          std::int64_t{in.device},
          std::int64_t{in.detailsKnown},
          static_cast<double>(in.lightTransmittance),
          static_cast<double>(in.shadingFactor),
          static_cast<double>(in.solarTransmittance),
          static_cast<double>(in.solarReflectance),
          // No position chosen and none stored: the column is left empty (NULL).
          in.position < 0 && d.positionText.empty()
              ? db::Value{}
              : db::Value{kept(d.positionText, pages::windows::PositionOfCode(d.positionText) >= 0,
                               pages::windows::PositionCode(in.position))},
          std::int64_t{in.blinds45},
          StoredName(kept(d.controlText, pages::windows::ControlModeOfText(d.controlText) >= 0,
                          pages::windows::ControlModeText(in.control)))};
}

}  // namespace

MovableShadingCatalogue::MovableShadingCatalogue(std::filesystem::path user_folder)
    : table_(kMovableShadingCatalogue, std::move(user_folder),
             {"Nazev", "Poznamka", "OknoStineno", "ZnamyParametry", "CinProstupuSvetla", "CinCloneni",
              "SolPropustnost", "SolOdrazivost", "Umisteni", "Zaluzie", "Ovladani"}) {}

std::optional<MovableShadingDevice> MovableShadingCatalogue::Find(std::string_view name) const {
  // The device is copied out inside the callback, while the row is at hand; if the callback is not
  // called, the result stays nullopt.
  std::optional<MovableShadingDevice> found;
  (void)table_.Find(name, [&found](const db::RecordSet& rows) { found = DeviceOf(rows); });
  return found;
}

CatalogueWrite MovableShadingCatalogue::Add(const MovableShadingDevice& device) { return table_.Add(Columns(device)); }

// `name` is the row's present name, and device.name may be a new one.
CatalogueWrite MovableShadingCatalogue::Replace(std::string_view name, const MovableShadingDevice& device) {
  return table_.Replace(name, Columns(device));
}

std::optional<std::string> FreeDeviceName(const MovableShadingCatalogue& catalogue, std::string name) {
  return FreeShadingName([&catalogue](std::string_view n) { return catalogue.IsNameTaken(n); }, std::move(name));
}

}  // namespace shading

// element_common.h: what every element builder of a zone's hourly model shares: appending an element
// to the zone's lists under their limits, the orientation table, the surface heat transfer
// coefficients, the limited reduction factor, the heat capacity of a mass class, the construction
// types of the task (compositions DT6, window types DT7, curtain-wall types DT8) looked up by name, and
// the transfer of a composition's layers into an opaque element (with the refusal of a layered element
// whose node model cannot be built).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/model/element_records.h"
#include "calc/numerics/node_models.h"
#include "common/records/composition_record.h"
#include "common/records/curtain_wall_type_record.h"
#include "common/records/window_type_record.h"

namespace calc {

struct Zone;
struct FloatRounding;

// Building variants of a calculation pass.
inline constexpr int kEvaluatedVariant = 1;
inline constexpr int kReferenceVariant = 2;
inline constexpr int kReferenceVariantABC = 3;  // reference building for NZEB 2022

// Texts the builders stop with when a zone holds more elements than the lists take.
[[nodiscard]] std::string OpaqueLimitMessage(int zone);
[[nodiscard]] std::string TransparentLimitMessage(int zone);

// Appends a cleared element to NK (PK) of `zone` (the zone's number is `zone_number`) and returns it; a
// 201st opaque (301st transparent) element stops the run with the limit text.
[[nodiscard]] OpaqueConstruction& AppendOpaqueElement(Zone& zone, int zone_number);
[[nodiscard]] TransparentConstruction& AppendTransparentElement(Zone& zone, int zone_number);

// Orientation code of a page record: 0..7 "V", "JV", "J", "JZ", "Z", "SZ", "S", "SV" with azimuths 90,
// 45, 0, -45, -90, -135, -180, 135 [deg] (south 0, east positive); any other code "H", 0.
struct PageOrientation {
  std::string Orient;
  float Azimut = 0.0f;
};
[[nodiscard]] PageOrientation OrientationFromCode(int code);

// hci, hri from Rsi and hce, hre from Rse (radiative parts 5.13 and 4.14 W/(m2 K), convective the rest).
template <class Element>
void SetSurfaceCoefficients(Element& e) {
  const ResistancePair inside = SplitResistanceByU(e.Rsi);
  e.hci = inside.first;
  e.hri = inside.second;
  const ResistancePair outside = SplitResistanceByU2(e.Rse);
  e.hce = outside.first;
  e.hre = outside.second;
}

// A record value rounded to an integer under the run's rounding (to nearest, upward once the zones are
// loaded); NaN gives 0 and values outside the int32 range are clamped to it.
[[nodiscard]] int32_t RoundedInteger(double x, const FloatRounding& rounding);

// b limited to -1..2; below -1 or NaN gives -1.
[[nodiscard]] float LimitReductionFactor(float b);

// Areal heat capacity [J/(m2 K)] of the heat-capacity class 0..4 of a composition given by its U:
// 50,000, 75,000, 110,000, 175,000, 250,000; 0 for any other class.
[[nodiscard]] float MassClassHeatCapacity(int heat_capacity_class);

// 1/U - Rsi - Rse when U > 0, else 1 [m2 K/W], stored under the run's rounding.
[[nodiscard]] float ResistanceFromU(float u, float rsi, float rse, const FloatRounding& rounding);

// Construction types of the task, found by the first record whose trimmed name equals the trimmed
// name sought. Each file is read once per builder call (a missing file holds no types; an unreadable
// one stops the run with the input-data message).
class ConstructionTypes {
 public:
  explicit ConstructionTypes(std::string task_prefix) : prefix_(std::move(task_prefix)) {}
  [[nodiscard]] const common::records::CompositionRecord* Composition(const std::string& name);
  [[nodiscard]] const common::records::WindowTypeRecord* WindowType(const std::string& name);
  [[nodiscard]] const common::records::CurtainWallTypeRecord* CurtainWallType(const std::string& name);

 private:
  std::string prefix_;
  std::optional<std::vector<common::records::CompositionRecord>> compositions_;
  std::optional<std::vector<common::records::WindowTypeRecord>> window_types_;
  std::optional<std::vector<common::records::CurtainWallTypeRecord>> curtain_wall_types_;
};

// Stops the run: record `record` (1-based) of `element_file` names in field `field` the type
// `type_name`, which `type_file` does not hold. An element left out of the model without a word
// would give results for a building that has lost a wall or a window.
[[noreturn]] void StopOnMissingType(const std::filesystem::path& element_file, std::size_t record,
                                    std::string_view field, const std::string& type_name,
                                    const std::filesystem::path& type_file);

// True when the composition is given by its U alone (its layers are not used).
[[nodiscard]] bool IsUOnlyComposition(const common::records::CompositionRecord& c);

// Layers 1..last_layer of the composition that are counted and not left out, in order, with the
// defaults of a missing value (thickness 0.01 m, conductivity 1.0, specific heat 1000, density 500),
// and the sum of their d·c·rho [J/(m2 K)].
struct CompositionLayers {
  std::vector<Layer> layers;
  float heat_capacity = 0.0f;
};
[[nodiscard]] CompositionLayers TakeCompositionLayers(const common::records::CompositionRecord& c,
                                                      int last_layer, const FloatRounding& rounding);

// Copies `layers` into Vrstva 1..n of the element (at most 15).
void CopyLayers(OpaqueConstruction& e, const std::vector<Layer>& layers);

// Rsi and Rse of the composition by its requirement-type code; unchanged for codes that name none.
void SetResistancesForType(OpaqueConstruction& e, const common::records::CompositionRecord& c);
// Rsi and Rse as the composition stores them.
void SetCompositionResistances(OpaqueConstruction& e, const common::records::CompositionRecord& c);

// Variant 1, layered composition: TypZadani 1 with the layers in Vrstva, N their number, Km 0, Trida 0;
// with `five_node` TypZadani 2, N 0, Km `heat_capacity` and Trida from the dynamic characteristics of
// the layers. An element whose node model cannot be built stops the run with a clear message: no
// layer at all, or more sub-layers than the node arrays hold.
void SetLayeredNodeModel(OpaqueConstruction& e, const std::vector<Layer>& layers, float heat_capacity,
                         bool five_node, int zone_number);

// Messages of layered elements that cannot be modelled.
[[nodiscard]] std::string NoLayerMessage(int zone, const std::string& element_name);
[[nodiscard]] std::string TooManySubLayersMessage(int zone, const std::string& element_name);

}  // namespace calc

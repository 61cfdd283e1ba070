// element_common.cpp: shared steps of the element builders (see element_common.h).
#include "calc/zones/element_common.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "calc/model/calc_record_files.h"
#include "calc/numerics/dynamic_thermal.h"
#include "calc/run/fatal_error.h"
#include "calc/zones/construction_type_codes.h"
#include "calc/model/run_context.h"
#include "calc/model/zone_data.h"

namespace calc {
namespace {

using common::records::CompositionRecord;
using common::records::CompositionRecordLayout;
using common::records::CurtainWallTypeRecord;
using common::records::CurtainWallTypeRecordLayout;
using common::records::WindowTypeRecord;
using common::records::WindowTypeRecordLayout;

constexpr const char* kCorrectInput = "\r\n\r\nVýpočet nelze provést, opravte prosím zadání.";

// The limit arrives as text, separate from the constants that the append functions compare with,
// so a changed limit has to be changed in both places.
std::string LimitMessage(int zone, const char* limit, const char* what) {
  return std::string("V zóně č.") + " " + std::to_string(zone) + " " + "je překročen maximální počet" + " " +
         limit + " " + what + "\r\n\r\n" +
         "Aby bylo možné provést výpočet, je nutné snížit počet konstrukcí (např. vhodným rozdělením zóny na dvě).";
}

// Serves the record types whose name field is "TypeName". An empty name is refused before the
// scan, so it cannot match a record that has no name itself. Among duplicates the first record
// wins. The pointer refers into `records` and holds only while that vector is unchanged.
template <class R>
const R* FindByName(const std::vector<R>& records, const std::string& name) {
  if (name.empty()) return nullptr;
  for (const R& r : records) {
    if (r.text("TypeName") == name) return &r;
  }
  return nullptr;
}

// A value that is not above 0 (or not a number) takes the default.
float PositiveOr(float value, float fallback) { return value > 0.0f ? value : fallback; }

}  // namespace

std::string OpaqueLimitMessage(int zone) {
  return LimitMessage(zone, "200", "neprůsvitných obalových konstrukcí.");
}

std::string TransparentLimitMessage(int zone) {
  return LimitMessage(zone, "300", "průsvitných obalových konstrukcí.");
}

OpaqueConstruction& AppendOpaqueElement(Zone& zone, int zone_number) {
  // Checked before the count is raised, so a refused element leaves PocetNK and the list as they
  // were. With a limit of 200, a count of 199 still passes and fills index 199.
  if (zone.PocetNK + 1 > kMaxOpaqueElements) throw FatalError(OpaqueLimitMessage(zone_number));
  ++zone.PocetNK;
  OpaqueConstruction& e = zone.NK[static_cast<std::size_t>(zone.PocetNK - 1)];
  // The slot is reset because builders set only some of the fields; without this, values left from
  // an earlier element would show through in the rest.
  e = OpaqueConstruction{};
  return e;
}

TransparentConstruction& AppendTransparentElement(Zone& zone, int zone_number) {
  if (zone.PocetPK + 1 > kMaxTransparentElements) throw FatalError(TransparentLimitMessage(zone_number));
  ++zone.PocetPK;
  TransparentConstruction& e = zone.PK[static_cast<std::size_t>(zone.PocetPK - 1)];
  e = TransparentConstruction{};
  return e;
}

PageOrientation OrientationFromCode(int code) {
  // The two tables run in parallel, so an entry must keep the same index in both: code 4 reads "Z"
  // and -90.
  static constexpr const char* kNames[] = {"V", "JV", "J", "JZ", "Z", "SZ", "S", "SV"};
  static constexpr float kAzimuths[] = {90.0f, 45.0f, 0.0f, -45.0f, -90.0f, -135.0f, -180.0f, 135.0f};
  if (code < 0 || code > 7) return {"H", 0.0f};
  return {kNames[code], kAzimuths[code]};
}

int32_t RoundedInteger(double x, const FloatRounding& rounding) {
  // NaN must be caught first: both range comparisons below are false for it, and converting it to
  // an integer is undefined.
  if (std::isnan(x)) return 0;
  // Rounding comes before the range check, since it can itself carry a value over the edge:
  // 2147483647.4 rounded to nearest fits, rounded upward it becomes 2147483648 and is clamped.
  const double r = rounding.ToInteger(x);
  if (r < -2147483648.0) return INT32_MIN;
  if (r > 2147483647.0) return INT32_MAX;
  return static_cast<int32_t>(r);
}

float LimitReductionFactor(float b) {
  // The negated comparison is also true for NaN, which `b < -1` would let through. So 0.5 stays, 3
  // becomes 2 and -1.5 becomes -1.
  if (!(b >= -1.0f)) return -1.0f;
  return b > 2.0f ? 2.0f : b;
}

float MassClassHeatCapacity(int heat_capacity_class) {
  static constexpr float kCapacity[] = {50000.0f, 75000.0f, 110000.0f, 175000.0f, 250000.0f};
  if (heat_capacity_class < 0 || heat_capacity_class > 4) return 0.0f;
  return kCapacity[heat_capacity_class];
}

float ResistanceFromU(float u, float rsi, float rse, const FloatRounding& rounding) {
  // Written as a negation so that NaN takes the default of 1 along with zero and negative U.
  if (!(u > 0.0f)) return 1.0f;
  // Computed in double and rounded once at the end. U = 0.4 with 0.13 and 0.04 gives 2.5 - 0.17 =
  // 2.33.
  return rounding.ToSingle(1.0 / static_cast<double>(u) - static_cast<double>(rsi) - static_cast<double>(rse));
}

const CompositionRecord* ConstructionTypes::Composition(const std::string& name) {
  // The optional tells "not read yet" from "read and empty", so a file without records is not read
  // again. It is filled once and then left alone, which keeps returned pointers valid as long as
  // this object lives. Compositions carry their name in "Nazev", hence a loop of their own instead
  // of FindByName.
  if (!compositions_) compositions_ = ReadCalcRecords<CompositionRecordLayout>(TaskFileOf<CompositionRecordLayout>(prefix_));
  if (name.empty()) return nullptr;
  for (const CompositionRecord& r : *compositions_) {
    if (r.text("Nazev") == name) return &r;
  }
  return nullptr;
}

const WindowTypeRecord* ConstructionTypes::WindowType(const std::string& name) {
  if (!window_types_) window_types_ = ReadCalcRecords<WindowTypeRecordLayout>(TaskFileOf<WindowTypeRecordLayout>(prefix_));
  return FindByName(*window_types_, name);
}

const CurtainWallTypeRecord* ConstructionTypes::CurtainWallType(const std::string& name) {
  if (!curtain_wall_types_) {
    curtain_wall_types_ = ReadCalcRecords<CurtainWallTypeRecordLayout>(TaskFileOf<CurtainWallTypeRecordLayout>(prefix_));
  }
  return FindByName(*curtain_wall_types_, name);
}

void StopOnMissingType(const std::filesystem::path& element_file, std::size_t record, std::string_view field,
                       const std::string& type_name, const std::filesystem::path& type_file) {
  // An empty name gets its own wording, so the message does not quote an empty type.
  const std::string type_text = type_name.empty() ? "nezadaný typ" : "typ „" + type_name + "“";
  throw FatalError("Soubor vstupních dat „" + element_file.filename().string() + "“, záznam č. " +
                   std::to_string(record) + ": položka " + std::string(field) + " odkazuje na " + type_text +
                   ", který soubor „" + type_file.filename().string() + "“ neobsahuje.\r\nVýpočet nelze provést.");
}

bool IsUOnlyComposition(const CompositionRecord& c) { return c.i16("ZadaniU") != 0; }

// `last_layer` counts from 1, the record's arrays from 0; 0 or less gives no layers. It must not
// exceed the number of layers a record holds.
CompositionLayers TakeCompositionLayers(const CompositionRecord& c, int last_layer, const FloatRounding& rounding) {
  CompositionLayers out;
  double sum = 0.0;
  for (int i = 0; i < last_layer; ++i) {
    const auto k = static_cast<std::size_t>(i);
    // Skipped layers leave no gap: the ones kept move together, so an index in the result need not
    // be the layer's index in the record.
    if (c.i16("Pouzit", k) != 1 || c.i16("Nezapocitat", k) != 0) continue;
    Layer layer;
    layer.Nazev = c.text("NazevVrstvy", k);
    layer.D = PositiveOr(c.f32("D", k), 0.01f);
    layer.La = PositiveOr(c.f32("La", k), 1.0f);
    layer.C = PositiveOr(c.f32("C", k), 1000.0f);
    layer.Ro = PositiveOr(c.f32("Ro", k), 500.0f);
    // Uses the values after defaults, so a layer with missing data still adds heat capacity; one
    // with all of them missing adds 0.01 · 1000 · 500 = 5000.
    sum += static_cast<double>(layer.D) * layer.C * layer.Ro;
    out.layers.push_back(std::move(layer));
  }
  out.heat_capacity = rounding.ToSingle(sum);
  return out;
}

void CopyLayers(OpaqueConstruction& e, const std::vector<Layer>& layers) {
  // Layers beyond the size of Vrstva are not copied, and slots after the last copied one keep
  // their content, so the element should be freshly cleared.
  const std::size_t n = std::min(layers.size(), e.Vrstva.size());
  for (std::size_t i = 0; i < n; ++i) e.Vrstva[i] = layers[i];
}

void SetResistancesForType(OpaqueConstruction& e, const CompositionRecord& c) {
  const auto r = SurfaceResistancesForType(c.text("KodTypu"), c.i16("SmerToku"), c.i16("Dvouplastova"));
  // The element keeps the Rsi and Rse it had, so a caller must set its preset values before this
  // call.
  if (!r) return;
  e.Rsi = r->Rsi;
  e.Rse = r->Rse;
}

void SetCompositionResistances(OpaqueConstruction& e, const CompositionRecord& c) {
  e.Rsi = c.f32("Rsi");
  e.Rse = c.f32("Rse");
}

// Call it after e.Nazev is set, because both refusals quote the name. The layers are copied for
// either model, although the five-node one reports N = 0 and works from `heat_capacity` and the
// class.
void SetLayeredNodeModel(OpaqueConstruction& e, const std::vector<Layer>& layers, float heat_capacity,
                         bool five_node, int zone_number) {
  if (layers.empty()) throw FatalError(NoLayerMessage(zone_number, e.Nazev));
  CopyLayers(e, layers);
  if (five_node) {
    e.TypZadani = 2;
    e.N = 0;
    e.Km = heat_capacity;
    e.Trida = MassClassNumber(DynamicThermalCharacteristics(layers));
    return;
  }
  // The limit applies to the sub-layers into which the layers are divided, not to the layers, so a
  // construction of few layers can still be refused. The five-node model returns earlier and is
  // not subject to it.
  if (SubLayerCountAtTarget(layers) > kMaxSubLayers) {
    throw FatalError(TooManySubLayersMessage(zone_number, e.Nazev));
  }
  e.TypZadani = 1;
  e.N = static_cast<int32_t>(layers.size());
  e.Km = 0.0f;
  e.Trida = 0;
}

std::string NoLayerMessage(int zone, const std::string& element_name) {
  return std::string("V zóně č.") + " " + std::to_string(zone) + " " + "nemá konstrukce" + " \"" + element_name +
         "\" " + "žádnou započítanou vrstvu, ze které by bylo možné sestavit její výpočetní model." + kCorrectInput;
}

std::string TooManySubLayersMessage(int zone, const std::string& element_name) {
  return std::string("V zóně č.") + " " + std::to_string(zone) + " " + "se konstrukce" + " \"" + element_name +
         "\" " + "dělí na více než 30 dílčích vrstev, které výpočetní model nedokáže pojmout." + kCorrectInput;
}

}  // namespace calc

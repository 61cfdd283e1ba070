// composition_record.h: CompositionRecord, one construction type (a composition of up to 15 layers or a
// directly entered U) per record of the task-wide file base + "DT6" (22,228 bytes). Envelope records
// refer to a type by its name, the first field.
//
// Layer arrays have 20 slots (the page uses 0..14 for layers 1..15, slots 15..19 are carried as read);
// the layer-in-use flags and the layer names have 19. Per-layer tables (layer i, column k) are stored
// with the layer varying fastest: at_layer(i, k) gives the element index.
#pragma once

#include <cstddef>
#include <cstdint>

#include "common/records/record.h"

namespace common::records {

struct CompositionRecordLayout {
  static constexpr std::string_view kName = "CompositionRecord";
  static constexpr std::string_view kFileSuffix = "DT6";
  static constexpr std::size_t kLength = 22228;
  static constexpr Field kFields[] = {
      text("Nazev", 0, 150),                  // name of the type, stored untrimmed; the key of references
      text("Rezerva1", 150, 150),             // reserved, carried as read
      text("Rezerva2", 300, 150),             // reserved, carried as read
      text("Rezerva3", 450, 10),              // reserved, carried as read
      i16("TypKce", 460),                     // list index of the requirement type; in old records the kind
      bytes("Mezera1", 462, 2),               // alignment gap, carried as read
      f32("DeltaU", 464),                     // U surcharge for anchors and inverted roofs [W/(m²·K)]
      i16("Pouzit", 468, 19),                 // per layer: 1 = the row is in use
      bytes("Mezera2", 506, 2),               // alignment gap, carried as read
      text("NazevVrstvy", 508, 100, 19),      // per layer: name (the tables call it Nazev as well)
      text("Verze", 2408, 100),               // version tag, written as "v2022"
      f32("D", 2508, 20),                     // per layer: thickness [m]
      f32("La", 2588, 20),                    // per layer: design thermal conductivity [W/(m·K)]
      f32("C", 2668, 20),                     // per layer: specific heat capacity [J/(kg·K)]
      f32("Ro", 2748, 20),                    // per layer: density [kg/m³]
      // The first 80 bytes of the reserved block hold the layers' diffusion resistance factor, which
      // the composition import and the catalogue read; the page carries it as read.
      f32("Mi", 2828, 20),                    // per layer: diffusion resistance factor μ [-]
      bytes("Rezerva4", 2908, 536),           // reserved, carried as read
      f32("Rsi", 3444),                       // internal surface resistance [m²·K/W]
      f32("Rse", 3448),                       // external surface resistance [m²·K/W]
      bytes("Rezerva5", 3452, 270),           // reserved, carried as read
      bytes("Rezerva6", 3722, 4),             // reserved, carried as read
      i16("VyjmutaVrstva", 3726),             // 0-based layer the input protocol leaves out (ground, > 1.9 m)
      i16("VypL_Volby", 3728, 20 * 6),        // (layer, 0..5) options of the conductivity calculation; 0 = PvL
      f32("VypL_Vzduch", 3968, 20 * 14),      // (layer, 0..13) air-layer and point-bridge parameters
      f32("VypL_Rozmery", 5088, 20 * 8),      // (layer, 0..7) dimensions of bridges, profiles, anchors [m]
      text("VypL_Texty", 5728, 30, 20 * 10),  // (layer, 0..9) material names of the conductivity calculation
      f32("VypL_Hodnoty", 11728, 20 * 22),    // (layer, 0..21) conductivities, thicknesses, counts
      f32("VypL_C", 13488, 20 * 6),           // (layer, material 0..5) specific heat capacity [J/(kg·K)]
      f32("VypL_Ro", 13968, 20 * 6),          // (layer, material 0..5) density [kg/m³]
      i16("VypL_Volby2", 14448, 20 * 6),      // (layer, 0..5) further options; 5 = PvD (tapered layer)
      f32("Spad1", 14688, 20 * 20),           // (layer, part 0..19) area of a tapered-layer part [m²]
      f32("Spad2", 16288, 20 * 20),           // (layer, part) effective thickness [m], > 0 = part in use
      f32("Spad3", 17888, 20 * 20),           // (layer, part) thermal conductivity [W/(m·K)]
      i16("RezervaVrstvy1", 19488, 20 * 2),   // per layer, reserved: moves with its layer
      i32("RezervaVrstvy2", 19568, 20 * 16),  // per layer, reserved 4-byte values: moves with its layer
      i16("RezervaVrstvy3", 20848, 20 * 2),   // per layer, reserved: moves with its layer
      i16("RezervaVrstvy4", 20928, 20),       // per layer, reserved: moves with its layer
      i16("RezervaVrstvy5", 20968, 20 * 2),   // per layer, reserved: moves with its layer
      i32("Barva", 21048, 20),                // per layer: fill colour, RGB or kNoFillColour
      text("BarvaPopis", 21128, 30, 20),      // per layer: description of the fill
      bytes("Rezerva7", 21728, 96),           // reserved, carried as read
      f32("Uprimo", 21824),                   // directly entered U, used when ZadaniU = 1 [W/(m²·K)]
      f32("UN20", 21828),                     // required value U,N,20 [W/(m²·K)]
      f32("Emisivita", 21832),                // emissivity of the external surface
      f32("Rezerva8", 21836),                 // reserved, carried as read (0 in a blank record)
      f32("Rezerva9", 21840),                 // reserved, carried as read (20 in a blank record)
      f32("Alfa", 21844),                     // solar absorptance of the external surface
      bytes("Rezerva10", 21848, 82),          // reserved, carried as read
      i16("Nezapocitat", 21930, 20),          // per layer: 1 = not counted in R and U
      i16("ZadaniU", 21970),                  // CompositionInput
      i16("Pouzito", 21972),                  // 1 = used by an envelope construction of the task
      i16("SmerToku", 21974),                 // HeatFlowDirection
      i16("Dvouplastova", 21976),             // 1 = double-shell construction (ventilated outer skin)
      i16("ZmenaNZU", 21978),                 // changed construction and subsidy, list index 0..4
      bytes("Rezerva11", 21980, 4),           // reserved, carried as read
      i16("RezervaVrstvy6", 21984, 20),       // per layer, reserved, carried as read
      i16("CharakterKce", 22024),             // MassCharacter
      i16("Usporadani", 22026),               // LayerArrangement
      text("KodTypu", 22028, 10),             // requirement-type code (WallExtH22, RoofFlat11, IndivInput ...)
      text("Rezerva12", 22038, 90),           // reserved, carried as read
      text("Rezerva13", 22128, 100),          // reserved, carried as read
  };
};

using CompositionRecord = Record<CompositionRecordLayout>;

// The version tag the system writes into every construction type it stores.
inline constexpr std::string_view kCompositionRecordVersion = "v2022";

// Layer slots of the per-layer arrays, and the layers the construction-type page uses.
inline constexpr std::size_t kLayerSlots = 20;
inline constexpr std::size_t kUsedLayers = 15;

// Barva of a layer drawn without fill: the system colour &H80000002.
inline constexpr std::int32_t kNoFillColour = static_cast<std::int32_t>(0x80000002u);

// Element index of (layer i in 0..19, column k) in the per-layer tables: i + 20k.
constexpr std::size_t at_layer(std::size_t i, std::size_t k) { return i + kLayerSlots * k; }

// Codes of ZadaniU.
enum class CompositionInput : std::int16_t { Layers = 0, DirectU = 1 };

// Codes of SmerToku.
enum class HeatFlowDirection : std::int16_t { Downwards = 0, Upwards = 1, Undetermined = 2 };

// Codes of CharakterKce.
enum class MassCharacter : std::int16_t { VeryLight = 0, Light = 1, MediumHeavy = 2, Heavy = 3, VeryHeavy = 4 };

// Codes of Usporadani (where the massive layers lie).
enum class LayerArrangement : std::int16_t {
  MassInsideInsulationOutside = 0,
  InsulationInsideMassOutside = 1,
  InsulationBetweenMassiveLayers = 2,
  SimilarMassThroughout = 3,
  MassInTheMiddle = 4,
};

// Which layout a record's version tag stands for, by its first five characters: "v2022" the current
// one; "v2020" the same layout whose ZmenaNZU, Alfa, CharakterKce and Usporadani are not yet meaningful;
// anything else an older record whose requirement code, Dvouplastova and SmerToku follow from TypKce.
enum class CompositionVersion { Current, V2020, Older };
[[nodiscard]] CompositionVersion composition_version(const CompositionRecord& r);

// The record of a blank construction type: the version tag, blank name, layer names, code and fill
// descriptions, no layer in use, emissivity 0.9, absorptance 0.6, no fill colour for layers 1..15, a
// medium-heavy mass character and similar mass throughout, Rezerva9 20, everything else 0 (the reserved
// blocks zero bytes).
[[nodiscard]] CompositionRecord new_composition_record();

}  // namespace common::records

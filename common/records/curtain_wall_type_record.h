// curtain_wall_type_record.h: CurtainWallTypeRecord, one curtain-wall type of the task-wide file
// base + "DT8" (2,626 bytes per type). Curtain walls, zone interfaces and unheated spaces refer to a
// type by its name; the calculation module reads only SolarTransmittance from this file.
#pragma once

#include <string_view>

#include "common/records/record.h"

namespace common::records {

struct CurtainWallTypeRecordLayout {
  static constexpr std::string_view kName = "CurtainWallTypeRecord";
  static constexpr std::string_view kFileSuffix = "DT8";
  static constexpr std::size_t kLength = 2626;
  static constexpr Field kFields[] = {
      text("TypeName", 0, 150),
      text("VersionTag", 150, 10),             // "v2022"
      i16("InputMethod", 160),                 // 0 detailed parts, 1 U of the section entered directly
      f32("USection", 162),                    // U of the characteristic section [W/(m2K)]
      f32("Tilt", 166),                        // from the horizontal [deg], 0..90
      f32("AreaTransparent", 170),             // of the section [m2]
      f32("AreaOpaque", 174),                  // of the section [m2]
      i16("UDistribution", 178),               // 0 transparent U entered, 1 opaque U entered
      f32("UTransparent", 180),                // [W/(m2K)]
      f32("UOpaque", 184),                     // [W/(m2K)]
      f32("SolarTransmittance", 188),          // g of the transparent part
      f32("GlazingFactor", 192),               // share of glass in the transparent part, 0..1
      i16("MullionCountIndex", 196),           // 0..2 = "2", "3", "4" mullions
      i16("TransomCountIndex", 198),           // 0..2 = "2", "3", "4" transoms
      f32("RowHeight", 200, 3),                // field rows, top to bottom [m]
      f32("ColumnWidth", 212, 3),              // field columns, left to right [m]
      i16("FieldKind", 224, 9),                // field 3 x column + row: 0 glazing, 1 panel, 2 window
      f32("MullionWidth", 242),                // visible width [m]
      f32("TransomWidth", 246),                // [m]
      f32("FrameWidth", 250),                  // of a window frame [m]
      f32("UMullion", 254),                    // [W/(m2K)]
      f32("UTransom", 258),
      f32("UFrame", 262),
      f32("UGlazing", 266),
      f32("UPanel", 270),
      f32("PsiGlazingProfile", 274),           // glazing / mullion or transom [W/(m.K)]
      f32("PsiGlazingFrame", 278),             // glazing / window frame
      f32("PsiFrameProfile", 282),             // window frame / mullion or transom
      f32("PsiPanelProfile", 286),             // panel / mullion or transom
      f32("JointLength", 290),                 // sash joints [m] (Slovak rules)
      f32("JointPermeability", 294),           // i,LV (Slovak rules), 0..0.001
      i16("UsedFlag", 298),                    // 1 when some zone's envelope names the type
      f32("SectionWidth", 300),                // [m]
      f32("EmissivityGlazing", 304),
      f32("EmissivityPanel", 308),
      text("RequirementCode", 312, 10),        // "CurtainW11", "IndivInput", ...
      f32("URequiredTransparent", 322),        // U,N,20 [W/(m2K)]
      f32("URequiredOpaque", 326),             // U,N,20 [W/(m2K)]
      f32("ChangeStatus", 330),                // list position 0..4, held as a Single
      f32("Absorptance", 334),                 // of the outer panel surface
      f32("IncidenceAngleOption", 338),        // check box held as a Single
      f32("PaneCountIndex", 342),              // list position: panes = value + 1
      f32("CoatingType", 346),                 // list position 0..11
      bytes("Reserve", 350, 776),              // reserved, carried as read
      text("ReserveTexts", 1126, 150, 10),     // reserved, carried as read
  };
};

using CurtainWallTypeRecord = Record<CurtainWallTypeRecordLayout>;

inline constexpr std::string_view kCurtainWallTypeVersionTag = "v2022";

// True when the record carries the current layout (first five characters of `VersionTag` "v2022");
// of an older record the glazing options (Absorptance .. CoatingType) are not used.
[[nodiscard]] bool has_current_curtain_wall_type_version(const CurtainWallTypeRecord& r);

// Copies the reserved areas (Reserve, ReserveTexts) of `from` into `to`: a form given new values keeps
// the reserved bytes it was read with.
void copy_curtain_wall_type_reserves(const CurtainWallTypeRecord& from, CurtainWallTypeRecord& to);

// The remembered component values of the page that a blank type starts from (their defaults when the
// settings hold none).
struct CurtainWallTypeDefaults {
  float mullion_width = 0.05f;         // cw_bm [m]
  float transom_width = 0.05f;         // cw_bt [m]
  float frame_width = 0.12f;           // cw_bf [m]
  float u_mullion = 1.5f;              // cw_Um [W/(m2K)]
  float u_transom = 1.5f;              // cw_Ut
  float u_frame = 1.8f;                // cw_Uf
  float u_glazing = 0.9f;              // cw_Ug
  float u_panel = 0.2f;                // cw_Up
  float psi_glazing_profile = 0.12f;   // cw_PsiGT [W/(m.K)]
  float psi_glazing_frame = 0.08f;     // cw_PsiGF
  float psi_frame_profile = 0.11f;     // cw_PsiFT
  float psi_panel_profile = 0.2f;      // cw_PsiPT
};

// The record of a new, blank type: the first requirement code "CurtainW11" with its required values.
[[nodiscard]] CurtainWallTypeRecord new_curtain_wall_type_record(const CurtainWallTypeDefaults& defaults = {});

}  // namespace common::records

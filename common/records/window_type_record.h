// window_type_record.h: WindowTypeRecord, one window or door type of the task-wide file base + "DT7"
// (2,564 bytes per type). Openings, unheated spaces and zone interfaces refer to a type by its name and
// carry copies of its values; the calculation module and the input protocol read the file directly.
#pragma once

#include <string_view>

#include "common/records/record.h"

namespace common::records {

struct WindowTypeRecordLayout {
  static constexpr std::string_view kName = "WindowTypeRecord";
  static constexpr std::string_view kFileSuffix = "DT7";
  static constexpr std::size_t kLength = 2564;
  static constexpr Field kFields[] = {
      text("TypeName", 0, 150),              // the key by which every other file refers to the type
      f32("Width", 150),                     // [m]
      f32("Height", 154),                    // [m]
      f32("Uw", 158),                        // U of the window [W/(m2K)]
      f32("UwStandard", 162),                // Uw converted to the standard size [W/(m2K)]
      i16("UInputMode", 166),                // WindowUInputMode
      f32("SolarTransmittance", 168),        // total solar energy transmittance g of the glazing
      f32("GlazingCorrection", 172),         // glazed share of the window area, 0..1
      f32("JointLen", 176),                  // joint length [m] (Slovak regulations)
      f32("JointPermeability", 180),         // [m2/(s.Pa^0.67)]
      f32("Slope", 184),                     // [deg], 90 = vertical
      i16("FramePercentKnown", 188),         // 1: FramePercent is a share in %, 0: a mean frame width
      i16("FramePercentStandard", 190),      // 1: the frame share applies to the standard size
      f32("FramePercent", 192),              // frame share [%] or mean frame width [m]
      i16("SashLayout", 196),                // 0..3 = 1..4 sashes
      i16("HasTransoms", 198),
      f32("TransomChoice", 200),             // list position of the transom count, held as a Single
      i16("StandardSizeKind", 204),          // standard size 0..3
      i16("StandardSizeMethod", 206),        // 0 per EN ISO 10077, 1 from the maker's declared value
      f32("Ag", 208),                        // glazing area [m2]
      f32("Ug", 212),                        // [W/(m2K)]
      i16("HasSecondGlazing", 216),
      f32("Ag2", 218),                       // [m2]
      f32("Ug2", 222),                       // [W/(m2K)]
      f32("Af", 226),                        // frame area [m2]
      f32("Uf", 230),                        // [W/(m2K)]
      f32("Lg", 234),                        // glazing edge length [m]
      f32("PsiG", 238),                      // [W/(m.K)]
      i16("VariablePsiG", 242),              // 1: a second glazing-edge kind (Lg2, PsiG2)
      f32("Lg2", 244),                       // [m]
      f32("PsiG2", 248),                     // [W/(m.K)]
      f32("ConversionAg", 252),              // [m2]
      f32("ConversionUg", 256),              // [W/(m2K)]
      f32("MakerUw", 260),                   // U declared by the maker [W/(m2K)]
      f32("FrameWidth", 264),                // mean frame width derived by the page, as txtSirkaRamu shows it [mm]
      f32("Used", 268),                      // 1 when an envelope element uses the type
      f32("Emissivity", 272),                // of the exterior glazing surface
      f32("UN20", 276),                      // the type's own required U [W/(m2K)]
      f32("SecondIsPanel", 280),             // 1: the second kind is an opaque panel
      f32("RenovationStatus", 284),          // list position 0..4 (-1 none), held as a Single
      f32("IncidenceAngleEffect", 288),      // 1: solar gains follow the actual angle of incidence
      f32("PaneCount", 292),                 // list position: panes = value + 1
      f32("CoatingKind", 296),               // list position 0..11 (window_coating_text)
      bytes("Reserve1", 300, 364),           // 91 Singles, reserved, carried as read
      bytes("Reserve2", 664, 400),           // 100 Singles, reserved, carried as read
      text("TypeCode", 1064, 10),            // requirement type code, e.g. "WinExtVe11"
      text("VersionTag", 1074, 10),          // "v2022"
      text("Reserve3", 1084, 130),           // reserved, carried as read
      text("Reserve4", 1214, 150, 9),        // reserved, carried as read
  };
};

using WindowTypeRecord = Record<WindowTypeRecordLayout>;

// `UInputMode`: how the U of the window is given.
enum class WindowUInputMode : int16_t {
  Detailed = 0,           // calculated from glazing, frame and glazing edge
  DirectForSize = 1,      // entered for these dimensions
  DirectWithoutSize = 2,  // entered without regard to dimensions; Width and Height are not propagated
};

inline constexpr std::string_view kWindowTypeVersionTag = "v2022";

// Which layout generation a record was written by, from the first five characters of `VersionTag`.
enum class WindowTypeVersion { V2022, V2020, Older };
[[nodiscard]] WindowTypeVersion window_type_version(const WindowTypeRecord& r);

// The requirement type code a window type gets from its slope alone (a record older than "v2020", a
// type taken from a window-type text file): vertical "WinExtVe11" from 45 degrees on (45 itself
// included), else sloped "WinExtSl11"; a build of another requirement edition than "2011" (trimmed)
// gets "WinExtVe22" and "WinExtSl22" by the same limit.
[[nodiscard]] std::string_view window_type_code_from_slope(float slope_deg, std::string_view edition = "2011");

// Text of a `CoatingKind` list position (0..11); "" for any other value.
[[nodiscard]] std::string_view window_coating_text(int coating_kind);

// The page settings a blank type takes its frame and glazing values from (their defaults when the
// settings hold none).
struct WindowTypeDefaults {
  float ug = 1.1f;                // UgForUw [W/(m2K)], also ConversionUg
  float uf = 1.8f;                // UfForUw [W/(m2K)]
  float psi_g = 0.1f;             // PsiForUw [W/(m.K)]
  bool frame_as_percent = false;  // UseProcForUw
  float frame_percent = 30.0f;    // ProcAfForUw [%]
  float frame_width = 0.12f;      // bfForUw [m]
  bool percent_for_standard_size = true;  // StandProc
};

// The record of a new, blank type. `UN20` and `FrameWidth` are whatever the page's fields held when
// it was cleared; callers without a page pass 0.
[[nodiscard]] WindowTypeRecord new_window_type_record(const WindowTypeDefaults& defaults = {},
                                                     float un20 = 0.0f, float frame_width = 0.0f);

}  // namespace common::records

// requirement_types.h: the requirement-type codes of constructions, openings and curtain walls
// ("WallExtH11", "RoofFlat22", "IndivInput", ...) and the required heat transfer coefficients they
// select: UN,20 for 20 °C, UN for the zone's design interior temperature and the recommended Urec, all
// W/(m2K). Two sets: suffix "11" for the 2011 edition of the standard, "22" for the 2022 edition;
// "CoolCham11" and "IndivInput" belong to both and have no standard requirement (-100). Every envelope
// page, type page and the calculation module takes these values from here.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include <filesystem>
#include <string_view>

namespace common {

// The three values of a code. Functions that do not know a code leave them as they were.
struct RequiredU {
  float un20 = 0.0f;
  float un = 0.0f;
  float urec = 0.0f;
};

// All three values of an element without a standard requirement (the user enters them).
inline constexpr float kNoRequirement = -100.0f;

// The edition of the standard the main program is built for. With "2011" the pages offer and compute
// the 2011 set only; with "2022" codes ending in "22" (and the two shared codes) use the 2022 rules.
inline constexpr std::string_view kStandardEdition = "2011";

// String-table ids of the code texts ("WallExtH11 stěna vnější ..."), by the groups the type pages
// list in their code choices.
struct TextIdRange {
  int first;
  int last;
};
inline constexpr TextIdRange kConstructionCodeTexts2011{18821, 18845};
inline constexpr TextIdRange kOpeningCodeTexts2011{18860, 18867};
inline constexpr TextIdRange kCurtainWallCodeTexts2011{18871, 18874};
inline constexpr TextIdRange kConstructionCodeTexts2022{19460, 19479};
inline constexpr TextIdRange kOpeningCodeTexts2022{19480, 19484};
inline constexpr TextIdRange kCurtainWallCodeTexts2022{19485, 19485};

// The code texts a type page offers in its code list, in order, for a build of `edition` (trimmed):
// under "2011" the whole 2011 group; under another edition the 2022 group first, then the two codes
// both editions share (the last two of the 2011 group, "CoolCham11" and "IndivInput"), then the
// remaining 2011 codes.
[[nodiscard]] std::vector<int> OfferedCodeTextIds(TextIdRange group2011, TextIdRange group2022,
                                                  std::string_view edition = kStandardEdition);

// The description of a code (trimmed, letter case counts) among the code texts of `ranges`: the entry
// from its 12th character on; "" for a code in none of them.
[[nodiscard]] std::string RequirementCodeText(std::string_view code, std::initializer_list<TextIdRange> ranges);

// Sets the values of a code of the 2011 set ("CurtainW11" from the glazed fraction fw, 0..1; other
// codes ignore fw), -100 three times for "CoolCham11" and "IndivInput". The code is compared after
// trimming blanks, with letter case. False (values unchanged) for any other code, 2022 codes included.
bool GetRequiredU2011(std::string_view code, double fw, RequiredU& values);

// The same for the 2022 set ("CurtWall22" from fw).
bool GetRequiredU2022(std::string_view code, double fw, RequiredU& values);

// True when a caller built for `edition` computes `code` with the 2022 functions: only under "2022",
// and then for codes ending in "22" and for "IndivInput" and "CoolCham11".
bool UsesEdition2022Rules(std::string_view code, std::string_view edition = kStandardEdition);

// GetRequiredU2011 or GetRequiredU2022, as UsesEdition2022Rules decides.
bool GetRequiredU(std::string_view code, double fw, RequiredU& values, std::string_view edition = kStandardEdition);

// The temperature factor e1 of the reference values: 1 within 18..22 °C, otherwise 16 / |theta_i - 4|
// (1.75 at exactly 4 °C), held to 0.75..1.75. Pages, protocols and the calculation all take it from here.
[[nodiscard]] double ReferenceTemperatureFactor(double theta_i);

// The factor of the 2011 correction: 16 / (theta_i - 4) above 5 °C outside 18..22 °C, not limited;
// otherwise 1.
[[nodiscard]] double RequiredUTemperatureFactor2011(double theta_i);

// Correction of the 2011 edition for the design interior temperature theta_i [°C]: nothing (not even
// rounding) for theta_i <= 5 or 18 <= theta_i <= 22; otherwise both values times 16 / (theta_i - 4),
// rounded by RoundRequiredU. UN,20 is never corrected.
void CorrectRequiredU2011(float theta_i, float& un, float& urec);

// Correction of the 2022 edition: outside 18..22 °C both values times e1 = 16 / |theta_i - 4| (1.75 at
// exactly 4 °C) limited to 0.75..1.75; then, in every case, rounded to 2 decimals (ties to even).
void CorrectRequiredU2022(float theta_i, float& un, float& urec);

// The matching correction for a code, as UsesEdition2022Rules decides.
void CorrectRequiredU(std::string_view code, float theta_i, float& un, float& urec,
                      std::string_view edition = kStandardEdition);

// The value rounded to `decimals` places, a tie going to the even digit; a tie is one of the value's
// decimal text of seven significant digits (0.315 gives 0.32, 0.525 gives 0.52).
[[nodiscard]] double RoundHalfEvenDecimal(double value, int decimals);

// Rounding of a corrected 2011 value: below 0.4 to 2 decimals, from 2 on to 1 decimal, in between to
// the grid of 0.05 by the last hundredth (0, 1, 2 down; 3 to 7 to 5; 8, 9 up). Ties round to even.
float RoundRequiredU(float u);

// The override by the task's own window type: reads the window types of base + "DT7" (`task_base` is
// the task path without its extension, ending with the dot). The first type with a U above 0 and a
// non-empty name equal to `type_name` (trimmed, ignoring case) decides: when its own required value
// differs from values.un20 by more than 0.001 and values.un20 is above 0, UN,20 becomes the type's value
// and UN and Urec are scaled by the same ratio. True when the values were changed. A missing, empty or
// unreadable file, or no matching type, changes nothing.
bool ApplyWindowTypeRequirement(const std::filesystem::path& task_base, std::string_view type_name,
                                RequiredU& values);

// Linear interpolation y2 + (x2 - x) (y1 - y2) / (x2 - x1); 0 when x1 = x2.
float Interpolate(float x1, float y1, float x2, float y2, float x);

}  // namespace common

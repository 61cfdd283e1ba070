/*
 * Turns a requirement code into its required U-values and adapts them to a zone. A lookup first
 * fills RequiredU, from a table or, for curtain walls, from the glazed fraction; a correction then
 * scales UN and Urec by the interior temperature and rounds them, leaving UN,20 alone.
 * UsesEdition2022Rules makes the choice of edition for both steps, so the same code and edition
 * should be passed to each. A window type of the task can replace the looked-up values, and the
 * text functions serve the code lists of the pages.
 */
#include "common/requirement_types.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "common/file_paths.h"
#include "common/records/record_file.h"
#include "common/records/window_type_record.h"
#include "common/string_table.h"
#include "platform/text/decimal_text.h"
#include "platform/text/fixed_text.h"

namespace common {
namespace {

// Holds no UN, because UN starts out equal to UN,20 and departs from it only through the
// temperature correction.
struct CodeValues {
  std::string_view code;
  float un20;
  float urec;
};

constexpr std::string_view kCoolChamber = "CoolCham11";
constexpr std::string_view kIndividual = "IndivInput";
constexpr std::string_view kCurtainWall2011 = "CurtainW11";
constexpr std::string_view kCurtainWall2022 = "CurtWall22";

// The curtain wall is missing here because its values depend on fw. The array size must match the
// number of rows: a larger one would add an entry with an empty code and zero values, which a
// blank code would then match.
constexpr std::array<CodeValues, 29> kCodes2011 = {{
    {"WallExtH11", 0.30f, 0.25f}, {"WallExtL11", 0.30f, 0.20f}, {"RoofSlop11", 0.30f, 0.20f},
    {"RoofFlat11", 0.24f, 0.16f}, {"FloorExt11", 0.24f, 0.16f}, {"FloorAtt11", 0.30f, 0.20f},
    {"WallAttH11", 0.30f, 0.25f}, {"WallAttL11", 0.30f, 0.20f}, {"FloorGro11", 0.45f, 0.30f},
    {"WallGrou11", 0.45f, 0.30f}, {"CeilIntU11", 0.60f, 0.40f}, {"WallIntU11", 0.60f, 0.40f},
    {"CeilIntT11", 0.75f, 0.50f}, {"WallIntT11", 0.75f, 0.50f}, {"CeilTemE11", 0.75f, 0.50f},
    {"WallTemE11", 0.75f, 0.50f}, {"FloorTeG11", 0.85f, 0.60f}, {"WallTemG11", 0.85f, 0.60f},
    {"WallNeig11", 1.05f, 0.70f}, {"Ceil_10C11", 1.05f, 0.70f}, {"Wall_10C11", 1.30f, 0.90f},
    {"Ceil_5C_11", 2.20f, 1.45f}, {"Wall_5C_11", 2.70f, 1.80f}, {"WinExtVe11", 1.50f, 1.20f},
    {"WinExtSl11", 1.40f, 1.10f}, {"DoorExtV11", 1.70f, 1.20f}, {"WinDoHTe11", 3.50f, 2.30f},
    {"WinDoTeE11", 3.50f, 2.30f}, {"WinExtST11", 2.60f, 1.70f},
}};

// Urec of the 2022 set is 0.7 UN,20 throughout; the table keeps the stored values as given.
constexpr std::array<CodeValues, 25> kCodes2022 = {{
    {"WallExtH22", 0.30f, 0.21f},  {"WallExtL22", 0.30f, 0.21f},  {"RoofSlop22", 0.30f, 0.21f},
    {"RoofFlat22", 0.24f, 0.168f}, {"FloorExt22", 0.24f, 0.168f}, {"FloorGro22", 0.45f, 0.315f},
    {"WallGrou22", 0.45f, 0.315f}, {"FloorCrw22", 0.30f, 0.21f},  {"FloorAtt22", 0.30f, 0.21f},
    {"WallAttH22", 0.30f, 0.21f},  {"WallAttL22", 0.30f, 0.21f},  {"Ceil_IUh22", 0.85f, 0.595f},
    {"Wall_IUh22", 0.85f, 0.595f}, {"Ceil_IUu22", 0.30f, 0.21f},  {"Wall_IUu22", 0.30f, 0.21f},
    {"WallNeig22", 1.05f, 0.735f}, {"Ceil_10C22", 1.05f, 0.735f}, {"Wall_10C22", 1.30f, 0.91f},
    {"Ceil_5C_22", 2.20f, 1.54f},  {"Wall_5C_22", 2.70f, 1.89f},  {"WinExtVe22", 1.50f, 1.05f},
    {"WinExtSl22", 1.50f, 1.05f},  {"DoorExtV22", 1.70f, 1.19f},  {"WinDoHUh22", 3.00f, 2.10f},
    {"WinDoHUu22", 1.50f, 1.05f},
}};

void SetAll(RequiredU& values, float un20, float urec) {
  values.un20 = un20;
  values.un = un20;
  values.urec = urec;
}

// The shared codes without a standard requirement, and the fixed values of a table.
bool SetFromTable(std::string_view code, std::span<const CodeValues> table, RequiredU& values) {
  // Checked before the table, so both editions know these two codes although neither table lists
  // them.
  if (code == kCoolChamber || code == kIndividual) {
    SetAll(values, kNoRequirement, kNoRequirement);
    return true;
  }
  const auto it = std::find_if(table.begin(), table.end(), [code](const CodeValues& c) { return c.code == code; });
  if (it == table.end()) return false;
  SetAll(values, it->un20, it->urec);
  return true;
}

}  // namespace

// The table's 0.315 is a tie although the single nearest to it lies a hair below the halfway point.
double RoundHalfEvenDecimal(double value, int decimals) {
  return platform::text::round_decimal_text(value, decimals, platform::text::HalfRounding::kToEven);
}

std::string RequirementCodeText(std::string_view code, std::initializer_list<TextIdRange> ranges) {
  const std::string_view wanted = platform::text::trim_blanks(code);
  // Without this return, a blank code would match a string-table entry that is empty or starts
  // with ten blanks.
  if (wanted.empty()) return {};
  for (const TextIdRange range : ranges)
    for (int id = range.first; id <= range.last; ++id) {
      const std::string entry = str(id);
      // An entry carries its code in the first 10 characters, then one separator, then the
      // description from index 11. A code longer than 10 characters can therefore never match, and
      // an entry without a description gives "".
      if (platform::text::trim_blanks(std::string_view(entry).substr(0, std::min<std::size_t>(10, entry.size()))) == wanted)
        return entry.size() > 11 ? entry.substr(11) : std::string();
    }
  return {};
}

std::vector<int> OfferedCodeTextIds(TextIdRange group2011, TextIdRange group2022, std::string_view edition) {
  std::vector<int> ids;
  const auto add = [&ids](int first, int last) {
    for (int id = first; id <= last; ++id) ids.push_back(id);
  };
  if (platform::text::trim_blanks(edition) == "2011") {
    add(group2011.first, group2011.last);
  } else {
    add(group2022.first, group2022.last);
    // Relies on the 2011 group ending with the two shared codes. For the curtain walls the order
    // becomes 19485, then 18873 and 18874, then 18871 and 18872, so no id appears twice.
    add(group2011.last - 1, group2011.last);
    add(group2011.first, group2011.last - 2);
  }
  return ids;
}

bool GetRequiredU2011(std::string_view code, double fw, RequiredU& values) {
  code = platform::text::trim_blanks(code);
  if (code == kCurtainWall2011) {
    // The two branches meet at fw = 0.5, where both give 1.0; Urec is 0.7 there.
    const double un = fw <= 0.5 ? 0.3 + 1.4 * fw : 0.7 + 0.6 * fw;
    SetAll(values, static_cast<float>(un), static_cast<float>(0.2 + fw));
    return true;
  }
  return SetFromTable(code, kCodes2011, values);
}

bool GetRequiredU2022(std::string_view code, double fw, RequiredU& values) {
  code = platform::text::trim_blanks(code);
  if (code == kCurtainWall2022) {
    const auto un = static_cast<float>(fw <= 0.5 ? 0.25 + 1.2 * fw : 0.7 + 0.6 * fw);
    // Urec is derived from UN after its conversion to single precision, so the two stored values
    // keep the ratio 0.7. For fw = 0.2, UN is 0.49 and Urec 0.343.
    SetAll(values, un, static_cast<float>(0.7 * static_cast<double>(un)));
    return true;
  }
  return SetFromTable(code, kCodes2022, values);
}

bool UsesEdition2022Rules(std::string_view code, std::string_view edition) {
  if (edition != "2022") return false;
  code = platform::text::trim_blanks(code);
  return code.ends_with("22") || code == kIndividual || code == kCoolChamber;
}

bool GetRequiredU(std::string_view code, double fw, RequiredU& values, std::string_view edition) {
  // Under "2022" a code ending in "11" still takes its 2011 values. Under "2011" a code such as
  // "WallExtH22" reaches the 2011 lookup, is not found there and returns false.
  return UsesEdition2022Rules(code, edition) ? GetRequiredU2022(code, fw, values)
                                             : GetRequiredU2011(code, fw, values);
}

double ReferenceTemperatureFactor(double theta_i) {
  if (theta_i >= 18.0 && theta_i <= 22.0) return 1.0;
  // The separate case for 4 °C avoids a division by zero and gives the upper limit directly.
  // Examples: 24 °C gives 0.8, 10 °C gives 2.67 held to 1.75, and 30 °C gives 0.62 raised to 0.75.
  const double e1 = theta_i == 4.0 ? 1.75 : 16.0 / std::fabs(theta_i - 4.0);
  return std::clamp(e1, 0.75, 1.75);
}

double RequiredUTemperatureFactor2011(double theta_i) {
  // Excluding 5 °C and below keeps the divisor above 1, so the factor stays positive and below 16.
  if (theta_i <= 5.0 || (theta_i >= 18.0 && theta_i <= 22.0)) return 1.0;
  return 16.0 / (theta_i - 4.0);
}

void CorrectRequiredU2011(float theta_i, float& un, float& urec) {
  // A factor of 1 would not be enough here, since the rounding below would still change the
  // values; the return keeps them exactly as they were.
  if (theta_i <= 5.0f || (theta_i >= 18.0f && theta_i <= 22.0f)) return;
  const double factor = RequiredUTemperatureFactor2011(theta_i);
  // At 15 °C the factor is 16 / 11, so UN 0.30 becomes 0.436 and rounds to 0.45, while Urec 0.25
  // becomes 0.364 and rounds to 0.36.
  un = RoundRequiredU(static_cast<float>(un * factor));
  urec = RoundRequiredU(static_cast<float>(urec * factor));
}

void CorrectRequiredU2022(float theta_i, float& un, float& urec) {
  if (theta_i < 18.0f || theta_i > 22.0f) {
    const double e1 = ReferenceTemperatureFactor(theta_i);
    un = static_cast<float>(e1 * un);
    urec = static_cast<float>(e1 * urec);
  }
  // Rounding also applies within 18 to 22 °C: a Urec of 0.168 from the table becomes 0.17 although
  // no factor was applied.
  un = static_cast<float>(RoundHalfEvenDecimal(un, 2));
  urec = static_cast<float>(RoundHalfEvenDecimal(urec, 2));
}

void CorrectRequiredU(std::string_view code, float theta_i, float& un, float& urec, std::string_view edition) {
  if (UsesEdition2022Rules(code, edition)) {
    CorrectRequiredU2022(theta_i, un, urec);
  } else {
    CorrectRequiredU2011(theta_i, un, urec);
  }
}

float RoundRequiredU(float u) {
  if (u < 0.4f) return static_cast<float>(RoundHalfEvenDecimal(u, 2));
  if (u >= 2.0f) return static_cast<float>(RoundHalfEvenDecimal(u, 1));
  // lround is needed because the product can fall just short of a whole number: 1.15 * 100.0 is
  // slightly below 115, and plain truncation would give 114.
  const auto hundredths = static_cast<long>(std::lround(RoundHalfEvenDecimal(u, 2) * 100.0));
  const long last_digit = hundredths % 10;
  long grid = hundredths - last_digit;
  // Traced: 1.98 has last digit 8 and goes from 190 up to 200, giving 2.0; 1.97 goes to 195 and
  // 0.42 down to 40.
  if (last_digit >= 8) {
    grid += 10;
  } else if (last_digit >= 3) {
    grid += 5;
  }
  return static_cast<float>(static_cast<double>(grid) / 100.0);
}

bool ApplyWindowTypeRequirement(const std::filesystem::path& task_base, std::string_view type_name,
                                RequiredU& values) {
  using records::WindowTypeRecordLayout;
  const std::filesystem::path file = task_base.string() + std::string(WindowTypeRecordLayout::kFileSuffix);
  auto types = records::read_records<WindowTypeRecordLayout>(file);
  if (!types) return false;  // missing or unreadable: the stored requirement stands
  const std::string wanted = UpperCaseText(platform::text::trim_blanks(type_name));
  for (const auto& type : *types) {
    const std::string name = type.text("TypeName");  // trimmed on read
    // Types without a positive U or without a name are passed over before the comparison, so a
    // blank type_name can never match a nameless type.
    if (type.f32("Uw") <= 0.0f || name.empty()) continue;
    if (UpperCaseText(name) != wanted) continue;
    const float own_un = type.f32("UN20");
    // The first matching type ends the search even when it changes nothing. The second condition
    // protects the division below and leaves elements without a requirement (-100) alone.
    if (std::fabs(own_un - values.un20) <= 0.001f || values.un20 <= 0.0f) return false;
    const float ratio = own_un / values.un20;
    values.un20 = own_un;
    // Scaling keeps a temperature correction already contained in UN. With UN,20 1.5 and an own
    // value of 1.2 the ratio is 0.8, so UN 1.70 becomes 1.36; the result is not rounded again.
    values.un *= ratio;
    values.urec *= ratio;
    return true;
  }
  return false;
}

float Interpolate(float x1, float y1, float x2, float y2, float x) {
  if (x1 == x2) return 0.0f;
  // Points outside x1 to x2 are extrapolated, not held to the ends: through (0, 10) and (10, 20),
  // x = 4 gives 14 and x = 12 gives 22.
  return y2 + (x2 - x) * (y1 - y2) / (x2 - x1);
}

}  // namespace common

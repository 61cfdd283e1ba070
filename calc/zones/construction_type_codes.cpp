// construction_type_codes.cpp: the table of requirement type codes.
#include "calc/zones/construction_type_codes.h"

#include <array>

namespace calc {
namespace {

// Each rule decides which inputs SurfaceResistancesForType reads: the cavity flag counts only
// under kVentilated, the heat-flow direction only under kDirection, and kFixed depends on the row
// alone.
enum class ResistanceRule {
  kVentilated,  // Rsi = r; Rse = r with a ventilated cavity, else 0.04
  kFixed,       // Rsi = r, Rse = r_e
  kDirection,   // by the heat-flow direction of a horizontal interior construction
  kNone,        // openings and curtain walls: unchanged
};

// One row serves codes that share rule, resistances and group. Codes and texts point at string
// literals, so a row stays valid for the whole run.
struct TypeRow {
  std::array<std::string_view, 8> codes;  // unused entries empty
  ResistanceRule rule;
  // Read under kVentilated and kFixed; rows of the other two rules hold 0 here, which never
  // reaches a result.
  float r;
  // Read under kFixed alone. The 0 in a kVentilated row is a filler, since there Rse comes from r
  // or 0.04.
  float r_e;
  const char* caption;
  const char* group;
};

constexpr const char* kWalls = "Stěny vnější";
constexpr const char* kRoofs = "Střechy";
constexpr const char* kFloorsOutside = "Podlahy nad venkovním prostorem";
constexpr const char* kUnheated = "Konstrukce k nevytápěným prostorům";
constexpr const char* kGround = "Konstrukce k zemině";
constexpr const char* kNeighbour = "Konstrukce k sousední budově";
constexpr const char* kOpenings = "Výplně otvorů";
constexpr const char* kCurtainWalls = "Lehký obvodový plášť";

using R = ResistanceRule;

// A code stands in one row, and the search takes the first match. A row's resistances and group
// are independent: CoolCham11 has resistances but empty texts, while the opening rows have a group
// but no resistances. Caption and group must not be null, because the functions below build a
// std::string from them.
constexpr std::array<TypeRow, 23> kRows = {{
      {{"WallExtH11", "WallExtH22", "WallExtL11", "WallExtL22"}, R::kVentilated, 0.13f, 0, kWalls, "EXT"},
      {{"RoofSlop11", "RoofSlop22", "RoofFlat11", "RoofFlat22"}, R::kVentilated, 0.10f, 0, kRoofs, "EXT"},
      {{"FloorExt11", "FloorExt22"}, R::kVentilated, 0.17f, 0, kFloorsOutside, "EXT"},
      {{"FloorAtt11", "FloorAtt22"}, R::kFixed, 0.10f, 0.10f, kUnheated, "NEVYT"},
      {{"WallAttH11", "WallAttH22", "WallAttL11", "WallAttL22"}, R::kFixed, 0.13f, 0.13f, kUnheated, "NEVYT"},
      {{"FloorGro11", "FloorGro22"}, R::kFixed, 0.17f, 0.0f, kGround, "ZEM"},
      {{"WallGrou11", "WallGrou22"}, R::kFixed, 0.13f, 0.0f, kGround, "ZEM"},
      {{"FloorCrw22"}, R::kFixed, 0.17f, 0.17f, kGround, "ZEM"},
      {{"CeilIntU11", "Ceil_IUh22", "Ceil_IUu22"}, R::kDirection, 0, 0, kUnheated, "NEVYT"},
      {{"WallIntU11", "Wall_IUh22", "Wall_IUu22"}, R::kFixed, 0.13f, 0.13f, kUnheated, "NEVYT"},
      {{"CeilIntT11"}, R::kDirection, 0, 0, kUnheated, "NEVYT"},
      {{"WallIntT11"}, R::kFixed, 0.13f, 0.13f, kUnheated, "NEVYT"},
      {{"CeilTemE11"}, R::kVentilated, 0.10f, 0, kRoofs, "EXT"},
      {{"WallTemE11"}, R::kVentilated, 0.13f, 0, kWalls, "EXT"},
      {{"FloorTeG11"}, R::kFixed, 0.17f, 0.0f, kGround, "ZEM"},
      {{"WallTemG11"}, R::kFixed, 0.13f, 0.0f, kGround, "ZEM"},
      {{"WallNeig11", "WallNeig22"}, R::kFixed, 0.13f, 0.13f, kNeighbour, "SOUS"},
      {{"Ceil_10C11", "Ceil_10C22", "Ceil_5C_11", "Ceil_5C_22"}, R::kDirection, 0, 0, kNeighbour, "SOUS"},
      {{"Wall_10C11", "Wall_10C22", "Wall_5C_11", "Wall_5C_22"}, R::kFixed, 0.13f, 0.13f, kNeighbour, "SOUS"},
      {{"CoolCham11", "IndivInput"}, R::kFixed, 0.13f, 0.04f, "", ""},
      {{"WinExtVe11", "WinExtVe22", "WinExtSl11", "WinExtSl22", "WinDoTeE11", "WinExtST11", "DoorExtV11",
        "DoorExtV22"},
       R::kNone, 0, 0, kOpenings, "EXT"},
      {{"WinDoHTe11", "WinDoHUh22", "WinDoHUu22"}, R::kNone, 0, 0, kUnheated, "NEVYT"},
      {{"CurtainW11", "CurtWall22"}, R::kNone, 0, 0, kCurtainWalls, "EXT"},
}};

// Strips blanks only, not tabs or other white space. " FloorTeG11 " gives first = 1 and last = 10,
// so substr takes 10 characters. The result is a view into the caller's text and must not outlive
// it.
std::string_view Trimmed(std::string_view code) {
  const auto first = code.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const auto last = code.find_last_not_of(' ');
  return code.substr(first, last - first + 1);
}

const TypeRow* FindRow(std::string_view code) {
  const std::string_view key = Trimmed(code);
  // Needed because unused entries of `codes` are empty views: an empty key would equal the fifth
  // entry of the first row and pass for an exterior wall.
  if (key.empty()) return nullptr;
  for (const TypeRow& row : kRows) {
    for (std::string_view candidate : row.codes) {
      if (candidate == key) return &row;
    }
  }
  return nullptr;
}

// Every direction yields a pair, so a code under kDirection never leaves the caller with its
// preset values, whatever number the record holds.
SurfaceResistances ByDirection(int heat_flow_direction) {
  if (heat_flow_direction == 0) return {0.17f, 0.17f};
  if (heat_flow_direction == 1) return {0.10f, 0.10f};
  return {0.17f, 0.10f};
}

}  // namespace

std::optional<SurfaceResistances> SurfaceResistancesForType(std::string_view code, int heat_flow_direction,
                                                            int ventilated_cavity) {
  const TypeRow* row = FindRow(code);
  if (row == nullptr) return std::nullopt;
  switch (row->rule) {
    // With r = 0.13 an unventilated wall gets 0.13/0.04 and one with a ventilated cavity
    // 0.13/0.13. Any non-zero flag counts as ventilated.
    case R::kVentilated: return SurfaceResistances{row->r, ventilated_cavity != 0 ? row->r : 0.04f};
    case R::kFixed: return SurfaceResistances{row->r, row->r_e};
    case R::kDirection: return ByDirection(heat_flow_direction);
    // A known opening code ends with the same empty result as an unknown one; the caller cannot
    // tell them apart here, only by the group functions.
    case R::kNone: break;
  }
  return std::nullopt;
}

std::string ConstructionGroupCaption(std::string_view code) {
  const TypeRow* row = FindRow(code);
  // An unknown code and a code without a group both give an empty string, so an empty result does
  // not prove that the code is unknown.
  return row ? row->caption : "";
}

std::string ConstructionGroupCode(std::string_view code) {
  const TypeRow* row = FindRow(code);
  return row ? row->group : "";
}

}  // namespace calc

// construction_list_elements.h: the constructions of a zone's element files as the construction lists
// of the protocol and the results see them. One record gives one element (opaque construction, window,
// the ground constructions of each method), up to twenty (the interior constructions and openings of a
// detailed unheated-space record) or three (a curtain wall: the main element and its transparent and
// opaque parts). Each element carries the values that the heat transfer step wrote back into the record
// for the evaluated building and both reference buildings, its group title, boundary code and row code.
// The values are read by the named fields of the record layouts in common/records.
#pragma once

#include <string>
#include <vector>

#include "common/records/curtain_wall_record.h"
#include "common/records/floor_record.h"
#include "common/records/opaque_record.h"
#include "common/records/transparent_record.h"
#include "common/records/unheated_space_record.h"

namespace calc {

inline constexpr const char* kGroupExternalWalls = "Stěny vnější";
inline constexpr const char* kGroupRoofs = "Střechy";
inline constexpr const char* kGroupFloorsOverExterior = "Podlahy nad venkovním prostorem";
inline constexpr const char* kGroupGround = "Konstrukce k zemině";
inline constexpr const char* kGroupUnheatedSpaces = "Konstrukce k nevytápěným prostorům";
inline constexpr const char* kGroupNeighbourBuilding = "Konstrukce k sousední budově";
inline constexpr const char* kGroupOpenings = "Výplně otvorů";
inline constexpr const char* kGroupCurtainWalls = "Lehký obvodový plášť";
inline constexpr const char* kTransparentPartSuffix = " - @#$TRANSPARENT@#$";
inline constexpr const char* kOpaquePartSuffix = " - @#$OPAQUE@#$";

// One element of a construction list.
struct ListElement {
  std::string Name;      // the element's name field, trimmed (the last 148 characters where asked)
  std::string Group;     // group title
  std::string Boundary;  // "EXT", "ZEM", "NEVYT", "SOUS"
  std::string IdCode;    // "SV", "ST", ...; empty for the part rows of a curtain wall
  float A = 0, U = 0, Uref = 0, Urq = 0, Urc = 0, Ht = 0, UN20 = 0, HtN20 = 0, Loss = 0;
  float HtRef = 0, HtAbc = 0;  // Ht in the reference building and in the NZEB 2022 reference building
  int ChangeState = 0;   // 0..3
  bool IsPart = false;   // a part row of a curtain wall: not counted in the register lists
  std::string RowSuffix; // what follows the type name in the row name (the part rows of a curtain wall)
  // The change argument of the rows: the change flag (state 1 or 2) of a main row, the state of a part.
  [[nodiscard]] int ChangedArgument() const { return IsPart ? ChangeState : (ChangeState == 1 || ChangeState == 2); }
};

// The design temperatures that the single-construction test of an unheated-space record needs.
struct SpaceTestTemperatures {
  float Internal = 20;  // element 0 of the zone's vyt_Ti
  float External = -15; // the task's design external temperature
};

// Elements of an opaque construction record (S); none when it is not in use or A x U x b is not above 0.
[[nodiscard]] std::vector<ListElement> OpaqueListElements(const common::records::OpaqueRecord& r);
// Elements of a ground-contact record (P): the directly given construction or those of methods 0 to 3.
[[nodiscard]] std::vector<ListElement> GroundListElements(const common::records::FloorRecord& r);

// What of an unheated-space record (Z) a pass takes.
enum class SpaceElementKind {
  Constructions,         // interior construction slots and the single construction, full names
  WindowOpenings,        // interior opening slots (full names) and the single construction (last 148)
  CurtainWallOpenings,   // interior opening slots and the single construction, both last 148
};
[[nodiscard]] std::vector<ListElement> SpaceListElements(const common::records::UnheatedSpaceRecord& r,
                                                         SpaceElementKind kind, SpaceTestTemperatures t);
// Elements of a window or door record (O).
[[nodiscard]] std::vector<ListElement> WindowListElements(const common::records::TransparentRecord& r);
// The main element and the two part elements of a curtain wall record (C).
[[nodiscard]] std::vector<ListElement> CurtainWallListElements(const common::records::CurtainWallRecord& r);

// Names compared as the lists compare them: trimmed, letters a..z as capitals, nothing else changed.
[[nodiscard]] std::string ListNameKey(std::string_view name);

}  // namespace calc

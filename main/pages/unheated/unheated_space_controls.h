// unheated_space_controls.h: the unheated-space page's controls as data. The four item groups (opaque
// constructions and openings on the interior and the exterior side, ten items each, one item per tab)
// and the two bridge tables share control arrays: an item's controls carry the item's control index
// (0..9, 30..39, 200..209, 210..219; bridges 10..19, 220..229) or an index of their own group (0..9 or
// an offset, as cmbMenenaKce 11 + i). Each group is a table of lines (caption and control, the order
// on the tab) and a table of record cells (control, record field, display pattern); the page creates
// its controls, lays them out, shows and gathers the record from these tables.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <optional>
#include <string_view>

#include "main/ui/record_field_slot.h"

namespace pages::unheated {

inline constexpr int kItems = 10;

enum class Kind { Text, Combo, Check, Label, List, Button, Toolbar };

// One control of an item: control array `name`, element `offset` + item position (per-group arrays)
// or `offset` + the group's base (arrays shared by the groups, offset 0).
struct ItemControl {
  std::string_view name;
  Kind kind;
  int offset = 0;
  bool perGroup = false;  // indexed by the position (plus offset) instead of base + position
  [[nodiscard]] int index(int base, int position) const { return (perGroup ? offset : base + offset) + position; }
};

// Where a line stands on its item tab: the left or right column, or across the tab below both.
enum class Place { Left, Right, Wide };

// A line on an item tab: a caption (label `label`, string `textId`) and up to two controls; a line
// without a caption holds only its controls.
struct ItemLine {
  ItemControl label;  // kind Label; name "" for a line without a caption
  int textId;
  ItemControl first;
  ItemControl second{};
  Place place = Place::Left;
  // The unit label after the line's last box and, on a line of two boxes, the "/" label between them.
  ItemControl unit{};
  std::string_view unitText{};
  ItemControl slash{};
};

// How a record field is shown and gathered.
enum class Cell {
  Number,          // "pattern", TextToNumber back
  PositiveNumber,  // shown only when above 0 (the requirement handler's value stays otherwise)
  Text,            // trimmed both ways
  RawText,         // stored as typed (bridge designations)
  Check,           // 1 when ticked
  ListIndex,       // the combo box's ListIndex
  Caption,         // a label's caption as a number ("pattern")
};

struct RecordCell {
  ItemControl control;
  std::string_view field;  // UnheatedSpaceRecord field (an array of ten)
  Cell cell;
  std::string_view pattern = {};
};

enum class Group { OpaqueInterior, GlazedInterior, BridgeInterior, OpaqueExterior, GlazedExterior, BridgeExterior };

struct ItemGroup {
  Group group;
  int base;                  // control index of the first item
  std::string_view tabStrip;  // SSTab4..SSTab7 ("" for the bridge tables)
  std::span<const ItemLine> lines;
  std::span<const ItemControl> hidden;  // controls that hold values but are not shown
  std::span<const RecordCell> cells;
};

// The six groups in the order a form shows them (openings before the opaque constructions on each
// side, as the window lists of the opaque constructions name openings).
[[nodiscard]] std::span<const ItemGroup> ItemGroups();
[[nodiscard]] const ItemGroup& GroupOf(Group group);

// The header's number boxes txtNumber(0..10): record field and display pattern.
struct HeaderNumber {
  int index;
  std::string_view field;
  std::string_view pattern;
  bool onlyPositive = false;
};
[[nodiscard]] std::span<const HeaderNumber> HeaderNumbers();

// The grid grdLOP's four columns (glazed and opaque area of a curtain-wall section, U,N,20 of the type
// and of its opaque part): fields of the approximate construction (row 1) and of the interior glazed
// items (rows 2..11).
inline constexpr std::string_view kApproxCurtainWallFields[] = {"ApproxCwGlazedA", "ApproxCwOpaqueA", "ApproxCwUN20",
                                                               "ApproxCwOpaqueUN20"};
inline constexpr std::string_view kGlazedCurtainWallFields[] = {"GlazedCwGlazedA_i", "GlazedCwOpaqueA_i",
                                                               "GlazedCwUN20_i", "GlazedCwOpaqueUN20_i"};

// The item fields marked when left outside their usual limits: the field's array, its marker's array
// (same index), the quantity's text id and the limits.
struct ItemMarker {
  std::string_view field, marker;
  int textId;
  float lower, upper;
  enum Rows { Any, Items, Bridges } rows = Any;
};
[[nodiscard]] const ItemMarker* MarkerOf(std::string_view field, bool bridgeRow);

// The lock signs of the opening rows' values their type fixes: the area (interior and exterior
// openings) and the glazing factor (exterior openings), same index as their field.
inline constexpr std::string_view kAreaLock = "imgLockA", kGlazingLock = "imgLockFglaz";
// The field a lock sign of `index` stands beside; none where the row has no such lock.
[[nodiscard]] std::optional<std::string_view> LockedFieldOf(std::string_view lock, int index);
// The lock sign beside the field `field` of `index`; none where it has none.
[[nodiscard]] std::optional<std::string_view> LockOfField(std::string_view field, int index);

// The stored inputs of the ground-reduction calculator (its txtNumber indexes) and their fields.
inline constexpr int kGroundValueInputs[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18, 19, 20, 24};
[[nodiscard]] std::string GroundValueField(int input);

// Element `element` of the UnheatedSpaceRecord field `name` (a table fault throws).
[[nodiscard]] FieldSlot Slot(std::string_view name, std::size_t element = 0);

}  // namespace pages::unheated

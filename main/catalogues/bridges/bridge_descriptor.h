// bridge_descriptor.h: the descriptor "<stem>.psi" of a catalogue detail: name, kind, category, for a
// changeable detail the reference block of its psi evaluation (points as axis numbers of its detail
// file, groups of two points with their length lists), the three transmittances (external, internal,
// overall internal dimensions; chi for a point bridge) and the description. Lines end in CR LF; the
// numbers are written with "." and read with "." or ",".
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace bridges {

enum class DetailType { Standard = 0, Changeable = 1, Own = 2 };

struct LengthList {
  std::vector<std::pair<int, int>> segments;  // (from point, to point), 1-based, at most 5
};

struct TransmittanceGroup {
  int pointA = 0, pointB = 0;      // 1-based points of the block
  std::array<LengthList, 3> lists;  // external, internal, overall internal
};

struct ReferenceBlock {
  std::vector<std::pair<int, int>> points;  // (vertical axis, horizontal axis), 1-based, at most 100
  std::vector<TransmittanceGroup> groups;   // at most 5
};

struct BridgeDescriptor {
  std::string name, kind, category;
  ReferenceBlock reference;  // only for the kind "CHANGEABLE"
  std::array<float, 3> psi{};
  std::string description;
};

inline constexpr const char* kKindChangeable = "Changeable";
inline constexpr const char* kKindOwn = "JPG";

// The kind compared trimmed and upper-cased: "CHANGEABLE" 1, "JPG" 2, anything else 0.
DetailType TypeOfKind(std::string_view kind);
// Whether the kind belongs to the tree of the type ("NONCHANGEABLE" and "3D" to tree 0).
bool KindInTree(std::string_view kind, DetailType type);
bool IsPointBridge(std::string_view kind);  // "3D"

enum class DescriptorRead {
  Read,
  Unreadable,      // missing or cut short
  TooManyPoints,   // "Příliš velký počet uzlů!"
  TooManyGroups,   // "Příliš velký počet součinitelů prostupu tepla!"
  TooManyLengths,  // "Příliš velký počet délek příslušných k součiniteli prostupu!"
};
DescriptorRead ReadDescriptor(const std::filesystem::path& path, BridgeDescriptor& out);

// The descriptor's lines; `psiPattern` formats the transmittances ("###0.00#" for an own detail,
// empty for the plain Single text of a changeable one), always with a point.
std::vector<std::string> DescriptorLines(const BridgeDescriptor& d, std::string_view psiPattern);

}  // namespace bridges

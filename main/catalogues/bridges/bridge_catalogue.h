// bridge_catalogue.h: the thermal-bridge catalogue folder (ThermalBridgeCatalogueDir): one flat
// folder where a detail is a group of files sharing a stem: "<stem>.psi" (descriptor), "<stem>.apf"
// (detail file; empty for an own detail), "<stem>.tep" (node temperatures of a changeable or
// standard detail), "<stem>.jpg" (picture of an own detail). A detail is listed in the tree of its
// type when its descriptor's kind belongs there and its files are complete; it is identified by
// type, category and name (compared trimmed, without regard to case). Every change is written
// through temporary files and renames, the descriptor last, so a failure leaves the catalogue as it
// was.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "main/catalogues/bridges/bridge_descriptor.h"

namespace bridges {

// The reserved stem of the wizard's work copy. Its files are the program's own, never a detail of the
// catalogue: the listing passes them over, and RemoveWorkFiles clears them.
inline constexpr const char* kWorkStem = "w_0_0_0_";

struct ListedDetail {
  std::string stem;  // without the dot
  std::string name, category;
};

// A tree: its categories in listing order (exact text: case and blanks matter) and the details of
// each, in listing order.
struct DetailTree {
  struct Category {
    std::string name;
    std::vector<ListedDetail> details;
  };
  std::vector<Category> categories;
  std::vector<std::string> duplicates;  // own details left out: the own tree keys details by name
  [[nodiscard]] std::size_t nodeCount() const;
};

// The descriptors of the folder, ordered by file name without regard to case.
std::vector<std::filesystem::path> ListDescriptors(const std::filesystem::path& folder);
bool CatalogueIsEmpty(const std::filesystem::path& folder);

// Which files of the folder the tree builders walk: the two-dimensional detail files (".apf") at the
// first build after the catalogue window loads, the descriptors once a detail has been looked up.
// A detail without the walked file is not listed.
enum class TreeListing { DetailFiles, Descriptors };

DetailTree BuildTree(const std::filesystem::path& folder, DetailType type,
                     TreeListing listing = TreeListing::Descriptors);

// The stem of the detail of that type, category and name; nullopt when none fits.
std::optional<std::string> FindName(const std::filesystem::path& folder, DetailType type, std::string_view name,
                                    std::string_view category);

// The detail's file of that extension as the folder names it, the letter case of its stem and extension
// aside (a catalogue brought from elsewhere may carry them in capitals); stem + "." + extension in the
// folder when there is none.
std::filesystem::path DetailFileOf(const std::filesystem::path& folder, std::string_view stem, std::string_view extension);

// A stem the user may give a detail: a valid file name that is not the work stem.
bool IsAllowedStem(std::string_view stem);
bool IsWorkStem(std::string_view stem);
// Deletes every file of the folder named after the work stem (any extension, any letter case): the
// wizard's work copy, also one that an edit broken off by a crash left behind.
void RemoveWorkFiles(const std::filesystem::path& folder);
// Some file of the folder with that stem and the extension ".apf" (without regard to case).
bool StemInUse(const std::filesystem::path& folder, std::string_view stem);

// Deletes the detail's descriptor first, then its ".apf" and its ".tep" (changeable, standard) or
// ".jpg" (own) files, each when present. False when a file could not be deleted.
bool DeleteDetailFiles(const std::filesystem::path& folder, const std::string& stem, DetailType type);

// An own detail: the descriptor (kind "JPG", transmittances "###0.00#"), an empty detail file and a
// copy of the picture.
bool AddOwnDetail(const std::filesystem::path& folder, const std::string& stem, const BridgeDescriptor& d,
                  const std::filesystem::path& picture);

// The wizard's result: copies of the work files "w_0_0_0_.tep" and "w_0_0_0_.apf" and the descriptor
// (kind "Changeable") under the stem. On failure `error` (when given) receives the errno of the cause.
bool StoreChangedDetail(const std::filesystem::path& folder, const std::string& stem, const BridgeDescriptor& d,
                        int* error = nullptr);

}  // namespace bridges

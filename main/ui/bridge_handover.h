// bridge_handover.h: a thermal bridge taken from a catalogue into the row of a data page whose field
// has the focus (CurrentRowNumber). Two sources: the system's catalogue window frmKatMosty in use mode,
// and the outside catalogue program at "PathToTBC", started with the single argument "exporttemp",
// which leaves its choice in "dizoverOD.tmp" in the temporary folder. Every page that holds bridges
// (bridges, windows, ground, interfaces, unheated spaces) runs the same two operations; the page only
// says which boxes of which row receive the value and the name.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/forms/text_box.h"

namespace pages {

class DataPage;

enum class BridgeKind { Linear, Point };

// The boxes of the row that receives a bridge.
struct BridgeRowTarget {
  vbf::TextBox* value = nullptr;  // psi (linear) or chi (point)
  vbf::TextBox* name = nullptr;   // the bridge's designation; nullptr when the row has none
  BridgeKind expected = BridgeKind::Linear;
  // The focus goes back to the row also after a bridge of the wrong kind was refused; the ground
  // page leaves it where the refusal found it.
  bool focusAfterRefusal = true;
  // The focus moves only after a bridge was taken, and then to the row's name alone (the value box
  // keeps what the catalogue gave until it is next left); a catalogue left without a bridge, or a
  // refused one, leaves the focus where the catalogue found it.
  bool focusNameOnlyAfterTaking = false;
};

// The page's row for a CurrentRowNumber; nullopt when the number names no bridge row.
using BridgeRowFinder = std::function<std::optional<BridgeRowTarget>(int16_t row_number)>;

inline constexpr std::string_view kBridgeCatalogueResultName = "dizoverOD.tmp";
inline constexpr std::string_view kOutsideCatalogueArgument = "exporttemp";

// What the outside catalogue program chose: line 1 (psi) and line 4 (the description, trimmed, every
// "," replaced by " -").
struct OutsideCatalogueBridge {
  float psi = 0;
  std::string description;
};

// Reads the result file (code page 1250 lines). nullopt when it is missing or unreadable, has fewer
// than four lines, or line 1 or 2 is no number (written with either decimal sign).
std::optional<OutsideCatalogueBridge> ReadBridgeCatalogueResult(const std::filesystem::path& file);

// "a,b,c" -> "a -b -c".
std::string ReplaceCommasInDescription(std::string text);

// The user's temporary folder (TMPDIR, else /tmp).
std::filesystem::path UserTempFolder();

class BridgeHandOver {
 public:
  BridgeHandOver(DataPage& page, BridgeRowFinder rows, std::filesystem::path temp_folder = UserTempFolder());

  // frmKatMosty in use mode: the page's form stored first, the chosen psi or chi and the name into the
  // row when the kind fits; closed by its frame or its return button, the row stays as it was. The
  // first use of a page instance sends the catalogue a Home key.
  void TakeBridgeFromCatalogue();
  // The path dialog, then the outside program run and waited for, then its result into the row. A
  // result file of an earlier run is deleted before the program starts.
  void TakeBridgeFromOutsideCatalogue();

  [[nodiscard]] std::filesystem::path resultFile() const { return tempFolder_ / kBridgeCatalogueResultName; }

 private:
  void error(const std::string& message);

  DataPage& page_;
  BridgeRowFinder rows_;
  std::filesystem::path tempFolder_;
  bool catalogueUsed_ = false;
};

}  // namespace pages

// results_file.h: the calculation results of one task as the evaluation module reads them: the
// document loaded once through CXMLFileRead, values fetched by absolute paths, and the reading at
// start-up that checks the file and keeps what the two evaluations need (ResultsSummary). Numbers are
// read with either decimal separator, so a file written under another locale never reads as zeros.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/xml_file_read.h"
#include "platform/host/host.h"

namespace evaluation {

// One loaded results document.
class ResultsFile {
 public:
  explicit ResultsFile(vbf::Host& host) : xml_(host) {}

  // False when the file does not parse (or is empty).
  [[nodiscard]] bool Load(const std::string& path);
  [[nodiscard]] bool LoadText(const std::string& text);

  // The element's text; nullopt when the path selects no element.
  [[nodiscard]] std::optional<std::string> Value(const std::string& path);
  // The element's text trimmed of blanks; "" when missing.
  [[nodiscard]] std::string Text(const std::string& path);
  // The element's number (either decimal separator); 0 when missing or no number.
  [[nodiscard]] float Number(const std::string& path);

 private:
  common::CXMLFileRead xml_;
};

// The values the evaluations take from the results (integers as 16-bit values).
struct ResultsSummary {
  std::string Name;
  int16_t ReferenceLevel = 0, Requirement = 0, BuildingType = 0;
  bool OnlyResidentialZones = false;
  float Uem = 0, EnergyRelevantArea = 0, UemN20 = 0;
  float QuseC_Annual = 0, QauxC_Annual = 0, Qfuel_Annual = 0, Qprim_Total = 0;
};

// Which evaluations page 1 offers, by the calculation type.
enum class Offer {
  Both,      // the decree (chosen) and the standard
  None,      // a Slovak calculation: nothing can be evaluated
  CsnOnly,   // the TNI types: the standard only, the decree option disabled and not chosen
};
[[nodiscard]] Offer OfferOfCalculationType(std::string_view calculationType);

// Why the results cannot be evaluated: each ends the module with its message (M2 to M6).
enum class ReadFailure { NotReadable, OtherVersion, NoUemN20, NoReferenceBuilding, Damaged, FailedRun };

// The reading at start-up: the summary, the offer and the three fields of page 2 as numbers.
struct ResultsReading {
  ResultsSummary summary;
  Offer offer = Offer::Both;
  float temperature = 0, volume = 0, envelopeArea = 0;
};

// The results file of a task base: base + "EXM" in any letter case; nullopt when there is no such
// file (a directory does not count).
[[nodiscard]] std::optional<std::string> ResultsPath(const std::string& taskBase);

// Checks the loaded document in the order of its messages and fills the reading.
[[nodiscard]] std::optional<ReadFailure> ReadSummary(ResultsFile& file, ResultsReading& reading);

// The number as a 16-bit integer, the nearest one and a half to the even neighbour; nullopt outside
// the 16-bit range.
[[nodiscard]] std::optional<int16_t> NearestInteger16(float value);

// The text without leading and trailing blanks.
[[nodiscard]] std::string TrimBlanks(std::string_view text);

// The value rounded to two decimals, halves away from zero (as the reports print them).
[[nodiscard]] float RoundToTwoDecimals(float value);

}  // namespace evaluation

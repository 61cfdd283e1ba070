/*
 * Turns a results document into the checked numbers the evaluations start from. A ResultsFile is
 * loaded first, from a path or from text; its Value then fetches one element, and Text and Number
 * build on it with defaults for what is missing. ReadSummary draws on all three and stops at the
 * first reason the results cannot be used. The helpers for trimming, rounding and 16-bit integers
 * keep no state.
 */
#include "evaluation/results_file.h"

#include <cmath>

#include "common/file_number.h"
#include "common/number_mask.h"
#include "common/task_files.h"

namespace evaluation {
namespace {

// Carries no data: Integer16 throws it and ReadSummary catches it, so it never leaves this file.
struct DamagedValue {};

// A missing or unreadable element counts as 0 and passes; a number such as 40000, outside 16 bits,
// throws.
int16_t Integer16(ResultsFile& file, const std::string& path) {
  const std::optional<int16_t> value = NearestInteger16(file.Number(path));
  if (!value) throw DamagedValue{};
  return *value;
}

}  // namespace

bool ResultsFile::Load(const std::string& path) {
  int32_t error = 0;
  // LoadXMLFile answers with a text that is empty on success; the error number is not used.
  if (!xml_.LoadXMLFile(path, error).empty()) return false;
  (void)xml_.Root();  // the document element: every path is asked from it
  return true;
}

bool ResultsFile::LoadText(const std::string& text) {
  int32_t error = 0;
  if (!xml_.LoadXMLString(text, error).empty()) return false;
  (void)xml_.Root();
  return true;
}

std::optional<std::string> ResultsFile::Value(const std::string& path) {
  bool found = false;
  std::string value = xml_.GetNodeValue(path, false, found);
  if (!found) return std::nullopt;
  return value;
}

std::string ResultsFile::Text(const std::string& path) { return TrimBlanks(Value(path).value_or("")); }

// Missing, unreadable and a real 0 all give 0. A caller that must tell them apart asks Value, as
// ReadSummary does for the reference building.
float ResultsFile::Number(const std::string& path) {
  return common::FileNumber(Value(path).value_or("")).value_or(0.0f);
}

// Removes spaces only; tabs and line breaks stay. In "  a b " first is 2 and last is 4, so three
// characters remain: "a b". Text of spaces alone gives "".
std::string TrimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

// The match is exact, letter case included. An unknown or missing type falls through to Both.
Offer OfferOfCalculationType(std::string_view calculationType) {
  const std::string type = TrimBlanks(calculationType);
  if (type == "VYHLASKA SK" || type == "STN 730540") return Offer::None;
  if (type == "TNI 730329" || type == "TNI 730330") return Offer::CsnOnly;
  return Offer::Both;
}

std::optional<std::string> ResultsPath(const std::string& taskBase) {
  if (taskBase.empty()) return std::nullopt;
  const auto found = common::FindTaskFile(taskBase, common::TaskFile::kResults);
  if (!found) return std::nullopt;
  return found->string();
}

// 2.5 gives 2 and 3.5 gives 4. The range is tested after rounding, so 32767.5 becomes 32768 and is
// refused. The negated test also refuses NaN, before the cast, which would be undefined for it.
std::optional<int16_t> NearestInteger16(float value) {
  const double nearest = std::nearbyint(static_cast<double>(value));  // ties to even
  if (!(nearest >= -32768.0 && nearest <= 32767.0)) return std::nullopt;
  return static_cast<int16_t>(nearest);
}

// Goes through the printed text, so the number equals what a report shows: 0.456 becomes "0.46"
// and then 0.46.
float RoundToTwoDecimals(float value) {
  return common::FileNumber(common::FormatNumberMask(value, "0.00", '.')).value_or(0.0f);
}

// Fills the reading as it goes: after a failure other than OtherVersion it may be partly filled
// and must not be used.
std::optional<ReadFailure> ReadSummary(ResultsFile& file, ResultsReading& reading) {
  if (!file.Value("//Building/DataVersion") || file.Text("//Building/DataVersion") != "2023.0")
    return ReadFailure::OtherVersion;
  try {
    ResultsSummary& s = reading.summary;
    reading.offer = OfferOfCalculationType(file.Value("//Building/CalculationType").value_or(""));
    s.Name = file.Value("//Building/Name").value_or("");
    s.ReferenceLevel = Integer16(file, "//Building/ReferenceLevel");
    s.Requirement = Integer16(file, "//Building/Requirement");
    s.BuildingType = Integer16(file, "//Building/BuildingType");
    s.OnlyResidentialZones = Integer16(file, "//Building/OnlyResidentialZones") == 1;
    reading.temperature = file.Number("//Building/Temperatures/TiM_mean");
    s.Uem = file.Number("//Building/evlBuilding/MeanTransmittance/Uem");
    reading.volume = file.Number("//Building/Volume");
    reading.envelopeArea = file.Number("//Building/evlBuilding/MeanTransmittance/A");
    s.EnergyRelevantArea = file.Number("//Building/EnergyRelevantArea");
    s.UemN20 = file.Number("//Building/CSN_730540/UemN20");
    // Also catches a missing element, which reads as 0, and NaN, for which the comparison is
    // false.
    if (!(s.UemN20 > 0.05f)) return ReadFailure::NoUemN20;
    s.QuseC_Annual = file.Number("//Building/evlBuilding/EnergyUse/Cooling_Use/QuseC_Annual");
    s.QauxC_Annual = file.Number("//Building/evlBuilding/EnergyUse/Cooling_AuxE/QauxC_Annual");
    s.Qfuel_Annual = file.Number("//Building/evlBuilding/EnergyUse/Qfuel_Total/Qfuel_Annual");
    // Only the element's presence counts here; its value is not read.
    if (!file.Value("//Building/refBuilding/MeanTransmittance/Uem")) return ReadFailure::NoReferenceBuilding;
    s.Qprim_Total = file.Number("//Building/evlBuilding/PrimaryEnergy/Qprim_Total");
  } catch (const DamagedValue&) {
    return ReadFailure::Damaged;
  }
  return std::nullopt;
}

}  // namespace evaluation

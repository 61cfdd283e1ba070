// ground_transmission.h: the heat transfer to the ground of one zone: every included ground-contact
// record of the zone's file is handed to the routine of its case and written back in place.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/envelope/ground_quantities.h"
#include "calc/run/fatal_error.h"
#include "common/records/floor_record.h"

namespace calc {

// Shows one warning to the user (beep and a warning box with OK) and returns when it is confirmed.
using WarningSink = std::function<void(std::string_view message)>;

// The run ends because a ground-contact record holds invalid inputs. Every message has already been
// shown as a warning, so the top level writes the error marker without a further message.
class GroundInputRejected : public ShownFatalError {
 public:
  explicit GroundInputRejected(std::vector<std::string> messages);
  const std::vector<std::string>& messages() const { return messages_; }

 private:
  std::vector<std::string> messages_;
};

inline constexpr const char* kInputFileMessage =
    "Nelze otevřít soubor se vstupními daty - přesvědčte se, zda vstupní data existují.";

// Dispatches one included, non-empty record to its case: CalcMethod not 0 -> reduction factor;
// else FloorType 0 slab, 1 suspended floor, 2 heated basement, 3 unheated basement; any other type
// is left unchanged. Returns the messages of invalid inputs (empty when computed or passed over).
[[nodiscard]] std::vector<std::string> AddGroundRecord(common::records::FloorRecord& r,
                                                       const GroundZoneConditions& zone, GroundCoefficients& sums);

// ComputeGroundTransmission: the same over the zone's ground-contact file (task base + "P" + the zone
// number). A missing file or one without usable data leaves the coefficients at zero and creates
// nothing. Each computed record is written back before the next one is read. A file that cannot be
// read or written throws FatalError(kInputFileMessage).
[[nodiscard]] GroundCoefficients ComputeGroundTransmission(const std::filesystem::path& task_base,
                                                           const GroundZoneConditions& zone,
                                                           const WarningSink& warn);

}  // namespace calc

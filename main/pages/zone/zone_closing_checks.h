// zone_closing_checks.h: what every zone must have before the zone page closes: unique names, the
// main dimensions of each zone in the energy balance (a zone without them is taken out of the
// balance), plausible supply-air temperatures, a source or device for every service it uses (only
// the first such warning of a closing is shown), and at least one zone in the balance. Every warning
// is a question: No keeps the page open, Yes goes on.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/records/zone_record.h"

namespace pages::zone {

struct ClosingDialogs {
  // A warning with Yes and No; true for Yes.
  std::function<bool(const std::string& message)> ask;
  // The refusal of duplicate names (OK only).
  std::function<void(const std::string& message)> refuse;
  // Zone n (1-based) has just been taken out of the balance in `zones`; the page writes it at once, so
  // that the questions after it are asked over the page as it now stands.
  std::function<void(int zone)> excluded;
};

struct ClosingResult {
  bool mayClose = true;
  std::vector<int> excluded;  // zones (1-based) whose include flag was cleared in `zones`
};

// `form_control` is the setting "FormControl": off, the warnings are not shown and zones without
// their main data are taken out silently; the name check and the last check run in any case.
[[nodiscard]] ClosingResult CheckZonesOnClosing(std::vector<common::records::ZoneRecord>& zones, bool form_control,
                                                const ClosingDialogs& dialogs);

}  // namespace pages::zone

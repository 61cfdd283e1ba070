// own_profile_propagation.h: the task's own usage profiles carried into the sub-zones that use them,
// when the usage-profile page closes after a change: every sub-zone of a non-residential kind with an
// own profile found by name (trimmed, any case) takes the profile's current values again and its
// derived values are recomputed (subzone_profiles.h, the same functions the sub-zone page uses). All
// records are prepared in memory first: an unusable profile or a derived value that does not fit
// refuses the whole rewrite with a message, and no file is touched. The changed records are then
// written in place, so that a page holding a sub-zone file open goes on with the file as rewritten.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "common/records/usage_profile_record.h"
#include "platform/host/host.h"

namespace pages::subzones {

// IsProfileUsable: the profile may be copied into sub-zones (some value given, and a floor area per
// person wherever a value follows from the persons).
[[nodiscard]] bool IsProfileUsable(const common::records::UsageProfileRecord& profile);
// IsProfileIncomplete: no parameter of the profile is given (no temperature, occupancy, setpoint, air
// change, gain, hot water, lighting share or humidity limit).
[[nodiscard]] bool IsProfileIncomplete(const common::records::UsageProfileRecord& profile);
// ProfileNeedsPersons: some value of the profile follows from the presence of persons (and so from
// the floor area per person).
[[nodiscard]] bool ProfileNeedsPersons(const common::records::UsageProfileRecord& profile);

struct PropagationOutcome {
  std::vector<int> rewritten_zones;  // zones whose sub-zone file was rewritten, in zone order
  // A sub-zone uses a profile whose flows are shares of the nominal flows, but has no nominal flow.
  bool missing_nominal_flow = false;
};

// nullopt: refused (the user was told why); nothing was written. `sub_zone_page_open`: the sub-zone
// page is open over one of the files (it checks the nominal flows itself). `before_message` runs before
// any message of the propagation (the caller's hourglass goes back to the normal pointer).
[[nodiscard]] std::optional<PropagationOutcome> PropagateOwnProfiles(
    vbf::Host& host, const std::filesystem::path& task_base,
    const std::vector<common::records::UsageProfileRecord>& profiles, bool sub_zone_page_open,
    const std::function<void()>& before_message = {});

// The warning "Chybějící jmenovitý průtok" after a propagation that found such sub-zones.
void ShowMissingNominalFlow(vbf::Host& host);

}  // namespace pages::subzones

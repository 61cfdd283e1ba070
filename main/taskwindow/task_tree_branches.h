// task_tree_branches.h: the branches of the task tree read from the task's record files: the
// calculation type and the counts of the types under the task-wide node, one branch per zone with its
// main values and the counts of its envelope elements, and the notice shown when the zones cannot be read.
#pragma once

#include <cstdint>
#include <string>

#include "platform/forms/tree_view.h"
#include "platform/host/host.h"

namespace taskwindow {

inline constexpr vbf::Color kExcludedZoneColor{0xA0A0A0};  // RGB(160,160,160)
inline constexpr vbf::Color kEmptyCountColor{0x808080};    // dark grey of the 16-colour palette
inline constexpr vbf::Color kButtonTextColor{0x80000012};

enum class BranchOutcome { Built, ZonesUnreadable, FileNotOpened };

// "Typ" for calculation type 0..2 (opened with `open`) and the type counts, all under "D". A type file
// refused by its check adds nothing after the check's warning. FileNotOpened after message 6505.
[[nodiscard]] BranchOutcome AddTaskWideNodes(vbf::TreeView& tree, vbf::Host& host, const std::string& base,
                                             int16_t calculation_type, bool open);

// The zone branches of base + "DT2", or "I1" under "D" when it holds no record. ZonesUnreadable when
// the zone file is missing or refused (the caller shows the "Dxx" notice).
[[nodiscard]] BranchOutcome AddZoneBranches(vbf::TreeView& tree, vbf::Host& host, const std::string& base,
                                            bool open, char decimal_separator);

// A task file that exists but cannot be opened: beep and message 6505; the build ends there.
void ReportFileNotOpened(vbf::Host& host);

// The notice that the zones cannot be shown ("Dxx" and its causes), opened to its last cause.
void AddMissingZonesNotice(vbf::TreeView& tree);

// The text of an envelope count: label with " ---", the count, or the count and the inactive note.
[[nodiscard]] std::string EnvelopeCountText(const std::string& label, bool readable, int total, int included);

}  // namespace taskwindow

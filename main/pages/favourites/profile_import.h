// profile_import.h: usage profiles taken from another task's usage-profile file (DT9): the reader with
// its checks, the row texts the picker frmVyberProfil lists (name, set points, ventilation, gains,
// illuminance), and the whole exchange, which ends with the chosen record read and checked before the
// page is touched.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/expected.h"
#include "common/records/usage_profile_record.h"
#include "main/shell/shell_state.h"
#include "platform/forms/runtime.h"

namespace favourites {

enum class ProfileFileError {
  Missing,     // 5138
  WrongLength, // 17773, then 17570
  CannotOpen,  // 6505
  Empty,       // 18021
};

// Every profile of the file, in record order. A file that is there but cannot be read gives CannotOpen
// and, when `failure_errno` is given, the system's error number of the failure.
[[nodiscard]] common::Expected<std::vector<common::records::UsageProfileRecord>, ProfileFileError> ReadUsageProfiles(
    const std::filesystem::path& file, int* failure_errno = nullptr);

// The five texts of a profile's row in the picker (record number from 1 names an unnamed one).
[[nodiscard]] std::array<std::string, 5> ProfileRowTexts(const common::records::UsageProfileRecord& r,
                                                         std::size_t record_number, char separator);

// What the import ended with: whether a file was chosen in the file dialog, and the chosen profile.
struct ProfileChoice {
  bool fileChosen = false;
  std::optional<common::records::UsageProfileRecord> profile;  // none: refused or left (nothing changed)
};

// The file dialog (offering `fileName`, which then holds the file chosen), the checks with their
// messages, the choice in frmVyberProfil.
[[nodiscard]] ProfileChoice ChooseProfileFromTask(vbf::Runtime& rt, shell::ShellState& state, std::string& fileName);

}  // namespace favourites

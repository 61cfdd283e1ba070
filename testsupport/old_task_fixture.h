// old_task_fixture.h: a task of the previous program version for the import tests, written from the
// old record layouts of common/records: the task file "<name>.wvx" (only its path matters) and the
// fixed-record files beside it. The default fixture is one zone with two sub-zones (a standard
// profile that has only a substitute now, and an own profile), an opening of unknown orientation (9), an opaque construction, a
// curtain wall, a photovoltaic file and the task-wide files DT1 to DT9.
#pragma once

#include <filesystem>
#include <string>

namespace testsupport {

struct OldTaskFixture {
  std::filesystem::path wvx;   // "<dir>/<name>.wvx"
  std::filesystem::path base;  // "<dir>/<name>."
};

// Writes the default fixture into `dir` (created when missing).
OldTaskFixture WriteOldTaskFixture(const std::filesystem::path& dir, const std::string& name = "Stara");

// base + suffix, e.g. ("<dir>/Stara.", "DT7").
std::filesystem::path OldTaskFile(const OldTaskFixture& fixture, const std::string& suffix);

}  // namespace testsupport

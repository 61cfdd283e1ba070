// solar_protocol_run.h: what a solar protocol writer is given besides the common protocol run: the
// program folder with the standard climate data, and the turning of a drawn chart into its RTF picture
// line (the charted protocol's picture, so no working picture file is written).
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "main/protocols/input/protocol_frame.h"
#include "platform/draw/canvas.h"

namespace solar {

struct SolarProtocolRun {
  protocols::ProtocolRun run;
  std::filesystem::path program_folder;
  std::function<std::string(const platform::draw::Canvas&)> picture;
  // The progress of one system's year: called with 0 before its first hour, then with the hours
  // 1..8,760 as they are computed; may be empty.
  std::function<void(int hour)> hour_progress;
};

// Written; no system to list (no protocol, and one left by an earlier run is gone); or failed (a
// message was shown, or a fault ended the writer: no protocol and no result table).
enum class SolarProtocolOutcome { Written, NoSystems, Failed };

}  // namespace solar

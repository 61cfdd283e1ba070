// outside_programs.h: starting another program and waiting for its end (the calculation module, the
// PDF generator, the thermal-bridge programs), and reading a file as hexadecimal text (chart pictures
// embedded into RTF protocols).
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "platform/process/process.h"

namespace shell {

// Starts the program (arguments[0], a path or a name on PATH) with its arguments, never through a
// shell, and blocks until it has ended; it inherits the environment and the current directory. The
// exit code is not read: callers judge by the files the program leaves. False, at once and without a
// message, when the program could not be started (a missing program, for example).
bool RunAndWait(const platform::process::Arguments& arguments);

// Two lower-case hexadecimal digits per byte, in order, with no separators: {0, 15, 16, 255} gives
// "000f10ff".
std::string BytesToHex(std::span<const std::uint8_t> bytes);

// The whole content of the file in the form of BytesToHex; empty text for a missing file, a directory,
// a file that cannot be read and an empty file.
std::string ReadFileAsHex(const std::filesystem::path& path);

}  // namespace shell

// text_io.h: what the tools that write shipped data do with text files: read or write one whole, and
// cut it into lines and a line into cells.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

// The file's bytes; false when it cannot be read.
[[nodiscard]] bool ReadTextFile(const std::filesystem::path& path, std::string& text);
// Writes the bytes over the file; false when that fails.
[[nodiscard]] bool WriteTextFile(const std::filesystem::path& path, std::string_view text);

// The lines of a text without their LF or CR LF ends; an empty line stays, so positions count lines.
std::vector<std::string_view> TextLines(std::string_view text);
// The cells of a line between the separators (no quoting).
std::vector<std::string_view> SplitCells(std::string_view line, char separator);

// The main of a tool that writes one file from two: `make` gives the written text, or nullopt after
// it has said what is wrong on stderr. argv: the two sources, then the file written.
int WriteFromTwoSources(int argc, char** argv, std::string_view usage,
                        const std::function<std::optional<std::string>(const std::string&, const std::string&)>& make);

}  // namespace tools

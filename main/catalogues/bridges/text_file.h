// text_file.h: the small CP1250 line files of the thermal-bridge catalogue (detail, descriptor and
// calculation files): read as UTF-8 lines without their line ends, written with CR LF through a
// temporary file beside the target and a rename, so that a failed write leaves the target as it was.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bridges {

// nullopt when the file cannot be read; an empty file gives no line.
std::optional<std::vector<std::string>> ReadTextLines(const std::filesystem::path& path);
bool WriteTextLines(const std::filesystem::path& path, const std::vector<std::string>& lines);
// Writes `content` as bytes through a temporary file and a rename.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content);
// Copies a file through a temporary file and a rename.
bool CopyFileAtomically(const std::filesystem::path& from, const std::filesystem::path& to);

// A number written with "." or "," and blanks around it; nullopt when the text is no number.
std::optional<float> ParseNumber(std::string_view text);
std::string Trim(std::string_view text);
std::string Upper(std::string_view text);  // Czech letters too
std::string Lower(std::string_view text);
float RoundFour(float value);

}  // namespace bridges

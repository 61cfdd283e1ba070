// section_data_file.h: the ".adu" data file of the U-correction dialog's bridge tab: the number of
// sections, the four shares, Rsi and Rse (lines 1-7, as typed), the tag "v2008" and 60 layer blocks
// (use flag, name, d, λ) in the Windows code page, lines ended by CR LF. Files of the older untagged
// layout carry 40 blocks: layers 1..10 of each section.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "main/calculators/ucorrection/section_bridges.h"

namespace calculators {

inline constexpr const char* kSectionDataTag = "v2008";
inline constexpr int kSectionDataHeadLines = 7;

struct SectionDataFileContent {
  // Fields 7, 8, 9, 10, 11, 13 and 14 of the dialog.
  std::array<std::string, kSectionDataHeadLines> head;
  SectionLayerTable table{};
  int layersPerSection = kSectionLayers;  // 10 for the older layout: layers 11..15 are not in the file
};

// The file's bytes for the dialog's texts and table; numbers with `separator`.
[[nodiscard]] std::string SectionDataFileText(const std::array<std::string, kSectionDataHeadLines>& head,
                                              const SectionLayerTable& table, char separator);

// The file read whole: head lines as the text of their single-precision value, blocks as stored.
// Nothing when the file ends before its layout is complete. Either separator reads.
[[nodiscard]] std::optional<SectionDataFileContent> ParseSectionDataFile(std::string_view bytes, char separator);

// Saves through a temporary file and a rename: false when it fails, the old file then intact.
[[nodiscard]] bool WriteFileReplacing(const std::filesystem::path& path, std::string_view bytes);
// The whole file, or nothing when it cannot be read.
[[nodiscard]] std::optional<std::string> LoadFileBytes(const std::filesystem::path& path);

}  // namespace calculators

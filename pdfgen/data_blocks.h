// data_blocks.h: the data file the main program writes for a document (certificate or envelope
// label), read as named blocks: a "$$" placeholder line opens a block, the lines up to the next one
// are its value lines. The file is in code page 1250 with CR LF line ends.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace pdfgen {

struct DataBlock {
  std::string name;                // without "$$"
  std::vector<std::string> lines;  // UTF-8
};

struct DataFileContent {
  std::vector<DataBlock> blocks;
  std::string error;  // Czech; empty when the file was read
};

// Parses the bytes of a data file. A file that is empty, holds a NUL byte or a byte the code page
// lacks, or does not start with a placeholder line is damaged and gives an error.
[[nodiscard]] DataFileContent ParseDataBlocks(const std::string& bytes);
[[nodiscard]] DataFileContent ReadDataBlocks(const std::filesystem::path& path);

// Splits a value line into its "|" fields.
[[nodiscard]] std::vector<std::string> SplitFields(const std::string& line);

// A number of a field, with a decimal comma or point and no-break spaces between thousands.
[[nodiscard]] double FieldNumber(const std::string& field, bool& ok);

}  // namespace pdfgen

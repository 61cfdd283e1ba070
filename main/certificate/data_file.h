// data_file.h: the data file handed to the PDF generator (the certificate's "pd5", the label's "pd2"):
// "$$" placeholder lines naming blocks, value lines with "|" between fields, code page 1250, CR LF.
// Lines are gathered in memory and saved at once through a temporary file, so a stopped run never
// leaves half a file for the generator.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace certificate {

// A user text made safe for one field: "|" becomes "¦", a line starting with "$$" starts "$ $" instead,
// and line breaks become blanks (the field must stay on one line). Trimmed of blanks.
[[nodiscard]] std::string FieldText(std::string_view text);

// As FieldText, but line breaks are kept: each line of the text becomes a value line of its own.
[[nodiscard]] std::vector<std::string> TextLines(std::string_view text);

class DataFile {
public:
  // Appends one line (UTF-8, without its line end); the writers' own literals go in unchanged.
  void line(std::string text) { lines_.push_back(std::move(text)); }
  void lines(const std::vector<std::string>& texts) { lines_.insert(lines_.end(), texts.begin(), texts.end()); }
  [[nodiscard]] const std::vector<std::string>& lines() const { return lines_; }

  // The file's bytes: every line in code page 1250 followed by CR LF.
  [[nodiscard]] std::string bytes() const;

  // Writes the bytes to a temporary file beside `path` and renames it over `path`; false (and no file
  // of that name changed) when the folder cannot be written.
  [[nodiscard]] bool save(const std::filesystem::path& path) const;

private:
  std::vector<std::string> lines_;
};

}  // namespace certificate

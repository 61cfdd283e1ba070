// shading_catalogue_file.h: where a shading catalogue (WinMovShad.mdb, WinFixShad.mdb) is read and
// written. The program folder is read only once installed: the shipped catalogue is read until the
// user's data folder holds a copy; the first write copies it there (through a temporary file), and
// from then on the copy is read and written.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace shading {

class ShadingCatalogueFile {
 public:
  ShadingCatalogueFile(std::string_view file_name, std::filesystem::path user_folder)
      : name_(file_name), userFolder_(std::move(user_folder)) {}

  // The catalogue to read: the user's copy, else the shipped file; nullopt when there is neither.
  [[nodiscard]] std::optional<std::filesystem::path> Readable() const;
  // The catalogue to write: the user's copy, made from the shipped file when missing; nullopt when
  // there is nothing to copy or the copy cannot be made.
  [[nodiscard]] std::optional<std::filesystem::path> Writable() const;

 private:
  [[nodiscard]] std::filesystem::path userCopy() const { return userFolder_ / name_; }
  std::string name_;
  std::filesystem::path userFolder_;
};

}  // namespace shading

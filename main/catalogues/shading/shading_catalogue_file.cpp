/*
 * Decides on each call which catalogue file applies and remembers no answer, so a read after the
 * first write finds the user's copy at once.
 */
#include "main/catalogues/shading/shading_catalogue_file.h"

#include <system_error>

#include "common/file_paths.h"
#include "common/program_folder.h"
#include "main/catalogues/common/own_catalogue.h"

namespace shading {

std::optional<std::filesystem::path> ShadingCatalogueFile::Readable() const {
  if (common::FileExists(userCopy())) return userCopy();
  return common::FindShippedFile(name_);
}

std::optional<std::filesystem::path> ShadingCatalogueFile::Writable() const {
  if (common::FileExists(userCopy())) return userCopy();
  const auto shipped = common::FindShippedFile(name_);
  if (!shipped) return std::nullopt;
  // An error here is dropped: without the folder the copy below has nowhere to go, and its failure
  // answers nullopt.
  std::error_code ignored;
  std::filesystem::create_directories(userFolder_, ignored);
  if (!catalogues::CopyCatalogueFile(*shipped, userCopy())) return std::nullopt;
  return userCopy();
}

}  // namespace shading

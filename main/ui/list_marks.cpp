#include "main/ui/list_marks.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "common/program_folder.h"

namespace pages {

void LoadListMarks(vbf::ListView& list, vbf::ImageList& pictures, std::span<const ListMarkPicture> marks) {
  const std::filesystem::path folder = common::ToolbarPictureFolder();
  pictures.clear();
  for (const ListMarkPicture& m : marks) {
    std::error_code error;
    const std::filesystem::path file = folder / m.file;
    if (std::filesystem::is_regular_file(file, error)) pictures.add(m.key, file.string());
  }
  list.smallIcons = &pictures;
}

}  // namespace pages

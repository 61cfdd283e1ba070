// list_marks.h: the pictures of the marks an overview list's lines carry (a type in use, a line that
// needs attention), named by the keys the lines' small icons hold.
#pragma once

#include <span>
#include <string_view>

#include "platform/forms/image_list.h"
#include "platform/forms/list_view.h"

namespace pages {

struct ListMarkPicture {
  std::string_view key;   // what a line's smallIcon names
  std::string_view file;  // the picture in the program's picture folder
};

// `pictures` gets the marks' pictures and becomes the list's small icons. A missing picture leaves its
// lines without a mark; the list works on.
void LoadListMarks(vbf::ListView& list, vbf::ImageList& pictures, std::span<const ListMarkPicture> marks);

}  // namespace pages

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

// The pictures of the state marks the data pages' lists share with the zone list: a complete entry
// (a yellow ball), an incomplete one (a red exclamation mark), one whose exterior side has no counted
// entry yet (a blue question mark), one left out of the calculation (a grey circle crossed out); and the
// picture of an entry in use elsewhere (a green tick) and of one needing attention (a warning sign).
inline constexpr std::string_view kCompleteMarkPicture = "ZONEOK.bmp";
inline constexpr std::string_view kIncompleteMarkPicture = "ZONEERR.bmp";
inline constexpr std::string_view kMissingMarkPicture = "MISSING.bmp";
inline constexpr std::string_view kExcludedMarkPicture = "ZONEOFF.bmp";
inline constexpr std::string_view kInUseMarkPicture = "INCLUDED.bmp";
inline constexpr std::string_view kAttentionMarkPicture = "WARN.bmp";

// `pictures` gets the marks' pictures and becomes the list's small icons. A missing picture leaves its
// lines without a mark; the list works on.
void LoadListMarks(vbf::ListView& list, vbf::ImageList& pictures, std::span<const ListMarkPicture> marks);

}  // namespace pages

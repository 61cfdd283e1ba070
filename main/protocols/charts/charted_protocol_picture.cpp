// charted_protocol_picture.cpp: the metafile around the pixels of a protocol chart.
#include "main/protocols/charts/charted_protocol_picture.h"

#include <cassert>
#include <span>

#include "main/shell/outside_programs.h"
#include "platform/draw/bmp.h"

namespace taskwindow {
namespace {

// Metafile header, window origin and extent, and the stretch-bitmap record up to its pixels (the
// record's bitmap information header included); the sizes in it hold for 516 x 303 pixels only.
constexpr const char* kMetafileHead =
    "0100090000035294030000003c9403000000050000000b0200000000050000000c024f1f52353c"
    "940300430f2000cc0000002f010402000000004f1f52350000000028000000040200002f010000"
    "010018000000000034280700c40e0000c40e00000000000000000000";
// The end record.
constexpr const char* kMetafileTail = "030000000000";
// File header and information header of a bitmap file, before its pixels.
constexpr std::size_t kBitmapHeadersBytes = 14 + 40;

}  // namespace

std::string EmbeddedChartPicture(const platform::draw::Image& image) {
  assert(image.size() == kProtocolChartSize);
  const std::vector<uint8_t> bitmap = platform::draw::encodeBmp(image, 96.0);
  const auto pixels = std::span<const uint8_t>(bitmap).subspan(kBitmapHeadersBytes);
  return std::string("\\tab {\\pict\\wmetafile8\\picw13650\\pich8015\\picwgoal8000\\pichgoal4500 ") + kMetafileHead +
         shell::BytesToHex(pixels) + kMetafileTail + "}";
}

std::string EmbeddedChartPicture(const platform::draw::Canvas& canvas, const platform::draw::Rasterizer& rasterizer) {
  return EmbeddedChartPicture(rasterizer.render(canvas.displayList(), kProtocolChartSize));
}

}  // namespace taskwindow

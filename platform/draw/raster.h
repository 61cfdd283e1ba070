// raster.h: turning a display list (or a chart) into pixels. Rasterizer is the interface; the
// software rasteriser here draws lines, boxes, filled boxes, circles, sectors and stretched
// pictures. Glyphs and PNG encoding need a real font engine and image codec and come with the
// desktop's implementation of this interface; the software one leaves text out (or, on request,
// outlines each text's bounding box) and cannot write PNG.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/draw/chart.h"
#include "platform/draw/display_list.h"
#include "platform/draw/image.h"

namespace platform::draw {

class Rasterizer {
 public:
  virtual ~Rasterizer() = default;
  // An image of exactly `size` pixels; the list's coordinates (given for list.size) are stretched
  // to it on each axis.
  [[nodiscard]] virtual Image render(const DisplayList& list, PixelSize size) const = 0;
  // PNG file bytes of an image, or nothing when this rasteriser cannot encode PNG.
  [[nodiscard]] virtual std::optional<std::vector<uint8_t>> encodePng(const Image& image) const = 0;

  [[nodiscard]] Image render(const DisplayList& list) const { return render(list, list.size); }
};

class SoftwareRasterizer final : public Rasterizer {
 public:
  struct Options {
    bool textBoxes = false;  // outline each text's bounding box in its colour instead of nothing
  };
  SoftwareRasterizer() = default;
  explicit SoftwareRasterizer(Options options) : options_(options) {}

  using Rasterizer::render;
  [[nodiscard]] Image render(const DisplayList& list, PixelSize size) const override;
  [[nodiscard]] std::optional<std::vector<uint8_t>> encodePng(const Image&) const override {
    return std::nullopt;
  }

 private:
  Options options_{};
};

// A chart laid out on a canvas of `size` at `dpi` (chart_layout.h) and rendered.
[[nodiscard]] Image renderChart(const Rasterizer& rasterizer, const Chart& chart, PixelSize size,
                                double dpi = 96.0);

}  // namespace platform::draw

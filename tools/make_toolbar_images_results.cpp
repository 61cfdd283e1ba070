// make_toolbar_images_results.cpp: the four state pictures of the task window's results panel, one
// disc each whose colour and white symbol tell the verdict at a glance: met (green, a tick), not met
// (red, an exclamation mark), no requirement (grey, a bar) and not evaluable (navy, a question mark).
#include "tools/make_toolbar_images_shapes.h"

namespace toolbar_images {
namespace {

constexpr Color kNavy = rgb(20, 40, 130);

void drawMet(Canvas& c) {
  filledCircle(c, 7.5, 7.5, 7, kGreen, kGreen);
  c.setDrawWidth(2);
  c.line(4, 8, 6.5, 10.5, kPaper);
  c.line(6.5, 10.5, 11, 5, kPaper);
  c.setDrawWidth(1);
}

void drawNotMet(Canvas& c) { exclamationBadge(c, kRed, kRed, kPaper); }

void drawNoRequirement(Canvas& c) {
  filledCircle(c, 7.5, 7.5, 7, kGrey, kGrey);
  c.fillBox(4, 7, 11, 8, kPaper);
}

void drawNotEvaluable(Canvas& c) { questionBadge(c, kNavy, kPaper); }

constexpr ToolbarImage kResultPictures[] = {
    {"RESULTMET", drawMet},
    {"RESULTNOTMET", drawNotMet},
    {"RESULTNONE", drawNoRequirement},
    {"RESULTUNKNOWN", drawNotEvaluable},
};

}  // namespace

std::span<const ToolbarImage> ResultPanelPictures() { return kResultPictures; }

}  // namespace toolbar_images

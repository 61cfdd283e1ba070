// window_type_scheme.cpp: the window-type page's arrangement and standard size: the scheme picture
// of the sashes and transoms, and the captions that name the chosen standard size.
#include <array>
#include <string>

#include "main/pages/windowtypes/frm_filebox23.h"
#include "main/pages/windowtypes/window_scheme.h"

namespace pages {
namespace {

// Per standard size: the declared-value caption and the size the frame share may refer to.
constexpr std::array<int, 4> kDeclaredSizeTexts{8909, 9785, 9786, 9907};
constexpr std::array<const char*, 4> kStandardSizes{"1,23 x 1,48 m", "1,14 x 1,40 m", "1,10 x 2,20 m",
                                                    "2,50 x 2,40 m"};

}  // namespace

void frmFilebox23::showStandardSizeCaptions(int kind) {
  if (kind < 0 || kind > 3) return;
  Label1[15].setCaption(text(kDeclaredSizeTexts[static_cast<std::size_t>(kind)]));
  chkStand.setCaption(text(9891) + " " + kStandardSizes[static_cast<std::size_t>(kind)]);
}

void frmFilebox23::ShowWindowScheme() {
  for (int k = 0; k < windowtypes::kSchemePictures; ++k) Picture1[k].setVisible(false);
  int sash = -1;
  for (int s = 3; s >= 0; --s)
    if (optWIn[s].value()) sash = s;
  if (sash >= 0) {
    if (sash > 0) chkDruhaVypln.setEnabled(true);
    const bool transoms = chkPoutec.value() == 1;
    Label1[23].setEnabled(transoms);
    cmbPoutec.setEnabled(transoms);
    // The picture of the transoms the geometry counts (none chosen in the list is three).
    const int count = layout().bars;
    Picture1[windowtypes::SchemePicture(sash + 1, count)].setVisible(true);
    if (sash == 0) {
      // One sash holds a second glazing kind only between transoms.
      if (!transoms && !showing_) chkDruhaVypln.setValue(0);
      chkDruhaVypln.setEnabled(transoms);
    }
  }
  showListFrames();
  // An entered U is the user's own: only a U calculated from the parts is emptied for the recalculation.
  if (showing_ || cmbZadaniU.listIndex() != 0) return;
  txtNumber[20].setText("");
  lblUstand.setCaption("");
}

}  // namespace pages

// windows_page_handlers.cpp: the windows page's reactions of its own: the orientation of a placed
// opening, the window types and their page.
#include "common/number_text.h"
#include "common/records/zone_file_name.h"
#include "common/string_table.h"
#include "main/pages/windows/frm_filebox4.h"
#include "main/pages/windows/opening_placement.h"
#include "platform/forms/runtime.h"
#include "platform/text/fixed_text.h"

namespace pages {
namespace {

using common::str;

}  // namespace

void frmFilebox4::OrientationClicked() {
  const int index = Combo1.listIndex();
  const int before = lastOrientation_;
  lastOrientation_ = index;
  // Asked only while the opening still faces the way of the construction it is placed in, and once.
  if (!showing_ && !placementReleased_) {
    const float id = common::TextToNumber(lblID.caption(), services().decimalSeparator());
    const auto placed = windows::PlacedOrientation(opaqueFile(), id);
    if (placed && *placed != index && before == *placed && placedOrientationAsked_ != index) {
      runtime().host().beep();
      const auto answer = runtime().host().msgBox(str(17093) + "\r\n\r\n" + str(17052), vbf::MsgButtons::YesNo,
                                                  vbf::MsgIcon::Exclamation, str(28));
      if (answer != vbf::MsgResult::Yes) {
        placedOrientationAsked_ = *placed;
        Combo1.setListIndex(*placed);
        placedOrientationAsked_ = -1;
        return;
      }
      placementReleased_ = true;
    }
  }
  OrientationShading();
}

// An opening let go from its construction and turned back to face it is placed again: the list asks
// anew before the next change takes it away.
void frmFilebox4::OrientationFocused() {
  if (showing_ || !placementReleased_) return;
  const float id = common::TextToNumber(lblID.caption(), services().decimalSeparator());
  const auto placed = windows::PlacedOrientation(opaqueFile(), id);
  if (placed && *placed == Combo1.listIndex()) placementReleased_ = false;
}

void frmFilebox4::WindowTypeMenu(const std::string& key) {
  const std::string chosen(platform::text::trim_blanks(txtString.text()));
  if (!UseWindowTypeMenu(key, context_.openWindowTypePage)) return;
  // The type is chosen again after the type page closed, so that what was changed there reaches the
  // opening; a type no longer found under the name the opening had, nor under the one the shown record
  // gives, leaves the opening without a type. The opening is then stored, shown as stored (what the
  // record's own patterns and locks make of it) and the list refilled, as a click in the list does.
  int p = WindowTypeIndexOf(chosen);
  if (p < 0) p = WindowTypeIndexOf(txtString.text());
  const bool was = showing_;
  showing_ = true;
  txtString.setListIndex(p);
  showing_ = was;
  WindowTypeClicked();
  SelectFormFromList(CurrentForm());
}

void frmFilebox4::WindowTypeClicked() {
  const int k = ChosenWindowTypeIndex();
  if (showing_) {
    RefreshCurrentListRow();
    return;
  }
  if (k < 0 || k >= static_cast<int>(windowTypes().size())) NoWindowType();
  else TakeWindowType(windowTypes()[static_cast<std::size_t>(k)]);
  RefreshCurrentListRow();
}

}  // namespace pages

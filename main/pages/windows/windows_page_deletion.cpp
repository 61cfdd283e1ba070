// windows_page_deletion.cpp: deleting and clearing openings on the windows page. An opening placed in
// an opaque construction of the zone (its id listed there, the orientations equal) gets the stronger
// question that says what follows; the constructions themselves are brought in line when the page
// closes.
#include "common/string_table.h"
#include "main/pages/windows/frm_filebox4.h"
#include "main/pages/windows/opening_placement.h"
#include "platform/forms/runtime.h"

namespace pages {
namespace {

namespace rec = common::records;
using common::str;

bool Ask(vbf::Host& host, const std::string& text, bool placed) {
  host.beep();
  return host.msgBox(text, vbf::MsgButtons::YesNo, placed ? vbf::MsgIcon::Exclamation : vbf::MsgIcon::Question,
                     str(28)) == vbf::MsgResult::Yes;
}

std::string Lines(int first, int second, int third) {
  return str(first) + "\r\n" + str(second) + "\r\n\r\n" + str(third);
}

}  // namespace

// The opening of the record buffer, placed in a construction of the orientation the list shows.
bool frmFilebox4::CurrentOpeningPlaced() const {
  const auto placed = windows::PlacedOrientation(opaqueFile(), bufferAs<rec::TransparentRecord>().f32("OpeningId"));
  return placed && *placed == Combo1.listIndex();
}

void frmFilebox4::wireDeletion() {
  PageSkeleton& s = skeleton();
  s.ToolDelete.Click.clear();
  s.ToolDelete.Click += [this] { DeleteOpeningAsk(); };
  s.ToolCut.Click.clear();
  s.ToolCut.Click += [this] { DeleteOpeningBlockAsk(); };
  s.mnuClearForm.Click.clear();
  s.mnuClearForm.Click += [this] { ClearOpeningAsk(); };
  for (int item : {1, 6}) {
    s.mnuFormularItem[item].Click.clear();
    s.mnuFormularItem[item].Click += [this, item] { item == 1 ? DeleteOpeningAsk() : DeleteOpeningBlockAsk(); };
  }
}

void frmFilebox4::DeleteOpeningAsk() {
  if (!StoreCurrentForm()) return;
  const bool placed = CurrentOpeningPlaced();
  if (Ask(runtime().host(), placed ? Lines(17496, 17498, 17497) : str(788), placed)) DeleteCurrentForm();
}

void frmFilebox4::DeleteOpeningBlockAsk() {
  if (!StoreCurrentForm()) return;
  vbf::Host& host = runtime().host();
  if (!IsBlockValid()) {
    host.beep();
    host.msgBox(str(785), vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, str(28));
    return;
  }
  const auto placements = windows::PlacedOpenings(opaqueFile());
  bool placed = false;
  setHourglass(true);  // a long block is read record by record
  for (int32_t i = BlockStart(); i <= BlockEnd(); ++i)
    if (const auto bytes = ReadForm(i)) {
      const auto r = rec::TransparentRecord::from_bytes(*bytes);
      placed = placed || windows::IsPlaced(placements, r.f32("OpeningId"), r.i16("Orientation"));
    }
  setHourglass(false);
  const std::string plain = str(784) + std::to_string(BlockStart()) + "-" + std::to_string(BlockEnd()) + " ?";
  if (Ask(host, placed ? Lines(17502, 17503, 17504) : plain, placed)) DeleteBlock();
}

void frmFilebox4::ClearOpeningAsk() {
  const bool placed = CurrentOpeningPlaced();
  if (!Ask(runtime().host(), placed ? Lines(17499, 17500, 17501) : str(2006) + "\r\n" + str(2007), placed)) return;
  ClearFormControls(true);
  StoreCurrentForm();
  ShowCurrentForm(kShowAfterEdit);
}

}  // namespace pages

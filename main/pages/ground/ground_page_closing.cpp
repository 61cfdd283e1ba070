// ground_page_closing.cpp: the ground-contact page's checks before it closes: an included form without
// its floor (or basement-wall) composition, an empty included form, a faulty input of its method and
// case, and a missing U,N,20. The user keeps the page open to correct the form, or the form is dropped
// from the calculation (Included 0, written at once). Faults found with the checks switched off are
// dropped without asking, except the missing compositions, which are always asked about.
#include "common/string_table.h"
#include "main/pages/ground/frm_filebox5.h"
#include "platform/forms/runtime.h"
#include "platform/text/fixed_text.h"

namespace pages {
namespace {

using common::records::FloorRecord;
using common::str;

bool Blank(std::string_view text) { return platform::text::trim_blanks(text).empty(); }

// The first fault of an included form, as the string of its message; 0 when it has none.
int FirstFault(const FloorRecord& r) {
  if (r.i16("CalcMethod") != 0)
    return r.f32("ReducedArea") > 0 && r.f32("ReducedU") > 0 ? 0 : 18910;
  const int edge = r.i16("EdgeInsulation");
  const bool psiKnown = r.i16("EdgePsiKnown") != 0;
  switch (r.i16("FloorType")) {
    case 0:
      if (r.f32("SlabWallThickness") <= 0) return 1505;
      if (edge != 0 && !psiKnown && r.f32("EdgeConductivity") <= 0) return 1506;
      if (edge == 3 && !psiKnown && !(r.f32("EdgeConductivity") > 0 && r.f32("VerticalEdgeConductivity") > 0))
        return 1506;
      break;
    case 1:
      if (r.f32("CrawlWallThickness") <= 0) return 1505;
      break;
    case 2:
      if (r.f32("HeatedBasementWallThickness") <= 0) return 1507;
      if (r.f32("HeatedBasementDepth") <= 0) return 1508;
      break;
    case 3:
      if (r.f32("UnheatedWallThickness") <= 0) return 1507;
      if (r.f32("UnheatedBasementDepth") <= 0) return 1508;
      break;
    default: break;
  }
  if (r.f32("ExposedPerimeter") <= 0) return 1509;
  if (r.f32("GroundConductivity") <= 0) return 1510;
  if (r.f32("FloorArea") <= 0) return 1511;
  return 0;
}

}  // namespace

void frmFilebox5::dropForm(int32_t n, FloorRecord r) {
  r.set_i16("Included", 0);
  if (pageFile() == nullptr || !pageFile()->write(static_cast<std::size_t>(n), r.bytes())) return;
  if (n == CurrentForm()) ShowCurrentFormAfterClosingStep(kShowOnLoad);
}

bool frmFilebox5::CloseChecks() {
  if (!StoreBeforeClosing()) return false;  // the page stays open on the form, unless the user ends anyway
  vbf::Host& host = runtime().host();
  const bool checking = services().shell.options.CheckFormsOnClose;
  const auto ask = [&host](const std::string& text) {
    host.beep();
    return host.msgBox(text, vbf::MsgButtons::YesNo, vbf::MsgIcon::Exclamation, str(28)) == vbf::MsgResult::Yes;
  };
  const auto read = [this](int32_t n) -> std::optional<FloorRecord> {
    setHourglass(true);
    const auto bytes = ReadForm(n);
    setHourglass(false);
    if (!bytes) return std::nullopt;
    return FloorRecord::from_bytes(*bytes);
  };
  const std::string correct = "\r\n" + str(17426) + "\r\n\r\n" + str(17427);
  // First pass: the compositions and the empty forms.
  for (int32_t n = 1; n <= FormCount(); ++n) {
    const auto r = read(n);
    if (!r || r->i16("Included") != 1) continue;
    const std::string form = str(17480) + " " + std::to_string(n) + " ";
    if (!ground::HoldsNoInput(ground::FormValuesOf(*r))) {
      // The wall question follows whatever the answer to the floor question: a basement missing both
      // is asked about both.
      if (Blank(r->text("CompositionName"))) {
        if (ask(form + str(17516) + correct)) return false;
        dropForm(n, *r);
      }
      const int scope = r->i16("BasementScope");
      if (Blank(r->text("WallCompositionName")) && r->i16("FloorType") == 2 && (scope == 0 || scope == 2)) {
        if (ask(form + str(17517) + correct)) return false;
        dropForm(n, *r);
      }
      continue;
    }
    if (checking && !ask(str(790) + std::to_string(n) + str(791) + "\r\n" + str(792) + "\r\n\r\n" + str(793) +
                         "\r\n\r\n" + str(794)))
      return false;
    dropForm(n, *r);
  }
  // Second pass: the inputs of the method and the case, then U,N,20.
  const bool decreeCalculation = context_.calculationType != 1 && context_.calculationType != 2;
  for (int32_t n = 1; n <= FormCount(); ++n) {
    const auto r = read(n);
    if (!r || r->i16("Included") != 1) continue;
    if (const int fault = FirstFault(*r); fault != 0) {
      if (checking && !ask(str(1502) + std::to_string(n) + str(fault) + "\r\n" + str(17487) + "\r\n\r\n" + str(794)))
        return false;
      dropForm(n, *r);
      continue;
    }
    if (r->i16("CalcMethod") == 0 && decreeCalculation && checking && r->f32("UN20") <= 0 &&
        !ask(str(8347) + std::to_string(n) + str(8350) + "\r\n\r\n" + str(8349) + "\r\n\r\n" + str(794)))
      return false;
  }
  return true;
}

}  // namespace pages

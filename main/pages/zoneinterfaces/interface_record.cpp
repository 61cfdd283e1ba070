// interface_record.cpp: the zone-interface page between its controls and the record: showing (the
// row's type and code looked up in the current lists, the requirement values recomputed and then the
// stored ones shown), gathering (a text box still showing what showing put there keeps the bytes),
// the blank form, the overview list and the closing's checks.
#include "common/number_mask.h"
#include "common/number_text.h"
#include "common/string_table.h"
#include "main/pages/zoneinterfaces/frm_filebox11.h"
#include "main/pages/zoneinterfaces/interface_types.h"
#include "platform/text/fixed_text.h"
#include "platform/text/utf8.h"

namespace pages {
namespace {

namespace rec = common::records;
namespace zi = zoneinterfaces;
using rec::ZoneLinkRecord;

// Returns an owned string, so the result outlives the record's view, and a field of nothing but
// blanks compares as empty.
std::string Trimmed(std::string_view s) { return std::string(platform::text::trim_blanks(s)); }

// An interface whose zones are equal, or an included construction row without a type, area or U.
bool HasProblem(const ZoneLinkRecord& r) {
  // Equal zones mark the form at once, whatever its rows hold.
  if (rec::zones_are_equal(r)) return true;
  // The values are tested as !(x > 0), so zero, a negative number and NaN all count as missing.
  // Rows that are not included are never looked at, and bridge rows play no part.
  for (std::size_t i = 0; i < 10; ++i)
    if (r.i16("ConstructionIncluded", i) == 1 &&
        (Trimmed(r.text("ConstructionName", i)).empty() || !(r.f32("ConstructionA", i) > 0) ||
         !(r.f32("ConstructionU", i) > 0)))
      return true;
  return false;
}

std::string EntryText(int form) { return " " + std::to_string(form) + common::str(1435); }

}  // namespace

// Fills the controls from the buffer and notes in shown_ and shownCells_ what each box and cell
// displays. GatherFormControls later compares against these notes, so a new text box that is
// gathered by comparison needs its remember() here.
void frmFilebox11::ShowFormRecord(int flag) {
  setHourglass(true);
  // A marker of the form left behind would otherwise stay where the next form shows the same text.
  HideFieldWarnings();
  const auto r = bufferAs<ZoneLinkRecord>();
  // The notes belong to the form shown before; kept, they could make a new entry pass as
  // unchanged.
  shown_.clear();
  // remember() has to follow setText, because it notes the text the box holds at that moment.
  const auto setNumber = [this](vbf::TextBox& box, float v, std::string_view pattern) {
    box.setText(number(v, pattern));
    remember(box);
  };
  const auto setText = [this](vbf::TextBox& box, std::string_view v) {
    box.setText(Trimmed(v));
    remember(box);
  };
  const int first = r.i16("FirstZoneIndex"), second = r.i16("SecondZoneIndex");
  // A stored zone outside the lists shows no choice and is kept until the user picks one.
  Combo1.setListIndex(first >= 0 && first < Combo1.listCount() ? first : -1);
  Combo2.setListIndex(second >= 0 && second < Combo2.listCount() ? second : -1);
  setNumber(txtNumber[0], r.f32("AirFlow"), "#########0.00###########");
  setNumber(txtNumber[1], r.f32("GroundHeatTransfer"), "#########0.00###########");
  for (int i = 0; i < kRows; ++i) {
    const std::size_t e = static_cast<std::size_t>(i);
    chkVrstva[i].setValue(r.i16("ConstructionIncluded", e) == 1 ? 1 : 0);
    showRowIncluded(i);
    // The type is found by its name in the current list, so a reordered list still gives the right
    // entry; a negative result means that no type has the name.
    const int t = zi::FindTypeChoice(types_, r.text("ConstructionName", e));
    // A name typed on the form shown before is no entry either: the row shows no name then.
    if (t < 0) txtJmeno[i].setText("");
    // Taking over a type puts its own U and curtain-wall data into the row, so this must run
    // before the stored values are written below, or they would be overwritten. With the index
    // already at t the assignment is skipped and the row is taken over by the direct call.
    if (t != txtJmeno[i].listIndex()) txtJmeno[i].setListIndex(t);
    else TakeOverRowType(i);
    setText(txtKomentar[i], r.text("ConstructionComment", e));
    setNumber(txtA[i], r.f32("ConstructionA", e), "#####0.00##");
    setNumber(txtU[i], r.f32("ConstructionU", e), "###0.000#");
    const float cells[] = {r.f32("CurtainWallTransparentA", e), r.f32("CurtainWallOpaqueA", e),
                           r.f32("CurtainWallTransparentUN20", e), r.f32("CurtainWallOpaqueUN20", e)};
    for (int c = 0; c < 4; ++c) {
      grdLOP.setTextMatrix(i + 1, c + 1, common::PlainNumberText(cells[c], services().decimalSeparator()));
      // Read back from the grid instead of noting the formatted string, so the later comparison is
      // between two texts of the same origin.
      shownCells_[e][static_cast<std::size_t>(c)] = grdLOP.textMatrix(i + 1, c + 1);
    }
    const int k = FindRequirementCodeIndex(i, r.text("RequirementCode", e));
    if (k != cmbTyp_KOD[i].listIndex()) cmbTyp_KOD[i].setListIndex(k);
    // Computed from the code just selected, and before the stored values, which then replace the
    // computed ones.
    UpdateRowRequirements(i);
    const std::pair<vbf::TextBox*, float> stored[] = {{&txtUN[i], r.f32("UN20", e)},
                                                      {&txtUrq[i], r.f32("URequired", e)},
                                                      {&txtUdop[i], r.f32("URecommended", e)}};
    for (const auto& [box, v] : stored) {
      // A stored value that is not above zero leaves the computed one in the box. That text is
      // remembered too: with 0 stored and 0.30 computed the box shows 0.30, and gathering keeps
      // the 0 until the user changes the text.
      if (v > 0) box->setText(number(v, "###0.00#"));
      remember(*box);
    }
    const int change = r.i16("ChangeKind", e);
    // A stored kind outside the list shows no choice, and gathering then leaves it as it is.
    cmbMenenaKce[i].setListIndex(change >= 0 && change < cmbMenenaKce[i].listCount() ? change : -1);
  }
  for (int j = 0; j < kRows; ++j) {
    // Boxes and record count differently: bridge 3 sits in box 13 but in record element 3.
    const int i = kRows + j;
    const std::size_t e = static_cast<std::size_t>(j);
    chkVrstva[i].setValue(r.i16("BridgeIncluded", e) == 1 ? 1 : 0);
    showRowIncluded(i);
    setText(txtVazba[i], r.text("BridgeName", e));
    setNumber(txtA[i], r.f32("BridgeLength", e), "#####0.000");
    setNumber(txtU[i], r.f32("BridgePsi", e), "###0.000#");
  }
  // Brings the buffer in line with the controls: an included mark other than 1 becomes 0, and a
  // requirement code missing from the row's list becomes empty. It must come last, when every box
  // has been filled and remembered.
  GatherFormControls();
  if (flag != kShowOnLoad) (void)Combo1.setFocus();
  setHourglass(false);
}

// The construction rows are elements 0.. of their boxes, the bridge rows follow them.
std::vector<FieldBox> frmFilebox11::DomainBoxes() const {
  // The last number of the row entries is the box of record element 0. txtA and txtU therefore
  // appear twice: ConstructionA element 3 is txtA 3, BridgeLength element 3 is txtA 13.
  return {{"AirFlow", "txtNumber", 0, 0},  {"GroundHeatTransfer", "txtNumber", 1, 0},
          {"ConstructionA", "txtA", 0},    {"ConstructionU", "txtU", 0},
          {"UN20", "txtUN", 0},            {"URequired", "txtUrq", 0},
          {"URecommended", "txtUdop", 0},  {"BridgeLength", "txtA", kRows},
          {"BridgePsi", "txtU", kRows}};
}

// Starts from the buffer's record and overwrites only what the controls can state, so skipped
// fields keep their stored values.
void frmFilebox11::GatherFormControls() {
  auto r = bufferAs<ZoneLinkRecord>();
  const char sep = services().decimalSeparator();
  const auto num = [this, sep](const vbf::TextBox& box, ZoneLinkRecord& rec, ZoneLinkRecord::F32 field, std::size_t e) {
    // The text is rounded, so reading it back untouched would lose digits: 0.12346 shows as 0.1235
    // and would be stored as that.
    if (!unchanged(box)) rec.set_f32(field, common::TextToNumber(box.text(), sep), e);
  };
  const auto txt = [this](const vbf::TextBox& box, ZoneLinkRecord& rec, ZoneLinkRecord::Txt field, std::size_t e) {
    if (!unchanged(box)) rec.set_text(field, Trimmed(box.text()), e);
  };
  r.set_text("VersionTag", rec::kZoneLinkVersionTag);
  if (Combo1.listIndex() >= 0) r.set_i16("FirstZoneIndex", static_cast<int16_t>(Combo1.listIndex()));
  if (Combo2.listIndex() >= 0) r.set_i16("SecondZoneIndex", static_cast<int16_t>(Combo2.listIndex()));
  num(txtNumber[0], r, "AirFlow", 0);
  num(txtNumber[1], r, "GroundHeatTransfer", 0);
  for (int i = 0; i < kRows; ++i) {
    const std::size_t e = static_cast<std::size_t>(i);
    r.set_i16("ConstructionIncluded", static_cast<int16_t>(chkVrstva[i].value() == 1 ? 1 : 0), e);
    // Written without the comparison, since showing does not remember the name box.
    r.set_text("ConstructionName", Trimmed(txtJmeno[i].text()), e);
    txt(txtKomentar[i], r, "ConstructionComment", e);
    num(txtA[i], r, "ConstructionA", e);
    num(txtU[i], r, "ConstructionU", e);
    num(txtUN[i], r, "UN20", e);
    num(txtUrq[i], r, "URequired", e);
    num(txtUdop[i], r, "URecommended", e);
    if (cmbMenenaKce[i].listIndex() >= 0) r.set_i16("ChangeKind", static_cast<int16_t>(cmbMenenaKce[i].listIndex()), e);
    // Unlike the zones and the change kind, a missing choice is stored here, as an empty code.
    r.set_text("RequirementCode", cmbTyp_KOD[i].listIndex() >= 0 ? Trimmed(cmbTyp_KOD[i].text()) : "", e);
    const auto cell = [&](int c, ZoneLinkRecord::F32 field) {
      // c is the grid column, 1 to 4, while shownCells_ counts from 0.
      const std::string& text = grdLOP.textMatrix(i + 1, c);
      if (text != shownCells_[e][static_cast<std::size_t>(c - 1)]) r.set_f32(field, common::TextToNumber(text, sep), e);
    };
    cell(1, "CurtainWallTransparentA");
    cell(2, "CurtainWallOpaqueA");
    cell(3, "CurtainWallTransparentUN20");
    cell(4, "CurtainWallOpaqueUN20");
  }
  for (int j = 0; j < kRows; ++j) {
    const int i = kRows + j;
    const std::size_t e = static_cast<std::size_t>(j);
    r.set_i16("BridgeIncluded", static_cast<int16_t>(chkVrstva[i].value() == 1 ? 1 : 0), e);
    txt(txtVazba[i], r, "BridgeName", e);
    num(txtA[i], r, "BridgeLength", e);
    num(txtU[i], r, "BridgePsi", e);
  }
  setBuffer(r);
}

// The file now holds what the boxes show: a box typed back to the text it was shown with before this
// store must write that value again, not keep the bytes this store wrote.
void frmFilebox11::FormStored() {
  // text refers into the map, so the assignment renews the note itself; a key whose control is not
  // found as a text box keeps its old note.
  for (auto& [key, text] : shown_)
    if (const auto* box = dynamic_cast<const vbf::TextBox*>(findControl(key.first, key.second))) text = box->text();
  for (int i = 0; i < kRows; ++i)
    for (int c = 0; c < 4; ++c)
      shownCells_[static_cast<std::size_t>(i)][static_cast<std::size_t>(c)] = grdLOP.textMatrix(i + 1, c + 1);
}

// The blank record goes through the normal showing, which also renews the remembered texts. The
// flag keeps the focus where it is.
void frmFilebox11::ClearFormControls(bool) {
  setBuffer(rec::new_zone_link_record());
  ShowFormRecord(kShowOnLoad);
}

void frmFilebox11::RefreshFormList() {
  vbf::ListView& list = skeleton().list;
  list.clearItems();
  for (int32_t n = 1; n <= FormCount(); ++n) {
    const auto bytes = ReadForm(n);
    // Stops instead of skipping, because an entry's position in the list must equal its form
    // number.
    if (!bytes) break;
    const auto r = ZoneLinkRecord::from_bytes(*bytes);
    vbf::ListItem& item = list.addItem(EntryText(n));
    // Zone indexes count from 0, the list shows zone numbers from 1.
    item.setSubItem(1, std::to_string(r.i16("FirstZoneIndex") + 1));
    item.setSubItem(2, std::to_string(r.i16("SecondZoneIndex") + 1));
    item.smallIcon = HasProblem(r) ? kInterfaceProblemIcon : kInterfaceIcon;
  }
  if (CurrentForm() >= 1 && CurrentForm() <= list.itemCount()) list.setSelectedItem(&list.item(CurrentForm()));
}

// Judges the buffer, not the boxes: typing counts only once it has been gathered.
bool frmFilebox11::IsFormEmpty() const { return rec::is_form_empty(bufferAs<ZoneLinkRecord>()); }

// Renews the current form's entry from the controls, so it follows input not yet stored. The
// problem rule repeats HasProblem on the texts; the two must be changed together.
void frmFilebox11::UpdateSelectedListEntry() {
  vbf::ListView& list = skeleton().list;
  if (CurrentForm() < 1 || CurrentForm() > list.itemCount()) return;
  vbf::ListItem& item = list.item(CurrentForm());
  item.text = EntryText(CurrentForm());
  item.setSubItem(1, std::to_string(Combo1.listIndex() + 1));
  item.setSubItem(2, std::to_string(Combo2.listIndex() + 1));
  const char sep = services().decimalSeparator();
  // Two lists without a choice are both -1, so they count as equal zones, and both columns show 0.
  bool problem = Combo1.listIndex() == Combo2.listIndex();
  for (int i = 0; i < kRows && !problem; ++i)
    problem = chkVrstva[i].value() == 1 &&
              (Trimmed(txtJmeno[i].text()).empty() || !(common::TextToNumber(txtA[i].text(), sep) > 0) ||
               !(common::TextToNumber(txtU[i].text(), sep) > 0));
  item.smallIcon = problem ? kInterfaceProblemIcon : kInterfaceIcon;
}

// Checks the forms as they stand in the page file, not the boxes, in three passes; false stops the
// closing. Only the first pass depends on the option. The pass that changes forms comes last, so
// nothing is altered when equal zones refuse the closing.
bool frmFilebox11::CloseChecks() {
  const auto ask = [this](const std::string& message) {
    host().beep();
    return host().msgBox(message, vbf::MsgButtons::YesNo, vbf::MsgIcon::Exclamation, text(28)) == vbf::MsgResult::Yes;
  };
  const auto read = [this](int32_t n) { return ZoneLinkRecord::from_bytes(*ReadForm(n)); };
  if (services().shell.options.CheckFormsOnClose) {
    for (int32_t k = 1; k <= FormCount(); ++k) {
      const auto r = read(k);
      const std::string form = std::to_string(k);
      if (rec::is_form_empty(r)) {
        if (!ask(text(790) + form + text(791) + "\r\n" + text(792) + "\r\n\r\n" + text(793) + "\r\n\r\n" + text(794)))
          return false;
        continue;
      }
      // Skips only the U,N,20 questions; the one about an empty form has already been asked.
      if (context_.slovakCalculation) continue;
      for (std::size_t i = 0; i < kRows; ++i)
        if (r.i16("ConstructionIncluded", i) == 1 && !(r.f32("UN20", i) > 0) &&
            !ask(Trimmed(text(17480)) + " " + form + " " + Trimmed(text(17481)) + " " + std::to_string(i + 1) +
                 ".\r\n\r\n" + text(8349) + "\r\n\r\n" + text(794)))
          return false;
    }
  }
  for (int32_t k = 1; k <= FormCount(); ++k) {
    const auto r = read(k);
    // An empty form is passed over even when its zones are equal.
    if (rec::is_form_empty(r) || !rec::zones_are_equal(r)) continue;
    host().beep();
    host().msgBox(Trimmed(text(1436)) + " " + std::to_string(k) + text(1437) + "\r\n" + text(1438) + "\r\n\r\n" +
                      text(1439),
                  vbf::MsgButtons::OK, vbf::MsgIcon::Critical, text(28));
    return false;
  }
  for (int32_t k = 1; k <= FormCount(); ++k) {
    auto r = read(k);
    if (rec::is_form_empty(r)) continue;
    for (std::size_t i = 0; i < kRows; ++i) {
      if (r.i16("ConstructionIncluded", i) != 1 || !Trimmed(r.text("ConstructionName", i)).empty()) continue;
      // Yes has the opposite effect here: in the first pass it goes on with the closing, here it
      // stops it, and any other answer drops the row.
      if (ask(text(17423) + " " + std::to_string(k) + " " + text(17424) + " " + std::to_string(i + 1) + " " +
              text(17425) + "\r\n" + text(17426) + "\r\n\r\n" + text(17427)))
        return false;
      // Written at once, row by row, so rows already dropped stay dropped when a later question
      // stops the closing.
      r.set_i16("ConstructionIncluded", 0, i);
      (void)pageFile()->write(static_cast<std::size_t>(k), r.bytes());
      ShowCurrentFormAfterClosingStep(kShowOnLoad);
    }
  }
  return true;
}

}  // namespace pages

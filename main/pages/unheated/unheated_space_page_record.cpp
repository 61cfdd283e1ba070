// unheated_space_page_record.cpp: the unheated-space page between its controls and the record:
// showing (the display formats round the values the next gathering stores), gathering, the blank form.
#include <algorithm>
#include <utility>

#include "common/number_text.h"
#include "main/ui/requirement_values.h"
#include "main/ui/limits_marker.h"
#include "main/pages/unheated/frm_filebox6.h"
#include "main/pages/unheated/unheated_space_page_rules.h"
#include "platform/text/fixed_text.h"

namespace pages {
namespace {

namespace rec = common::records;
namespace us = unheated;
using rec::UnheatedSpaceRecord;
using us::Cell;
using us::ItemGroup;

// Copies the trimmed view into a string of its own, so the result no longer depends on the record
// or control text it was cut from.
std::string Trimmed(std::string_view s) { return std::string(platform::text::trim_blanks(s)); }

}  // namespace

// Shows the buffered record and at once gathers the controls back, so the buffer then holds what
// the display formats left: a constant temperature of 21.37 is shown as 21.4 and stored as 21.4.
// The gathering also writes the present version tag together with the orientations shown, so a
// second showing does not convert an old record again.
void frmFilebox6::ShowFormRecord(int flag) {
  setHourglass(true);
  // The flag stays up through both filling and gathering, and drops before UpdateOverviewLine.
  // Setting a control can run the same handlers as a user's click, and those must not ask
  // questions meanwhile.
  showing_ = true;
  showRecord(bufferAs<UnheatedSpaceRecord>());
  GatherFormControls();
  ShowFormPosition();
  if (flag != 0 && cmbTypVyp.visible()) cmbTypVyp.setFocus();
  RefreshConstructionTree();
  showing_ = false;
  UpdateOverviewLine();
  setHourglass(false);
}

// Works in layers: blank form, header, type code, then the items. A later layer overwrites what
// choosing a type or code put into the boxes, so the order of the calls decides which value is
// seen.
void frmFilebox6::showRecord(const UnheatedSpaceRecord& r) {
  // Remembered here because ClearFormControls puts the strips on tab 0 and showItems steps them
  // through their tabs. They are set back once the items are filled.
  const int tabs[] = {SSTab4.tab(), SSTab5.tab(), SSTab6.tab(), SSTab7.tab()};
  ClearFormControls(false);
  kept_.clear();
  const std::string tag = Trimmed(r.text("VersionTag"));
  // A stored value other than 1 selects entry 0, so the combo has a choice and the next gathering
  // writes 0 or 1.
  cmbTypVyp.setListIndex(r.i16("CalcMethod") == 1 ? 1 : 0);
  txtString.setText(Trimmed(r.text("SpaceName")));
  showChoice(cmbString, r.text("ApproxTypeName"));
  // First of two passes over the header numbers. The onlyPositive ones wait until
  // ApproxTypeCodeChosen has run, since it would replace them.
  for (const auto& h : us::HeaderNumbers())
    if (!h.onlyPositive) txtNumber[h.index].setText(number(static_cast<float>(us::Slot(h.field).number(r.bytes())), h.pattern));
  txtKomentar.setText(Trimmed(r.text("Comment")));
  setListIndexIn(combo("cmbMenenaKce", 0), r.i16("ApproxChangeCode"));
  // One stored float carries either the reduction factor or a fixed temperature. Decoding splits
  // it into a flag and a value, and GatherFormControls joins the two again with the matching
  // encoder.
  const auto b = rec::unheated_space::decode_approx_factor_b(r.f32("ApproxFactorB"));
  chkConstTemp.setValue(b.constant_temperature ? 1 : 0);
  txtNumber[5].setText(number(b.value, b.constant_temperature ? "#####0.0" : "#####0.0##"));
  for (int c = 0; c < 4; ++c)
    grdLOP.setTextMatrix(1, c + 1, us::PlainNumber(static_cast<float>(us::Slot(us::kApproxCurtainWallFields[c]).number(r.bytes())), services().decimalSeparator()));
  const int code = FindRequirementCodeIndex(cmbTyp_KOD, r.text("ApproxTypeCode"));
  cmbTyp.setListIndex(code);
  ApproxTypeCodeChosen();
  // A code the list does not offer leaves the combo without a choice. Its text is kept, and
  // gathering reads this combo through chosenOrKept so that the stored code is not lost.
  if (code < 0) keep(cmbTyp_KOD, r.text("ApproxTypeCode"));
  // Second pass: a stored 0.3 replaces the value that came with the type code, while a stored 0
  // leaves that value standing.
  for (const auto& h : us::HeaderNumbers())
    if (const double v = us::Slot(h.field).number(r.bytes()); h.onlyPositive && v > 0)
      txtNumber[h.index].setText(number(static_cast<float>(v), h.pattern));
  trvSeznam.setVisible(false);
  const bool oldTag = tag == "2020";
  for (const ItemGroup& g : us::ItemGroups()) showItems(r, g, oldTag);
  vbf::TabControl* strips[] = {&SSTab4, &SSTab5, &SSTab6, &SSTab7};
  for (int k = 0; k < 4; ++k) strips[k]->setTab(tabs[k]);
  trvSeznam.setVisible(true);
  // A record with a previous version's tag is ticked whatever its in-use field holds; otherwise
  // that field decides.
  chkZahrnout.setValue(rec::has_previous_version_tag(r) || rec::is_space_in_use(r) ? 1 : 0);
}

// Fills the rows of one group. Controls shared between groups are found at g.base + k, those
// belonging to one group or side at k alone: with base 200, row 3 has its orientation at index 203
// but its window list at index 3.
void frmFilebox6::showItems(const UnheatedSpaceRecord& r, const ItemGroup& g, bool oldTag) {
  vbf::TabControl* strip = g.tabStrip.empty() ? nullptr : &ctl<vbf::TabControl>(g.tabStrip);
  const bool exterior = g.base >= 200;
  const std::string side = exterior ? "_e" : "_i";
  for (int k = 0; k < us::kItems; ++k) {
    if (strip != nullptr) strip->setTab(k);
    const auto e = static_cast<std::size_t>(k);
    const bool bridges = g.group == us::Group::BridgeInterior || g.group == us::Group::BridgeExterior;
    const bool opaque = g.group == us::Group::OpaqueInterior || g.group == us::Group::OpaqueExterior;
    // The type first: choosing it puts the type's values into the row, which the stored values then
    // replace, so that the form stores what it showed.
    if (!bridges) {
      showChoice(combo("txtJmeno", g.base + k), us::Slot((opaque ? "OpaqueName" : "GlazedName") + side, e).text(r.bytes()));
      ShowTypeLocks(g.base + k);  // also where the choice did not change from the form shown before
    }
    for (const us::RecordCell& c : g.cells) {
      const int index = c.control.index(g.base, k);
      const FieldSlot slot = us::Slot(c.field, e);
      switch (c.cell) {
        case Cell::Number: box(c.control.name, index).setText(number(static_cast<float>(slot.number(r.bytes())), c.pattern)); break;
        case Cell::PositiveNumber: break;  // after the requirement code's own values, below
        case Cell::Text:
        case Cell::RawText: box(c.control.name, index).setText(Trimmed(slot.text(r.bytes()))); break;
        case Cell::Check: check(c.control.name, index).setValue(slot.number(r.bytes()) == 1 ? 1 : 0); break;
        case Cell::ListIndex:
          // The area mode goes through ShowAreaMode, as it does in clearItems, instead of a bare
          // list index. Gathering still reads it back as the combo's plain list index.
          if (c.control.name.starts_with("cmbTypZadaniPlochy"))
            ShowAreaMode(exterior, k, static_cast<int>(slot.number(r.bytes())));
          else
            setListIndexIn(combo(c.control.name, index), static_cast<int>(slot.number(r.bytes())));
          break;
        case Cell::Caption:
          // This number lives in a label, so gathering has to parse the caption again with the
          // same decimal separator.
          item<vbf::Label>(c.control.name, index).setCaption(number(static_cast<float>(slot.number(r.bytes())), c.pattern));
          break;
      }
    }
    if (bridges) continue;
    // A stored choice equal to the one the cleared form holds raises no click: the tip is set here.
    if (g.group == us::Group::OpaqueInterior) showChangeChoiceTip(11 + k);
    if (!exterior) {
      vbf::ComboBox& codes = combo(opaque ? "cmbTypNK_KOD" : "cmbTypPK_KOD", k);
      const std::string stored = us::Slot((opaque ? "OpaqueTypeCode" : "GlazedTypeCode") + side, e).text(r.bytes());
      const int code = FindRequirementCodeIndex(codes, stored);
      combo(opaque ? "cmbTypNK" : "cmbTypPK", k).setListIndex(code);
      // Must come before the loop over the positive numbers: the code's own values go into the row
      // first, and then a stored value above 0 replaces them.
      RowCodeChosen(g.base + k);
      if (code < 0) keep(codes, stored);
      for (const us::RecordCell& c : g.cells)
        if (const double v = us::Slot(c.field, e).number(r.bytes()); c.cell == Cell::PositiveNumber && v > 0)
          box(c.control.name, c.control.index(g.base, k)).setText(number(static_cast<float>(v), c.pattern));
    }
    // Grid row 1 belongs to the approximate method, so item 0 has row 2 and item 9 has row 11, the
    // last row ClearFormControls blanks.
    if (g.group == us::Group::GlazedInterior)
      for (int c = 0; c < 4; ++c)
        grdLOP.setTextMatrix(2 + k, c + 1,
                             us::PlainNumber(static_cast<float>(us::Slot(us::kGlazedCurtainWallFields[c], e).number(r.bytes())),
                                             services().decimalSeparator()));
    if (opaque) {
      vbf::ComboBox& list = combo(exterior ? "cmbCislaOken_e" : "cmbCislaOken_i", k);
      list.clear();
      // Free slots are skipped, so gaps close up: slots holding 3, free, 7 are listed as 3 and 7,
      // and the next gathering stores them as 3, 7, free.
      for (std::size_t slotNo = 0; slotNo < us::kItems; ++slotNo) {
        const auto id = static_cast<int>(us::Slot("OpaqueWindows" + side, rec::unheated_space::window_slot(e, slotNo)).number(r.bytes()));
        if (id != rec::unheated_space::kFreeWindowSlot) list.addItem(std::to_string(id));
      }
      FillWindowList(exterior, k);
      UpdateNetArea(exterior, k);
    }
    if (exterior) {
      // The stored code may follow the older numbering, so it is translated before it is used as a
      // list index. Gathering writes the list index itself, without translating back.
      const int stored = static_cast<int>(us::Slot((opaque ? "OpaqueOrientation" : "GlazedOrientation") + side, e).number(r.bytes()));
      setListIndexIn(combo("cmbOrient", g.base + k), us::ShownOrientation(stored, opaque, oldTag));
    }
    // Tested against 0 because the ticked state is stored as -1, unlike the other check boxes,
    // which are stored as 1.
    if (g.group == us::Group::OpaqueExterior) check("chkpvUred", k).setValue(r.i16("GroundCalcUsed_e", e) != 0 ? 1 : 0);
    SetRowAppearance(g.base + k);
  }
}

// Pairs numeric fields with the box that shows them. An item field is listed once, with the box of
// its group's first row, and numbers kept in label captions are left out.
std::vector<FieldBox> frmFilebox6::DomainBoxes() const {
  std::vector<FieldBox> boxes{{"ApproxFactorB", "txtNumber", 5}};
  for (const auto& h : us::HeaderNumbers()) boxes.push_back({h.field, "txtNumber", h.index});
  for (const ItemGroup& g : us::ItemGroups())
    for (const us::RecordCell& c : g.cells)
      if (c.cell == Cell::Number || c.cell == Cell::PositiveNumber)
        boxes.push_back({c.field, c.control.name, c.control.index(g.base, 0)});
  return boxes;
}

// Starts from the buffered record rather than a new one, so fields without a control keep their
// values. Nothing reaches the buffer until setBuffer at the end.
void frmFilebox6::GatherFormControls() {
  auto r = bufferAs<UnheatedSpaceRecord>();
  const char sep = services().decimalSeparator();
  // Written together with orientations in the present numbering. Keeping an old tag here would
  // make the next showing translate them a second time.
  r.set_text("VersionTag", "v2023");
  r.set_i16("CalcMethod", static_cast<int16_t>(cmbTypVyp.listIndex()));
  r.set_f32("SpaceInUse", chkZahrnout.value() == 1 ? 1.0f : 0.0f);
  r.set_text("SpaceName", Trimmed(txtString.text()));
  r.set_text("ApproxTypeName", chosenOrKept(cmbString));
  for (const auto& h : us::HeaderNumbers()) us::Slot(h.field).setNumber(r.mutable_bytes(), value(txtNumber[h.index]));
  r.set_text("Comment", Trimmed(txtKomentar.text()));
  r.set_i16("ApproxChangeCode", static_cast<int16_t>(combo("cmbMenenaKce", 0).listIndex()));
  r.set_text("ApproxTypeCode", chosenOrKept(cmbTyp_KOD));
  // The check box decides how the number in box 5 is read, so both are encoded in one step.
  r.set_f32("ApproxFactorB", rec::unheated_space::encode_approx_factor_b({chkConstTemp.value() == 1, value(txtNumber[5])}));
  for (int c = 0; c < 4; ++c)
    us::Slot(us::kApproxCurtainWallFields[c]).setNumber(r.mutable_bytes(), common::TextToNumber(grdLOP.textMatrix(1, c + 1), sep));
  for (const ItemGroup& g : us::ItemGroups()) gatherItems(r, g);
  setBuffer(r);
}

// Mirror of showItems: a cell kind handled there needs its counterpart here, or the field would
// change on a show and gather. It writes straight into the record's bytes and leaves the controls
// as they are.
void frmFilebox6::gatherItems(UnheatedSpaceRecord& r, const ItemGroup& g) const {
  const char sep = services().decimalSeparator();
  const bool exterior = g.base >= 200;
  const std::string side = exterior ? "_e" : "_i";
  const std::span<char> bytes = r.mutable_bytes();
  for (int k = 0; k < us::kItems; ++k) {
    const auto e = static_cast<std::size_t>(k);
    for (const us::RecordCell& c : g.cells) {
      const int index = c.control.index(g.base, k);
      const FieldSlot slot = us::Slot(c.field, e);
      switch (c.cell) {
        case Cell::Number:
        case Cell::PositiveNumber: slot.setNumber(bytes, value(box(c.control.name, index))); break;
        case Cell::Text: slot.setText(bytes, Trimmed(box(c.control.name, index).text())); break;
        // Raw text is stored as typed, blanks included, though showItems trims it for display.
        case Cell::RawText: slot.setText(bytes, box(c.control.name, index).text()); break;
        case Cell::Check: slot.setNumber(bytes, check(c.control.name, index).value() == 1 ? 1 : 0); break;
        case Cell::ListIndex: slot.setNumber(bytes, combo(c.control.name, index).listIndex()); break;
        case Cell::Caption:
          slot.setNumber(bytes, common::TextToNumber(item<vbf::Label>(c.control.name, index).caption(), sep));
          break;
      }
    }
    if (g.group == us::Group::BridgeInterior || g.group == us::Group::BridgeExterior) continue;
    const bool opaque = g.group == us::Group::OpaqueInterior || g.group == us::Group::OpaqueExterior;
    us::Slot((opaque ? "OpaqueName" : "GlazedName") + side, e).setText(bytes, chosenOrKept(combo("txtJmeno", g.base + k)));
    if (!exterior) {
      const char* codes = opaque ? "cmbTypNK_KOD" : "cmbTypPK_KOD";
      us::Slot((opaque ? "OpaqueTypeCode" : "GlazedTypeCode") + side, e).setText(bytes, chosenOrKept(combo(codes, k)));
    }
    if (g.group == us::Group::GlazedInterior)
      for (int c = 0; c < 4; ++c)
        us::Slot(us::kGlazedCurtainWallFields[c], e).setNumber(bytes, common::TextToNumber(grdLOP.textMatrix(2 + k, c + 1), sep));
    if (opaque) {
      const vbf::ComboBox& list = combo(exterior ? "cmbCislaOken_e" : "cmbCislaOken_i", k);
      for (int slotNo = 0; slotNo < us::kItems; ++slotNo) {
        // Slots beyond the end of the list are written as free, so a window removed from the list
        // does not survive in the record.
        const double id = slotNo < list.listCount() ? common::TextToNumber(list.list(slotNo), sep) : rec::unheated_space::kFreeWindowSlot;
        us::Slot("OpaqueWindows" + side, rec::unheated_space::window_slot(e, static_cast<std::size_t>(slotNo))).setNumber(bytes, id);
      }
    }
    if (exterior)
      us::Slot((opaque ? "OpaqueOrientation" : "GlazedOrientation") + side, e).setNumber(bytes, combo("cmbOrient", g.base + k).listIndex());
    if (g.group == us::Group::OpaqueExterior) r.set_i16("GroundCalcUsed_e", check("chkpvUred", k).value() == 1 ? -1 : 0, e);
  }
}

// Blanks the form without touching the buffer. The earlier showing_ is put back at the end, so a
// call from showRecord leaves the flag up and a call outside a showing drops it again.
void frmFilebox6::ClearFormControls(bool) {
  // The rows are blanked one after another: an opening turned back to its first orientation while its
  // construction still lists it must not ask about the construction, which is being cleared as well.
  const bool wasShowing = std::exchange(showing_, true);
  for (vbf::TabControl* t : {&SSTab4, &SSTab5, &SSTab6, &SSTab7}) {
    for (int k = 0; k < us::kItems; ++k) t->setTabPicture(k, "");
    t->setTab(0);
  }
  // Texts kept for the record shown before must go, or gathering the blank form could write them
  // into the next one.
  kept_.clear();
  cmbTypVyp.setListIndex(1);
  ApplyCalculationMethod();
  txtString.setText("");
  cmbString.setListIndex(-1);
  for (int k : {0, 1, 2, 3, 4, 5, 7, 8}) txtNumber[k].setText("0");
  // The requirement values start empty, not at 0, so an unset requirement does not look like a
  // number.
  for (int k : {6, 9, 10}) txtNumber[k].setText("");
  // A type chosen before may have fixed a changed-construction choice: a blank form leaves them free.
  for (int k = 0; k <= 20; ++k) {
    // Index 0 is the approximate type's choice, with a label of its own. The others, 1 to 20, have
    // theirs in an array that starts at 0, hence k - 1.
    combo("cmbMenenaKce", k).setListIndex(0);
    combo("cmbMenenaKce", k).setEnabled(true);
    (k == 0 ? static_cast<vbf::Label&>(Label1) : item<vbf::Label>("Label143", k - 1)).setEnabled(true);
    changeFrameOf(combo("cmbMenenaKce", k)).setVisible(true);
  }
  txtKomentar.setText("");
  for (int row = 1; row <= 11; ++row)
    for (int c = 1; c <= 4; ++c) grdLOP.setTextMatrix(row, c, "");
  cmbTyp.setListIndex(-1);
  ApproxTypeCodeChosen();
  for (const MarkedField& f : itemMarkers_) HideLimitsMarker(f);  // the fields at their widths
  for (const MarkedField& f : headerMarkers_) HideLimitsMarker(f);
  for (const ItemGroup& g : us::ItemGroups()) clearItems(g);
  chkConstTemp.setValue(0);
  txtNumber[10].setText("");
  chkZahrnout.setValue(1);
  showing_ = wasShowing;
}

// Puts one group's rows into the state of a new form. The texts come from BlankItemTexts; the
// choices, check boxes and dependent displays are reset here, and the row's appearance is set
// last, from the finished values.
void frmFilebox6::clearItems(const ItemGroup& g) {
  const auto blank = us::BlankItemTexts(g.group, services().shell.options, services().decimalSeparator());
  for (int k = 0; k < us::kItems; ++k) {

    check("chkVrstva", g.base + k).setValue(0);
    for (const auto& [name, offset, perGroup, text] : blank) {
      // A perGroup entry counts from its own offset, the others from the group's base: offset 10
      // gives row 3 index 13, while offset 0 without the flag and base 200 gives 203.
      const int index = (perGroup ? offset : g.base + offset) + k;
      // The table names text boxes and labels alike, so the control's real type decides between
      // text and caption. A name that matches neither is passed over.
      if (auto* t = dynamic_cast<vbf::TextBox*>(findControl(name, index))) t->setText(text);
      else if (auto* l = dynamic_cast<vbf::Label*>(findControl(name, index))) l->setCaption(text);
    }
    if (g.group == us::Group::BridgeInterior || g.group == us::Group::BridgeExterior) continue;
    combo("txtJmeno", g.base + k).setListIndex(-1);
    ShowTypeLocks(g.base + k);
    const bool exterior = g.base >= 200;
    const bool opaque = g.group == us::Group::OpaqueInterior || g.group == us::Group::OpaqueExterior;
    if (opaque) {
      ShowAreaMode(exterior, k, 1);
      // Emptied before FillWindowList runs, so that it works from a row with no windows listed.
      combo(exterior ? "cmbCislaOken_e" : "cmbCislaOken_i", k).clear();
      FillWindowList(exterior, k);
    }
    if (!exterior) {
      combo(opaque ? "cmbTypNK" : "cmbTypPK", k).setListIndex(-1);
      RowCodeChosen(g.base + k);
    } else {
      combo("cmbOrient", g.base + k).setListIndex(0);
    }
    if (g.group == us::Group::OpaqueExterior) {
      check("chkpvUred", k).setValue(0);
      check("chk2plast", k).setValue(0);
    }
    SetRowAppearance(g.base + k);
  }
}

// Judges the buffer, not the controls: typed text counts only after it has been gathered.
bool frmFilebox6::IsFormEmpty() const { return rec::is_form_empty(bufferAs<UnheatedSpaceRecord>()); }

void frmFilebox6::LayoutPageControls() {
  const vbf::ListView& list = skeleton().list;
  trvSeznam.setWidth(list.width());
  // The tip line beside its caption ends where the list below it ends.
  pnlTip.setWidth(std::max<vbf::Twips>(0, list.left() + list.width() - pnlTip.left()));
}

// Changes the name in the buffer alone. The record has to be shown before the next gathering,
// which would otherwise write the old name back from its text box.
void frmFilebox6::RenameCopy(int32_t position) {
  auto r = bufferAs<UnheatedSpaceRecord>();
  r.set_text("SpaceName", CopyName(r.text("SpaceName"), position, 150));
  setBuffer(r);
}

}  // namespace pages

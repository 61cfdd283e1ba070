/*
 * Runs the dialog that estimates lighting power from ten text fields and four lists. Choosing a
 * table item writes its value into a field, and calculate() reads the fields alone, so table
 * values and typed values take the same path. Any field change puts the result back to "0" through
 * setResult(), which also decides whether cmdOK is enabled. The caption of lblMa is the only store
 * of the result, and result() tells a cancelled dialog from a number by it. The constructor
 * depends on its order: lists filled, handlers wired, then starting values set so that the
 * handlers fill the remaining fields.
 */
#include "main/calculators/frm_pn.h"

#include "common/number_text.h"
#include "common/placement/window_placement.h"
#include "common/string_table.h"
#include "main/calculators/calculator_fields.h"
#include "main/calculators/form_layouts.h"
#include "main/calculators/lighting_power.h"
#include "main/ui/number_pattern.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"

namespace calculators {
namespace {

namespace lt = lighting;

std::string Text(int id) { return common::strings(common::Program::Main).text(id); }

// Switches a field together with its caption and unit, so that a locked value looks locked as a
// whole.
void Enable(std::initializer_list<vbf::Control*> controls, bool on) {
  for (vbf::Control* c : controls) c->setEnabled(on);
}

}  // namespace

frmPn::frmPn(vbf::Runtime& rt, char separator)
    : vbf::Form(rt, "frmPn"), txtNumber(*this, "txtNumber", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}),
      Label3(*this, "Label3", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}),
      Label2(*this, "Label2", {0, 1, 2, 3, 4, 5, 6}), Label1(*this, "Label1", {0}),
      Shape5(*this, "Shape5", {0, 1, 2, 3}), Frame1(*this, "Frame1"), lblMa(*this, "lblMa", &Frame1),
      Combo1(*this, "Combo1"), Combo2(*this, "Combo2"), Combo3(*this, "Combo3"), Combo4(*this, "Combo4"),
      cmdVypocitat(*this, "cmdVypocitat", &Frame1), cmdOK(*this, "cmdOK"), cmdZrusit(*this, "cmdZrusit"),
      separator_(separator) {
  // These two are members of arrays built on the form, so they move into the frame one by one.
  // Their places in the layout are relative to it: top 240 inside a frame whose own top is 6480.
  Label1[0].setContainer(&Frame1);
  Label2[6].setContainer(&Frame1);
  // The user can pick but not type, so the list index is enough to find the table row.
  for (vbf::ComboBox* c : {&Combo1, &Combo2, &Combo3, &Combo4}) c->setStyle(vbf::ComboStyle::DropDownList);
  // Has to come before the loop below, which replaces the height of 345 that the layout gives the
  // list frames.
  vbf::applyLayout(*this, kLightingPowerLayout);
  // The frames around the lists fit a list box at the screen's resolution.
  for (int i : {0, 1, 2, 3}) Shape5[i].setHeight(placement::FrameShapeHeight(rt.host().screen().dpi));
  // The 26 space types and the user's own item make 27 rows, so the list opens without scrolling.
  Combo1.setDropDownRows(30);
  Combo2.setDropDownRows(30);
  cmdZrusit.setCancel(true);
  cmdOK.setEnabled(false);
  // The room index is output only: no handler enables this field or its caption again, and the
  // focus order below leaves it out.
  txtNumber[9].setEnabled(false);
  Label3[14].setEnabled(false);
  // The focus order: the room, the values each above its list, the commands.
  int tab = 0;
  for (vbf::Control* c : std::initializer_list<vbf::Control*>{
           &txtNumber[0], &txtNumber[1], &txtNumber[2], &txtNumber[3], &txtNumber[4], &txtNumber[5], &Combo1,
           &txtNumber[6], &Combo2, &txtNumber[7], &Combo3, &txtNumber[8], &Combo4, &cmdVypocitat, &cmdOK,
           &cmdZrusit})
    c->setTabIndex(tab++);
  // The lists need their items before setListIndex(0) can select one, and the handlers must be
  // wired before the starting values, because it is the handlers that fill fields 4 to 8.
  loadTexts();
  wireFields();
  // The design's starting room and values; the first item of each list writes its values.
  txtNumber[1].setText("4");
  txtNumber[2].setText("4");
  txtNumber[3].setText("2");
  // A room of 4 by 4 with height 2 has the index 16 / (2 * 8) = 1. roomChanged() has written it as
  // "1,0" by now; this shows it as "1" until the room changes.
  txtNumber[9].setText("1");
  Combo1.setListIndex(0);
  Combo2.setListIndex(0);
  Combo3.setListIndex(0);
  Combo4.setListIndex(0);
  setResult("0");
}

// The items go in table order with the user's own item last. The handlers use the list index as
// the table index and recognise the own item by an index equal to the table's size, so neither
// order may change alone.
void frmPn::loadTexts() {
  setCaption(Text(8108));
  Label3[0].setCaption(
      "Tento pomocný výpočet umožní orientačně stanovit instalovaný příkon osvětlení v podzóně. Výpočet je "
      "proveden podle čl. A.5 v ČSN 730331-1, Změna 1 (2020) a přílohy C v EN 15193-1.");
  const std::pair<int, int> captions[] = {{1, 8110}, {4, 9349},  {10, 9350}, {11, 9351}, {2, 8111},
                                          {5, 9325}, {3, 8113},  {6, 9326},  {7, 9327},  {14, 16964},
                                          {8, 9337}, {9, 9338},  {13, 16873}, {12, 16874}};
  for (const auto& [label, id] : captions) Label3[label].setCaption(Text(id));
  Label1[0].setCaption(Text(8112));
  const char* units[] = {"m2", "lx", "m", "m", "m", "W/(m2.lx)", "W"};
  for (int i = 0; i < 7; ++i) Label2[i].setCaption(units[i]);
  cmdVypocitat.setCaption(Text(386));
  cmdOK.setCaption(Text(387));
  cmdZrusit.setCaption(Text(25));
  for (const lt::SpaceType& s : lt::kSpaceTypes) Combo1.addItem(Text(s.text));
  Combo1.addItem(Text(lt::kOwnSpaceTypeText));
  for (const lt::TableFactor& s : lt::kLightSources) Combo2.addItem(Text(s.text));
  Combo2.addItem(Text(lt::kOwnLightSourceText));
  // These must be as many as lt::kDistributions, since the own item added after them is recognised
  // by that index, here 4.
  for (int id = 16861; id <= 16864; ++id) Combo3.addItem(Text(id));
  Combo3.addItem("obecný typ (uživatelské zadání)");
  for (const lt::TableFactor& s : lt::kConstantIlluminance) Combo4.addItem(Text(s.text));
  Combo4.addItem(Text(lt::kOwnConstantIlluminanceText));
}

void frmPn::wireFields() {
  txtNumber.wire([this](vbf::TextBox& box) {
    NumberFieldRules rules;
    rules.swallowEnter = true;
    rules.leave = [this](float v) { return common::PlainNumberText(v, separator_); };
    WireNumberField(runtime().host(), box, separator_, std::move(rules));
    // Also fires for texts the handlers write themselves. Only length, width and height lead to
    // roomChanged(); as that method writes fields 9 and 7, it cannot call itself again through
    // them.
    box.Change += [this, &box] {
      setResult("0");
      if (box.index() >= 1 && box.index() <= 3) roomChanged();
    };
  });
  Combo1.Click += [this] { spaceTypeChosen(); };
  Combo2.Click += [this] { lightSourceChosen(); };
  Combo3.Click += [this] { distributionChosen(); };
  Combo4.Click += [this] { constantIlluminanceChosen(); };
  cmdVypocitat.Click += [this] { calculate(); };
  cmdOK.Click += [this] { hide(); };
  cmdZrusit.Click += [this] {
    lblMa.setCaption(kCancelledResult);
    hide();
  };
  // Closed by its frame: nothing taken, as with "Storno".
  QueryUnload += [this](bool&) {
    // After OK or "Storno" the form is already hidden, and the caller's later unload must leave
    // the result as it is.
    if (visible()) lblMa.setCaption(kCancelledResult);
  };
}

// Keeps cmdOK in step with the result: a zero or negative power, or one that rounds to 0, cannot
// be confirmed.
void frmPn::setResult(const std::string& text) {
  lblMa.setCaption(text);
  cmdOK.setEnabled(common::TextToNumber(text, separator_) > 0);
}

float frmPn::number(int i) const { return common::TextToNumber(txtNumber[i].text(), separator_); }

// Computed afresh from the room fields rather than read from field 9, which holds one decimal: 6
// by 5 with height 2 gives 30 / 22 = 1.364, shown as "1,4".
float frmPn::roomIndex() const { return lt::RoomIndexOfTypicalRoom(number(1), number(2), number(3)); }

void frmPn::spaceTypeChosen() {
  // Needed here because the own item writes no field, so no Change event would reset the result.
  setResult("0");
  const int item = Combo1.listIndex();
  const bool own = item == static_cast<int>(lt::kSpaceTypes.size());
  // With the own item the fields open and keep the last table values as a start, for example 200
  // lx after the restaurant item.
  Enable({&txtNumber[4], &txtNumber[5], &Label3[2], &Label3[5], &Label2[1]}, own);
  // An index of -1 means nothing is selected and must not reach the cast below, where it would
  // become a huge table index.
  if (item < 0 || own) return;
  const lt::SpaceType& s = lt::kSpaceTypes[static_cast<std::size_t>(item)];
  txtNumber[4].setText(std::to_string(s.illuminance));
  txtNumber[5].setText(pages::PatternText(s.areaFactor, 2, 2, separator_));
}

void frmPn::lightSourceChosen() {
  setResult("0");
  const int item = Combo2.listIndex();
  const bool own = item == static_cast<int>(lt::kLightSources.size());
  Enable({&txtNumber[6], &Label3[6]}, own);
  if (item < 0 || own) return;
  txtNumber[6].setText(pages::PatternText(lt::kLightSources[static_cast<std::size_t>(item)].factor, 2, 2, separator_));
}

// The specific power depends on the list and on the room, so this handler and roomChanged() both
// end in writeSpecificPower().
void frmPn::distributionChosen() {
  const float k = roomIndex();
  setResult("0");
  const bool own = Combo3.listIndex() == lt::kDistributions;
  Enable({&txtNumber[7], &Label3[8], &Label2[5]}, own);
  writeSpecificPower(k);
}

void frmPn::constantIlluminanceChosen() {
  setResult("0");
  const int item = Combo4.listIndex();
  const bool own = item == static_cast<int>(lt::kConstantIlluminance.size());
  Enable({&txtNumber[8], &Label3[13]}, own);
  if (item < 0 || own) return;
  txtNumber[8].setText(
      pages::PatternText(lt::kConstantIlluminance[static_cast<std::size_t>(item)].factor, 2, 2, separator_));
}

void frmPn::roomChanged() {
  const float k = roomIndex();
  // Only the display is rounded; the line below passes on the full index.
  txtNumber[9].setText(pages::PatternText(k, 1, 1, separator_));
  writeSpecificPower(k);
}

void frmPn::writeSpecificPower(float k) {
  const int item = Combo3.listIndex();
  // Leaves the field alone for the own item, so a later room change does not overwrite the user's
  // value, and also while the list has no selection, as when the constructor sets the room.
  if (item < 0 || item >= lt::kDistributions) return;
  txtNumber[7].setText(pages::PatternText(lt::SpecificPower(item, k), 3, 3, separator_));
}

void frmPn::calculate() {
  // The values enter as the fields show them, not with the tables' unrounded values.
  const float power = lt::InstalledPower(number(7), number(0), number(4), number(5), number(6), number(8));
  setResult(pages::PatternText(power, 0, 0, separator_));
}

std::optional<std::string> frmPn::result() const {
  if (lblMa.caption() == kCancelledResult) return std::nullopt;
  std::string text = lblMa.caption();
  common::FixDecimalSeparator(text, separator_);
  return text;
}

}  // namespace calculators

/*
 * Implements a small data page that edits records of a name, a value, a count and a used flag. The
 * record buffer sits in the middle: ShowFormRecord copies it to the controls, GatherFormControls
 * copies the controls back, and IsFormEmpty and RenameCopy work on the buffer alone. The list and
 * the in-use check read stored forms through ReadForm instead, so they see what has been stored
 * and not what is being typed. The constructor places and captions the controls before it wires
 * the page's life to the file.
 */
#include "main/ui/sample_page.h"
#include "main/ui/page_life.h"

#include <array>
#include <cmath>

#include "common/number_text.h"
#include "main/ui/field_keys.h"
#include "platform/forms/form_layout.h"
#include "platform/text/fixed_text.h"
#include "platform/forms/runtime.h"

namespace pages {
namespace {

using common::records::SamplePageRecord;
using vbf::ControlPlacement;

// Shared by the text box's length limit and RenameCopy, so typed and generated names obey the same
// bound.
constexpr std::size_t kNameLength = 20;

// The numbers after the name are the control array index (-1 for a single control), left, top,
// width and height. The list and cmdReduce share a right edge: 120 + 8520 and 7640 + 1000 both
// give 8640, inside the form's width of 9000.
constexpr std::array kPlaces{
    ControlPlacement{"ToolBack", -1, 120, 120, 375, 375},   ControlPlacement{"ToolNext", -1, 540, 120, 375, 375},
    ControlPlacement{"ToolFirst", -1, 960, 120, 375, 375},  ControlPlacement{"ToolLast", -1, 1380, 120, 375, 375},
    ControlPlacement{"ToolMove", -1, 1800, 120, 375, 375},  ControlPlacement{"ToolBegin", -1, 2280, 120, 375, 375},
    ControlPlacement{"ToolEnd", -1, 2700, 120, 375, 375},   ControlPlacement{"ToolPaste", -1, 3120, 120, 375, 375},
    ControlPlacement{"ToolCut", -1, 3540, 120, 375, 375},   ControlPlacement{"ToolDelete", -1, 3960, 120, 375, 375},
    ControlPlacement{"ToolHelp", -1, 4440, 120, 375, 375},
    ControlPlacement{"lblFormular", -1, 5040, 180, 1800, 255},
    ControlPlacement{"lblBlok", -1, 6960, 180, 1000, 255},
    ControlPlacement{"tlbAdd", -1, 8040, 120, 600, 375},
    ControlPlacement{"Label1", 0, 120, 750, 1200, 255},
    ControlPlacement{"txtString", -1, 1440, 720, 3000, 315},
    ControlPlacement{"Label1", 1, 120, 1170, 1200, 255},
    ControlPlacement{"txtNumber", -1, 1440, 1140, 1200, 315},
    ControlPlacement{"chkUsed", -1, 3000, 1170, 2400, 255},
    ControlPlacement{"Label1", 2, 120, 1590, 1200, 255},
    ControlPlacement{"txtCount", -1, 1440, 1560, 1200, 315},
    ControlPlacement{"lstSeznam", -1, 120, 2100, 8520, 3240},
    ControlPlacement{"cmdEnlarge", -1, 120, 5460, 1000, 375},
    ControlPlacement{"cmdReduce", -1, 7640, 5460, 1000, 375},
};
constexpr vbf::FormLayout kLayout{"frmSamplePage", 9000, 6600, kPlaces};

std::string trimmed(std::string_view s) { return std::string(platform::text::trim_blanks(s)); }

}  // namespace

PageTraits frmSamplePage::Traits() {
  PageTraits t;
  t.key = "FB90";
  t.recordLength = common::records::SamplePageRecordLayout::kLength;
  t.height = 6600;
  // These widths match the three addColumn calls in the constructor; change both together.
  t.listColumns = {3000, 1500, 1200};
  t.position.lastFormPicture = "6";
  t.position.nextFormPicture = "10";
  t.blockInUseTexts = {17299};
  t.emptyCopyNameText = 15990;
  t.emptyCopyNameJoin = ". ";
  t.dropsUntouchedBlankForm = true;  // a list page like the types pages
  return t;
}

frmSamplePage::frmSamplePage(vbf::Runtime& rt, PageServices& services, std::filesystem::path file)
    : DataPage(rt, "frmSamplePage", services, Traits()),
      Label1(*this, "Label1", {0, 1, 2}), txtString(*this, "txtString"), txtNumber(*this, "txtNumber"),
      txtCount(*this, "txtCount"), chkUsed(*this, "chkUsed"), file_(std::move(file)) {
  vbf::applyLayout(*this, kLayout);
  SetToolGlyphs(skeleton());  // the sample page has no image list
  skeleton().list.addColumn("Název", 3000);
  skeleton().list.addColumn("Hodnota", 1500, 1);
  skeleton().list.addColumn("Počet", 1200, 1);
  setCaption("Zkušební stránka formulářů");
  Label1[0].setCaption("Název:");
  Label1[1].setCaption("Hodnota:");
  Label1[2].setCaption("Počet:");
  chkUsed.setCaption("formulář je použit");
  txtString.setTag("9001");
  txtNumber.setTag("9002");
  txtCount.setTag("9003");
  chkUsed.setTag("9004");
  // The tab order follows the rows on the screen: the check box stands beside the value, so it
  // comes before the count.
  txtString.setTabIndex(0);
  txtNumber.setTabIndex(1);
  chkUsed.setTabIndex(2);
  txtCount.setTabIndex(3);
  skeleton().list.setTabIndex(4);
  txtString.setMaxLength(static_cast<int>(kNameLength));
  TextFieldKeys(*this, txtString, TextKeyVariant::Refusing, true);
  NumericFieldKeys(*this, txtNumber);
  NumericFieldKeys(*this, txtCount);
  ChoiceFieldKeys(*this, chkUsed);
  // The path was moved out of the parameter in the initializer list, so file_ must be used here.
  WirePageLife(*this, file_, nullptr, nullptr);
}

void frmSamplePage::ShowFormRecord(int) {
  const auto r = bufferAs<SamplePageRecord>();
  const char separator = services().decimalSeparator();
  txtString.setText(r.text("Name"));
  txtNumber.setText(common::PlainNumberText(r.f32("Value"), separator));
  txtCount.setText(std::to_string(r.i16("Count")));
  // A stored flag other than 1 shows as unticked, and gathering the form afterwards writes 0 in
  // its place.
  chkUsed.setValue(r.i16("Used") == 1 ? 1 : 0);
}

// The fields are set on the local record r, and setBuffer hands it back to the page at the end;
// without that call the edits would not reach the buffer.
void frmSamplePage::GatherFormControls() {
  auto r = bufferAs<SamplePageRecord>();
  const char separator = services().decimalSeparator();
  r.set_text("Name", trimmed(txtString.text()));
  r.set_f32("Value", common::TextToNumber(txtNumber.text(), separator));
  // The count is parsed as a decimal number and rounded, with halves going away from zero, so 2.5
  // is stored as 3.
  r.set_i16("Count", static_cast<int16_t>(std::lround(common::TextToNumber(txtCount.text(), separator))));
  r.set_i16("Used", static_cast<int16_t>(chkUsed.value()));
  setBuffer(r);
}

// Resets the controls and leaves the buffer as it was. Once gathered, these values give an empty
// name and two zeros, which IsFormEmpty recognises as an empty form.
void frmSamplePage::ClearFormControls(bool) {
  txtString.setText("");
  txtNumber.setText("0");
  txtCount.setText("0");
  chkUsed.setValue(0);
}

void frmSamplePage::RefreshFormList() {
  vbf::ListView& list = skeleton().list;
  list.clearItems();
  const char separator = services().decimalSeparator();
  for (int32_t n = 1; n <= FormCount(); ++n) {
    const auto bytes = ReadForm(n);
    // Stopping instead of skipping keeps row n equal to form n, which the selection below relies
    // on.
    if (!bytes) break;
    const auto r = SamplePageRecord::from_bytes(*bytes);
    vbf::ListItem& item = list.addItem(" " + r.text("Name"));
    item.setSubItem(1, common::PlainNumberText(r.f32("Value"), separator));
    item.setSubItem(2, std::to_string(r.i16("Count")));
  }
  // The list can be shorter than the number of forms after an early stop, so the current form is
  // checked against the rows that exist.
  if (CurrentForm() >= 1 && CurrentForm() <= list.itemCount()) list.setSelectedItem(&list.item(CurrentForm()));
}

// The used flag is left out: a form with nothing but the tick still counts as empty. Controls must
// be gathered first for typed text to be seen here.
bool frmSamplePage::IsFormEmpty() const {
  const auto r = bufferAs<SamplePageRecord>();
  return r.text("Name").empty() && r.f32("Value") == 0 && r.i16("Count") == 0;
}

// Both ends of the range are included, and a range with first above last gives false. Forms that
// cannot be read do not count as used.
bool frmSamplePage::IsBlockInUse(int32_t first, int32_t last) {
  bool used = false;
  for (int32_t n = first; n <= last; ++n) {
    setHourglass(true);
    if (auto bytes = ReadForm(n)) used = used || SamplePageRecord::from_bytes(*bytes).i16("Used") == 1;
    setHourglass(false);
  }
  return used;
}

// The copy gets a new name of limited length and loses its used flag; otherwise IsBlockInUse would
// report the fresh copy as in use.
void frmSamplePage::RenameCopy(int32_t position) {
  auto r = bufferAs<SamplePageRecord>();
  r.set_text("Name", CopyName(r.text("Name"), position, kNameLength));
  r.set_i16("Used", 0);
  setBuffer(r);
}

}  // namespace pages

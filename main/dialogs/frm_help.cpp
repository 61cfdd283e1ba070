/*
 * Shows a help topic from a read-only database and, where the topic offers values, hands the
 * picked one back as text in HelpPickedValue. openDatabase has to succeed first: it binds the
 * title and text boxes to the current record, which findTopic then moves and helpOnly and
 * loadValueList read. The description, value and section lists run in parallel, so one index links
 * them. On activation the form takes the topic number from the current record and decides whether
 * a diagram button is offered and whether the values may be picked.
 */
#include "main/dialogs/frm_help.h"

#include <array>

#include "common/program_folder.h"
#include "common/string_table.h"
#include "main/dialogs/frm_show.h"
#include "common/placement/window_placement.h"
#include "main/shell/window_placement.h"
#include "platform/db/db_value.h"
#include "platform/forms/control_helpers.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"
#include "platform/text/fixed_text.h"

namespace dialogs {
namespace {

using common::str;
using vbf::ControlPlacement;

constexpr std::string_view kSourcesNote =
    "Nápověda obsahuje komentáře a hodnoty převzaté z EN ISO 52016-1, EN ISO 13370, EN 13789, EN ISO 14683, "
    "ČSN 730540, EN ISO 6946, TNI 730329, TNI 730330, ČSN 730331-1, vyhlášky MPO ČR č. 264/2020 Sb. a dalších "
    "podkladů.";
// Differs in case from the form's own name. Remembered positions are saved under this spelling, so
// a change would lose them.
constexpr std::string_view kPositionKey = "frmHelp";
constexpr std::string_view kZoneUnitPerFloorArea = "kJ/(m2K)";
// The text box starts at 405. With the list it ends at 3930, above the labels at 4020; without the
// list it ends at 4890, still above the button row that begins at 5040.
constexpr vbf::Twips kTextHeightWithList = 3525;
constexpr vbf::Twips kTextHeightTextOnly = 4485;
// The section caption: light text on the 3-D shadow grey.
constexpr vbf::Color kShadow{0x808080};
constexpr vbf::Color kLightText{0xFFFFFF};

// Controls on a panel are placed relative to that panel, so Label2 at 90 lies 90 below the top of
// SSPanel2, not of the form. cmbInfo shares the rectangle of lstHelp, which works because it stays
// hidden and only holds the section texts.
constexpr std::array kLayout{
    ControlPlacement{"SSPanel1", -1, 0, 0, 7095, 1035},
    ControlPlacement{"Image1", -1, 120, 240, 480, 480},
    ControlPlacement{"Label1", -1, 720, 90, 5640, 855},
    ControlPlacement{"Image2", -1, 6480, 240, 480, 480},
    ControlPlacement{"SSPanel2", -1, 0, 1035, 7095, 5700},
    ControlPlacement{"Label2", -1, 120, 90, 6855, 255},
    ControlPlacement{"txtHelp", -1, 120, 405, 6855, kTextHeightWithList},
    ControlPlacement{"Label3", -1, 120, 4020, 1815, 255},
    ControlPlacement{"Label4", -1, 1995, 4020, 4980, 255},
    ControlPlacement{"Shape5", 1, 120, 4320, 1335, 339},
    ControlPlacement{"lstValue", -1, 150, 4350, 1275, 315},
    ControlPlacement{"Shape5", 0, 1515, 4320, 5460, 339},
    ControlPlacement{"lstHelp", -1, 1545, 4350, 5400, 315},
    ControlPlacement{"cmbInfo", -1, 1545, 4350, 5400, 315},
    ControlPlacement{"cmdShow", -1, 120, 5040, 495, 495},
    ControlPlacement{"cmdOK", -1, 4440, 5100, 1215, 375},
    ControlPlacement{"cmdNavrat", -1, 5760, 5100, 1215, 375},
    ControlPlacement{"Data1", -1, 120, 5640, 1140, 0},
};

std::string trimmed(std::string_view s) { return std::string(platform::text::trim_blanks(s)); }

// Tells whether the diagram button appears for a topic. Zero, which activate uses when there is no
// topic number, is not in the list and so hides the button.
bool opensDiagram(int topic) {
  switch (topic) {
    case 44: case 45: case 46: case 229: case 240: case 344: case 345: case 346: case 347: return true;
    default: return false;
  }
}

}  // namespace

extern const vbf::FormLayout kFrmHelpLayout;
const vbf::FormLayout kFrmHelpLayout{"frmHELP", 7215, 7215, kLayout, "MS Sans Serif", 8.25, vbf::FormBorder::FixedDialog};

frmHELP::frmHELP(vbf::Runtime& rt, shell::ShellState& state)
    : vbf::Form(rt, "frmHELP"),
      SSPanel1(*this, "SSPanel1"),
      Label1(*this, "Label1", &SSPanel1),
      Image1(*this, "Image1", &SSPanel1),
      Image2(*this, "Image2", &SSPanel1),
      SSPanel2(*this, "SSPanel2"),
      Label2(*this, "Label2", &SSPanel2),
      txtHelp(*this, "txtHelp", &SSPanel2),
      Label3(*this, "Label3", &SSPanel2),
      Label4(*this, "Label4", &SSPanel2),
      lstValue(*this, "lstValue", &SSPanel2),
      lstHelp(*this, "lstHelp", &SSPanel2),
      cmbInfo(*this, "cmbInfo", &SSPanel2),
      Shape5(*this, "Shape5", {0, 1}, &SSPanel2),
      cmdShow(*this, "cmdShow", &SSPanel2),
      cmdOK(*this, "cmdOK", &SSPanel2),
      cmdNavrat(*this, "cmdNavrat", &SSPanel2),
      Data1(*this, "Data1"),
      state_(state) {
  vbf::applyLayout(*this, kFrmHelpLayout);
  txtHelp.setMultiLine(true);
  txtHelp.setLocked(true);
  lstHelp.setStyle(vbf::ComboStyle::DropDownList);
  // The value box only follows the choice made in lstHelp; the user cannot change it directly.
  lstValue.setEnabled(false);
  cmbInfo.setVisible(false);
  cmdShow.setVisible(false);
  Data1.setVisible(false);
  Label4.setForeColor(kLightText);
  Label4.setBackColor(kShadow);
  for (int i : {0, 1}) Shape5[i].borderColor = kShadow;
  cmdOK.setDefault(true);
  cmdNavrat.setCancel(true);
  wire();
}

void frmHELP::wire() {
  Load += [this] {
    setFrameHeights();
    vbf::SetComboDropDownRows(lstHelp, 30);
    vbf::SetFlatBorder(cmdShow);
    setTexts();
    const std::string icon = common::ToolbarPicturePath("HELP.bmp");
    Image1.setPicture(icon);
    Image2.setPicture(icon);
    cmdShow.setPicture(icon);
  };
  Activate += [this] { activate(); };
  // Picking a description moves the other two lists to the same index, and the Click of cmbInfo
  // then shows the matching section in Label4. With the third description chosen, index 2 selects
  // the third value and the third section.
  lstHelp.Click += [this] {
    lstValue.setListIndex(lstHelp.listIndex());
    cmbInfo.setListIndex(lstHelp.listIndex());
  };
  cmbInfo.Click += [this] { Label4.setCaption(cmbInfo.text()); };
  cmdOK.Click += [this] {
    // When activate has disabled the list, OK leaves HelpPickedValue as it was instead of
    // overwriting it with the blank shown in the value box.
    if (lstHelp.enabled()) HelpPickedValue = trimmed(lstValue.text());
    unload();
  };
  cmdNavrat.Click += [this] {
    // An empty value tells the caller that nothing was picked.
    HelpPickedValue.clear();
    unload();
  };
  cmdShow.Click += [this] { showDiagram(); };
  // Saving on Unload covers both buttons, since each of them ends by unloading the form.
  Unload += [this] { (void)shell::SaveFormPosition(state_.store, *this, kPositionKey); };
}

void frmHELP::setTexts() {
  setCaption(str(353));
  Label1.setCaption(kSourcesNote);
  Label3.setCaption(str(16691));
  cmdOK.setCaption(str(24));
  cmdNavrat.setCaption(str(25));
  cmdShow.setToolTipText(str(2011));
}

void frmHELP::setFrameHeights() {
  const vbf::Twips height = placement::FrameShapeHeight(runtime().host().screen().dpi);
  for (int i : {0, 1}) Shape5[i].setHeight(height);
}

// The whole table is opened, so that findTopic can move between topics without a new query. The
// boxes are bound only after the refresh has succeeded; on failure the caller gets false and no
// exception.
bool frmHELP::openDatabase(const std::string& file) {
  Data1.databaseName = file;
  Data1.readOnly = true;
  Data1.setRecordSource("SELECT * FROM help");
  try {
    Data1.refresh();
  } catch (const vbf::Error&) {
    return false;
  }
  Data1.bind(Label2, "HelpTitle");
  Data1.bind(txtHelp, "HelpX");
  return true;
}

// A closed database, a failed search and an unknown topic all give false, so the caller need not
// tell them apart. On success the found record is the current one for the methods that read
// fields.
bool frmHELP::findTopic(int topic) {
  if (!Data1.isOpen()) return false;
  try {
    Data1.recordset().findFirst({"HelpIndex", platform::db::Compare::Equal, platform::db::Value(std::int64_t{topic})});
    return !Data1.recordset().noMatch();
  } catch (const vbf::Error&) {
    return false;
  }
}

// Needs an open recordset with a current record. A field without a number counts as no, and a
// nonzero number as yes, including the -1 with which Access stores a true value.
bool frmHELP::helpOnly() {
  const auto yes = platform::db::to_number(Data1.recordset().fields("HelpOnly"));
  return yes.has_value() && *yes != 0;
}

// The lines of the topic sit in numbered fields, so number 3 reads "hl3". Each entry is added to
// the three lists in one pass, which keeps their indexes equal; adding to one list alone would
// pair descriptions with wrong values.
void frmHELP::loadValueList() {
  const auto entries = ReadHelpValueList([this](int n) {
    try {
      return Data1.recordset().fieldText("hl" + std::to_string(n));
    } catch (const vbf::Error&) {
      return std::string();  // a line that cannot be read ends the list
    }
  });
  for (const HelpValueEntry& e : entries) {
    lstHelp.addItem(e.description);
    lstValue.addItem(e.value);
    // The two blanks travel with the text into Label4 and set it off from the label's coloured
    // edge.
    cmbInfo.addItem("  " + e.section);
  }
}

// For topics without values. cmbInfo is not listed because the constructor has already hidden it,
// and the text box grows into the room that is freed.
void frmHELP::showTextOnly() {
  for (vbf::Control* c : std::initializer_list<vbf::Control*>{&lstHelp, &Label3, &Label4, &lstValue, &Shape5[0],
                                                              &Shape5[1]}) {
    c->setVisible(false);
  }
  txtHelp.setHeight(kTextHeightTextOnly);
}

// Starts from topic 0 and keeps it when the database is closed, the recordset is at its end or
// HelpIndex holds no number.
void frmHELP::activate() {
  topic_ = 0;
  if (Data1.isOpen() && !Data1.recordset().eof()) {
    topic_ = static_cast<int>(platform::db::to_number(Data1.recordset().fields("HelpIndex")).value_or(0));
  }
  cmdShow.setVisible(opensDiagram(topic_));
  // The typical heat capacities are per square metre of floor: with a zone total (or no zone page)
  // they would be read as the wrong quantity.
  if (topic_ == kZoneHeatCapacityTopic && trimmed(zoneHeatCapacityUnit) != kZoneUnitPerFloorArea) {
    lstHelp.clear();
    lstHelp.setEnabled(false);
    Shape5[0].setVisible(false);
    lstValue.setText(" ");
  }
  (void)txtHelp.setFocus();
}

// Uses the number activate stored, so the diagram belongs to the topic on display.
void frmHELP::showDiagram() {
  ShowHelpDiagram(runtime(), state_, topic_);
}

}  // namespace dialogs

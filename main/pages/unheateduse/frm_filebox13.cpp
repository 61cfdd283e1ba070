// frm_filebox13.cpp: the page of energy use in unheated spaces: controls, texts, wiring, lifecycle.
#include "main/pages/unheateduse/frm_filebox13.h"

#include "common/number_text.h"
#include "common/placement/window_placement.h"
#include "common/records/zone_file_name.h"
#include "main/ui/field_keys.h"
#include "main/ui/page_life.h"
#include "main/ui/page_skeleton.h"
#include "main/pages/unheateduse/form_layouts.h"
#include "main/pages/unheateduse/unheated_use_fields.h"
#include "main/ui/list_marks.h"
#include "platform/forms/control_helpers.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"
#include "platform/text/fixed_text.h"

namespace pages {
namespace {

namespace uu = unheateduse;

// The one list of valid indexes for the number fields and their markers, captions and units; 8 and
// 12 have no controls. The constructor's loops and the colour change in wireFields run over it, so
// a new field must be added here as well as in the layout.
std::initializer_list<int> kNumberIndexes{0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 13, 14, 15, 16, 17, 18};

}  // namespace

PageTraits frmFilebox13::Traits() {
  // Static because the constructor passes the result to DataPage before any member of this class
  // exists.
  PageTraits t;
  t.key = "FB13";
  t.position.lastFormPicture = "5";
  t.position.nextFormPicture = "7";
  t.recordLength = common::records::UnheatedSpaceUseRecordLayout::kLength;
  // The same height that UnheatedUsePageLayout gives the form; change both together.
  t.height = 11170;
  t.maxForms = kMaxSpaces;
  t.maxFormsText = 18999;
  t.dropsUntouchedBlankForm = true;
  return t;
}

// Builds the page in steps: parents and containers, geometry, tab order, texts, then event
// handlers. Members are constructed in the order the header declares them, so a frame has to be
// declared before the controls that take its address as their parent.
frmFilebox13::frmFilebox13(vbf::Runtime& rt, PageServices& services, UnheatedUseContext context)
    : DataPage(rt, "frmFilebox13", services, Traits()), lblUvod(*this, "lblUvod"), lblNazev(*this, "lblNazev"),
      lblDistr(*this, "lblDistr"), lblVZT(*this, "lblVZT"), lblTypVZT(*this, "lblTypVZT"), Label23(*this, "Label23"),
      Frame4(*this, "Frame4", {2}), Frame3(*this, "Frame3"), Frame5(*this, "Frame5"),
      SSPanel4(*this, "SSPanel4", &Frame4[2]), txtString(*this, "txtString"),
      txtNumber(*this, "txtNumber", kNumberIndexes), cmdNumber(*this, "cmdNumber", kNumberIndexes),
      lblPopis(*this, "lblPopis", kNumberIndexes), lblJednotka(*this, "lblJednotka", kNumberIndexes),
      chkLight(*this, "chkLight", &Frame4[2]), chkCountWp(*this, "chkCountWp", &Frame4[2]),
      chkZahrnout(*this, "chkZahrnout"), cmbDistrOsv(*this, "cmbDistrOsv", &Frame4[2]),
      cmbTypVZT(*this, "cmbTypVZT", &Frame3), tlbTypVZT(*this, "tlbTypVZT", &Frame3), SSPanel1(*this, "SSPanel1", &Frame3),
      Shape5(*this, "Shape5", {0}, &Frame3), Label7(*this, "Label7"), pnlTip(*this, "pnlTip"),
      context_(std::move(context)) {
  lblDistr.setContainer(&Frame4[2]);
  lblVZT.setContainer(&Frame3);
  lblTypVZT.setContainer(&Frame3);
  for (int i : kNumberIndexes) {
    // Lighting is the default and the later tests override it: 10 and 11 go to the hidden panel,
    // 7, 14, 16, 17 and 18 to ventilation, 9 to the other uses. That leaves 0 to 6, 13 and 15 in
    // the lighting frame. The layout's coordinates are relative to these containers.
    vbf::Control* box = &Frame4[2];  // lighting
    if (i == 10 || i == 11) box = &SSPanel4;
    if (i == 7 || i == 14 || i >= 16) box = &Frame3;
    if (i == 9) box = &Frame5;
    for (vbf::Control* c : {static_cast<vbf::Control*>(&txtNumber[i]), static_cast<vbf::Control*>(&cmdNumber[i]),
                            static_cast<vbf::Control*>(&lblPopis[i]), static_cast<vbf::Control*>(&lblJednotka[i])})
      c->setContainer(box);
  }
  cmbDistrOsv.setStyle(vbf::ComboStyle::DropDownList);
  cmbTypVZT.setStyle(vbf::ComboStyle::DropDownList);
  vbf::SetComboDropDownRows(cmbTypVZT, 20);  // a task may hold many equipment types
  vbf::applyLayout(*this, unheateduse::UnheatedUsePageLayout());
  // Enter and Tab go down the page as it reads: the lighting fields in their lines' order, the
  // ventilation's time share, device and flows, then the other electricity use.
  std::vector<std::vector<vbf::Control*>> rows{{&txtString}, {&chkZahrnout}};
  // Each control forms a row of its own, so the order of the calls is the tab order.
  const auto add = [&rows](vbf::Control& c) { rows.push_back({&c}); };
  // The same sequence in which the layout stacks the lighting lines; if only one of the two is
  // changed, Tab jumps about the frame.
  for (int i : {0, 1, 2, 3, 4, 15, 13, 6}) add(txtNumber[i]);
  add(cmbDistrOsv);
  add(chkCountWp);
  // Fields 10 and 11 lie in SSPanel4, which is hidden below; 7 is the first line of the
  // ventilation frame.
  for (int i : {5, 10, 11, 7}) add(txtNumber[i]);
  add(cmbTypVZT);
  for (int i : {14, 16, 17, 18, 9}) add(txtNumber[i]);
  TabOrderByRows(*this, rows);
  cmdNumber.wire([](vbf::CommandButton& b) {
    b.setCaption("!");
    // Markers start hidden, as they lie over the right edge of their number fields.
    b.setVisible(false);
  });
  chkLight.setVisible(false);
  SSPanel4.setVisible(false);
  SSPanel1.bevelOuter = 1;
  for (vbf::Panel3D* panel : {&SSPanel4, &SSPanel1}) panel->setBackColor(vbf::Color{0x8000000Fu});  // button face
  // The outline round the device list fits a list box at the screen's resolution.
  const vbf::Twips outline = placement::FrameShapeHeight(rt.host().screen().dpi);
  // Centres the outline on the list: for a list 315 high and an outline of 345, the top moves up
  // by 15.
  Shape5[0].setTop(cmbTypVZT.top() + (cmbTypVZT.height() - outline) / 2);
  Shape5[0].setHeight(outline);
  SetToolGlyphs(skeleton());
  // Texts and the first list selection are set before wireFields attaches its handlers, so filling
  // the page does not run them.
  loadTexts();
  wireFields();
  wireTools();
  WirePageLife(*this, common::records::task_file_path(context_.taskBase, "DT4"), [this] { LoadDeviceTypeChoices(); },
               nullptr);
  // The checks read the stored forms, so they follow the closing's store (which keeps the page open on
  // a form it refuses, unless the user ends the entry anyway).
  QueryUnload += [this](bool& cancel) {
    // If the closing is already cancelled or no page file is open, the checks are skipped;
    // otherwise a false from CloseChecks cancels it.
    if (!cancel && pageFile() != nullptr && !CloseChecks()) cancel = true;
  };
}

void frmFilebox13::loadTexts() {
  setCaption(text(8609));
  lblUvod.setCaption(text(8607));
  lblNazev.setCaption(text(8611));
  Frame4[2].setCaption(text(8610));
  Frame3.setCaption(text(1285) + ":");
  Frame5.setCaption(text(8616));
  for (const uu::UseNumberField& f : uu::UseNumberFields()) {
    lblPopis[f.index].setCaption(text(f.caption));
    // A unit text number of 0 means that the unit is taken literally from the field table instead
    // of from the program's texts.
    lblJednotka[f.index].setCaption(f.unitText != 0 ? text(f.unitText) : std::string(f.unit));
  }
  chkLight.setCaption(text(8618));
  chkCountWp.setCaption(text(8613));
  chkZahrnout.setCaption(text(20174));
  lblDistr.setCaption(text(16915));
  // The items do not follow the order of their text numbers, so index 1 below preselects text
  // 15285. Reordering them changes what an index means.
  for (int id : {15286, 15285, 15287}) cmbDistrOsv.addItem(text(id));
  cmbDistrOsv.setListIndex(1);
  lblVZT.setCaption(text(18811));
  SSPanel1.setCaption(text(18812));
  cmbTypVZT.setToolTipText(text(16064));
  tlbTypVZT.setToolTipText(text(18422));
  tlbTypVZT.addButton("ADD", "...", vbf::ButtonStyle::DropDown);
  // The keys "DT5" and "Clear" are what the menu handler in wireFields compares against, so they
  // must match there.
  tlbTypVZT.button("ADD").addMenu("DT5", text(18423));
  tlbTypVZT.button("ADD").addMenu("Clear", text(18424));
  Label23.setCaption(text(18912));
  skeleton().list.addColumn(text(18936), 4500);
  skeleton().list.setToolTipText(text(18935));
  static constexpr ListMarkPicture kMarks[] = {
      {"4", kCompleteMarkPicture}, {"6", kIncompleteMarkPicture}, {"8", kExcludedMarkPicture}};
  LoadOverviewListMarks(kMarks);
  SetRecordControlTags(*this, uu::UnheatedUseFieldTable());
  cmbTypVZT.setTag("784");
}

void frmFilebox13::wireFields() {
  TextFieldKeys(*this, txtString, TextKeyVariant::Refusing, true);
  txtString.setMaxLength(150);
  txtString.Click += [this] { UpdateSelectedEntry(); };
  txtString.Change += [this] { UpdateSelectedEntry(); };
  // Blanks are trimmed only on leaving the field; trimming during typing would remove the space
  // between two words before the second is begun.
  txtString.LostFocus += [this] { txtString.setText(platform::text::trim_blanks(txtString.text())); };
  txtNumber.wire([this](vbf::TextBox& box) {
    NumericFieldKeys(*this, box, box.index() != 9);  // Enter stays in the other electricity use
    // The handler holds a reference to the box and asks for its index when the event comes, so one
    // piece of wiring serves the whole array.
    box.Change += [this, &box] { NumberChanged(box.index()); };
    box.LostFocus += [this, &box] { NumberLeft(box.index()); };
  });
  cmdNumber.wire([this](vbf::CommandButton& b) { b.Click += [this, &b] { MarkerClicked(b.index()); }; });
  chkCountWp.Click += [this] {
    // Field 5 applies only while chkCountWp is ticked; its caption and unit are greyed with it,
    // but the value is not erased here.
    const bool on = chkCountWp.value() == 1;
    for (vbf::Control* c : {static_cast<vbf::Control*>(&txtNumber[5]), static_cast<vbf::Control*>(&lblPopis[5]),
                            static_cast<vbf::Control*>(&lblJednotka[5])})
      c->setEnabled(on);
  };
  chkZahrnout.Click += [this] {
    // System colours: window background for an included space, button face for an excluded one.
    // Only the colour changes, so the fields of an excluded space can still be edited.
    const vbf::Color colour{chkZahrnout.value() == 1 ? 0x80000005u : 0x8000000Fu};
    txtString.setBackColor(colour);
    for (int i : kNumberIndexes) txtNumber[i].setBackColor(colour);
    cmbDistrOsv.setBackColor(colour);
    cmbTypVZT.setBackColor(colour);
    UpdateSelectedEntry();
  };
  cmbTypVZT.Click += [this] { DeviceChosen(); };
  tlbTypVZT.ButtonMenuClick += [this](vbf::ButtonMenu& m) {
    if (m.key == "Clear") {
      cmbTypVZT.setListIndex(-1);
      // Clearing goes through the same DeviceChosen as picking a type, here with no entry
      // selected.
      DeviceChosen();
    } else if (m.key == "DT5") {
      openEquipmentPage();
    }
  };
  for (vbf::Control* c : {static_cast<vbf::Control*>(&chkCountWp), static_cast<vbf::Control*>(&chkZahrnout),
                          static_cast<vbf::Control*>(&cmbDistrOsv), static_cast<vbf::Control*>(&cmbTypVZT)})
    ChoiceFieldKeys(*this, *c);
}

}  // namespace pages

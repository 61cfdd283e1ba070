// frm_filebox1.cpp: the task page's controls, their containers and designed places, its traits and
// the shared small helpers of its handlers. The handlers themselves are in the task_page_*.cpp files.
#include "main/pages/task/frm_filebox1.h"

#include "common/number_text.h"
#include "common/program_folder.h"
#include "main/pages/task/form_layouts.h"
#include "main/shell/user_settings.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/runtime.h"

namespace pages {
namespace {

// Elements 25 and 26 do not exist, so a plain loop from 0 to 30 over txtString would ask for
// missing boxes.
constexpr std::initializer_list<int> kStrings{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                              15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 27, 28, 29, 30};
// Shared by the LMJ labels and the txtTe, txtRH and txtSol boxes, which keeps the four arrays on
// the same twelve indices.
constexpr std::initializer_list<int> kMonths{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
constexpr std::initializer_list<int> kLabel3{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                             14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27,
                                             28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39};
// The indices run without a gap only up to 17; 34, 63, 66 and 67 stand alone.
constexpr std::initializer_list<int> kLabel1{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                             11, 12, 13, 14, 15, 16, 17, 34, 63, 66, 67};

}  // namespace

// Static because the result is passed to the DataPage constructor, before the members of this page
// exist; it must not depend on any of them.
PageTraits frmFilebox1::Traits() {
  PageTraits t;
  t.key = "FB1";
  t.recordLength = common::records::TaskRecordLayout::kLength;
  // Taken from the same layout that the constructor applies later, so the page height and the
  // control positions change together.
  t.height = kTaskPageLayout.height;
  t.hasSkeleton = false;
  return t;
}

// The controls are built first, each registered under its name, and the body then sets containers,
// layout, appearance and handlers in that order. The context is moved into context_, so code in
// the body must read the member and not the emptied parameter.
frmFilebox1::frmFilebox1(vbf::Runtime& rt, PageServices& services, TaskPageContext context)
    : DataPage(rt, "frmFilebox1", services, Traits()),
      mnuUpravy(*this, "mnuUpravy"), mnuPomucky(*this, "mnuPomucky"), mnuKonec(*this, "mnuKonec"),
      mnuUpravyItem(*this, "mnuUpravyItem", {0, 1, 2, 3, 4, 5}, &mnuUpravy),
      mnuPomuckyItem(*this, "mnuPomuckyItem", {0, 1, 2, 5}, &mnuPomucky),
      Frame1(*this, "Frame1"), Frame3(*this, "Frame3"), Frame5(*this, "Frame5"),
      txtString(*this, "txtString", kStrings),
      cmbTypVypoctu(*this, "cmbTypVypoctu"), cmbTypBudovy(*this, "cmbTypBudovy"), cmbPrvniDen(*this, "cmbPrvniDen"),
      cmbUroven(*this, "cmbUroven"), cmbPozadavek(*this, "cmbPozadavek"),
      cmdZony(*this, "cmdZony"), cmdSpoje(*this, "cmdSpoje"), cmdGaraze(*this, "cmdGaraze"), cmdKce(*this, "cmdKce"),
      cmdOkna(*this, "cmdOkna"), cmdLOP(*this, "cmdLOP"), cmdZdroje(*this, "cmdZdroje"),
      cmdProvozy(*this, "cmdProvozy"),
      Label1(*this, "Label1", kLabel1), Label2(*this, "Label2", {0, 2, 4, 6, 7, 8}), Label3(*this, "Label3", kLabel3),
      Label4(*this, "Label4", {0, 1}), Label5(*this, "Label5", {0, 1}),
      LT(*this, "LT", {0, 1, 2, 3, 4, 12, 13, 14, 15, 16, 17, 18, 19, 20}), LJ(*this, "LJ", {0, 1, 2, 3, 5, 6}),
      LMJ(*this, "LMJ", kMonths),
      Shape5(*this, "Shape5", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}), Shape3(*this, "Shape3", {1}),
      SSTab2(*this, "SSTab2"), SSTab1(*this, "SSTab1"), SSTab3(*this, "SSTab3"), SSTab4(*this, "SSTab4"),
      cmbKlimaData(*this, "cmbKlimaData"), cmbTeren(*this, "cmbTeren"), cmbKryti(*this, "cmbKryti"),
      cmdClimData(*this, "cmdClimData"),
      pctTeplota(*this, "pctTeplota"), pctGlobZareni(*this, "pctGlobZareni"), pctRH(*this, "pctRH"),
      pctVitr(*this, "pctVitr"),
      txtNumber(*this, "txtNumber", {0, 1, 2, 3, 4, 5, 6}), txtTe(*this, "txtTe", kMonths),
      txtRH(*this, "txtRH", kMonths), txtSol(*this, "txtSol", kMonths),
      Frame2(*this, "Frame2"), chkDatum(*this, "chkDatum"), chkProjekt(*this, "chkProjekt"),
      cmbUcelPENB(*this, "cmbUcelPENB"), cmbTypVyuziti(*this, "cmbTypVyuziti"),
      cmbOchranaBudovy(*this, "cmbOchranaBudovy"), cmbOchranaUzemi(*this, "cmbOchranaUzemi"),
      txtPopis(*this, "txtPopis"), lblZnak(*this, "lblZnak"), lblZnak_1(*this, "lblZnak_1"),
      cmdInText(*this, "cmdInText", {0, 1, 2, 3, 4, 5, 6, 7, 8}),
      cmbTypDat(*this, "cmbTypDat"), txtPopisSnizeni(*this, "txtPopisSnizeni", {0, 1, 2}),
      txtPopisAlt(*this, "txtPopisAlt", {0, 1, 2, 3}), txtPopisSouboru(*this, "txtPopisSouboru"),
      cmbTP(*this, "cmbTP", {0, 1, 2, 3}), cmbEP(*this, "cmbEP", {0, 1, 2, 3}), cmbEko(*this, "cmbEko", {0, 1, 2, 3}),
      Image1(*this, "Image1", {0, 1, 2, 3, 4, 5, 6}),
      cmbSpecialista(*this, "cmbSpecialista"), Frame8(*this, "Frame8"), Frame9(*this, "Frame9"),
      chkOpenFB2(*this, "chkOpenFB2"), chkOpenDT5(*this, "chkOpenDT5"), chkOpenDT6(*this, "chkOpenDT6"),
      chkOpenDT7(*this, "chkOpenDT7"), chkOpenDT8(*this, "chkOpenDT8"), chkOpenDT9(*this, "chkOpenDT9"),
      chkQueryNot(*this, "chkQueryNot"), chkTestFB2(*this, "chkTestFB2"), chkAutoClose(*this, "chkAutoClose"),
      chkPouzitCisloTypu(*this, "chkPouzitCisloTypu"), txtCZony(*this, "txtCZony"), txtTypFB(*this, "txtTypFB"),
      lblCisloTypu(*this, "lblCisloTypu"), context_(std::move(context)) {
  // Each row of the table must name a control built above, with index -1 for one outside an array:
  // the pointers found are used without a check, so a renamed control has to be renamed in the
  // table too.
  for (const ControlContainer& c : kTaskPageContainers)
    findControl(c.control, c.index)->setContainer(findControl(c.container));
  SSTab2.tabsPerRow = 4;
  SSTab2.setTabs(4);
  SSTab1.tabsPerRow = 2;
  SSTab1.setTabs(2);
  SSTab3.setTabs(3);
  SSTab4.setTabs(3);
  vbf::applyLayout(*this, kTaskPageLayout);
  // A caption of a single dash makes a menu item a separator, so item 2 divides both menus.
  mnuUpravyItem[2].setCaption("-");
  mnuPomuckyItem[2].setCaption("-");
  // Entry i belongs to menu item i. The separator at 2 keeps its own entry so that ^X, ^C and ^V
  // fall on items 3, 4 and 5.
  const char* edit_keys[] = {"^Z", "^Y", "", "^X", "^C", "^V"};
  for (int i = 0; i < 6; ++i) mnuUpravyItem[i].setShortcut(edit_keys[i]);
  mnuPomuckyItem[0].setShortcut("{F1}");
  mnuPomuckyItem[1].setShortcut("{F2}");  // the auxiliary calculation, as on every data page
  // These controls carry values, not display: OpenTaskWidePage reads the zone number, the envelope
  // letter and the check switches from them when it opens the zone page. They must stay on the
  // page although the user doesn't see them.
  for (vbf::Control* hidden : std::initializer_list<vbf::Control*>{
           &chkOpenFB2, &chkOpenDT5, &chkOpenDT6, &chkOpenDT7, &chkOpenDT8, &chkOpenDT9, &chkQueryNot, &chkTestFB2,
           &chkAutoClose, &chkPouzitCisloTypu, &txtCZony, &txtTypFB, &lblCisloTypu})
    hidden->setVisible(false);
  // A drop-down list accepts only its own entries, with no free typing. cmbUcelPENB and
  // cmbTypVyuziti are left out and keep their default style.
  for (vbf::ComboBox* list : {&cmbTypVypoctu, &cmbTypBudovy, &cmbPrvniDen, &cmbUroven, &cmbPozadavek, &cmbKlimaData,
                              &cmbTeren, &cmbKryti, &cmbOchranaBudovy, &cmbOchranaUzemi, &cmbTypDat, &cmbSpecialista})
    list->setStyle(vbf::ComboStyle::DropDownList);
  for (int i = 0; i < 4; ++i)
    for (auto* column : {&cmbTP, &cmbEP, &cmbEko}) (*column)[i].setStyle(vbf::ComboStyle::DropDownList);
  for (vbf::TextBox* box : {&txtPopis, &txtPopisSouboru}) box->setMultiLine(true);
  for (int i = 0; i < 3; ++i) txtPopisSnizeni[i].setMultiLine(true);
  for (int i = 0; i < 4; ++i) txtPopisAlt[i].setMultiLine(true);
  for (int i = 0; i <= 8; ++i) cmdInText[i].setCaption("«");
  const std::string warning = common::ToolbarPicturePath("WARN.bmp");
  // One warning picture for each element 0 to 6, hidden at first. A Description refers to its
  // picture by this index, or has -1 for none.
  for (int i = 0; i <= 6; ++i) {
    Image1[i].setPicture(warning);
    Image1[i].setVisible(false);
  }
  for (auto* box : {&pctTeplota, &pctGlobZareni, &pctRH, &pctVitr}) box->autoRedraw = true;
  // Shape3 has the single element 1; there is no element 0.
  Shape3[1].fillColor = vbf::Color{0xF0F0F0};
  // The handlers are attached after the set-up above, so the style, caption and visibility changes
  // made there can't run them.
  wireChoices();
  wireClimate();
  wireSpecialist();
  wireTextFields();
  wireButtons();
  wireLifecycle();
  onProjekt();  // the project fields start hidden, as the unchecked box has them
}

// Cuts off the last character without looking at it, so it relies on the base ending with the dot:
// "RodinnyDum." gives "RodinnyDum". An empty base is returned as it is.
std::string frmFilebox1::taskStem() const {
  const std::string& base = context_.taskBase;
  return base.empty() ? base : base.substr(0, base.size() - 1);
}

// Asks the store on each call and keeps no copy in the page, so callers pass only the key within
// the one settings section.
std::string frmFilebox1::setting(std::string_view key) const {
  return services().shell.store.get(shell::kAppKey, shell::kSettingsSection, key, "");
}

// A combo box with a dark border: enabled with its caption, the border shown only while enabled.
void frmFilebox1::setComboBorder(int shape, vbf::ComboBox& combo, vbf::Control& caption, bool on) {
  // The border is a separate Shape5 element that has to be switched together with the combo and
  // its caption. The shape argument must be one of the indices 0 to 13 created in the constructor.
  combo.setEnabled(on);
  caption.setEnabled(on);
  Shape5[shape].setVisible(on);
}

}  // namespace pages

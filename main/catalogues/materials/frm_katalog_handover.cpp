// frm_katalog_handover.cpp: the display of the current record, the tab switch and the tree events,
// and the two buttons that end a modal showing: "Použít materiál" hands the material with the chosen
// conductivity over, "Návrat bez výběru" leaves "-100".
#include <string>

#include "common/number_format.h"
#include "common/number_text.h"
#include "main/catalogues/common/catalogue_data.h"
#include "main/catalogues/common/catalogue_options.h"
#include "main/catalogues/materials/frm_katalog.h"
#include "main/catalogues/materials/material_lambda.h"
#include "main/catalogues/materials/material_texts.h"
#include "platform/forms/keys.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"

namespace materials {
namespace {

constexpr int kEnterKey = 13;

}  // namespace

void frmKatalog::showMaterialRecord() {
  const int element = ownShown() ? 0 : 1;
  const char sep = state_.decimalSeparator();
  struct Shown {
    vbf::TextBox& box;
    vbf::ControlArray<vbf::TextBox>& twin;
    bool numeric;
  };
  const Shown fields[] = {
      {txtNazev, txtNazevClip, false},     {txtLambdaP, txtLambdaPClip, true}, {txtCp, txtCpClip, true},
      {txtRop, txtRopClip, true},          {txtMip, txtMipClip, true},         {txtDeltaP, txtDeltaPClip, true},
      {txtLambdaK, txtLambdaKClip, true},  {txtZw, txtZwClip, true},           {txtWmk, txtWmKClip, true},
      {txtFu, txtFuClip, true},            {txtZ2, txtZ2Clip, true},           {tNotes, tNotesClip, false},
  };
  for (const Shown& f : fields) {
    std::string text = f.twin[element].text();
    if (f.numeric) common::FixDecimalSeparator(text, sep);
    f.box.setText(text);
  }
  for (int i = 0; i <= 2; ++i) txtNazev2[i].setText(txtNazev.text());
  fillThicknessList();
  fillMuValues();
  // The caption names the catalogue shown and its record's category. Its moves set it too, but a tab
  // switch to a category node or to a catalogue without a current record (the empty own catalogue, or
  // after its last material or a discarded new one went) moves nothing, and the caption would keep
  // naming the other catalogue or a category that is gone. A new material's caption names its category.
  if (!adding_) setCaption(catalogueCaption(element == 0));
}

void frmKatalog::wireTreesAndTabs() {
  SSTab2.Click += [this](int) { onTabSwitch(); };
  TreeView1.NodeClick += [this](vbf::Node&) { onTreeClick(true); };
  TreeView2.NodeClick += [this](vbf::Node&) { onTreeClick(false); };
  TreeView1.DblClick += [this] { onTreeDblClick(true); };
  TreeView2.DblClick += [this] { onTreeDblClick(false); };
  for (const bool own : {true, false}) {
    vbf::TreeView& tree = own ? TreeView1 : TreeView2;
    tree.KeyPress += [this, own](int& key) {
      if (key == kEnterKey) onTreeDblClick(own);
    };
    tree.KeyUp += [this, own](int& code, int) {
      switch (code) {
        case vbf::key::PageUp: case vbf::key::PageDown: case vbf::key::End: case vbf::key::Home:
        case vbf::key::Up: case vbf::key::Down:
          onTreeClick(own);
          break;
        default: break;
      }
    };
  }
  cmdPouzit.Click += [this] { handOverMaterial(); };
  cmdNavrat.Click += [this] { leaveWithoutChoice(); };
  optVypoctena.Click += [this] {
    if (!optVypoctena.value()) return;
    runtime().host().msgBox(std::string(texts::kComputedNotice) + "\r\n" + std::string(texts::kCheckBeforeUse),
                            vbf::MsgButtons::OK, vbf::MsgIcon::Information, texts::kInformation);
  };
  // The close box counts as returning without a choice.
  QueryUnload += [this](bool&) {
    if (shown()) txtLambda.setText("-100");
  };
}

// The standard catalogue is only read: no command changes it and its name, design values and notes
// cannot be edited.
void frmKatalog::lockForStandardCatalogue() {
  for (vbf::CommandButton* b : {&cmdPridat, &cmdKopie, &cmdVymazat}) b->setEnabled(false);
  txtNazev.setEnabled(false);
  Frame3D8.setEnabled(false);
  tNotes.setLocked(true);
}

void frmKatalog::onTabSwitch() {
  if (!ownShown()) {
    onTreeClick(false);
    (void)TreeView2.setFocus();
    lockForStandardCatalogue();
    return;
  }
  if (catalogues::ReadCatalogueOptions(state_.store, catalogues::kMaterialSection).enabled)
    for (vbf::CommandButton* b : {&cmdPridat, &cmdKopie, &cmdVymazat}) b->setEnabled(true);
  onTreeClick(true);
  txtNazev.setEnabled(true);
  Frame3D8.setEnabled(true);
  tNotes.setLocked(false);
}

void frmKatalog::onTreeClick(bool own) {
  vbf::TreeView& tree = own ? TreeView1 : TreeView2;
  vbf::Node* node = tree.selectedItem();
  if (node && node->childCount() == 0) {
    const std::string name = node->text;  // the commit may rebuild the tree
    if (own) commitOwnRecord(true);
    setMousePointer(vbf::kHourglassPointer);
    (void)catalogues::FindRecord(own ? Data1 : Data2, "nazev", name);
    setMousePointer(0);
  }
  if (!(own ? Data1 : Data2).isOpen()) return;
  showMaterialRecord();
}

void frmKatalog::onTreeDblClick(bool own) {
  vbf::Node* node = (own ? TreeView1 : TreeView2).selectedItem();
  if (node && node->childCount() == 0 && cmdPouzit.enabled()) handOverMaterial();
}

bool frmKatalog::askConfirm(const std::string& text) {
  return runtime().host().msgBox(text, vbf::MsgButtons::OKCancel, vbf::MsgIcon::Question, texts::kWarning) ==
         vbf::MsgResult::OK;
}

void frmKatalog::handOverMaterial() {
  if (ownShown()) commitOwnRecord(true);
  GetTlak();
  const bool low = band_ == common::VapourPressureBand::Low;
  const char sep = state_.decimalSeparator();
  const std::string humid = std::string(texts::kHumid) + "\r\n" + std::string(texts::kHumid2) + "\r\n";
  if (optVypoctova.value()) {
    if (!low && !askConfirm(humid + std::string(texts::kUseDesign))) return;
    txtLambda.setText(common::SingleText(common::TextToNumber(txtLambdaP.text(), sep), sep));
  } else if (optCharakter.value()) {
    if ((!low || chkKondenzuje.value() == 1) &&
        !askConfirm(humid + std::string(texts::kOrCondensing) + "\r\n" + std::string(texts::kUseCharacteristic)))
      return;
    txtLambda.setText(common::SingleText(common::TextToNumber(txtLambdaK.text(), sep), sep));
  } else if (optVypoctena.value()) {
    ConditionsOfUse in;
    in.lambda_k = common::TextToNumber(txtLambdaK.text(), sep);
    in.zu = common::TextToNumber(txtZw.text(), sep);
    in.z2 = common::TextToNumber(txtZ2.text(), sep);
    in.u_char = common::TextToNumber(txtWmk.text(), sep);
    in.u_exp = common::TextToNumber(txtWmp.text(), sep);
    in.fu = common::TextToNumber(txtFu.text(), sep);
    in.construction = optVnitrni.value()          ? Construction::Interior
                      : optVnejsiStresni.value() ? Construction::ExteriorRoof
                                                 : Construction::ExteriorWall;
    in.condensing = chkKondenzuje.value() == 1;
    in.weather_contact = chkNaStyku.value() == 1;
    in.band = band_;
    if (!ConditionDataComplete(in)) {
      runtime().host().beep();
      if (runtime().host().msgBox(std::string(texts::kComputeAnyway) + "\r\n\r\n" + std::string(texts::kComputedNotice),
                                  vbf::MsgButtons::YesNo, vbf::MsgIcon::Exclamation,
                                  texts::kWarning) != vbf::MsgResult::Yes)
        return;  // the window stays as it is: the user may change the choice or the conditions
    }
    txtLambda.setText(common::FormatPattern(ComputedLambda(in), "######0.000", sep));
  }
  savePosition();
  hide();
}

void frmKatalog::leaveWithoutChoice() {
  if (ownShown()) commitOwnRecord(true);
  txtLambda.setText("-100");
  savePosition();
  hide();
}

}  // namespace materials

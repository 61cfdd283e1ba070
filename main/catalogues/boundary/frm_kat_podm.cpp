// frm_kat_podm.cpp: the boundary-condition catalogue window's controls, its loading (opening the
// database, binding the columns, the trees and the first record), its texts, the display of a record in
// the variant of its kind and the stored position.
#include "main/catalogues/boundary/frm_kat_podm.h"

#include <cmath>
#include <filesystem>
#include <initializer_list>

#include "common/file_name_lookup.h"
#include "common/number_text.h"
#include "common/string_table.h"
#include "main/catalogues/boundary/form_layouts.h"
#include "main/catalogues/common/catalogue_data.h"
#include "main/catalogues/common/catalogue_options.h"
#include "main/shell/window_placement.h"
#include "platform/db/db_value.h"
#include "platform/forms/control_helpers.h"
#include "platform/forms/error.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"

namespace boundary {

using common::str;

namespace {

constexpr std::initializer_list<int> kMonths = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
constexpr int kTwinCount = 13 + 4 * 12 + 1;  // the single values, the months and the wind flag

}  // namespace

frmKatPodm::frmKatPodm(vbf::Runtime& rt, shell::ShellState& state, std::function<std::string()> ask_surcharge)
    : vbf::Form(rt, "frmKatPodm"),
      Data1(*this, "Data1"),
      SSTab2(*this, "SSTab2"), SSTab1(*this, "SSTab1"), SSTab4(*this, "SSTab4", &SSTab1),
      SSTab3(*this, "SSTab3", &SSTab1),
      TreeView1(*this, "TreeView1", {0, 1}, &SSTab2), SSPanel3(*this, "SSPanel3", {0, 1}, &SSTab2),
      Label23(*this, "Label23", &SSTab1), txtNazev(*this, "txtNazev", &SSTab1),
      Label17(*this, "Label17", {0, 2}, &SSTab1), txtNazev2(*this, "txtNazev2", {0, 2}, &SSTab1),
      Frame3D8(*this, "Frame3D8", &SSTab4),
      Label22(*this, "Label22", &Frame3D8), Label9(*this, "Label9", &Frame3D8), Label14(*this, "Label14", &Frame3D8),
      Label15(*this, "Label15", &Frame3D8), Label10(*this, "Label10", {0, 1}, &Frame3D8),
      Label11(*this, "Label11", {0, 1, 2, 3}, &SSTab4), Label21(*this, "Label21", {7, 8, 9, 10}, &SSTab4),
      lblUnit(*this, "lblUnit", {0, 1, 2, 3, 4, 5, 6, 7, 8}, &Frame3D8),
      txtTe(*this, "txtTe", &Frame3D8), txtTe06(*this, "txtTe06", &Frame3D8), txtFie(*this, "txtFie", &Frame3D8),
      txtPe(*this, "txtPe", &Frame3D8), txtTePrum(*this, "txtTePrum", &SSTab4),
      txtPocetDnu(*this, "txtPocetDnu", &SSTab4), txtZacatek(*this, "txtZacatek", &SSTab4),
      txtMore(*this, "txtMore", &SSTab4),
      cmdTe(*this, "cmdTe", &Frame3D8), cmdTe06(*this, "cmdTe06", &Frame3D8), cmdFie(*this, "cmdFie", &Frame3D8),
      cmdPe(*this, "cmdPe", &Frame3D8), cmdTePrum(*this, "cmdTePrum", &SSTab4),
      cmdPocetDnu(*this, "cmdPocetDnu", &SSTab4), cmdZacatek(*this, "cmdZacatek", &SSTab4),
      cmdMore(*this, "cmdMore", &SSTab4), chkVitr(*this, "chkVitr", &SSTab4),
      SSFrame1(*this, "SSFrame1", &SSTab3),
      Label2(*this, "Label2", {0, 1}, &SSFrame1), Label7(*this, "Label7", {0, 1}, &SSFrame1),
      Label8(*this, "Label8", {1, 5}, &SSTab3), Label3(*this, "Label3", &SSFrame1), Label4(*this, "Label4", &SSFrame1),
      txtTap(*this, "txtTap", &SSFrame1), txtTi(*this, "txtTi", &SSFrame1), txtFii(*this, "txtFii", &SSFrame1),
      txtPi(*this, "txtPi", &SSFrame1), txtE1(*this, "txtE1", &SSTab3),
      cmdTap(*this, "cmdTap", &SSFrame1), cmdTi(*this, "cmdTi", &SSFrame1), cmdFii(*this, "cmdFii", &SSFrame1),
      cmdPi(*this, "cmdPi", &SSFrame1), cmdE1(*this, "cmdE1", &SSTab3),
      cmdHelp1(*this, "cmdHelp1", &SSFrame1), cmdHelp2(*this, "cmdHelp2", &SSFrame1), cmdHelp3(*this, "cmdHelp3", &SSTab3),
      cmdCalcE1(*this, "cmdCalcE1", &SSTab3),
      Frame3D6(*this, "Frame3D6", &SSTab1),
      optExterier(*this, "optExterier", &Frame3D6), optInterier(*this, "optInterier", &Frame3D6),
      Frame3D1(*this, "Frame3D1", &SSTab1),
      Label6(*this, "Label6", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, &Frame3D1), lblMonth(*this, "lblMonth", kMonths, &Frame3D1),
      txtDelka(*this, "txtDelka", kMonths, &Frame3D1), txtT(*this, "txtT", kMonths, &Frame3D1),
      txtFi(*this, "txtFi", kMonths, &Frame3D1), txtP(*this, "txtP", kMonths, &Frame3D1),
      cmdDny(*this, "cmdDny", kMonths, &Frame3D1), cmdT(*this, "cmdT", kMonths, &Frame3D1),
      cmdFi(*this, "cmdFi", kMonths, &Frame3D1), cmdP(*this, "cmdP", kMonths, &Frame3D1),
      Picture1(*this, "Picture1", &Frame3D1), chkPrep(*this, "chkPrep", &Frame3D1), cmdDelta(*this, "cmdDelta", &Frame3D1),
      tNotes(*this, "tNotes", &SSTab1),
      cmdPouzit(*this, "cmdPouzit"), cmdNavrat(*this, "cmdNavrat"), cmdPridat(*this, "cmdPridat"),
      cmdVymazat(*this, "cmdVymazat"), cmdUlozit(*this, "cmdUlozit"), cmdNeulozit(*this, "cmdNeulozit"),
      chkShow(*this, "chkShow"), txtExterier(*this, "txtExterier"), txtLambda(*this, "txtLambda"),
      optPouzit(*this, "optPouzit"), txtClip(*this, "txtClip", {0}),
      state_(state),
      askSurcharge_(std::move(ask_surcharge)) {
  SSTab2.setTabs(2);
  SSTab2.tabsPerRow = 2;
  SSTab1.setTabs(3);
  SSTab1.tabsPerRow = 3;
  SSTab4.setTabs(2);
  SSTab4.tabsPerRow = 2;
  SSTab3.setTabs(2);
  SSTab3.tabsPerRow = 2;
  // Elements of one array that sit in other containers than their first.
  Label2[1].setContainer(&SSTab3);
  for (int i = 4; i <= 7; ++i) lblUnit[i].setContainer(&SSFrame1);
  lblUnit[8].setContainer(&SSTab3);
  vbf::applyLayout(*this, kFrmKatPodmLayout);
  // The monthly chart is drawn on the window colour, so that its light grey grid shows.
  Picture1.autoRedraw = true;
  Picture1.canvas().setBackColor(platform::draw::syscolor::Window);
  Picture1.canvas().setForeColor(platform::draw::syscolor::WindowText);

  // The twins of the numeric columns, in the binding order of the window (the surcharge after the
  // indoor temperatures, so that its rule sees the record's own Ti and Tai).
  const std::pair<const char*, vbf::TextBox*> singles[] = {
      {"VypTe", &txtTe},   {"Te06", &txtTe06},  {"VypFie", &txtFie}, {"VypPe", &txtPe},
      {"VypTap", &txtTap}, {"VypTi", &txtTi},   {"VypFii", &txtFii}, {"VypPi", &txtPi},
      {"E1", &txtE1},      {"TePrum", &txtTePrum}, {"PocetDnu", &txtPocetDnu}, {"Zacatek", &txtZacatek},
      {"More", &txtMore},
  };
  for (const auto& [column, box] : singles) twins_.push_back({column, box});
  const std::pair<const char*, vbf::ControlArray<vbf::TextBox>*> months[] = {
      {"Delka", &txtDelka}, {"T", &txtT}, {"Fi", &txtFi}, {"P", &txtP}};
  for (const auto& [stem, row] : months)
    for (int m : kMonths) twins_.push_back({stem + std::to_string(m + 1), &(*row)[m]});
  twins_.push_back({"Vitr", nullptr});
  static_assert(kTwinCount == 62);
  txtClip[0].setVisible(false);
  for (int i = 1; i < static_cast<int>(twins_.size()); ++i) (void)txtClip.load(i);  // loaded hidden

  for (vbf::Control* hidden : std::initializer_list<vbf::Control*>{&Data1, &chkShow, &txtExterier, &txtLambda,
                                                                   &optPouzit, &cmdUlozit, &cmdNeulozit})
    hidden->setVisible(false);
  chkShow.setValue(1);
  txtLambda.setText("txtLambda");
  tNotes.setMultiLine(true);
  for (int i : {0, 2}) txtNazev2[i].setLocked(true);
  SSTab3.setVisible(false);

  Load += [this] { onLoad(); };
  Unload += [this] {
    // A value typed into the record on show is offered for storing before the window goes.
    try {
      Data1.close();
    } catch (const vbf::Error&) {
      runtime().host().beep();
    }
    savePosition();
  };
  Data1.Reposition += [this] { onReposition(); };
  Data1.Validate += [this](int& action, bool& save) {
    if (action == vbf::dataAction::Find) {
      save = false;  // StoreCurrentRecord has offered to store before every find the window starts
    } else if (action == vbf::dataAction::Close && additionSettled_) {
      save = false;  // the closing has just stored or discarded the record being added
    } else if (action == vbf::dataAction::Close && save) {
      save = runtime().host().msgBox(str(161), vbf::MsgButtons::YesNo, vbf::MsgIcon::Question, str(157)) ==
             vbf::MsgResult::Yes;
    }
  };
  // The close box ends the window as the return button does: nothing is taken over. A record being
  // added is offered for storing and stored only as the store button stores it: a name the catalogue
  // already holds keeps the window open on the record.
  QueryUnload += [this](bool& cancel) {
    additionSettled_ = false;
    if (!closeWhileAdding()) {
      cancel = true;
      return;
    }
    txtLambda.setText("-100");
  };
  wireTrees();
  wireFields();
  wireCommands();
}

void frmKatPodm::onLoad() {
  for (vbf::CommandButton* b : {&cmdDelta, &cmdHelp1, &cmdHelp2, &cmdHelp3, &cmdCalcE1}) vbf::SetFlatBorder(*b);
  LoadCaptions();
  // The file is found whatever the letter case of its name ("OPODM32.MDB" as shipped).
  const std::filesystem::path spelled = std::filesystem::path(state_.dirs.BoundaryCatalogueDir) / "opodm32.mdb";
  catalogueDbPath_ = common::FindFileIgnoringCase(spelled).value_or(spelled).string();
  firstShow_ = true;
  Data1.databaseName = catalogueDbPath_;
  if (!OpenCatalogueDb(catalogueDbPath_)) {
    chkShow.setValue(0);
    return;
  }
  // Before the first load: a catalogue the user may not change is read-only from its first record on,
  // so not even the first edit after opening it is written.
  ApplyEditPermission();
  BindRecordSource();
  recordChanged_ = false;
  DrawMonthlyChart();
  ShowRecordKind();
}

void frmKatPodm::LoadCaptions() {
  setCaption(str(253));
  for (int i = 0; i < 3; ++i) SSTab1.setTabCaption(i, str(254 + i));
  cmdPouzit.setCaption(str(257));
  cmdNavrat.setCaption(str(115));
  cmdPridat.setCaption(str(258));
  cmdVymazat.setCaption(str(259));
  cmdUlozit.setCaption(str(260));
  cmdNeulozit.setCaption(str(119));
  Label23.setCaption(str(261));
  for (int i : {0, 2}) Label17[i].setCaption(str(261));
  Frame3D8.setCaption(str(262));
  Label22.setCaption(str(263));
  Label10[0].setCaption(str(848));
  Label9.setCaption(str(847));
  Label10[1].setCaption(str(849));
  Label14.setCaption(str(264));
  Label15.setCaption(str(265));
  Frame3D1.setCaption(str(270));
  for (int i = 0; i < 5; ++i) {
    Label6[i].setCaption(str(271 + i));
    Label6[i + 5].setCaption(str(271 + i));
  }
  SSTab2.setTabCaption(0, "  " + str(608));
  SSTab2.setTabCaption(1, "  " + str(609));
  SSTab3.setTabCaption(0, str(610));
  SSTab3.setTabCaption(1, str(611));
  SSFrame1.setCaption(str(612));
  Label2[0].setCaption(str(613));
  Label7[0].setCaption(str(614));
  Label7[1].setCaption(str(615));
  Label3.setCaption(str(616));
  Label4.setCaption(str(617));
  Label2[1].setCaption(str(618));
  Label8[1].setCaption(str(619));
  Label8[5].setCaption(str(620));
  SSTab4.setTabCaption(0, str(845));
  SSTab4.setTabCaption(1, str(846));
  Label11[0].setCaption(str(852));
  Label11[1].setCaption(str(853));
  Label11[2].setCaption(str(855));
  Label11[3].setCaption(str(856));
  Label21[8].setCaption(str(854));
  Label21[10].setCaption(str(857));
  chkVitr.setCaption(str(858));
  cmdCalcE1.setCaption(str(622));
  cmdCalcE1.setToolTipText(str(621));
  cmdDelta.setCaption(str(6387));
  cmdDelta.setToolTipText(str(6388));
  chkPrep.setCaption(str(6385));
  Frame3D6.setCaption(str(266));
  optExterier.setCaption(str(267));
  optInterier.setCaption(str(268));
  // Units and month headers keep their fixed texts; a temperature reads "°C" as on the task page, where
  // the old fixed text had a bare "C".
  const char* units[] = {"°C", "°C", "%", "Pa", "°C", "°C", "%", "Pa", "°C"};
  for (int i = 0; i < 9; ++i) lblUnit[i].setCaption(units[i]);
  Label21[7].setCaption("°C");
  Label21[9].setCaption("°C");
  const char* roman[] = {"I.", "II.", "III.", "IV.", "V.", "VI.", "VII.", "VIII.", "IX.", "X.", "XI.", "XII."};
  for (int m : kMonths) lblMonth[m].setCaption(roman[m]);
  for (vbf::CommandButton* help : {&cmdHelp1, &cmdHelp2, &cmdHelp3}) help->setCaption("?");
}

bool frmKatPodm::OpenCatalogueDb(const std::string& path) {
  const catalogues::CatalogueOptions options =
      catalogues::ReadCatalogueOptions(state_.store, catalogues::kBoundarySection);
  const std::string select = catalogues::CatalogueSelect("hodnoty", "Kategorie", "Lokalita", options.sorting);
  if (catalogues::OpenCatalogue(Data1, path, false, select)) return true;
  runtime().host().beep();
  runtime().host().msgBox(str(6487) + " OPODM32.MDB " + str(6488), vbf::MsgButtons::OK, vbf::MsgIcon::Critical,
                          str(28));
  return false;
}

void frmKatPodm::BindRecordSource() {
  for (int i = 0; i < static_cast<int>(twins_.size()); ++i) Data1.bind(txtClip[i], twins_[i].column);
  Data1.bind(txtNazev, "Lokalita");
  Data1.bind(tNotes, "Poznamka");
  Data1.bind(txtExterier, "Exterier");
  Data1.refresh();  // shows the first record through the bound controls
  for (int index : {0, 1}) BuildTree(index);
  for (int index : {0, 1}) CollapseCategories(index);
  if (firstShow_) firstShow();
}

void frmKatPodm::ApplyEditPermission() {
  if (catalogues::ReadCatalogueOptions(state_.store, catalogues::kBoundarySection).enabled) return;
  cmdPridat.setEnabled(false);
  cmdVymazat.setEnabled(false);
  Data1.readOnly = true;  // takes effect at the load of the record source
}

std::string frmKatPodm::currentField(std::string_view column) const {
  try {
    return const_cast<vbf::DataControl&>(Data1).recordset().fieldText(column);
  } catch (const vbf::Error&) {
    return {};
  }
}

// The visible fields from the twins, in the user's notation; no field counts as edited.
void frmKatPodm::showRecord() {
  showing_ = true;
  const char sep = separator();
  for (int i = 0; i < static_cast<int>(twins_.size()); ++i) {
    std::string text = txtClip[i].text();
    if (!twins_[i].box) {
      chkVitr.setValue(common::TextToNumber(text, '.') != 0 ? 1 : 0);
      continue;
    }
    common::FixDecimalSeparator(text, sep);
    twins_[i].box->setText(text);
  }
  for (int i : {0, 2}) txtNazev2[i].setText(txtNazev.text());
  // A field whose text the record does not change raises no change: its edit of the record shown
  // before must not carry over, or merely leaving it would recompute and mark the record changed.
  clearEditedFlags();
  showing_ = false;
  applySurchargeRule();  // the surcharge's change handling runs when a record is shown
}

void frmKatPodm::onReposition() {
  showRecord();
  if (!Data1.isOpen() || Data1.recordset().eof() || Data1.recordset().bof()) {
    Data1.setCaption(str(160));  // an empty catalogue says so between the move buttons
    return;
  }
  appliedDeltaTai_ = common::TextToNumber(txtE1.text(), separator());
  const std::string category = currentField("Kategorie");
  setCaption(category.empty() ? str(253) : str(250) + category);
  vbf::TreeView& tree = TreeView1[SSTab2.tab()];
  const std::string name = currentField("Lokalita");
  for (int i = 1; i <= tree.nodeCount(); ++i) {
    if (tree.node(i).text != name) continue;
    // Selecting a name opens its category, as the tree does for any selection, so the record shown is
    // in sight (after a store the rebuilt tree is collapsed).
    tree.ensureVisible(tree.node(i));
    tree.setSelectedItem(&tree.node(i));
    break;
  }
}

void frmKatPodm::ShowRecordKind() {
  const bool exterior = txtExterier.text() == "1";
  SSTab4.setVisible(exterior);
  SSTab3.setVisible(!exterior);
  const std::string caption = str(exterior ? 261 : 859);
  Label23.setCaption(caption);
  for (int i : {0, 2}) Label17[i].setCaption(caption);
  (exterior ? optExterier : optInterier).setValue(true);
  // The monthly buttons follow the kind shown also where no tree move shows it (a deletion's first
  // record, a stored or discarded addition): the temperature shift belongs to space types only.
  enableMonthlyButtons();
}

void frmKatPodm::savePosition() {
  // A position at or beyond the screen's left or top edge is not remembered.
  const auto twips = [](vbf::Twips v) { return std::to_string(std::lround(v)); };  // whole twips, no locale
  if (left() > 0) (void)state_.store.save(shell::kAppKey, shell::kSettingsSection, "frmKatPodm_Left", twips(left()));
  if (top() > 0) (void)state_.store.save(shell::kAppKey, shell::kSettingsSection, "frmKatPodm_Top", twips(top()));
}

bool frmKatPodm::findLocality(const std::string& name) {
  setMousePointer(vbf::kHourglassPointer);
  const bool found = catalogues::FindRecord(Data1, "Lokalita", name);
  setMousePointer(0);
  return found;
}

// The record source loaded again and both trees rebuilt and collapsed.
void frmKatPodm::reloadAndRebuild() {
  Data1.refresh();
  for (int index : {0, 1}) {
    BuildTree(index);
    CollapseCategories(index);
  }
}

// Expands the first node of the tree and selects its first child (no move of the record).
void frmKatPodm::selectFirstOf(int index) {
  vbf::TreeView& tree = TreeView1[index];
  if (tree.nodeCount() < 1) return;
  vbf::Node& first = tree.node(1);
  first.expanded = true;
  if (first.childCount() > 0) tree.setSelectedItem(first.children.front());
}

}  // namespace boundary

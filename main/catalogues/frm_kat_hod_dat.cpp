/*
 * Lists the hourly climate sets of a folder, one CSV file each, in a tree, and shows the selected
 * set as charts. The constructor only builds and wires the controls; the Load event reads the
 * folder and shows offeredSet or the first set. A click or key in the tree goes through
 * showSelected to ShowClimateSet, which also puts the set's name in txtNazev. Both closing buttons
 * go through finish, which leaves ANO or NE in the hidden txtLambda and hides the form instead of
 * unloading it, so both fields can still be read.
 */
#include "main/catalogues/frm_kat_hod_dat.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "common/file_name_check.h"
#include "common/file_name_lookup.h"
#include "common/string_table.h"
#include "main/catalogues/climate/climate_texts.h"
#include "main/catalogues/form_layouts.h"
#include "main/shell/window_placement.h"
#include "platform/forms/control_helpers.h"
#include "platform/forms/error.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"
#include "platform/text/fixed_text.h"
#include "platform/text/utf8.h"

namespace catalogues {
namespace {

namespace fs = std::filesystem;

constexpr int kEnter = 13;
constexpr int kComma = ',';
constexpr std::string_view kDefaultName = "JMÉNO LOKALITY";

// extension() keeps the dot, and case is ignored, so Brno.CSV counts as well.
bool isCsv(const fs::path& file) { return platform::text::equal_ignoring_case(file.extension().string(), ".csv"); }

// The set files of the folder in ascending order of their names.
std::vector<fs::path> setFiles(const std::string& folder) {
  std::vector<fs::path> files;
  std::error_code ec;
  // The error_code forms do not throw: a missing folder gives an empty list, and an error while
  // stepping ends the walk with the files found so far.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec) && isCsv(it->path())) files.push_back(it->path());
  // Directory iteration has no fixed order. Comparing in upper case puts brno.csv before Cheb.csv,
  // where a plain comparison would put the capital first.
  std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
    return platform::text::to_upper(a.filename().string()) < platform::text::to_upper(b.filename().string());
  });
  return files;
}

}  // namespace

frmKatHodDat::frmKatHodDat(vbf::Runtime& rt, shell::SettingsStore& store, std::string folder, char decimalSeparator)
    : vbf::Form(rt, "frmKatHodDat"), SSTab2(*this, "SSTab2"), TreeView1(*this, "TreeView1", &SSTab2),
      SSPanel3(*this, "SSPanel3", &SSTab2), Label23(*this, "Label23"), txtNazev(*this, "txtNazev"),
      txtLambda(*this, "txtLambda"), optPouzit(*this, "optPouzit"), cmdPridat(*this, "cmdPridat"),
      cmdVymazat(*this, "cmdVymazat"), cmdPouzit(*this, "cmdPouzit"), cmdNavrat(*this, "cmdNavrat"),
      cmdUlozit(*this, "cmdUlozit"), cmdNeulozit(*this, "cmdNeulozit"), SSTab1(*this, "SSTab1"),
      Label1(*this, "Label1", {0, 1, 2, 3, 4, 5}, &SSTab1), Label2(*this, "Label2", {0, 1, 2, 3, 4, 5}, &SSTab1),
      pctTeplota(*this, "pctTeplota", &SSTab1), pctGlobZareni(*this, "pctGlobZareni", &SSTab1),
      pctPrimeZareni(*this, "pctPrimeZareni", &SSTab1), pctDifZareni(*this, "pctDifZareni", &SSTab1),
      pctVitr(*this, "pctVitr", &SSTab1), pctRH(*this, "pctRH", &SSTab1), cmdWWW(*this, "cmdWWW", &SSTab1),
      CMDialog1(*this, "CMDialog1"), store_(store), folder_(std::move(folder)), decimalSeparator_(decimalSeparator) {
  SSTab2.setTabs(1);
  SSTab1.tabsPerRow = 4;
  SSTab1.setTabs(7);
  for (vbf::PictureBox* box : charts()) {
    box->autoRedraw = true;
    box->canvas().setBackColor(platform::draw::syscolor::Window);
    box->canvas().setForeColor(platform::draw::syscolor::WindowText);
    box->canvas().setFontName("MS Sans Serif");
  }
  vbf::applyLayout(*this, kHourlyClimateCatalogueLayout);
  // These settings follow applyLayout so that they have the last word over the layout. txtLambda
  // is never shown; it only carries the answer from finish.
  txtLambda.setVisible(false);
  optPouzit.setVisible(false);
  cmdPouzit.setEnabled(false);  // browse mode unless the caller asks for the use mode
  Load += [this] { onLoad(); };
  Activate += [this] {
    // An empty folder is discovered during Load, where LoadSetCatalogue only raises the flag; the
    // unloading itself waits until the form is activated.
    if (closeOnActivate_) (void)unload();
  };
  Unload += [this] { savePosition(); };
  cmdPouzit.Click += [this] { finish("ANO"); };
  cmdNavrat.Click += [this] { finish("NE"); };
  wireTree();
  wireName();
  wireCommands();
}

// The flag is cleared before LoadSetCatalogue, which may raise it. Otherwise a form loaded again
// after an empty folder would close even though sets are now there.
void frmKatHodDat::onLoad() {
  vbf::SetFlatBorder(cmdWWW);
  LoadCatalogueTexts();
  closeOnActivate_ = false;
  LoadSetCatalogue();
  ApplyCatalogueLock();
}

void frmKatHodDat::LoadSetCatalogue() {
  if (setFiles(folder_).empty()) {
    runtime().host().beep();
    runtime().host().msgBox(std::string(climate::texts::kEmptyCatalogue) + "\r\n" + common::str(97),
                            vbf::MsgButtons::OK, vbf::MsgIcon::Critical, common::str(28));
    closeOnActivate_ = true;
    return;
  }
  FillSetTree();
  SSTab1.setTab(0);
  // FillSetTree reads the folder anew and may fail to add a set, so the tree can be empty although
  // the check above passed. node(1) needs at least one node.
  if (TreeView1.nodeCount() == 0) return;
  // The first set is the fallback. offeredSet must match a node's text exactly, including case; an
  // unknown name leaves the first set selected.
  vbf::Node* selected = &TreeView1.node(1);
  for (vbf::Node* node : TreeView1.roots())
    if (!offeredSet.empty() && node->text == offeredSet) selected = node;
  TreeView1.setSelectedItem(selected);
  TreeView1.ensureVisible(*selected);
  showSelected();
}

void frmKatHodDat::FillSetTree() {
  TreeView1.clear();
  vbf::Node* last = nullptr;
  for (const fs::path& file : setFiles(folder_)) {
    const std::string name = file.filename().string();
    // Cuts off the extension: Brno.csv becomes Brno. isCsv has let through only names with this
    // four-character ending, so the subtraction cannot run below zero.
    const std::string set = name.substr(0, name.size() - 4);
    try {
      last = &TreeView1.add("", set, set);
    } catch (const vbf::Error& e) {
      runtime().host().msgBox(e.what(), vbf::MsgButtons::OK, vbf::MsgIcon::None, "");  // the application's title
    }
  }
  if (last != nullptr) TreeView1.ensureVisible(*last);
  // Counts the nodes, not the files, so refused sets are left out of the number.
  SSPanel3.setCaption(std::to_string(TreeView1.nodeCount()) + common::str(163));
}

// Blanks around the name and case are ignored, so " brno " matches Brno. The tree is searched, not
// the folder, so a file added since the last FillSetTree is not noticed.
bool frmKatHodDat::SetNameExists(std::string_view name) const {
  const std::string wanted = platform::text::to_upper(platform::text::trim_blanks(name));
  for (const vbf::Node* node : TreeView1.roots())
    if (platform::text::to_upper(platform::text::trim_blanks(node->text)) == wanted) return true;
  return false;
}

void frmKatHodDat::ShowClimateSet(const std::string& name) {
  const fs::path file = fs::path(folder_) / (name + ".csv");
  // The node text no longer tells how the extension was written. For Brno.CSV the path built above
  // ends in .csv, and this lookup finds the real file, whose path then goes to the charts.
  const auto found = common::FindFileIgnoringCase(file);
  std::error_code ec;
  if (found && fs::is_regular_file(*found, ec)) {
    txtNazev.setText(name);
    PlotYearCharts(found->string());
    return;
  }
  runtime().host().beep();
  runtime().host().msgBox(common::str(15550) + " " + file.string() + " " + common::str(15551) + "\r\n" +
                              std::string(climate::texts::kCannotShow),
                          vbf::MsgButtons::OK, vbf::MsgIcon::Critical, common::str(28));
  // Clears the previous set's charts and name, which would otherwise appear to belong to the set
  // that could not be shown.
  clearCharts();
  txtNazev.setText("");
}

void frmKatHodDat::ApplyCatalogueLock() {
  const std::string enabled =
      std::string(platform::text::trim_blanks(store_.get(shell::kAppKey, "Hourly Data Directory", "Enabled", "True")));
  // A missing setting reads as True. Only False in any case, or 0, locks the catalogue; another
  // value such as No leaves it open. The lock only disables the two buttons and nothing here
  // enables them again.
  const bool locked = platform::text::equal_ignoring_case(enabled, "False") || enabled == "0";
  if (!locked) return;
  cmdPridat.setEnabled(false);
  cmdVymazat.setEnabled(false);
}

void frmKatHodDat::showSelected() {
  const vbf::Node* node = TreeView1.selectedItem();
  if (node != nullptr && node->childCount() == 0) ShowClimateSet(node->text);
}

void frmKatHodDat::wireTree() {
  TreeView1.NodeClick += [this](vbf::Node&) { showSelected(); };
  TreeView1.KeyUp += [this](int& code, int) {
    if (code == 33 || code == 34 || code == 35 || code == 36 || code == 38 || code == 40) showSelected();
  };
  // Double click and Enter act like cmdPouzit only while that button is enabled and visible, so in
  // browse mode they do nothing. Each handler holds its own copy of the lambda, which therefore
  // outlives this method.
  const auto use_selected = [this] {
    const vbf::Node* node = TreeView1.selectedItem();
    if (node != nullptr && node->childCount() == 0 && cmdPouzit.enabled() && cmdPouzit.visible()) finish("ANO");
  };
  TreeView1.DblClick += use_selected;
  TreeView1.KeyDown += [use_selected](int& code, int) {
    if (code == kEnter) use_selected();
  };
}

void frmKatHodDat::wireName() {
  txtNazev.GotFocus += [this] {
    txtNazev.setSelStart(0);
    txtNazev.setSelLength(static_cast<int>(txtNazev.text().size()));
  };
  txtNazev.KeyPress += [this](int& key) {
    if (key != kComma) return;
    runtime().host().beep();
    // Setting the key to 0 through the reference discards the typed comma.
    key = 0;
  };
  // Catches commas that did not come through KeyPress, such as pasted ones, and keeps the part
  // before the first: "Brno, sever" becomes "Brno". An empty field gets the default name.
  txtNazev.LostFocus += [this] {
    if (txtNazev.text().empty()) {
      txtNazev.setText(kDefaultName);
      return;
    }
    const std::size_t comma = txtNazev.text().find(',');
    if (comma == std::string::npos) return;
    runtime().host().beep();
    runtime().host().msgBox(common::str(166), vbf::MsgButtons::OK, vbf::MsgIcon::Information, common::str(167));
    txtNazev.setText(txtNazev.text().substr(0, comma));
  };
}

// Only ANO is checked, so NE closes the form whatever the name field holds. A refused name returns
// before txtLambda is written, and the form stays open for correction.
void frmKatHodDat::finish(const char* answer) {
  // The chosen name becomes a file name in the catalogue folder: a name that cannot be one is refused.
  if (std::string_view(answer) == "ANO" && !common::IsValidFileName(platform::text::trim_blanks(txtNazev.text()))) {
    runtime().host().beep();
    runtime().host().msgBox(common::str(common::kInvalidFileNameString), vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation,
                            common::str(28));
    return;
  }
  txtLambda.setText(answer);
  savePosition();
  hide();
}

// Runs from finish and again on Unload, so the position is also kept when the form is closed
// without either button. The result is dropped, so a failed save does not hold up closing.
void frmKatHodDat::savePosition() { (void)shell::SaveFormPosition(store_, *this, "frmKatHodDat"); }

}  // namespace catalogues

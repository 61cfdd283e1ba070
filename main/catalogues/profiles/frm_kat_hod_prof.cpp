// frm_kat_hod_prof.cpp: the usage-profile catalogue window: trees, display, use, add and delete.
#include "main/catalogues/profiles/frm_kat_hod_prof.h"

#include <algorithm>
#include <array>
#include <set>
#include <utility>
#include <system_error>

#include "common/string_table.h"
#include "main/catalogues/profiles/form_layouts.h"
#include "main/catalogues/profiles/usage_profile_file.h"
#include "main/ui/hidden_while_ticked.h"
#include "main/ui/number_pattern.h"
#include "main/ui/type_page_support.h"
#include "platform/forms/error.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"
#include "platform/text/utf8.h"

namespace profiles {
namespace {

std::string Key(std::size_t i) { return "P" + std::to_string(i); }

}  // namespace

frmKatHodProf::frmKatHodProf(vbf::Runtime& rt, ProfileCatalogueContext context)
    : vbf::Form(rt, "frmKatHodProf"),
      SSTab2(*this, "SSTab2"),
      SSTab1(*this, "SSTab1"),
      SSTab3(*this, "SSTab3", &SSTab1),
      SSTab4(*this, "SSTab4", &SSTab1),
      Frame1(*this, "Frame1", &SSTab1),
      SSTab8(*this, "SSTab8", &Frame1),
      TreeView1(*this, "TreeView1", {0, 1}, &SSTab2),
      SSPanel3(*this, "SSPanel3", {0, 1}, &SSTab2),
      txtNazev(*this, "txtNazev"),
      Text1(*this, "Text1", &SSTab1),
      txtN_min(*this, "txtN_min", &SSTab8),
      txtN_max(*this, "txtN_max", &SSTab8),
      lblDatum(*this, "lblDatum", &SSTab1),
      cmbOsvetl(*this, "cmbOsvetl", &SSTab8),
      cmbVychTV(*this, "cmbVychTV", &SSTab8),
      chkAbsence(*this, "chkAbsence", &SSTab8),
      chkPlosVyuziti(*this, "chkPlosVyuziti", &SSTab8),
      cmdPridat(*this, "cmdPridat"),
      cmdVymazat(*this, "cmdVymazat"),
      cmdPouzit(*this, "cmdPouzit"),
      cmdNavrat(*this, "cmdNavrat"),
      optPouzit(*this, "optPouzit"),
      context_(std::move(context)) {
  SSTab2.setTabs(2);
  SSTab2.tabsPerRow = 2;
  SSTab1.setTabs(14);
  SSTab1.tabsPerRow = 5;
  SSTab1.wrapTabs = true;  // fourteen tabs: three rows of five
  for (vbf::TabControl* inner : {&SSTab3, &SSTab4}) {
    inner->setTabs(2);
    inner->tabsPerRow = 2;
  }
  SSTab8.setTabs(4);
  SSTab8.tabsPerRow = 2;
  createControls();
  vbf::applyLayout(*this, ProfileCatalogueLayout());
  loadTexts();
  optPouzit.setVisible(false);
  cmdPouzit.setVisible(context_.useMode);
  cmdPridat.setEnabled(context_.useMode && static_cast<bool>(context_.addProfile));
  cmdVymazat.setEnabled(false);
  Load += [this] { unloadOnActivate_ = !RefreshCatalogue(); };
  Activate += [this] {
    if (unloadOnActivate_) (void)unload();
  };
  for (int t = 0; t < 2; ++t) {
    vbf::TreeView& tree = TreeView1[t];
    tree.NodeClick += [this](vbf::Node&) { showSelected(); };
    // A profile reached by the keys is shown as after a click; Enter or a double click on a profile
    // takes it when the window was opened to choose one.
    tree.KeyUp += [this](int& code, int) {
      if ((code >= 33 && code <= 36) || code == 38 || code == 40) showSelected();
    };
    const auto use = [this, &tree] {
      const vbf::Node* node = tree.selectedItem();
      if (node == nullptr || node->childCount() != 0 || !cmdPouzit.visible() || !cmdPouzit.enabled()) return;
      const CatalogueProfile* p = selected();
      if (p != nullptr && shown_ != p->path) showSelected();  // the profile taken is the one shown
      cmdPouzit.Click();
    };
    tree.DblClick += use;
    tree.KeyPress += [use](int& key) {
      if (key == 13) use();
    };
  }
  SSTab2.Click += [this](int) {
    cmdVymazat.setEnabled(SSTab2.tab() == 1);  // deleting follows the tab: own profiles only
    showSelected();
  };
  cmdPouzit.Click += [this] {
    chosen_ = shown_;
    savePosition();
    hide();
  };
  cmdNavrat.Click += [this] {
    chosen_.reset();
    savePosition();
    hide();
  };
  QueryUnload += [this](bool&) { chosen_.reset(); };  // the frame's close box takes nothing
  Unload += [this] { savePosition(); };
  cmdVymazat.Click += [this] { DeleteSelectedProfile(); };
  cmdPridat.Click += [this] { AddProfile(); };
  // A derived factor is neither entered nor shown.
  pages::HideWhileTicked(chkAbsence, {&Caption(5), &Number(5)});
  pages::HideWhileTicked(chkPlosVyuziti, {&Caption(6), &Number(6)});
  keepShownChoices();
}

// The catalogue cannot be edited: a list or check box of the constants that the user changes goes
// back to what the profile shows, so that "Použít" never seems to take a changed value.
void frmKatHodProf::keepShownChoices() {
  const auto keepList = [this](vbf::ComboBox& list, const int& shown) {
    list.Click += [this, &list, &shown] {
      if (!displaying_ && list.listIndex() != shown) list.setListIndex(shown);
    };
  };
  keepList(cmbOsvetl, shownLighting_);
  keepList(cmbVychTV, shownHotWaterBasis_);
  const auto keepCheck = [this](vbf::CheckBox& box, const int& shown) {
    box.Click += [this, &box, &shown] {
      if (!displaying_ && box.value() != shown) box.setValue(shown);
    };
  };
  keepCheck(chkAbsence, shownAbsence_);
  keepCheck(chkPlosVyuziti, shownAreaFactor_);
  recordShownChoices();
}

void frmKatHodProf::recordShownChoices() {
  shownLighting_ = cmbOsvetl.listIndex();
  shownHotWaterBasis_ = cmbVychTV.listIndex();
  shownAbsence_ = chkAbsence.value();
  shownAreaFactor_ = chkPlosVyuziti.value();
}

frmKatHodProf::~frmKatHodProf() = default;

void frmKatHodProf::savePosition() {
  if (context_.settings != nullptr) (void)shell::SaveFormPosition(*context_.settings, *this, "frmKatHodProf");
}

void frmKatHodProf::createControls() {
  const auto add = [this](std::unique_ptr<vbf::Control> c) { owned_.push_back(std::move(c)); };
  // Supply and exhaust air on SSTab4, presence and area per person on SSTab3; their captions with them.
  const auto chartBox = [this](int i, int exhaust) -> vbf::Control* {
    if (i == 3 || i == exhaust) return &SSTab4;
    if (i == 6 || i == 13) return &SSTab3;
    return &SSTab1;
  };
  for (int i = 0; i <= 14; ++i) {
    auto picture = std::make_unique<vbf::PictureBox>(*this, "pctOutput", chartBox(i, 14), i);
    picture->canvas().setBackColor(platform::draw::rgb(255, 255, 255));
    add(std::move(picture));
  }
  for (int i = 0; i <= 18; ++i) add(std::make_unique<vbf::Label>(*this, "Label1", chartBox(i, 18), i));
  add(std::make_unique<vbf::Label>(*this, "Label23", nullptr, 0));
  for (int i = 1; i <= 5; ++i) add(std::make_unique<vbf::Label>(*this, "Label23", &SSTab1, i));
  add(std::make_unique<vbf::TextBox>(*this, "txtNumber", &Frame1, 34));
  add(std::make_unique<vbf::Label>(*this, "Label80", &Frame1, 25));
  add(std::make_unique<vbf::Label>(*this, "Label81", &Frame1, 7));
  for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 208, 209}) add(std::make_unique<vbf::TextBox>(*this, "txtNumber", &SSTab8, i));
  for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 69, 70, 71, 82})
    add(std::make_unique<vbf::Label>(*this, "Label80", &SSTab8, i));
  for (int i : {0, 1, 2, 3, 4, 5, 6, 8, 24, 25}) add(std::make_unique<vbf::Label>(*this, "Label81", &SSTab8, i));
  for (vbf::TextBox* box : {&txtNazev, &Text1, &txtN_min, &txtN_max}) box->setLocked(true);
  for (const auto& c : owned_)
    if (auto* box = dynamic_cast<vbf::TextBox*>(c.get())) box->setLocked(true);
  Text1.setMultiLine(true);
  for (vbf::ComboBox* list : {&cmbOsvetl, &cmbVychTV}) list->setStyle(vbf::ComboStyle::DropDownList);
}

void frmKatHodProf::loadTexts() {
  using common::str;
  setCaption(str(15019));
  SSTab2.setTabCaption(0, "  " + str(20008));
  SSTab2.setTabCaption(1, "  " + str(20009));
  constexpr std::array<int, 14> kTabs{16100, 16103, 20141, 20142, 19703, 19704, 15031,
                                      17832, 17833, 17836, 9098,  15196, 20012, 20025};
  for (std::size_t t = 0; t < kTabs.size(); ++t) SSTab1.setTabCaption(static_cast<int>(t), str(kTabs[t]));
  SSTab4.setTabCaption(0, str(20053));
  SSTab4.setTabCaption(1, str(20054));
  SSTab3.setTabCaption(0, str(20045));
  SSTab3.setTabCaption(1, str(20046));
  for (int t = 0; t < 4; ++t) SSTab8.setTabCaption(t, str(std::array{20041, 18127, 18128, 20141}[static_cast<std::size_t>(t)]));
  cmdPouzit.setCaption(str(257));
  cmdNavrat.setCaption(str(180));
  cmdPridat.setCaption(str(20031));
  cmdVymazat.setCaption(str(20032));
  Frame1.setCaption(str(17782));
  chkAbsence.setCaption(str(19977));
  chkPlosVyuziti.setCaption(str(19978));
  cmbOsvetl.clear();
  for (int id : {19974, 19975, 19976}) cmbOsvetl.addItem(str(id));
  cmbOsvetl.setListIndex(0);
  cmbVychTV.clear();
  for (int id : {18129, 18130, 20144}) cmbVychTV.addItem(str(id));
  cmbVychTV.setListIndex(0);
  constexpr std::array<int, 19> kChartCaptions{20013, 20014, 20015, 20016, 20017, 20018, 20019, 20020, 20021, 20022,
                                               20023, 20024, 20026, 20044, 20049, 20050, 20051, 20052, 20055};
  for (std::size_t i = 0; i < kChartCaptions.size(); ++i) ChartCaption(static_cast<int>(i)).setCaption(str(kChartCaptions[i]));
  const auto label23 = [this](int i) -> vbf::Label& { return ctl<vbf::Label>("Label23", i); };
  label23(0).setCaption(str(15022));
  label23(1).setCaption(str(167) + ":");
  label23(2).setCaption(str(20027));
  label23(3).setCaption(str(20028));
  label23(4).setCaption(str(20029));
  label23(5).setCaption(str(20030));
  const std::pair<int, int> kConstantCaptions[] = {{0, 15034},  {1, 20039},  {2, 20040},  {3, 17787},  {4, 8111},
                                                   {7, 16838},  {8, 20042},  {9, 20043},  {10, 20143}, {25, 17851},
                                                   {69, 18123}, {70, 18124}, {71, 18125}, {82, 19973}};
  for (const auto& [label, id] : kConstantCaptions) Caption(label).setCaption(str(id));
  Caption(5).setCaption("F,A:");
  Caption(6).setCaption("F,CA:");
  const std::pair<int, std::string> kUnits[] = {{0, str(15035)}, {1, "W/m2"}, {2, "(g/h)/m2"}, {3, str(17788)},
                                                {4, "lx"},       {5, "1/h"},  {6, "1/h"},      {7, "°C"},
                                                {8, str(20145)}, {24, str(18131)}, {25, str(18132)}};
  for (const auto& [label, text] : kUnits) ctl<vbf::Label>("Label81", label).setCaption(text);
}

bool frmKatHodProf::RefreshCatalogue() {
  profiles_ = ListCatalogueProfiles(context_.folder);
  std::array<int, 2> profileCount{};
  for (int t = 0; t < 2; ++t) {
    vbf::TreeView& tree = TreeView1[t];
    tree.clear();
    int count = 0;
    std::set<std::pair<std::string, std::string>> listed;  // category and name of each profile node
    for (std::size_t i = 0; i < profiles_.size(); ++i) {
      const CatalogueProfile& p = profiles_[i];
      if (p.contractual != (t == 0)) continue;
      // Categories differing only in case are two categories, as the files name them.
      const std::string category = "C" + p.category;
      if (tree.findNode(category) == nullptr) tree.add("", category, p.category);
      if (p.name.empty()) continue;  // the category without this file's profile
      // A second file of the same category and name repeats a profile of the tree: it is reported as
      // the tree's repeated key and left out, and the filling goes on; the first file stands for both.
      if (!listed.emplace(p.category, p.name).second) {
        runtime().host().msgBox(vbf::Error(vbf::err::KeyNotUnique).description(), vbf::MsgButtons::OK,
                                vbf::MsgIcon::None, "");
        continue;
      }
      tree.add(category, Key(i), p.name).tag = std::to_string(i);
      ++count;
    }
    SSPanel3[t].setCaption(std::to_string(count) + common::str(163));
    profileCount[t] = count;
  }
  if (profileCount[0] + profileCount[1] == 0) {
    runtime().host().beep();
    runtime().host().msgBox("Katalog hodinových profilů užívání je prázdný!\r\n" + common::str(97),
                            vbf::MsgButtons::OK, vbf::MsgIcon::Critical, common::str(28));
    return false;
  }
  for (int t = 0; t < 2; ++t)
    for (vbf::Node* root : TreeView1[t].roots())
      if (!root->children.empty() && TreeView1[t].selectedItem() == nullptr) {
        TreeView1[t].ensureVisible(*root->children.front());
        TreeView1[t].setSelectedItem(root->children.front());
      }
  // A family without profiles has no tab to choose: the window shows the contractual profiles, or
  // the own ones when there are only those (also after the last own profile was deleted).
  const bool contractual = profileCount[0] > 0, own = profileCount[1] > 0;
  SSTab2.setTabEnabled(0, contractual);
  SSTab2.setTabEnabled(1, own);
  const int before = SSTab2.tab();
  if (!own) SSTab2.setTab(0);
  else if (!contractual) SSTab2.setTab(1);
  if (SSTab2.tab() == before) showSelected();  // a changed tab has shown its profile
  return true;
}

const CatalogueProfile* frmKatHodProf::selected() const {
  const vbf::Node* node = TreeView1[SSTab2.tab()].selectedItem();
  if (node == nullptr || node->tag.empty()) return nullptr;
  const std::size_t i = std::stoul(node->tag);
  return i < profiles_.size() ? &profiles_[i] : nullptr;
}

void frmKatHodProf::showSelected() {
  const CatalogueProfile* p = selected();
  cmdVymazat.setEnabled(SSTab2.tab() == 1);
  if (p == nullptr) return;  // a category: the shown profile stays
  // The file is looked up anew: since the trees were filled it may have been removed, spoilt or
  // rewritten with another profile.
  std::error_code ec;
  const bool present = std::filesystem::exists(p->path, ec);
  const auto file = present ? UsageProfileFile::Load(p->path) : nullptr;
  shown_.reset();
  if (file && pages::SameTypeName(file->category(), p->category) && pages::SameTypeName(file->name(), p->name)) {
    shown_ = p->path;
    ShowProfile(p->path);
    return;
  }
  using common::str;
  const std::string reason = present ? str(20038) : str(20035) + " " + p->path.string() + " " + str(20036);
  runtime().host().beep();
  runtime().host().msgBox(reason + "\r\n" + str(20037), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, str(28));
  clearDisplay();
}

void frmKatHodProf::clearDisplay() {
  txtNazev.setText("");
  Text1.setText("");
  for (int box : {34, 0, 1, 2, 3}) Number(box).setText("");
  SSTab8.setTab(0);
  lblDatum.setCaption("");
  clearCharts();
}

void frmKatHodProf::SelectProfile(bool own, std::string_view category, std::string_view name) {
  const int t = own ? 1 : 0;
  SSTab2.setTab(t);
  for (std::size_t i = 0; i < profiles_.size(); ++i) {
    const CatalogueProfile& p = profiles_[i];
    if (p.contractual == own || p.name.empty() || !pages::SameTypeName(p.category, category) ||
        !pages::SameTypeName(p.name, name))
      continue;
    vbf::Node* node = TreeView1[t].findNode(Key(i));
    if (node == nullptr) continue;  // a repeated profile, left out of the tree
    TreeView1[t].ensureVisible(*node);
    TreeView1[t].setSelectedItem(node);
  }
  showSelected();
}

void frmKatHodProf::DeleteSelectedProfile() {
  const CatalogueProfile* p = selected();
  if (p == nullptr || p->contractual) return;
  // Only an own profile file under the name the catalogue gives the node's profile is deleted; a table
  // copied in under another name stays. The file is a listed own file of the node's category and name
  // (its own, or the own-named one that a repeated copy listed before it stands for), never a path
  // built from the texts.
  const std::string ownName = OwnProfileFileName(p->category, p->name);
  const auto own = std::find_if(profiles_.begin(), profiles_.end(), [&](const CatalogueProfile& f) {
    return !f.contractual && f.category == p->category && f.name == p->name &&
           platform::text::equal_ignoring_case(f.path.filename().string(), ownName);
  });
  std::error_code ec;
  if (own == profiles_.end() || !std::filesystem::is_regular_file(own->path, ec))
    return;  // nothing to delete: no question
  const std::filesystem::path target = own->path;
  using common::str;
  const std::string question = str(20073) + " " + platform::text::to_upper(p->name) + " " + str(20074) + " " +
                               platform::text::to_upper(p->category) + " " + str(20075);
  runtime().host().beep();
  if (runtime().host().msgBox(question, vbf::MsgButtons::YesNo, vbf::MsgIcon::Question, str(157)) !=
      vbf::MsgResult::Yes)
    return;
  std::filesystem::remove(target, ec);
  if (ec) {
    runtime().host().beep();
    runtime().host().msgBox(common::str(6505), vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, common::str(28));
  }
  TreeView1[1].setSelectedItem(nullptr);
  unloadOnActivate_ = !RefreshCatalogue();
  if (unloadOnActivate_) {
    (void)unload();
    return;
  }
  if (SSTab2.tabEnabled(1)) (void)TreeView1[1].setFocus();
}

void frmKatHodProf::AddProfile() {
  if (!context_.addProfile) return;
  const auto added = context_.addProfile(OwnCategories(profiles_));
  if (!added) return;
  unloadOnActivate_ = !RefreshCatalogue();
  if (unloadOnActivate_) {
    (void)unload();
    return;
  }
  SelectProfile(true, added->first, added->second);
  (void)TreeView1[1].setFocus();
}

}  // namespace profiles

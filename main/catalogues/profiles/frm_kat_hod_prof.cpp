// frm_kat_hod_prof.cpp: the usage-profile catalogue window: trees, display, use, add and delete.
#include "main/catalogues/profiles/frm_kat_hod_prof.h"

#include <system_error>

#include "common/string_table.h"
#include "main/catalogues/profiles/form_layouts.h"
#include "main/catalogues/profiles/usage_profile_file.h"
#include "main/pages/framework/number_pattern.h"
#include "main/pages/framework/type_page_support.h"
#include "main/pages/framework/type_references.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"

namespace profiles {
namespace {

std::string Key(std::size_t i) { return "P" + std::to_string(i); }

}  // namespace

frmKatHodProf::frmKatHodProf(vbf::Runtime& rt, ProfileCatalogueContext context)
    : vbf::Form(rt, "frmKatHodProf"),
      SSTab2(*this, "SSTab2"),
      TreeView1(*this, "TreeView1", {0, 1}, &SSTab2),
      SSPanel3(*this, "SSPanel3", {0, 1}, &SSTab2),
      Label23(*this, "Label23", {0, 1, 2}),
      txtNazev(*this, "txtNazev"),
      Text1(*this, "Text1"),
      lblDatum(*this, "lblDatum"),
      lblSouhrn(*this, "lblSouhrn"),
      cmdPridat(*this, "cmdPridat"),
      cmdVymazat(*this, "cmdVymazat"),
      cmdPouzit(*this, "cmdPouzit"),
      cmdNavrat(*this, "cmdNavrat"),
      context_(std::move(context)) {
  SSTab2.setTabs(2);
  SSTab2.tabsPerRow = 2;
  vbf::applyLayout(*this, kProfileCatalogueLayout);
  loadTexts();
  txtNazev.setLocked(true);
  Text1.setLocked(true);
  cmdPouzit.setVisible(context_.useMode);
  cmdPridat.setEnabled(context_.useMode && static_cast<bool>(context_.addProfile));
  cmdVymazat.setEnabled(false);
  Load += [this] { unloadOnActivate_ = !RefreshCatalogue(); };
  Activate += [this] {
    if (unloadOnActivate_) (void)unload();
  };
  for (int t = 0; t < 2; ++t) TreeView1[t].NodeClick += [this](vbf::Node&) { showSelected(); };
  SSTab2.Click += [this](int) {
    cmdVymazat.setEnabled(SSTab2.tab() == 1 && TreeView1[1].nodeCount() > 0);
    showSelected();
  };
  cmdPouzit.Click += [this] {
    if (const CatalogueProfile* p = selected()) chosen_ = p->path;
    hide();
  };
  cmdNavrat.Click += [this] {
    chosen_.reset();
    hide();
  };
  QueryUnload += [this](bool&) { chosen_.reset(); };  // the frame's close box takes nothing
  cmdVymazat.Click += [this] { DeleteSelectedProfile(); };
  cmdPridat.Click += [this] { AddProfile(); };
}

void frmKatHodProf::loadTexts() {
  setCaption(common::str(15019));
  SSTab2.setTabCaption(0, "  " + common::str(20008));
  SSTab2.setTabCaption(1, "  " + common::str(20009));
  cmdPouzit.setCaption(common::str(257));
  cmdNavrat.setCaption(common::str(180));
  cmdPridat.setCaption(common::str(20031));
  cmdVymazat.setCaption(common::str(20032));
  Label23[0].setCaption("Název profilu:");
  Label23[1].setCaption("Komentář:");
  Label23[2].setCaption("Datum vložení do katalogu:");
}

bool frmKatHodProf::RefreshCatalogue() {
  profiles_ = ListCatalogueProfiles(context_.folder);
  for (int t = 0; t < 2; ++t) {
    vbf::TreeView& tree = TreeView1[t];
    tree.clear();
    int count = 0;
    for (std::size_t i = 0; i < profiles_.size(); ++i) {
      const CatalogueProfile& p = profiles_[i];
      if (p.contractual != (t == 0)) continue;
      const std::string category = "C" + pages::TypeNameKey(p.category);
      if (tree.findNode(category) == nullptr) tree.add("", category, p.category);
      tree.add(category, Key(i), p.name).tag = std::to_string(i);
      ++count;
    }
    SSPanel3[t].setCaption(std::to_string(count) + common::str(163));
  }
  if (profiles_.empty()) {
    runtime().host().beep();
    runtime().host().msgBox("Katalog hodinových profilů užívání je prázdný!\r\nKatalog nelze zobrazit.",
                            vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, common::str(28));
    return false;
  }
  for (int t = 0; t < 2; ++t)
    for (vbf::Node* root : TreeView1[t].roots())
      if (!root->children.empty() && TreeView1[t].selectedItem() == nullptr) {
        TreeView1[t].ensureVisible(*root->children.front());
        TreeView1[t].setSelectedItem(root->children.front());
      }
  // The own profiles when there is no contractual one.
  if (TreeView1[0].nodeCount() == 0 && SSTab2.tab() == 0) SSTab2.setTab(1);
  showSelected();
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
  const auto file = p != nullptr ? UsageProfileFile::Load(p->path) : nullptr;
  cmdPouzit.setEnabled(file != nullptr);
  cmdVymazat.setEnabled(SSTab2.tab() == 1 && p != nullptr);
  if (!file) {
    txtNazev.setText("");
    Text1.setText("");
    lblDatum.setCaption("");
    lblSouhrn.setCaption("");
    return;
  }
  txtNazev.setText(file->name());
  Text1.setText(file->comment());
  lblDatum.setCaption(file->date());
  const char sep = ',';
  const auto yesNo = [&file](int row) { return file->constant(row, ',') == 1 ? "ano" : "ne"; };
  lblSouhrn.setCaption("Návrhová vnitřní teplota: " + pages::PatternText(file->constant(kTimRow, sep), 1, 1, sep) +
                       " °C\r\nPlocha na 1 osobu při max. obsazenosti: " +
                       pages::PatternText(file->constant(kMaxOccupancyRow, sep), 1, 2, sep) + " m2\r\nVytápění: " +
                       yesNo(kHeatingRow) + ", chlazení: " + yesNo(kCoolingRow) + ", zvlhčování: " +
                       yesNo(kHumidificationRow) + ", odvlhčování: " + yesNo(kDehumidificationRow) +
                       "\r\nVětrání: " + (file->constant(kInitialVentilationRow, sep) != 0 ? "nucené" : "přirozené"));
}

void frmKatHodProf::SelectProfile(bool own, std::string_view category, std::string_view name) {
  const int t = own ? 1 : 0;
  SSTab2.setTab(t);
  for (std::size_t i = 0; i < profiles_.size(); ++i) {
    const CatalogueProfile& p = profiles_[i];
    if (p.contractual == own || !pages::SameTypeName(p.category, category) || !pages::SameTypeName(p.name, name))
      continue;
    vbf::Node& node = TreeView1[t].node(Key(i));
    TreeView1[t].ensureVisible(node);
    TreeView1[t].setSelectedItem(&node);
  }
  showSelected();
}

void frmKatHodProf::DeleteSelectedProfile() {
  const CatalogueProfile* p = selected();
  if (p == nullptr || p->contractual) return;
  const std::string question = "Chcete opravdu vymazat profil užívání " + p->name + " umístěný v kategorii " +
                               p->category + " z katalogu profilů užívání?";
  if (runtime().host().msgBox(question, vbf::MsgButtons::YesNo, vbf::MsgIcon::Question, "Potvrzení:") !=
      vbf::MsgResult::Yes)
    return;
  // Only a file the listing found is removed, never a path built from the tree's texts.
  std::error_code ec;
  std::filesystem::remove(p->path, ec);
  if (ec) {
    runtime().host().beep();
    runtime().host().msgBox(common::str(6505), vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, common::str(28));
  }
  TreeView1[1].setSelectedItem(nullptr);
  unloadOnActivate_ = !RefreshCatalogue();
  if (unloadOnActivate_) (void)unload();
}

void frmKatHodProf::AddProfile() {
  if (!context_.addProfile) return;
  const auto added = context_.addProfile(OwnCategories(profiles_));
  if (!added) return;
  if (!RefreshCatalogue()) return;
  SelectProfile(true, added->first, added->second);
}

}  // namespace profiles

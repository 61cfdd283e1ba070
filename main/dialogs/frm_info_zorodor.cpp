#include "main/dialogs/frm_info_zorodor.h"

#include <string_view>
#include <vector>

#include "common/string_table.h"
#include "main/shell/window_placement.h"
#include "platform/forms/form_layout.h"

namespace dialogs {
namespace {

using vbf::ControlPlacement;

constexpr int kPages = 4;

// One text of a page: its words and whether it stands indented.
struct Note {
  std::string_view text;
  bool indented = false;
  vbf::Twips height = 255;
};

// The summary (page 0) and the four pages, top to bottom; Label1 is numbered through them in order.
const std::array<std::vector<Note>, kPages + 1> kNotes{{
    {{"Import dat z Zorodor TV byl dokončen."},
     {"Importovány byly všechny dostupné údaje o obálce budovy a provozních profilech."},
     {"Aby mohl být proveden výpočet, je třeba doplnit následující údaje:"},
     {"parametry technických systémů (kotle, rozvody apod.)", true},
     {"úroveň referenční budovy (nová budova, větší změna...)", true},
     {"identifikační údaje budovy potřebné pro PENB", true},
     {"údaje o energetickém specialistovi a o projektové dokumentaci", true},
     {"popis doporučení pro snížení energetické náročnosti (pokud importovaná data obsahují návrh úprav původní "
      "budovy).", true, 435},
     {"Zkontrolujte prosím importovaná data a chybějící údaje doplňte."}},
    {{"Nevytápěný prostor sousedící s více zónami"},
     {"Jeden či více nevytápěných prostorů (tj. pomocných zón) v importované úloze sousedí s více než 1 vytápěnou "
      "zónou.", false, 435},
     {"Aby bylo toto uspořádání zachováno i po importu, byly tyto nevytápěné prostory označeny u všech zón stejným "
      "jménem a jejich obalové konstrukce byly potřebným způsobem rozděleny.", false, 615},
     {"Nemáte-li k tomu vážný důvod, neměňte prosím názvy nevytápěných prostorů, jejich objemy a plochy jejich "
      "obalových konstrukcí.", true, 435}},
    {{"Profily užívání"},
     {"V některé zóně buď nebylo možné přiřadit stávajícímu normovému měsíčnímu profilu užívání zcela adekvátní "
      "smluvní hodinový profil (protože takový profil neexistuje), nebo je definován vlastní profil (odlišný od "
      "normových profilů).", false, 615},
     {"V prvním případě byl v této zóně použit náhradní hodinový profil co nebližší původnímu.", false, 255},
     {"V druhém případě byl pro tuto zónu založen vlastní profil, ale jen v provizorní podobě, protože importovaná "
      "data neobsahují žádné parametry vlastního profilu.", false, 435},
     {"Zkontrolujte prosím:", true},
     {"a) v prvním případě náhradní smluvní hodinový profil a případně ho vyměňte za jiný", true},
     {"b) v druhém případě výchozí provizorní data vložená automaticky do vlastního profilu a případně je upravte "
      "tak, aby odpovídala požadovanému provozu.", true, 435}},
    {{"Neznámé orientace konstrukcí"},
     {"Pro některé obvodové neprůsvitné konstrukce a/nebo výplně otvorů nebyla v původních datech určena orientace "
      "vůči světovým stranám.", false, 435},
     {"Při importu se pro takové konstrukce automaticky nastavila orientace na východ."},
     {"Upravte prosím toto provizorní nastavení podle skutečnosti.", true}},
    {{"Lehký obvodový plášť"},
     {"V importovaných datech je lehký obvodový plášť, který byl původně zadán jako výplň otvoru."},
     {"Protože takto zadaný LOP neobsahuje všechny potřebné údaje pro PENB podle vyhlášky č. 264/2020 Sb., nebude v "
      "průkazu uvedený jako LOP, ale jen jako jedna z výplní otvorů.", false, 435},
     {"Pro importovaný LOP je také třeba manuálně doplnit požadovanou a doporučenou hodnotu součinitele prostupu "
      "tepla podle ČSN 730540-2 (pro sestavu jako celek).", true, 435}},
}};

constexpr vbf::Twips kPageLeft = 120, kPageTop = 120, kPageWidth = 7815, kPageHeight = 3615;
constexpr vbf::Twips kTextWidth = 7455, kIndent = 360, kGap = 90;

// The table: the pages' panels, every text stacked on its page, the switches and the buttons.
std::vector<ControlPlacement> placements() {
  std::vector<ControlPlacement> all;
  static constexpr std::array<std::string_view, kPages> kPanels{"SSPanel1", "SSPanel2", "SSPanel3", "SSPanel4"};
  for (std::string_view panel : kPanels) all.push_back({panel, -1, kPageLeft, kPageTop, kPageWidth, kPageHeight});
  int index = 0;
  for (int page = 0; page <= kPages; ++page) {
    // The summary stands on the form, the pages' texts on their panels.
    vbf::Twips top = page == 0 ? kPageTop + 120 : 120;
    const vbf::Twips left = page == 0 ? kPageLeft + 180 : 180;
    for (const Note& n : kNotes[page]) {
      const vbf::Twips indent = n.indented ? kIndent : 0;
      all.push_back({"Label1", index++, left + indent, top, kTextWidth - indent, n.height});
      top += n.height + kGap;
    }
  }
  static constexpr std::array<std::string_view, kPages> kSwitches{"chkNevytP", "chkProfil", "chkOrientace", "chkLOP"};
  for (int i = 0; i < kPages; ++i) all.push_back({kSwitches[i], -1, 120 + i * 360, 3900, 255, 255});
  all.push_back({"cmdPrev", -1, 4215, 3900, 615, 375});
  all.push_back({"cmdNext", -1, 4935, 3900, 615, 375});
  all.push_back({"cmdOK", -1, 6720, 3900, 1215, 375});
  return all;
}

}  // namespace

frmInfoZorodor::frmInfoZorodor(vbf::Runtime& rt)
    : vbf::Form(rt, "frmInfoZorodor"),
      chkNevytP(*this, "chkNevytP"), chkProfil(*this, "chkProfil"), chkOrientace(*this, "chkOrientace"),
      chkLOP(*this, "chkLOP"),
      SSPanel1(*this, "SSPanel1"), SSPanel2(*this, "SSPanel2"), SSPanel3(*this, "SSPanel3"),
      SSPanel4(*this, "SSPanel4"),
      cmdPrev(*this, "cmdPrev"), cmdNext(*this, "cmdNext"), cmdOK(*this, "cmdOK") {
  const auto pages = panels();
  for (int page = 0; page <= kPages; ++page) {
    vbf::Control* container = page == 0 ? nullptr : pages[page - 1];
    for (std::size_t i = 0; i < kNotes[page].size(); ++i) {
      const int index = static_cast<int>(Label1.size());
      Label1.push_back(std::make_unique<vbf::Label>(*this, "Label1", container, index));
    }
  }
  static const std::vector<ControlPlacement> table = placements();
  vbf::applyLayout(*this, vbf::FormLayout{"frmInfoZorodor", 8175, 4815, table});
  for (vbf::Control* c : std::initializer_list<vbf::Control*>{&chkNevytP, &chkProfil, &chkOrientace, &chkLOP,
                                                              &SSPanel1, &SSPanel2, &SSPanel3, &SSPanel4}) {
    c->setVisible(false);
  }
  cmdPrev.setEnabled(false);
  cmdOK.setEnabled(false);
  cmdOK.setCancel(true);
  Load += [this] {
    setCaption("Import dat");
    cmdPrev.setCaption("<<");
    cmdNext.setCaption(">>");
    cmdOK.setCaption(common::str(24));
    cmdPrev.setToolTipText("Předchozí informace");
    cmdNext.setToolTipText("Další informace");
    int index = 0;
    for (const auto& page : kNotes) {
      for (const Note& n : page) Label1[index++]->setCaption(n.text);
    }
  };
  cmdNext.Click += [this] { next(); };
  cmdPrev.Click += [this] { previous(); };
  cmdOK.Click += [this] { unload(); };
}

std::array<vbf::Panel3D*, 4> frmInfoZorodor::panels() { return {&SSPanel1, &SSPanel2, &SSPanel3, &SSPanel4}; }

int frmInfoZorodor::pageOnView() const {
  const std::array<const vbf::Panel3D*, 4> all{&SSPanel1, &SSPanel2, &SSPanel3, &SSPanel4};
  for (int page = 1; page <= kPages; ++page) {
    if (all[page - 1]->visible()) return page;
  }
  return 0;
}

bool frmInfoZorodor::flagged(int page) const {
  const std::array<const vbf::CheckBox*, 4> switches{&chkNevytP, &chkProfil, &chkOrientace, &chkLOP};
  return page >= 1 && page <= kPages && switches[page - 1]->value() == 1;
}

bool frmInfoZorodor::flaggedAfter(int page) const {
  for (int later = page + 1; later <= kPages; ++later) {
    if (flagged(later)) return true;
  }
  return false;
}

// Only one page is on view: showing a page hides the others (0 hides them all: the summary).
void frmInfoZorodor::showPage(int page) {
  const auto all = panels();
  for (int p = 1; p <= kPages; ++p) all[p - 1]->setVisible(p == page);
}

void frmInfoZorodor::next() {
  const int on_view = pageOnView();
  if (on_view == kPages) return;
  int target = on_view + 1;
  while (target <= kPages && !flagged(target)) ++target;
  if (target > kPages) {
    // Nothing further: from the summary only "<<" wakes up; on a page nothing changes.
    if (on_view == 0) cmdPrev.setEnabled(true);
    return;
  }
  showPage(target);
  cmdPrev.setEnabled(true);
  if (!flaggedAfter(target)) {
    cmdNext.setEnabled(false);
    cmdOK.setEnabled(true);
  }
}

void frmInfoZorodor::previous() {
  const int on_view = pageOnView();
  if (on_view == 0) {
    cmdPrev.setEnabled(false);
    const bool any = flaggedAfter(0);
    cmdNext.setEnabled(any);
    cmdOK.setEnabled(!any);
    return;
  }
  int target = on_view - 1;
  while (target >= 1 && !flagged(target)) --target;
  showPage(target);
  if (target == 0) cmdPrev.setEnabled(false);
  cmdNext.setEnabled(true);
  cmdOK.setEnabled(false);
}

void ShowZorodorImportNotes(vbf::Runtime& rt, const shell::ShellState& state, const std::array<bool, 4>& pages) {
  frmInfoZorodor dialog(rt);
  dialog.load();
  const std::array<vbf::CheckBox*, 4> switches{&dialog.chkNevytP, &dialog.chkProfil, &dialog.chkOrientace,
                                               &dialog.chkLOP};
  for (int i = 0; i < 4; ++i) switches[i]->setValue(pages[i] ? 1 : 0);
  shell::PlaceForm(dialog, state.placement());
  dialog.show(true);
  if (dialog.loaded()) dialog.unload();
}

}  // namespace dialogs

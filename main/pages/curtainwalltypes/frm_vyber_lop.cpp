#include "main/pages/curtainwalltypes/frm_vyber_lop.h"

#include "main/pages/curtainwalltypes/form_layouts.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"

namespace pages {

frmVyberLOP::frmVyberLOP(vbf::Runtime& rt, const std::vector<OfferedCurtainWallType>& offered)
    : vbf::Form(rt, "frmVyberLOP"), Combo1(*this, "Combo1"), Combo2(*this, "Combo2"), Combo3(*this, "Combo3"),
      Combo4(*this, "Combo4"), Combo5(*this, "Combo5"), Label1(*this, "Label1"),
      Label2(*this, "Label2", {0, 1, 2, 3, 6, 7}), cmdOK(*this, "cmdOK"), cmdNavrat(*this, "cmdNavrat"),
      Shape5(*this, "Shape5", {0, 1, 2, 3, 4}) {
  vbf::applyLayout(*this, kCurtainWallTypePickerLayout);
  for (int i = 0; i < 5; ++i) Shape5[i].borderColor = vbf::Color{0x000000FFu};
  setCaption("Výběr konstrukce");
  Label1.setCaption("Vyberte konstrukci ze seznamu:");
  Label2[6].setCaption("Zadané a vypočtené parametry vybraného LOP:");
  Label2[0].setCaption("Součinitel prostupu tepla charakteristického výseku:");
  Label2[1].setCaption("Celková plocha charakteristického výseku:");
  Label2[2].setCaption("Plocha průsvitné části charakteristického výseku:");
  Label2[3].setCaption("Plocha neprůsvitné části charakteristického výseku:");
  Label2[7].setCaption("Vybírat lze listováním v libovolném seznamu. Všechny seznamy jsou vzájemně provázané.");
  cmdOK.setCaption("OK");
  cmdOK.setDefault(true);
  cmdNavrat.setCaption("Storno");
  cmdNavrat.setCancel(true);
  std::vector<std::vector<std::string>> rows;
  for (const auto& type : offered) rows.emplace_back(type.begin(), type.end());
  linked_.emplace(std::vector<vbf::ComboBox*>{&Combo1, &Combo2, &Combo3, &Combo4, &Combo5}, rows);
  Combo1.KeyPress += [this](int& key) {
    if (key == '|') {
      runtime().host().beep();
      key = 0;
    }
  };
  cmdOK.Click += [this] { hide(); };
  cmdNavrat.Click += [this] {
    linked_->select(-1);
    hide();
  };
  // Closed by its frame: nothing chosen.
  QueryUnload += [this](bool&) {
    if (visible()) linked_->select(-1);
  };
}

}  // namespace pages

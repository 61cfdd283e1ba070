// frm_jpg_detail.h: frmJPGDetail, the dialog that adds an own detail (category, name, picture, the
// three transmittances, description, stem) to the catalogue folder. OK writes the detail's files
// (nothing half written on a failure) and reports "A" in the catalogue window's Label6.
#pragma once

#include <string>

#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

namespace bridges {

class frmKatMosty;

class frmJPGDetail : public vbf::Form {
 public:
  frmJPGDetail(vbf::Runtime& rt, frmKatMosty& catalogue);

  vbf::Label Label0, lblKategorie, lblNazev, lblObrazek, lblPopis, lblSoubor;
  vbf::ComboBox Combo1;
  vbf::TextBox Text2, Text1, Text3;
  vbf::ImageBox Image1;
  vbf::CommandButton cmdHledat;
  vbf::ControlArray<vbf::Label> lblPsi, lblJednotka;
  vbf::ControlArray<vbf::TextBox> txtNumber;
  vbf::CommandButton cmdOK, cmdZrusit;

  [[nodiscard]] const std::string& picturePath() const { return picturePath_; }

 private:
  void loadTexts();
  void wireFields();
  void onBrowse();
  void onOK();
  bool checkStem();

  frmKatMosty& catalogue_;
  std::string picturePath_;
};

// The add command's dialog, placed and shown modally; true when a detail was added.
bool RunAddDetailDialog(frmKatMosty& catalogue);

}  // namespace bridges

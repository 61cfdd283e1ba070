// frm_taper.h: the two dialogs of a tapered layer. frmTaper1 lists the partial areas of one layer and
// gives the layer's effective thickness and conductivity (txtDP, txtLaP; "-100": none); frmTaper2
// computes one partial area (txtA, txtD, txtRs; "-100" after Storno).
#pragma once

#include <functional>

#include "main/pages/constructiontypes/frm_filebox22.h"
#include "main/pages/constructiontypes/tapered_layer.h"
#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

namespace constructiontypes {

class frmTaper2 : public vbf::Form {
 public:
  frmTaper2(vbf::Runtime& rt, char separator, pages::MaterialPicker pickMaterial);

  vbf::Label Label1;
  vbf::ControlArray<vbf::Frame> Frame3D2;
  vbf::ControlArray<vbf::OptionButton> optTyp;
  vbf::ControlArray<vbf::PictureBox> picTyp;  // the sketches of the four shapes
  vbf::ControlArray<vbf::Label> Label2;
  vbf::ControlArray<vbf::TextBox> txtNumber;
  vbf::CommandButton cmdKatal, cmdOK, cmdZrusit;
  vbf::TextBox txtA, txtD, txtRs;

 private:
  void SetTaper2Texts();
  void ComputeTaperPart();
  void confirm();
  void enableSecondSlope();
  [[nodiscard]] TaperInput input() const;

  char separator_;
  pages::MaterialPicker pickMaterial_;
};

class frmTaper1 : public vbf::Form {
 public:
  frmTaper1(vbf::Runtime& rt, char separator, pages::MaterialPicker pickMaterial);

  vbf::ControlArray<vbf::Label> Label1;
  vbf::Label Label2;
  vbf::PictureBox picSketch;
  vbf::CommandButton cmdAdd, cmdRemove, cmdCopy;
  vbf::ControlArray<vbf::CommandButton> cmdClear;
  vbf::ListBox lstCP, lstCM, lstNM;
  vbf::TextBox txtLa, txtD, txtLaP, txtDP;
  vbf::CommandButton cmdOK, cmdZrusit;

  // Places the partial-area dialog before it is shown, as the page places this one (by the program's
  // placement setting); left empty, the dialog opens where it was designed.
  std::function<void(vbf::Form&)> placePartDialog;

  void SelectPartRow(int row);
  void ComputeTaperResult();
  // A part appended to the three lists ("####0.000").
  void appendPart(const TaperPart& part);

 private:
  void SetTaper1Texts();
  void addPart();
  void removePart();
  void copyPart();
  void clearParts();
  void enableRowButtons(bool selected);

  char separator_;
  pages::MaterialPicker pickMaterial_;
};

}  // namespace constructiontypes

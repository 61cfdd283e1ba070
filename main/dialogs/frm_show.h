// frm_show.h: the explanatory drawings of the field help: frmShow (the horizon angle between two
// buildings, or the overhang and side-fin angles in section) and frmShow2 (the scheme of a solar
// thermal system). Both are shown modally above the help window and closed by OK.
#pragma once

#include "main/shell/shell_state.h"
#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/static_controls.h"

namespace dialogs {

class frmShow : public vbf::Form {
 public:
  explicit frmShow(vbf::Runtime& rt);
  vbf::PictureBox Image1, Image2;  // horizon angle; overhang and side fin
  vbf::CommandButton cmdOK;

 private:
  void drawHorizonAngle();
  void drawOverhangAndFin();
};

class frmShow2 : public vbf::Form {
 public:
  explicit frmShow2(vbf::Runtime& rt);
  vbf::PictureBox Image3;  // the solar thermal system with its heat flows
  vbf::Shape Shape1;       // the frame around it
  vbf::CommandButton cmdOK;

 private:
  void drawSolarSystem();
};

// The diagram of a help topic: 44, 229, 240 frmShow with the horizon angle; 344 to 347 frmShow2;
// any other frmShow with the overhang and side fin. frmShow is placed first in every case.
void ShowHelpDiagram(vbf::Runtime& rt, shell::ShellState& state, int topic);

}  // namespace dialogs

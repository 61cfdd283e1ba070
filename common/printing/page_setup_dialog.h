// page_setup_dialog.h: frmPageSetup, the page-setup dialog of the printing programs. The user sets the
// four margins in centimetres, sees the print area on a small picture of the page and (where the
// program has print modes) chooses between the printer's standard margins with pictures and the own
// margins without pictures. OK stores the values under the program's keys and changes the settings in
// memory at the same moment; Storno changes nothing. The graphics module uses it without the modes.
#pragma once

#include <string>

#include "common/printing/print_settings.h"
#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

namespace printing {

struct PageSetupTexts {
  std::string caption, explanation, modeFrame, standardOption, marginsOption, marginFrame;
  std::string left, right, top, bottom, ok, cancel;
};

// What differs between the programs: the keys, the texts and whether there are print modes.
struct PageSetupVariant {
  PrintKeys keys;
  PageSetupTexts texts;
  bool hasModes = true;
};

// The viewer's dialog, with its texts from the viewer's string table.
[[nodiscard]] PageSetupVariant ViewerPageSetup();

// What the dialog works on; all must outlive it.
struct PageSetupContext {
  PrintSettings& settings;
  platform::settings::SettingsStore& store;
  char decimalSeparator;
};

class frmPageSetup : public vbf::Form {
 public:
  frmPageSetup(vbf::Runtime& rt, PageSetupVariant variant, PageSetupContext context);

  vbf::Label Label2;
  vbf::Frame Frame2;
  vbf::ControlArray<vbf::OptionButton> optTisk;  // 0 standard print, 1 own margins
  vbf::Shape Shape1;
  vbf::PictureBox Picture1;
  vbf::Frame Frame1;
  vbf::ControlArray<vbf::Label> Label1;  // 0..3 left, right, top, bottom; 4..7 "cm"
  vbf::ControlArray<vbf::TextBox> txtB;  // 0 left, 1 right, 2 top, 3 bottom, centimetres
  vbf::CommandButton cmdOK, cmdZrusit;
  vbf::PictureBox Picture2;  // the picture of a printed page, never shown

  // Prepares the dialog from the settings and shows it modally.
  void open();
  // Everything opening does before the modal run: load, centre, preview, boxes, mode.
  void prepare();

  // The area the boxes give (twips), and the boxes' texts from an area.
  [[nodiscard]] PrintArea areaFromBoxes() const;

 private:
  void wire();
  void wireMarginBox(vbf::TextBox& box, int index);
  void setTexts();
  void placePreview();
  void fillBoxes();
  void modeChosen();
  void drawArea();
  void confirm();
  [[nodiscard]] std::string fixed(double value) const;
  [[nodiscard]] double boxValue(int index) const;
  [[nodiscard]] double paperWidth() const;
  [[nodiscard]] double paperHeight() const;

  PageSetupVariant variant_;
  PageSetupContext context_;
  bool dialogActive_ = false;
};

}  // namespace printing

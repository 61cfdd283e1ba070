// page_setup_dialog.cpp: the page-setup dialog: opening, the preview of the print area, the margin
// boxes' keys and the storing on OK.
#include "common/printing/page_setup_dialog.h"

#include <memory>

#include "common/number_field_box.h"
#include "common/number_format.h"
#include "common/number_text.h"
#include "common/printing/form_layouts.h"
#include "common/printing/window_helpers.h"
#include "common/string_table.h"
#include "platform/draw/image.h"
#include "platform/forms/keys.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"

namespace printing {
namespace {

// 1440 twips an inch divided by 2.54 is 566.9, rounded. Filling and reading the boxes must use the
// same factor, or an area would change by being opened and confirmed.
constexpr double kTwipsPerCm = 567;
// The character code that Ctrl+V sends to KeyPress. It lies below 32, where FilterNumericKey lets
// keys pass, so the margin boxes must catch it first.
constexpr int kCtrlV = 22;
constexpr vbf::Color kWhite{0xFFFFFF};
constexpr platform::draw::Color kLight3D{0x80000016};

// A printed page in miniature: white, with grey lines of text; stretched over the print area.
std::shared_ptr<const platform::draw::Image> PagePicture() {
  auto page = std::make_shared<platform::draw::Image>(platform::draw::PixelSize{60, 84},
                                                      platform::draw::rgb(255, 255, 255));
  const platform::draw::Color ink = platform::draw::rgb(150, 150, 150);
  for (int y = 4; y < 80; y += 5) {
    // Every fifth line (y = 19, 44, 69) stops short, like the last line of a paragraph.
    const int end = (y % 25 == 19) ? 34 : 56;
    for (int x = 4; x < end; ++x) page->setPixel(x, y, ink);
  }
  return page;
}

}  // namespace

PageSetupVariant ViewerPageSetup() {
  const common::StringTable& t = common::strings(common::Program::Viewer);
  // The texts fill the struct by position, so this order must follow its members; the numbers
  // themselves are not in sequence.
  PageSetupTexts texts{t.text(163), t.text(169), t.text(170), t.text(171), t.text(172), t.text(164),
                       t.text(165), t.text(166), t.text(167), t.text(168), t.text(143), t.text(144)};
  return {kViewerPrintKeys, std::move(texts), true};
}

frmPageSetup::frmPageSetup(vbf::Runtime& rt, PageSetupVariant variant, PageSetupContext context)
    : vbf::Form(rt, "frmPageSetup"), Label2(*this, "Label2"), Frame2(*this, "Frame2"),
      optTisk(*this, "optTisk", {0, 1}, &Frame2), Shape1(*this, "Shape1", &Frame2),
      Picture1(*this, "Picture1", &Frame2), Frame1(*this, "Frame1"),
      Label1(*this, "Label1", {0, 1, 2, 3, 4, 5, 6, 7}, &Frame1), txtB(*this, "txtB", {0, 1, 2, 3}, &Frame1),
      cmdOK(*this, "cmdOK"), cmdZrusit(*this, "cmdZrusit"), Picture2(*this, "Picture2"),
      variant_(std::move(variant)), context_(context) {
  // Must come before the moves below, which start from the designed positions.
  vbf::applyLayout(*this, kPageSetupLayout);
  setControlBox(false);
  cmdOK.setDefault(true);
  cmdZrusit.setCancel(true);
  // Never shown: it only holds the page image that is drawn into Picture1.
  Picture2.setVisible(false);
  Picture2.canvas().setPicture(PagePicture());
  Picture1.borderStyle = 1;  // the paper's edge
  Shape1.fillStyle = 0;
  Shape1.fillColor = vbf::Color{0x808080};
  Shape1.borderColor = vbf::Color{0x808080};
  if (!variant_.hasModes) {
    // Without print modes there is no mode frame: the borderless paper and its shadow stand on the
    // dialog itself, where the frame had them.
    Label2.setVisible(false);
    optTisk[0].setVisible(false);
    optTisk[1].setVisible(false);
    Picture1.borderStyle = 0;
    for (vbf::Control* c : {static_cast<vbf::Control*>(&Shape1), static_cast<vbf::Control*>(&Picture1)}) {
      c->setContainer(nullptr);
      // Positions inside a frame count from the frame's corner, so its offset is added: a paper at
      // 1320 in a frame at 120 goes to 1440.
      c->move(c->left() + Frame2.left(), c->top() + Frame2.top(), c->width(), c->height());
    }
    Frame2.setVisible(false);
  }
  // Handlers are attached last, so none of the changes above runs one.
  wire();
}

void frmPageSetup::wire() {
  Load += [this] {
    setTexts();
    // Holds back the redraw in the boxes' Change handlers until the dialog is activated; otherwise
    // filling the boxes one by one could draw areas from a mix of old and new margins.
    dialogActive_ = false;
  };
  Activate += [this] { dialogActive_ = true; };
  optTisk.wire([this](vbf::OptionButton& option) { option.Click += [this] { modeChosen(); }; });
  for (int i = 0; i < 4; ++i) wireMarginBox(txtB[i], i);
  cmdOK.Click += [this] { confirm(); };
  cmdZrusit.Click += [this] { unload(); };
}

void frmPageSetup::wireMarginBox(vbf::TextBox& box, int index) {
  vbf::Host& host = runtime().host();
  // Copied once at wiring and then captured by value, so the handlers keep the separator the
  // dialog was opened with.
  const char sep = context_.decimalSeparator;
  box.Change += [this] {
    if (dialogActive_) drawArea();
  };
  box.GotFocus += [&box] {
    box.setSelStart(0);
    box.setSelLength(static_cast<int>(box.text().size()));
  };
  box.KeyDown += [this, &host, index](int& code, int shift) {
    // Shift+Insert pastes without passing the key filter, so it is cancelled here, as Ctrl+V is in
    // KeyPress.
    if (code == vbf::key::Insert && (shift & vbf::key::ShiftMask)) {
      host.beep();
      code = 0;
    } else if (code == vbf::key::Left && (shift & vbf::key::CtrlMask)) {
      // Adding 3 modulo 4 steps one box back and wraps round: from 2 to 1, from 0 to 3.
      txtB[(index + 3) % 4].setFocus();
    }
  };
  box.KeyPress += [&box, &host, sep](int& key) {
    if (key == kCtrlV) {
      host.beep();
      key = 0;
      return;
    }
    common::WithFieldState(box, [&](common::NumberFieldState& s) { common::FilterNumericKey(host, s, key, sep); });
  };
  // By KeyUp the typed character is in the text, so a second separator can be found and taken out
  // at once.
  box.KeyUp += [&box, sep](int&, int) {
    common::WithFieldState(box, [&](common::NumberFieldState& s) { common::RemoveSecondSeparator(s, sep); });
  };
  // Rewrites what was typed with two decimals: "2,456" becomes "2,46", and a text that is no
  // number becomes "0,00".
  box.LostFocus += [this, &box, sep] { box.setText(fixed(common::TextToNumber(box.text(), sep))); };
}

void frmPageSetup::setTexts() {
  const PageSetupTexts& t = variant_.texts;
  setCaption(t.caption);
  Label2.setCaption(t.explanation);
  Frame2.setCaption(variant_.hasModes ? t.modeFrame : "");
  optTisk[0].setCaption(t.standardOption);
  optTisk[1].setCaption(t.marginsOption);
  Frame1.setCaption(t.marginFrame);
  // The order left, right, top, bottom is the index order of the boxes as well; fillBoxes and
  // areaFromBoxes rely on it.
  const std::string* sides[] = {&t.left, &t.right, &t.top, &t.bottom};
  for (int i = 0; i < 4; ++i) {
    Label1[i].setCaption(*sides[i]);
    Label1[i + 4].setCaption("cm");
  }
  cmdOK.setCaption(t.ok);
  cmdZrusit.setCaption(t.cancel);
}

// Asked of the host at each call, so a preview uses the printer's paper as it is at that moment.
// The size is in twips.
double frmPageSetup::paperWidth() const { return runtime().host().printer().width(); }
double frmPageSetup::paperHeight() const { return runtime().host().printer().height(); }

void frmPageSetup::open() {
  prepare();
  show(true);
}

void frmPageSetup::prepare() {
  setMousePointer(vbf::kHourglassPointer);
  // Comes first because the Load handler sets the captions and resets dialogActive_.
  load();
  CentreForm(*this);
  // Sets the canvas scale that the drawing below depends on.
  placePreview();
  const PrintArea& a = context_.settings.area;
  DrawPictureInBox(Picture2, Picture1, a.left, a.top, a.width, a.height);
  // The boxes must be filled before a mode is chosen, since modeChosen draws the area from them.
  fillBoxes();
  if (variant_.hasModes) {
    optTisk[0].setValue(true);
    optTisk[1].setValue(true);
    // The last of the three calls decides, so the stored mode ends up selected.
    optTisk[context_.settings.margins ? 1 : 0].setValue(true);
  } else {
    // Without modes there is no option to click, so the margins are enabled and drawn by a direct
    // call.
    modeChosen();
  }
  setMousePointer(0);
}

// Fits the paper into 4000 by 3000 twips with its proportions kept. An upright A4 sheet of 11906
// by 16838 becomes about 2121 by 3000 and, with modes, stands at (4500 - 2121) / 2 + 1320, about
// 2509.
void frmPageSetup::placePreview() {
  const double w = paperWidth(), h = paperHeight();
  double width = 4000, height = 3000;
  if (w < h) width = w * 3000 / h;
  else height = h * 4000 / w;
  // With print modes the paper keeps to its band of the mode frame; without them it is centred across
  // the dialog.
  const double left = variant_.hasModes ? (4500 - width) / 2 + 1320 : (this->width() - width) / 2;
  Picture1.move(left, Picture1.top(), width, height);
  // The shadow is the same rectangle, 80 twips to the right and down.
  Shape1.move(Picture1.left() + 80, Picture1.top() + 80, width, height);
  // From here the canvas counts in twips of the real paper, so a print area is drawn without
  // conversion.
  Picture1.canvas().scale(0, 0, w, h);
}

void frmPageSetup::fillBoxes() {
  const PrintArea& a = context_.settings.area;
  const double w = paperWidth(), h = paperHeight();
  txtB[0].setText(fixed(a.left / kTwipsPerCm));
  // The settings hold a width, the box a right margin. On paper 11906 wide, a left of 567 and a
  // width of 10772 leave 567, shown as 1.00 with the user's separator.
  txtB[1].setText(fixed((w - a.width - a.left) / kTwipsPerCm));
  txtB[2].setText(fixed(a.top / kTwipsPerCm));
  txtB[3].setText(fixed((h - a.height - a.top) / kTwipsPerCm));
}

double frmPageSetup::boxValue(int index) const {
  return common::TextToNumber(txtB[index].text(), context_.decimalSeparator);
}

// The inverse of fillBoxes: margins of 2 cm on paper 11906 wide give a left of 1134 and a width of
// 9638. A text that is no number counts as a margin of 0.
PrintArea frmPageSetup::areaFromBoxes() const {
  const double left = boxValue(0) * kTwipsPerCm, top = boxValue(2) * kTwipsPerCm;
  const double width = paperWidth() - boxValue(1) * kTwipsPerCm - left;
  const double height = paperHeight() - boxValue(2) * kTwipsPerCm - boxValue(3) * kTwipsPerCm;
  return {static_cast<float>(left), static_cast<float>(top), static_cast<float>(width), static_cast<float>(height)};
}

void frmPageSetup::modeChosen() {
  // Without modes the options are not consulted and the margins apply.
  const bool standard = variant_.hasModes && optTisk[0].value();
  Picture1.canvas().setBackColor(standard ? kLight3D : platform::draw::rgb(255, 255, 255));
  Picture1.setBackColor(standard ? vbf::Color{0x80000016} : kWhite);
  Picture1.canvas().cls();
  // In standard mode the preview stays empty and the margin boxes are disabled, but they keep
  // their values for a switch back.
  if (!standard) {
    const PrintArea a = areaFromBoxes();
    DrawPictureInBox(Picture2, Picture1, a.left, a.top, a.width, a.height);
  }
  Frame1.setEnabled(!standard);
  for (int i = 0; i < 8; ++i) Label1[i].setEnabled(!standard);
  for (int i = 0; i < 4; ++i) txtB[i].setEnabled(!standard);
  Picture1.refresh();
}

// Runs at each change while the dialog is active, so half-typed text counts too: "1," draws as 1
// and an empty box as 0.
void frmPageSetup::drawArea() {
  Picture1.canvas().cls();
  const PrintArea a = areaFromBoxes();
  DrawPictureInBox(Picture2, Picture1, a.left, a.top, a.width, a.height);
  Picture1.refresh();
}

void frmPageSetup::confirm() {
  PrintSettings& s = context_.settings;
  // The area is taken over in standard mode too, so the margins are still there when that mode is
  // left later.
  s.area = areaFromBoxes();
  // A variant without modes leaves the stored flag as it was.
  if (variant_.hasModes) s.margins = !optTisk[0].value();
  (void)StorePrintSettings(context_.store, variant_.keys, s, context_.decimalSeparator);
  unload();
}

// Uses the separator that boxValue reads with; a different one would make the dialog's own texts
// read as 0.
std::string frmPageSetup::fixed(double value) const {
  return common::FormatPattern(value, "fixed", context_.decimalSeparator);
}

}  // namespace printing

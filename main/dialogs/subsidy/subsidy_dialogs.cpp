/*
 * Runs three dialogs that end by hiding, not unloading, so that their controls still hold the
 * answer. A cancel is stored in the controls too: the word "cancel" in Text1 or in Label1(0), or
 * no selected option in frmNZU6. The first two dialogs share the texts, icons and button roles of
 * CoverSheetNotice, but each connects its own button handlers. frmNZU6 stands apart and takes its
 * captions and results from one table of rows.
 */
#include "main/dialogs/subsidy/subsidy_dialogs.h"

#include <array>
#include <filesystem>
#include <string>

#include "common/string_table.h"
#include "common/task_files.h"
#include "main/dialogs/subsidy/form_layouts.h"
#include "platform/draw/canvas.h"
#include "platform/forms/control_helpers.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"
#include "platform/text/fixed_text.h"

namespace subsidy {
namespace {

using common::str;

// Stands in the place of a path or a label text, so code that reads the answer has to compare with
// exactly this word.
constexpr const char* kCancelled = "cancel";

// The rows of frmNZU6 by element: the heat loss and its caption.
struct HeatLossRow {
  double value;
  int text;
};
// The position in the table is the index of the option button, so reordering the rows changes what
// each button means. Row 2, for example, has caption 30018 and the value 161.4.
constexpr std::array<HeatLossRow, 8> kRows{{{44.7, 30016}, {119.0, 30017}, {161.4, 30018}, {173.3, 30019},
                                            {68.8, 30020}, {154.8, 30021}, {144.5, 30022}, {120.9, 30023}}};

namespace draw = platform::draw;

// A notice sign: a blue disc with a white "i".
void DrawNoticeIcon(vbf::PictureBox& box) {
  draw::Canvas& c = box.canvas();
  // Sets a drawing area of 32 by 32 units, so the coordinates below do not depend on the size of
  // the box. The disc, with centre 16 and radius 14, reaches from 2 to 30.
  c.scale(0, 0, 32, 32);
  c.cls();
  c.setFillStyle(draw::FillStyle::Solid);
  // The highest of the three colour bytes is blue: 0x00C06000 means blue C0, green 60, red 00.
  c.setFillColor(draw::Color{0x00C06000});
  c.circle(16, 16, 14, draw::Color{0x00C06000});
  // The stem of the "i", followed by its dot; both must come after the disc, which would otherwise
  // cover them.
  c.fillBox(14.5, 13, 17.5, 25, draw::Color{0x00FFFFFF});
  c.fillBox(14.5, 7, 17.5, 10, draw::Color{0x00FFFFFF});
}

// A spreadsheet: a sheet with a grid of cells and a green header row.
void DrawSheetIcon(vbf::PictureBox& box) {
  draw::Canvas& c = box.canvas();
  c.scale(0, 0, 32, 32);
  c.cls();
  c.fillBox(4, 3, 28, 29, draw::Color{0x00FFFFFF});
  c.fillBox(4, 3, 28, 9, draw::Color{0x00207020});
  // Lines at x = 4, 12, 20 and 28 and, in the next loop, at y = 9, 14, 19, 24 and 29. The last of
  // each lies on the sheet's edge, hence the <= in the conditions.
  for (double x = 4; x <= 28; x += 8) c.line(x, 3, x, 29, draw::Color{0x00808080});
  for (double y = 9; y <= 29; y += 5) c.line(4, y, 28, y, draw::Color{0x00808080});
}

}  // namespace

CoverSheetNotice::CoverSheetNotice(vbf::Runtime& rt, std::string name)
    : vbf::Form(rt, std::move(name)), Label1(*this, "Label1", {0, 1, 2, 3, 4}), Image1(*this, "Image1"),
      Image2(*this, "Image2"), cmdOK(*this, "cmdOK"), cmdZrus(*this, "cmdZrus"), CMDialog1(*this, "CMDialog1") {
  CMDialog1.setVisible(false);
  cmdOK.setDefault(true);
  cmdZrus.setCancel(true);
}

// Called from the Load handlers of the derived dialogs. Labels 0 to 4 take the strings 30001 to
// 30005, so these numbers must stay consecutive.
void CoverSheetNotice::loadNoticeTexts() {
  setCaption(str(28));
  for (int i = 0; i < 5; ++i) Label1[i].setCaption(str(30001 + i));
  cmdOK.setCaption(str(24));
  cmdZrus.setCaption(str(25));
  DrawNoticeIcon(Image1);
  DrawSheetIcon(Image2);
}

frmSelRegXLS::frmSelRegXLS(vbf::Runtime& rt, const shell::ShellState& state)
    : CoverSheetNotice(rt, "frmSelRegXLS"), Frame3(*this, "Frame3"), Label9(*this, "Label9", {2}, &Frame3),
      Text1(*this, "Text1", &Frame3), cmdCesta(*this, "cmdCesta", &Frame3), state_(state) {
  vbf::applyLayout(*this, kFrmSelRegXLSLayout);
  Load += [this] {
    vbf::SetFlatBorder(cmdCesta);
    loadNoticeTexts();
    Frame3.setCaption(str(30006));
    Label9[2].setCaption(str(30007));
    cmdCesta.setCaption(str(30008));
  };
  cmdCesta.Click += [this] { chooseTask(); };
  cmdOK.Click += [this] { confirm(); };
  cmdZrus.Click += [this] {
    Text1.setText(kCancelled);
    hide();
  };
  Text1.GotFocus += [this] {
    Text1.setSelStart(0);
    Text1.setSelLength(static_cast<int>(Text1.text().size()));
  };
  // Swallows a typed comma by setting the key to 0. Text that arrives without key presses is dealt
  // with when the box loses the focus.
  Text1.KeyPress += [this](int& key) {
    if (key != ',') return;
    runtime().host().beep();
    key = 0;
  };
  Text1.LostFocus += [this] {
    const std::string path = Text1.text();
    const std::size_t comma = path.find(',');
    if (comma == std::string::npos) return;
    runtime().host().beep();
    runtime().host().msgBox(str(347), vbf::MsgButtons::OK, vbf::MsgIcon::Information, str(167));
    // Keeps what stands before the first comma: "D:\data\a,b" becomes "D:\data\a".
    Text1.setText(path.substr(0, comma));
  };
}

void frmSelRegXLS::confirm() {
  // A blank path keeps the dialog open, so after OK the box holds some text, though not
  // necessarily an existing file.
  if (platform::text::trim_blanks(Text1.text()).empty()) {
    runtime().host().msgBox(str(30009), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, str(28));
    return;
  }
  hide();
}

void frmSelRegXLS::chooseTask() {
  // Cancelling the file dialog is reported by the result of showOpen, and Text1 then keeps its
  // previous content.
  CMDialog1.cancelError = false;
  CMDialog1.fileName.clear();
  CMDialog1.filter = str(30010);
  CMDialog1.dialogTitle = str(30011);
  CMDialog1.initDir = state_.options.UseImplicitDirectory ? state_.dirs.DataDirectory : std::string();
  CMDialog1.flags = 12;
  if (!CMDialog1.showOpen()) return;
  const std::string path = CMDialog1.fileName;
  // The path is shown before it is checked and cleared again below if the check fails. The search
  // for the results drops the last three characters but keeps the dot: "house.abc" gives "house.".
  // The length test there prevents the unsigned subtraction from wrapping round on a shorter path.
  Text1.setText(path);
  // The task's results: the index file's name with the results' suffix for its last three characters.
  const auto found =
      path.size() >= 3 ? common::FindTaskFile(path.substr(0, path.size() - 3), common::TaskFile::kResults) : std::nullopt;
  std::error_code ec;
  // Accepts the task only if its results file exists and is not empty. On failure file_size
  // returns the largest possible number, which would pass the > 0 test, so the error code must be
  // checked as well, and after the call.
  if (found && std::filesystem::file_size(*found, ec) > 0 && !ec) return;
  runtime().host().msgBox(str(30012) + "\r\n" + str(30013), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, str(28));
  Text1.setText("");
}

frmSelRegXLS2::frmSelRegXLS2(vbf::Runtime& rt) : CoverSheetNotice(rt, "frmSelRegXLS2") {
  vbf::applyLayout(*this, kFrmSelRegXLS2Layout);
  Load += [this] { loadNoticeTexts(); };
  cmdOK.Click += [this] { hide(); };
  cmdZrus.Click += [this] {
    // This dialog has no text box, so its first label carries the cancel mark; loadNoticeTexts
    // writes the proper text again at the next load.
    Label1[0].setCaption(kCancelled);
    hide();
  };
}

frmNZU6::frmNZU6(vbf::Runtime& rt)
    : vbf::Form(rt, "frmNZU6"), Label1(*this, "Label1", {0, 1, 2}), Frame1(*this, "Frame1"),
      optRadka(*this, "optRadka", {0, 1, 2, 3, 4, 5, 6, 7}, &Frame1), lblGroup(*this, "lblGroup", {0, 1}, &Frame1),
      Line1(*this, "Line1", {0, 1, 2}, &Frame1), Image1(*this, "Image1"), Image2(*this, "Image2"),
      cmdOK(*this, "cmdOK"), cmdZrusit(*this, "cmdZrusit") {
  vbf::applyLayout(*this, kFrmNZU6Layout);
  cmdOK.setDefault(true);
  cmdZrusit.setCancel(true);
  // Row 0 starts selected, so OK without another choice yields 44.7.
  optRadka[0].setValue(true);
  Load += [this] {
    setCaption(str(30014));
    Label1[0].setCaption(str(30015));
    Label1[1].setCaption(str(30024));
    Label1[2].setCaption(str(30025));
    for (int i = 0; i < 8; ++i) optRadka[i].setCaption(str(kRows[i].text));
    lblGroup[0].setCaption("A + C");
    lblGroup[1].setCaption("B");
    cmdOK.setCaption(str(30026));
    cmdZrusit.setCaption(str(25));
    DrawNoticeIcon(Image1);
    DrawSheetIcon(Image2);
  };
  cmdOK.Click += [this] { hide(); };
  cmdZrusit.Click += [this] {
    // With every option cleared, chosenHeatLoss finds none and returns an empty result, which is
    // how a cancel is told from a choice.
    for (int i = 0; i < 8; ++i) optRadka[i].setValue(false);
    hide();
  };
}

// Returns the value of the first selected button, so it must be asked after the dialog has been
// hidden and before its options are changed again.
std::optional<double> frmNZU6::chosenHeatLoss() const {
  for (int i = 0; i < 8; ++i)
    if (optRadka[i].value()) return kRows[i].value;
  return std::nullopt;
}

// Accepts any number: row 3 gives 173.3, while -1 or 8 gives 0.0 instead of reading outside the
// table.
double HeatLossOfRow(int row) { return row >= 0 && row < 8 ? kRows[row].value : 0.0; }

}  // namespace subsidy

// requirements_window.cpp: frmCharakt's controls, its texts from the program's own table, the caption
// and side text that follow the tab shown, and "Zpět" (or Esc) that closes the window and so ends the
// program.
#include "evaluation/requirements_window.h"

#include <array>

#include "common/printing/window_helpers.h"
#include "common/program_folder.h"
#include "common/string_table.h"
#include "evaluation/form_layouts.h"

namespace evaluation {
namespace {

// Looks the id up in the Requirements program's own table; the ids below mean nothing in another
// program's table.
const std::string& rs(int id) { return common::strings(common::Program::Requirements).text(id); }

// Colours are blue, green, red from the high byte down, so 0x400000 is blue 0x40 alone. The two
// with the top bit set are system colour indexes, 8 and 16, and follow the user's scheme.
constexpr vbf::Color kDarkBlue{0x400000};
constexpr vbf::Color kWindowText{0x80000008};
constexpr vbf::Color kButtonShadow{0x80000010};

// Weight and colour in one value. Regular and Bold set no colour, so such a label keeps the one it
// already has.
enum class Style { Regular, Bold, BoldWindowText, BoldBlue, RegularBlue };

// index is the element of Label1, text the id in the string table. Label1 has no 11, 20 or 21, so
// an entry added here needs its element in the constructor's list and a row in the layout too.
struct LabelText {
  int index;
  int text;
  Style style;
};

// In the order the texts are set.
constexpr std::array kLabels{
    LabelText{0, 5028, Style::BoldWindowText}, LabelText{1, 5029, Style::Regular}, LabelText{2, 5030, Style::BoldBlue},
    LabelText{3, 5031, Style::Regular},        LabelText{4, 5032, Style::Bold},    LabelText{5, 5033, Style::Regular},
    LabelText{6, 5034, Style::Regular},        LabelText{7, 5035, Style::Regular}, LabelText{8, 5036, Style::Regular},
    LabelText{9, 5037, Style::Regular},        LabelText{10, 1805, Style::BoldWindowText},
    LabelText{12, 1807, Style::BoldBlue},      LabelText{13, 1808, Style::BoldBlue},
    LabelText{14, 1809, Style::Regular},       LabelText{15, 1810, Style::BoldBlue},
    LabelText{16, 1811, Style::Regular},       LabelText{17, 1812, Style::Regular},
    LabelText{18, 1817, Style::RegularBlue},   LabelText{19, 1823, Style::Regular},
    LabelText{22, 1818, Style::RegularBlue},   LabelText{23, 1819, Style::Regular},
    LabelText{24, 1820, Style::Regular},       LabelText{25, 1821, Style::Regular},
    LabelText{26, 1824, Style::Regular},
};

// The strip's pictures: a question mark and four books.
constexpr std::array<const char*, 5> kPictures{"book_red", "book_green", "book_blue", "book_brown", "question"};

vbf::Font StripFont(bool bold) {
  vbf::Font f;
  f.bold = bold;
  return f;
}

}  // namespace

// Members are built in the header's order, not in the order written here: SSPanel3 must stay
// declared before Image4 and Label16, which take its element 0 as their parent. The body then
// works in steps: tabs, containers, layout, fonts and colours, pictures, handlers.
frmCharakt::frmCharakt(vbf::Runtime& rt)
    : vbf::Form(rt, "frmCharakt"), SSPanel3(*this, "SSPanel3", {0}), Image4(*this, "Image4", {0, 1, 2, 3, 4}, &SSPanel3[0]),
      Label16(*this, "Label16", &SSPanel3[0]), SSTab1(*this, "SSTab1"), SSPanel1(*this, "SSPanel1", {0}, &SSTab1),
      SSPanel2(*this, "SSPanel2", &SSTab1), SSPanel4(*this, "SSPanel4", &SSTab1), Line1(*this, "Line1", &SSPanel2),
      SSTab2(*this, "SSTab2", &SSTab1),
      Label1(*this, "Label1", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16, 17, 18, 19, 22, 23, 24, 25, 26}),
      Shape1(*this, "Shape1"), cmdZrus(*this, "cmdZrus") {
  // The tabs exist before the layout runs, because its last column puts controls on tabs 0 and 1
  // of SSTab1 and 0 to 2 of SSTab2.
  SSTab1.setTabs(2);
  SSTab1.tabsPerRow = 2;
  SSTab2.setTabs(3);
  SSTab2.tabsPerRow = 3;
  // The labels' containers: the panel of the first tab, the panel of the second, the inner tabs.
  for (const LabelText& l : kLabels) {
    vbf::Label& label = Label1[l.index];
    // The index decides the container: 9 goes to SSPanel2, 10 to SSPanel4, 18 to SSTab2. The
    // ranges must agree with the layout, which gives an inner tab just to the labels from 18 up.
    if (l.index <= 9) label.setContainer(&SSPanel2);
    else if (l.index <= 17) label.setContainer(&SSPanel4);
    else label.setContainer(&SSTab2);  // the inner tab comes with the layout
  }
  // Runs after the containers are set, since the labels' positions are meant within them: label 0
  // and label 10 both lie at top 240, in different panels.
  vbf::applyLayout(*this, kRequirementsLayout);
  setFont(StripFont(true));
  for (vbf::Control* c : {static_cast<vbf::Control*>(&SSPanel1[0]), static_cast<vbf::Control*>(&SSPanel2),
                          static_cast<vbf::Control*>(&SSPanel4)})
    c->setFont(StripFont(true));
  for (const LabelText& l : kLabels) {
    vbf::Label& label = Label1[l.index];
    // Three of the five styles are bold; RegularBlue takes the colour without the weight.
    const bool bold = l.style == Style::Bold || l.style == Style::BoldWindowText || l.style == Style::BoldBlue;
    label.setFont(StripFont(bold));
    if (l.style == Style::BoldWindowText) label.setForeColor(kWindowText);
    if (l.style == Style::BoldBlue || l.style == Style::RegularBlue) label.setForeColor(kDarkBlue);
  }
  Label16.setFont(StripFont(false));
  Label16.setAlignment(2);
  // The ends repeat the layout's row for Line1: left 240 plus width 7560 gives 7800. Equal heights
  // keep it level, between labels 5 and 6; move both places together.
  Line1.x1 = 240;
  Line1.y1 = 3120;
  Line1.x2 = 7800;
  Line1.y2 = 3120;
  // Border and fill share one colour, so the band along the bottom shows no edge.
  Shape1.fillStyle = 0;
  Shape1.fillColor = kButtonShadow;
  Shape1.borderColor = kButtonShadow;
  cmdZrus.setFont(StripFont(false));
  // Esc acts as a click on this button and so takes the same way out through unload().
  cmdZrus.setCancel(true);
  const auto pictures = common::program_folder() / "images" / "requirements";
  // The position in kPictures is the element of Image4: 4 loads question.png, which the layout
  // places topmost. A longer list needs more elements in Image4.
  for (int i = 0; i < static_cast<int>(kPictures.size()); ++i)
    Image4[i].setPicture((pictures / (std::string(kPictures[static_cast<std::size_t>(i)]) + ".png")).string());
  // The texts are fetched when the window loads, not while it is constructed.
  Load += [this] {
    LoadResources();
    printing::CentreForm(*this);
  };
  SSTab1.Click += [this](int) { SSTab1_Click(); };
  cmdZrus.Click += [this] { unload(); };
}

// Sets the caption and side text for the first tab, 3000 and 3005. SSTab1_Click sets the same pair
// on the way back to that tab, so a changed id must change in both.
void frmCharakt::LoadResources() {
  setCaption(rs(3000));
  Label16.setCaption(rs(3005));
  SSTab1.setTabCaption(0, rs(3050));
  SSTab1.setTabCaption(1, rs(3051));
  cmdZrus.setCaption(rs(3014));
  SSPanel1[0].setCaption(rs(5027));
  for (const LabelText& l : kLabels) Label1[l.index].setCaption(rs(l.text));
  SSTab2.setTabCaption(0, rs(1814));
  SSTab2.setTabCaption(1, rs(1815));
  SSTab2.setTabCaption(2, rs(1816));
}

// Asks the control for the tab now shown; the handler drops the event's argument. Tab 1 gives 3053
// and 3054, and a click on the tab already shown just sets the same texts again.
void frmCharakt::SSTab1_Click() {
  const bool first = SSTab1.tab() == 0;
  setCaption(rs(first ? 3000 : 3053));
  Label16.setCaption(rs(first ? 3005 : 3054));
}

}  // namespace evaluation

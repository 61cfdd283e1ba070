// The section composition dialog through its opener's exchange: Storno and OK, the displayed precision,
// section 1 taken from the construction-type page, the field rules, the focus ring, the row colour and
// a material catalogue that is missing.
#include <string>

#include <gtest/gtest.h>

#include "main/calculators/detaillayers/section_composition.h"
#include "platform/forms/keys.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"
#include "testsupport/temp_dir.h"

namespace detaillayers {
namespace {

namespace ui = vbf::ui;
using vbf::Contains;
using vbf::MsgResult;

class SkladbaTest : public testsupport::HeadlessTest {
 protected:
  SkladbaTest() {
    state.DecimalPointIsDot = false;
    page[0] = {1, " Omítka ", "0,015", "0,88"};
    page[1] = {1, "Cihla", "12", "0,8"};
  }
  PageLayerSource source() {
    return [this]() -> std::optional<PageLayers> { return page; };
  }
  testsupport::TempDir dir;
  shell::ShellState state{shell::SettingsStore(dir.path() / "config"), dir.path().string()};
  PageLayers page;
};

TEST_F(SkladbaTest, StornoKeepsTheSectionAndOkTakesTheShownPrecision) {
  SectionComposition rows;
  rows[0] = {1, "Izolace", 0.123456f, 0.03456f};
  const SectionComposition before = rows;
  host.onModal("frmSkladba", [](vbf::Form& d) {
    auto& f = dynamic_cast<frmSkladba&>(d);
    EXPECT_EQ(f.caption(), "Zadání skladby konstrukce ve výseku č. 2");
    EXPECT_FALSE(f.controlBox());  // no close button: OK and Storno are the only ways out
    EXPECT_EQ(f.border(), vbf::FormBorder::FixedDialog);
    ui::click(f.cmdImport);
    ui::type(f.txtJmeno[3], "Nic");
    ui::key(f, vbf::key::Escape);
  });
  EXPECT_FALSE(EditSectionComposition(rt, state, 2, rows, source()));
  EXPECT_EQ(rows[0].thickness, before[0].thickness);
  EXPECT_EQ(rows[1].name, "");

  host.onModal("frmSkladba", [](vbf::Form& d) {
    auto& f = dynamic_cast<frmSkladba&>(d);
    EXPECT_EQ(f.txtD[0].text(), "0,12346");
    EXPECT_EQ(f.txtLa[0].text(), "0,0346");
    EXPECT_EQ(f.txtD[5].text(), "0,0000");
    EXPECT_EQ(f.txtLa[5].text(), "0,000");
    EXPECT_EQ(f.txtJmeno[0].backColor(), vbf::Color{0x80000005});
    EXPECT_EQ(f.txtJmeno[5].backColor(), vbf::Color{0x8000000F});
    ui::click(f.cmdOK);
  });
  EXPECT_TRUE(EditSectionComposition(rt, state, 2, rows, source()));
  EXPECT_FLOAT_EQ(rows[0].thickness, 0.12346f);
  EXPECT_FLOAT_EQ(rows[0].lambda, 0.0346f);
  EXPECT_EQ(rows[0].inUse, 1);
}

TEST_F(SkladbaTest, SectionOneStartsFromThePageUntilItHasAUsableLayer) {
  SectionComposition rows;
  host.onModal("frmSkladba", [](vbf::Form& d) {
    auto& f = dynamic_cast<frmSkladba&>(d);
    EXPECT_EQ(f.txtJmeno[0].text(), "Omítka");
    EXPECT_EQ(f.txtD[1].text(), "12,0000");  // the opener's own reading, shown in the format
    ui::click(f.cmdOK);
  });
  ASSERT_TRUE(EditSectionComposition(rt, state, 1, rows, source()));
  EXPECT_FLOAT_EQ(rows[1].thickness, 12.0f);
  page[0].name = "Jiná omítka";
  host.onModal("frmSkladba", [](vbf::Form& d) {
    auto& f = dynamic_cast<frmSkladba&>(d);
    EXPECT_EQ(f.txtJmeno[0].text(), "Omítka");  // the page is not consulted again
    ui::click(f.cmdZrusit);
  });
  EXPECT_FALSE(EditSectionComposition(rt, state, 1, rows, source()));
}

TEST_F(SkladbaTest, FieldsRingAndCatalogue) {
  SectionComposition rows;
  host.onModal("frmSkladba", [this](vbf::Form& d) {
    auto& f = dynamic_cast<frmSkladba&>(d);
    ui::click(f.cmdImport);
    EXPECT_EQ(f.txtD[1].text(), "12");  // copied as the page shows it
    EXPECT_EQ(f.chkVrstva[1].value(), 1);
    ui::click(f.txtD[1]);
    ui::click(f.txtLa[1]);
    EXPECT_EQ(f.txtD[1].text(), "10,0000");
    ui::click(f.txtJmeno[2]);
    f.txtJmeno[2].setText("  Beton , hutný");  // pasted
    host.expectMsgBox(Contains("Název nesmí obsahovat čárku!"), MsgResult::OK);
    ui::click(f.txtD[2]);
    EXPECT_EQ(f.txtJmeno[2].text(), "Beton ");
    ui::click(f.txtLa[14]);
    ui::keyToActiveControl(f, 13);
    EXPECT_EQ(f.activeControl(), &f.chkVrstva[0]);
    ui::keyToActiveControl(f, vbf::key::Left, vbf::key::CtrlMask);
    EXPECT_EQ(f.activeControl(), &f.txtLa[14]);
    ui::click(f.chkVrstva[1]);  // unchecked: the values stay
    EXPECT_EQ(f.txtJmeno[1].backColor(), vbf::Color{0x8000000F});
    // No material catalogue: the row stays as it was and the focus goes to its name.
    host.expectMsgBox(Contains("VIVUR32.MDB"), MsgResult::OK);
    ui::click(f.cmdKatalog[4]);
    EXPECT_EQ(f.txtJmeno[4].text(), "");
    EXPECT_EQ(f.activeControl(), &f.txtJmeno[4]);
    ui::click(f.cmdOK);
  });
  ASSERT_TRUE(EditSectionComposition(rt, state, 3, rows, source()));
  EXPECT_EQ(rows[1].inUse, 0);
  EXPECT_EQ(rows[1].name, "Cihla");
  EXPECT_EQ(rows[2].name, "Beton");  // the opener trims
  EXPECT_FLOAT_EQ(rows[1].thickness, 10.0f);
}

}  // namespace
}  // namespace detaillayers

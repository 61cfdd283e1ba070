// The window-type page headless: blank and show-then-store parity, the recalculation on input, the
// closing's renames, refusals and propagation, and the rename of a used type.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "common/placement/window_placement.h"

#include "common/number_text.h"
#include "common/string_table.h"

#include "common/records/record_file.h"
#include "common/records/transparent_record.h"
#include "common/records/unheated_space_record.h"
#include "common/records/zone_file_name.h"
#include "common/records/zone_link_record.h"
#include "common/records/zone_record.h"
#include "main/ui/requirement_values.h"
#include "main/pages/windowtypes/frm_filebox23.h"
#include "main/ui/number_pattern.h"
#include "main/pages/windowtypes/frm_change_frame.h"
#include "main/pages/windowtypes/frm_vyber_change2.h"
#include "main/pages/windowtypes/frm_vyber_okno2.h"
#include "platform/forms/menu.h"
#include "platform/forms/ui.h"
#include "testsupport/typed_back.h"
#include "main/shell/options_dialog.h"
#include "main/calculators/frm_change_name.h"
#include "main/calculators/frm_svetlik.h"
#include "main/shell/shell_state.h"
#include "testsupport/headless_host.h"
#include "testsupport/task_builder.h"
#include "testsupport/temp_dir.h"

namespace pages {
namespace {

namespace rec = common::records;
using rec::WindowTypeRecord;

WindowTypeRecord Window(const char* name) {
  auto r = rec::new_window_type_record();
  r.set_text("TypeName", name);
  r.set_f32("Width", 1.23f), r.set_f32("Height", 1.48f), r.set_f32("FramePercent", 0.12f);
  r.set_f32("Ag", 1.228f), r.set_f32("Af", 0.593f), r.set_f32("Lg", 4.46f);
  r.set_f32("Ug", 1.1f), r.set_f32("Uf", 1.3f), r.set_f32("PsiG", 0.04f);
  r.set_f32("Uw", 1.26f), r.set_f32("UwStandard", 1.26f), r.set_f32("GlazingCorrection", 0.67f);
  r.set_f32("UN20", 1.5f), r.set_f32("FrameWidth", 120);
  std::span<char> reserved = r.mutable_bytes().subspan(700, 4);  // reserved bytes are carried as read
  std::fill(reserved.begin(), reserved.end(), 'x');
  return r;
}

class WindowTypePageTest : public testsupport::HeadlessTest {
 protected:
  WindowTypePageTest() {
    state.options.CheckFormsOnClose = true;
    state.DecimalPointIsDot = false;
  }
  frmFilebox23& Open() {
    builder.write();
    WindowTypeContext c;
    c.taskBase = builder.base();
    c.suffixes = &suffixes;
    page = std::make_unique<frmFilebox23>(rt, services, c);
    page->show();
    host.idle();
    return *page;
  }
  std::vector<WindowTypeRecord> Types() const {
    return *rec::read_records<rec::WindowTypeRecordLayout>(rec::task_file_path(builder.base(), "DT7"));
  }
  template <class L>
  rec::Record<L> Read(const std::filesystem::path& path) const {
    return (*rec::read_records<L>(path))[0];
  }

  testsupport::TempDir tmp;
  testsupport::TaskBuilder builder{tmp.path(), "Dum"};
  shell::ShellState state{shell::SettingsStore(tmp.path() / "settings"), tmp.path().string()};
  PageGlobals globals;
  PageServices services{state, globals, tmp.path() / "HELP32.MDB"};
  NameSuffixSource suffixes{3};
  std::unique_ptr<frmFilebox23> page;
};

TEST_F(WindowTypePageTest, ShowingAndStoringKeepsTheBytes) {
  builder.add<rec::WindowTypeRecordLayout>(Window("Okno jih"));
  auto door = Window("Dveře");
  door.set_i16("UInputMode", 1), door.set_text("TypeCode", "DoorExtV11"), door.set_f32("UN20", 1.7f);
  builder.add<rec::WindowTypeRecordLayout>(door);
  builder.write();
  const auto before = Types();
  auto& p = Open();
  EXPECT_EQ(p.txtNumber[20].text(), "1,26");
  EXPECT_EQ(p.lblUst.caption(), "1,26 W/(m2K)");
  p.GoToNextForm();
  p.GoToPreviousForm();
  ASSERT_TRUE(p.unload());
  EXPECT_EQ(Types(), before);
}

// After a store that leaves the form shown, a field typed back to its shown value writes that value
// again instead of keeping what the store wrote.
TEST_F(WindowTypePageTest, AFieldTypedBackAfterAStoreWritesItsValueAgain) {
  auto window = Window("Okno jih");
  window.set_f32("SolarTransmittance", 0.6f);
  builder.add<rec::WindowTypeRecordLayout>(window);
  auto& p = Open();
  testsupport::ExpectTypedBackValueStored(p, p.txtNumber[21], "0,5", 0.5f, 0.6f,
                                          [this] { return Types()[0].f32("SolarTransmittance"); });
}

// Moving to another form puts the focus on the name with the whole name selected, also when the
// focus was in the name already; the form's row in the list keeps the form's own values.
TEST_F(WindowTypePageTest, AnotherFormShownEntersItsNameAfresh) {
  builder.add<rec::WindowTypeRecordLayout>(Window("Okno jih"));
  auto door = Window("Dveře");
  door.set_f32("Width", 1.1f), door.set_f32("Height", 2.1f), door.set_f32("Uw", 1.7f), door.set_f32("UwStandard", 1.7f), door.set_f32("UN20", 1.7f);
  door.set_i16("UInputMode", 1), door.set_text("TypeCode", "DoorExtV11");
  builder.add<rec::WindowTypeRecordLayout>(door);
  auto& p = Open();
  const auto row = [&p] {
    vbf::ListItem& item = p.skeleton().list.item(2);
    return std::vector<std::string>{item.subItem(1), item.subItem(2), item.subItem(3)};
  };
  const std::vector<std::string> listed = row();
  EXPECT_EQ(listed, (std::vector<std::string>{"1,700", "1,70", "1,10 x 2,10 m"}));
  ASSERT_TRUE(p.txtString.setFocus());
  p.txtString.setSelStart(2);
  p.txtString.setSelLength(0);
  p.GoToNextForm();
  EXPECT_EQ(p.activeControl(), &p.txtString);
  EXPECT_EQ(p.txtString.text(), "Dveře");
  EXPECT_EQ(p.txtString.selStart(), 0);
  EXPECT_EQ(p.txtString.selLength(), 5);
  EXPECT_EQ(row(), listed);
}

// Records of older versions are shown converted: the code follows the slope with that code's
// required U, the fields they lacked take their defaults; the file is converted only when stored.
TEST_F(WindowTypePageTest, OlderRecordsAreShownConvertedAndOutOfRangeChoicesFallBack) {
  auto older = Window("Starší");
  older.set_text("VersionTag", "");
  older.set_text("TypeCode", "DoorExtV11");
  older.set_f32("Slope", 45.0f), older.set_f32("UN20", 0.8f), older.set_f32("PaneCount", 3.0f);
  older.set_f32("CoatingKind", 2.0f), older.set_f32("IncidenceAngleEffect", 1.0f);
  older.set_i16("SashLayout", 7), older.set_f32("RenovationStatus", 5.0f);
  auto sloped = older;
  sloped.set_f32("Slope", 44.9f);
  auto v2020 = older;
  v2020.set_text("VersionTag", "v2020");
  auto unknown = Window("Neznámý kód");
  unknown.set_text("TypeCode", "Nic");
  unknown.set_f32("RenovationStatus", -1.0f);
  for (const auto& r : {older, sloped, v2020, unknown}) builder.add<rec::WindowTypeRecordLayout>(r);
  auto& p = Open();
  EXPECT_EQ(p.Combo1_KOD.text(), "WinExtVe11");
  EXPECT_EQ(p.txtUN.text(), "1,50");  // the code's required U, not the stored 0,80
  EXPECT_EQ(p.chkVlivDopadu.value(), 0);
  EXPECT_EQ(p.cmbPocetSkel.listIndex(), 1);
  EXPECT_EQ(p.cmbTypPokoveni.listIndex(), 0);
  EXPECT_TRUE(p.optWIn[3].value());
  EXPECT_EQ(p.Combo9.listIndex(), 0);
  EXPECT_EQ(rec::window_type_version(Types()[0]), rec::WindowTypeVersion::Older);  // not yet stored
  p.GoToNextForm();
  EXPECT_EQ(rec::window_type_version(Types()[0]), rec::WindowTypeVersion::V2022);
  EXPECT_EQ(p.Combo1_KOD.text(), "WinExtSl11");
  p.GoToNextForm();
  EXPECT_EQ(p.Combo1_KOD.text(), "DoorExtV11");
  EXPECT_EQ(p.txtUN.text(), "0,80");
  EXPECT_EQ(p.cmbPocetSkel.listIndex(), 1);
  EXPECT_EQ(p.chkVlivDopadu.value(), 0);
  p.GoToNextForm();
  EXPECT_EQ(p.Combo1_KOD.listIndex(), 0);
  EXPECT_EQ(p.Combo9.listIndex(), 0);
  int listed = -1;
  for (int i = 0; i < p.Combo1_KOD.listCount(); ++i)
    if (p.Combo1_KOD.list(i) == "WinExtVe11") listed = i;
  EXPECT_EQ(FindRequirementCodeIndex(p.Combo1_KOD, " winextve11 "), listed);
  EXPECT_EQ(FindRequirementCodeIndex(p.Combo1_KOD, ""), -1);
}

// Looked at and closed, the blank of an empty file leaves no type and asks nothing; renamed, it is
// checked and kept.
TEST_F(WindowTypePageTest, AnEmptyFileGetsOneBlankNamedFormKeptOnlyWhenEdited) {
  {
    auto& p = Open();
    EXPECT_EQ(p.txtString.text(), "1. typ okna");
    ASSERT_TRUE(p.unload());
    EXPECT_TRUE(Types().empty());
  }
  auto& p = Open();
  EXPECT_EQ(p.txtString.text(), "1. typ okna");
  p.txtString.setText("Okno");
  host.expectMsgBox(vbf::Contains("nejsou buď zadány rozměry okna"), vbf::MsgResult::Yes);
  ASSERT_TRUE(p.unload());
  const auto types = Types();
  ASSERT_EQ(types.size(), 1u);
  auto expected = rec::new_window_type_record({}, 1.5f, 0.0f);  // the first code's U,N,20
  expected.set_text("TypeName", "Okno");
  EXPECT_EQ(types[0], expected);
}

TEST_F(WindowTypePageTest, InputRecomputesGeometryAndU) {
  builder.add<rec::WindowTypeRecordLayout>(rec::new_window_type_record());
  auto& p = Open();
  p.txtNumber[4].setText("1,1");
  p.txtNumber[6].setText("1,3");
  p.txtNumber[8].setText("0,04");
  p.txtNumber[2].setText("0,12");
  p.txtNumber[0].setText("1,23");
  p.txtNumber[1].setText("1,48");
  host.idle();
  EXPECT_EQ(p.txtNumber[3].text(), "1,228");
  EXPECT_EQ(p.txtNumber[5].text(), "0,593");
  EXPECT_EQ(p.txtNumber[7].text(), "4,46");
  EXPECT_EQ(p.txtNumber[19].text(), "0,67");
  EXPECT_EQ(p.lblSirka.caption(), "prům. šířka rámu b = 120 mm");
  EXPECT_EQ(p.txtNumber[20].text(), "1,26");
  EXPECT_EQ(p.skeleton().list.item(1).subItem(3), "1,23 x 1,48 m");
  // A horizontal window gains 0.18; a slope up to 45° takes the sloped code and standard size.
  p.txtNumber[11].setText("0");
  EXPECT_EQ(p.txtNumber[20].text(), "1,44");
  EXPECT_EQ(p.Combo1_KOD.text(), "WinExtSl11");
  EXPECT_TRUE(p.optTyp[1].value());
  EXPECT_EQ(p.skeleton().list.item(1).subItem(4), p.Combo8.list(1));  // the list row names the sloped code
  p.txtNumber[11].setText("46");
  EXPECT_EQ(p.Combo1_KOD.text(), "WinExtVe11");
  EXPECT_TRUE(p.optTyp[0].value());
  EXPECT_EQ(p.skeleton().list.item(1).subItem(4), p.Combo8.list(0));
  p.txtNumber[11].setText("0");
  // Typing the glazing area gives the frame area and the correction factor.
  p.txtNumber[3].setText("1,2");
  EXPECT_EQ(p.txtNumber[5].text(), "0,62");
  EXPECT_EQ(p.txtNumber[19].text(), "0,66");
  // Absurd input never ends the program; the U field is left and marked.
  p.txtNumber[0].setText("1E+30");
  p.txtNumber[1].setText("1E+30");
  host.idle();
  SUCCEED();
}

// An area without a size recalculates nothing and leaves U empty; an area beyond the window leaves no
// frame and a whole glazed share. With U entered, only the U field itself reaches the standard-size U,
// while the slope still chooses the sloped code.
TEST_F(WindowTypePageTest, AreasWithoutASizeOrBeyondItAndAnEnteredU) {
  builder.add<rec::WindowTypeRecordLayout>(Window("Okno"));
  auto& p = Open();
  p.txtNumber[3].setText("2,5");  // more than 1,23 x 1,48
  EXPECT_EQ(p.txtNumber[5].text(), "0,00");
  EXPECT_EQ(p.txtNumber[19].text(), "1,00");
  p.txtNumber[0].setText("");
  EXPECT_EQ(p.skeleton().list.item(1).subItem(3), "---");
  const std::string frame = p.txtNumber[5].text(), share = p.txtNumber[19].text();
  for (int i : {3, 9, 13}) {
    SCOPED_TRACE(i);
    p.txtNumber[i].setText("1,1");
    EXPECT_EQ(p.txtNumber[20].text(), "");
    EXPECT_EQ(p.lblUstand.caption(), "");
    EXPECT_EQ(p.txtNumber[5].text(), frame);
    EXPECT_EQ(p.txtNumber[19].text(), share);
  }
  p.txtNumber[0].setText("1,23");
  vbf::ui::choose(p.cmbZadaniU, 1);
  p.txtNumber[20].setText("0,95");
  EXPECT_EQ(p.lblUstand.caption(), "0,95");
  EXPECT_EQ(p.skeleton().list.item(1).subItem(1), "0,950");
  const std::string derived = p.txtNumber[5].text();
  p.txtNumber[3].setText("1,0");
  p.txtNumber[4].setText("0,6");
  EXPECT_EQ(p.txtNumber[20].text(), "0,95");
  EXPECT_EQ(p.lblUstand.caption(), "0,95");
  EXPECT_EQ(p.txtNumber[5].text(), derived);
  p.txtNumber[11].setText("30");
  EXPECT_EQ(p.Combo1_KOD.text(), "WinExtSl11");
  EXPECT_TRUE(p.optTyp[1].value());
}

// Each U input method opens what it needs: the glazing correction factor is typed only with a
// size and has no place without one, where width and height go out of sight keeping their values.
TEST_F(WindowTypePageTest, TheInputMethodSwitchesItsInputs) {
  builder.add<rec::WindowTypeRecordLayout>(Window("Okno"));
  auto& p = Open();
  struct State {
    int method;
    bool factorEnabled, factorShown, uwEnabled, sizeShown, schemeEnabled;
    const char* listedSize;  // the list row's dimension column
  };
  for (const State& s : {State{1, true, true, true, true, false, "1,23 x 1,48 m"},
                         State{2, false, false, true, false, false, "---"},
                         State{0, false, true, false, true, true, "1,23 x 1,48 m"}}) {
    SCOPED_TRACE(s.method);
    vbf::ui::choose(p.cmbZadaniU, s.method);
    EXPECT_EQ(p.txtNumber[19].enabled(), s.factorEnabled);
    EXPECT_EQ(p.Label2[13].enabled(), s.factorEnabled);
    EXPECT_EQ(p.txtNumber[19].visible(), s.factorShown);
    EXPECT_EQ(p.Label2[13].visible(), s.factorShown);
    EXPECT_EQ(p.Label2[3].enabled(), s.uwEnabled);
    EXPECT_EQ(p.txtNumber[20].enabled(), s.uwEnabled);
    for (vbf::Control* c : {static_cast<vbf::Control*>(&p.txtNumber[0]), static_cast<vbf::Control*>(&p.txtNumber[1]),
                            static_cast<vbf::Control*>(&p.Label2[1]), static_cast<vbf::Control*>(&p.Label2[2])})
      EXPECT_EQ(c->visible(), s.sizeShown) << c->name() << c->index();
    EXPECT_EQ(p.Frame2.enabled(), s.schemeEnabled);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(p.SSPanel1[k].visible(), !s.schemeEnabled) << k;  // blank over the frame inputs
    EXPECT_EQ(p.skeleton().list.item(1).subItem(3), s.listedSize);
  }
  EXPECT_EQ(p.txtNumber[0].text(), "1,23");  // the hidden size was kept
  EXPECT_EQ(p.txtNumber[20].text(), "1,26");

  // The texts the page places beside them.
  EXPECT_EQ(p.Frame2.caption(), "Schéma hodnocené výplně:");
  EXPECT_EQ(p.Frame6.caption(), common::str(16039));
  EXPECT_EQ(p.Label2[5].caption(), common::str(17258));
  EXPECT_EQ(p.cmdInfoName.toolTipText(), "Informace k volbě jména typu výplně otvoru");
  EXPECT_EQ(p.cmdChangeName.toolTipText(), "Změnit název typu výplně otvoru");
  EXPECT_EQ(p.lblTool[0].toolTipText(), common::str(18850));
  EXPECT_TRUE(p.lblTool[0].visible());  // the first code gives U,N,20
  EXPECT_EQ(p.cmbFav.button("FAV").toolTipText, "Výběr z oblíbených konstrukcí");
  // The list row follows the code and the typed U,N,20 at once.
  vbf::ListItem& row = p.skeleton().list.item(1);
  vbf::ui::choose(p.Combo8, 7);  // the general type: U,N,20 typed
  EXPECT_FALSE(p.lblTool[0].visible());
  EXPECT_EQ(row.subItem(4), p.Combo8.list(7));
  EXPECT_EQ(row.subItem(2), "---");
  vbf::ui::type(p.txtUN, "1,1");
  EXPECT_EQ(row.subItem(2), "1,10");
  // The framework's tip line in the free part of the header.
  EXPECT_EQ(p.ctl<vbf::Label>("Label7").caption(), "Akt. pomůcky:");
  const vbf::Control& tip = p.ctl<vbf::Control>("pnlTip");
  EXPECT_EQ(tip.toolTipText(), "Pomůcky pro aktuální položku");
  EXPECT_GT(tip.left(), p.skeleton().lblBlok.left() + p.skeleton().lblBlok.width());
  EXPECT_LT(tip.left() + tip.width(), p.skeleton().tlbAdd.left());
  ASSERT_TRUE(p.unload());
}

// Leaving the calculation, the standard-size U becomes the U as it stands, empty or not; a size out of
// its limits keeps its marker while the type has a size and loses it, at full width, without one.
TEST_F(WindowTypePageTest, ADirectMethodTakesTheUAsItStandsAndDropsTheSizeMarkersWithoutASize) {
  builder.add<rec::WindowTypeRecordLayout>(Window("Okno"));
  auto& p = Open();
  vbf::ListItem& listed = p.skeleton().list.item(1);
  p.txtNumber[0].setText("12");
  p.txtNumber[0].LostFocus();
  ASSERT_TRUE(p.cmdNumber[0].visible());
  ASSERT_NE(p.lblUstand.caption(), p.txtNumber[20].text());  // Uw for 12 m, the standard size's U apart
  vbf::ui::choose(p.cmbZadaniU, 1);
  EXPECT_EQ(p.lblUstand.caption(), p.txtNumber[20].text());
  EXPECT_TRUE(p.cmdNumber[0].visible());
  EXPECT_EQ(p.txtNumber[0].width(), 645);
  p.txtNumber[20].setText("");
  p.txtNumber[1].setText("0");
  vbf::ui::choose(p.cmbZadaniU, 2);
  EXPECT_EQ(p.lblUstand.caption(), "");
  EXPECT_FALSE(p.cmdNumber[0].visible());
  EXPECT_EQ(p.txtNumber[0].width(), 780);
  EXPECT_EQ(listed.smallIcon, std::string(kAttentionIcon));  // no U
  vbf::ui::choose(p.cmbZadaniU, 1);
  EXPECT_EQ(listed.subItem(3), "---");  // no height
  EXPECT_EQ(listed.smallIcon, std::string(kAttentionIcon));
  p.txtNumber[1].setText("1,5");
  vbf::ui::choose(p.cmbZadaniU, 2);
  vbf::ui::choose(p.cmbZadaniU, 1);
  EXPECT_EQ(listed.subItem(3), "12,00 x 1,50 m");
  p.txtNumber[20].setText("1,2");
  ASSERT_TRUE(p.unload());
}

TEST_F(WindowTypePageTest, BackToTheDetailedMethodRecomputesATypedU) {
  builder.add<rec::WindowTypeRecordLayout>(Window("Okno"));  // computed Uw 1,26
  auto& p = Open();
  vbf::ui::choose(p.cmbZadaniU, 2);
  vbf::ui::type(p.txtNumber[20], "2");
  vbf::ui::choose(p.cmbZadaniU, 1);
  EXPECT_EQ(p.lblUst.caption(), "2,00 W/(m2K)");  // the standard-size U takes the typed one
  vbf::ui::choose(p.cmbZadaniU, 0);  // the geometry leaves every field as it was
  EXPECT_EQ(p.txtNumber[20].text(), "1,26");
  EXPECT_EQ(p.lblUst.caption(), "1,26 W/(m2K)");
  ASSERT_TRUE(p.unload());
}

// Choosing a calculation type recomputes both U-values even when the geometry writes the areas it
// found already.
TEST_F(WindowTypePageTest, ChoosingTheCalculationTypeRecomputesTheUValues) {
  auto r = Window("Okno");
  r.set_f32("ConversionAg", 1.0f), r.set_f32("ConversionUg", 1.1f), r.set_f32("MakerUw", 1.2f);
  builder.add<rec::WindowTypeRecordLayout>(r);
  auto& p = Open();
  vbf::ui::choose(p.cmbTypVypoctu, 1);
  EXPECT_FALSE(p.Frame3.visible());
  EXPECT_TRUE(p.SSPanel3.visible());
  EXPECT_EQ(p.txtNumber[9].text(), "1,228");
  EXPECT_EQ(p.lblUst.caption(), "1,20 W/(m2K)");  // the declared value
  EXPECT_FALSE(p.txtNumber[20].text().empty());
  vbf::ui::choose(p.cmbTypVypoctu, 0);
  EXPECT_TRUE(p.Frame3.visible());
  EXPECT_EQ(p.txtNumber[20].text(), "1,26");
  EXPECT_EQ(p.lblUst.caption(), "1,26 W/(m2K)");
  ASSERT_TRUE(p.unload());
}

// A wider frame that leaves no room for the second glazing drops it; areas that exceed the window by
// more than 0.01 m2 leave Uw empty, by less it is computed.
TEST_F(WindowTypePageTest, AFrameThatCrowdsOutTheSecondGlazingDropsItAndExcessAreasLeaveUwEmpty) {
  auto r = Window("Okno");
  r.set_i16("SashLayout", 1);  // two sashes take a second glazing
  r.set_i16("HasSecondGlazing", 1), r.set_f32("Ag2", 0.5f), r.set_f32("Ug2", 0.8f);
  builder.add<rec::WindowTypeRecordLayout>(r);
  auto& p = Open();
  ASSERT_EQ(p.chkDruhaVypln.value(), 1);
  // b = 0.2 m, two sashes: Af = 0.2 (1.23 - 0.8) 2 + 4 0.2 1.48 = 1.356, W H - Af = 0.4644 < Ag2.
  vbf::ui::type(p.txtNumber[2], "0,2");
  EXPECT_EQ(p.chkDruhaVypln.value(), 0);
  EXPECT_EQ(p.txtNumber[13].text(), "");
  EXPECT_EQ(p.txtNumber[3].text(), "0,464");
  EXPECT_EQ(p.txtNumber[5].text(), "1,356");
  EXPECT_FALSE(p.txtNumber[20].text().empty());
  // Back to b = 0.12: Ag = 0.93, Af = 0.8904; a typed frame area moves only the frame width.
  p.txtNumber[2].setText("0,12");
  ASSERT_EQ(p.txtNumber[3].text(), "0,93");
  struct Case {
    const char* af;
    bool computed;
  };
  for (const Case c : {Case{"0,9104", false}, Case{"0,8974", true}}) {  // 0.02 and 0.007 above W H
    p.txtNumber[5].setText(c.af);
    EXPECT_EQ(!p.txtNumber[20].text().empty(), c.computed) << c.af;
    EXPECT_FALSE(p.lblUstand.caption().empty()) << c.af;  // the standard size has no such check
  }
}

// The blank form starts from its fixed defaults and the glazing, frame and edge values entered last.
TEST_F(WindowTypePageTest, TheBlankFormTakesTheValuesEnteredLast) {
  builder.add<rec::WindowTypeRecordLayout>(Window("Okno"));
  auto& p = Open();
  for (const auto& [i, text] : {std::pair{4, "0,9"}, {6, "1,2"}, {8, "0,0526"}, {2, "0,1"}}) {
    ASSERT_TRUE(p.txtNumber[i].setFocus());
    vbf::ui::type(p.txtNumber[i], text);
    ASSERT_TRUE(p.txtString.setFocus());
  }
  vbf::ui::choose(p.cmbZadaniU, 1);
  vbf::ui::choose(p.Combo8, 3);
  p.optWIn[1].setValue(true);
  host.expectMsgBox(vbf::Contains("vynulovat"), vbf::MsgResult::Yes);
  vbf::ui::menu(p.skeleton().mnuClearForm);
  EXPECT_EQ(p.txtNumber[4].text(), "0,90");
  EXPECT_EQ(p.txtNumber[10].text(), "0,90");
  EXPECT_EQ(p.txtNumber[6].text(), "1,20");
  EXPECT_EQ(p.txtNumber[8].text(), "0,053");  // as the box shows the value last entered
  EXPECT_EQ(p.txtNumber[2].text(), "0,10");
  EXPECT_EQ(p.txtNumber[11].text(), "90,0");
  EXPECT_EQ(p.txtNumber[21].text(), "0,50");
  EXPECT_EQ(p.txtNumber[22].text(), "0,90");
  EXPECT_EQ(p.cmbZadaniU.listIndex(), 0);
  EXPECT_EQ(p.Combo8.listIndex(), 0);
  EXPECT_TRUE(p.optWIn[0].value());
  EXPECT_TRUE(p.optTyp[0].value());
  EXPECT_EQ(p.chkStand.value(), 1);
  // The standard-size box counts once clicked, also while the focus stays on it.
  vbf::ui::click(p.chkProcento);
  vbf::ui::click(p.chkStand);
  host.expectMsgBox(vbf::Contains("vynulovat"), vbf::MsgResult::Yes);
  vbf::ui::menu(p.skeleton().mnuClearForm);
  EXPECT_EQ(p.chkProcento.value(), 1);
  EXPECT_EQ(p.txtNumber[2].text(), "30,00");
  EXPECT_EQ(p.chkStand.value(), 0);
}

// Passing over the standard-size box of a shown type makes its state the default of a new one.
TEST_F(WindowTypePageTest, LeavingTheStandardSizeBoxKeepsItsStateForTheBlankForm) {
  auto r = Window("Okno");
  r.set_i16("FramePercentKnown", 1), r.set_f32("FramePercent", 30.0f), r.set_i16("FramePercentStandard", 0);
  builder.add<rec::WindowTypeRecordLayout>(r);
  auto& p = Open();
  ASSERT_TRUE(p.chkStand.enabled());
  ASSERT_EQ(p.chkStand.value(), 0);
  ASSERT_TRUE(p.chkStand.setFocus());
  ASSERT_TRUE(p.txtString.setFocus());
  host.expectMsgBox(vbf::Contains("vynulovat"), vbf::MsgResult::Yes);
  vbf::ui::menu(p.skeleton().mnuClearForm);
  EXPECT_EQ(p.chkStand.value(), 0);  // the setting's default would tick it
}

TEST_F(WindowTypePageTest, EnterLeavesTheCodeListOnlyInTheDetailedMethodAndNeverTheCoatingList) {
  builder.add<rec::WindowTypeRecordLayout>(Window("Okno"));
  auto& p = Open();
  // The two long lists open thirty rows high.
  EXPECT_EQ(p.Combo8.dropDownRows(), 30);
  EXPECT_EQ(p.cmbTypPokoveni.dropDownRows(), 30);
  struct Case {
    vbf::Control* list;
    int method;
    bool stays;
  };
  for (const Case& c : {Case{&p.Combo8, 0, false}, Case{&p.Combo8, 1, true}, Case{&p.cmbTypPokoveni, 0, true},
                        Case{&p.cmbPocetSkel, 0, false}}) {
    SCOPED_TRACE(c.list->name() + " " + std::to_string(c.method));
    vbf::ui::choose(p.cmbZadaniU, c.method);
    if (!c.list->enabled()) c.list->setEnabled(true);
    c.list->setTabIndex(500);
    p.txtString.setTabIndex(501);  // a field after the list
    ASSERT_TRUE(c.list->setFocus());
    vbf::ui::keyToActiveControl(p, 13);
    EXPECT_EQ(p.activeControl() == c.list, c.stays);
    c.list->setTabIndex(0);
  }
  ASSERT_TRUE(p.unload());
}

// Enter goes from the name to the lists under it, and from the height to the slope beside it, not
// through every value of the glazing first.
TEST_F(WindowTypePageTest, EnterFollowsThePageFromTheNameDown) {
  builder.add<rec::WindowTypeRecordLayout>(Window("Okno"));
  auto& p = Open();
  vbf::ui::choose(p.cmbZadaniU, 0);
  const std::pair<vbf::Control*, vbf::Control*> steps[] = {
      {&p.txtString, &p.Combo8}, {&p.txtNumber[1], &p.txtNumber[11]}, {&p.txtNumber[8], &p.chkParapet}};
  for (const auto& [from, to] : steps) {
    ASSERT_TRUE(from->setFocus()) << from->name() << from->index();
    vbf::ui::keyToActiveControl(p, 13);
    EXPECT_EQ(p.activeControl(), to) << from->name() << from->index() << " -> " << p.activeControl()->name()
                                     << p.activeControl()->index();
  }
  ASSERT_TRUE(p.unload());
}

TEST_F(WindowTypePageTest, LoweredUgReachesTheOpeningsAndTheirWalls) {
  builder.add<rec::ZoneRecordLayout>().set_f32("Tim", 20);
  builder.add<rec::WindowTypeRecordLayout>(Window("Okno jih"));
  auto& o = builder.add_to_zone<rec::TransparentRecordLayout>(1);
  o.set_text("WindowTypeName", "okno jih"), o.set_i16("IncludeInCalculation", 1), o.set_i16("WindowCount", 1);
  o.set_f32("OpeningId", 1), o.set_f32("Slope", 90);
  auto& s = builder.add_to_zone<rec::OpaqueRecordLayout>(1);
  s.set_i16("SurfaceInputMethod", 1), s.set_f32("TotalWidth", 4), s.set_f32("TotalHeight", 2.5f);
  s.set_f32("OpeningNumbers", 1, 0), s.set_f32("NetSurface", 10);
  auto& p = Open();
  EXPECT_EQ(p.chkUsed.value(), 1);
  EXPECT_TRUE(p.txtString.locked());
  EXPECT_EQ(p.txtString.backColor(), vbf::Color{0x80000016});  // a used type's name is greyed
  p.chkUsed.setValue(0);
  EXPECT_EQ(p.txtString.backColor(), vbf::Color{0x80000005});
  p.chkUsed.setValue(1);
  p.txtNumber[4].setText("0,7");
  EXPECT_EQ(p.txtNumber[20].text(), "0,99");
  ASSERT_TRUE(p.unload());
  EXPECT_TRUE(globals.InputDataChanged);
  const auto opening = Read<rec::TransparentRecordLayout>(rec::zone_file_path(builder.base(), 'O', 1));
  EXPECT_FLOAT_EQ(opening.f32("UValue"), 0.99f);
  EXPECT_FLOAT_EQ(opening.f32("GlazingU"), 0.7f);
  const auto wall = Read<rec::OpaqueRecordLayout>(rec::zone_file_path(builder.base(), 'S', 1));
  EXPECT_NEAR(wall.f32("NetSurface"), 10 - 1.23 * 1.48, 1e-5);
}

// A copied block of types: a named copy takes "(kopie)", an unnamed one its new form number and
// ". typ okna"; no copy is in use.
TEST_F(WindowTypePageTest, CopiedTypesAreRenamedAndNotInUse) {
  for (const char* name : {"A", "", "C", "D", "E"}) {
    auto r = Window(name);
    r.set_f32("Used", 1);
    builder.add<rec::WindowTypeRecordLayout>(r);
  }
  auto& p = Open();
  p.GoToLastForm();
  p.SetBlock(1, 2);
  ASSERT_TRUE(p.InsertBlockAfter(true));
  const auto types = Types();
  ASSERT_EQ(types.size(), 7u);
  EXPECT_EQ(types[5].text("TypeName"), "A (kopie)");
  EXPECT_EQ(types[6].text("TypeName"), "7. typ okna");
  for (std::size_t i : {5u, 6u}) EXPECT_EQ(types[i].f32("Used"), 0.0f) << i;
  EXPECT_EQ(p.skeleton().lblBlok.caption(), "Blok  1-  2");  // the marks stay where they were
}

// Opening the page leaves the focused row of the page that opened it as it was.
TEST_F(WindowTypePageTest, OpeningKeepsTheCallersFocusedRow) {
  builder.add<rec::WindowTypeRecordLayout>(Window("Okno"));
  globals.CurrentRowNumber = 7;
  (void)Open();
  EXPECT_EQ(globals.CurrentRowNumber, 7);
}

TEST_F(WindowTypePageTest, ATypeInUseIsNotDeleted) {
  builder.add<rec::WindowTypeRecordLayout>(Window("Okno"));
  builder.add<rec::WindowTypeRecordLayout>(Window("Dvere"));
  builder.add_to_zone<rec::TransparentRecordLayout>(1).set_text("WindowTypeName", "DVERE");
  auto& p = Open();
  p.GoToNextForm();
  host.expectMsgBox(vbf::Title("Upozornění"),
                    vbf::Contains("Typ výplně na formuláři č. 2 nelze vymazat - je použit u některé z výplní otvorů.\r\n"
                                  "Pokud chcete typ výplně vymazat, musíte nejprve zrušit vazbu"),
                    vbf::MsgResult::OK);
  p.DeleteCurrentFormAsk();
  EXPECT_EQ(p.txtString.text(), "Dvere");
  ASSERT_TRUE(p.unload());
  EXPECT_EQ(Types().size(), 2u);
}

TEST_F(WindowTypePageTest, ClosingRenamesDuplicatesAndRefusesIncompleteTypes) {
  builder.add<rec::WindowTypeRecordLayout>(Window("Okno"));
  builder.add<rec::WindowTypeRecordLayout>(Window("okno "));
  auto& p = Open();
  host.expectMsgBox(vbf::Contains("není jedinečný"), vbf::MsgResult::No);
  EXPECT_FALSE(p.unload());
  host.expectMsgBox(vbf::Contains("není jedinečný"), vbf::MsgResult::Yes);
  // The parts of the first type no longer add up to the window.
  p.txtNumber[3].setText("1,3");
  p.txtNumber[5].setText("0,5");
  host.expectMsgBox(vbf::Contains("Na formuláři č. 1 nejsou buď"), vbf::MsgResult::No);
  EXPECT_FALSE(p.unload());
  const auto types = Types();
  EXPECT_TRUE(types[0].text("TypeName").starts_with("Okno_"));
  EXPECT_EQ(types[1].text("TypeName"), "okno");
  host.expectMsgBox(vbf::Contains("Na formuláři č. 1 nejsou buď"), vbf::MsgResult::Yes);
  ASSERT_TRUE(p.unload());
}

TEST_F(WindowTypePageTest, TheFormShownAfterTheClosingsRenameIsNoLongerMarkedAsClashing) {
  builder.add<rec::WindowTypeRecordLayout>(Window("Okno"));
  builder.add<rec::WindowTypeRecordLayout>(Window("okno "));
  auto& p = Open();
  p.GoToNextForm();
  p.txtString.setText("okno");
  ASSERT_TRUE(p.lblWarn.visible());
  p.txtNumber[3].setText("1,3");  // the second type's parts no longer add up: the closing stops there
  p.txtNumber[5].setText("0,5");
  host.expectMsgBox(vbf::Contains("není jedinečný"), vbf::MsgResult::Yes);
  host.expectMsgBox(vbf::Contains("Na formuláři č. 2 nejsou buď"), vbf::MsgResult::No);
  EXPECT_FALSE(p.unload());
  EXPECT_TRUE(Types()[0].text("TypeName").starts_with("Okno_"));
  EXPECT_EQ(p.txtString.text(), "okno");
  EXPECT_FALSE(p.lblWarn.visible());
  EXPECT_EQ(p.txtString.backColor(), (vbf::Color{0x80000005u}));
}

TEST_F(WindowTypePageTest, TheTypeShownAfterADeletionIsNotMarkedAsClashingWithItself) {
  builder.add<rec::WindowTypeRecordLayout>(Window("Okno"));
  builder.add<rec::WindowTypeRecordLayout>(Window("Dvere"));
  auto& p = Open();
  host.expectMsgBox(vbf::Contains(common::str(788)), vbf::MsgResult::Yes);
  p.DeleteCurrentFormAsk();
  EXPECT_EQ(p.txtString.text(), "Dvere");
  EXPECT_FALSE(p.lblWarn.visible());
}

TEST_F(WindowTypePageTest, AUsedTypeIsRenamedEverywhereWithItsMarkers) {
  builder.add<rec::WindowTypeRecordLayout>(Window("Okno"));
  builder.add_to_zone<rec::TransparentRecordLayout>(1).set_text("WindowTypeName", "OKNO");
  auto& z = builder.add_to_zone<rec::UnheatedSpaceRecordLayout>(1);
  z.set_text("GlazedName_i", "okno", 0);
  z.set_text("GlazedName_e", "° Okno", 0);  // a curtain wall of that name stays
  z.set_text("ApproxTypeName", "¨ Okno");
  builder.add<rec::ZoneLinkRecordLayout>(rec::new_zone_link_record()).set_text("ConstructionName", "¨ Okno", 2);
  auto& p = Open();
  EXPECT_EQ(p.chkUsed.value(), 1);
  EXPECT_TRUE(p.cmdChangeName.visible());
  // The rename dialog opens at the main window's corner, as the placement setting asks.
  vbf::Form mainWindow(rt, "MDIKalorin");
  mainWindow.setLeft(600), mainWindow.setTop(450);
  state.mainWindow = &mainWindow;
  state.options.FormPositionMode = 1;
  host.onModal("frmChangeName", [](vbf::Form& f) {
    auto& d = dynamic_cast<calculators::frmChangeName&>(f);
    EXPECT_EQ(d.left(), 600);
    EXPECT_EQ(d.top(), 450);
    EXPECT_EQ(d.caption(), "Změna názvu použitého typu výplně otvoru");
    EXPECT_EQ(d.Text1.text(), "Okno");
    d.Text1.setText(" Okno sever ");
    vbf::ui::click(d.cmdOK);
  });
  vbf::ui::click(p.cmdChangeName);
  state.mainWindow = nullptr;
  EXPECT_EQ(p.txtString.text(), "Okno sever");
  ASSERT_TRUE(p.unload());
  EXPECT_EQ(Types()[0].text("TypeName"), "Okno sever");
  EXPECT_EQ(Read<rec::TransparentRecordLayout>(rec::zone_file_path(builder.base(), 'O', 1)).text("WindowTypeName"),
            "Okno sever");
  const auto u = Read<rec::UnheatedSpaceRecordLayout>(rec::zone_file_path(builder.base(), 'Z', 1));
  EXPECT_EQ(u.text("GlazedName_i", 0), "Okno sever");
  EXPECT_EQ(u.text("GlazedName_e", 0), "° Okno");
  EXPECT_EQ(u.text("ApproxTypeName"), "¨ Okno sever");
  EXPECT_EQ(Read<rec::ZoneLinkRecordLayout>(rec::task_file_path(builder.base(), "DT3")).text("ConstructionName", 2),
            "¨ Okno sever");
}

// Opening the page recomputes every type's mark from what the task's records name: a stale mark goes,
// an unheated space or a zone interface names a window type only with "¨ " in a construction field or
// plainly in its window lists, never as a "° " curtain wall; the protocol file base + "OUT" is no
// opening file whatever its length.
TEST_F(WindowTypePageTest, TheUsedMarksFollowWhatTheTaskNamesWhenThePageOpens) {
  struct Case {
    const char* type;
    bool used;
  };
  const Case cases[] = {{"Staly", false},  {"Spojeni", true}, {"Bez znacky", false}, {"Stena", true},
                        {"Okna", true},    {"Fasada", false}, {"Protokol", false}};
  for (const Case& c : cases) {
    auto r = Window(c.type);
    r.set_f32("Used", 1);
    builder.add<rec::WindowTypeRecordLayout>(r);
  }
  auto& link = builder.add<rec::ZoneLinkRecordLayout>(rec::new_zone_link_record());
  link.set_text("ConstructionName", "¨  spojeni ", 0);
  link.set_text("ConstructionName", "Bez znacky", 1);
  auto& z = builder.add_to_zone<rec::UnheatedSpaceRecordLayout>(1);
  z.set_text("ApproxTypeName", "¨ STENA");
  z.set_text("GlazedName_e", " okna ", 9);
  z.set_text("GlazedName_i", "° Fasada", 3);
  auto protocol = rec::new_transparent_record(1, false);
  protocol.set_text("WindowTypeName", "Protokol");
  std::ofstream(rec::task_file_path(builder.base(), "OUT"), std::ios::binary)
      .write(protocol.bytes().data(), static_cast<std::streamsize>(protocol.bytes().size()));
  auto& p = Open();
  const auto protocolFile = rec::task_file_path(builder.base(), "OUT");
  ASSERT_EQ(std::filesystem::file_size(protocolFile), rec::TransparentRecordLayout::kLength);
  EXPECT_EQ(p.chkUsed.value(), 0);
  const auto types = Types();
  for (std::size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(types[i].f32("Used"), cases[i].used ? 1.0f : 0.0f) << cases[i].type;
}

// A type the openings use is neither deleted nor cleared: both refuse with the form's number.
TEST_F(WindowTypePageTest, ATypeInUseIsNeitherDeletedNorCleared) {
  builder.add<rec::WindowTypeRecordLayout>(Window("Dveře"));
  builder.add<rec::WindowTypeRecordLayout>(Window("Okno"));
  builder.add_to_zone<rec::TransparentRecordLayout>(1).set_text("WindowTypeName", "Okno");
  auto& p = Open();
  p.GoToNextForm();
  ASSERT_EQ(p.chkUsed.value(), 1);
  const std::string refusal = common::str(17302) + " 2 " + common::str(17303) + "\r\n" + common::str(17304);
  host.expectMsgBox(vbf::Title("Upozornění"), vbf::Contains(refusal), vbf::MsgResult::OK);
  p.DeleteCurrentFormAsk();
  host.expectMsgBox(vbf::Title("Upozornění"), vbf::Contains(refusal), vbf::MsgResult::OK);
  vbf::ui::menu(p.skeleton().mnuClearForm);
  EXPECT_EQ(p.txtString.text(), "Okno");
  EXPECT_EQ(Types().size(), 2u);
  EXPECT_EQ(Types()[1].text("TypeName"), "Okno");
  // Nor is a block holding it, though its other type is free.
  p.GoToPreviousForm();
  p.MarkBlockStart();
  p.GoToNextForm();
  p.MarkBlockEnd();
  host.expectMsgBox(vbf::Title("Upozornění"), vbf::Contains(common::str(17305) + "\r\n" + common::str(17306)),
                    vbf::MsgResult::OK);
  p.DeleteBlockAsk();
  EXPECT_EQ(Types().size(), 2u);
}

TEST_F(WindowTypePageTest, TheCodeSetsItsRequirementSlopeAndSkylightConversion) {
  builder.add<rec::WindowTypeRecordLayout>(Window("Okno"));
  auto& p = Open();
  const auto choose = [&](const char* code) {
    for (int i = 0; i < p.Combo1_KOD.listCount(); ++i)
      if (p.Combo1_KOD.list(i) == code) p.Combo8.setListIndex(i);
  };
  EXPECT_FALSE(p.cmdSvetlik.enabled());
  choose("WinExtSl11");
  EXPECT_EQ(p.txtUN.text(), "1,40");
  EXPECT_EQ(p.txtNumber[11].text(), "45,0");
  EXPECT_TRUE(p.optTyp[1].value());
  EXPECT_TRUE(p.cmdSvetlik.enabled());
  choose("IndivInput");
  EXPECT_TRUE(p.txtUN.enabled());
  EXPECT_EQ(p.txtUN.text(), "");
  EXPECT_EQ(p.lblUrq.caption(), "---");
  choose("DoorExtV11");
  EXPECT_EQ(p.txtNumber[11].text(), "90,0");
  EXPECT_TRUE(p.optTyp[2].value());
  EXPECT_FALSE(p.txtUN.enabled());
}

// The skylight conversion starts from the code's U,N,20 (none for the user's own values) and hands the
// converted value back into U,N,20; Storno leaves the field.
TEST_F(WindowTypePageTest, TheSkylightConversionStartsFromTheCodesRequirement) {
  builder.add<rec::WindowTypeRecordLayout>(Window("Okno"));
  auto& p = Open();
  const auto choose = [&](const char* code) {
    for (int i = 0; i < p.Combo1_KOD.listCount(); ++i)
      if (p.Combo1_KOD.list(i) == code) p.Combo8.setListIndex(i);
  };
  choose("WinExtSl11");
  std::string shown;
  host.onModal("frmSvetlik", [&shown](vbf::Form& f) {
    auto& d = dynamic_cast<calculators::frmSvetlik&>(f);
    shown = d.txtNumber[0].text();
    d.txtNumber[1].setText("1");
    d.txtNumber[2].setText("1,5");
    vbf::ui::click(d.cmdVypocitat);
    vbf::ui::click(d.cmdOK);
  });
  vbf::ui::click(p.cmdSvetlik);
  EXPECT_EQ(shown, "1,40");
  EXPECT_EQ(p.txtUN.text(), "2,10");
  choose("IndivInput");
  p.txtUN.setText("0,9");
  host.onModal("frmSvetlik", [&shown](vbf::Form& f) {
    auto& d = dynamic_cast<calculators::frmSvetlik&>(f);
    shown = d.txtNumber[0].text();
    vbf::ui::click(d.cmdZrusit);
  });
  vbf::ui::click(p.cmdSvetlik);
  EXPECT_EQ(shown, "");
  EXPECT_EQ(p.txtUN.text(), "0,9");
}

// The decree's reference value is U,N,20 x e1, and 0.7 of it for a nearly zero-energy building; the
// page takes the level from the task as it opens.
TEST_F(WindowTypePageTest, TheReferenceValueFollowsTheTaskLevelAndTheTemperature) {
  auto window = Window("Okno");  // Uw 1,26; WinExtVe11, U,N,20 1,50
  window.set_text("TypeCode", "WinExtVe11");
  builder.add<rec::WindowTypeRecordLayout>(window);
  struct Case { const char* theta; const char* uref[3]; };
  const Case cases[] = {{"20", {"1,50 W/m2K", "1,05 W/m2K", "1,05 W/m2K"}},
                        {"15", {"2,18 W/m2K", "1,53 W/m2K", "1,53 W/m2K"}}};  // e1 = 16 / 11
  constexpr vbf::Color kRed{0x80}, kGreen{0x8000};
  for (int level = 0; level < 3; ++level) {
    builder.task().set_i16("Uroven", static_cast<int16_t>(level));
    auto& p = Open();
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string("level ") + std::to_string(level) + ", " + c.theta + " °C");
      p.lblTim.setCaption(c.theta);
      EXPECT_EQ(p.Label8[6].caption(), std::string("Požadavky pro Tim=") + c.theta + " °C:");
      EXPECT_EQ(p.lblUref.caption(), c.uref[level]);
      EXPECT_EQ(p.lblUref.foreColor(), level != 0 && c.theta == std::string("20") ? kRed : kGreen);
    }
    ASSERT_TRUE(p.unload());
  }
}

// A U,N,20 other than the code's own (as the skylight conversion writes it) scales the required and
// recommended values with it; they are corrected for the interior only above 5 °C outside 18 to 22 °C,
// while the reference value's factor applies at every temperature.
TEST_F(WindowTypePageTest, AnotherUN20ScalesTheLimitsAndAColdInteriorLeavesThemUncorrected) {
  auto window = Window("Okno");  // WinExtVe11: U,N,20 1,50, required 1,50, recommended 1,20
  window.set_text("TypeCode", "WinExtVe11");
  builder.add<rec::WindowTypeRecordLayout>(window);
  builder.task().set_i16("Uroven", 1);
  auto& p = Open();
  ASSERT_FALSE(p.txtUN.enabled());
  const std::string listed = p.skeleton().list.item(1).subItem(2);
  struct Case { const char* un20; const char* theta; const char* urq; const char* urc; const char* uref; };
  const Case cases[] = {
      {"2,00", "20", "2,00 W/m2K", "1,60 W/m2K", "1,40 W/m2K"},
      {"2,00", "2", "2,00 W/m2K", "1,60 W/m2K", "2,45 W/m2K"},   // e1 = 8, limited to 1,75
      {"2,00", "30", "1,25 W/m2K", "1,00 W/m2K", "1,05 W/m2K"},  // 16 / 26 rounded up; e1 raised to 0,75
      {"1,50", "20", "1,50 W/m2K", "1,20 W/m2K", "1,05 W/m2K"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.un20) + " at " + c.theta + " °C");
    p.lblTim.setCaption(c.theta);
    p.txtUN.setText(c.un20);
    EXPECT_EQ(p.lblUrq.caption(), c.urq);
    EXPECT_EQ(p.lblUrc.caption(), c.urc);
    EXPECT_EQ(p.lblUref.caption(), c.uref);
    EXPECT_EQ(p.skeleton().list.item(1).subItem(2), listed) << "a value written into the locked field";
  }
  p.txtUN.setText("");
  EXPECT_EQ(p.lblUrq.caption(), "---") << "no U,N,20, no comparison";
}

TEST_F(WindowTypePageTest, LeavingANumberMarksDoubtfulValuesAndCorrectsImpossibleOnes) {
  builder.add<rec::WindowTypeRecordLayout>(Window("Okno"));
  auto& p = Open();
  p.txtNumber[0].setText("20");
  p.txtNumber[0].LostFocus();
  EXPECT_TRUE(p.cmdNumber[0].visible());
  EXPECT_EQ(p.txtNumber[0].width(), 645);
  host.expectMsgBox(vbf::Contains("šířky okna"));
  p.MarkerClicked(0);
  EXPECT_FALSE(p.cmdNumber[0].visible());
  EXPECT_EQ(p.txtNumber[0].width(), 780);
  EXPECT_EQ(p.txtNumber[0].text(), "20,00");  // the value stays
  p.txtNumber[11].setText("120");
  p.txtNumber[11].LostFocus();
  EXPECT_EQ(p.txtNumber[11].text(), "90");
  p.txtNumber[4].setText("0,7");
  p.txtNumber[4].LostFocus();
  EXPECT_EQ(p.txtNumber[4].text(), "0,70");
  // The check reads the value as the field now shows it: a width that shows as 10,00 is within limits.
  p.txtNumber[1].setText("10,00001");
  p.txtNumber[1].LostFocus();
  EXPECT_EQ(p.txtNumber[1].text(), "10,00");
  EXPECT_FALSE(p.cmdNumber[1].visible());
  p.txtNumber[1].setText("1,48");
  // A glazing area above the window's 1,23 x 1,48 m becomes that area with two decimals.
  p.txtNumber[0].setText("1,23");
  p.txtNumber[3].setText("3");
  p.txtNumber[3].LostFocus();
  EXPECT_EQ(p.txtNumber[3].text(), "1,82");
  // The whole area typed as the glazing is no excess, though its single-precision value lies above
  // the product of the two sizes' (1,15 x 1,35 and 0,1 x 0,17); a ten-thousandth more is one.
  struct Whole {
    const char *w, *h, *typed, *shown;
  };
  for (const Whole c : {Whole{"1,15", "1,35", "1,5525", "1,5525"}, Whole{"0,1", "0,17", "0,017", "0,017"},
                        Whole{"1,15", "1,35", "1,5526", "1,55"}}) {
    p.txtNumber[0].setText(c.w);
    p.txtNumber[1].setText(c.h);
    p.txtNumber[3].setText(c.typed);
    p.txtNumber[3].LostFocus();
    EXPECT_EQ(p.txtNumber[3].text(), c.shown) << c.w << " x " << c.h << ": " << c.typed;
  }
  p.txtNumber[0].setText("1,23");
  p.txtNumber[1].setText("1,48");
  // With the help window open the value is formatted but not marked.
  vbf::Form help(rt, "frmHELP");
  help.load();
  p.txtNumber[0].setText("20");
  p.txtNumber[0].LostFocus();
  EXPECT_EQ(p.txtNumber[0].text(), "20,00");
  EXPECT_FALSE(p.cmdNumber[0].visible());
  (void)help.unload();
}

// The marker beside a number repeats the limits warning for the value the field holds now (the frame
// datum judged by the meaning the tick gives it), then gives the field its width and the focus back;
// the value stays. A disabled field gets its width back but not the focus.
TEST_F(WindowTypePageTest, AMarkerClickWarnsOnlyOutsideTheLimitsAndGivesTheFieldBack) {
  builder.add<rec::WindowTypeRecordLayout>(Window("Okno"));
  auto& p = Open();
  struct Case { int i; int percent; const char* value; const char* warning; };
  for (const Case c : {Case{8, 0, "-1,5", nullptr}, Case{8, 0, "2,5", "lineárního činitele prostupu tepla v uložení"},
                       Case{2, 0, "0,3", nullptr},
                       Case{2, 1, "0,3", nullptr}, Case{2, 0, "0,7", "průměrné šířky rámu"}, Case{2, 1, "0,7", nullptr},
                       Case{2, 1, "120", "procentuálního podílu plochy rámu"}, Case{18, 0, "0,002", "spárové průvzdušnosti"},
                       Case{21, 0, "1,5", "propustnosti slunečního záření"}, Case{22, 0, "1,5", "emisivity povrchu"}}) {
    SCOPED_TRACE(std::to_string(c.i) + " " + c.value);
    p.chkProcento.setValue(c.percent);
    p.txtNumber[c.i].setText(c.value);
    p.txtNumber[c.i].setWidth(c.i == 18 ? 1065 : 645);  // as the range check leaves a marked field
    p.cmdNumber[c.i].setVisible(true);
    if (c.warning) host.expectMsgBox(vbf::Contains(c.warning));
    p.cmdNumber[c.i].Click();
    EXPECT_FALSE(p.cmdNumber[c.i].visible());
    EXPECT_EQ(p.txtNumber[c.i].width(), c.i == 18 ? 1200 : 780);
    EXPECT_EQ(p.txtNumber[c.i].text(), c.value);
    EXPECT_EQ(p.activeControl(), &p.txtNumber[c.i]);
  }
  ASSERT_TRUE(p.txtString.setFocus());
  p.txtNumber[0].setText("20");
  p.txtNumber[0].setEnabled(false);
  p.txtNumber[0].setWidth(645);
  p.cmdNumber[0].setVisible(true);
  host.expectMsgBox(vbf::Contains("šířky okna"));
  p.cmdNumber[0].Click();
  EXPECT_FALSE(p.cmdNumber[0].visible());
  EXPECT_EQ(p.txtNumber[0].width(), 780);
  EXPECT_EQ(p.activeControl(), &p.txtString);
}

// Leaving a number field: the display pattern of its element, then the marker only for a value that is
// merely unusual; a value that cannot be valid is corrected and ends unmarked.
TEST_F(WindowTypePageTest, LeavingANumberFieldByElement) {
  builder.add<rec::WindowTypeRecordLayout>(Window("Okno"));
  auto& p = Open();
  struct Case { int i; const char* typed; const char* shown; bool marked; };
  p.chkProcento.setValue(1);
  for (const Case c : {Case{4, "", "0,00", true}, Case{8, "-0,5", "-0,50", false}, Case{18, "0,0005", "0,000500", false},
                       Case{18, "0,002", "0,002000", true}, Case{11, "95", "90", false}, Case{2, "120", "100", false},
                       Case{22, "-1", "0", false}, Case{15, "150", "150,00", true}}) {
    SCOPED_TRACE(std::to_string(c.i) + " " + c.typed);
    p.ctl<vbf::Label>("pnlTip").setCaption("tip");
    p.txtNumber[c.i].setText(c.typed);
    p.txtNumber[c.i].LostFocus();
    EXPECT_EQ(p.ctl<vbf::Label>("pnlTip").caption(), "");
    EXPECT_EQ(p.txtNumber[c.i].text(), c.shown);
    EXPECT_EQ(p.cmdNumber[c.i].visible(), c.marked);
    EXPECT_EQ(p.txtNumber[c.i].width(), (c.i == 18 ? 1200 : 780) - (c.marked ? 135 : 0));
  }
  ASSERT_TRUE(p.unload());
}

// U,N,20 left: never below 0, two to four decimals, marked outside 0,01 to 5; the next change and
// another code take the marker away. Enter stays in it, as in three of the number fields.
TEST_F(WindowTypePageTest, TheRequiredValueIsFormattedMarkedAndKeepsEnter) {
  auto window = Window("Okno");
  window.set_text("TypeCode", "IndivInput");
  builder.add<rec::WindowTypeRecordLayout>(window);
  auto& p = Open();
  ASSERT_TRUE(p.txtUN.enabled());
  struct Case {
    const char* typed;
    const char* shown;
    bool marked;
  };
  for (const Case c : {Case{"-1", "0,00", true}, Case{"6", "6,00", true}, Case{"1,2345", "1,2345", false},
                       Case{"", "0,00", true}}) {
    p.txtUN.setText(c.typed);
    p.txtUN.LostFocus();
    EXPECT_EQ(p.txtUN.text(), c.shown) << c.typed;
    EXPECT_EQ(p.cmdUN.visible(), c.marked) << c.typed;
    EXPECT_EQ(p.txtUN.width(), c.marked ? 645 : 780) << c.typed;
  }
  p.txtUN.setText("1");
  EXPECT_FALSE(p.cmdUN.visible());
  p.txtUN.setText("7");
  p.txtUN.LostFocus();
  ASSERT_TRUE(p.cmdUN.visible());
  host.expectMsgBox(vbf::Contains(common::str(8342)));
  vbf::ui::click(p.cmdUN);
  EXPECT_FALSE(p.cmdUN.visible());

  struct Keys {
    vbf::Control* box;
    int ticked;  // a check box's value, -1 for a field
    bool movesOn;
  };
  for (const Keys k : {Keys{&p.txtUN, -1, false}, Keys{&p.txtNumber[18], -1, false}, Keys{&p.txtNumber[0], -1, true},
                       Keys{&p.chkPoutec, 0, false}, Keys{&p.chkParapet, 0, false}, Keys{&p.chkParapet, 1, true}}) {
    vbf::ui::chooseTab(p.SSTab1, k.box == &p.txtNumber[18] ? 1 : 0);
    p.chkDruhaVypln.setValue(1);  // the panel box after the Psi,g box takes the focus
    if (auto* check = dynamic_cast<vbf::CheckBox*>(k.box)) check->setValue(k.ticked);
    ASSERT_TRUE(k.box->setFocus()) << k.box->name();
    vbf::ui::keyToActiveControl(p, 13);
    EXPECT_EQ(p.activeControl() != k.box, k.movesOn) << k.box->name() << " " << k.ticked;
  }
}

TEST_F(WindowTypePageTest, ANameAnotherTypeHasIsMarkedAndAnEmptyOneNamed) {
  builder.add<rec::WindowTypeRecordLayout>(Window("Okno"));
  builder.add<rec::WindowTypeRecordLayout>(Window("Dveře"));
  auto& p = Open();
  p.GoToNextForm();
  p.txtString.setText(" OKNO");
  EXPECT_TRUE(p.lblWarn.visible());
  p.txtString.setText("Dveře");
  EXPECT_FALSE(p.lblWarn.visible());
  p.txtString.setText("  ");
  p.txtString.LostFocus();
  EXPECT_EQ(p.txtString.text(), "2. typ okna");
}

// A comma that arrives by a paste stays while the name is edited and goes when it is left, with the
// information box; a typed one is refused. A used type is never marked as clashing.
TEST_F(WindowTypePageTest, ReservedCharactersOfANameAndTheUsedTypesExemption) {
  builder.add<rec::WindowTypeRecordLayout>(Window("Okno"));
  builder.add<rec::WindowTypeRecordLayout>(Window("Dveře"));
  auto& p = Open();
  p.GoToNextForm();
  ASSERT_TRUE(p.txtString.setFocus());
  p.txtString.setText("Dveře, jih");
  EXPECT_EQ(p.txtString.text(), "Dveře, jih");
  const int beeps = host.beeps();
  vbf::ui::sendKeys(p, ",");
  EXPECT_EQ(p.txtString.text(), "Dveře, jih");
  EXPECT_EQ(host.beeps(), beeps + 1);
  host.expectMsgBox(vbf::Title("Informace"), vbf::Text("Z textu byly odstraněny nepřípustné znaky >,<,&,{,} a čárky."));
  ASSERT_TRUE(p.txtNumber[0].setFocus());
  EXPECT_EQ(p.txtString.text(), "Dveře jih");
  EXPECT_EQ(host.beeps(), beeps + 2);
  p.chkUsed.setValue(1);
  p.txtString.setText("  okno ");
  EXPECT_FALSE(p.lblWarn.visible());
  EXPECT_EQ(p.txtString.backColor(), (vbf::Color{0x80000016u}));
  p.chkUsed.setValue(0);
  p.txtString.setText("okno");
  EXPECT_TRUE(p.lblWarn.visible());
  EXPECT_EQ(p.txtString.backColor(), (vbf::Color{0xC0C0FFu}));
}

TEST_F(WindowTypePageTest, TheFrameShareAndTheSecondGlazingBoxes) {
  builder.add<rec::WindowTypeRecordLayout>(Window("Okno"));
  auto& p = Open();
  EXPECT_FALSE(p.chkStand.enabled());
  p.chkProcento.setValue(1);
  EXPECT_EQ(p.txtNumber[2].text(), "30,0");
  EXPECT_TRUE(p.chkStand.enabled());
  EXPECT_FALSE(p.txtNumber[3].enabled());
  EXPECT_FALSE(p.Label1[3].enabled());
  EXPECT_EQ(p.Label1[1].caption(), "Plocha rámu činí z celkové plochy výplně:");
  // Share of the standard window 1230 x 1480: b = 110 mm.
  EXPECT_EQ(p.lblSirka.caption(), "prům. šířka rámu b = 110 mm");
  p.chkProcento.setValue(0);
  EXPECT_EQ(p.txtNumber[2].text(), "0,12");
  EXPECT_TRUE(p.Label1[3].enabled());
  EXPECT_FALSE(p.chkStand.enabled());
  p.chkDruhaVypln.setValue(1);
  EXPECT_TRUE(p.txtNumber[13].enabled());
  p.txtNumber[14].setText("0,5");
  p.chkDruhaVypln.setValue(0);
  EXPECT_EQ(p.txtNumber[14].text(), "");
  EXPECT_FALSE(p.txtNumber[14].enabled());
  // The pane and coating lists are framed while the incidence angle counts.
  EXPECT_FALSE(p.Shape5[5].visible());
  EXPECT_FALSE(p.Shape5[6].visible());
  p.chkVlivDopadu.setValue(1);
  EXPECT_TRUE(p.Shape5[5].visible());
  EXPECT_TRUE(p.Shape5[6].visible());
  // Each list frame is as high as a list at the screen's dpi and centred on its list.
  const std::pair<int, const vbf::ComboBox*> frames[] = {
      {2, &p.cmbTypVypoctu}, {3, &p.cmbPoutec}, {5, &p.cmbTypPokoveni}, {6, &p.cmbPocetSkel}};
  for (const auto& [k, list] : frames) {
    EXPECT_EQ(p.Shape5[k].height(), placement::FrameShapeHeight(96)) << k;
    EXPECT_EQ(p.Shape5[k].top() * 2 + p.Shape5[k].height(), list->top() * 2 + list->height()) << k;
  }
}

// The opaque-panel box recomputes only the glazing share: with the panel the second type's area
// counts as frame; a share not above 0 becomes 0.30, one outside 0..1 becomes 0.7.
TEST_F(WindowTypePageTest, ThePanelBoxRecomputesTheGlazingShare) {
  const auto Panel = [](float af, float ag2) {
    auto r = Window("Okno");
    r.set_i16("SashLayout", 1);  // two sashes take a second glazing
    r.set_i16("HasSecondGlazing", 1), r.set_f32("Ag2", ag2), r.set_f32("Ug2", 0.8f), r.set_f32("Af", af);
    return r;
  };
  builder.add<rec::WindowTypeRecordLayout>(Panel(0.593f, 0.3f));
  builder.add<rec::WindowTypeRecordLayout>(Panel(0.593f, 1.3f));
  builder.add<rec::WindowTypeRecordLayout>(Panel(2.0f, 0.0f));
  auto& p = Open();
  struct Case {
    const char* on;   // A = 1.23 x 1.48 = 1.8204
    const char* off;  // (A - Af) / A
  };
  for (const Case c : {Case{"0,51", "0,67"}, Case{"0,30", "0,67"}, Case{"0,30", "0,7"}}) {
    ASSERT_TRUE(p.chkPlnaVypln.enabled()) << c.on;
    vbf::ui::click(p.chkPlnaVypln);
    EXPECT_EQ(p.txtNumber[19].text(), c.on);
    vbf::ui::click(p.chkPlnaVypln);
    EXPECT_EQ(p.txtNumber[19].text(), c.off);
    if (p.CurrentForm() < 3) p.GoToNextForm();
  }
  // Unticking the second type keeps the panel box ticked but closed: the share leaves the panel out.
  p.GoToFirstForm();
  vbf::ui::click(p.chkPlnaVypln);
  p.txtNumber[14].setText("1,5");
  p.cmdNumber[14].setVisible(true);  // as the range check leaves it
  p.txtNumber[14].setWidth(645);
  vbf::ui::click(p.chkDruhaVypln);
  EXPECT_EQ(p.chkPlnaVypln.value(), 1);
  EXPECT_FALSE(p.chkPlnaVypln.enabled());
  for (int i : {13, 14}) {
    EXPECT_EQ(p.txtNumber[i].text(), "") << i;
    EXPECT_FALSE(p.cmdNumber[i].visible()) << i;
    EXPECT_EQ(p.txtNumber[i].width(), 780) << i;
  }
  const double a = 1.23 * 1.48, af = common::TextToNumber(p.txtNumber[5].text(), ',');
  EXPECT_EQ(p.txtNumber[19].text(), PatternText((a - af) / a, 2, 2, ','));
  // Without a width nothing is recomputed.
  vbf::ui::click(p.chkDruhaVypln);
  p.txtNumber[0].setText("0");
  const std::string share = p.txtNumber[19].text();
  vbf::ui::click(p.chkPlnaVypln);
  EXPECT_EQ(p.txtNumber[19].text(), share);
  // Ticking the second kinds only opens their inputs: a typed glazing area stays as typed.
  p.txtNumber[0].setText("1,23");
  p.txtNumber[3].setText("1,1");
  for (vbf::CheckBox* box : {&p.chkParapet, &p.chkDruhaVypln}) {
    vbf::ui::click(*box);
    EXPECT_EQ(p.txtNumber[3].text(), "1,1") << box->name();
  }
  EXPECT_TRUE(p.txtNumber[15].enabled());
}

// Showing a record whose panel state differs from the shown box recomputes the glazing share from
// its numbers; one with the same state keeps the stored share.
TEST_F(WindowTypePageTest, AShownPanelStateThatDiffersRecomputesTheGlazingShare) {
  const auto Record = [](int panel) {
    auto r = Window("Okno");
    r.set_i16("SashLayout", 1);
    r.set_i16("HasSecondGlazing", 1), r.set_f32("Ag2", 0.3f), r.set_f32("Ug2", 0.8f), r.set_f32("Af", 0.593f);
    r.set_f32("SecondIsPanel", static_cast<float>(panel)), r.set_f32("GlazingCorrection", 0.9f);
    return r;
  };
  builder.add<rec::WindowTypeRecordLayout>(Record(0));
  builder.add<rec::WindowTypeRecordLayout>(Record(0));
  builder.add<rec::WindowTypeRecordLayout>(Record(1));
  builder.add<rec::WindowTypeRecordLayout>(Record(0));
  auto& p = Open();
  for (const char* shown : {"0,90", "0,90", "0,51", "0,67"}) {
    EXPECT_EQ(p.txtNumber[19].text(), shown) << p.CurrentForm();
    if (p.CurrentForm() < 4) p.GoToNextForm();
  }
}

TEST_F(WindowTypePageTest, ThePickerBrowsesAllListsTogether) {
  const std::vector<OfferedWindowType> offered{{"A", "1 x 1 m", "1", "1", "0,1", "1,2", "1,2"},
                                               {"B", "2 x 1 m", "1", "1", "0,1", "1,3", "1,2"},
                                               {"C", "3 x 1 m", "1", "1", "0,1", "1,4", "1,2"}};
  frmVyberOkno2 picker(rt, offered);
  picker.show();
  EXPECT_EQ(picker.chosen(), 0);
  picker.Combo2.setListIndex(2);
  EXPECT_EQ(picker.chosen(), 2);
  EXPECT_EQ(picker.Combo6.text(), "1,4");
  picker.cmdOK.Click();
  EXPECT_EQ(picker.chosen(), 2);
  picker.cmdNavrat.Click();
  EXPECT_EQ(picker.chosen(), -1);
  // Each list stands in its frame; "|" is refused in the name list with a beep, other keys pass.
  for (int i = 0; i < 7; ++i) EXPECT_TRUE(picker.Shape5[i].visible());
  EXPECT_EQ(picker.Shape5[0].left(), picker.Combo1.left() - 30);
  const int beeps = host.beeps();
  int key = '|';
  picker.Combo1.KeyPress(key);
  EXPECT_EQ(key, 0);
  EXPECT_EQ(host.beeps(), beeps + 1);
  key = 'B';
  picker.Combo1.KeyPress(key);
  EXPECT_EQ(key, 'B');
  EXPECT_EQ(host.beeps(), beeps + 1);
}

// A type the store refuses (a required U beyond any construction) stops the commands that would store
// it and go on: the refusal is said once, no dialog opens, the files keep what they held, and the form
// keeps what was typed. Closing asks whether to end anyway; ending keeps the file as it was.
TEST_F(WindowTypePageTest, ARefusedStoreKeepsTheTypedTypeShownInsteadOfGoingOn) {
  auto window = Window("Okno");
  window.set_text("TypeCode", "IndivInput");
  builder.add<rec::WindowTypeRecordLayout>(window);
  builder.add_to_zone<rec::TransparentRecordLayout>(1).set_text("WindowTypeName", "Okno");  // used: it can be renamed
  auto& p = Open();
  ASSERT_TRUE(p.cmdChangeName.visible());
  const auto before = Types();
  const auto openings = Read<rec::TransparentRecordLayout>(rec::zone_file_path(builder.base(), 'O', 1));
  const auto menu = [&p](const char* name) { vbf::ui::menu(dynamic_cast<vbf::Menu&>(*p.findControl(name))); };
  struct Case {
    const char* command;
    std::function<void()> run;
  };
  const Case cases[] = {
      {"a type from the catalogue", [&] { vbf::ui::click(p.ToolKatKci); }},
      {"quick change of whole windows", [&] { menu("mnuZmenaOkna"); }},
      {"quick change of frames and glazing", [&] { menu("mnuZmenaRamu"); }},
      {"the rename of the used type", [&] { vbf::ui::click(p.cmdChangeName); }},
      {"close the page, not ending", [&] {
         host.expectMsgBox(vbf::Contains("Chcete přesto ukončit zadávání?"), vbf::MsgResult::No);
         EXPECT_FALSE(p.unload());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    p.txtUN.setText("25");
    host.expectMsgBox(vbf::Title("Kontrola hodnot"));
    c.run();
    host.verifyDone();
    EXPECT_TRUE(host.modalForms().empty());
    EXPECT_TRUE(p.loaded());
    EXPECT_EQ(p.txtUN.text(), "25");
    EXPECT_EQ(p.txtString.text(), "Okno");
    EXPECT_EQ(Types(), before);
    EXPECT_EQ(Read<rec::TransparentRecordLayout>(rec::zone_file_path(builder.base(), 'O', 1)), openings);
  }
  // Ending anyway says the refusal once and closes on the stored type.
  host.expectMsgBox(vbf::Title("Kontrola hodnot"));
  host.expectMsgBox(vbf::Contains("Chcete přesto ukončit zadávání?"), vbf::MsgResult::Yes);
  EXPECT_TRUE(p.unload());
  EXPECT_EQ(Types(), before);
}

}  // namespace
}  // namespace pages

namespace pages {
namespace {

// The choice of the types to change: a whole offered name (any case, any blanks around it) searches
// that name, any other text the names containing it; "all" takes the first name and a whole-name search
// and keeps it when unticked; Storno and an empty text hand back nothing.
TEST_F(WindowTypePageTest, WholeWindowChoiceFollowsTheTypedTextAndAllTakesTheFirstName) {
  frmVyberChange2 d(rt, {"Dveře vchod", "Okno sever"});
  EXPECT_EQ(d.Combo1.text(), "Dveře vchod");
  host.onModal("frmVyberChange2", [&d](vbf::Form&) {
    struct Case {
      const char* typed;
      int containing;
    };
    for (const Case& c : {Case{"  dveře VCHOD ", 0}, Case{"vch", 1}, Case{"Okno sever", 0}, Case{"Okno severní", 1}}) {
      d.Combo1.setText(c.typed);
      EXPECT_EQ(d.chkExact.value(), c.containing) << c.typed;
    }
    d.chkAll.setValue(1);
    EXPECT_EQ(d.Combo1.text(), "Dveře vchod");
    EXPECT_EQ(d.chkExact.value(), 0);
    EXPECT_FALSE(d.Combo1.enabled() || d.chkExact.enabled() || d.Shape5.visible());
    d.chkAll.setValue(0);
    EXPECT_TRUE(d.Combo1.enabled() && d.chkExact.enabled() && d.Shape5.visible());
    EXPECT_EQ(d.Combo1.text(), "Dveře vchod");
    EXPECT_EQ(d.chkExact.value(), 0);
    vbf::ui::click(d.cmdOK);
  });
  d.show(true);
  EXPECT_EQ(d.chosenText(), "Dveře vchod");
  EXPECT_FALSE(d.allTypes() || d.containing());
  host.onModal("frmVyberChange2", [&d](vbf::Form&) { vbf::ui::click(d.cmdNavrat); });
  d.show(true);
  EXPECT_EQ(d.chosenText(), "");
  host.onModal("frmVyberChange2", [&d](vbf::Form&) {
    d.Combo1.setText("");
    vbf::ui::click(d.cmdOK);
  });
  d.show(true);
  EXPECT_EQ(d.chosenText(), "");
  (void)d.unload();
}

TEST_F(WindowTypePageTest, QuickChangeOfWholeWindowsWritesTheChosenTypesAndShowsTheCurrentForm) {
  builder.add<rec::WindowTypeRecordLayout>(Window("Okno jih"));  // calculated: never offered
  auto door = Window("Dveře vchod");
  door.set_i16("UInputMode", 1), door.set_f32("Uw", 1.7f), door.set_f32("SolarTransmittance", 0.5f);
  builder.add<rec::WindowTypeRecordLayout>(door);
  door.set_text("TypeName", "Dveře sklep");
  builder.add<rec::WindowTypeRecordLayout>(door);
  auto& p = Open();
  host.onModal("frmVyberChange2", [](vbf::Form& f) {
    auto& d = dynamic_cast<frmVyberChange2&>(f);
    EXPECT_EQ(d.Shape5.height(), placement::FrameShapeHeight(96));  // the frame fits the list at the dpi
    EXPECT_EQ(d.Combo1.listCount(), 2);
    d.Combo1.setText("DVE");  // a part of a name searches the names holding it
    EXPECT_EQ(d.chkExact.value(), 1);
    vbf::ui::click(d.cmdOK);
  });
  host.onModal("frmChange", [](vbf::Form& f) {
    auto& d = dynamic_cast<frmChange&>(f);
    EXPECT_EQ(d.lblNazev.caption(), "  Dveře vchod");
    EXPECT_EQ(d.Shape5.height(), placement::FrameShapeHeight(96));  // the scope list's frame, as in the choice
    EXPECT_EQ(d.Shape5.left(), d.cmbSeznam.left() - 30);
    EXPECT_EQ(d.txtNumber[0].text(), "1,7");
    EXPECT_EQ(d.cmbSeznam.list(1), "Na formuláři č. 0002");
    d.txtNumber[0].setText("1,2");
    d.txtNumber[1].setText("0,45");
    vbf::ui::click(d.cmdOK);
  });
  host.expectMsgBox(vbf::Title("Informace"), vbf::Contains("Celkový počet změn: 2\r\nVýměna parametrů kce dokončena."));
  (void)p.txtNumber[0].setFocus();
  p.QuickChangeWholeWindow();
  EXPECT_EQ(p.activeControl(), &p.txtString);  // the current type shown again as after an edit
  const auto types = Types();
  EXPECT_FLOAT_EQ(types[0].f32("Uw"), 1.26f);
  for (int i : {1, 2}) {
    EXPECT_FLOAT_EQ(types[i].f32("Uw"), 1.2f);
    EXPECT_FLOAT_EQ(types[i].f32("SolarTransmittance"), 0.45f);
    EXPECT_FLOAT_EQ(types[i].f32("UwStandard"), 1.2f);  // the standard-size U of a directly entered U
  }
  // A U of 0 is refused and nothing is written.
  host.onModal("frmVyberChange2", [](vbf::Form& f) { vbf::ui::click(dynamic_cast<frmVyberChange2&>(f).cmdOK); });
  host.onModal("frmChange", [](vbf::Form& f) {
    auto& d = dynamic_cast<frmChange&>(f);
    d.txtNumber[0].setText("0");
    vbf::ui::click(d.cmdOK);
  });
  host.expectMsgBox(vbf::Contains("Chyba v zadání!"));
  p.QuickChangeWholeWindow();
  EXPECT_EQ(Types(), types);
  ASSERT_TRUE(p.unload());
}

TEST_F(WindowTypePageTest, QuickChangeOfFrameAndGlazingOffersTheValuesAndRecalculatesTheCurrentType) {
  builder.add<rec::WindowTypeRecordLayout>(Window("Okno jih"));
  auto& p = Open();
  host.onModal("frmChangeFrame", [](vbf::Form& f) {
    auto& d = dynamic_cast<frmChangeFrame&>(f);
    EXPECT_TRUE(d.cmbUg1.enabled());
    EXPECT_FALSE(d.cmbUw.enabled());  // no type holds a declared U
    EXPECT_TRUE(d.Shape5[0].visible());
    EXPECT_FALSE(d.Shape5[5].visible());
    // The frame of the current-value line fits its list at the screen's resolution.
    EXPECT_EQ(d.Shape5[0].height(), placement::FrameShapeHeight(96));
    EXPECT_TRUE(d.cmdHelp.flatBorder());
    EXPECT_LE(d.Shape5[0].top(), d.cmbUg1.top());
    EXPECT_GE(d.Shape5[0].top() + d.Shape5[0].height(), d.cmbUg1.top() + d.cmbUg1.height());
    EXPECT_FALSE(d.cmdChange.enabled());
    vbf::ui::choose(d.cmbUg1, 1);
    EXPECT_EQ(d.cmbUg1.text(), "1,10");
    d.Text1[0].setText("0,6");
    vbf::ui::click(d.chkG);
    d.Text1[6].setText("1");
    EXPECT_TRUE(d.cmdChange.enabled());
    vbf::ui::click(d.cmdChange);  // g = 1 is refused, the dialog stays
    d.Text1[6].setText("0,5");
    vbf::ui::click(d.cmdChange);
  });
  host.expectMsgBox(vbf::Contains("Korektní hodnoty jsou vyšší než 0 a nižší než 1."));
  host.expectMsgBox(vbf::Contains("Celkový počet změn: 2"));
  (void)p.txtNumber[0].setFocus();
  p.ChangeFramesAndGlazing();
  EXPECT_EQ(p.activeControl(), &p.txtString);  // the current type shown again as after an edit
  EXPECT_EQ(p.txtNumber[4].text(), "0,60");
  const auto type = Types()[0];
  EXPECT_FLOAT_EQ(type.f32("SolarTransmittance"), 0.5f);
  EXPECT_LT(type.f32("Uw"), 1.26f);
  EXPECT_EQ(p.txtNumber[20].text(), PatternText(type.f32("Uw"), 2, 4, ','));
  ASSERT_TRUE(p.unload());
}

TEST_F(WindowTypePageTest, FrameAndGlazingDialogKeepsTheGTickAndMarksValuesOutsideTheirLimits) {
  frmChangeFrame d(rt, ',', true, {});
  for (int k = 0; k < frmChangeFrame::kRows; ++k) {
    d.list(k).addItem("beze změny");
    d.list(k).addItem("1,10");
    d.OfferRow(k);
    d.list(k).setListIndex(0);
  }
  d.show();
  EXPECT_EQ(d.caption(), "Rychlá změna parametrů rámů a zasklení oken");
  EXPECT_EQ(d.Label1[10].caption(), "Stávající lineární činitel prostupu tepla v 2. typu uložení zasklení do rámu:");
  vbf::ui::choose(d.cmbUg1, 1);
  vbf::ui::click(d.chkG);
  d.Text1[6].setText("0,5");
  EXPECT_FALSE(d.cmdChange.enabled());  // a new g alone changes nothing
  // Back to "no change": the g row is off but keeps its tick; a value again brings the g field back.
  vbf::ui::choose(d.cmbUg1, 0);
  EXPECT_FALSE(d.chkG.enabled());
  EXPECT_EQ(d.chkG.value(), 1);
  EXPECT_FALSE(d.Text1[6].enabled());
  EXPECT_EQ(d.Text1[6].text(), "");
  vbf::ui::choose(d.cmbUg1, 1);
  EXPECT_TRUE(d.Text1[6].enabled());
  // Leaving a field: a negative value becomes 0, the psi limit is 1 and the U limit 10.
  const struct { int row; const char* typed; const char* shown; bool marked; } cases[] = {
      {2, "0,08", "0,08", false}, {1, "12", "12,00", true}, {1, "-3", "0,00", false}, {2, "1,5", "1,50", true}};
  for (const auto& c : cases) {
    vbf::ui::choose(d.list(c.row), 1);
    (void)d.Text1[c.row].setFocus();
    d.Text1[c.row].setText(c.typed);
    (void)d.cmdStorno.setFocus();
    EXPECT_EQ(d.Text1[c.row].text(), c.shown) << c.typed;
    EXPECT_EQ(d.cmdNumber[c.row].visible(), c.marked) << c.typed;
  }
  host.expectMsgBox(vbf::Contains("lineárního činitele prostupu tepla"));
  vbf::ui::click(d.cmdNumber[2]);
  EXPECT_FALSE(d.cmdNumber[2].visible());
  vbf::ui::click(d.cmdStorno);
  EXPECT_FALSE(d.confirmed());
}

}  // namespace
}  // namespace pages

namespace pages {
namespace {

TEST_F(WindowTypePageTest, TheSchemeFollowsSashesAndTransomsAndTheSizeItsCaptions) {
  builder.add<rec::WindowTypeRecordLayout>(Window("Okno jih"));
  auto& p = Open();
  const auto shown = [&p] {
    std::vector<int> visible;
    for (int k = 0; k < 16; ++k)
      if (p.Picture1[k].visible()) visible.push_back(k);
    return visible;
  };
  EXPECT_EQ(shown(), std::vector<int>{0});  // the stored one sash
  vbf::ui::click(p.optWIn[3]);
  vbf::ui::click(p.chkPoutec);
  vbf::ui::choose(p.cmbPoutec, 2);
  EXPECT_EQ(shown(), std::vector<int>{15});
  EXPECT_TRUE(p.Label1[23].enabled());
  EXPECT_TRUE(p.Shape5[3].visible());  // the transom list is framed while it can be chosen from
  EXPECT_FALSE(p.txtNumber[20].text().empty());  // U follows the new arrangement
  vbf::ui::click(p.chkPoutec);
  EXPECT_EQ(shown(), std::vector<int>{6});
  EXPECT_FALSE(p.Label1[23].enabled());
  EXPECT_FALSE(p.cmbPoutec.enabled());
  EXPECT_FALSE(p.Shape5[3].visible());
  // One sash without transoms takes no second glazing; transoms allow it again, unticked.
  vbf::ui::click(p.chkDruhaVypln);
  vbf::ui::click(p.optWIn[0]);
  EXPECT_EQ(p.chkDruhaVypln.value(), 0);
  EXPECT_FALSE(p.chkDruhaVypln.enabled());
  vbf::ui::click(p.chkPoutec);
  EXPECT_TRUE(p.chkDruhaVypln.enabled());
  EXPECT_EQ(p.chkDruhaVypln.value(), 0);
  // The lift-and-slide door: its captions, the declared-value conversion off.
  vbf::ui::click(p.optTyp[3]);
  EXPECT_NE(p.Label1[15].caption().find("2500 x 2400 mm"), std::string::npos);
  EXPECT_NE(p.chkStand.caption().find("2,50 x 2,40 m"), std::string::npos);
  EXPECT_FALSE(p.cmbTypVypoctu.enabled());
  EXPECT_FALSE(p.Shape5[2].visible());
  vbf::ui::click(p.optTyp[0]);
  EXPECT_TRUE(p.cmbTypVypoctu.enabled());
  EXPECT_TRUE(p.Shape5[2].visible());
  EXPECT_EQ(p.cmbTypVypoctu.listIndex(), 0);
  // The options hold no text: cut, copy and paste are off while one has the focus.
  for (vbf::OptionButton* option : {&p.optTyp[1], &p.optWIn[2]}) {
    ASSERT_TRUE(option->setFocus());
    for (int item : {3, 4, 5}) EXPECT_FALSE(p.skeleton().mnuUpravyItem[item].enabled());
    ASSERT_TRUE(p.txtString.setFocus());
    for (int item : {3, 4}) EXPECT_TRUE(p.skeleton().mnuUpravyItem[item].enabled());
  }
  ASSERT_TRUE(p.unload());
}

// A lift-and-slide door stored with the declared-value conversion shows, and gathers, the calculation
// of its parts when its U is calculated; with an entered U the stored method stays.
TEST_F(WindowTypePageTest, AStoredLiftAndSlideDoorIsCalculatedFromItsParts) {
  for (const int mode : {0, 1}) {
    auto r = Window(mode == 0 ? "Portál" : "Portál zadaný");
    r.set_i16("StandardSizeKind", 3);
    r.set_i16("StandardSizeMethod", 1);
    r.set_i16("UInputMode", static_cast<int16_t>(mode));
    builder.add<rec::WindowTypeRecordLayout>(r);
  }
  auto& p = Open();
  EXPECT_TRUE(p.optTyp[3].value());
  EXPECT_EQ(p.cmbTypVypoctu.listIndex(), 0);
  EXPECT_FALSE(p.cmbTypVypoctu.enabled());
  EXPECT_EQ(p.bufferAs<WindowTypeRecord>().i16("StandardSizeMethod"), 0);
  p.GoToNextForm();
  EXPECT_EQ(p.cmbTypVypoctu.listIndex(), 1);
  ASSERT_TRUE(p.unload());
}

// A stored transom count the list does not hold (no item chosen) counts as three transoms, in the
// scheme as in the geometry, as four sashes stand for any sash layout beyond three.
TEST_F(WindowTypePageTest, ATransomCountWithoutAListItemIsThreeTransoms) {
  auto r = Window("Okno s poutci");
  r.set_i16("HasTransoms", 1);
  r.set_f32("TransomChoice", 7);
  builder.add<rec::WindowTypeRecordLayout>(r);
  auto& p = Open();
  ASSERT_EQ(p.cmbPoutec.listIndex(), -1);
  for (int k = 0; k < 16; ++k) EXPECT_EQ(p.Picture1[k].visible(), k == 9) << k;
  vbf::ui::type(p.txtNumber[0], "1,23");  // the geometry derived again: one sash, four panes above each other
  EXPECT_EQ(p.txtNumber[7].text(), "9,68");
  ASSERT_TRUE(p.unload());
}

// A typed frame area gives back the frame width of the layout: the smaller root, or the vertex width
// when the area is larger than the layout allows; only the detailed method derives it.
TEST_F(WindowTypePageTest, ATypedFrameAreaGivesTheFrameWidth) {
  builder.add<rec::WindowTypeRecordLayout>(Window("Okno"));
  auto& p = Open();
  ASSERT_EQ(p.cmbZadaniU.listIndex(), 0);
  vbf::ui::type(p.txtNumber[5], "0,5928");  // 1.23 x 1.48, one sash, no bar
  EXPECT_EQ(p.txtSirkaRamu.text(), "120");
  EXPECT_EQ(p.lblSirka.caption(), "prům. šířka rámu b = 120 mm");
  EXPECT_NEAR(p.PageFrameWidth(), 0.12, 1e-6);
  vbf::ui::click(p.optWIn[1]);
  vbf::ui::click(p.chkPoutec);
  vbf::ui::choose(p.cmbPoutec, 0);  // two sashes, one bar: P = 3W + 4H = 9.61, Q = 12
  struct Case {
    const char* af;
    const char* mm;
  };
  for (const Case c : {Case{"1", "123"}, Case{"5", "400"}}) {
    vbf::ui::type(p.txtNumber[5], c.af);
    EXPECT_EQ(p.txtSirkaRamu.text(), c.mm) << c.af;
    EXPECT_EQ(p.lblSirka.caption(), std::string("prům. šířka rámu b = ") + c.mm + " mm") << c.af;
  }
  vbf::ui::choose(p.cmbZadaniU, 1);
  p.txtNumber[5].setText("1");  // the box is out of reach with the declared value; a value set there derives nothing
  EXPECT_EQ(p.txtSirkaRamu.text(), "400");
  host.expectMsgBox(vbf::Contains("Na formuláři č. 1 nejsou buď"), vbf::MsgResult::Yes);  // the areas no longer add up
  ASSERT_TRUE(p.unload());
}

TEST_F(WindowTypePageTest, ToolsMenuOffersOptionsWithoutTheTaskSettingsAndNoAuxiliaryCalculation) {
  builder.add<rec::WindowTypeRecordLayout>(Window("Okno jih"));
  auto& p = Open();
  EXPECT_FALSE(p.skeleton().mnuPomuckyItem[5].enabled());
  bool restricted = false;
  host.onModal("frmVolby", [&restricted](vbf::Form& f) {
    restricted = !dynamic_cast<shell::frmVolby&>(f).chkJmeno.enabled();
    (void)f.unload();
  });
  vbf::ui::menu(p.skeleton().mnuPomuckyItem[8]);
  EXPECT_TRUE(restricted);
  ASSERT_TRUE(p.unload());
}

}  // namespace
}  // namespace pages

namespace pages {
namespace {

TEST_F(WindowTypePageTest, ListMarksTypesWithoutUAndUnusedNamesTwice) {
  auto used = Window("Okno A");
  used.set_f32("Used", 1);
  builder.add<rec::WindowTypeRecordLayout>(used);
  builder.add<rec::WindowTypeRecordLayout>(Window(" okno a "));  // named by the same opening: used too
  builder.add<rec::WindowTypeRecordLayout>(Window("Okno D"));
  builder.add<rec::WindowTypeRecordLayout>(Window("OKNO d"));  // unused twins
  auto noU = Window("Okno B");
  noU.set_f32("Used", 1), noU.set_f32("Uw", 0);
  builder.add<rec::WindowTypeRecordLayout>(noU);
  builder.add<rec::WindowTypeRecordLayout>(Window("Okno C"));
  builder.add_to_zone<rec::TransparentRecordLayout>(1).set_text("WindowTypeName", "OKNO A");
  builder.add_to_zone<rec::TransparentRecordLayout>(1).set_text("WindowTypeName", "Okno B");
  auto& p = Open();
  std::vector<std::string> icons;
  for (int n = 1; n <= p.skeleton().list.itemCount(); ++n) icons.push_back(p.skeleton().list.item(n).smallIcon);
  EXPECT_EQ(icons, (std::vector<std::string>{"9", "9", "7", "7", "7", "4"}));
  // Each mark a row can carry has its picture in the list's images, so the desktop shows it.
  ASSERT_NE(p.skeleton().list.smallIcons, nullptr);
  for (const char* mark : {"4", "7", "9"}) EXPECT_NE(p.skeleton().list.smallIcons->find(mark), nullptr) << mark;
}

TEST_F(WindowTypePageTest, TwinFieldsOpenTheHelpTopicOfTheFirstGlazing) {
  builder.add<rec::WindowTypeRecordLayout>(Window("Okno"));
  auto& p = Open();
  const std::pair<int, const char*> twins[] = {{3, "488"}, {9, "488"},  {13, "488"}, {4, "259"}, {10, "259"},
                                               {14, "259"}, {7, "493"}, {15, "493"}, {8, "257"}, {16, "257"},
                                               {20, "494"}, {22, "625"}};
  for (const auto& [i, tag] : twins) EXPECT_EQ(p.txtNumber[i].tag(), tag) << "txtNumber " << i;
  EXPECT_EQ(p.txtString.tag(), "503");
  EXPECT_EQ(p.optTyp[3].tag(), "487");
}

TEST_F(WindowTypePageTest, ListDescribesStoredCodesOfEitherEdition) {
  const std::pair<const char*, const char*> cases[] = {
      {"WinExtSl11", "okno se sklonem do 45° z vytáp. prostoru do exteriéru podle ČSN 730540-2 (2011)"},
      {"WinExtSl22", "výplň otvoru z vytápěného prostoru do exteriéru se sklonem do 60° podle ČSN 730540-2 (2022)"},
      {"WinDoHUu22", "výplň otvoru z vytápěného k nevytápěnému prostoru sousedícímu převážně s exteriérem podle ČSN "
                     "730540-2 (2022)"},
      {"Neznamy", ""}};
  builder.add<rec::WindowTypeRecordLayout>(Window("Aktualni"));  // the current form is shown, not listed
  for (const auto& [code, _] : cases) {
    auto r = Window(code);
    r.set_text("TypeCode", code);
    builder.add<rec::WindowTypeRecordLayout>(r);
  }
  auto& p = Open();
  for (int n = 0; n < 4; ++n) EXPECT_EQ(p.skeleton().list.item(n + 2).subItem(4), cases[n].second) << cases[n].first;
}

}  // namespace
}  // namespace pages

namespace pages {
namespace {

TEST_F(WindowTypePageTest, TheValueDialogTakesACatalogueWindowAndKeepsCommasOutOfNames) {
  {
    frmChange absent(rt, ',', {});
    host.expectMsgBox(vbf::Contains("Katalog konstrukcí KatKci32.mdb není ve zvoleném adresáři!"));
    absent.TakeFromCatalogue();
  }
  frmChange dialog(rt, ',', [] { return std::optional(CatalogueValues{{"Nazev", "Okno z katalogu"}, {"Uw", "0.9"}, {"gW", "0,5"}}); });
  EXPECT_TRUE(dialog.cmdKatalog.flatBorder());
  dialog.TakeFromCatalogue();
  EXPECT_EQ(dialog.txtNazev.text(), "Okno z katalogu");
  EXPECT_EQ(dialog.txtNumber[0].text(), "0,9");
  EXPECT_EQ(dialog.txtNumber[1].text(), "0,5");
  dialog.show();
  dialog.txtNazev.setText(" Okno, pasted ");
  (void)dialog.txtNazev.setFocus();
  host.expectMsgBox(vbf::Contains("čárky"));
  (void)dialog.txtNumber[0].setFocus();
  EXPECT_EQ(dialog.txtNazev.text(), "Okno");
  dialog.txtNumber[0].setText("abc");
  (void)dialog.txtNumber[1].setFocus();
  EXPECT_EQ(dialog.txtNumber[0].text(), "0,00");
  (void)dialog.unload();
}

// Showing the first form at loading keeps the interior temperature and the focus where they were;
// moving to another form starts its requirement display at 20 °C again with the focus in the name.
// The standard-size U gets its unit only while it is a positive number.
TEST_F(WindowTypePageTest, NavigationResetsTheInteriorTemperatureAndTheStandardUShowsItsUnit) {
  builder.add<rec::WindowTypeRecordLayout>(Window("Okno A"));
  builder.add<rec::WindowTypeRecordLayout>(Window("Okno B"));
  auto& p = Open();
  EXPECT_EQ(p.lblTim.caption(), "20");
  p.lblTim.setCaption("15");
  ASSERT_TRUE(p.txtNumber[0].setFocus());
  p.GoToNextForm();
  EXPECT_EQ(p.txtString.text(), "Okno B");
  EXPECT_EQ(p.lblTim.caption(), "20");
  EXPECT_EQ(p.activeControl(), &p.txtString);
  struct Case { const char* caption; const char* shown; };
  for (const Case& c : {Case{"0", ""}, Case{"", ""}, Case{"  1,4 ", "1,4 W/(m2K)"}}) {
    SCOPED_TRACE(c.caption);
    p.lblUstand.setCaption(c.caption);
    EXPECT_EQ(p.lblUst.caption(), c.shown);
  }
}

// The warning about a small glazing share of a declared-value conversion is that of the type shown:
// it comes with a type whose glazing is below 70 % of the window and goes with the next type.
TEST_F(WindowTypePageTest, TheSmallGlazingShareWarningFollowsTheTypeShown) {
  const auto Converted = [](const char* name, float ag) {
    auto r = Window(name);
    r.set_i16("StandardSizeMethod", 1);
    r.set_f32("ConversionAg", ag), r.set_f32("ConversionUg", 1.1f), r.set_f32("MakerUw", 1.2f);
    return r;
  };
  builder.add<rec::WindowTypeRecordLayout>(Converted("Malé zasklení", 0.5f));
  builder.add<rec::WindowTypeRecordLayout>(Converted("Velké zasklení", 1.5f));
  builder.add<rec::WindowTypeRecordLayout>(Window("Bez přepočtu"));
  auto& p = Open();
  for (const bool warned : {true, false, false, true}) {
    SCOPED_TRACE(p.txtString.text());
    EXPECT_EQ(p.Label3[0].visible(), warned);
    EXPECT_EQ(p.Label3[1].visible(), warned);
    if (p.CurrentForm() < 3) p.GoToNextForm();
    else p.GoToFirstForm();
  }
  ASSERT_TRUE(p.unload());
}

}  // namespace
}  // namespace pages

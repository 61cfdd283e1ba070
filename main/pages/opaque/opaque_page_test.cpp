// The opaque page headless: blank and show-then-store parity, the net area from the openings placed in
// a construction, the orientation and requirement rules, inclusion with its openings, copies without
// openings and the closing's checks.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "common/records/record_file.h"
#include "common/string_table.h"
#include "main/calculators/frm_plocha.h"
#include "main/calculators/frm_urq_urc.h"
#include "main/calculators/reductionfactor/frm_calc_b.h"
#include "main/pages/opaque/construction_type_list.h"
#include "main/pages/opaque/frm_filebox3.h"
#include "main/pages/opaque/opaque_openings.h"
#include "main/pages/opaque/opaque_page_fixture.h"
#include "main/taskstore/task_naming.h"
#include "main/ui/requirement_values.h"
#include "main/shell/options_dialog.h"
#include "main/pages/openings/frm_filebox4_redux.h"
#include "main/pages/openings/frm_select_win_id.h"
#include "common/records/window_type_record.h"
#include "platform/forms/focus.h"
#include "platform/forms/keys.h"
#include "platform/forms/runtime.h"
#include "platform/forms/ui.h"
#include "platform/text/fixed_text.h"
#include "testsupport/headless_host.h"
#include "testsupport/typed_back.h"
#include "testsupport/tab_walk.h"

namespace pages::opaque {
namespace {

namespace rec = common::records;
using rec::OpaqueRecord;
using vbf::Contains;

class OpaquePageTest : public testsupport::HeadlessTest, protected OpaqueTaskFixture {
 protected:
  OpaquePageTest() {
    state.options.CheckFormsOnClose = false;
    state.options.CheckLimits = true;
  }
  frmFilebox3& Open(const std::string& file, FixedShadingHooks shading = {}, const PageOpeners* openers = nullptr) {
    zone.setTxtFN(file);
    OpaquePageContext c = ReadOpaquePageContext(base(), 1);
    if (calculationType) c.calculationType = *calculationType;
    c.zonePage = &zone;
    c.openers = openers;
    c.fixedShading = std::move(shading);
    page = std::make_unique<frmFilebox3>(rt, pageServices, std::move(c));
    page->show();
    host.idle();
    return *page;
  }
  std::vector<OpaqueRecord> Records(const std::string& file) const {
    return *rec::read_records<rec::OpaqueRecordLayout>(file);
  }
  std::vector<rec::TransparentRecord> Openings() const {
    return *rec::read_records<rec::TransparentRecordLayout>(openingFile());
  }
  std::unique_ptr<frmFilebox3> page;
  std::optional<int> calculationType;  // unset: the task's own
};

TEST_F(OpaquePageTest, BlankAndShownFormsStoreTheirRecordsUnchanged) {
  for (const bool implicit : {false, true}) {
    state.options.ImplicitShadingWalls = implicit;
    Open(base() + "S02");  // no file yet: one blank form
    EXPECT_TRUE(page->IsFormEmpty());
    const auto blank = page->bufferAs<OpaqueRecord>();
    EXPECT_TRUE(std::ranges::equal(blank.bytes(), rec::new_opaque_record(implicit).bytes())) << implicit;
    EXPECT_EQ(page->cmbTypZadaniPlochy.listIndex(), 1);
    EXPECT_EQ(page->txtFh.text(), implicit ? "0,75" : "1,00");
    page.reset();
    std::filesystem::remove(base() + "S02");
  }

  auto before = Records(opaqueFile());
  before[0].set_f32("ReservedValues", 3, 0.123456f);  // reserved and result fields are carried as read
  before[1].set_f32("HeatTransferCoefficient", 8.5f);
  before[1].set_f32("UValue", 0.1234567f);  // more decimals than the box shows
  ASSERT_TRUE(rec::write_records<rec::OpaqueRecordLayout>(opaqueFile(), before));
  Open(opaqueFile());
  page->GoToNextForm();
  page->GoToFirstForm();
  EXPECT_TRUE(page->unload());
  const auto after = Records(opaqueFile());
  ASSERT_EQ(after.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i)
    for (std::size_t b = 0; b < rec::OpaqueRecordLayout::kLength; ++b)
      ASSERT_EQ(after[i].bytes()[b], before[i].bytes()[b]) << "record " << i << " byte " << b;
}

// Showing a stored form: openings listed in index order without free or zero slots, an orientation
// not given shown (and then stored) as the first one, a record of the previous format without its sky
// view factor, and a required U of 0 leaving the value the requirement code gives.
TEST_F(OpaquePageTest, ShowingAStoredFormAppliesTheRulesForOldAndPartialValues) {
  struct Case {
    const char* tag;
    float slope;
    const char* sky;
  };
  for (const Case& c : {Case{"2020", 0, "1,0"}, Case{"2020", 90, "0,5"}, Case{"", 0, "0,3"}}) {
    auto records = Records(opaqueFile());
    for (std::size_t i = 0; i < 100; ++i) records[0].set_f32("OpeningNumbers", -1, i);
    records[0].set_f32("OpeningNumbers", 8, 0), records[0].set_f32("OpeningNumbers", 0, 1);
    records[0].set_f32("OpeningNumbers", 7, 3);
    records[1].set_text("VersionTag", c.tag);
    records[1].set_f32("Slope", c.slope), records[1].set_f32("SkyViewFactor", 0.3f);
    records[1].set_i16("Orientation", 9);
    records[1].set_f32("RequiredUN20", 0);
    ASSERT_TRUE(rec::write_records<rec::OpaqueRecordLayout>(opaqueFile(), records));
    Open(opaqueFile());
    ASSERT_EQ(page->cmbCislaOken.listCount(), 2);
    EXPECT_EQ(page->cmbCislaOken.list(0), "8");
    EXPECT_EQ(page->cmbCislaOken.list(1), "7");
    page->GoToNextForm();
    EXPECT_EQ(page->activeControl(), &page->txtJmeno);
    EXPECT_EQ(page->cmbOrient.listIndex(), 0);
    EXPECT_EQ(page->bufferAs<OpaqueRecord>().i16("Orientation"), 0);
    EXPECT_EQ(page->txtFsky.text(), c.sky) << c.tag << " " << c.slope;
    EXPECT_EQ(page->txtUN.text(), "0,24");  // what the flat roof's code gives
    page.reset();
  }
  auto empty = rec::new_opaque_record(false);
  EXPECT_TRUE(rec::is_form_empty(empty));
  empty.set_f32("UValue", 0.000001f);
  EXPECT_FALSE(rec::is_form_empty(empty));
}

TEST_F(OpaquePageTest, TheChangeChoiceFrameFollowsTheScreenResolution) {
  for (const auto& [dpi, height] : {std::pair{72, 339}, std::pair{110, 325}, std::pair{144, 315}}) {
    host.screenInfo().dpi = dpi;
    Open(opaqueFile());
    EXPECT_EQ(page->Shape5[5].height(), height) << dpi;
    EXPECT_TRUE(page->unload());
    page.reset();
  }
}

// The page's texts stand before any form is shown: the lists at their first positions (the requirement
// type chosen by none), the 2011 requirement codes only, the openings list's columns wider than the list
// with the ids at its right end, and a tools menu of the three commands the page has.
TEST_F(OpaquePageTest, TheTextsAndListsStandBeforeAFormIsShown) {
  zone.setTxtFN(opaqueFile());
  OpaquePageContext c = ReadOpaquePageContext(base(), 1);
  c.zonePage = &zone;
  frmFilebox3 fresh(rt, pageServices, std::move(c));
  EXPECT_EQ(fresh.cmbTypZadaniPlochy.text(), "hrubá plocha a výplně otvorů (dynamická vazba)");
  EXPECT_EQ(fresh.cmbMenenaKce.text(), "neměněná konstrukce / není relevantní");
  EXPECT_EQ(fresh.cmbOrient.text(), "Východ");
  EXPECT_EQ(fresh.cmbOrient.listCount(), 9);
  EXPECT_EQ(fresh.cmbTyp.listIndex(), -1);
  ASSERT_EQ(fresh.cmbTyp.listCount(), 25);
  ASSERT_EQ(fresh.cmbTyp_KOD.listCount(), 25);
  EXPECT_EQ(fresh.cmbTyp_KOD.list(23), "CoolCham11");
  EXPECT_EQ(fresh.cmbTyp_KOD.list(24), "IndivInput");
  EXPECT_EQ(fresh.cmbTyp.list(24), "obecný typ konstrukce (vlastní zadání)");
  ASSERT_EQ(fresh.WList.columnCount(), 6);
  double widths = 0;
  for (int k = 1; k <= 6; ++k) widths += fresh.WList.column(k).width;
  EXPECT_NEAR(widths / fresh.WList.width(), 1.44, 0.01);
  EXPECT_EQ(fresh.WList.column(5).text + fresh.WList.column(6).text, "ID1ID2");
  ASSERT_EQ(fresh.skeleton().list.columnCount(), 13);
  EXPECT_EQ(fresh.skeleton().list.column(9).text, "U,rq,ČSN [W/(m2K)]");
  EXPECT_EQ(fresh.ToolKatKci.toolTipText() + "|" + fresh.ToolKatDet.toolTipText(),
            "Katalog konstrukcí|Katalog tepelných vazeb");
  std::vector<std::string> tools;
  for (int i : fresh.skeleton().mnuPomuckyItem.indexes())
    if (fresh.skeleton().mnuPomuckyItem[i].visible() && fresh.skeleton().mnuPomuckyItem[i].caption() != "-")
      tools.push_back(fresh.skeleton().mnuPomuckyItem[i].caption());
  EXPECT_EQ(tools, (std::vector<std::string>{"Kontextová nápověda", "Pomocný výpočet", "Možnosti"}));
}

TEST_F(OpaquePageTest, TheListShowsEachConstruction) {
  Open(opaqueFile());
  const vbf::ListItem& wall = page->skeleton().list.item(1);
  EXPECT_EQ(wall.text, "Obvodová stěna ");
  EXPECT_EQ(wall.subItem(1), "Jih");
  EXPECT_EQ(wall.subItem(2), "10,0 x 2,0 m");
  EXPECT_EQ(wall.subItem(3), "3");
  EXPECT_EQ(wall.subItem(4), "14,60 m2");
  EXPECT_EQ(wall.subItem(5), "0,250");
  EXPECT_EQ(wall.subItem(7), "0,30");
  EXPECT_EQ(wall.smallIcon, "4");
  // Each mark a line can carry has its picture in the list's images, so the desktop shows it.
  ASSERT_NE(page->skeleton().list.smallIcons, nullptr);
  for (const char* mark : {"4", "16", "17"}) EXPECT_NE(page->skeleton().list.smallIcons->find(mark), nullptr) << mark;
  const vbf::ListItem& roof = page->skeleton().list.item(2);
  EXPECT_EQ(roof.subItem(1), "Horizont");
  EXPECT_EQ(roof.subItem(2), "---");
  EXPECT_EQ(roof.subItem(3), "---");
  EXPECT_EQ(roof.subItem(12), "nad obývacím pokojem");
  // Reference values by the zone's temperature and the reference level.
  struct Case {
    double theta;
    int level;
    double uref;
  };
  for (const Case& c : {Case{20, 0, 0.30}, Case{20, 1, 0.21}, Case{15, 0, 0.3 * 16 / 11}, Case{10, 0, 0.525},
                        Case{30, 0, 0.225}, Case{4, 0, 0.525}})
    EXPECT_NEAR(ReferenceU(0.3, c.level, c.theta), c.uref, 1e-6) << c.theta << " " << c.level;
}

// The selected row follows the fields as the user edits them: it counts the openings listed, included
// or not, the size columns need the gross-area method, and the mark and colour follow completeness and
// inclusion (a row once grey stays so until the list is rebuilt).
TEST_F(OpaquePageTest, TheSelectedRowFollowsTheFieldsAsTheyAreEdited) {
  ASSERT_TRUE(SetOpeningIncluded(host, openingFile(), 8, false));
  Open(opaqueFile());
  vbf::ListView& list = page->skeleton().list;
  EXPECT_EQ(list.item(1).subItem(3), "2");  // the list read from the file counts included openings only
  page->txtKomentar.setText("  severní kout ");
  EXPECT_EQ(list.item(1).subItem(3), "3");
  EXPECT_EQ(list.item(1).subItem(12), "severní kout");
  page->txtUN.setText("0,2");
  EXPECT_EQ(list.item(1).subItem(6), "0,20");
  EXPECT_EQ(list.item(1).subItem(7), "0,20");
  page->chkPevnePrekazky.setValue(1);
  EXPECT_EQ(list.item(1).subItem(10), "ano");
  page->cmbMenenaKce.setListIndex(2);
  EXPECT_EQ(list.item(1).subItem(11), "ano + NZÚ");
  page->txtU.setText("0");
  EXPECT_EQ(list.item(1).subItem(5), "---");
  EXPECT_EQ(list.item(1).smallIcon, "17");
  page->txtU.setText("0,25");
  EXPECT_EQ(list.item(1).smallIcon, "4");
  page->cmbTypZadaniPlochy.setListIndex(0);  // a typed net area: no size, no openings count
  EXPECT_EQ(list.item(1).subItem(2), "---");
  EXPECT_EQ(list.item(1).subItem(3), "---");
  EXPECT_EQ(list.item(1).subItem(4), "16,40 m2");  // the included opening stays deducted
  page->chkZahrnout.setValue(0);
  EXPECT_EQ(list.item(1).smallIcon, "16");
  const vbf::Color grey{0x00AAAAAA};
  EXPECT_EQ(list.item(1).foreColor, grey);
  EXPECT_EQ(list.item(1).subItemForeColors, std::vector<vbf::Color>(12, grey));
  host.expectMsgBox(Contains("aktivovat i výplně otvorů"), vbf::MsgResult::No);
  page->chkZahrnout.setValue(1);
  EXPECT_EQ(list.item(1).smallIcon, "4");
  EXPECT_EQ(list.item(1).foreColor, grey);
  page.reset();
}

TEST_F(OpaquePageTest, TheNetAreaFollowsTheOpeningsPlacedInTheConstruction) {
  Open(opaqueFile());
  ASSERT_EQ(page->WList.itemCount(), 2);
  EXPECT_EQ(page->WList.item(1).subItem(3), "3,60");
  EXPECT_EQ(page->WList.item(2).subItem(3), "1,80");
  EXPECT_EQ(page->txtA.text(), "14,60");
  page->txtSirka.setText("1");  // openings larger than the gross area: 0 on light red
  EXPECT_EQ(page->txtHrPlocha.text(), "2,00");
  EXPECT_EQ(page->txtA.text(), "0,00");
  EXPECT_EQ(page->txtA.backColor(), vbf::Color{0x008080FF});
  page->cmbTypZadaniPlochy.setListIndex(0);  // typed net area: the normal background comes back
  EXPECT_EQ(page->txtA.backColor(), vbf::Color{0x80000005});
  EXPECT_TRUE(page->txtA.enabled());
  EXPECT_FALSE(page->txtSirka.enabled());
  // The typed area offers the subtraction of chosen openings; the placed ones stay listed, greyed out.
  EXPECT_TRUE(page->cmdOkna.visible() && page->cmdOkna.enabled());
  EXPECT_FALSE(page->cmdEdit.enabled() || page->WList.enabled() || page->txtVyska.enabled());
  EXPECT_EQ(page->WList.backColor(), vbf::Color{0x8000000F});
  EXPECT_EQ(page->WList.itemCount(), 2);
  // Switching to the gross area with no size keeps the net area as width x 1.
  page->txtSirka.setText("0");
  page->txtVyska.setText("0");
  page->txtA.setText("12,5");
  page->cmbTypZadaniPlochy.setListIndex(1);
  EXPECT_EQ(page->txtSirka.text(), "12,5");
  EXPECT_EQ(page->txtVyska.text(), "1");
  EXPECT_EQ(page->txtA.text(), "7,10");  // 12.50 less 3.60 and 1.80
  EXPECT_FALSE(page->txtA.enabled() || page->cmdOkna.visible() || page->cmdOkna.enabled());
  EXPECT_TRUE(page->cmdEdit.enabled() && page->WList.enabled() && page->txtVyska.enabled());
  EXPECT_EQ(page->WList.backColor(), vbf::Color{0x80000005});
  // Unticking the construction takes its openings out of the calculation, without a question.
  page->chkZahrnout.setValue(0);
  for (const auto& o : Openings()) EXPECT_EQ(o.i16("IncludeInCalculation"), 0);
  EXPECT_EQ(page->WList.item(1).subItem(3), "0,00");
  EXPECT_EQ(page->txtA.text(), "12,50");
  const vbf::Color grey{0x00AAAAAA};  // an opening out of the calculation is drawn grey in every column
  EXPECT_EQ(page->WList.item(1).foreColor, grey);
  EXPECT_EQ(page->WList.item(1).subItemForeColors, std::vector<vbf::Color>(5, grey));
  // Ticking it again asks; No leaves the openings out.
  host.expectMsgBox(Contains("aktivovat i výplně otvorů"), vbf::MsgResult::No);
  page->chkZahrnout.setValue(1);
  for (const auto& o : Openings()) EXPECT_EQ(o.i16("IncludeInCalculation"), 0);
  host.expectMsgBox(Contains("aktivovat i výplně otvorů"), vbf::MsgResult::Yes);
  page->chkZahrnout.setValue(0);
  page->chkZahrnout.setValue(1);
  for (const auto& o : Openings()) EXPECT_EQ(o.i16("IncludeInCalculation"), 1);
  EXPECT_EQ(page->WList.item(1).foreColor, vbf::Color{0x80000008});
  page.reset();
}

// A task brought from a system that ignores letter case carries its files in other letters: the page
// reads them (the openings placed in the wall, the construction types) and stores into them, with no
// second file under the written name beside them.
TEST_F(OpaquePageTest, FilesInOtherLettersAreReadAndStoredWithoutASecondFile) {
  namespace fs = std::filesystem;
  fs::rename(opaqueFile(), dir.path() / "DUM.s01");
  fs::rename(openingFile(), dir.path() / "dum.o01");
  fs::rename(base() + "DT6", dir.path() / "dum.dt6");
  Open(taskstore::ZoneFilePath(base(), 'S', 1));  // as the zone page hands it over
  ASSERT_EQ(page->WList.itemCount(), 2);
  EXPECT_EQ(page->txtA.text(), "14,60");  // 20 m2 less the two window groups
  EXPECT_EQ(page->txtJmeno.listIndex(), 0);
  EXPECT_EQ(page->txtU.text(), "0,250");
  page->txtSirka.setText("11");
  page->txtSirka.LostFocus();
  EXPECT_EQ(page->txtA.text(), "16,60");
  EXPECT_TRUE(page->unload());
  page.reset();
  EXPECT_FLOAT_EQ(Records((dir.path() / "DUM.s01").string())[0].f32("TotalWidth"), 11.0f);
  for (const char* written : {"Dum.S01", "Dum.O01", "Dum.DT6"})
    EXPECT_FALSE(fs::exists(dir.path() / written)) << written;
}

// The net area typed back after a store (the opening editor stores the form before it opens) is what
// the page closes with, not the area that store wrote.
TEST_F(OpaquePageTest, ANetAreaTypedBackAfterAStoreIsStored) {
  Open(opaqueFile());
  page->cmbTypZadaniPlochy.setListIndex(0);
  ASSERT_EQ(page->txtA.text(), "14,60");
  testsupport::ExpectTypedBackValueStored(*page, page->txtA, "12,5", 12.5f, 14.6f,
                                          [this] { return Records(opaqueFile())[0].f32("NetSurface"); });
  page.reset();
}

TEST_F(OpaquePageTest, AnOpeningFileThatWillNotOpenOffersTheFileErrorAndThenSaysSo) {
  if (::geteuid() == 0) GTEST_SKIP() << "root ignores permissions";
  Open(opaqueFile());
  ASSERT_EQ(page->WList.itemCount(), 2);
  namespace fs = std::filesystem;
  fs::permissions(openingFile(), fs::perms::owner_read);
  // Each row: the shared file-error prompt, given up, then the page's own message.
  for (int row = 0; row < 2; ++row) {
    host.expectMsgBox(vbf::MsgResult::OK);
    host.expectMsgBox(Contains("Nelze otevřít soubor se vstupními daty"), vbf::Icon{vbf::MsgIcon::Critical});
  }
  page->chkZahrnout.setValue(0);
  ASSERT_EQ(page->WList.itemCount(), 2);  // a file the page may not write is still listed
  // One it may not read either: the list is rebuilt after the same retry offer and message, and empty.
  fs::permissions(openingFile(), fs::perms::none);
  host.expectMsgBox(vbf::MsgResult::OK);
  host.expectMsgBox(Contains("Nelze otevřít soubor se vstupními daty"), vbf::Icon{vbf::MsgIcon::Critical});
  page->RebuildOpeningList();
  EXPECT_EQ(page->WList.itemCount(), 0);
  fs::permissions(openingFile(), fs::perms::owner_read | fs::perms::owner_write);
  for (const auto& o : Openings()) EXPECT_EQ(o.i16("IncludeInCalculation"), 1);
  page.reset();
}

TEST_F(OpaquePageTest, OpeningRowsAndCountsFindAnIdWithinAHundredth) {
  const std::vector<float> ids = {7, 7.004f, 7.02f, 8, 8};
  const auto rows = ReadOpeningRows(host, openingFile(), ids, ',');
  ASSERT_EQ(rows.size(), 4u);  // 7.02 is no opening; 8 listed twice gives two rows
  EXPECT_EQ(rows[0].dimensions, "1,50 x 1,20");
  EXPECT_EQ(rows[0].count, "2");
  EXPECT_EQ(CountIncludedOpenings(host, openingFile(), 7.005f), 2);
  EXPECT_EQ(CountIncludedOpenings(host, openingFile(), 7.02f), 0);
  EXPECT_TRUE(SetOpeningIncluded(host, openingFile(), 8, false));
  EXPECT_EQ(CountIncludedOpenings(host, openingFile(), 8), 0);
  EXPECT_EQ(ReadOpeningRows(host, openingFile(), {8}, ',')[0].area, "0,00");
  OpeningFileState state{};
  EXPECT_TRUE(ReadOpeningRows(host, base() + "O07", ids, ',', &state).empty());
  EXPECT_EQ(state, OpeningFileState::Absent);
  EXPECT_EQ(OpeningFileOf(base() + "S03").string(), base() + "O03");
}

TEST_F(OpaquePageTest, OrientationRules) {
  Open(opaqueFile());
  // The openings face south: turning the wall asks (a question, no beep), No keeps the orientation and
  // the openings.
  const int beeps = host.beeps();
  host.expectMsgBox(Contains("vymaže se seznam oken"), vbf::MsgResult::No);
  page->cmbOrient.setListIndex(4);
  EXPECT_EQ(host.beeps(), beeps);
  EXPECT_EQ(page->cmbOrient.listIndex(), 2);
  EXPECT_EQ(page->WList.itemCount(), 2);
  host.expectMsgBox(Contains("vymaže se seznam oken"), vbf::MsgResult::Yes);
  page->cmbOrient.setListIndex(4);  // west: the right fin note
  EXPECT_EQ(page->WList.itemCount(), 0);
  EXPECT_EQ(page->txtA.text(), "20,00");
  EXPECT_TRUE(page->cmdFinP.visible());
  EXPECT_FALSE(page->cmdFinL.visible());
  page->cmbOrient.setListIndex(8);  // horizontal: slope 0, no detailed shading
  EXPECT_EQ(page->txtSklon.text(), "0,0");
  EXPECT_EQ(page->chkStineni.value(), 0);
  EXPECT_FALSE(page->chkStineni.enabled());
  page->cmbOrient.setListIndex(6);
  EXPECT_EQ(page->txtSklon.text(), "90,0");
  EXPECT_FALSE(page->cmdFinP.visible());
  page->GatherFormControls();
  EXPECT_TRUE(rec::placed_opening_numbers(page->bufferAs<OpaqueRecord>()).empty());
  page.reset();
}

// With the net area typed, turning a wall away from its openings drops them without asking and leaves the
// typed area alone; a slope that is neither 0 nor 90 survives every orientation.
TEST_F(OpaquePageTest, TurningAWallWithATypedNetAreaDropsItsOpeningsSilently) {
  Open(opaqueFile());
  page->cmbTypZadaniPlochy.setListIndex(0);
  page->txtA.setText("12,5");
  page->txtSklon.setText("45");
  page->cmbOrient.setListIndex(6);  // no message box is expected
  EXPECT_EQ(page->cmbOrient.listIndex(), 6);
  EXPECT_EQ(page->WList.itemCount(), 0);
  EXPECT_EQ(page->txtA.text(), "12,5");
  page->cmbOrient.setListIndex(8);
  EXPECT_EQ(page->txtSklon.text(), "45");
  EXPECT_FALSE(page->chkStineni.enabled());
  page->cmbOrient.setListIndex(7);  // north-east: the left fin note only
  EXPECT_EQ(page->txtSklon.text(), "45");
  EXPECT_TRUE(page->cmdFinL.visible());
  EXPECT_FALSE(page->cmdFinP.visible());
  page->GatherFormControls();
  EXPECT_TRUE(rec::placed_opening_numbers(page->bufferAs<OpaqueRecord>()).empty());
  page.reset();
}

// The share of the sky follows the slope as (1 + cos β) / 2: a 35° roof face sees 0,91 of it.
TEST_F(OpaquePageTest, TheSkyViewFactorFollowsTheSlope) {
  Open(opaqueFile());
  page->GoToNextForm();  // the roof: no openings to lose when a type turns the orientation
  struct Case {
    const char *slope, *factor;
    int picture, excludedPicture;  // wall, pitched roof or flat roof
  };
  const Case cases[] = {{"35", "0,91", 5, 6}, {"90", "0,5", 0, 2}, {"0", "1,0", 3, 4}, {"80", "0,59", 0, 2},
                        {"15", "0,98", 5, 6}, {"45", "0,85", 5, 6}};
  const auto shown = [this] {
    int k = -1;
    for (int i : page->Image1.indexes())
      if (page->Image1[i].visible()) k = k == -1 ? i : -2;
    return k;
  };
  for (const Case& c : cases) {
    page->chkZahrnout.setValue(1);
    page->txtSklon.setText(c.slope);
    EXPECT_EQ(page->txtFsky.text(), c.factor) << c.slope;
    EXPECT_EQ(shown(), c.picture) << c.slope;
    page->chkZahrnout.setValue(0);
    EXPECT_EQ(shown(), c.excludedPicture) << c.slope;
  }
  page->chkZahrnout.setValue(1);
  page->txtJmeno.setListIndex(1);  // a type taken over recomputes it from the slope shown
  page->txtFsky.setText("0,3");
  page->txtJmeno.setListIndex(0);
  EXPECT_EQ(page->txtFsky.text(), "0,85");
  page.reset();
}

TEST_F(OpaquePageTest, FixedObstaclesSwitchTheirTabsAndFactors) {
  Open(opaqueFile());
  page->chkPevnePrekazky.setValue(1);  // the wall: geometry, no warning with the gross area
  EXPECT_TRUE(page->chkStineni.enabled());
  EXPECT_EQ(page->SSTab10.tab(), 0);
  EXPECT_FALSE(page->SSTab10.tabEnabled(4));
  page->cmbTypZadaniPlochy.setListIndex(0);
  page->chkStineni.setValue(0);  // factors
  EXPECT_EQ(page->SSTab10.tab(), 4);
  EXPECT_TRUE(page->txtFh.enabled());
  host.expectMsgBox(Contains("rozměry stíněné konstrukce"));
  page->chkStineni.setValue(1);  // geometry with a typed net area: the dimensions are only estimated
  page->txtFh.setText("0,5");
  page->chkPevnePrekazky.setValue(0);
  EXPECT_EQ(page->chkStineni.value(), 1);
  EXPECT_FALSE(page->chkStineni.enabled());
  EXPECT_FALSE(page->SSTab10.enabled());
  EXPECT_EQ(page->txtFh.text(), "1,00");
  EXPECT_FALSE(page->txtFh.enabled());
  page->chkSeg[3].setValue(1);
  EXPECT_EQ(page->Shape7[3].fillColor, vbf::Color{0x00000040});
  page->GoToNextForm();  // the roof: no detailed input for a horizontal construction
  page->chkPevnePrekazky.setValue(1);
  EXPECT_EQ(page->chkStineni.value(), 0);
  EXPECT_FALSE(page->chkStineni.enabled());
  EXPECT_TRUE(page->SSTab10.tabEnabled(4));
  EXPECT_EQ(page->skeleton().list.item(2).subItem(10), "ano");
  page.reset();
}

// Clearing the obstacles from the factors input ticks the detailed input again; the factors' tab stays
// the selected and enabled one of the switched-off tab control.
TEST_F(OpaquePageTest, ClearingObstaclesFromTheFactorsKeepsTheirTabEnabled) {
  Open(opaqueFile());
  page->chkPevnePrekazky.setValue(1);
  page->chkStineni.setValue(0);
  page->chkPevnePrekazky.setValue(0);
  EXPECT_EQ(page->chkStineni.value(), 1);
  EXPECT_EQ(page->SSTab10.tab(), 4);
  EXPECT_TRUE(page->SSTab10.tabEnabled(4));
  EXPECT_FALSE(page->SSTab10.tabEnabled(0));
  EXPECT_FALSE(page->SSTab10.enabled());
  page.reset();
}

// Each obstacle sketch follows what is typed into its dimensions; the buildings need both of theirs.
TEST_F(OpaquePageTest, ObstacleSketchesFollowTheTypedDimensions) {
  Open(opaqueFile());
  page->chkPevnePrekazky.setValue(1);
  const vbf::Color red{64}, teal{0x00808000u}, face{0x8000000Fu};
  auto typed = [this](vbf::TextBox& box, const char* text) {
    (void)box.setFocus();
    box.setText(text);
    (void)page->txtKomentar.setFocus();
  };
  typed(page->txtmDimA, "0,8");
  EXPECT_EQ(page->Shape5[0].fillColor, red);
  typed(page->txtmDimA, "");
  EXPECT_EQ(page->txtmDimA.text(), "0,00");
  EXPECT_EQ(page->Shape5[0].fillColor, face);
  EXPECT_FALSE(page->cmdmDimA.visible());
  typed(page->txtlDimA, "0,5");
  typed(page->txtpDimB, "2");  // a distance alone changes no sketch
  for (int i : {3, 4}) EXPECT_EQ(page->Shape4[i].fillColor, red) << i;
  for (int i : {7, 8}) EXPECT_EQ(page->Shape4[i].fillColor, face) << i;
  typed(page->txtoDimA, "5");
  typed(page->txtoDimB, "0");
  EXPECT_EQ(page->Shape4[12].fillColor, face);
  typed(page->txtoDimB, "3");
  EXPECT_EQ(page->Shape4[12].fillColor, red);
  for (int i : {13, 15, 17}) EXPECT_EQ(page->Shape4[i].fillColor, teal) << i;
  page.reset();
}

// A set from the catalogue fills the page's obstacle fields (the left wall's distance comes before its
// projection in the catalogue, the right wall's after), the page's reactions run, and saving hands the
// fields back; a flat roof asks for sets without detailed obstacles.
TEST_F(OpaquePageTest, FixedShadingSetsGoIntoAndOutOfTheObstacleFields) {
  FixedShadingInputs set;
  set.obstacles = 1, set.detailed = 1;
  set.numbers = {1, 1, 1, 1.2f, 0.3f, 0.4f, 0.9f, 0.7f, 0.2f, 15, 6};
  set.sectors = {0, 1, 1, 0, 0, 0, 0, 1};
  std::vector<bool> asked;
  std::optional<FixedShadingInputs> saved;
  Open(opaqueFile(), {[&saved](const FixedShadingInputs& in) { saved = in; },
                      [&](bool horizontal) -> std::optional<FixedShadingInputs> {
                        asked.push_back(horizontal);
                        return set;
                      }});
  host.expectMsgBox(Contains("rozměry stíněné konstrukce"));  // the wall's area is typed: a page reaction
  page->cmdVlozitStandStineni.Click();
  const std::pair<vbf::TextBox*, const char*> fields[] = {
      {&page->txtmDimA, "1,2"}, {&page->txtmDimB, "0,3"}, {&page->txtlDimB, "0,4"}, {&page->txtlDimA, "0,9"},
      {&page->txtpDimA, "0,7"}, {&page->txtpDimB, "0,2"}, {&page->txtoDimB, "15"},  {&page->txtoDimA, "6"}};
  for (const auto& [box, text] : fields) EXPECT_EQ(box->text(), text) << box->name();
  EXPECT_EQ(page->chkSeg[2].value(), 1);
  EXPECT_EQ(page->Shape7[2].fillColor, vbf::Color{0x00000040});   // the sector's reaction ran
  EXPECT_EQ(page->Shape4[12].fillColor, vbf::Color{0x00000040});  // the buildings' sketch too
  EXPECT_TRUE(page->SSTab10.tabEnabled(0));
  page->txtmDimA.setText("2,5");
  page->cmdDefinovatStandStineni.Click();
  ASSERT_TRUE(saved);
  set.numbers[kOverhangProjection] = 2.5f;
  EXPECT_EQ(*saved, set);
  page->GoToNextForm();  // the roof
  page->cmdVlozitStandStineni.Click();
  EXPECT_EQ(asked, (std::vector<bool>{false, true}));
  page.reset();
}

TEST_F(OpaquePageTest, RequirementValuesFollowTheCodeAndTheZoneTemperature) {
  Open(opaqueFile());
  page->txtJmeno.setListIndex(-1);
  page->cmbTyp.setListIndex(-1);
  page->cmbTyp.setListIndex(0);  // WallExtH11
  EXPECT_EQ(page->txtUN.text(), "0,30");
  EXPECT_EQ(page->txtUrq.text(), "0,30");
  EXPECT_EQ(page->txtUrc.text(), "0,25");
  EXPECT_FALSE(page->txtUN.enabled());
  EXPECT_TRUE(page->imgLock[1].visible() && page->imgLock[2].visible() && page->imgLock[3].visible());
  zone.txtNumTexts[0] = "15";
  page->cmbTyp.setListIndex(-1);
  page->cmbTyp.setListIndex(0);
  EXPECT_EQ(page->txtUN.text(), "0,30");
  EXPECT_NE(page->txtUrq.text(), "0,30");
  page->cmbTyp.setListIndex(24);  // IndivInput: typed by the user under calculation type 0
  EXPECT_EQ(page->cmbTyp_KOD.text(), "IndivInput");
  EXPECT_EQ(page->txtUN.text(), "");
  EXPECT_TRUE(page->txtUN.enabled());
  EXPECT_FALSE(page->imgLock[1].visible() || page->imgLock[2].visible() || page->imgLock[3].visible());
  page.reset();
  // Under another calculation type the values of a general construction are neither computed nor typed.
  OpaquePageContext c = ReadOpaquePageContext(base(), 1);
  c.zonePage = &zone;
  c.calculationType = 1;
  page = std::make_unique<frmFilebox3>(rt, pageServices, std::move(c));
  page->show();
  host.idle();
  page->cmbTyp.setListIndex(24);
  EXPECT_EQ(page->txtUN.text() + page->txtUrq.text() + page->txtUrc.text(), "");
  EXPECT_FALSE(page->txtUN.enabled() || page->txtUrq.enabled() || page->txtUrc.enabled());
  EXPECT_TRUE(page->imgLock[1].visible() && page->imgLock[2].visible() && page->imgLock[3].visible());
  page.reset();
}

// The required-U aid opens on the entry and wall option of the construction's code, preset with the
// zone page's temperature, and writes the three values back only when confirmed.
TEST_F(OpaquePageTest, TheRequirementAidOpensOnTheCodesEntryAndHandsBackItsValues) {
  Open(opaqueFile());
  page->cmbTyp.setListIndex(7);  // WallAttL11
  page->cmbTyp_KOD.setListIndex(7);
  page->txtUN.setEnabled(true);
  zone.txtNumTexts[0] = "";
  struct Seen {
    int entry = -1;
    bool light = false;
    std::string interior;
  } seen;
  bool confirm = false;
  host.onModal("frmUrq_Urc", [&](vbf::Form& f) {
    auto& d = dynamic_cast<calculators::frmUrq_Urc&>(f);
    seen = {d.cmbTyp.listIndex(), d.optE3[1].value(), d.txtTiM.text()};
    if (!confirm) return d.cmdZrusit.Click();
    d.lblUN20.setCaption("0,3");
    d.lblUpoz.setCaption("0,3");
    d.lblUdop.setCaption("0,25");
    d.cmdOK.Click();
  });
  const auto aid = [this] {
    ASSERT_TRUE(page->txtUN.setFocus());
    vbf::ui::menu(page->skeleton().mnuPomuckyItem[3]);
  };
  page->txtUN.setText("0,45");
  aid();
  EXPECT_EQ(seen.entry, 3);
  EXPECT_TRUE(seen.light);
  EXPECT_EQ(seen.interior, "0,0");
  EXPECT_EQ(page->txtUN.text(), "0,45");  // cancelled: nothing taken
  confirm = true;
  aid();
  EXPECT_EQ(page->txtUN.text(), "0,30");
  EXPECT_EQ(page->txtUrq.text(), "0,30");
  EXPECT_EQ(page->txtUrc.text(), "0,25");
  page.reset();
}

// The area and b calculators fill the focused box: an area returned with a point comes in the locale's
// notation, b with two decimals; the zone page's temperature goes over as it stands, an empty box
// included; a cancelled calculator changes nothing.
TEST_F(OpaquePageTest, TheAreaAndFactorBAidsFillTheFocusedBox) {
  Open(opaqueFile());
  const auto aid = [this](vbf::TextBox& box) {
    box.setEnabled(true);
    ASSERT_TRUE(box.setFocus());
    vbf::ui::menu(page->skeleton().mnuPomuckyItem[3]);
  };
  std::string area = "12.5";
  host.onModal("frmPlocha", [&area](vbf::Form& f) {
    dynamic_cast<calculators::frmPlocha&>(f).lblPlocha.setCaption(area);
    f.hide();
  });
  for (vbf::TextBox* box : {&page->txtA, &page->txtHrPlocha}) {
    area = "12.5";
    aid(*box);
    EXPECT_EQ(box->text(), "12,5") << box->name();
    area = "-100";
    aid(*box);
    EXPECT_EQ(box->text(), "12,5") << box->name();
  }
  struct Seen {
    std::string acting, prevailing;
  } seen;
  std::string b = "0.4567";
  host.onModal("frmCalcB", [&](vbf::Form& f) {
    auto& calc = dynamic_cast<calculators::frmCalcB&>(f);
    seen = {calc.txtNumber[0].text(), calc.txtNumber[1].text()};
    calc.lblObjem.setCaption(b);
    calc.hide();
  });
  zone.txtNumTexts[0] = "21,5";
  aid(page->txtB1);
  EXPECT_EQ(seen.acting, "21,5");
  EXPECT_EQ(seen.prevailing, "21,5");
  EXPECT_EQ(page->txtB1.text(), "0,46");
  zone.txtNumTexts[0] = "";
  b = "-100";
  aid(page->txtB1);
  EXPECT_EQ(seen.acting, "");
  EXPECT_EQ(seen.prevailing, "");
  EXPECT_EQ(page->txtB1.text(), "0,46");
  page.reset();
}

// The options from this page: the task-related parts are locked, and so is the default of fixed
// obstacles for new opaque constructions, which the page itself applies; that for openings is not.
TEST_F(OpaquePageTest, TheOptionsLockTheWallShadingDefault) {
  Open(opaqueFile());
  bool shown = false;
  host.onModal("frmVolby", [&shown](vbf::Form& f) {
    auto& options = dynamic_cast<shell::frmVolby&>(f);
    shown = true;
    EXPECT_FALSE(options.chkStineniSten.enabled());
    EXPECT_TRUE(options.chkStineni.enabled());
    EXPECT_FALSE(options.chkDatum.enabled());
    EXPECT_FALSE(options.SSTab2.enabled());
    f.hide();
  });
  vbf::ui::menu(page->skeleton().mnuPomuckyItem[7]);
  EXPECT_TRUE(shown);
  // The obstacles' B dimensions share one help topic.
  EXPECT_EQ(page->txtlDimB.tag(), "366");
  EXPECT_EQ(page->txtoDimB.tag(), "366");
  page.reset();
}

// The types offered are those whose U can be determined, in file order, with the values a pick takes
// over by the type's version; a partial record at the end of the file is not read.
TEST_F(OpaquePageTest, TheTypeListOffersTheTypesWithAUAndTheirValues) {
  namespace r = common::records;
  const auto layered = [](const char* name, const char* version, const char* code, float rse, float emissivity) {
    auto t = r::new_composition_record();
    t.set_text("Nazev", name);
    t.set_text("Verze", version);
    t.set_text("KodTypu", code);
    t.set_f32("Rsi", 0.13f);
    t.set_f32("Rse", rse);
    t.set_f32("Emisivita", emissivity);
    t.set_i16("Pouzit", 1, 0);
    t.set_f32("D", 0.2f, 0);
    t.set_f32("La", 1.0f, 0);
    t.set_i16("Pouzit", 1, 15);  // beyond the fifteen layers that count
    t.set_f32("D", 1.0f, 15);
    t.set_f32("La", 0.1f, 15);
    return t;
  };
  auto noU = DirectType("Bez U", 0.0f, "WallExtH11");
  std::vector<r::CompositionRecord> types{layered("  ", "", "", 0.13f, 0.0f), noU,
                                          layered("Podlaha", "v2020", "FloorExt11", 0.10f, 1.0f),
                                          layered("Střecha", "v2020", "RoofFlat22", 0.03f, 1.0f),
                                          DirectType("Stěna", 0.3f, "WallExtH11"), DirectType("Stěna", 0.4f, "WallExtL11")};
  types[5].set_text("Verze", "v2023");  // the newer tag carries its code and absorptance as "v2022" does
  // A correction may take a U from the layers below 0: the type is offered all the same.
  types.push_back(layered("Opravená", "v2022", "WallExtH11", 0.04f, 0.9f));
  types.back().set_f32("DeltaU", -3.0f);
  ASSERT_TRUE(rec::write_records<rec::CompositionRecordLayout>(base() + "DT6", types));
  std::ofstream(base() + "DT6", std::ios::binary | std::ios::app) << std::string(100, '\0');
  const std::vector<ConstructionTypeEntry> list = LoadConstructionTypes(base());
  ASSERT_EQ(list.size(), 6u);
  struct Expected {
    const char* name;
    int record;
    float u, emissivity, absorptance;
    bool doubleSkin;
    const char* code;
  };
  const Expected expected[] = {{"Konstrukce č. 1", 1, 1.0f / 0.46f, 0.9f, 0.6f, true, "IndivInput"},
                               {"Podlaha", 3, 1.0f / 0.43f, 0.0f, 0.0f, false, "FloorExt11"},
                               {"Střecha", 4, 1.0f / 0.36f, 2.884f, 0.6f, false, "RoofFlat22"},
                               {"Stěna", 5, 0.3f, 0.93f, 0.7f, false, "WallExtH11"},
                               {"Stěna", 6, 0.4f, 0.93f, 0.7f, false, "WallExtL11"},
                               {"Opravená", 7, 1.0f / 0.37f - 3.0f, 0.9f, 0.6f, false, "WallExtH11"}};
  for (std::size_t k = 0; k < list.size(); ++k) {
    const Expected& e = expected[k];
    EXPECT_EQ(list[k].name, e.name) << k;
    EXPECT_EQ(list[k].record, e.record) << k;
    EXPECT_NEAR(list[k].u, e.u, 0.0006f) << k;
    EXPECT_NEAR(list[k].emissivity, e.emissivity, 0.001f) << k;
    EXPECT_NEAR(list[k].absorptance, e.absorptance, 1e-6f) << k;
    EXPECT_EQ(list[k].doubleSkin, e.doubleSkin) << k;
    EXPECT_EQ(list[k].code, e.code) << k;
  }
  EXPECT_EQ(list[0].un20, 0.0f);  // a type without a version stores no U,N,20
  EXPECT_EQ(FindConstructionTypeIndex(list, " Stěna "), 4);  // the later of two equal names
  EXPECT_EQ(FindConstructionTypeIndex(list, "stěna"), -1);
  // The page offers the same names and a pick takes the entry's values.
  Open(opaqueFile());
  ASSERT_EQ(page->txtJmeno.listCount(), 6);
  EXPECT_EQ(page->txtJmeno.list(0), "Konstrukce č. 1");
  page->GoToNextForm();  // the roof, horizontal, with no openings
  page->txtJmeno.setListIndex(1);
  EXPECT_EQ(page->lblEmisivita.caption(), "0,00");
  EXPECT_EQ(page->txtAlfa.text(), "0,00");
  page->txtJmeno.setListIndex(2);
  EXPECT_EQ(page->lblEmisivita.caption(), "2,88");
  EXPECT_EQ(page->txtAlfa.text(), "0,60");
  // Picking the first of two types named alike brings the later one's values, the ones the stored name
  // gives back when the construction is shown again.
  page->txtJmeno.setListIndex(3);
  EXPECT_EQ(page->txtU.text(), "0,400");
  EXPECT_EQ(page->cmbTyp_KOD.text(), "WallExtL11");
  page.reset();
}

TEST_F(OpaquePageTest, APickedTypeSetsItsValuesOrientationAndShading) {
  namespace r = common::records;
  auto floor = DirectType("Podlaha nad exteriérem", 0.2f, "FloorExt11");
  floor.set_f32("UN20", 0.24f);
  floor.set_i16("ZmenaNZU", 3);
  auto types = *rec::read_records<rec::CompositionRecordLayout>(base() + "DT6");
  types.push_back(floor);
  // A wall whose own U,N,20 lies within 0.001 of its code's 0.30 as the type list writes it (0,301).
  auto close = DirectType("Stěna blízká požadavku", 0.28f, "WallExtH11");
  close.set_f32("UN20", 0.3012f);
  close.set_i16("ZmenaNZU", 2);
  types.push_back(close);
  ASSERT_TRUE(rec::write_records<rec::CompositionRecordLayout>(base() + "DT6", types));
  state.options.ImplicitShadingWalls = true;
  Open(opaqueFile());
  page->GoToNextForm();  // the roof, horizontal, with no openings
  page->txtFh.setText("0");
  page->txtJmeno.setListIndex(0);  // a wall: east, the default shading of walls
  EXPECT_EQ(page->cmbOrient.listIndex(), 0);
  EXPECT_EQ(page->txtFh.text(), "0,75");
  EXPECT_TRUE(page->cmbMenenaKce.enabled());
  page->txtJmeno.setListIndex(2);  // a floor above the outside: horizontal, unshaded, no sky
  EXPECT_EQ(page->cmbOrient.listIndex(), 8);
  EXPECT_EQ(page->txtFh.text(), "0,00");
  EXPECT_EQ(page->txtFsky.text(), "0,0");
  EXPECT_EQ(page->txtUN.text(), "0,24");
  EXPECT_EQ(page->cmbMenenaKce.listIndex(), 2);  // the type's indicator 3 fixes the choice
  EXPECT_FALSE(page->cmbMenenaKce.enabled());
  EXPECT_FALSE(page->Label1.enabled());
  EXPECT_FALSE(page->Shape5[5].visible());
  page->txtJmeno.setListIndex(3);  // the code's value stays; the type's indicator 2: unchanged, fixed
  EXPECT_EQ(page->txtUN.text(), "0,30");
  EXPECT_EQ(page->cmbOrient.listIndex(), 0);
  EXPECT_EQ(page->cmbMenenaKce.text(), "neměněná konstrukce / není relevantní");
  EXPECT_FALSE(page->cmbMenenaKce.enabled());
  page->txtJmeno.setListIndex(1);  // the roof type stays horizontal
  EXPECT_EQ(page->txtU.text(), "0,160");
  EXPECT_EQ(page->txtAlfa.text(), "0,70");
  EXPECT_EQ(page->cmbTyp_KOD.text(), "RoofFlat11");
  EXPECT_EQ(page->cmbOrient.listIndex(), 8);
  page->Toolbar1.ButtonMenuClick(page->Toolbar1.button("ADD").menu("Clear"));  // no type: its fallback
  EXPECT_EQ(page->txtU.text(), "0,000");
  EXPECT_EQ(page->txtAlfa.text(), "0,60");
  EXPECT_EQ(page->lblEmisivita.caption(), "0,00");
  EXPECT_EQ(page->cmbTyp.listIndex(), -1);
  EXPECT_EQ(page->cmbMenenaKce.listIndex(), 0);
  EXPECT_TRUE(page->cmbMenenaKce.enabled());
  EXPECT_TRUE(page->Shape5[5].visible());
  page->txtAlfa.setText("0,80");
  page->Toolbar1.ButtonMenuClick(page->Toolbar1.button("ADD").menu("Clear"));  // still none: the fallback again
  EXPECT_EQ(page->txtAlfa.text(), "0,60");
  page.reset();
}

// The type tool bar's "S0x" opens the type page on the construction's type; the construction then takes
// its type again by the name it had, and a type renamed only in the type file leaves it without one.
TEST_F(OpaquePageTest, TheTypePageOpensOnTheConstructionsTypeAndItsChangesComeBack) {
  namespace fs = std::filesystem;
  std::vector<PageHandOver> handed;
  bool rename = false;
  PageOpeners openers;
  openers.Register("frmFilebox22", [&](const std::string& task, const PageHandOver& h) {
    handed.push_back(h);
    if (rename) {
      auto types = *rec::read_records<rec::CompositionRecordLayout>(task + "DT6");
      types[0].set_text("Nazev", "Obvodová stěna nová");
      EXPECT_TRUE(rec::write_records<rec::CompositionRecordLayout>(task + "DT6", types));
    }
    return PageShown{};
  });
  state.options.DataChangeCheck = true;
  Open(opaqueFile(), {}, &openers);
  const auto s0x = [this] { page->Toolbar1.ButtonMenuClick(page->Toolbar1.button("ADD").menu("S0x")); };
  s0x();  // nothing changed there
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_EQ(handed[0].typeName, "Obvodová stěna");
  EXPECT_EQ(handed[0].typeNumber, 1);
  EXPECT_FALSE(globals.InputDataChanged);
  EXPECT_EQ(page->txtJmeno.listIndex(), 0);
  EXPECT_EQ(page->txtU.text(), "0,250");
  rename = true;
  s0x();
  EXPECT_TRUE(globals.InputDataChanged);
  EXPECT_FALSE(fs::exists(base().substr(0, base().size() - 1) + "_dt6.tst"));
  EXPECT_EQ(page->txtJmeno.listIndex(), -1);  // the old name is gone and the page file has no new one
  EXPECT_EQ(page->txtU.text(), "0,000");
  EXPECT_EQ(page->txtJmeno.listCount(), 2);
  EXPECT_EQ(page->txtJmeno.list(0), "Obvodová stěna nová");
  page.reset();
}

// A type file that cannot be opened: its message, no type page, and the construction as it was.
TEST_F(OpaquePageTest, ATypeFileThatCannotBeOpenedShowsNoTypePageAndKeepsTheType) {
  namespace fs = std::filesystem;
  int shown = 0;
  PageOpeners openers;
  openers.Register("frmFilebox22", [&shown](const std::string&, const PageHandOver&) {
    ++shown;
    return PageShown{};
  });
  Open(opaqueFile(), {}, &openers);
  fs::remove(base() + "DT6");
  fs::create_directory(base() + "DT6");
  host.expectMsgBox(vbf::Title{common::str(28)});
  page->Toolbar1.ButtonMenuClick(page->Toolbar1.button("ADD").menu("S0x"));
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(page->txtJmeno.listIndex(), 0);
  EXPECT_EQ(page->txtU.text(), "0,250");
  page.reset();
  EXPECT_EQ(platform::text::trim_blanks(Records(opaqueFile())[0].text("TypeName")), "Obvodová stěna");
  EXPECT_FLOAT_EQ(Records(opaqueFile())[0].f32("UValue"), 0.25f);
  fs::remove(base() + "DT6");
}

TEST_F(OpaquePageTest, LeavingANumberBoxPullsItIntoRangeAndMarksWhatStaysOutside) {
  Open(opaqueFile());
  struct Case {
    vbf::TextBox frmFilebox3::*box;
    vbf::CommandButton frmFilebox3::*marker;
    const char *typed, *shown;
    bool marked;
  };
  const Case cases[] = {
      {&frmFilebox3::txtAlfa, &frmFilebox3::cmdAlfa, "1,5", "1,00", false},
      {&frmFilebox3::txtAlfa, &frmFilebox3::cmdAlfa, "-0,2", "0,00", false},
      {&frmFilebox3::txtB1, &frmFilebox3::cmdB1, "-1", "-1,00", true},
      {&frmFilebox3::txtB1, &frmFilebox3::cmdB1, "5", "5,00", false},
      {&frmFilebox3::txtSklon, &frmFilebox3::cmdSklon, "95", "95,0", true},
      {&frmFilebox3::txtSklon, &frmFilebox3::cmdSklon, "-5", "0,0", false},
      {&frmFilebox3::txtUN, &frmFilebox3::cmdUN, "0", "0,00", true},
      {&frmFilebox3::txtFh, &frmFilebox3::cmdFh, "1,5", "1,00", false},
      {&frmFilebox3::txtFc, &frmFilebox3::cmdFc, "1,5", "1,50", true},
      {&frmFilebox3::txtFf, &frmFilebox3::cmdFf, "-0,2", "-0,20", true},
      {&frmFilebox3::txtFsky, &frmFilebox3::cmdFsky, "2", "1,0", false},
      {&frmFilebox3::txtFsky, &frmFilebox3::cmdFsky, "0,333", "0,33", false},
      {&frmFilebox3::txtlDimB, &frmFilebox3::cmdlDimB, "75", "75,00", true},
      {&frmFilebox3::txtmDimA, &frmFilebox3::cmdmDimA, "-3", "0,00", false},
      {&frmFilebox3::txtB1, &frmFilebox3::cmdB1, "0,1", "0,10", false},
      {&frmFilebox3::txtSirka, &frmFilebox3::cmdSirka, "-2", "0,00", false},
      // The area is checked as it is shown: an empty box and 0.00004 both show 0,00, below 0.0001.
      {&frmFilebox3::txtA, &frmFilebox3::cmdA, "", "0,00", true},
      {&frmFilebox3::txtA, &frmFilebox3::cmdA, "0,00004", "0,00", true},
      {&frmFilebox3::txtA, &frmFilebox3::cmdA, "12,34567", "12,3457", false},
  };
  page->cmbTyp.setListIndex(24);  // individual input: the requirement boxes take typing
  page->chkPevnePrekazky.setValue(1);
  page->chkStineni.setValue(1);
  for (const Case& c : cases) {
    vbf::TextBox& box = (*page).*c.box;
    box.setEnabled(true);
    (void)box.setFocus();
    box.setText(c.typed);
    (void)page->txtKomentar.setFocus();
    EXPECT_EQ(box.text(), c.shown) << box.name() << " " << c.typed;
    EXPECT_EQ(((*page).*c.marker).visible(), c.marked) << box.name() << " " << c.typed;
    EXPECT_EQ(box.width(), c.marked ? 645 : 780) << box.name();
    // A further digit takes any marker away, and gives the box its full width back.
    box.setText(std::string(c.shown) + "1");
    EXPECT_FALSE(((*page).*c.marker).visible()) << box.name();
    EXPECT_EQ(box.width(), 780) << box.name();
  }
  // The auxiliary calculation and its tip are offered only from the boxes it serves.
  vbf::Menu& aid = page->skeleton().mnuPomuckyItem[3];
  EXPECT_FALSE(aid.enabled());
  (void)page->txtB1.setFocus();
  EXPECT_TRUE(aid.enabled());
  EXPECT_EQ(dynamic_cast<vbf::Label*>(page->findControl("pnlTip"))->caption(), "K dispozici je pomocný výpočet.");
  (void)page->txtSklon.setFocus();
  EXPECT_FALSE(aid.enabled());
  EXPECT_EQ(dynamic_cast<vbf::Label*>(page->findControl("pnlTip"))->caption(), "");
  // The openings list has no text to cut, copy or paste.
  ASSERT_TRUE(page->WList.setFocus());
  for (int i : {3, 4, 5}) EXPECT_FALSE(page->skeleton().mnuUpravyItem[i].enabled()) << i;
  (void)page->txtKomentar.setFocus();
  for (int i : {3, 4, 5}) EXPECT_TRUE(page->skeleton().mnuUpravyItem[i].enabled()) << i;
  // Enter in the comment hands the focus on and leaves the text as it was.
  page->txtKomentar.setText("jižní stěna");
  vbf::ui::keyToActiveControl(*page, 13);
  EXPECT_NE(page->activeControl(), &page->txtKomentar);
  EXPECT_EQ(page->txtKomentar.text(), "jižní stěna");
  page.reset();
}

// A marker goes with the correction of its value, whatever the box; left alone it stays until clicked,
// and the click warns only about a value still outside and hands the focus to the box only when the box
// takes it. The help window or the check switched off lets a value outside pass unmarked.
TEST_F(OpaquePageTest, AMarkerGoesWithACorrectionOrAClickThatWarnsOnlyWhileTheValueIsOutside) {
  Open(opaqueFile());
  page->chkPevnePrekazky.setValue(1);
  page->chkStineni.setValue(1);
  auto leave = [this](vbf::TextBox& box, const char* text) {
    (void)box.setFocus();
    box.setText(text);
    (void)page->txtKomentar.setFocus();
  };
  leave(page->txtB1, "6");
  ASSERT_TRUE(page->cmdB1.visible());
  EXPECT_EQ(page->txtB1.width(), 645);
  leave(page->txtB1, "2");
  EXPECT_FALSE(page->cmdB1.visible());
  EXPECT_EQ(page->txtB1.width(), 780);
  page->txtUN.setEnabled(true);
  leave(page->txtUN, "0");
  ASSERT_TRUE(page->cmdUN.visible());
  host.expectMsgBox(vbf::Title{common::str(1602)});
  vbf::ui::click(page->cmdUN);  // still outside: the click warns and takes the marker away
  EXPECT_FALSE(page->cmdUN.visible());
  EXPECT_EQ(page->txtUN.width(), 780);
  EXPECT_EQ(page->activeControl(), &page->txtUN);
  leave(page->txtmDimA, "50");
  EXPECT_FALSE(page->cmdmDimA.visible());
  leave(page->txtmDimA, "50,5");
  ASSERT_TRUE(page->cmdmDimA.visible());
  leave(page->txtmDimA, "20");
  EXPECT_FALSE(page->cmdmDimA.visible());
  EXPECT_EQ(page->txtmDimA.width(), 780);

  {
    vbf::Form help(rt, "frmHELP");
    help.load();
    page->chkStineni.setValue(0);  // the factors' tab
    leave(page->txtFc, "3");
    EXPECT_EQ(page->txtFc.text(), "3,00");
    EXPECT_FALSE(page->cmdFc.visible());
    (void)help.unload();
  }
  // A box's own calculator, while its window is loaded, lets a value outside pass unmarked; another
  // calculator's window does not.
  struct Calculator {
    const char* form;
    vbf::TextBox frmFilebox3::*box;
    vbf::CommandButton frmFilebox3::*marker;
    const char* outside;
    bool marked;
  };
  const Calculator calculators[] = {{"frmUrq_Urc", &frmFilebox3::txtUN, &frmFilebox3::cmdUN, "0", false},
                                    {"frmUrq_Urc_22", &frmFilebox3::txtUrq, &frmFilebox3::cmdUrq, "6", false},
                                    {"frmPlocha", &frmFilebox3::txtA, &frmFilebox3::cmdA, "0", false},
                                    {"frmCalcB", &frmFilebox3::txtB1, &frmFilebox3::cmdB1, "6", false},
                                    {"frmPlocha", &frmFilebox3::txtUN, &frmFilebox3::cmdUN, "0", true}};
  for (const Calculator& c : calculators) {
    vbf::Form calculator(rt, c.form);
    calculator.load();
    ((*page).*c.box).setEnabled(true);
    leave((*page).*c.box, c.outside);
    EXPECT_EQ(((*page).*c.marker).visible(), c.marked) << c.form << " " << ((*page).*c.box).name();
    (void)calculator.unload();
    ((*page).*c.box).setText("1");
  }
  state.options.CheckLimits = false;
  page->chkStineni.setValue(1);
  leave(page->txtoDimB, "80");
  EXPECT_EQ(page->txtoDimB.text(), "80,00");
  EXPECT_FALSE(page->cmdoDimB.visible());
  state.options.CheckLimits = true;

  leave(page->txtmDimB, "60");
  ASSERT_TRUE(page->cmdmDimB.visible());
  page->txtmDimB.setEnabled(false);
  host.expectMsgBox(Contains("rozměru či vzdálenosti stínící překážky"));
  vbf::ui::click(page->cmdmDimB);
  EXPECT_FALSE(page->cmdmDimB.visible());
  EXPECT_NE(page->activeControl(), &page->txtmDimB);
  page.reset();
}

TEST_F(OpaquePageTest, ANewOpeningFromAWindowTypeIsPlacedAndTheNetAreaDrops) {
  auto type = rec::new_window_type_record();
  type.set_text("TypeName", "Eurookno");
  type.set_f32("Uw", 1.1f), type.set_i16("UInputMode", 1);
  type.set_f32("Width", 1.2f), type.set_f32("Height", 1.5f);
  ASSERT_TRUE(rec::write_records<rec::WindowTypeRecordLayout>(base() + "DT7", std::vector{type}));
  Open(opaqueFile());
  host.onModal("frmSelectWinID", [this](vbf::Form& f) {
    auto& selection = dynamic_cast<openings::frmSelectWinID&>(f);
    EXPECT_EQ(selection.tickCount(), 2);
    host.onModal("frmFilebox4_redux", [this](vbf::Form& p) {
      auto& opening = dynamic_cast<openings::frmFilebox4_redux&>(p);
      EXPECT_EQ(opening.lblID.caption(), "9");  // after the largest id of the task's openings
      EXPECT_EQ(opening.Combo1.listIndex(), 2);
      opening.txtString.setListIndex(0);
      host.expectMsgBox(Contains("Chcete nově vytvořenou výplň otvoru použít"), vbf::MsgResult::Yes);
      (void)opening.unload();
    });
    vbf::ui::click(selection.cmdPridat);
    EXPECT_EQ(selection.tickCount(), 3);
    host.onModal("frmFilebox4_redux", [this](vbf::Form& p) {
      EXPECT_EQ(dynamic_cast<openings::frmFilebox4_redux&>(p).lblID.caption(), "10");
      host.expectMsgBox(Contains("Chcete nově vytvořenou výplň otvoru použít"), vbf::MsgResult::No);
      (void)p.unload();
    });
    vbf::ui::click(selection.cmdPridat);  // not inserted: the file as it was, the id used up all the same
    EXPECT_EQ(selection.tickCount(), 3);
    EXPECT_EQ(zone.openingId, 10.0f);
    vbf::ui::click(selection.cmdOK);
  });
  vbf::ui::click(page->cmdEdit);
  EXPECT_EQ(page->WList.itemCount(), 3);
  EXPECT_EQ(page->txtA.text(), "12,80");  // 14.60 less 1.20 x 1.50
  EXPECT_EQ(page->skeleton().list.item(1).subItem(3), "4");
  page->GoToNextForm();
  EXPECT_EQ(rec::placed_opening_numbers(Records(opaqueFile())[0]), (std::vector<float>{7, 8, 9}));
  page.reset();
}

// The new opening's junction psi are typed only where the zone lets them be: the zone page's box when
// the page was opened from it, else (from the task window) the zone's stored option.
TEST_F(OpaquePageTest, ANewOpeningTakesTheJunctionInputFromTheZonePageOrTheZonesRecord) {
  const struct {
    uint8_t stored;
    std::optional<bool> zonePage;
    bool enabled;
  } cases[] = {{0, std::nullopt, false}, {1, std::nullopt, true}, {0, true, true}, {1, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.stored) + " " + std::to_string(c.zonePage.value_or(2)));
    auto zones = *rec::read_records<rec::ZoneRecordLayout>(base() + "DT2");
    zones[0].set_u8("UmoznitZadaniPsi", c.stored);
    ASSERT_TRUE(rec::write_records<rec::ZoneRecordLayout>(base() + "DT2", zones));
    zone.umoznitZadaniPsi = c.zonePage;
    Open(opaqueFile());
    bool shown = false;
    host.onModal("frmSelectWinID", [&](vbf::Form& f) {
      auto& selection = dynamic_cast<openings::frmSelectWinID&>(f);
      host.onModal("frmFilebox4_redux", [&](vbf::Form& p) {
        auto& opening = dynamic_cast<openings::frmFilebox4_redux&>(p);
        shown = true;
        for (int i : {3, 4, 5}) EXPECT_EQ(opening.txtNumber[i].enabled(), c.enabled) << i;
        for (int i = 6; i <= 11; ++i) EXPECT_EQ(opening.Label2[i].enabled(), c.enabled) << i;
        host.expectMsgBox(Contains("Chcete nově vytvořenou výplň otvoru použít"), vbf::MsgResult::No);
        (void)opening.unload();
      });
      vbf::ui::click(selection.cmdPridat);
      vbf::ui::click(selection.cmdZrusit);
    });
    vbf::ui::click(page->cmdEdit);
    EXPECT_TRUE(shown);
    page.reset();
  }
}

// The b calculator of a new opening starts from the zone page's temperature box as it stands, as the
// calculator of the construction does.
TEST_F(OpaquePageTest, ANewOpeningsBCalculatorStartsFromTheZonePagesBox) {
  zone.txtNumTexts[0] = "22,25";
  Open(opaqueFile());
  std::string seen = "none";
  host.onModal("frmSelectWinID", [&](vbf::Form& f) {
    auto& selection = dynamic_cast<openings::frmSelectWinID&>(f);
    host.onModal("frmFilebox4_redux", [&](vbf::Form& p) {
      auto& opening = dynamic_cast<openings::frmFilebox4_redux&>(p);
      host.onModal("frmCalcB", [&](vbf::Form& c) {
        seen = dynamic_cast<calculators::frmCalcB&>(c).txtNumber[0].text();
        vbf::ui::click(dynamic_cast<calculators::frmCalcB&>(c).cmdZrusit);
      });
      ASSERT_TRUE(opening.txtNumber[13].setFocus());
      vbf::ui::menu(opening.mnuPomuckyItem[3]);
      host.expectMsgBox(Contains("Chcete nově vytvořenou výplň otvoru použít"), vbf::MsgResult::No);
      (void)opening.unload();
    });
    vbf::ui::click(selection.cmdPridat);
    vbf::ui::click(selection.cmdZrusit);
  });
  vbf::ui::click(page->cmdEdit);
  EXPECT_EQ(seen, "22,25");
  page.reset();
}

// The two opening commands refuse an opening file of an older layout, the net-area command also a
// missing one (the area stays, the box gets the focus); the note of a tempered-space code only tells.
TEST_F(OpaquePageTest, TheOpeningCommandsRefuseOldAndMissingOpeningFiles) {
  Open(opaqueFile());
  page->cmbTypZadaniPlochy.setListIndex(0);
  page->txtA.setText("20,00");
  {
    std::ofstream old(openingFile(), std::ios::binary | std::ios::app);
    old << "x";  // no longer a whole number of records
  }
  const std::string old_layout = "ve starém, již nepodporovaném formátu";
  host.expectMsgBox(vbf::Title("Upozornění"), Contains(old_layout), vbf::Icon{vbf::MsgIcon::Critical});
  vbf::ui::click(page->cmdOkna);
  EXPECT_EQ(page->txtA.text(), "20,00");
  page->cmbTypZadaniPlochy.setListIndex(1);
  const int openings = page->cmbCislaOken.listCount();
  host.expectMsgBox(vbf::Title("Upozornění"), Contains(old_layout));
  vbf::ui::click(page->cmdEdit);  // no selection dialog
  EXPECT_EQ(page->cmbCislaOken.listCount(), openings);

  std::filesystem::remove(openingFile());
  page->cmbTypZadaniPlochy.setListIndex(0);
  page->txtA.setText("20,00");
  (void)page->txtU.setFocus();
  host.expectMsgBox(vbf::Title("Upozornění"), vbf::Text("Data popisující okenní konstrukce nejsou zatím zadána. Tuto funkci nelze proto použít."));
  vbf::ui::click(page->cmdOkna);
  EXPECT_EQ(page->txtA.text(), "20,00");
  EXPECT_EQ(page->activeControl(), &page->txtA);

  int tempered = -1;
  for (int i = 0; i < page->cmbTyp_KOD.listCount(); ++i)
    if (page->cmbTyp_KOD.list(i) == "WallTemE11") tempered = i;
  ASSERT_GE(tempered, 0);
  page->cmbTyp.setListIndex(tempered);
  ASSERT_TRUE(page->cmdTemper.visible());
  EXPECT_EQ(page->cmbTyp.backColor(), vbf::Color{0x008080FF});
  host.expectMsgBox(vbf::Title("Upozornění na chybné zadání typu konstrukce"), Contains("\r\n\r\nVyberte prosím jinou konstrukci."),
                    vbf::Icon{vbf::MsgIcon::Exclamation});
  vbf::ui::click(page->cmdTemper);
  page->cmbTyp.setListIndex(0);
  EXPECT_FALSE(page->cmdTemper.visible());
  page.reset();
}

TEST_F(OpaquePageTest, CopiesClaimNoOpenings) {
  Open(opaqueFile());
  page->AddFormFromToolbar("Copy");
  page->GoToFirstForm();
  EXPECT_TRUE(page->unload());
  const auto records = Records(opaqueFile());
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(rec::placed_opening_numbers(records[0]).size(), 2u);
  EXPECT_TRUE(rec::placed_opening_numbers(records[1]).empty());
  EXPECT_EQ(records[1].text("TypeName").substr(0, 6), "Obvodo");
}

// A block copied beside the current form is not shown: without the openings its stored area, which the
// calculation takes, and its list row are the whole gross area all the same.
TEST_F(OpaquePageTest, ABlockCopyNeverOpenedHasItsGrossArea) {
  Open(opaqueFile());
  ASSERT_TRUE(page->InsertBlockAfter(true));
  ASSERT_EQ(page->CurrentForm(), 1);
  EXPECT_EQ(page->skeleton().list.item(2).subItem(4), "20,00 m2");
  EXPECT_TRUE(page->unload());
  const auto records = Records(opaqueFile());
  ASSERT_EQ(records.size(), 3u);
  ASSERT_EQ(records[0].i16("SurfaceInputMethod"), 1);
  ASSERT_LT(records[0].f32("NetSurface"), records[0].f32("GrossSurface"));
  EXPECT_FLOAT_EQ(records[1].f32("NetSurface"), records[0].f32("GrossSurface"));
}

// The copy's own row follows its fields, not the row of the wall it was copied from.
TEST_F(OpaquePageTest, ACopysListRowFollowsItsChangedSize) {
  Open(opaqueFile());
  page->AddFormFromToolbar("Copy");
  const int copy = page->CurrentForm();
  ASSERT_EQ(copy, 2);
  vbf::ListView& list = page->skeleton().list;
  list.setSelectedItem(nullptr);  // as the window's list leaves it after rebuilding its rows
  page->txtSirka.setText("12");
  EXPECT_EQ(list.item(copy).subItem(2), "12,0 x 2,0 m");
  EXPECT_EQ(list.item(copy).subItem(4), page->txtA.text() + " m2");
  EXPECT_EQ(list.item(1).subItem(4), "14,60 m2");
  page.reset();
}

TEST_F(OpaquePageTest, ClosingAsksAboutIncompleteConstructions) {
  state.options.CheckFormsOnClose = true;
  auto records = Records(opaqueFile());
  records[1].set_text("TypeName", "");
  records[1].set_f32("RequiredUN20", 0);
  ASSERT_TRUE(rec::write_records<rec::OpaqueRecordLayout>(opaqueFile(), records));
  Open(opaqueFile());
  host.expectMsgBox(Contains("Na formuláři č.  2 není vybrána skladba"), vbf::MsgResult::Yes);
  EXPECT_FALSE(page->CloseChecks());
  host.expectMsgBox(Contains("není vybrána skladba"), vbf::MsgResult::No);
  EXPECT_TRUE(page->CloseChecks());  // form 2 is out of the calculation and no longer asked about
  EXPECT_EQ(Records(opaqueFile())[1].i16("IncludeInCalculation"), 0);
  // An orientation that is not given stops every closing.
  records = Records(opaqueFile());
  records[1].set_i16("IncludeInCalculation", 1);
  records[1].set_text("TypeName", "Střecha");
  records[1].set_i16("Orientation", 9);
  records[1].set_f32("RequiredUN20", 0.24f);
  ASSERT_TRUE(page->pageFile()->write(2, records[1].bytes()));
  host.expectMsgBox(Contains("není zadána orientace"), vbf::MsgResult::OK);
  EXPECT_FALSE(page->CloseChecks());
  page.reset();
}

// The closing's questions about empty forms, a zero area and a missing U,N,20: with the checks on each
// is asked and No keeps the page open; Yes (or the checks off) takes the form out of the calculation
// and the page closes, nothing deleted. U,N,20 is not asked for under calculation types 1 and 2.
TEST_F(OpaquePageTest, ClosingAsksAboutEmptyFormsZeroAreasAndAMissingUN20) {
  struct Case {
    const char* name;
    bool checks;
    int calculationType;
    std::function<void(std::vector<OpaqueRecord>&)> change;  // nullptr: a new, empty file
    const char* question;                                    // nullptr: closes without a question
    std::vector<int16_t> included;                           // after closing
  };
  const Case cases[] = {
      {"empty file", true, 0, nullptr, "Formulář č. 1 je prázdný.", {0}},
      {"empty file, no checks", false, 0, nullptr, nullptr, {0}},
      {"zero area", true, 0, [](auto& r) { r[1].set_f32("NetSurface", 0); },
       "Na formuláři č. 2 je zadána nulová plocha konstrukce.", {1, 0}},
      {"zero area, no checks", false, 0, [](auto& r) { r[1].set_f32("NetSurface", 0); }, nullptr, {1, 0}},
      {"no U,N,20", true, 0, [](auto& r) { r[1].set_f32("RequiredUN20", 0); },
       "Pro konstrukci na formuláři č. 2 není zadán požadovaný součinitel prostupu tepla UN20.", {1, 1}},
      {"no U,N,20 under type 1", true, 1, [](auto& r) { r[1].set_f32("RequiredUN20", 0); }, nullptr, {1, 1}},
      {"no U,N,20 under type 2", true, 2, [](auto& r) { r[1].set_f32("RequiredUN20", 0); }, nullptr, {1, 1}},
  };
  const auto original = Records(opaqueFile());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state.options.CheckFormsOnClose = c.checks;
    calculationType = c.calculationType;
    std::string file = base() + "S02";
    std::filesystem::remove(file);
    if (c.change) {
      auto records = original;
      c.change(records);
      ASSERT_TRUE(rec::write_records<rec::OpaqueRecordLayout>(opaqueFile(), records));
      file = opaqueFile();
    }
    Open(file);
    if (c.question) {
      host.expectMsgBox(vbf::Title("Upozornění"), Contains(c.question), Contains("Chcete skutečně zavřít"),
                        vbf::MsgResult::No);
      EXPECT_FALSE(page->unload());
      host.expectMsgBox(Contains(c.question), vbf::MsgResult::Yes);
    }
    EXPECT_TRUE(page->unload());
    host.verifyDone();
    const auto after = Records(file);
    ASSERT_EQ(after.size(), c.included.size());
    for (std::size_t i = 0; i < after.size(); ++i)
      EXPECT_EQ(after[i].i16("IncludeInCalculation"), c.included[i]) << "form " << i + 1;
    page.reset();
  }
}

// A construction the store refuses (a U beyond any construction) stops the type page and the opening
// selection: the refusal is said once, nothing opens, the files keep what they held and the form what
// was typed. Closing asks whether to end anyway; ending says the refusal once and keeps the file.
TEST_F(OpaquePageTest, ARefusedStoreKeepsTheTypedConstructionShownInsteadOfGoingOn) {
  int typePages = 0;
  PageOpeners openers;
  openers.Register("frmFilebox22", [&typePages](const std::string&, const PageHandOver&) {
    ++typePages;
    return PageShown{};
  });
  Open(opaqueFile(), {}, &openers);
  const auto before = Records(opaqueFile());
  const auto openings = Openings();
  struct Case {
    const char* command;
    std::function<void()> run;
  };
  const Case cases[] = {
      {"the type page", [this] { page->Toolbar1.ButtonMenuClick(page->Toolbar1.button("ADD").menu("S0x")); }},
      {"the openings", [this] { vbf::ui::click(page->cmdEdit); }},
      {"close the page, not ending", [this] {
         host.expectMsgBox(Contains("Chcete přesto ukončit zadávání?"), vbf::MsgResult::No);
         EXPECT_FALSE(page->unload());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    page->txtU.setText("25");
    host.expectMsgBox(vbf::Title("Kontrola hodnot"));
    c.run();
    host.verifyDone();
    EXPECT_EQ(typePages, 0);
    EXPECT_TRUE(host.modalForms().empty());
    EXPECT_TRUE(page->loaded());
    EXPECT_EQ(page->txtU.text(), "25");
    EXPECT_EQ(Records(opaqueFile()), before);
    EXPECT_EQ(Openings(), openings);
  }
  host.expectMsgBox(vbf::Title("Kontrola hodnot"));
  host.expectMsgBox(Contains("Chcete přesto ukončit zadávání?"), vbf::MsgResult::Yes);
  EXPECT_TRUE(page->unload());
  EXPECT_EQ(Records(opaqueFile()), before);
}

// Tab goes down the page as it stands, the left column before the right one and the obstacles tab by
// tab, and Enter follows it: made in groups of a kind, the controls used to lead from the type to the
// area method, the change choice below and the orientation in the other column before the comment.
TEST_F(OpaquePageTest, TabAndEnterGoDownThePageAsItStands) {
  Open(opaqueFile());  // the south wall: gross area with its two windows
  page->chkPevnePrekazky.setValue(1);
  page->chkStineni.setValue(1);
  const auto walk = [this](int obstacle_tab) {
    page->SSTab10.setTab(obstacle_tab);
    EXPECT_TRUE(page->chkZahrnout.setFocus());
    return testsupport::TabWalk(*page, 60, "lstSeznam");
  };
  const std::vector<std::string> page_fields{
      "txtJmeno", "txtKomentar", "cmbTypZadaniPlochy", "txtSirka", "txtVyska", "txtHrPlocha", "cmdEdit", "WList",
      "txtU", "txtB1", "cmbMenenaKce", "cmbTyp", "cmbOrient", "txtAlfa", "txtSklon", "txtFsky", "chkPevnePrekazky",
      "chkStineni", "SSTab10"};
  const std::pair<int, std::vector<std::string>> cases[] = {
      {0, {"txtmDimA", "txtmDimB"}},
      {1, {"txtlDimA", "txtlDimB"}},
      {3, {"txtoDimA", "txtoDimB", "chkSeg(0)", "chkSeg(1)", "chkSeg(2)", "chkSeg(3)", "chkSeg(4)", "chkSeg(5)",
           "chkSeg(6)", "chkSeg(7)"}},
  };
  for (const auto& [tab, fields] : cases) {
    std::vector<std::string> expected = page_fields;
    expected.insert(expected.end(), fields.begin(), fields.end());
    for (const char* buttons : {"cmdVlozitStandStineni", "cmdDefinovatStandStineni"}) expected.push_back(buttons);
    EXPECT_EQ(walk(tab), expected) << tab;
  }
  ASSERT_TRUE(page->txtKomentar.setFocus());
  vbf::ui::key(*page, vbf::key::Return);
  EXPECT_EQ(page->activeControl(), &page->cmbTypZadaniPlochy);
  ASSERT_TRUE(page->txtB1.setFocus());
  vbf::ui::key(*page, vbf::key::Return);
  EXPECT_EQ(page->activeControl(), &page->cmbMenenaKce);
  page->unload();
}

}  // namespace
}  // namespace pages::opaque

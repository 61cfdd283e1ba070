// The unheated-space page headless: blank and show-then-store parity, the method switch, the type
// choice with its requirement values, openings placed in a construction and its net area, the row
// number the bridge tools act on, the ground-reduction calculator, the closing's checks (empty forms,
// orientations, the same space in several zones, rows without a type) and the page opened through the
// table of pages.
#include <gtest/gtest.h>

#include "main/ui/frm_cislo_radky.h"
#include "main/ui/frm_vloz_blok.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <tuple>

#include "common/number_mask.h"
#include "common/program_folder.h"
#include "common/string_table.h"
#include "common/records/curtain_wall_type_record.h"
#include "common/records/record_file.h"
#include "common/requirement_types.h"
#include "common/records/window_type_record.h"
#include "main/calculators/frm_urq_urc.h"
#include "main/catalogues/bridges/bridge_catalogue_test_support.h"
#include "main/catalogues/bridges/bridge_choice.h"
#include "main/dialogs/frm_help.h"
#include "main/ui/zone_solar_pages.h"
#include "main/pages/openings/frm_select_win_id_fb6.h"
#include "main/pages/servicedialogs/frm_objem.h"
#include "main/pages/unheated/unheated_space_page_fixture.h"
#include "main/pages/unheated/unheated_space_page_rules.h"
#include "main/registration/unheated_space_registration.h"
#include "main/shell/path_to_tbc.h"
#include "main/shell/user_settings.h"
#include "platform/forms/keys.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"

namespace pages::unheated {
namespace {

namespace fs = std::filesystem;
namespace rec = common::records;
using rec::UnheatedSpaceRecord;
using vbf::Contains;
using vbf::MsgResult;

class UnheatedSpacePageTest : public testsupport::HeadlessTest, protected UnheatedSpaceTaskFixture {
 protected:
  UnheatedSpacePageTest() {
    state.options.CheckFormsOnClose = false;
    state.options.ImplicitShading = false;
    state.options.ImplicitShadingWalls = true;
  }
  frmFilebox6& Open(const std::string& file, GroundReductionAsk ground = {}, int calculationType = 0) {
    auto c = Context(file);
    c.groundReduction = std::move(ground);
    c.calculationType = calculationType;
    c.openPage = [this](std::string_view p, const std::string& name) {
      opened.emplace_back(p, name);
      if (typePageFails) return false;
      if (onTypePage) onTypePage();
      return true;
    };
    page = std::make_unique<frmFilebox6>(rt, pageServices, std::move(c));
    page->show();
    host.idle();
    return *page;
  }
  static std::vector<UnheatedSpaceRecord> Records(const std::string& file) {
    return *rec::read_records<rec::UnheatedSpaceRecordLayout>(file);
  }
  // The fields whose bytes differ, "" when none does.
  static std::string Differences(const UnheatedSpaceRecord& a, const UnheatedSpaceRecord& b) {
    std::string out;
    for (const rec::Field& f : rec::UnheatedSpaceRecordLayout::kFields)
      for (std::size_t e = 0; e < f.count; ++e) {
        const std::size_t at = f.offset + e * f.element_bytes();
        if (!std::equal(a.bytes().begin() + at, a.bytes().begin() + at + f.element_bytes(), b.bytes().begin() + at))
          out += std::string(f.name) + "(" + std::to_string(e) + ") ";
      }
    return out;
  }
  void Write(const std::string& file, std::vector<UnheatedSpaceRecord> records) {
    ASSERT_TRUE(rec::write_records<rec::UnheatedSpaceRecordLayout>(file, records));
  }
  vbf::TextBox& Box(std::string_view name, int index) { return page->box(name, index); }
  std::unique_ptr<frmFilebox6> page;
  std::vector<std::pair<std::string, std::string>> opened;  // the type pages asked for
  std::function<void()> onTypePage;  // what the user does on the type page
  bool typePageFails = false;        // the type file cannot be opened: no type page
};

TEST(UnheatedSpaceTabs, TheItemTabUnderThePointer) {
  // Ten tabs on a strip of 9000 twips, seven to a row: 1286 twips each (9000 / 7 to the nearest twip).
  struct Case {
    vbf::Twips x, y, maxWidth;
    int tab;
  } cases[] = {{1285, 10, 0, 0}, {1286, 10, 0, 1}, {12859, 10, 0, 9}, {12860, 10, 0, -1},
               {100, 300, 0, -1}, {2500, 10, 1000, 2}};
  for (const Case& c : cases)
    EXPECT_EQ(TabUnderPointer(c.x, c.y, 300, c.maxWidth, 9000, 7, 10), c.tab) << c.x << "," << c.y;
}

// The current space's overview row: an included row counts where its U x A (x count) is above 0, a
// row included without a type name leaves the space incomplete whatever its values, and a side with
// nothing counted shows "---"; bridges and the space's name count for nothing.
TEST(UnheatedSpaceOverview, CountsAndCompletenessOfTheDetailedSpace) {
  const auto opaque = [](UnheatedSpaceRecord& r, const char* side, std::size_t n, const char* name, float a, float u) {
    if (std::string_view(side) == "_i") {
      r.set_i16("OpaqueInUse_i", 1, n), r.set_text("OpaqueName_i", name, n);
      r.set_f32("OpaqueA_i", a, n), r.set_f32("OpaqueU_i", u, n);
    } else {
      r.set_i16("OpaqueInUse_e", 1, n), r.set_text("OpaqueName_e", name, n);
      r.set_f32("OpaqueA_e", a, n), r.set_f32("OpaqueU_e", u, n);
    }
  };
  UnheatedSpaceRecord base = rec::new_unheated_space_record();
  base.set_i16("CalcMethod", 1);
  base.set_f32("SpaceInUse", 1.0f);
  opaque(base, "_i", 0, "Stena", 10, 0.3f);
  opaque(base, "_i", 4, "Strop", 20, 0.2f);
  opaque(base, "_e", 2, "Obvod", 15, 0.25f);
  base.set_i16("GlazedInUse_i", 1, 1);  // a named window row without a count is no opening counted
  base.set_text("GlazedName_i", "Okno", 1);
  base.set_f32("GlazedA_i", 2, 1), base.set_f32("GlazedU_i", 1.2f, 1), base.set_f32("GlazedCount_i", 0, 1);
  struct Case {
    const char* what;
    std::function<void(UnheatedSpaceRecord&)> edit;
    const char *interior, *exterior, *icon;
  } cases[] = {
      {"filled on both sides", [](UnheatedSpaceRecord&) {}, "2 (nepr.kce) + 0 (výplně)", "1 (nepr.kce) + 0 (výplně)", "4"},
      {"an included row without a name", [&](UnheatedSpaceRecord& r) { opaque(r, "_e", 5, "  ", 5, 1); },
       "2 (nepr.kce) + 0 (výplně)", "2 (nepr.kce) + 0 (výplně)", "16"},
      {"nothing outside", [](UnheatedSpaceRecord& r) { r.set_i16("OpaqueInUse_e", 0, 2); },
       "2 (nepr.kce) + 0 (výplně)", "---", "16"},
      {"a left-out row counts for nothing", [](UnheatedSpaceRecord& r) { r.set_i16("OpaqueInUse_i", 0, 4); },
       "1 (nepr.kce) + 0 (výplně)", "1 (nepr.kce) + 0 (výplně)", "4"},
      {"the window counted", [](UnheatedSpaceRecord& r) { r.set_f32("GlazedCount_i", 2, 1); },
       "2 (nepr.kce) + 1 (výplně)", "1 (nepr.kce) + 0 (výplně)", "4"},
      {"bridges and no space name", [](UnheatedSpaceRecord& r) {
         r.set_text("SpaceName", "");
         r.set_i16("BridgeInUse_e", 1, 0);
       }, "2 (nepr.kce) + 0 (výplně)", "1 (nepr.kce) + 0 (výplně)", "4"},
      {"left out", [](UnheatedSpaceRecord& r) { r.set_f32("SpaceInUse", 0.0f); },
       "2 (nepr.kce) + 0 (výplně)", "1 (nepr.kce) + 0 (výplně)", "19"},
  };
  for (const Case& c : cases) {
    UnheatedSpaceRecord r = base;
    c.edit(r);
    const OverviewRow row = OverviewOf(r, ',', false);
    EXPECT_EQ(row.interior, c.interior) << c.what;
    EXPECT_EQ(row.exterior, c.exterior) << c.what;
    EXPECT_EQ(row.icon, c.icon) << c.what;
    EXPECT_EQ(row.area + row.u + row.b, "---------") << c.what;
  }
  // The approximate construction named by a curtain-wall entry: the kind marker's two characters go.
  UnheatedSpaceRecord approx = rec::new_unheated_space_record();
  approx.set_f32("SpaceInUse", 1.0f);
  approx.set_text("ApproxTypeName", "° Fasáda jih");
  EXPECT_EQ(OverviewOf(approx, ',', false).name, " Fasáda jih");
}

TEST_F(UnheatedSpacePageTest, BlankAndShownFormsStoreTheirRecordsUnchanged) {
  Open(spaceFile(2));  // no file yet: one blank form, the detailed method, the space included
  EXPECT_EQ(page->cmbTypVyp.listIndex(), 1);
  EXPECT_EQ(Box("txtAlfa", 200).text(), "0,60");
  EXPECT_EQ(Box("txtFh", 200).text(), "0,75");  // walls shaded by default, openings not
  EXPECT_EQ(Box("txtFh", 210).text(), "1,00");
  page->StoreCurrentForm();
  EXPECT_EQ(Differences(Records(spaceFile(2)).at(0), BlankUnheatedSpaceForm(state.options)), "");
  ASSERT_TRUE(page->unload());  // the closing leaves the empty form out
  EXPECT_FLOAT_EQ(Records(spaceFile(2)).at(0).f32("SpaceInUse"), 0);

  auto garage = Garage();
  garage.set_text("OpaqueTypeCode_i", "IndivInput", 0);  // an own code: no proposed values
  garage.set_f32("OpaqueU_e", 0.27f, 0);                  // stored apart from its type's U (0.25)
  garage.set_f32("ComputedFactorB", 0.37f);               // the calculation's fields are carried
  garage.set_f32("ReservedValues", 7.5f, 3);
  garage.set_i16("GroundCalcKind_e", 2, 4);
  Write(spaceFile(), {garage});
  Open(spaceFile());
  EXPECT_EQ(page->txtString.text(), "Garáž");
  EXPECT_EQ(page->txtNumber[0].text(), "45,5");
  // The general tab's boxes name their units right beside them, on the same panel and line.
  const std::pair<int, const char*> units[] = {{0, "m3"}, {1, "m3/h"}, {2, "1/h"}, {3, "m2"}, {4, "W/(m2K)"}, {7, "W"}, {8, "W"}};
  for (const auto& [k, unit] : units) {
    EXPECT_EQ(page->Label5[k].caption(), unit) << k;
    EXPECT_EQ(page->Label5[k].container(), page->txtNumber[k].container()) << k;
    EXPECT_GT(page->Label5[k].left(), page->txtNumber[k].left() + page->txtNumber[k].width()) << k;
    EXPECT_LT(std::abs(page->Label5[k].top() - page->txtNumber[k].top()), 60) << k;
  }
  EXPECT_EQ(page->combo("txtJmeno", 200).text(), "Obvodová stěna");
  page->SSTab7.MouseMove(0, 0, 100, 100);  // over the first tab: the included wall's type
  EXPECT_EQ(page->SSTab7.toolTipText(), "Obvodová stěna");
  page->SSTab7.MouseMove(0, 0, page->SSTab7.width() / 10 + 100, 100);  // the second item is not included
  EXPECT_EQ(page->SSTab7.toolTipText(), "");
  EXPECT_EQ(page->combo("cmbOrient", 200).listIndex(), 2);
  EXPECT_EQ(Box("txtVazba", 220).text(), "Kout");
  EXPECT_EQ(page->skeleton().list.item(1).text, " Garáž");
  EXPECT_EQ(page->skeleton().list.item(1).subItem(2), "1 (nepr.kce) + 0 (výplně)");
  EXPECT_EQ(page->skeleton().list.item(1).smallIcon, "4");
  // Each mark a line can carry has its picture in the list's images, so the desktop shows it.
  ASSERT_NE(page->skeleton().list.smallIcons, nullptr);
  for (const char* mark : {"4", "16", "18", "19"}) EXPECT_NE(page->skeleton().list.smallIcons->find(mark), nullptr) << mark;
  ASSERT_TRUE(page->unload());
  EXPECT_EQ(Differences(Records(spaceFile()).at(0), garage), "");
}

// Clearing a space with included rows: every row excluded and grey, no tab picture left, each tab
// control on its first tab; the openings take the horizon factor of their own setting, the walls keep 1.
TEST_F(UnheatedSpacePageTest, AClearedSpaceHasEveryRowExcludedAndEachShadingSettingOnItsOwnGroup) {
  state.options.ImplicitShading = true;
  state.options.ImplicitShadingWalls = false;
  Open(spaceFile());
  vbf::TabControl* const tabs[] = {&page->SSTab4, &page->SSTab5, &page->SSTab6, &page->SSTab7};
  ASSERT_EQ(page->check("chkVrstva", 200).value(), 1);
  int pictures = 0;
  for (vbf::TabControl* t : tabs) {
    for (int k = 0; k < 10; ++k) pictures += !t->tabPicture(k).empty();
    t->setTab(3);
  }
  ASSERT_GT(pictures, 0);  // the included rows mark their tabs
  host.expectMsgBox(Contains(common::str(2006)), MsgResult::Yes);
  page->ClearFormAsk();
  for (vbf::TabControl* t : tabs) {
    EXPECT_EQ(t->tab(), 0) << t->name();
    for (int k = 0; k < 10; ++k) EXPECT_EQ(t->tabPicture(k), "") << t->name() << " " << k;
  }
  const vbf::Color face{0x8000000Fu};
  for (int row : {0, 200, 30, 210, 10, 220}) {
    EXPECT_EQ(page->check("chkVrstva", row).value(), 0) << row;
    EXPECT_EQ(Box("txtA", row).backColor(), face) << row;
  }
  EXPECT_EQ(page->chkZahrnout.value(), 1);
  EXPECT_EQ(page->txtString.text(), "");
  const auto r = Records(spaceFile()).at(0);
  EXPECT_FLOAT_EQ(r.f32("OpaqueShadeHorizon_e", 0), 1);
  EXPECT_FLOAT_EQ(r.f32("GlazedShadeHorizon_e", 0), 0.75f);
  EXPECT_EQ(r.i16("OpaqueInUse_e", 0), 0);
  (void)page->unload();
}

// The current space's row follows its edits by its own, simpler rules; the rebuilt list tells more.
TEST_F(UnheatedSpacePageTest, TheCurrentSpacesRowFollowsItsEdits) {
  Open(spaceFile());
  vbf::ListView& list = page->skeleton().list;
  Box("txtA", 0).setText("0");  // the wall to the zone no longer counts as typed
  EXPECT_EQ(list.item(1).subItem(2), "---");
  EXPECT_EQ(list.item(1).smallIcon, "16");
  Box("txtA", 0).setText("12,5");
  Box("txtU", 200).setText("0");
  EXPECT_EQ(list.item(1).subItem(3), "---");
  Box("txtU", 200).setText("0,25");
  EXPECT_EQ(list.item(1).subItem(3), "1 (nepr.kce) + 0 (výplně)");
  EXPECT_EQ(list.item(1).smallIcon, "4");
  page->check("chkVrstva", 200).setValue(0);  // nothing counted outside any more
  EXPECT_EQ(list.item(1).subItem(3), "---");
  EXPECT_EQ(list.item(1).smallIcon, "16");
  page->StoreCurrentForm();
  page->RefreshFormList();
  EXPECT_EQ(list.item(1).smallIcon, "18");  // the stored form: a space without exterior entries
  page->chkZahrnout.setValue(0);
  EXPECT_EQ(list.item(1).smallIcon, "19");
  EXPECT_EQ(list.item(1).foreColor, (vbf::Color{0xAAAAAAu}));
  page->chkZahrnout.setValue(1);
  page->cmbTypVyp.setListIndex(0);
  page->txtNumber[3].setText("0");
  page->txtNumber[4].setText("0,3");
  page->txtNumber[5].setText("0,8");
  EXPECT_EQ(list.item(1).subItem(4), "0,00 m2");  // shown as typed while edited
  EXPECT_EQ(list.item(1).subItem(5), "0,300");
  EXPECT_EQ(list.item(1).subItem(6), "0,80");
  EXPECT_EQ(list.item(1).smallIcon, "16");  // no construction chosen, no area
  page->StoreCurrentForm();
  page->RefreshFormList();
  EXPECT_EQ(list.item(1).subItem(4), "---");
  (void)page->unload();
}

// The approximate construction's row: a window type is named without its list marker, and a constant
// outside temperature is no factor b to show.
TEST_F(UnheatedSpacePageTest, TheApproximateRowNamesAWindowTypeBareAndShowsNoBForAConstantTemperature) {
  rec::WindowTypeRecord window = rec::new_window_type_record();
  window.set_text("TypeName", "Okno"), window.set_f32("Uw", 1.1f);
  ASSERT_TRUE(rec::write_records<rec::WindowTypeRecordLayout>(base() + "DT7", std::vector{window}));
  Open(spaceFile());
  vbf::ListView& list = page->skeleton().list;
  page->cmbTypVyp.setListIndex(0);
  const int entry = page->cmbString.listCount() - 1;
  ASSERT_EQ(page->cmbString.list(entry), "¨ Okno");
  page->cmbString.setListIndex(entry);
  page->txtNumber[3].setText("12,5");
  page->txtNumber[5].setText("0,8");
  EXPECT_EQ(list.item(1).text, " Okno");
  EXPECT_EQ(list.item(1).subItem(4), "12,50 m2");
  EXPECT_EQ(list.item(1).subItem(6), "0,80");
  EXPECT_EQ(list.item(1).smallIcon, "4");  // named, A and U above 0: b is not looked at
  page->chkConstTemp.setValue(1);
  page->txtNumber[5].setText("5");
  EXPECT_EQ(list.item(1).subItem(6), "---");
  (void)page->unload();
}

// Leaving the space out greys its header inputs; the include box holds the text edits of the Edit
// menu while it has the focus.
TEST_F(UnheatedSpacePageTest, TheSpacesIncludeBoxGreysTheHeaderAndHoldsTheTextEdits) {
  Open(spaceFile());
  const vbf::Color face{0x8000000Fu}, window{0x80000005u};
  page->chkZahrnout.setValue(0);
  for (vbf::Control* c : {static_cast<vbf::Control*>(&page->txtKomentar), static_cast<vbf::Control*>(&page->cmbString),
                          static_cast<vbf::Control*>(&page->combo("cmbMenenaKce", 0)),
                          static_cast<vbf::Control*>(&page->txtNumber[10])})
    EXPECT_EQ(c->backColor(), face) << c->name();
  page->chkZahrnout.setValue(1);
  EXPECT_EQ(page->txtKomentar.backColor(), window);
  ASSERT_TRUE(page->chkZahrnout.setFocus());
  for (int i : {3, 4, 5}) EXPECT_FALSE(page->skeleton().mnuUpravyItem[i].enabled()) << i;
  ASSERT_TRUE(page->txtString.setFocus());
  for (int i : {3, 4, 5}) EXPECT_TRUE(page->skeleton().mnuUpravyItem[i].enabled()) << i;
  (void)page->unload();
}

// The space's include box greys every row whatever its own box says, and restores each row by its
// own box; a net area in light red and a ground reduction from the calculator keep their tints.
TEST_F(UnheatedSpacePageTest, RowsFollowTheSpacesAndTheirOwnIncludeBoxes) {
  Open(spaceFile(), [](const std::string&, const std::string&, const std::optional<calculators::GroundReductionInputs>&) {
    return std::optional(calculators::GroundReductionAnswer{"-0,080", {1, {{4, 36.0f}}, 2, 1, true}});
  });
  const vbf::Color face{0x8000000Fu}, window{0x80000005u}, red{0x8080FFu}, blue{0xECE5DBu};
  struct Field {
    const char* name;
    bool byPosition;  // indexed by the position n within the group (plus `offset`), not by the row number
    int offset = 0;
  };
  struct Group {
    int base;
    std::vector<Field> fields;
  };
  const Group groups[] = {
      {0, {{"txtJmeno", false}, {"txtA", false}, {"txtU", false}, {"txtUN", false}, {"cmbTypZadaniPlochy_i", true},
           {"txtHrPlocha_i", true}, {"txtSirka_i", true}, {"txtVyska_i", true}, {"cmbTypNK", true}, {"txtUrqNK", true},
           {"txtUrcNK", true}, {"txtKomentar_NKi", true}, {"cmbMenenaKce", true, 11}}},
      {30, {{"txtJmeno", false}, {"txtA", false}, {"txtU", false}, {"txtUN", false}, {"txtPocet_i", true},
            {"txtArea", true}, {"cmbTypPK", true}, {"txtUrqPK", true}, {"txtUrcPK", true}, {"txtKomentar_PKi", true},
            {"cmbMenenaKce", true, 1}}},
      {200, {{"txtJmeno", false}, {"txtA", false}, {"txtU", false}, {"txtAlfa", false}, {"txtFo", false},
             {"txtFf", false}, {"txtFh", false}, {"cmbOrient", false}, {"cmbTypZadaniPlochy_e", true},
             {"txtHrPlocha_e", true}, {"txtSirka_e", true}, {"txtVyska_e", true}, {"txtKomentar_NKe", true},
             {"txtUred", false}}},
      {210, {{"txtJmeno", false}, {"txtA", false}, {"txtU", false}, {"txtPocet_e", true}, {"txtArea", true, 10}, {"txtG", false},
             {"txtFglaz", false}, {"txtFo", false}, {"txtFf", false}, {"txtFh", false}, {"cmbOrient", false},
             {"txtKomentar_PKe", true}}},
      {10, {{"txtVazba", false}, {"txtA", false}, {"txtU", false}}},
      {220, {{"txtVazba", false}, {"txtA", false}, {"txtU", false}}},
  };
  const auto colourOf = [&](const Field& f, int base, int n) {
    const int index = f.byPosition ? n + f.offset : base + n;
    return page->item<vbf::Control>(f.name, index).backColor();
  };
  // Row 0 of each group is ticked, row 2 is not.
  for (const Group& g : groups) {
    page->check("chkVrstva", g.base).setValue(1);
    page->check("chkVrstva", g.base + 2).setValue(0);
  }
  for (const int space : {0, 1}) {
    page->chkZahrnout.setValue(space);
    for (const Group& g : groups)
      for (const Field& f : g.fields) {
        EXPECT_EQ(colourOf(f, g.base, 0), space == 1 ? window : face) << f.name << " row " << g.base;
        EXPECT_EQ(colourOf(f, g.base, 2), face) << f.name << " row " << g.base + 2;
      }
  }
  // The tints kept: the red net area in both states, the calculator's reduction only while active.
  Box("txtA", 0).setBackColor(red);
  page->check("chkpvUred", 0).setValue(1);
  ASSERT_EQ(page->check("chkpvUred", 0).value(), 1);
  EXPECT_EQ(Box("txtUred", 200).backColor(), blue);
  for (const int space : {0, 1}) {
    page->chkZahrnout.setValue(space);
    EXPECT_EQ(Box("txtA", 0).backColor(), red) << space;
    EXPECT_EQ(Box("txtUred", 200).backColor(), space == 1 ? blue : face) << space;
  }
  for (const int row : {30, 210}) page->check("chkVrstva", row).setValue(0);  // no openings without a type left
  (void)page->unload();
}

// A copied block is a block of other spaces: each copy gets its own name, a nameless one the number
// of its new place, so no two spaces of one name are left in the task.
TEST_F(UnheatedSpacePageTest, BlockCopiesOfSpacesGetNewNames) {
  auto nameless = Garage();
  nameless.set_text("SpaceName", "");
  Write(spaceFile(), {Garage(), nameless});
  Open(spaceFile());
  page->SetBlock(1, 2);
  page->GoToNextForm();
  ASSERT_EQ(page->InsertBlockAsk(false), 2);  // after the current form
  std::vector<std::string> names;
  for (const UnheatedSpaceRecord& r : Records(spaceFile())) names.emplace_back(r.text("SpaceName"));
  EXPECT_EQ(names, (std::vector<std::string>{"Garáž", "", "Garáž (kopie)", "4. nevytápěný prostor"}));
  // Inserted before, the copy is named for its own place.
  page->SetBlock(2, 2);
  page->GoToFirstForm();
  host.onModal("frmVlozBlok", [](vbf::Form& f) {
    auto& d = dynamic_cast<frmVlozBlok&>(f);
    d.optPred.setValue(true);
    d.cmdOK.Click();
  });
  ASSERT_EQ(page->InsertBlockAsk(), 1);
  EXPECT_EQ(std::string(Records(spaceFile()).at(0).text("SpaceName")), "1. nevytápěný prostor");
  // A moved space is no copy: it keeps its name, which joins it to the same space in the other zones.
  page->GoToLastForm();
  page->skeleton().ToolFirst.Click();
  names.clear();
  for (const UnheatedSpaceRecord& r : Records(spaceFile())) names.emplace_back(r.text("SpaceName"));
  EXPECT_EQ(names, (std::vector<std::string>{"4. nevytápěný prostor", "1. nevytápěný prostor", "Garáž", "",
                                             "Garáž (kopie)"}));
  EXPECT_EQ(page->CurrentForm(), 1);
  (void)page->unload();
}

TEST_F(UnheatedSpacePageTest, DeletingFormsAsksFirstAndTheLastSpaceBecomesBlank) {
  auto cellar = Garage();
  cellar.set_text("SpaceName", "Sklep");
  Write(spaceFile(), {Garage(), cellar});
  Open(spaceFile());
  const auto names = [this] {
    std::string out;
    for (const UnheatedSpaceRecord& r : Records(spaceFile())) out += std::string(r.text("SpaceName")) + "|";
    return out;
  };
  // A block that ends before it starts, and one covering the whole file, delete nothing.
  page->SetBlock(2, 1);
  host.expectMsgBox(Contains("Chybně zadaný blok."), MsgResult::OK);
  page->skeleton().ToolCut.Click();
  page->SetBlock(1, 2);
  host.expectMsgBox(Contains("1-2 ?"), MsgResult::Yes);
  host.expectMsgBox(Contains(common::str(786) + "\r\n" + common::str(787)), MsgResult::OK);
  page->skeleton().ToolCut.Click();
  EXPECT_EQ(names(), "Garáž|Sklep|");
  host.expectMsgBox(Contains("Chcete opravdu odstranit aktuální formulář?"), MsgResult::No);
  page->skeleton().ToolDelete.Click();
  EXPECT_EQ(names(), "Garáž|Sklep|");
  host.expectMsgBox(Contains("Chcete opravdu odstranit aktuální formulář?"), MsgResult::Yes);
  page->skeleton().ToolDelete.Click();
  EXPECT_EQ(names(), "Sklep|");
  EXPECT_EQ(page->txtString.text(), "Sklep");
  // The only space of the zone is not removed: its form is cleared and stored.
  host.expectMsgBox(Contains("Chcete opravdu odstranit aktuální formulář?"), MsgResult::Yes);
  page->skeleton().ToolDelete.Click();
  ASSERT_EQ(Records(spaceFile()).size(), 1u);
  EXPECT_NE(names(), "Sklep|");
  EXPECT_EQ(page->txtString.text(), std::string(Records(spaceFile())[0].text("SpaceName")));
  (void)page->unload();
}

TEST_F(UnheatedSpacePageTest, ShowingConvertsAndRoundsAsTheFormShowsIt) {
  auto r = Garage();
  r.set_text("VersionTag", "v2022");
  r.set_f32("SpaceInUse", 0);  // an older record shows as counted
  r.set_f32("AirVolume", 12.34567f);
  r.set_f32("ApproxFactorB", 100012.5f);
  r.set_i16("GlazedInUse_e", 1, 1), r.set_i16("GlazedOrientation_e", 9, 1), r.set_text("GlazedName_e", "Okno", 1);
  r.set_i16("OpaqueOrientation_e", 12, 1);
  r.set_text("BridgeName_i", "x", 0);
  Write(spaceFile(), {r});
  Open(spaceFile());
  EXPECT_EQ(page->chkZahrnout.value(), 1);
  EXPECT_EQ(page->chkConstTemp.value(), 1);
  EXPECT_EQ(page->txtNumber[5].text(), "12,5");
  EXPECT_EQ(page->combo("cmbOrient", 201).listIndex(), 9);
  EXPECT_EQ(page->combo("cmbOrient", 211).listIndex(), -1);  // no code 9 for openings
  // The narrow change list names its stored choice in full, also the first entry a cleared form holds.
  EXPECT_EQ(page->combo("cmbMenenaKce", 11).listIndex(), 0);
  EXPECT_EQ(page->item<vbf::Label>("Label143", 10).toolTipText(), page->combo("cmbMenenaKce", 11).text());
  Box("txtVazba", 10).setText(" Nadpraží");                   // bridge names are stored as typed
  Box("txtKomentar_NKi", 0).setText(" stěna");                 // labels are trimmed
  page->txtNumber[3].setText("");
  page->StoreCurrentForm();
  const auto stored = Records(spaceFile()).at(0);
  EXPECT_FLOAT_EQ(stored.f32("AirVolume"), 12.346f);
  EXPECT_FLOAT_EQ(stored.f32("ApproxFactorB"), 100012.5f);
  EXPECT_FLOAT_EQ(stored.f32("SpaceInUse"), 1);
  EXPECT_EQ(stored.text("VersionTag"), "v2023");
  EXPECT_EQ(stored.bytes()[Slot("BridgeName_i", 0).at()], ' ');
  EXPECT_EQ(stored.text("OpaqueLabel_i", 0), "stěna");
  EXPECT_EQ(stored.f32("ApproxA"), 0);
  (void)page->unload();
}

// Showing a record again takes every limits marker away and gives its field the normal width.
TEST_F(UnheatedSpacePageTest, ShowingARecordClearsTheLimitsMarkers) {
  Open(spaceFile());
  state.options.CheckLimits = true;
  page->txtNumber[2].setText("150");
  page->txtNumber[2].LostFocus();
  page->check("chkVrstva", 3).setValue(1);
  Box("txtUN", 3).setText("-0,5");
  Box("txtUN", 3).LostFocus();
  ASSERT_TRUE(page->cmdNumber[2].visible());
  ASSERT_TRUE(page->item<vbf::CommandButton>("cmdUN", 3).visible());
  ASSERT_LT(Box("txtUN", 3).width(), 780);
  page->check("chkVrstva", 33).setValue(1);
  Box("txtPocet_i", 3).setText("5000");  // a left-column field
  Box("txtPocet_i", 3).LostFocus();
  ASSERT_TRUE(page->item<vbf::CommandButton>("cmdPocet_i", 3).visible());
  page->ShowCurrentForm(0);
  EXPECT_FALSE(page->cmdNumber[2].visible());
  EXPECT_EQ(page->txtNumber[2].width(), 1068);
  EXPECT_FALSE(page->item<vbf::CommandButton>("cmdUN", 3).visible());
  EXPECT_FALSE(page->item<vbf::CommandButton>("cmdPocet_i", 3).visible());
  // The normal widths of the number boxes of every item group, whichever column they stand in.
  const std::pair<const char*, int> normal[] = {
      {"txtA", 3},         {"txtU", 3},         {"txtUN", 3},        {"txtSirka_i", 3},  {"txtVyska_i", 3},
      {"txtUrqNK", 3},     {"txtUrcNK", 3},     {"txtA", 33},        {"txtU", 33},       {"txtUN", 33},
      {"txtPocet_i", 3},   {"txtUrqPK", 3},     {"txtUrcPK", 3},     {"txtA", 203},      {"txtU", 203},
      {"txtAlfa", 203},    {"txtFo", 203},      {"txtFf", 203},      {"txtFh", 203},     {"txtUred", 203},
      {"txtSirka_e", 3},   {"txtVyska_e", 3},   {"txtA", 213},       {"txtU", 213},      {"txtG", 213},
      {"txtFglaz", 213},   {"txtFo", 213},      {"txtFf", 213},      {"txtFh", 213},     {"txtPocet_e", 3}};
  for (const auto& [name, index] : normal) EXPECT_EQ(Box(name, index).width(), 780) << name << index;
  for (const int index : {13, 223}) {
    EXPECT_EQ(Box("txtA", index).width(), 1548) << index;
    EXPECT_EQ(Box("txtU", index).width(), 1548) << index;
  }
  (void)page->unload();
}

// Typing a size recomputes the row's area at once: width x height into the gross area of an opaque
// row, number x area of one window into the total of an opening row, on either side; an empty box
// counts as 0.
TEST_F(UnheatedSpacePageTest, TypedSizesRecomputeTheRowAreas) {
  Open(spaceFile());
  for (const std::string side : {"_i", "_e"}) {
    Box("txtSirka" + side, 2).setText("4,5");
    Box("txtVyska" + side, 2).setText("2,5");
    EXPECT_EQ(Box("txtHrPlocha" + side, 2).text(), "11,25") << side;
    Box("txtVyska" + side, 2).setText("");
    EXPECT_EQ(Box("txtHrPlocha" + side, 2).text(), "0,00") << side;
  }
  struct Opening {
    const char* count;
    int area, total;
  };
  for (const Opening& o : {Opening{"txtPocet_i", 31, 1}, Opening{"txtPocet_e", 211, 11}}) {
    Box("txtA", o.area).setText("1,44");
    Box(o.count, 1).setText("3");
    EXPECT_EQ(Box("txtArea", o.total).text(), "4,32") << o.count;
    Box("txtA", o.area).setText("");
    EXPECT_EQ(Box("txtArea", o.total).text(), "0,00") << o.count;
  }
  (void)page->unload();
}

TEST_F(UnheatedSpacePageTest, LeavingAreaAndFactorFieldsHoldsTheirRanges) {
  Open(spaceFile());
  struct Case {
    const char* field;
    int index;
    std::string typed, shown;
  };
  const Case cases[] = {{"txtA", 0, "-3", "0,00"},          {"txtA", 0, "12,345", "12,345"},
                        {"txtA", 12, "-2", "-2,000"},        // a bridge's length is not corrected
                        {"txtAlfa", 200, "1,5", "1,00"},     {"txtFh", 210, "-0,2", "0,00"},
                        {"txtFglaz", 210, "0,755", "0,755"}, {"txtU", 0, "-1", "-1"},  // no rule for a type's U
                        {"txtSirka_i", 2, "-3", "0,00"},     {"txtVyska_e", 4, "2,5", "2,50"},
                        {"txtPocet_i", 1, "2,5", "2,5"},     {"txtPocet_e", 1, "-1", "0,0"},
                        {"txtUN", 3, "-0,5", "0,00"},        {"txtUrqPK", 2, "0,125", "0,125"},
                        {"txtUred", 201, "-2,5", "-2,500"},  {"txtU", 221, "-0,05", "-0,050"}};
  for (const Case& c : cases) {
    Box(c.field, c.index).setText(c.typed);
    Box(c.field, c.index).LostFocus();
    EXPECT_EQ(Box(c.field, c.index).text(), c.shown) << c.field << c.index << " " << c.typed;
  }
  // A negative U or bridge length is not stored (the calculation refuses it): put right before storing.
  Box("txtU", 0).setText("1");
  Box("txtA", 12).setText("2");
  // Header fields: formatted on leaving, negative volumes 0, negative air flows kept.
  page->txtNumber[0].setText("-5");
  page->txtNumber[0].LostFocus();
  EXPECT_EQ(page->txtNumber[0].text(), "0,0");
  page->txtNumber[1].setText("-12,25");
  page->txtNumber[1].LostFocus();
  EXPECT_EQ(page->txtNumber[1].text(), "-12,25");
  // A header field outside its usual limits is marked; the marker explains them and goes.
  state.options.CheckLimits = true;
  page->txtNumber[2].setText("150");
  page->txtNumber[2].LostFocus();
  EXPECT_TRUE(page->cmdNumber[2].visible());
  EXPECT_EQ(page->txtNumber[2].width(), 936);
  host.expectMsgBox(Contains("intenzity větrání"));
  vbf::ui::click(page->cmdNumber[2]);
  EXPECT_FALSE(page->cmdNumber[2].visible());
  EXPECT_EQ(page->txtNumber[2].width(), 1068);
  EXPECT_EQ(page->activeControl(), &page->txtNumber[2]);
  // Field 5 stays within +-1000 whatever its limits say; the replacement takes the marker away.
  page->txtNumber[5].setText("2500");
  page->txtNumber[5].LostFocus();
  EXPECT_EQ(page->txtNumber[5].text(), "1000");
  EXPECT_FALSE(page->cmdNumber[5].visible());
  // No marker while the help window is loaded: the field was left for it.
  vbf::Form help(rt, "frmHELP");
  help.load();
  page->txtNumber[2].setText("150");
  page->txtNumber[2].LostFocus();
  EXPECT_FALSE(page->cmdNumber[2].visible());
  (void)help.unload();
  // An item field is marked only in a row counted in the calculation.
  Box("txtPocet_e", 3).setText("1500");
  Box("txtPocet_e", 3).LostFocus();
  EXPECT_FALSE(page->item<vbf::CommandButton>("cmdPocet_e", 3).visible());
  Box("txtUN", 3).setText("-0,5");
  Box("txtUN", 3).LostFocus();
  EXPECT_FALSE(page->item<vbf::CommandButton>("cmdUN", 3).visible());
  page->check("chkVrstva", 3).setValue(1);
  Box("txtUN", 3).LostFocus();
  EXPECT_TRUE(page->item<vbf::CommandButton>("cmdUN", 3).visible());  // 0 lies below 0,01
  page->check("chkVrstva", 3).setValue(0);
  page->check("chkVrstva", 213).setValue(1);
  Box("txtPocet_e", 3).LostFocus();  // the same marker at its right end
  EXPECT_TRUE(page->item<vbf::CommandButton>("cmdPocet_e", 3).visible());
  EXPECT_EQ(Box("txtPocet_e", 3).width(), 645);
  host.expectMsgBox(Contains("počtu výplní otvorů"), Contains("1000"));
  page->item<vbf::CommandButton>("cmdPocet_e", 3).press();
  EXPECT_FALSE(page->item<vbf::CommandButton>("cmdPocet_e", 3).visible());
  page->check("chkVrstva", 213).setValue(0);
  // An area is marked only with the construction and bridge catalogues at hand, then only in a counted
  // row; leaving a row out takes its marks away.
  page->check("chkVrstva", 12).setValue(1);
  Box("txtA", 12).setText("20000");
  Box("txtA", 12).LostFocus();
  EXPECT_FALSE(page->item<vbf::CommandButton>("cmdA", 12).visible());
  const fs::path catalogues = dir.path() / "katalogy";
  fs::create_directories(catalogues / "mosty");
  std::ofstream(catalogues / "KatKci32BP.MDB") << "";
  std::ofstream(catalogues / "KatKci32.MDB") << "";
  state.dirs.ConstructionCatalogueDir = state.dirs.UserConstructionCatalogueDir = catalogues.string();
  state.dirs.ThermalBridgeCatalogueDir = (catalogues / "mosty").string();
  struct Mark {
    int row;
    const char* field;
    int index;
    const char* marker;
  };
  const Mark marks[] = {{12, "txtA", 12, "cmdA"}, {0, "txtSirka_i", 0, "cmdSirka_i"}, {31, "txtPocet_i", 1, "cmdPocet_i"}};
  for (const Mark& m : marks) {
    page->check("chkVrstva", m.row).setValue(1);
    Box(m.field, m.index).setText("20000");
    Box(m.field, m.index).LostFocus();
    EXPECT_TRUE(page->item<vbf::CommandButton>(m.marker, m.index).visible()) << m.field;
    page->check("chkVrstva", m.row).setValue(0);
    EXPECT_FALSE(page->item<vbf::CommandButton>(m.marker, m.index).visible()) << m.field;
  }
  Box("txtA", 12).setText("20000");  // the bridge now left out: no mark
  Box("txtA", 12).LostFocus();
  EXPECT_FALSE(page->item<vbf::CommandButton>("cmdA", 12).visible());
  host.expectMsgBox(Contains("SHODNĚ"));  // how to name a space next to several zones
  vbf::ui::click(page->cmdInfoName);

  // The volume calculator's result (either decimal sign) into the air volume; Storno leaves it.
  host.onModal("frmObjem", [](vbf::Form& f) {
    auto& d = dynamic_cast<servicedialogs::frmObjem&>(f);
    d.lblObjem.setCaption("61.25");
    d.hide();
  });
  page->HeaderCalculation(0);
  EXPECT_EQ(page->txtNumber[0].text(), "61,25");
  // The area calculator's result goes in as the calculator shows it.
  host.onModal("frmPlocha", [](vbf::Form& f) {
    f.ctl<vbf::Label>("lblPlocha").setCaption("12.50");
    f.hide();
  });
  page->HeaderCalculation(3);
  EXPECT_EQ(page->txtNumber[3].text(), "12,50");
  // The factor b as the calculator shows it; not while the field holds a constant temperature.
  host.onModal("frmCalcB2", [](vbf::Form& f) {
    f.ctl<vbf::Label>("lblObjem").setCaption("0.50");
    f.hide();
  });
  page->txtNumber[5].setText("");
  page->HeaderCalculation(5);
  EXPECT_EQ(page->txtNumber[5].text(), "0,50");
  page->chkConstTemp.setValue(1);
  page->HeaderCalculation(5);
  EXPECT_EQ(page->txtNumber[5].text(), "");
  page->chkConstTemp.setValue(0);
  // A net area computed from the gross area takes no calculator's result.
  page->combo("cmbTypZadaniPlochy_e", 0).setListIndex(1);
  host.expectMsgBox(Contains("počítá automaticky"));
  page->RowArea(200);
  // A window whose type fixes its area (here: no type, area 0) says so, and how to enter an area of
  // one's own; the calculator does not open.
  page->TypePagesMenu(210, "Clear");
  ASSERT_FALSE(Box("txtA", 210).enabled());
  host.expectMsgBox(vbf::Title("Upozornění"), Contains("Plochu okna nelze nijak měnit"),
                    Contains("dynamické propojení"), Contains("Chcete-li plochu zadat manuálně"),
                    vbf::Icon(vbf::MsgIcon::Critical));
  page->RowArea(210);
  EXPECT_EQ(Box("txtA", 210).text(), "0,00");
  (void)page->unload();
}

// The header numbers as the user leaves them with the limits checked: the factor b and the constant
// temperature take their own limits and bound, the gains whole watts, the U-value no marker at all; a
// bridge's psi keeps its sign and is marked only in a counted row with the catalogues at hand.
TEST_F(UnheatedSpacePageTest, HeaderNumbersAndBridgePsiAsTheyAreLeft) {
  Open(spaceFile());
  state.options.CheckLimits = true;
  const struct {
    bool constant;
    int index;
    const char* typed;
    const char* shown;
    bool marked;
  } cases[] = {{false, 0, "-5", "0,0", true},      {false, 1, "-5", "-5,0", false},
               {false, 5, "50", "50,0", true},     {false, 5, "0", "0,0", true},
               {true, 5, "0", "0,0", false},       {true, 5, "-150", "-150,0", true},
               {true, 5, "-2500", "-1000", false}, {false, 5, "2500", "1000", false},
               {false, 4, "99", "99,00", false},   {false, 7, "12,6", "13", false},
               {false, 8, "-200000", "-200000", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.index) + " " + c.typed);
    page->chkConstTemp.setValue(c.constant ? 1 : 0);
    vbf::TextBox& field = page->txtNumber[c.index];
    field.setText(c.typed);
    field.LostFocus();
    EXPECT_EQ(field.text(), c.shown);
    EXPECT_EQ(field.width(), c.marked ? 936 : 1068);
    if (c.index != 4) EXPECT_EQ(page->cmdNumber[c.index].visible(), c.marked);
    field.setText("1");  // the next case starts unmarked
  }
  page->chkConstTemp.setValue(0);
  // Left for the volume calculator, the air volume is not judged; the area calculator silences nothing.
  for (const auto& [name, index, marked] : {std::tuple{"frmObjem", 0, false}, std::tuple{"frmPlocha", 3, true}}) {
    SCOPED_TRACE(name);
    vbf::Form calculator(rt, name);
    calculator.load();
    page->txtNumber[index].setText("0");
    page->txtNumber[index].LostFocus();
    EXPECT_EQ(page->cmdNumber[index].visible(), marked);
    (void)calculator.unload();
  }

  vbf::TextBox& psi = Box("txtU", 221);
  auto& marker = page->item<vbf::CommandButton>("cmdU", 221);
  page->check("chkVrstva", 221).setValue(1);
  psi.setText("-150");
  psi.LostFocus();
  EXPECT_EQ(psi.text(), "-150,000");
  EXPECT_FALSE(marker.visible());  // no catalogues
  const fs::path catalogues = dir.path() / "katalogy";
  fs::create_directories(catalogues / "mosty");
  std::ofstream(catalogues / "KatKci32BP.MDB") << "";
  std::ofstream(catalogues / "KatKci32.MDB") << "";
  state.dirs.ConstructionCatalogueDir = state.dirs.UserConstructionCatalogueDir = catalogues.string();
  state.dirs.ThermalBridgeCatalogueDir = (catalogues / "mosty").string();
  psi.LostFocus();
  EXPECT_TRUE(marker.visible());
  EXPECT_EQ(psi.width(), 1416);
  page->check("chkVrstva", 221).setValue(0);
  psi.setText("-150");
  psi.LostFocus();
  EXPECT_FALSE(marker.visible());  // a bridge left out never warns
  EXPECT_EQ(psi.width(), 1548);
  (void)page->unload();
}

TEST_F(UnheatedSpacePageTest, MethodSwitchKeepsTheHiddenInputs) {
  Open(spaceFile());
  vbf::ui::chooseTab(page->SSTab2, 1);
  vbf::ui::chooseTab(page->SSTab1, 1);
  EXPECT_EQ(page->trvSeznam.nodeCount(), 10);
  EXPECT_EQ(page->trvSeznam.node(1).text, "1  Stěna k garáži");
  Box("txtKomentar_NKi", 0).setText("u vjezdu");  // the tree follows the comment as it is typed
  EXPECT_EQ(page->trvSeznam.node(1).text, "1  Stěna k garáži : u vjezdu");
  EXPECT_EQ(page->trvSeznam.node(2).text, "2  ");
  // A node's picture tells whether its item counts: a tick (also on the item's tab) or an empty square.
  for (int value : {1, 0}) {
    page->check("chkVrstva", 1).setValue(value);
    const vbf::ListImage* picture = page->trvSeznam.imageList->find(page->trvSeznam.node(2).image);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(std::filesystem::path(picture->picture).filename(), value == 1 ? "INCLUDED.bmp" : "EXCLUDED.bmp");
    EXPECT_EQ(page->SSTab5.tabPicture(1), value == 1 ? picture->picture : "");
  }
  // A node reached by the keys shows its item's tab, as a click does; Left and Right do not.
  for (const auto& [node, code, tab] : {std::tuple{4, 40, 3}, std::tuple{6, 37, 3}, std::tuple{1, 36, 0}}) {
    page->trvSeznam.setSelectedItem(&page->trvSeznam.node(node));
    int key = code;
    page->trvSeznam.KeyUp(key, 0);
    EXPECT_EQ(page->SSTab5.tab(), tab) << code;
  }
  page->SSTab2.setTab(1);  // the approximate method turns away from a construction tab
  page->cmbTypVyp.setListIndex(0);
  // A constant temperature in place of the factor b: its unit and its help topic.
  page->chkConstTemp.setValue(1);
  EXPECT_TRUE(page->Label3[16].visible());
  EXPECT_EQ(page->txtNumber[5].tag(), "505");
  page->chkConstTemp.setValue(0);
  EXPECT_FALSE(page->Label3[16].visible());
  EXPECT_EQ(page->txtNumber[5].tag(), "121");
  EXPECT_FALSE(page->txtString.visible());
  EXPECT_TRUE(page->cmbString.visible());
  EXPECT_TRUE(page->item<vbf::Shape>("Shape7", 51).visible());  // the type list's frame comes with it
  for (int k : {0, 39, 205, 219, 50, 51, 52})  // the list frames follow the screen as the other row frames do
    EXPECT_EQ(page->item<vbf::Shape>("Shape7", k).height(), page->item<vbf::Shape>("Shape5", 5).height()) << k;
  EXPECT_EQ(page->item<vbf::Shape>("Shape7", 52).container(), &page->pnlSeparating);  // hidden with the panel
  EXPECT_FALSE(page->SSTab2.tabVisible(1));
  EXPECT_FALSE(page->SSTab2.tabVisible(2));
  EXPECT_EQ(page->SSTab2.tab(), 0);
  EXPECT_TRUE(page->Toolbar1.visible());
  EXPECT_TRUE(page->pnlSeparating.visible());
  EXPECT_FALSE(page->pnlHeatBalance.visible());
  EXPECT_EQ(page->trvSeznam.nodeCount(), 0);
  EXPECT_EQ(page->skeleton().list.item(1).subItem(1), "přibližný (přímé zadání činitele b)");
  page->cmbTypVyp.setListIndex(1);
  EXPECT_TRUE(page->SSTab2.tabVisible(1));
  EXPECT_TRUE(page->SSTab2.tabVisible(2));
  EXPECT_FALSE(page->item<vbf::Shape>("Shape7", 51).visible());
  EXPECT_EQ(page->combo("txtJmeno", 0).text(), "Stěna k garáži");
  // The method, the separating construction's type and its code are only chosen: typed letters make
  // no entry of their own, and the stored method stays one of the two.
  page->SSTab2.setTab(0);
  vbf::ui::type(page->cmbTypVyp, "xyz");
  EXPECT_EQ(page->cmbTypVyp.listIndex(), 1);
  // Enter stays on the calculation type and moves on from the separating construction's type.
  ASSERT_TRUE(page->cmbTypVyp.setFocus());
  EXPECT_FALSE(page->skeleton().mnuUpravyItem[5].enabled());
  vbf::ui::keyToActiveControl(*page, 13);
  EXPECT_EQ(page->activeControl(), &page->cmbTypVyp);
  page->cmbTypVyp.setListIndex(0);
  for (vbf::ComboBox* list : {&page->cmbString, &page->cmbTyp}) {
    list->setListIndex(-1);
    vbf::ui::type(*list, "xyz");
    EXPECT_EQ(list->text(), "") << list->name();
  }
  page->StoreCurrentForm();
  EXPECT_EQ(Records(spaceFile())[0].i16("CalcMethod"), 0);
  (void)page->unload();
}

// The requirement lists show the category alone; its code stands at the same index of the hidden
// code list. Before a record is shown the lists hold the page's own defaults.
TEST_F(UnheatedSpacePageTest, RequirementListsShowTheCategoryAndKeepItsCode) {
  frmFilebox6 fresh(rt, pageServices, Context(spaceFile()));
  EXPECT_EQ(fresh.cmbTypVyp.listIndex(), 1);
  EXPECT_EQ(fresh.combo("cmbMenenaKce", 20).listIndex(), 0);
  EXPECT_EQ(fresh.combo("cmbTypZadaniPlochy_e", 9).listIndex(), 1);
  for (const vbf::Panel3D* panel : {&fresh.pnlHeatBalance, &fresh.pnlSeparating})
    EXPECT_EQ(panel->backColor().v, 0x8000000Fu) << panel->name();
  const struct {
    vbf::ComboBox& shown;
    vbf::ComboBox& codes;
    int count, index;
    const char* code;
    const char* category;
  } lists[] = {
      {fresh.cmbTyp, fresh.cmbTyp_KOD, 32, 29, "CurtainW11", "lehký obvodový plášť podle ČSN 730540-2 (2011)"},
      {fresh.combo("cmbTypNK", 9), fresh.combo("cmbTypNK_KOD", 9), 25, 0, "WallExtH11",
       "stěna vnější těžká podle ČSN 730540-2 (2011)"},
      {fresh.combo("cmbTypPK", 0), fresh.combo("cmbTypPK_KOD", 0), 9, 7, "CoolCham11",
       "obalová konstrukce mrazírny či chladírny"},
  };
  for (const auto& l : lists) {
    EXPECT_EQ(l.shown.listIndex(), -1) << l.shown.name();
    ASSERT_EQ(l.shown.listCount(), l.count) << l.shown.name();
    ASSERT_EQ(l.codes.listCount(), l.count) << l.shown.name();
    EXPECT_EQ(l.shown.list(l.index), l.category);
    EXPECT_EQ(l.codes.list(l.index), l.code);
  }
  // The values a chosen type fills say so; the user's own inputs beside them do not.
  const std::string filledTip = "Hodnota se vyplní po výběru typu konstrukce nahoře";
  const std::pair<const char*, int> filled[] = {{"txtU", 9},    {"txtU", 39},   {"txtA", 30},   {"txtU", 205},
                                                {"txtAlfa", 205}, {"txtA", 219}, {"txtG", 210}, {"txtFglaz", 219}};
  for (const auto& [name, index] : filled) EXPECT_EQ(fresh.box(name, index).toolTipText(), filledTip) << name << index;
  const std::pair<const char*, int> own[] = {{"txtA", 0}, {"txtA", 200}, {"txtFh", 210}, {"txtUred", 200}};
  for (const auto& [name, index] : own) EXPECT_EQ(fresh.box(name, index).toolTipText(), "") << name << index;
  EXPECT_EQ(fresh.txtNumber[4].toolTipText(), filledTip);
}

TEST_F(UnheatedSpacePageTest, TypeChoicesTakeTheTypesValues) {
  Open(spaceFile());
  vbf::ComboBox& wall = page->combo("txtJmeno", 1);
  ASSERT_EQ(wall.listCount(), 2);
  wall.setListIndex(1);  // the exterior wall, code WallExtH11
  EXPECT_EQ(Box("txtU", 1).text(), "0,250");
  EXPECT_EQ(page->combo("cmbTypNK_KOD", 1).text(), "WallExtH11");
  EXPECT_EQ(Box("txtUN", 1).text(), "0,30");  // U,N,20 of a heavy exterior wall
  page->combo("cmbTypNK", 1).setListIndex(24);  // IndivInput: the user enters the values
  EXPECT_EQ(Box("txtUN", 1).text(), "");
  page->cmbTypVyp.setListIndex(0);
  page->cmbString.setListIndex(0);
  EXPECT_EQ(page->txtNumber[4].text(), "0,300");
  EXPECT_EQ(page->cmbTyp_KOD.text(), "WallIntU11");

  // The required-U window opens on the row's code and the zone's temperature; its results come back.
  page->combo("cmbTypNK", 1).setListIndex(1);  // WallExtL11: a light wall
  host.onModal("frmUrq_Urc", [](vbf::Form& f) {
    auto& d = dynamic_cast<calculators::frmUrq_Urc&>(f);
    EXPECT_EQ(d.cmbTyp.listIndex(), 3);
    EXPECT_TRUE(d.optE3[1].value());
    EXPECT_EQ(d.txtTi.text(), "20,0");
    d.lblUN20.setCaption("0,123"), d.lblUpoz.setCaption("0.2"), d.lblUdop.setCaption("0,15");
    d.hide();
  });
  page->FillURequirements(1);
  EXPECT_EQ(Box("txtUN", 1).text(), "0,12");
  EXPECT_EQ(Box("txtUrqNK", 1).text(), "0,20");
  EXPECT_EQ(Box("txtUrcNK", 1).text(), "0,15");
  page->combo("cmbTypNK", 1).setListIndex(23);  // a cold store: no calculation, a warning
  host.expectMsgBox(Contains("mrazíren a chladíren"));
  page->FillURequirements(1);

  // The type pages: the page named by the menu item, on the row's type; the type chosen again after.
  page->TypePagesMenu(1, "S0x");
  page->combo("txtJmeno", 30).setText("");  // a window row without a type
  page->TypePagesMenu(30, "L0x");
  const std::vector<std::pair<std::string, std::string>> expected = {{"frmFilebox22", "Obvodová stěna"},
                                                                     {"frmFilebox28", ""}};
  EXPECT_EQ(opened, expected);
  EXPECT_EQ(page->combo("txtJmeno", 1).text(), "Obvodová stěna");
  page->TypePagesMenu(1, "Clear");
  EXPECT_EQ(page->combo("txtJmeno", 1).listIndex(), -1);
  (void)page->unload();
}

// An exterior row shows the emissivity its type gives and stores what it shows: a type with an entered
// U keeps a third decimal, a layered type two; without a stored emissivity the standard 0.9.
TEST_F(UnheatedSpacePageTest, AnExteriorRowTakesItsTypesEmissivity) {
  auto given = Composition("Fasáda zadaná", 0.2f, "WallExtH11", 0.3f);
  given.set_f32("Emisivita", 0.937f);
  auto layered = Composition("Fasáda z vrstev", 0, "WallExtH11", 0.3f);
  layered.set_i16("ZadaniU", 0);
  layered.set_i16("Pouzit", 1, 0), layered.set_f32("D", 0.3f, 0), layered.set_f32("La", 0.6f, 0);
  layered.set_f32("Rsi", 0.13f), layered.set_f32("Rse", 0.04f), layered.set_f32("Emisivita", 0.937f);
  builder.add<rec::CompositionRecordLayout>(given);
  builder.add<rec::CompositionRecordLayout>(layered);
  builder.write();
  Open(spaceFile());
  const struct {
    int position;
    const char* shown;
  } cases[] = {{2, "0,937"}, {3, "0,94"}, {1, "0,90"}};
  for (const auto& c : cases) {
    page->combo("txtJmeno", 200).setListIndex(c.position);
    EXPECT_EQ(page->item<vbf::Label>("lblEmisNKe", 0).caption(), c.shown) << c.position;
  }
  page->combo("txtJmeno", 200).setListIndex(2);
  ASSERT_TRUE(page->StoreCurrentForm());
  EXPECT_NEAR(Records(spaceFile()).at(0).f32("OpaqueEmissivity_e", 0), 0.937f, 1e-6f);
  (void)page->unload();
}

// A type edited on its type page reaches the row that opened it: its new U and requirement code
// replace what the form stored, though the row keeps the same type.
TEST_F(UnheatedSpacePageTest, ATypeEditedOnItsPageReachesTheRow) {
  Open(spaceFile());
  page->combo("txtJmeno", 1).setListIndex(1);  // "Obvodová stěna", U 0,25
  page->cmbTypVyp.setListIndex(0);
  page->cmbString.setListIndex(1);
  page->cmbTypVyp.setListIndex(1);
  ASSERT_EQ(Box("txtU", 1).text(), "0,250");
  onTypePage = [this] {
    EXPECT_EQ(page->mousePointer(), vbf::kHourglassPointer);  // the page waits for the type page
    const std::vector<rec::CompositionRecord> types{Composition("Stěna k garáži", 0.3f, "WallIntU11", 0.6f),
                                                    Composition("Obvodová stěna", 0.4f, "WallIntU11", 0.6f)};
    ASSERT_TRUE(rec::write_records<rec::CompositionRecordLayout>(base() + "DT6", types));
  };
  page->TypePagesMenu(1, "S0x");
  EXPECT_EQ(page->mousePointer(), 0);
  EXPECT_EQ(page->combo("txtJmeno", 1).listIndex(), 1);
  EXPECT_EQ(Box("txtU", 1).text(), "0,400");
  EXPECT_EQ(page->combo("cmbTypNK_KOD", 1).text(), "WallIntU11");
  EXPECT_NEAR(Records(spaceFile())[0].f32("OpaqueU_i", 1), 0.4f, 1e-6f);  // stored again with the form
  page->cmbTypVyp.setListIndex(0);
  page->TypePagesMenu(-1, "S0x");  // the separating construction's picker likewise
  EXPECT_NEAR(Records(spaceFile())[0].f32("ApproxU"), 0.4f, 1e-6f);

  // A type that left the list on its page (U 0 is no listed type) leaves no type behind: no U, no code.
  onTypePage = [this] {
    const std::vector<rec::CompositionRecord> types{Composition("Stěna k garáži", 0.3f, "WallIntU11", 0.6f),
                                                    Composition("Obvodová stěna", 0.0f, "WallIntU11", 0.6f)};
    ASSERT_TRUE(rec::write_records<rec::CompositionRecordLayout>(base() + "DT6", types));
  };
  page->TypePagesMenu(-1, "S0x");
  EXPECT_EQ(page->cmbString.listIndex(), -1);
  EXPECT_EQ(Records(spaceFile())[0].f32("ApproxU"), 0.0f);
  EXPECT_EQ(page->cmbTyp.listIndex(), -1);
  EXPECT_EQ(page->txtNumber[6].text(), "");
  EXPECT_TRUE(page->combo("cmbMenenaKce", 0).enabled());
  EXPECT_EQ(Records(spaceFile())[0].text("ApproxTypeName"), "");
  page->cmbTypVyp.setListIndex(1);
  page->TypePagesMenu(1, "S0x");
  EXPECT_EQ(page->combo("txtJmeno", 1).listIndex(), -1);
  EXPECT_EQ(Records(spaceFile())[0].f32("OpaqueU_i", 1), 0.0f);
  EXPECT_EQ(page->combo("cmbTypNK", 1).listIndex(), -1);
  EXPECT_EQ(Records(spaceFile())[0].text("OpaqueName_i", 1), "");
  (void)page->unload();
}

// "Pomocný výpočet" on an item whose code has no row of its own: the window opens on the general row of
// the item's group, so taking its values unchanged gives a window a window's U, not a wall's.
// A type's change code fixes the changed-construction choice (2 is an unchanged construction); 0 leaves
// it to the user.
TEST_F(UnheatedSpacePageTest, ATypesChangeCodeFixesTheChangedConstructionChoice) {
  std::vector<rec::CompositionRecord> types{Composition("Stěna k garáži", 0.3f, "WallIntU11", 0.6f),
                                            Composition("Obvodová stěna", 0.25f, "WallExtH11", 0.3f)};
  for (int16_t z = 1; z <= 5; ++z) {
    types.push_back(Composition(("Typ " + std::to_string(z)).c_str(), 0.3f, "WallIntU11", 0.6f));
    types.back().set_i16("ZmenaNZU", z);
  }
  ASSERT_TRUE(rec::write_records<rec::CompositionRecordLayout>(base() + "DT6", types));
  Open(spaceFile());
  struct Case {
    int type, entry;
    bool free;
  };
  const Case cases[] = {{2, 1, false}, {3, 0, false}, {4, 2, false}, {5, 3, false}, {6, 3, false}, {0, 0, true}};
  for (const Case& c : cases) {  // type 6 has code 5, which leaves the choice as the previous type set it
    page->combo("txtJmeno", 1).setListIndex(c.type);
    EXPECT_EQ(page->combo("cmbMenenaKce", 12).listIndex(), c.entry) << c.type;
    EXPECT_EQ(page->combo("cmbMenenaKce", 12).enabled(), c.free) << c.type;
    EXPECT_EQ(page->item<vbf::Label>("Label143", 11).enabled(), c.free) << c.type;
    EXPECT_EQ(page->item<vbf::Shape>("Shape70", 12).visible(), c.free) << c.type;  // its frame
    // The narrow list and its caption name the choice in full.
    EXPECT_EQ(page->item<vbf::Label>("Label143", 11).toolTipText(), page->combo("cmbMenenaKce", 12).text()) << c.type;
  }
  page->cmbTypVyp.setListIndex(0);  // the separating construction likewise, and its own U,N,20
  page->cmbString.setListIndex(4);
  EXPECT_EQ(page->combo("cmbMenenaKce", 0).listIndex(), 2);
  EXPECT_FALSE(page->combo("cmbMenenaKce", 0).enabled());
  EXPECT_FALSE(page->item<vbf::Shape>("Shape5", 5).visible());
  EXPECT_EQ(page->txtNumber[6].text(), "0,60");
  page->TypePagesMenu(-1, "Clear");
  EXPECT_EQ(page->txtNumber[4].text(), "0,000");
  EXPECT_TRUE(page->combo("cmbMenenaKce", 0).enabled());
  EXPECT_TRUE(page->item<vbf::Shape>("Shape5", 5).visible());
  EXPECT_EQ(page->combo("cmbMenenaKce", 0).listIndex(), 0);
  page->cmbTypVyp.setListIndex(1);
  page->combo("txtJmeno", 1).setListIndex(-1);
  // A blank form gives every changed-construction choice back to the user.
  page->combo("cmbMenenaKce", 5).setEnabled(false);
  page->item<vbf::Label>("Label143", 4).setEnabled(false);
  page->item<vbf::Shape>("Shape70", 5).setVisible(false);
  page->ClearFormControls(false);
  EXPECT_TRUE(page->combo("cmbMenenaKce", 5).enabled());
  EXPECT_TRUE(page->item<vbf::Label>("Label143", 4).enabled());
  EXPECT_TRUE(page->item<vbf::Shape>("Shape70", 5).visible());
  (void)page->unload();
}

// A row takes its type by the name the list shows: of two types of one name the last one counts,
// whichever entry was picked; a name in other letter case is another type.
TEST_F(UnheatedSpacePageTest, TwoTypesOfOneNameGiveTheLastOnesValues) {
  const std::vector<rec::CompositionRecord> types{Composition("Stěna", 0.3f, "WallIntU11", 0.6f),
                                                  Composition("STĚNA", 0.5f, "WallIntU11", 0.6f),
                                                  Composition("Stěna", 0.2f, "WallIntU11", 0.6f)};
  ASSERT_TRUE(rec::write_records<rec::CompositionRecordLayout>(base() + "DT6", types));
  Open(spaceFile());
  for (int index : {1, 201}) {
    vbf::ComboBox& type = page->combo("txtJmeno", index);
    ASSERT_EQ(type.listCount(), 3);
    for (const auto& [entry, u] : {std::pair{0, "0,200"}, {1, "0,500"}, {2, "0,200"}}) {
      type.setListIndex(entry);
      EXPECT_EQ(Box("txtU", index).text(), u) << index << " " << entry;
    }
  }
  for (const auto& [entry, u] : {std::pair{0, "0,200"}, {1, "0,500"}, {2, "0,200"}}) {
    page->cmbString.setListIndex(entry);
    EXPECT_EQ(page->txtNumber[4].text(), u) << "separating construction " << entry;
  }
  (void)page->unload();
}

// A code the page's lists do not hold (a type of another edition of the standard) stays with the
// record it came with only until another type is chosen: the construction then stores the new type's
// own code, listed or not, and no code once it has no type.
TEST_F(UnheatedSpacePageTest, AChosenTypeReplacesAStoredCodeTheListsMiss) {
  const std::vector<rec::CompositionRecord> types{Composition("Stěna k garáži", 0.3f, "WallIntU11", 0.6f),
                                                  Composition("Stěna 22", 0.25f, "WallIntU22", 0.3f),
                                                  Composition("Strop 22", 0.2f, "CeilIntU22", 0.25f)};
  ASSERT_TRUE(rec::write_records<rec::CompositionRecordLayout>(base() + "DT6", types));
  auto garage = Garage();
  garage.set_text("OpaqueName_i", "Stěna 22", 0), garage.set_text("OpaqueTypeCode_i", "WallIntU22", 0);
  garage.set_text("ApproxTypeName", "Stěna 22"), garage.set_text("ApproxTypeCode", "WallIntU22");
  Write(spaceFile(), {garage});
  Open(spaceFile());
  const auto stored = [this] {
    EXPECT_TRUE(page->StoreCurrentForm());
    const UnheatedSpaceRecord r = Records(spaceFile()).at(0);
    return std::pair{r.text("OpaqueTypeCode_i", 0), r.text("ApproxTypeCode")};
  };
  EXPECT_EQ(stored(), std::pair(std::string("WallIntU22"), std::string("WallIntU22")));  // shown, kept
  vbf::ComboBox& row = page->combo("txtJmeno", 0);
  row.setListIndex(2);
  page->cmbTypVyp.setListIndex(0);
  page->cmbString.setListIndex(2);
  EXPECT_EQ(page->cmbTyp.listIndex(), -1);
  EXPECT_EQ(stored(), std::pair(std::string("CeilIntU22"), std::string("CeilIntU22")));
  row.setListIndex(0);
  page->cmbString.setListIndex(0);
  EXPECT_EQ(stored(), std::pair(std::string("WallIntU11"), std::string("WallIntU11")));
  row.setListIndex(1);
  page->cmbString.setListIndex(1);
  page->TypePagesMenu(-1, "Clear");
  page->cmbTypVyp.setListIndex(1);
  page->TypePagesMenu(0, "Clear");
  EXPECT_EQ(stored(), std::pair(std::string(), std::string()));
  host.expectMsgBox(Contains("není u neprůsvitné konstrukce"), MsgResult::No);  // the untyped row
  (void)page->unload();
}

// Enter moves on from a row's change list only while the row's U,N,20 is open; the separating
// construction's list always moves on.
TEST_F(UnheatedSpacePageTest, EnterLeavesAChangeListOnlyWhileItsRowsRequirementIsOpen) {
  Open(spaceFile());
  struct Case {
    int list, un20;  // cmbMenenaKce(list) and the txtUN of its row
  };
  for (const Case& c : {Case{14, 3}, Case{11, 0}, Case{1, 30}, Case{10, 39}}) {
    for (bool open : {true, false}) {
      Box("txtUN", c.un20).setEnabled(open);
      int code = 13;
      page->combo("cmbMenenaKce", c.list).KeyDown(code, 0);
      EXPECT_EQ(code, open ? 0 : 13) << c.list << " " << open;
    }
  }
  int code = 13;
  page->combo("cmbMenenaKce", 0).KeyDown(code, 0);
  EXPECT_EQ(code, 0);
  (void)page->unload();
}

// The three requirement values of a construction follow its code: filled and locked for a code of the
// standard, empty and the user's for an own code under the hourly assessment only, empty and locked
// without a code; the separating construction shows its locks while the values are the code's.
TEST_F(UnheatedSpacePageTest, RequirementFieldsAreTheUsersOnlyForAnOwnCode) {
  struct Case {
    int calculationType;
    const char* codes;
    int position, listIndex;
    bool open;
    const char* un20;
  };
  const Case cases[] = {
      {0, "cmbTypNK", 1, 0, false, "0,30"},  // WallExtH11
      {0, "cmbTypNK", 1, 24, true, ""},      // IndivInput
      {0, "cmbTypNK", 1, 23, true, ""},      // CoolCham11
      {1, "cmbTypNK", 1, 24, false, ""},     // an own code outside the hourly assessment
      {0, "cmbTypNK", 1, -1, false, ""},     // no code
      {0, "cmbTypPK", 2, 0, false, "1,50"},  // WinExtVe11
      {0, "cmbTypPK", 2, 8, true, ""},       // IndivInput
      {0, "cmbTyp", -1, 10, false, "0,60"},  // WallIntU11, the separating construction
      {0, "cmbTyp", -1, 31, true, ""},       // IndivInput
      {2, "cmbTyp", -1, 31, false, ""},
  };
  for (const Case& c : cases) {
    Open(spaceFile(), {}, c.calculationType);
    const bool approx = c.position < 0, opaque = std::string_view(c.codes) == "cmbTypNK";
    (approx ? page->cmbTyp : page->combo(c.codes, c.position)).setListIndex(c.listIndex);
    const int index = opaque ? c.position : 30 + c.position;
    vbf::TextBox* fields[] = {approx ? &page->txtNumber[6] : &Box("txtUN", index),
                              approx ? &page->txtNumber[9] : &Box(opaque ? "txtUrqNK" : "txtUrqPK", c.position),
                              approx ? &page->txtNumber[10] : &Box(opaque ? "txtUrcNK" : "txtUrcPK", c.position)};
    for (vbf::TextBox* f : fields) EXPECT_EQ(f->enabled(), c.open) << c.codes << c.listIndex << " " << c.calculationType;
    EXPECT_EQ(fields[0]->text(), c.un20) << c.codes << c.listIndex;
    const vbf::Label& caption =
        approx ? page->Label2_20 : page->item<vbf::Label>(opaque ? "Label80" : "Label104", c.position);
    EXPECT_EQ(caption.enabled(), c.open) << c.codes << c.listIndex;
    if (approx)
      for (int lock : {11, 12, 13}) EXPECT_EQ(page->imgLock[lock].visible(), !c.open) << c.listIndex;
    (void)page->unload();
  }
}

// A curtain wall's U,N,20 is the area-weighted mean of its parts' (3 m2 glazed at 1,2 and 1 m2 opaque
// at 0,3 give 0,975), its U,rq and U,rec those of its glazed share 0,75; a window type's own required
// U replaces the code's U,N,20 and scales U,rq and U,rec with it.
TEST_F(UnheatedSpacePageTest, CurtainWallsAndWindowTypesSetTheirOwnRequirement) {
  auto wall = rec::new_curtain_wall_type_record();
  wall.set_text("TypeName", "Fasáda");
  wall.set_f32("USection", 1.0f);
  wall.set_f32("AreaTransparent", 3.00049f), wall.set_f32("AreaOpaque", 1);
  wall.set_f32("URequiredTransparent", 1.2f), wall.set_f32("URequiredOpaque", 0.3f);
  wall.set_text("RequirementCode", "CurtainW11");
  auto window = rec::new_window_type_record();
  window.set_text("TypeName", "Okno A");
  window.set_text("VersionTag", "v2022");
  window.set_f32("Uw", 1.1f);
  window.set_text("TypeCode", "WinExtVe11");
  window.set_f32("UN20", 1.2f);
  auto namesake = window;  // a window type of the curtain wall's name: its requirement is not the wall's
  namesake.set_text("TypeName", "Fasáda");
  namesake.set_f32("UN20", 2.0f);
  ASSERT_TRUE(rec::write_records<rec::CurtainWallTypeRecordLayout>(base() + "DT8", std::vector{wall}));
  ASSERT_TRUE(rec::write_records<rec::WindowTypeRecordLayout>(base() + "DT7", std::vector{window, namesake}));
  common::RequiredU glazed;
  ASSERT_TRUE(common::GetRequiredU2011("CurtainW11", 0.75, glazed));
  common::RequiredU standard;
  ASSERT_TRUE(common::GetRequiredU2011("WinExtVe11", 0, standard));
  Open(spaceFile());
  vbf::ComboBox& row = page->combo("txtJmeno", 30);
  const auto choose = [&row](std::string_view start) {
    for (int k = 0; k < row.listCount(); ++k)
      if (row.list(k).starts_with(start)) return row.setListIndex(k), true;
    return false;
  };
  const auto shown = [](float v) { return common::FormatNumberMask(v, "###0.00#", ','); };
  ASSERT_TRUE(choose("°"));
  EXPECT_EQ(page->combo("cmbTypPK_KOD", 0).text(), "CurtainW11");
  EXPECT_EQ(Box("txtUN", 30).text(), "0,975");
  // The grid holds the parts as the type list shows them: the areas with up to three decimals.
  const auto cells = [this] {
    std::string all;
    for (int c = 1; c <= 4; ++c) all += page->grdLOP.textMatrix(2, c) + (c < 4 ? " " : "");
    return all;
  };
  EXPECT_EQ(cells(), "3,0 1,0 1,20 0,30");
  EXPECT_EQ(Box("txtUrqPK", 0).text(), shown(glazed.un));
  EXPECT_EQ(Box("txtUrcPK", 0).text(), shown(glazed.urec));
  ASSERT_TRUE(choose("Okno A"));  // a window type stands in the rows' pickers by its name alone
  EXPECT_EQ(page->combo("cmbTypPK_KOD", 0).text(), "WinExtVe11");
  EXPECT_EQ(Box("txtUN", 30).text(), "1,20");
  EXPECT_EQ(cells(), "   ");
  EXPECT_EQ(Box("txtUrqPK", 0).text(), shown(standard.un * 1.2f / standard.un20));
  (void)page->unload();
}

// A curtain-wall type of an older version carries no requirement code of its own, whatever its record
// holds: the separating construction and an opening row take it as the user's own code.
TEST_F(UnheatedSpacePageTest, AnOlderCurtainWallTypeIsOfferedWithAnOwnCode) {
  auto wall = rec::new_curtain_wall_type_record();
  wall.set_text("TypeName", "Fasáda");
  wall.set_text("VersionTag", "");
  wall.set_f32("USection", 1.0f);
  wall.set_text("RequirementCode", "CurtainW11");
  ASSERT_TRUE(rec::write_records<rec::CurtainWallTypeRecordLayout>(base() + "DT8", std::vector{wall}));
  Open(spaceFile());
  page->cmbString.setListIndex(page->cmbString.listCount() - 1);  // after the task's compositions
  ASSERT_EQ(page->cmbString.text(), "° Fasáda");
  EXPECT_EQ(page->cmbTyp_KOD.text(), "IndivInput");
  EXPECT_TRUE(page->txtNumber[9].enabled());
  page->combo("txtJmeno", 30).setListIndex(0);
  EXPECT_EQ(page->combo("cmbTypPK_KOD", 0).text(), "IndivInput");
  EXPECT_TRUE(Box("txtUrqPK", 0).enabled());
  (void)page->unload();
}

TEST_F(UnheatedSpacePageTest, RequiredUOfAnUnlistedCodeOpensOnTheGroupsGeneralRow) {
  Open(spaceFile());
  page->SSTab2.setTab(1);
  struct Case {
    const char* codes;  // the item's description list
    int position, listIndex;
    const char* field;  // the field the user is in
    int fieldIndex, row;
    const char *un20, *urq, *urec;
  };
  // Only an own code leaves the fields to the user (under the hourly assessment): the window opens on
  // the general row of the item's group.
  const Case cases[] = {{"cmbTypNK", 2, 24, "txtUrcNK", 2, 7, "0,60", "0,60", "0,40"},    // IndivInput
                        {"cmbTypPK", 5, 8, "txtUrqPK", 5, 17, "3,50", "3,50", "2,30"},    // IndivInput
                        {"cmbTypPK", 6, 8, "txtUN", 36, 17, "3,50", "3,50", "2,30"}};     // IndivInput
  for (const Case& c : cases) {
    page->combo(c.codes, c.position).setListIndex(c.listIndex);
    const bool opaque = std::string_view(c.codes) == "cmbTypNK";
    page->SSTab1.setTab(opaque ? 0 : 1);
    (opaque ? page->SSTab4 : page->SSTab5).setTab(c.position);
    ASSERT_TRUE(Box(c.field, c.fieldIndex).setFocus()) << c.field << c.fieldIndex;
    int row = -1;
    host.onModal("frmUrq_Urc", [&row](vbf::Form& f) {
      auto& d = dynamic_cast<calculators::frmUrq_Urc&>(f);
      row = d.cmbTyp.listIndex();
      vbf::ui::click(d.cmdVypocitat);  // the values as the window proposes them
      vbf::ui::click(d.cmdOK);
    });
    vbf::ui::menu(page->skeleton().mnuPomuckyItem[3]);
    EXPECT_EQ(row, c.row) << c.field << c.fieldIndex;
    const int index = opaque ? c.position : 30 + c.position;
    EXPECT_EQ(Box("txtUN", index).text(), c.un20) << index;
    EXPECT_EQ(Box(opaque ? "txtUrqNK" : "txtUrqPK", c.position).text(), c.urq) << index;
    EXPECT_EQ(Box(opaque ? "txtUrcNK" : "txtUrcPK", c.position).text(), c.urec) << index;
  }
  // The window is placed where it was last left: its position is kept when it goes.
  EXPECT_NE(state.store.get("Kalorin2023OXA", "Settings", "frmUrq_Urc_Left", "<none>"), "<none>");
  EXPECT_NE(state.store.get("Kalorin2023OXA", "Settings", "frmUrq_Urc_Top", "<none>"), "<none>");
  (void)page->unload();
}

// A curtain wall's item opens the window on the curtain-wall row and takes its results; Storno keeps
// what the item's three fields held, and a cold store gets the warning without the window.
TEST_F(UnheatedSpacePageTest, RequiredUOfAnOpeningTakesTheWindowsResultsOnlyWhenConfirmed) {
  Open(spaceFile());
  page->combo("cmbTypPK", 5).setListIndex(6);  // CurtainW11
  ASSERT_EQ(page->combo("cmbTypPK_KOD", 5).text(), "CurtainW11");
  const auto fields = [this] {
    return std::vector<std::string>{Box("txtUN", 35).text(), Box("txtUrqPK", 5).text(), Box("txtUrcPK", 5).text()};
  };
  const auto answer = [this](const char* un20, const char* urq, const char* urec, bool confirm) {
    host.onModal("frmUrq_Urc", [=](vbf::Form& f) {
      auto& d = dynamic_cast<calculators::frmUrq_Urc&>(f);
      EXPECT_EQ(d.cmbTyp.listIndex(), 20);
      d.lblUN20.setCaption(un20), d.lblUpoz.setCaption(urq), d.lblUdop.setCaption(urec);
      vbf::ui::click(confirm ? d.cmdOK : d.cmdZrusit);
    });
    page->FillURequirements(35);
  };
  answer("1,1", "1.25", "0,9", true);
  EXPECT_EQ(fields(), (std::vector<std::string>{"1,10", "1,25", "0,90"}));
  answer("2,2", "2,5", "1,8", false);
  EXPECT_EQ(fields(), (std::vector<std::string>{"1,10", "1,25", "0,90"}));
  page->combo("cmbTypPK", 5).setListIndex(7);  // CoolCham11
  Box("txtUN", 35).setText("1,5");
  const std::size_t opened = host.modalForms().size();
  host.expectMsgBox(vbf::Title("Upozornění"), Contains("mrazíren a chladíren"));
  page->FillURequirements(35);
  EXPECT_EQ(host.modalForms().size(), opened);
  EXPECT_EQ(Box("txtUN", 35).text(), "1,5");
  (void)page->unload();
}

// The separating construction's requirement fields: the window opens on the kind of the construction's
// code with the zone's temperature, read with either decimal sign, in both of its temperature fields;
// confirmed results come back with two decimals, Storno keeps all three. The user reaches it by F2 in
// a field the code leaves open (an own code, a cold store); the fields of a listed code are locked.
TEST_F(UnheatedSpacePageTest, SeparatingConstructionsRequiredUFromTheWindow) {
  Open(spaceFile());
  page->SSTab2.setTab(0);
  page->cmbTypVyp.setListIndex(0);
  const auto fields = [this] {
    return std::vector<std::string>{page->txtNumber[6].text(), page->txtNumber[9].text(), page->txtNumber[10].text()};
  };
  struct Case {
    int code;                 // position in the code list, -1: none chosen
    const char* zone;         // the zone page's design temperature
    int focused, kind, wall;  // the field F2 is pressed in (-1: locked, run directly); the window's kind
                              // and wall option (-1: none)
    const char* shown;        // the window's temperature fields
    bool confirm;
    std::vector<std::string> after;
  };
  const std::vector<std::string> before{"9,00", "8,00", "7,00"};
  const Case cases[] = {{7, "20.5", -1, 3, 1, "20,5", true, {"0,12", "0,20", "0,15"}},   // WallAttL11, light
                        {31, "20,5", 9, 7, -1, "20,5", true, {"0,12", "0,20", "0,15"}},  // IndivInput
                        {31, "21", 10, 7, -1, "21,0", false, before},                     // Storno
                        {-1, "teplo", -1, 7, -1, "0,0", true, {"0,12", "0,20", "0,15"}},  // no code
                        {23, "18", -1, 15, -1, "18,0", false, before}};                    // WinExtVe11, Storno
  for (const Case& c : cases) {
    page->cmbTyp.setListIndex(c.code);
    for (int f = 0; f < 3; ++f) page->txtNumber[std::array{6, 9, 10}[f]].setText(before[f]);
    zone.txtNumTexts[0] = c.zone;
    host.onModal("frmUrq_Urc", [&c](vbf::Form& f) {
      auto& d = dynamic_cast<calculators::frmUrq_Urc&>(f);
      EXPECT_EQ(d.cmbTyp.listIndex(), c.kind) << c.code;
      if (c.wall >= 0) {
        EXPECT_TRUE(d.optE3[c.wall].value()) << c.code;
      }
      EXPECT_EQ(d.txtTiM.text(), c.shown) << c.code;
      EXPECT_EQ(d.txtTi.text(), c.shown) << c.code;
      d.lblUN20.setCaption("0.123"), d.lblUpoz.setCaption("0,2"), d.lblUdop.setCaption("0,15");
      vbf::ui::click(c.confirm ? d.cmdOK : d.cmdZrusit);
    });
    if (c.focused < 0) {
      page->FillURequirements(-1);
    } else {
      ASSERT_TRUE(page->txtNumber[c.focused].setFocus()) << c.focused;
      vbf::ui::menu(page->skeleton().mnuPomuckyItem[3]);
    }
    EXPECT_EQ(fields(), c.after) << c.code;
  }
  page->cmbTyp.setListIndex(30);  // CoolCham11: the warning, no window, nothing changes
  ASSERT_EQ(page->cmbTyp_KOD.text(), "CoolCham11");
  for (int f = 0; f < 3; ++f) page->txtNumber[std::array{6, 9, 10}[f]].setText(before[f]);
  const std::size_t opened = host.modalForms().size();
  host.expectMsgBox(vbf::Title("Upozornění"), Contains("chladíren k dispozici.\r\n\r\nPříslušné hodnoty"));
  ASSERT_TRUE(page->txtNumber[6].setFocus());
  vbf::ui::menu(page->skeleton().mnuPomuckyItem[3]);
  EXPECT_EQ(host.modalForms().size(), opened);
  EXPECT_EQ(fields(), before);
  (void)page->unload();
}

TEST_F(UnheatedSpacePageTest, OpeningTypesFixTheirValuesInTheRow) {
  rec::WindowTypeRecord window = rec::new_window_type_record();
  window.set_text("TypeName", "Okno"), window.set_text("VersionTag", "v2022"), window.set_text("TypeCode", "WinDoHTe11");
  window.set_f32("Width", 1.2f), window.set_f32("Height", 1.5f), window.set_f32("Uw", 1.1f), window.set_f32("UN20", 1.5f);
  window.set_f32("SolarTransmittance", 0.5f), window.set_f32("GlazingCorrection", 0.7f), window.set_f32("Emissivity", 0.84f);
  rec::WindowTypeRecord free = window;  // a U entered without dimensions: no area, no glazing factor
  free.set_text("TypeName", "Vrata"), free.set_i16("UInputMode", 2);
  ASSERT_TRUE(rec::write_records<rec::WindowTypeRecordLayout>(base() + "DT7", std::vector{window, free}));
  rec::CurtainWallTypeRecord wall = rec::new_curtain_wall_type_record();
  wall.set_text("TypeName", "Fasáda"), wall.set_f32("USection", 0.9f), wall.set_f32("GlazingFactor", 0.9f);
  wall.set_f32("AreaTransparent", 2), wall.set_f32("AreaOpaque", 1), wall.set_f32("SolarTransmittance", 0.4f);
  wall.set_f32("URequiredTransparent", 1.2f), wall.set_f32("URequiredOpaque", 0.3f);
  ASSERT_TRUE(rec::write_records<rec::CurtainWallTypeRecordLayout>(base() + "DT8", std::vector{wall}));
  Open(spaceFile());
  // A shown row without a type has no area to enter until a type is chosen.
  EXPECT_FALSE(Box("txtA", 219).enabled());
  EXPECT_TRUE(page->item<vbf::ImageBox>("imgLockA", 219).visible());
  EXPECT_FALSE(Box("txtFglaz", 219).enabled());
  EXPECT_TRUE(page->item<vbf::ImageBox>("imgLockFglaz", 219).visible());
  EXPECT_TRUE(page->item<vbf::ImageBox>("imgLockA", 39).visible());
  struct Case {
    int row, type;
    std::string area;
    bool areaFixed;
    std::string glazing, un20;
  };
  const Case cases[] = {{210, 0, "1,80", true, "0,70", ""},    // the window's dimensions and glazing
                        {211, 1, "4,00", false, "0,80", ""},   // the area typed stays, so does the factor
                        {212, 2, "3,00", true, "0,60", ""},    // a section's parts: 0.9 x 2 / 3 glazed
                        {30, 2, "3,00", true, "", "0,90"},     // weighted by the parts: (1 x 0.3 + 2 x 1.2) / 3
                        {31, 0, "1,80", true, "", "1,50"}};    // the window type's own U,N,20
  for (const Case& c : cases) {
    Box("txtA", c.row).setText("4,00");
    if (c.row >= 210) Box("txtFglaz", c.row).setText("0,80");
    const bool exterior = c.row >= 210;  // the row's tab, as the user reaches it
    page->SSTab2.setTab(exterior ? 2 : 1);
    (exterior ? page->SSTab3 : page->SSTab1).setTab(0);
    (exterior ? page->SSTab6 : page->SSTab4).setTab(c.row % 10);
    vbf::ui::choose(page->combo("txtJmeno", c.row), c.type);
    EXPECT_EQ(Box("txtA", c.row).text(), c.area) << c.row;
    EXPECT_EQ(Box("txtA", c.row).enabled(), !c.areaFixed) << c.row;
    EXPECT_EQ(Box("txtU", c.row).text(), c.type == 2 ? "0,90" : "1,10") << c.row;
    EXPECT_EQ(page->item<vbf::ImageBox>("imgLockA", c.row).visible(), c.areaFixed) << c.row;
    EXPECT_EQ(page->item<vbf::Label>(c.row >= 210 ? "Label110" : "Label96", c.row % 10).enabled(), !c.areaFixed) << c.row;
    const vbf::Label& unit = page->item<vbf::Label>(c.row >= 210 ? "Label111" : "Label97", c.row % 10);
    EXPECT_EQ(unit.caption(), "m2");
    EXPECT_EQ(unit.enabled(), !c.areaFixed) << c.row;  // the unit greys with its box
    if (c.row >= 210) {
      EXPECT_EQ(Box("txtFglaz", c.row).text(), c.glazing) << c.row;
      EXPECT_EQ(page->item<vbf::ImageBox>("imgLockFglaz", c.row).visible(), c.areaFixed) << c.row;
      EXPECT_EQ(Box("txtG", c.row).text(), c.type == 2 ? "0,40" : "0,50") << c.row;
    } else {
      EXPECT_EQ(Box("txtUN", c.row).text(), c.un20) << c.row;
    }
  }
  EXPECT_EQ(page->item<vbf::Label>("lblEmisivita", 0).caption(), "0,84");
  page->TypePagesMenu(210, "Clear");  // no type: no area, no glazing, and none to type until a type is chosen
  EXPECT_EQ(Box("txtA", 210).text(), "0,00");
  EXPECT_FALSE(Box("txtA", 210).enabled());
  EXPECT_EQ(Box("txtFglaz", 210).text(), "0,00");
  EXPECT_EQ(Box("txtU", 210).text(), "0,00");
  EXPECT_TRUE(page->item<vbf::ImageBox>("imgLockA", 210).visible());
  EXPECT_TRUE(page->item<vbf::ImageBox>("imgLockFglaz", 210).visible());
  (void)page->unload();
}

TEST_F(UnheatedSpacePageTest, AnUnreadableTypeFileIsNamedAndTheOtherListsStayComplete) {
  const fs::path windows = base() + "DT7";
  fs::create_directories(base() + "DT8");  // there, and cannot be read
  rec::WindowTypeRecord door = rec::new_window_type_record();
  door.set_text("TypeName", "Vrata"), door.set_f32("Uw", 1.5f);
  ASSERT_TRUE(rec::write_records<rec::WindowTypeRecordLayout>(windows, std::vector{door}));
  host.expectMsgBox(Contains(base() + "DT8"), vbf::Title("Upozornění"));
  Open(spaceFile());
  EXPECT_EQ(page->combo("txtJmeno", 200).listCount(), 2);
  ASSERT_EQ(page->combo("txtJmeno", 210).listCount(), 1);
  EXPECT_EQ(page->combo("txtJmeno", 210).list(0), "Vrata");
  EXPECT_EQ(page->cmbString.listCount(), 3);
  (void)page->unload();
}

// The opening rows store a window type by its name alone (what the calculation, the renames of the
// window-type page and the protocols look for) and a curtain-wall type with its "° "; the list of the
// approximate construction marks both.
TEST_F(UnheatedSpacePageTest, OpeningRowsNameAWindowTypeWithoutItsMarker) {
  rec::WindowTypeRecord window = rec::new_window_type_record();
  window.set_text("TypeName", "Okno"), window.set_f32("Uw", 1.1f);
  rec::WindowTypeRecord unnamed = rec::new_window_type_record();
  unnamed.set_f32("Uw", 1.4f);
  rec::CurtainWallTypeRecord wall = rec::new_curtain_wall_type_record();
  wall.set_text("TypeName", "Fasáda"), wall.set_f32("USection", 1.0f);
  ASSERT_TRUE(rec::write_records<rec::WindowTypeRecordLayout>(base() + "DT7", std::vector{window, unnamed}));
  ASSERT_TRUE(rec::write_records<rec::CurtainWallTypeRecordLayout>(base() + "DT8", std::vector{wall}));
  auto r = Garage();
  r.set_i16("GlazedInUse_e", 1, 0), r.set_text("GlazedName_e", "Okno", 0), r.set_i16("GlazedOrientation_e", 2, 0);
  Write(spaceFile(), {r});
  Open(spaceFile());
  vbf::ComboBox& exterior = page->combo("txtJmeno", 210);
  ASSERT_EQ(exterior.listCount(), 3);
  EXPECT_EQ(exterior.list(0), "Okno");
  EXPECT_EQ(exterior.list(1), "Konstrukce č. 2");
  EXPECT_EQ(exterior.list(2), "° Fasáda");
  EXPECT_EQ(exterior.listIndex(), 0);  // the stored window is the row's chosen type
  const int approx = page->cmbString.listCount() - 3;
  EXPECT_EQ(page->cmbString.list(approx), "¨ Okno");
  EXPECT_EQ(page->cmbString.list(approx + 1), "¨ Konstrukce č. 2");
  page->SSTab2.setTab(1);
  page->combo("txtJmeno", 30).setListIndex(1);
  page->combo("txtJmeno", 31).setListIndex(2);
  ASSERT_TRUE(page->unload());
  const auto stored = Records(spaceFile()).at(0);
  EXPECT_EQ(stored.text("GlazedName_e", 0), "Okno");
  EXPECT_EQ(stored.text("GlazedName_i", 0), "Konstrukce č. 2");
  EXPECT_EQ(stored.text("GlazedName_i", 1), "° Fasáda");
}

// A type file cut off inside its last record still offers its whole records, without a message (the
// unreadable-file message above is for a file that cannot be read at all).
TEST_F(UnheatedSpacePageTest, ACutOffTypeFileOffersItsWholeRecords) {
  rec::WindowTypeRecord window = rec::new_window_type_record();
  window.set_text("TypeName", "Okno"), window.set_f32("Uw", 1.2f);
  rec::WindowTypeRecord closed = window;
  closed.set_f32("Uw", 0.0f);  // not listed: every list skips it alike
  rec::WindowTypeRecord unnamed = rec::new_window_type_record();
  unnamed.set_f32("Uw", 0.9f);
  rec::CurtainWallTypeRecord wall = rec::new_curtain_wall_type_record();
  wall.set_text("TypeName", "Fasáda"), wall.set_f32("USection", 1.0f);
  ASSERT_TRUE(rec::write_records<rec::WindowTypeRecordLayout>(base() + "DT7", std::vector{window, closed, unnamed}));
  ASSERT_TRUE(rec::write_records<rec::CurtainWallTypeRecordLayout>(base() + "DT8", std::vector{wall}));
  for (const char* suffix : {"DT7", "DT8"}) std::ofstream(base() + suffix, std::ios::binary | std::ios::app) << std::string(100, 'x');
  Write(spaceFile(), {Garage()});
  Open(spaceFile());
  for (int index : {30, 219}) {
    vbf::ComboBox& picker = page->combo("txtJmeno", index);
    ASSERT_EQ(picker.listCount(), 3) << index;
    EXPECT_EQ(picker.list(0), "Okno");
    EXPECT_EQ(picker.list(1), "Konstrukce č. 3");  // the record number, not the position in the list
    EXPECT_EQ(picker.list(2), "° Fasáda");
  }
  const int approx = page->cmbString.listCount() - 3;
  EXPECT_EQ(page->cmbString.list(approx + 1), "¨ Konstrukce č. 3");
  EXPECT_EQ(page->cmbString.list(approx + 2), "° Fasáda");
}

// The type pages open on the name of the entry that called them: the kind marker goes where the page
// needs a name; a file that cannot be opened shows no page and the lists stay as they were.
TEST_F(UnheatedSpacePageTest, TypePagesOpenOnTheNameOfTheCallingEntry) {
  rec::WindowTypeRecord window = rec::new_window_type_record();
  window.set_text("TypeName", "Okno"), window.set_f32("Uw", 1.1f);
  rec::CurtainWallTypeRecord wall = rec::new_curtain_wall_type_record();
  wall.set_text("TypeName", "Fasáda"), wall.set_f32("USection", 1.0f);
  ASSERT_TRUE(rec::write_records<rec::WindowTypeRecordLayout>(base() + "DT7", std::vector{window}));
  ASSERT_TRUE(rec::write_records<rec::CurtainWallTypeRecordLayout>(base() + "DT8", std::vector{wall}));
  Open(spaceFile());
  page->cmbTypVyp.setListIndex(0);
  const int windowEntry = page->cmbString.listCount() - 2;
  ASSERT_EQ(page->cmbString.list(windowEntry), "¨ Okno");
  page->cmbString.setListIndex(windowEntry);
  page->TypePagesMenu(-1, "O0x");
  page->TypePagesMenu(-1, "S0x");
  page->cmbString.setListIndex(0);  // a composition: O0x cuts its first two characters as well
  const std::string composition = page->cmbString.list(0);
  page->TypePagesMenu(-1, "O0x");
  page->cmbTypVyp.setListIndex(1);
  page->SSTab2.setTab(1);
  vbf::ComboBox& row = page->combo("txtJmeno", 30);
  row.setListIndex(1);  // "° Fasáda"
  page->TypePagesMenu(30, "O0x");
  page->TypePagesMenu(30, "L0x");
  row.setListIndex(0);  // "Okno"
  page->TypePagesMenu(30, "O0x");
  page->TypePagesMenu(30, "L0x");
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"frmFilebox23", "Okno"},         {"frmFilebox22", "¨ Okno"},
      {"frmFilebox23", composition.substr(2)}, {"frmFilebox23", "° Fasáda"},
      {"frmFilebox28", "Fasáda"},       {"frmFilebox23", "Okno"},
      {"frmFilebox28", "no"}};
  EXPECT_EQ(opened, expected);
  EXPECT_EQ(row.listIndex(), 0);  // chosen again after each page

  typePageFails = true;
  rec::WindowTypeRecord another = rec::new_window_type_record();
  another.set_text("TypeName", "Dveře"), another.set_f32("Uw", 1.7f);
  ASSERT_TRUE(rec::write_records<rec::WindowTypeRecordLayout>(base() + "DT7", std::vector{window, another}));
  const int entries = row.listCount();
  page->TypePagesMenu(30, "O0x");
  EXPECT_EQ(row.listCount(), entries);  // no page: the lists are not read again
  EXPECT_EQ(row.listIndex(), 0);
  (void)page->unload();
}

TEST_F(UnheatedSpacePageTest, OpeningsPlacedInAConstructionReduceItsNetArea) {
  auto r = Garage();
  r.set_i16("OpaqueEntryMode_i", rec::unheated_space::kGrossLessGlazed, 0);
  r.set_f32("OpaqueWidth_i", 5, 0), r.set_f32("OpaqueHeight_i", 3, 0);
  r.set_i16("OpaqueWindows_i", 1, rec::unheated_space::window_slot(0, 0));
  r.set_i16("OpaqueWindows_i", 7, rec::unheated_space::window_slot(0, 1));  // an opening never entered
  r.set_i16("GlazedInUse_i", 1, 1), r.set_text("GlazedName_i", "Dveře", 1), r.set_text("GlazedLabel_i", "vstup", 1);
  r.set_f32("GlazedA_i", 2, 1), r.set_f32("GlazedCount_i", 2, 1), r.set_f32("GlazedU_i", 1.2f, 1);
  Write(spaceFile(), {r});
  Open(spaceFile());
  vbf::ListView& list = page->item<vbf::ListView>("WList_i", 0);
  ASSERT_EQ(list.itemCount(), 2);
  EXPECT_EQ(list.item(1).text, "Dveře : vstup");  // a type the task's lists miss keeps its name
  EXPECT_EQ(list.item(1).subItem(3), "4,00");
  EXPECT_EQ(Box("txtHrPlocha_i", 0).text(), "15,00");
  EXPECT_EQ(Box("txtA", 0).text(), "11,00");
  struct Case {
    std::string count;
    bool included;
    std::string net;
    vbf::Color colour;
    bool warned;
  };
  const Case cases[] = {{"2", false, "15,00", vbf::Color{0x80000005u}, false},  // excluded: no longer subtracted
                        {"7,5", true, "0,00", vbf::Color{0x80000005u}, false},  // exactly the wall: 0, no warning
                        {"10", true, "0,00", vbf::Color{0x8080FFu}, true}};     // more openings than wall: 0, warned
  for (const Case& c : cases) {
    page->check("chkVrstva", 31).setValue(c.included ? 1 : 0);
    if (c.warned)
      host.expectMsgBox(vbf::Title("Upozornění"), Contains("mají větší plochu než neprůsvitná konstrukce"),
                        vbf::Icon(vbf::MsgIcon::Critical));
    Box("txtPocet_i", 1).setText(c.count);
    EXPECT_EQ(Box("txtA", 0).text(), c.net) << c.count;
    EXPECT_EQ(Box("txtA", 0).backColor(), c.colour) << c.count;
    EXPECT_EQ(Box("txtArea", 1).backColor(), vbf::Color{c.included ? 0x80000005u : 0x8000000Fu}) << c.count;
  }
  page->StoreCurrentForm();
  const auto stored = Records(spaceFile()).at(0);
  EXPECT_EQ(stored.i16("OpaqueWindows_i", rec::unheated_space::window_slot(0, 0)), 1);
  EXPECT_EQ(stored.i16("OpaqueWindows_i", rec::unheated_space::window_slot(0, 1)), 7);
  EXPECT_EQ(stored.i16("OpaqueWindows_i", rec::unheated_space::window_slot(0, 2)), -1);
  // The choice of the side's openings: unticking the placed door and confirming frees the wall.
  host.onModal("frmSelectWinID_FB6i", [](vbf::Form& f) {
    auto& d = dynamic_cast<openings::frmSelectWinID_FB6&>(f);
    ASSERT_EQ(d.lstView.itemCount(), 1);
    EXPECT_TRUE(d.lstView.item(1).checked);
    d.lstView.setItemChecked(d.lstView.item(1), false);
    vbf::ui::click(d.cmdOK);
  });
  page->item<vbf::CommandButton>("cmdEdit_i", 0).press();
  EXPECT_EQ(page->combo("cmbCislaOken_i", 0).listCount(), 0);
  EXPECT_EQ(Box("txtA", 0).text(), "15,00");
  const auto label = [&](const char* name) -> vbf::Label& { return page->item<vbf::Label>(name, 0); };
  EXPECT_EQ(label("Label72").caption(), "m2");
  EXPECT_EQ(label("Label91").caption(), "m");
  EXPECT_TRUE(label("Label91").enabled() && label("Label92").enabled() && label("Label75").enabled());
  // A width marked as unusual loses its marker when the mode takes the width out of use.
  state.options.CheckLimits = true;
  const fs::path catalogues = dir.path() / "katalogy";
  fs::create_directories(catalogues / "mosty");
  std::ofstream(catalogues / "KatKci32BP.MDB") << "";
  std::ofstream(catalogues / "KatKci32.MDB") << "";
  state.dirs.ConstructionCatalogueDir = state.dirs.UserConstructionCatalogueDir = catalogues.string();
  state.dirs.ThermalBridgeCatalogueDir = (catalogues / "mosty").string();
  page->check("chkVrstva", 0).setValue(1);
  Box("txtSirka_i", 0).setText("5000");
  Box("txtSirka_i", 0).LostFocus();
  ASSERT_TRUE(page->item<vbf::CommandButton>("cmdSirka_i", 0).visible());
  EXPECT_EQ(Box("txtSirka_i", 0).width(), 645);
  page->combo("cmbTypZadaniPlochy_i", 0).setListIndex(0);  // net area typed: the list no longer counts
  EXPECT_FALSE(page->item<vbf::CommandButton>("cmdSirka_i", 0).visible());
  EXPECT_FALSE(label("Label75").enabled());
  EXPECT_TRUE(Box("txtA", 0).enabled());
  EXPECT_FALSE(page->item<vbf::ListView>("WList_i", 0).enabled());
  // The units follow their boxes: the net area's on, the width's and the height's off.
  EXPECT_TRUE(label("Label72").enabled());
  EXPECT_FALSE(label("Label91").enabled() || label("Label92").enabled());
  (void)page->unload();
}

// Openings that fill the wall exactly leave it at 0,00 in its normal colour and raise no warning, even
// where single-precision subtraction of their areas ends a few millionths below zero.
TEST_F(UnheatedSpacePageTest, OpeningsFillingTheWallExactlyAreNoExcess) {
  auto r = Garage();
  r.set_i16("OpaqueEntryMode_i", rec::unheated_space::kGrossLessGlazed, 0);
  r.set_f32("OpaqueWidth_i", 5, 0), r.set_f32("OpaqueHeight_i", 3, 0);
  r.set_i16("OpaqueWindows_i", 1, rec::unheated_space::window_slot(0, 0));
  r.set_i16("OpaqueWindows_i", 2, rec::unheated_space::window_slot(0, 1));
  for (const auto& [slot, area] : {std::pair{1, 1.19f}, {2, 13.81f}}) {
    r.set_i16("GlazedInUse_i", 1, slot), r.set_text("GlazedName_i", "Okno", slot);
    r.set_f32("GlazedA_i", area, slot), r.set_f32("GlazedCount_i", 1, slot), r.set_f32("GlazedU_i", 1.2f, slot);
  }
  Write(spaceFile(), {r});
  Open(spaceFile());  // no warning expected while showing or after it
  ASSERT_EQ(page->item<vbf::ListView>("WList_i", 0).itemCount(), 2);
  EXPECT_EQ(Box("txtA", 0).text(), "0,00");
  EXPECT_EQ(Box("txtA", 0).backColor(), vbf::Color{0x80000005u});
  Box("txtHrPlocha_i", 0).setText("15");
  EXPECT_EQ(Box("txtA", 0).backColor(), vbf::Color{0x80000005u});
  host.expectMsgBox(vbf::Title("Upozornění"), Contains("mají větší plochu než neprůsvitná konstrukce"),
                    vbf::Icon(vbf::MsgIcon::Critical));
  Box("txtPocet_i", 2).setText("1,01");  // 13,95 m2: now the openings are larger than the wall
  EXPECT_EQ(Box("txtA", 0).backColor(), vbf::Color{0x8080FFu});
  (void)page->unload();
}

// Two interior hosts whose openings exceed them after one edit: one warning, both at 0,00 in light red;
// the exterior side's hosts are not looked at.
TEST_F(UnheatedSpacePageTest, HostsInErrorTogetherWarnOnceAndTheOtherSideStaysAsItIs) {
  auto r = Garage();
  for (std::size_t host_no : {0u, 1u}) {  // walls of 2 x 2 m, opening host_no placed in wall host_no
    r.set_i16("OpaqueInUse_i", 1, host_no), r.set_text("OpaqueName_i", "Stěna k garáži", host_no);
    r.set_i16("OpaqueEntryMode_i", rec::unheated_space::kGrossLessGlazed, host_no);
    r.set_f32("OpaqueWidth_i", 2, host_no), r.set_f32("OpaqueHeight_i", 2, host_no);
    r.set_i16("OpaqueWindows_i", static_cast<int16_t>(host_no), rec::unheated_space::window_slot(host_no, 0));
    r.set_i16("GlazedInUse_i", 1, host_no), r.set_text("GlazedName_i", "Dveře", host_no);
    r.set_f32("GlazedA_i", host_no == 0 ? 2.0f : 5.0f, host_no), r.set_f32("GlazedCount_i", 1, host_no);
  }
  r.set_i16("OpaqueEntryMode_e", rec::unheated_space::kGrossLessGlazed, 0);  // 6 x 3 m with window 0
  r.set_f32("OpaqueWidth_e", 6, 0), r.set_f32("OpaqueHeight_e", 3, 0);
  r.set_i16("OpaqueWindows_e", 0, rec::unheated_space::window_slot(0, 0));
  r.set_i16("GlazedInUse_e", 1, 0), r.set_text("GlazedName_e", "Okno", 0), r.set_i16("GlazedOrientation_e", 2, 0);
  r.set_f32("GlazedA_e", 2, 0), r.set_f32("GlazedCount_e", 1, 0);
  Write(spaceFile(), {r});
  Open(spaceFile());  // the second wall is already exceeded: shown red, no warning while showing
  const vbf::Color red{0x8080FFu};
  EXPECT_EQ(Box("txtA", 0).text(), "2,00");
  EXPECT_EQ(Box("txtA", 1).backColor(), red);
  ASSERT_EQ(Box("txtA", 200).text(), "16,00");
  Box("txtA", 200).setText("7");  // whatever the exterior side shows stays
  host.expectMsgBox(vbf::Title("Upozornění"), Contains("mají větší plochu než neprůsvitná konstrukce"),
                    vbf::Icon(vbf::MsgIcon::Critical));
  Box("txtPocet_i", 0).setText("3");
  for (int wall : {0, 1}) {
    EXPECT_EQ(Box("txtA", wall).text(), "0,00") << wall;
    EXPECT_EQ(Box("txtA", wall).backColor(), red) << wall;
  }
  EXPECT_EQ(Box("txtA", 200).text(), "7");
  (void)page->unload();
}

// Switching a construction to the gross area with openings: a net area typed alone becomes the width
// (height 1); a width already there, or no net area, fills in nothing. Switching back keeps the net area.
TEST_F(UnheatedSpacePageTest, TheGrossAreaModeTakesOverATypedNetArea) {
  struct Case {
    float net, width;
    std::string sirka, vyska, gross, computed;
    vbf::Color colour;
  };
  const Case cases[] = {{12.5f, 0, "12,50", "1", "12,50", "10,50", vbf::Color{0x80000005u}},
                        {12.5f, 4, "4,00", "0,00", "0,00", "0,00", vbf::Color{0x8080FFu}},
                        {0, 0, "0,00", "0,00", "0,00", "0,00", vbf::Color{0x8080FFu}}};
  for (const Case& c : cases) {
    auto r = Garage();
    r.set_i16("OpaqueEntryMode_e", rec::unheated_space::kNetArea, 0);
    r.set_f32("OpaqueA_e", c.net, 0), r.set_f32("OpaqueWidth_e", c.width, 0), r.set_f32("OpaqueHeight_e", 0, 0);
    r.set_i16("OpaqueWindows_e", 0, rec::unheated_space::window_slot(0, 0));
    r.set_i16("GlazedInUse_e", 1, 0), r.set_text("GlazedName_e", "Okno", 0), r.set_i16("GlazedOrientation_e", 2, 0);
    r.set_f32("GlazedA_e", 2, 0), r.set_f32("GlazedCount_e", 1, 0), r.set_f32("GlazedU_e", 1.1f, 0);
    Write(spaceFile(), {r});
    Open(spaceFile());
    EXPECT_FALSE(Box("txtSirka_e", 0).enabled());
    page->combo("cmbTypZadaniPlochy_e", 0).setListIndex(1);
    EXPECT_EQ(Box("txtSirka_e", 0).text(), c.sirka) << c.net << " " << c.width;
    EXPECT_EQ(Box("txtVyska_e", 0).text(), c.vyska) << c.net << " " << c.width;
    EXPECT_EQ(Box("txtHrPlocha_e", 0).text(), c.gross) << c.net << " " << c.width;
    EXPECT_EQ(Box("txtA", 200).text(), c.computed) << c.net << " " << c.width;
    EXPECT_EQ(Box("txtA", 200).backColor(), c.colour) << c.net << " " << c.width;
    EXPECT_FALSE(Box("txtA", 200).enabled());
    page->combo("cmbTypZadaniPlochy_e", 0).setListIndex(0);  // back: the last net area is the typed one
    EXPECT_EQ(Box("txtA", 200).text(), c.computed);
    EXPECT_EQ(Box("txtA", 200).backColor(), vbf::Color{0x80000005u});
    EXPECT_TRUE(Box("txtA", 200).enabled());
    EXPECT_EQ(Box("txtSirka_e", 0).text(), c.sirka);
    EXPECT_FALSE(Box("txtSirka_e", 0).enabled() || page->item<vbf::ListView>("WList_e", 0).enabled());
    EXPECT_EQ(page->item<vbf::ListView>("WList_e", 0).itemCount(), 1);
    (void)page->unload();
    page.reset();
  }
}

TEST_F(UnheatedSpacePageTest, TurningAnExteriorItemResolvesTheOpeningsPlacedInConstructions) {
  auto r = Garage();  // the wall faces south (2), gross area 6 x 3, with window 0 placed in it
  r.set_i16("OpaqueEntryMode_e", rec::unheated_space::kGrossLessGlazed, 0);
  r.set_f32("OpaqueWidth_e", 6, 0), r.set_f32("OpaqueHeight_e", 3, 0);
  r.set_i16("OpaqueWindows_e", 0, rec::unheated_space::window_slot(0, 0));
  r.set_i16("GlazedInUse_e", 1, 0), r.set_text("GlazedName_e", "Okno", 0), r.set_i16("GlazedOrientation_e", 2, 0);
  r.set_f32("GlazedA_e", 2, 0), r.set_f32("GlazedCount_e", 1, 0), r.set_f32("GlazedU_e", 1.1f, 0);
  Write(spaceFile(), {r});
  Open(spaceFile());
  EXPECT_EQ(Box("txtA", 200).text(), "16,00");
  host.expectMsgBox(Contains("orientaci okna"), MsgResult::No);  // the window turned: No turns it back
  page->combo("cmbOrient", 210).setListIndex(4);
  EXPECT_EQ(page->combo("cmbOrient", 210).listIndex(), 2);
  host.expectMsgBox(Contains("orientaci konstrukce"), MsgResult::No);  // the wall to the ground: No
  page->combo("cmbOrient", 200).setListIndex(9);
  EXPECT_EQ(page->combo("cmbOrient", 200).listIndex(), 2);
  EXPECT_EQ(Box("txtAlfa", 200).text(), "0,60");
  host.expectMsgBox(Contains("orientaci konstrukce"), MsgResult::Yes);  // Yes: the list goes, the area back
  page->combo("cmbOrient", 200).setListIndex(9);
  EXPECT_EQ(Box("txtAlfa", 200).text(), "0");
  EXPECT_EQ(page->combo("cmbCislaOken_e", 0).listCount(), 0);
  EXPECT_EQ(Box("txtA", 200).text(), "18,00");
  (void)page->unload();
}

// A window turned away from its wall with Yes leaves the wall's list and no longer reduces its area;
// a wall whose area is typed as net loses its openings on a turn without being asked.
TEST_F(UnheatedSpacePageTest, TurnedOpeningsLeaveTheirWallsAskedOnlyWhereTheAreaDependsOnThem) {
  auto r = Garage();  // the wall faces south (2), with window 0 placed in it
  r.set_i16("OpaqueWindows_e", 0, rec::unheated_space::window_slot(0, 0));
  r.set_i16("GlazedInUse_e", 1, 0), r.set_text("GlazedName_e", "Okno", 0), r.set_i16("GlazedOrientation_e", 2, 0);
  r.set_f32("GlazedA_e", 2, 0), r.set_f32("GlazedCount_e", 1, 0), r.set_f32("GlazedU_e", 1.1f, 0);
  auto gross = r;
  gross.set_i16("OpaqueEntryMode_e", rec::unheated_space::kGrossLessGlazed, 0);
  gross.set_f32("OpaqueWidth_e", 6, 0), gross.set_f32("OpaqueHeight_e", 3, 0);
  Write(spaceFile(), {gross});
  Open(spaceFile());
  ASSERT_EQ(Box("txtA", 200).text(), "16,00");
  host.expectMsgBox(Contains("orientaci okna"), MsgResult::Yes);
  page->combo("cmbOrient", 210).setListIndex(4);
  EXPECT_EQ(page->combo("cmbOrient", 210).listIndex(), 4);
  EXPECT_EQ(page->combo("cmbCislaOken_e", 0).listCount(), 0);
  EXPECT_EQ(page->item<vbf::ListView>("WList_e", 0).itemCount(), 0);
  EXPECT_EQ(Box("txtA", 200).text(), "18,00");
  // Placed nowhere now: turning it again asks nothing.
  page->combo("cmbOrient", 210).setListIndex(6);
  (void)page->unload();

  auto net = r;
  net.set_i16("OpaqueEntryMode_e", rec::unheated_space::kNetArea, 0);
  Write(spaceFile(), {net});
  Open(spaceFile());
  ASSERT_EQ(page->combo("cmbCislaOken_e", 0).listCount(), 1);
  const std::string area = Box("txtA", 200).text();
  page->combo("cmbOrient", 200).setListIndex(4);  // no question
  EXPECT_EQ(page->combo("cmbCislaOken_e", 0).listCount(), 0);
  EXPECT_EQ(page->item<vbf::ListView>("WList_e", 0).itemCount(), 0);
  EXPECT_EQ(Box("txtA", 200).text(), area);
  (void)page->unload();
}

// Clearing a form resets the openings' orientations silently: the construction hosting them is being
// cleared too, so there is nothing to ask about.
TEST_F(UnheatedSpacePageTest, ClearingAFormWithPlacedOpeningsAsksNothingMore) {
  auto r = Garage();  // the wall faces south (2), gross area 6 x 3, with window 0 placed in it
  r.set_i16("OpaqueEntryMode_e", rec::unheated_space::kGrossLessGlazed, 0);
  r.set_f32("OpaqueWidth_e", 6, 0), r.set_f32("OpaqueHeight_e", 3, 0);
  r.set_i16("OpaqueWindows_e", 0, rec::unheated_space::window_slot(0, 0));
  r.set_i16("GlazedInUse_e", 1, 0), r.set_text("GlazedName_e", "Okno", 0), r.set_i16("GlazedOrientation_e", 2, 0);
  r.set_f32("GlazedA_e", 2, 0), r.set_f32("GlazedCount_e", 1, 0), r.set_f32("GlazedU_e", 1.1f, 0);
  Write(spaceFile(), {r});
  Open(spaceFile());
  ASSERT_EQ(page->combo("cmbCislaOken_e", 0).listCount(), 1);
  host.expectMsgBox(Contains(common::str(2006)), MsgResult::Yes);
  page->ClearFormAsk();
  EXPECT_EQ(page->combo("cmbOrient", 210).listIndex(), 0);
  EXPECT_EQ(page->combo("cmbOrient", 200).listIndex(), 0);
  EXPECT_EQ(page->combo("cmbCislaOken_e", 0).listCount(), 0);
  const auto stored = Records(spaceFile()).at(0);
  EXPECT_EQ(stored.i16("GlazedOrientation_e", 0), 0);
  EXPECT_EQ(stored.i16("OpaqueWindows_e", rec::unheated_space::window_slot(0, 0)), rec::unheated_space::kFreeWindowSlot);
  page->AppendEmptyForm(1, true);
  EXPECT_EQ(page->combo("cmbOrient", 210).listIndex(), 0);
  (void)page->unload();
}

TEST_F(UnheatedSpacePageTest, RowToolsActOnTheFocusedRowOnly) {
  const fs::path program = dir.path() / "DizoverOD.exe";
  std::ofstream(program) << "#!/bin/sh\nprintf '0.12\\r\\n0\\r\\n\\r\\nRoh,garaz\\r\\n' > '"
                         << (dir.path() / "dizoverOD.tmp").string() << "'\n";
  fs::permissions(program, fs::perms::owner_all);
  (void)shell::WriteText(state.store, shell::kPathToTBCKey, program.string());
  Open(spaceFile());
  vbf::Menu& outside = page->skeleton().mnuPomuckyItem[8];
  struct Case {
    vbf::Control* field;
    int row;
    bool tools;
  };
  const Case cases[] = {{&Box("txtA", 12), 13, true},
                        {&Box("txtU", 223), 224, true},
                        {&Box("txtVazba", 15), 16, true},
                        {&page->check("chkVrstva", 15), 16, false},
                        {&Box("txtA", 2), 3, false},  // an area: the row of an opaque construction
                        {&page->combo("txtJmeno", 205), 206, false},
                        {&Box("txtSirka_i", 4), 5, false},
                        {&Box("txtVyska_e", 4), 205, false},
                        {&page->combo("cmbTypZadaniPlochy_i", 3), 4, false},
                        {&page->combo("cmbTypZadaniPlochy_e", 3), 204, false},
                        {&page->item<vbf::ListView>("WList_e", 3), 204, false},
                        {&Box("txtUrcNK", 6), 7, false},
                        {&page->combo("cmbTypNK", 6), 7, false},
                        {&page->combo("cmbTypPK", 6), 0, false},  // a window's requirement type names no row
                        {&Box("txtPocet_i", 1), 32, false},  // the row of interior opening 31
                        {&Box("txtPocet_e", 2), 213, false},
                        {&Box("txtFglaz", 212), 213, false},
                        {&page->combo("cmbOrient", 203), 204, false},  // the orientations: their row too
                        {&page->combo("cmbOrient", 217), 218, false},
                        // The change lists 11..20 sit on the interior rows 1..10, not on the bridge rows.
                        {&page->combo("cmbMenenaKce", 12), 0, false},
                        {&Box("txtKomentar_NKe", 3), 0, false}};
  for (const Case& c : cases) {
    Box("txtU", 225).GotFocus();  // the field before: a bridge row, left
    Box("txtU", 225).LostFocus();
    c.field->GotFocus();
    EXPECT_EQ(globals.CurrentRowNumber, c.row) << c.field->name() << c.field->index();
    EXPECT_EQ(outside.enabled(), c.tools) << c.field->name() << c.field->index();
    c.field->LostFocus();
    EXPECT_EQ(globals.CurrentRowNumber, 0);
  }
  // A window list takes no text: the edit menu's cut, copy and paste are off while it has the focus.
  auto& edit = page->skeleton().mnuUpravyItem;
  for (const char* name : {"WList_i", "WList_e"}) {
    vbf::ListView& windows = page->item<vbf::ListView>(name, 2);
    windows.GotFocus();
    for (int item : {3, 4, 5}) EXPECT_FALSE(edit[item].enabled()) << name << item;
    windows.LostFocus();
    for (int item : {3, 4, 5}) EXPECT_TRUE(edit[item].enabled()) << name << item;
  }
  Box("txtU", 224).GotFocus();
  host.onModal("frmPathToTBC", [](vbf::Form& f) { vbf::ui::click(dynamic_cast<shell::frmPathToTBC&>(f).cmdOK); });
  vbf::ui::menu(outside);
  EXPECT_EQ(Box("txtVazba", 224).text(), "Roh -garaz");
  EXPECT_EQ(Box("txtU", 224).text(), "0,120");
  const int beeps = host.beeps();
  page->SSTab2.setTab(0);
  page->PickCatalogueRow();  // no bridge table shown
  EXPECT_EQ(host.beeps(), beeps + 1);
  (void)page->unload();
}

// Shift+F1 in a bridge row takes a linear bridge from the catalogue window: its psi and name into the
// row, the focus on the name. A catalogue left with its return button, or a point bridge refused,
// leaves the row and the focus as they were.
TEST_F(UnheatedSpacePageTest, CatalogueBridgeMovesTheFocusOnlyWhenTaken) {
  const auto folder = dir.path() / "CTB";
  fs::copy(common::program_folder() / "CTB", folder);
  state.dirs.ThermalBridgeCatalogueDir = folder.string();
  bridges::BridgeCatalogue catalogue(rt, state);
  state.catalogues.frmKatMosty = catalogue.hook();
  const auto choose = [&](std::string_view name, vbf::CommandButton bridges::frmKatMosty::*button) {
    bridges::testing::PickOnNextOpening(host, name, button);
  };
  constexpr std::string_view kCorner = bridges::testing::kCornerJunction;
  Open(spaceFile());
  vbf::ui::chooseTab(page->SSTab2, 1);
  vbf::ui::chooseTab(page->SSTab1, 2);  // the interior bridges
  if (page->check("chkVrstva", 12).value() != 1) vbf::ui::click(page->check("chkVrstva", 12));
  Box("txtA", 12).setText("4");
  vbf::ui::click(Box("txtA", 12));
  choose(kCorner, &bridges::frmKatMosty::cmdPouzit);
  vbf::ui::key(*page, vbf::key::F1, vbf::key::ShiftMask);
  EXPECT_EQ(Box("txtU", 12).text(), "-0,112");
  EXPECT_EQ(Box("txtVazba", 12).text(), kCorner);
  EXPECT_EQ(page->activeControl(), &Box("txtVazba", 12));
  EXPECT_EQ(Box("txtA", 12).text(), "4,000");

  Box("txtVazba", 12).setText("Kout");
  vbf::ui::click(Box("txtA", 12));
  choose(kCorner, &bridges::frmKatMosty::cmdNavrat);
  vbf::ui::key(*page, vbf::key::F1, vbf::key::ShiftMask);
  EXPECT_EQ(Box("txtVazba", 12).text(), "Kout");
  EXPECT_EQ(Box("txtU", 12).text(), "-0,112");
  EXPECT_EQ(page->activeControl(), &Box("txtA", 12));
  (void)page->unload();
  state.catalogues.frmKatMosty = {};
}

// The bridge-catalogue button of a shown bridge table asks for the row first: the chosen row (counted
// from the table's first row, on either side) takes the catalogue's bridge, Storno takes none.
TEST_F(UnheatedSpacePageTest, TheCatalogueButtonFillsTheRowChosenInItsTable) {
  const auto folder = dir.path() / "CTB";
  fs::copy(common::program_folder() / "CTB", folder);
  state.dirs.ThermalBridgeCatalogueDir = folder.string();
  bridges::BridgeCatalogue catalogue(rt, state);
  state.catalogues.frmKatMosty = catalogue.hook();
  constexpr std::string_view kCorner = bridges::testing::kCornerJunction;
  Open(spaceFile());
  struct Case {
    vbf::TabControl* sideTabs;  // SSTab1 or SSTab3, on their bridge tab
    int side, option;           // SSTab2's tab, the row chosen (0: the table's first)
    bool confirmed;
    int filled;                 // the item index of the row the catalogue fills, -1 none
  };
  const Case cases[] = {{&page->SSTab1, 1, 0, true, 10}, {&page->SSTab3, 2, 2, true, 222}, {&page->SSTab3, 2, 4, false, -1}};
  for (const Case& c : cases) {
    vbf::ui::chooseTab(page->SSTab2, c.side);
    vbf::ui::chooseTab(*c.sideTabs, 2);
    const int row = c.filled >= 0 ? c.filled : 220 + c.option;
    if (page->check("chkVrstva", row).value() != 1) vbf::ui::click(page->check("chkVrstva", row));
    host.onModal("frmCisloRadky", [&c](vbf::Form& f) {
      auto& d = dynamic_cast<frmCisloRadky&>(f);
      EXPECT_EQ(d.Label1.caption(), "Zvolte číslo řádku, do kterého bude detail z katalogu vložen:");
      EXPECT_EQ(d.Label2.caption(), "Katalog pro aktuální řádek lze vyvolat současným stiskem kláves Shift+F1.");
      vbf::ui::click(d.optRadka[c.option]);
      vbf::ui::click(c.confirmed ? d.cmdOK : d.cmdZrusit);
    });
    if (c.confirmed) bridges::testing::PickOnNextOpening(host, kCorner, &bridges::frmKatMosty::cmdPouzit);
    const std::string before = Box("txtU", row).text();
    vbf::ui::click(page->ToolKatDet);
    EXPECT_EQ(Box("txtU", row).text(), c.confirmed ? "-0,112" : before) << row;
    if (!c.confirmed) continue;
    EXPECT_EQ(Box("txtVazba", row).text(), kCorner) << row;
    EXPECT_EQ(page->activeControl(), &Box("txtVazba", row));
    // A shipped name holds no reserved character: leaving it keeps it whole, with no notice.
    vbf::ui::click(Box("txtA", row));
    EXPECT_EQ(Box("txtVazba", row).text(), kCorner) << row;
  }
  // The rows beside the chosen ones are left alone.
  for (int other : {11, 221, 223}) EXPECT_EQ(Box("txtU", other).text().find("112"), std::string::npos) << other;
  (void)page->unload();
  state.catalogues.frmKatMosty = {};
}

// A form shown (moving between forms, a block inserted) only sets the ground-reduction box: the
// calculator opens for the user's tick alone, so a stored calculation is never offered to Storno away.
TEST_F(UnheatedSpacePageTest, ShowingAFormWithACalculatedGroundReductionLeavesTheCalculatorShut) {
  auto calculated = Garage();
  calculated.set_i16("GroundCalcUsed_e", -1, 0);
  calculated.set_i16("GroundCalcKind_e", 1, 0);
  calculated.set_f32("GroundValue4_e", 36.0f, 0);
  auto cellar = Garage();
  cellar.set_text("SpaceName", "Sklep");
  Write(spaceFile(), {calculated, cellar});
  int calls = 0;
  Open(spaceFile(), [&](const std::string&, const std::string&, const std::optional<calculators::GroundReductionInputs>&) {
    ++calls;
    return std::optional<calculators::GroundReductionAnswer>();
  });
  EXPECT_EQ(page->check("chkpvUred", 0).value(), 1);
  page->GoToNextForm();
  EXPECT_EQ(page->check("chkpvUred", 0).value(), 0);
  page->GoToFirstForm();
  page->SetBlock(1, 1);
  ASSERT_EQ(page->InsertBlockAsk(false), 2);
  page->GoToFirstForm();
  EXPECT_EQ(calls, 0);
  page->StoreCurrentForm();
  for (const std::size_t form : {0u, 1u}) {  // the space and its copy after it
    const auto stored = Records(spaceFile()).at(form);
    EXPECT_EQ(stored.i16("GroundCalcUsed_e", 0), -1) << form;
    EXPECT_FLOAT_EQ(stored.f32("GroundValue4_e", 0), 36.0f) << form;
  }
  (void)page->unload();
}

TEST_F(UnheatedSpacePageTest, GroundReductionKeepsTheCalculatorsInputsUntilStorno) {
  std::optional<calculators::GroundReductionAnswer> answer;
  std::optional<calculators::GroundReductionInputs> handed;
  Open(spaceFile(), [&](const std::string& u0, const std::string& area,
                        const std::optional<calculators::GroundReductionInputs>& stored) {
    EXPECT_EQ(u0, "0,250");
    EXPECT_EQ(area, "30,00");
    handed = stored;
    return answer;
  });
  page->check("chkpvUred", 0).setValue(1);  // cancelled: the box does not stay ticked
  EXPECT_EQ(page->check("chkpvUred", 0).value(), 0);
  EXPECT_FALSE(handed);
  answer = calculators::GroundReductionAnswer{"-0,080", {1, {{0, 2.0f}, {4, 36.0f}, {24, 1.5f}}, 2, 1, true}};
  page->check("chkpvUred", 0).setValue(1);
  EXPECT_EQ(Box("txtUred", 200).text(), "-0,080");
  page->StoreCurrentForm();
  auto stored = Records(spaceFile()).at(0);
  EXPECT_EQ(stored.i16("GroundCalcUsed_e", 0), -1);
  EXPECT_FLOAT_EQ(stored.f32("GroundValue4_e", 0), 36.0f);
  EXPECT_FLOAT_EQ(stored.f32("GroundValue24_e", 0), 1.5f);
  EXPECT_EQ(stored.i16("GroundCalcKind_e", 0), 1);
  EXPECT_EQ(stored.i16("GroundVentilation_e", 0), 1);
  page->OpenGroundReductionCalculator(0);  // opened again: the stored inputs go back
  ASSERT_TRUE(handed);
  EXPECT_FLOAT_EQ(handed->fields.at(4), 36.0f);
  EXPECT_EQ(handed->edge, 2);
  // Cleared by the box, or Storno (and the frame) on a stored calculation: the inputs go, the correction stays.
  for (const bool storno : {false, true}) {
    answer = calculators::GroundReductionAnswer{"-0,080", {1, {{4, 36.0f}}, 2, 1, true}};
    page->OpenGroundReductionCalculator(0);
    ASSERT_EQ(page->check("chkpvUred", 0).value(), 1);
    answer.reset();
    if (storno) page->OpenGroundReductionCalculator(0);
    else page->check("chkpvUred", 0).setValue(0);
    EXPECT_EQ(page->check("chkpvUred", 0).value(), 0);
    EXPECT_EQ(Box("txtUred", 200).text(), "-0,080");
    page->StoreCurrentForm();
    stored = Records(spaceFile()).at(0);
    EXPECT_EQ(stored.i16("GroundCalcUsed_e", 0), 0) << storno;
    EXPECT_FLOAT_EQ(stored.f32("GroundValue4_e", 0), 0.0f) << storno;
  }
  // Left as the calculator gave it, the reduction still counts as calculated; typed over, it no longer
  // does, and the counted row loses the calculator's tint.
  page->check("chkVrstva", 200).setValue(1);
  answer = calculators::GroundReductionAnswer{"-0,080", {1, {{4, 36.0f}}, 2, 1, true}};
  page->check("chkpvUred", 0).setValue(1);
  ASSERT_EQ(page->check("chkpvUred", 0).value(), 1);
  EXPECT_EQ(Box("txtUred", 200).backColor(), vbf::Color{0xECE5DBu});
  Box("txtUred", 200).LostFocus();
  EXPECT_EQ(page->check("chkpvUred", 0).value(), 1);
  Box("txtUred", 200).setText("-0,1");
  Box("txtUred", 200).LostFocus();
  EXPECT_EQ(Box("txtUred", 200).text(), "-0,100");
  EXPECT_EQ(page->check("chkpvUred", 0).value(), 0);
  EXPECT_EQ(Box("txtUred", 200).backColor(), vbf::Color{0x80000005u});
  // A construction without its area or U: refused, the window does not open.
  handed.reset();
  Box("txtA", 200).setText("0");
  host.expectMsgBox(Contains("se zadanou plochou a součinitelem prostupu tepla"), vbf::Title("Upozornění"));
  page->check("chkpvUred", 0).setValue(1);
  EXPECT_EQ(page->check("chkpvUred", 0).value(), 0);
  EXPECT_FALSE(handed);
  (void)page->unload();
}

TEST_F(UnheatedSpacePageTest, ClosingLeavesOutEmptyFormsAndAsksAboutOrientationAndRequirements) {
  auto ground = Garage();
  ground.set_i16("OpaqueOrientation_e", 9, 0);  // ground contact, but absorbing the sun
  auto empty = rec::new_unheated_space_record();
  empty.set_f32("SpaceInUse", 1);
  Write(spaceFile(), {ground, empty});
  state.options.CheckFormsOnClose = true;
  Open(spaceFile(), {}, 2);  // the Slovak evaluations skip the U,N,20 and orientation checks
  host.expectMsgBox(Contains("Formulář č. 2"), Contains("je prázdný"), MsgResult::No);
  EXPECT_FALSE(page->unload());
  EXPECT_FLOAT_EQ(Records(spaceFile())[1].f32("SpaceInUse"), 1);
  state.options.CheckFormsOnClose = false;  // silently left out
  EXPECT_TRUE(page->unload());
  EXPECT_FLOAT_EQ(Records(spaceFile())[1].f32("SpaceInUse"), 0);

  state.options.CheckFormsOnClose = true;
  Open(spaceFile());
  host.expectMsgBox(Contains("Na formuláři č. 1"), Contains("orientace pro vnější neprůsvitnou konstrukci na záložce č. 1."));
  EXPECT_FALSE(page->unload());
  page->box("txtAlfa", 200).setText("0");  // nothing to absorb: the ground contact passes
  EXPECT_TRUE(page->unload());
}

TEST_F(UnheatedSpacePageTest, ClosingAsksAboutASpaceNextToSeveralZonesAndRowsWithoutAType) {
  builder.add<rec::ZoneRecordLayout>();
  builder.write();
  auto other = Garage();
  other.set_text("SpaceName", "  GARÁŽ ");
  other.set_f32("SpaceInUse", 0);  // excluded in its zone, and still the same space
  Write(spaceFile(2), {other});
  auto untyped = Garage();
  untyped.set_i16("GlazedInUse_e", 1, 3);  // in use without a type
  auto approximate = Garage();
  approximate.set_i16("CalcMethod", 0);  // never takes part in the question
  Write(spaceFile(), {untyped, approximate});
  Open(spaceFile());
  host.expectMsgBox(vbf::Title("Nevytápěný prostor sousedící s více zónami"), Contains("GARÁŽ sousedí s 2 zónami (1, 2)"),
                    MsgResult::No);
  host.expectMsgBox(Contains("výplně otvoru mezi nevytápěným prostorem a exteriérem č. 4"), MsgResult::No);
  EXPECT_FALSE(page->unload());  // the question's No keeps the page open; the row is dropped all the same
  EXPECT_EQ(Records(spaceFile())[0].i16("GlazedInUse_e", 3), 0);
  host.expectMsgBox(Contains("sousedí s 2 zónami"), MsgResult::Yes);
  EXPECT_TRUE(page->unload());
}

// The required U,N,20: every row towards the zone that is in use without one is asked about, opaque
// rows before glazed ones, each with its own tab number; an approximate space asks about its single
// construction. Two forms of one name in one zone are one space asked about from each.
TEST_F(UnheatedSpacePageTest, ClosingAsksForEachMissingRequiredUAndCountsOneNameTwiceInAZone) {
  auto detailed = Garage();
  detailed.set_text("SpaceName", "Sklep");
  detailed.set_f32("OpaqueUN20_i", 0, 0);
  detailed.set_i16("GlazedInUse_i", 1, 2), detailed.set_text("GlazedName_i", "Okno 1", 2);
  auto approximate = Garage();
  approximate.set_i16("CalcMethod", 0);
  Write(spaceFile(), {Garage(), detailed, approximate});  // the shown form takes U,N,20 from its code
  state.options.CheckFormsOnClose = true;
  Open(spaceFile());
  host.expectMsgBox(Contains("Na formuláři č. 2 není zadán požadovaný součinitel prostupu tepla UN20 pro konstrukci "
                             "na záložce č. 1.\r\n\r\nNebudou-li"),
                    MsgResult::Yes);
  host.expectMsgBox(Contains("na záložce č. 3."), MsgResult::Yes);
  host.expectMsgBox(Contains("Na formuláři č. 3 není zadán požadovaný součinitel prostupu tepla UN20.\r\n"),
                    MsgResult::No);
  EXPECT_FALSE(page->unload());
  host.verifyDone();
  state.options.CheckFormsOnClose = false;
  EXPECT_TRUE(page->unload());

  auto twin = Garage();
  twin.set_text("SpaceName", "  garáž ");
  Write(spaceFile(), {Garage(), twin});
  Open(spaceFile());
  host.expectMsgBox(Contains("GARÁŽ sousedí s 2 zónami (1, 1)."), MsgResult::Yes);
  host.expectMsgBox(Contains("GARÁŽ sousedí s 2 zónami (1, 1)."), MsgResult::No);
  EXPECT_FALSE(page->unload());
  host.verifyDone();
}

TEST_F(UnheatedSpacePageTest, EveryInputOfTheRecordCarriesAHelpTopic) {
  Open(spaceFile());
  for (const ItemGroup& g : ItemGroups())
    for (int k = 0; k < kItems; ++k)
      for (const RecordCell& c : g.cells) {
        const vbf::Control& control = page->item<vbf::Control>(c.control.name, c.control.index(g.base, k));
        if (c.cell != Cell::Caption && c.control.name != "chk2plast")  // the double skin has no topic of its own
          EXPECT_NE(control.tag(), "") << c.control.name << c.control.index(g.base, k);
      }
  EXPECT_EQ(page->txtNumber[8].tag(), "376");
  EXPECT_EQ(page->box("txtA", 215).tag(), "91");  // an opening's area, not a construction's
  (void)page->unload();
}

// A value picked in the help window goes into the focused field, but not into a field that the chosen
// opening type fixes: that is refused with the texts of the string table.
TEST_F(UnheatedSpacePageTest, AHelpValueStaysOutOfAFieldTheOpeningTypeFixes) {
  pageServices.helpDatabase = fs::path(KALORIN_HELP_DATABASE);
  Open(spaceFile());
  host.onModal("frmHELP", [](vbf::Form& f) {
    auto& help = dynamic_cast<dialogs::frmHELP&>(f);
    help.HelpPickedValue = "0.5";
    help.hide();
  });
  page->SSTab2.setTab(2);
  page->SSTab3.setTab(0);
  page->SSTab6.setTab(0);
  vbf::TextBox& g = Box("txtG", 210);
  g.setText("0,60");
  g.setLocked(true);
  ASSERT_TRUE(g.setFocus());
  host.expectMsgBox(vbf::Title("Informace"), Contains("vybráno ze seznamu výplní otvorů použitých v budově."),
                    Contains("\r\n\r\nChcete-li hodnotu zadat manuálně"));
  page->ShowFieldHelp();
  EXPECT_EQ(g.text(), "0,60");
  g.setLocked(false);
  page->ShowFieldHelp();
  EXPECT_EQ(g.text(), "0,5");
  (void)page->unload();
}

// F1 on the factor b explains what the field holds at that moment: the constant temperature while the
// option is ticked, the factor again once it is cleared. Both topics are in the shipped database.
TEST_F(UnheatedSpacePageTest, TheFactorBHelpFollowsTheConstantTemperatureOption) {
  pageServices.helpDatabase = fs::path(KALORIN_HELP_DATABASE);
  Open(spaceFile());
  std::string shown;
  host.onModal("frmHELP", [&shown](vbf::Form& f) {
    shown = dynamic_cast<dialogs::frmHELP&>(f).Label2.caption();
    f.hide();
  });
  page->SSTab2.setTab(1);
  page->cmbTypVyp.setListIndex(0);
  for (const auto& [constant, title] : {std::pair{1, "Celoročně konstantní teplota na vnější straně konstrukce"},
                                        std::pair{0, "Činitel teplotní redukce"}}) {
    page->chkConstTemp.setValue(constant);
    ASSERT_TRUE(page->txtNumber[5].setFocus());
    shown.clear();
    page->ShowFieldHelp();  // a missing topic would say so in a message box instead
    EXPECT_EQ(shown, title) << constant;
  }
  (void)page->unload();
}

TEST_F(UnheatedSpacePageTest, WindowWidthAndListColumnsComeBackInTwips) {
  const auto setting = [this](const char* key) { return state.store.get(shell::kAppKey, shell::kSettingsSection, key, ""); };
  Open(spaceFile());
  // The long lists drop down further, the change lists wider than their box; the buttons are flat.
  EXPECT_EQ(page->cmbString.dropDownRows(), 20);
  EXPECT_EQ(page->combo("txtJmeno", 219).dropDownRows(), 20);
  EXPECT_EQ(page->combo("cmbOrient", 200).dropDownRows(), 15);
  EXPECT_EQ(page->combo("cmbOrient", 219).dropDownRows(), 10);
  EXPECT_GT(page->combo("cmbMenenaKce", 11).dropDownWidth(), 0);
  EXPECT_EQ(page->combo("cmbMenenaKce", 0).dropDownWidth(), 0);
  // An item's type names are longer than its narrow type box: its list is as wide as the change choice.
  for (const int index : {0, 39, 200, 219}) {
    const auto& types = page->combo("txtJmeno", index);
    const double pixel = page->runtime().host().screen().twipsPerPixelX;
    EXPECT_GE(types.dropDownWidth() * pixel, page->combo("cmbMenenaKce", 11).width()) << index;
  }
  EXPECT_TRUE(page->item<vbf::CommandButton>("cmdEdit_e", 9).flatBorder());
  EXPECT_TRUE(page->skeleton().ToolHelp.flatBorder());
  const vbf::Twips design = page->width();
  EXPECT_EQ(setting("FB6OrigWidth"), std::to_string(static_cast<int>(design)));
  page->setWidth(design + 1500);
  page->skeleton().list.column(1).width = 2500;
  ASSERT_TRUE(page->unload());
  EXPECT_EQ(setting("FB6Width"), std::to_string(static_cast<int>(design) + 1500));
  EXPECT_EQ(setting("FB6_CH_1"), "2500");
  EXPECT_EQ(setting("FB6_CH_7"), "800");
  Open(spaceFile());
  EXPECT_EQ(page->width(), design + 1500);
  EXPECT_EQ(page->skeleton().list.column(1).width, 2500);
  // The tree of the constructions above the list keeps the list's width as the window widens and
  // narrows, and the tip line between them reaches the list's right edge.
  for (const vbf::Twips width : {design + 3000, design}) {
    page->setWidth(width);
    const vbf::ListView& list = page->skeleton().list;
    EXPECT_EQ(page->trvSeznam.width(), list.width()) << width;
    EXPECT_EQ(list.left() + list.width(), width - 360) << width;
    EXPECT_EQ(page->pnlTip.left() + page->pnlTip.width(), list.left() + list.width()) << width;
  }
  (void)page->unload();
}

TEST_F(UnheatedSpacePageTest, OpenedThroughTheTableOfPagesForTheZone) {
  PageOpeners openers;
  RegisterUnheatedSpacePage(rt, pageServices, openers);
  StubZonePage zonePage;
  host.onModal("frmFilebox6", [](vbf::Form& f) {
    auto& p = dynamic_cast<frmFilebox6&>(f);
    EXPECT_EQ(p.caption(), "OBÁLKA ZÓNY č. 1 : Nevytápěné prostory a zimní zahrady");
    EXPECT_FALSE(p.SSTab3.tabEnabled(2));  // the zone enters no bridges in detail
    p.txtNumber[2].setText("0,8");
    (void)p.unload();
  });
  const DataPageOpening opening =
      OpenZoneSolarPage(host, pageServices, openers, kUnheatedSpacePageRow, base(), 1, zonePage);
  EXPECT_TRUE(opening.changed);
  EXPECT_FLOAT_EQ(Records(spaceFile())[0].f32("AirChangeRate"), 0.8f);
  EXPECT_EQ(zonePage.txtFN(), spaceFile());
}

// The requirement, ground-reduction and bridge-name fields offer their tools while focused, Enter
// moves on from a bridge name, and the limits marker narrows each field by its own width.
TEST_F(UnheatedSpacePageTest, RequirementReductionAndBridgeNameFieldsAsTheUserMeetsThem) {
  Open(spaceFile());
  auto& tools = page->skeleton().mnuPomuckyItem;
  auto& paste = page->skeleton().mnuUpravyItem[5];
  const std::pair<const char*, int> numeric[] = {{"txtUN", 3}, {"txtUrqNK", 2}, {"txtUrcPK", 2}, {"txtUred", 201}};
  for (auto [name, index] : numeric) {
    Box(name, index).GotFocus();
    EXPECT_TRUE(tools[3].enabled()) << name;
    EXPECT_EQ(page->pnlTip.caption(), "K dispozici je pomocný výpočet.") << name;
    EXPECT_FALSE(paste.enabled()) << name;
    Box(name, index).LostFocus();
    EXPECT_FALSE(tools[3].enabled()) << name;
    EXPECT_EQ(page->pnlTip.caption(), "") << name;
    EXPECT_TRUE(paste.enabled()) << name;
  }
  Box("txtVazba", 12).GotFocus();
  EXPECT_TRUE(tools[2].enabled());
  EXPECT_TRUE(tools[8].enabled());
  EXPECT_EQ(page->pnlTip.caption(), "K dispozici je katalog tepelných vazeb.");
  int enter = 13;
  Box("txtVazba", 12).KeyDown(enter, 0);
  EXPECT_EQ(enter, 0);  // taken: the focus moved on
  Box("txtVazba", 12).LostFocus();
  Box("txtVazba", 12).setText("Roh\r\nstěna\t");  // taken over with a line break and a tab
  EXPECT_EQ(Box("txtVazba", 12).text(), "Rohstěna");

  state.options.CheckLimits = true;
  page->check("chkVrstva", 3).setValue(1);
  Box("txtUN", 3).setText("-0,5");
  Box("txtUN", 3).LostFocus();
  EXPECT_EQ(Box("txtUN", 3).text(), "0,00");
  EXPECT_EQ(Box("txtUN", 3).width(), 645);
  page->check("chkVrstva", 201).setValue(1);
  const vbf::Twips reduction = Box("txtUred", 201).width();
  EXPECT_EQ(reduction, 780);
  Box("txtUred", 201).setText("12");
  Box("txtUred", 201).LostFocus();
  EXPECT_EQ(Box("txtUred", 201).width(), 648);
  host.expectMsgBox(Contains("redukce součinitele prostupu tepla"));
  page->item<vbf::CommandButton>("cmdUred", 201).press();
  EXPECT_EQ(Box("txtUred", 201).width(), reduction);
  EXPECT_FALSE(page->item<vbf::CommandButton>("cmdUred", 201).visible());
  for (int row : {3, 201}) page->check("chkVrstva", row).setValue(0);
  (void)page->unload();
}

// Enter moves on from the number fields and the comments, but stays in the factor b, in the reference
// building's gain and in the psi of the last bridge row of either side.
TEST_F(UnheatedSpacePageTest, EnterStaysInTheLastFieldsOfTheirLines) {
  Open(spaceFile());
  const std::pair<vbf::TextBox*, bool> cases[] = {
      {&page->txtNumber[4], true}, {&page->txtNumber[5], false}, {&page->txtNumber[7], true},
      {&page->txtNumber[8], false}, {&Box("txtU", 18), true},     {&Box("txtU", 19), false},
      {&Box("txtU", 228), true},   {&Box("txtU", 229), false},
      // The comments of the space and of its items move on; a line break never enters them.
      {&page->txtKomentar, true},  {&Box("txtKomentar_NKi", 0), true}, {&Box("txtKomentar_PKe", 9), true}};
  for (const auto& [field, movesOn] : cases) {
    int enter = 13;
    field->KeyDown(enter, 0);
    EXPECT_EQ(enter, movesOn ? 0 : 13) << field->name() << field->index();
  }
  // A line break that comes as a character (Ctrl+M) is refused in a comment with a beep.
  for (vbf::TextBox* comment : {&page->txtKomentar, &Box("txtKomentar_PKi", 2)}) {
    const int beeps = host.beeps();
    int cr = 13;
    comment->KeyPress(cr);
    EXPECT_EQ(cr, 0) << comment->name();
    EXPECT_EQ(host.beeps(), beeps + 1) << comment->name();
  }
  // Under the detailed method the approximate method's fields are hidden: Enter passes over them.
  vbf::ui::click(page->txtNumber[2]);
  vbf::ui::keyToActiveControl(*page, 13);
  EXPECT_EQ(page->activeControl(), &page->txtNumber[7]);
  (void)page->unload();
}
// A space the store refuses (a U beyond any construction) stops the use page, the type pages and the
// window list: the refusal is said once, nothing opens, the file keeps what it held and the form what
// was typed. Closing asks whether to end anyway; "Ne" keeps the page open.
TEST_F(UnheatedSpacePageTest, ARefusedStoreKeepsTheTypedSpaceShownInsteadOfGoingOn) {
  Open(spaceFile());
  const auto before = Records(spaceFile());
  struct Case {
    const char* command;
    std::function<void()> run;
  };
  const Case cases[] = {
      {"the use page", [this] { vbf::ui::click(page->cmdGaraze); }},
      {"a row's type page", [this] { page->TypePagesMenu(1, "S0x"); }},
      {"the window list", [this] { page->item<vbf::CommandButton>("cmdEdit_i", 0).press(); }},
      {"close the page, not ending", [this] {
         host.expectMsgBox(Contains("Chcete přesto ukončit zadávání?"), vbf::MsgResult::No);
         EXPECT_FALSE(page->unload());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    Box("txtU", 1).setText("25");
    host.expectMsgBox(vbf::Title("Kontrola hodnot"));
    c.run();
    host.verifyDone();
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(host.modalForms().empty());
    EXPECT_TRUE(page->loaded());
    EXPECT_EQ(Box("txtU", 1).text(), "25");
    EXPECT_EQ(Records(spaceFile()), before);
  }
  Box("txtU", 1).setText("0,25");
  (void)page->unload();
}

// A record's area entry mode is applied when the record is shown, also where the list already showed
// that mode (the page opens on the gross area with openings): the net area is then computed, not typed.
TEST_F(UnheatedSpacePageTest, TheStoredAreaModeIsAppliedWhenTheRecordIsShown) {
  auto r = Garage();
  r.set_i16("OpaqueEntryMode_e", rec::unheated_space::kGrossLessGlazed, 0);
  r.set_f32("OpaqueWidth_e", 6, 0), r.set_f32("OpaqueHeight_e", 3, 0);
  r.set_i16("OpaqueEntryMode_i", rec::unheated_space::kGrossLessGlazed, 3);
  r.set_i16("OpaqueEntryMode_i", rec::unheated_space::kNetArea, 4);
  Write(spaceFile(), {r});
  Open(spaceFile());
  for (const auto& [side, k, index] : {std::tuple{std::string("_e"), 0, 200}, std::tuple{std::string("_i"), 3, 3}}) {
    EXPECT_FALSE(Box("txtA", index).enabled()) << side;
    EXPECT_TRUE(Box("txtSirka" + side, k).enabled() && Box("txtVyska" + side, k).enabled()) << side;
    EXPECT_TRUE(page->item<vbf::ListView>("WList" + side, k).enabled()) << side;
    EXPECT_TRUE(page->item<vbf::CommandButton>("cmdEdit" + side, k).enabled()) << side;
  }
  EXPECT_FALSE(page->item<vbf::Label>("Label126", 0).enabled());
  EXPECT_EQ(Box("txtA", 200).text(), "18,00");
  EXPECT_TRUE(Box("txtA", 4).enabled());
  EXPECT_FALSE(Box("txtSirka_i", 4).enabled() || page->item<vbf::ListView>("WList_i", 4).enabled());
  (void)page->unload();
}

}  // namespace
}  // namespace pages::unheated

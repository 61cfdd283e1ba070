// The new-opening page headless: its shading stored with the opening (the last movable shading when
// the user chose so, a fixed-shading set from the catalogue, the orientation's effect), the clear
// command back to the built-in shading, and the file's only empty record taken over and left blank.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>

#include "common/records/record_file.h"
#include "main/dialogs/help_window_probe.h"
#include "main/calculators/frm_urq_urc.h"
#include "main/calculators/reductionfactor/frm_calc_b.h"
#include "main/dialogs/frm_help.h"
#include "main/pages/openings/frm_filebox4_redux.h"
#include "main/pages/openings/openings_fixture.h"
#include "main/pages/windows/opening_controls.h"
#include "main/shell/options_dialog.h"
#include "main/shell/user_settings.h"
#include "platform/forms/keys.h"
#include "platform/forms/runtime.h"
#include "platform/forms/ui.h"
#include "platform/text/fixed_text.h"
#include "testsupport/headless_host.h"

namespace pages::openings {
namespace {

namespace rec = common::records;
using vbf::Contains;

class NewOpeningPageTest : public testsupport::HeadlessTest, protected OpeningsFixture {
 protected:
  frmFilebox4_redux& Open(int orientation = 2, bool junctions = true) {
    NewOpeningRequest request{openingFile(), base(), orientation, 0, &last, 21};
    request.junctionInput = junctions;
    request.openWindowTypePage = openWindowTypePage;
    request.shading.save = [this](const windows::MovableShadingInputs& in) { saved = in; };
    request.shading.fixed.pick = [this](bool horizontal) -> std::optional<FixedShadingInputs> {
      pickedHorizontal = horizontal;
      FixedShadingInputs set;
      set.obstacles = 1, set.detailed = 1;
      set.numbers[kOverhangProjection] = 0.5f;
      set.sectors[3] = 1;
      return set;
    };
    page = std::make_unique<frmFilebox4_redux>(rt, pageServices, std::move(request));
    page->load();
    return *page;
  }
  void Close(vbf::MsgResult answer) {
    host.expectMsgBox(Contains("Chcete nově vytvořenou výplň otvoru použít"), answer);
    EXPECT_TRUE(page->unload());
  }
  std::vector<rec::TransparentRecord> Openings() const {
    return *rec::read_records<rec::TransparentRecordLayout>(openingFile());
  }
  void Remember(std::string_view key, std::string_view value) {
    (void)state.store.save(shell::kAppKey, shell::kLastDataBlindsSection, key, value);
  }
  std::function<bool(int32_t)> openWindowTypePage;
  float last = 20;
  std::optional<windows::MovableShadingInputs> saved;
  bool pickedHorizontal = false;
  std::unique_ptr<frmFilebox4_redux> page;
};

TEST_F(NewOpeningPageTest, ItsShadingIsStoredWithTheOpening) {
  Remember("UseLastData", "1");
  Remember("chkPouzitaClona", "1");
  Remember("chkDetStineni", "1");
  Remember("optPoloha", "2");
  Open();
  // The shading's buttons are flat, and its long operation texts drop down wider than their box.
  for (vbf::CommandButton* button : {&page->cmdVlozitStandStineni, &page->cmdDefinovatStandStineni,
                                     &page->cmdUlozitCloneni, &page->cmdPouzitCloneni})
    EXPECT_TRUE(button->flatBorder());
  EXPECT_GT(page->cmbOvladani.dropDownWidth(), 0);
  EXPECT_GT(page->cmbMenenaKce.dropDownWidth(), 0);
  EXPECT_EQ(page->Combo1.dropDownRows(), 10);
  EXPECT_EQ(page->txtString.dropDownRows(), 20);
  EXPECT_EQ(page->cmbTyp.dropDownRows(), 20);
  EXPECT_EQ(page->chkPouzitaClona.value(), 1);
  EXPECT_TRUE(page->optPoloha[2].value());
  EXPECT_TRUE(page->optPoloha[2].enabled());  // details known: the position can be chosen
  EXPECT_FALSE(page->txtNumber[15].enabled());
  page->txtString.setListIndex(0);
  // No obstacles: the factors are 1 and locked; direct factors: open and marked.
  page->chkPevnePrekazky.setValue(1);
  page->chkStineni.setValue(1);
  EXPECT_FALSE(page->SSTab2.tabEnabled(4));
  page->chkPevnePrekazky.setValue(0);
  EXPECT_FALSE(page->SSTab2.enabled());
  EXPECT_EQ(page->txtNumber[9].text(), "1,00");
  EXPECT_FALSE(page->txtNumber[9].enabled());
  // Without obstacles the detailed box only brings the factors' tab to the front: it stays unavailable.
  page->chkStineni.setValue(0);
  page->chkStineni.setValue(1);
  EXPECT_EQ(page->SSTab2.tab(), 4);
  EXPECT_FALSE(page->SSTab2.tabEnabled(4));
  EXPECT_FALSE(page->SSTab2.tabEnabled(0));
  EXPECT_FALSE(page->txtNumber[9].enabled());
  page->chkPevnePrekazky.setValue(1);
  page->chkStineni.setValue(0);
  EXPECT_TRUE(page->txtNumber[9].enabled());
  EXPECT_TRUE(page->Shape8.visible());
  EXPECT_EQ(page->SSTab2.tab(), 4);
  page->Combo1.setListIndex(8);  // a horizontal opening: no detailed obstacles, laid flat
  EXPECT_FALSE(page->chkStineni.enabled());
  EXPECT_FALSE(page->Shape8.visible());
  EXPECT_EQ(page->txtNumber[16].text(), "0,0");
  page->Combo1.setListIndex(2);
  EXPECT_EQ(page->txtNumber[16].text(), "90,0");
  page->cmdVlozitStandStineni.Click();
  EXPECT_FALSE(pickedHorizontal);
  EXPECT_EQ(page->chkStineni.value(), 1);
  EXPECT_EQ(page->SSTab2.tab(), 0);
  page->cmdUlozitCloneni.Click();
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->position, 2);
  Close(vbf::MsgResult::Yes);
  EXPECT_TRUE(page->kept());
  const auto r = Openings().back();
  EXPECT_EQ(r.f32("OpeningId"), 21.0f);
  EXPECT_EQ(r.f32("MovableShading"), 1.0f);
  EXPECT_EQ(r.f32("DevicePosition"), 2.0f);
  EXPECT_EQ(r.f32("FixedObstacles"), 1.0f);
  EXPECT_EQ(r.i16("DetailedObstacles"), 1);
  EXPECT_FLOAT_EQ(r.f32("OverhangD"), 0.5f);
  EXPECT_EQ(r.i16("Orientation"), 2);

  // Clearing the form brings the built-in movable shading back, whatever the choice of the last one.
  Open();
  host.expectMsgBox(Contains("vynulovat všechny položky"), vbf::MsgResult::Yes);
  page->mnuClearForm.Click();
  EXPECT_EQ(page->chkPouzitaClona.value(), 0);
  EXPECT_EQ(page->txtNumber[21].text(), "0,70");
  EXPECT_EQ(page->Combo1.listIndex(), 2);  // the construction's orientation stays
  Close(vbf::MsgResult::No);
}

// The side-wall hint shows where the named wall lies on the northern edge of the opening; either button
// explains why, and nothing else changes. Without obstacles the factors are 1, but the geometry and
// the sector marks stay as entered.
TEST_F(NewOpeningPageTest, TheSideWallHintsFollowTheOrientation) {
  Open();
  struct Case {
    int orientation;
    bool left, right;
  };
  for (const Case c : {Case{2, false, false}, Case{0, true, false}, Case{7, true, false}, Case{4, false, true},
                       Case{5, false, true}, Case{8, false, false}, Case{6, false, false}}) {
    page->Combo1.setListIndex(c.orientation);
    EXPECT_EQ(page->cmdFin[0].visible(), c.left) << c.orientation;
    EXPECT_EQ(page->cmdFin[1].visible(), c.right) << c.orientation;
  }
  EXPECT_EQ(page->cmdFin[1].toolTipText(), "Pravděpodobně neúčinné stínění boční stěnou");
  host.expectMsgBox(vbf::Title{"Pravděpodobně neúčinné stínění boční stěnou"}, vbf::Icon{vbf::MsgIcon::Information},
                    vbf::Text{"Boční stěna na severním okraji konstrukce orientované na východ, severovýchod, západ a "
                              "severozápad není obvykle účinnou stínící překážkou.\r\nUrčitý efekt může mít jen tehdy, "
                              "když výrazně vyčnívá před stíněnou konstrukci."},
                    vbf::MsgResult::OK);
  page->cmdFin[1].Click();
  EXPECT_EQ(page->Combo1.listIndex(), 6);
  page->chkPevnePrekazky.setValue(1);
  page->txtNumber[25].setText("0,8");
  page->chkSeg[5].setValue(1);
  page->chkPevnePrekazky.setValue(0);
  EXPECT_EQ(page->txtNumber[11].text(), "1,00");
  EXPECT_EQ(page->txtNumber[25].text(), "0,8");
  EXPECT_EQ(page->chkSeg[5].value(), 1);
  Close(vbf::MsgResult::No);
}

// The fixed shading goes to the catalogue in the catalogue's order, each wall's projection and distance
// to their own places, and a set taken from it comes back into the same boxes, its switches setting the
// page's state; a horizontal opening tells the catalogue so.
TEST_F(NewOpeningPageTest, AFixedShadingSetIsSavedAndTakenByItsBoxes) {
  Open();
  std::optional<FixedShadingInputs> saved_set;
  page->shadingCatalogues.fixed.save = [&saved_set](const FixedShadingInputs& in) { saved_set = in; };
  page->chkPevnePrekazky.setValue(1);
  page->chkStineni.setValue(0);
  const std::pair<int, const char*> typed[] = {{9, "0,9"},  {10, "0,8"}, {11, "0,7"}, {23, "1,1"},
                                               {22, "1,2"}, {25, "1,3"}, {26, "1,4"}, {28, "1,5"},
                                               {29, "1,6"}, {31, "1,7"}, {32, "1,8"}};
  for (const auto& [i, text] : typed) page->txtNumber[i].setText(text);
  page->chkStineni.setValue(1);
  page->chkSeg[2].setValue(1);
  page->cmdDefinovatStandStineni.Click();
  ASSERT_TRUE(saved_set);
  EXPECT_EQ(saved_set->obstacles, 1);
  EXPECT_EQ(saved_set->detailed, 1);
  const float in_catalogue_order[] = {0.9f, 0.8f, 0.7f, 1.1f, 1.2f, 1.4f, 1.3f, 1.5f, 1.6f, 1.7f, 1.8f};
  for (std::size_t k = 0; k < std::size(in_catalogue_order); ++k)
    EXPECT_FLOAT_EQ(saved_set->numbers[k], in_catalogue_order[k]) << k;
  EXPECT_EQ(saved_set->sectors, (std::array<int, 8>{0, 0, 1, 0, 0, 0, 0, 0}));

  FixedShadingInputs factors;
  factors.obstacles = 1;
  factors.numbers = {0.6f, 0.5f, 0.4f, 2.1f, 2.2f, 2.3f, 2.4f, 2.5f, 2.6f, 2.7f, 2.8f};
  factors.sectors[7] = 1;
  page->shadingCatalogues.fixed.pick = [&](bool horizontal) -> std::optional<FixedShadingInputs> {
    pickedHorizontal = horizontal;
    return factors;
  };
  page->Combo1.setListIndex(8);
  page->cmdVlozitStandStineni.Click();
  EXPECT_TRUE(pickedHorizontal);
  EXPECT_EQ(page->chkStineni.value(), 0);
  EXPECT_EQ(page->SSTab2.tab(), 4);
  EXPECT_TRUE(page->txtNumber[9].enabled());
  const std::pair<int, const char*> shown[] = {{9, "0,6"},  {10, "0,5"}, {11, "0,4"}, {23, "2,1"},
                                               {22, "2,2"}, {26, "2,3"}, {25, "2,4"}, {28, "2,5"},
                                               {29, "2,6"}, {31, "2,7"}, {32, "2,8"}};
  for (const auto& [i, text] : shown) EXPECT_EQ(page->txtNumber[i].text(), text) << i;
  EXPECT_EQ(page->chkSeg[2].value(), 0);
  EXPECT_EQ(page->chkSeg[7].value(), 1);
  Close(vbf::MsgResult::No);
}

TEST_F(NewOpeningPageTest, TheFilesOnlyEmptyRecordIsTakenOverAndLeftBlank) {
  auto blank = rec::new_transparent_record(5, false);
  ASSERT_TRUE(rec::write_records<rec::TransparentRecordLayout>(openingFile(), std::vector{blank}));
  Open(4);
  EXPECT_EQ(page->lblID.caption(), "5");
  EXPECT_EQ(last, 20.0f);  // no id used up
  ASSERT_EQ(Openings().size(), 1u);
  page->txtNumber[0].setText("1,5");
  Close(vbf::MsgResult::No);
  ASSERT_EQ(Openings().size(), 1u);
  EXPECT_TRUE(rec::is_form_empty(Openings()[0]));
  EXPECT_EQ(Openings()[0].f32("OpeningId"), 5.0f);
}

// A zone without openings (no file, or an empty one) gets the new opening alone, under the next id, and
// a discarded one leaves that record blank (no second, stray opening with an id used up).
TEST_F(NewOpeningPageTest, AnEmptyFileGetsTheNewOpeningAlone) {
  for (const bool file : {false, true}) {
    std::filesystem::remove(openingFile());
    if (file) std::ofstream(openingFile(), std::ios::binary).close();
    last = 20;
    Open();
    EXPECT_EQ(page->lblID.caption(), "21") << file;
    EXPECT_EQ(last, 21.0f) << file;
    ASSERT_EQ(Openings().size(), 1u) << file;
    EXPECT_EQ(Openings()[0].f32("OpeningId"), 21.0f) << file;
    Close(vbf::MsgResult::No);
    ASSERT_EQ(Openings().size(), 1u) << file;
    EXPECT_TRUE(rec::is_form_empty(Openings()[0])) << file;
  }
}

// Adding the new opening, and discarding it again, leaves the zone's other openings as they were
// stored, byte for byte, also ones stored by an older version (which showing alone would bring to the
// present one).
TEST_F(NewOpeningPageTest, TheOtherOpeningsAreLeftAsStored) {
  auto stored = Openings();
  for (auto& r : stored) r.set_text("VersionTag", "2020");
  ASSERT_TRUE(rec::write_records<rec::TransparentRecordLayout>(openingFile(), stored));
  const auto before = Openings();
  Open();
  const auto after = Openings();
  ASSERT_EQ(after.size(), before.size() + 1);
  for (std::size_t k = 0; k < before.size(); ++k) {
    const auto a = after[k].bytes(), b = before[k].bytes();
    EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin(), b.end())) << "record " << k + 1;
  }
  Close(vbf::MsgResult::No);
  const auto closed = Openings();
  ASSERT_EQ(closed.size(), before.size());
  for (std::size_t k = 0; k < before.size(); ++k) {
    const auto a = closed[k].bytes(), b = before[k].bytes();
    EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin(), b.end())) << "closed record " << k + 1;
  }
}

// After Yes the closing checks the new opening in order: one left out of the calculation is kept as it
// is; a missing type is asked about whatever the setting; without U,N,20 (outside the Slovak methods)
// and with a zero size the user is asked while the setting is on, and the opening goes silently while
// it is off. Sending the user back keeps the page open on it.
// A closing answered Storno has stored the opening as it stands: a comment typed back afterwards to
// what it was shown with must reach the file.
TEST_F(NewOpeningPageTest, ABoxTypedBackAfterAClosingAnsweredStornoIsStored) {
  state.options.CheckFormsOnClose = false;
  Open();
  page->txtString.setListIndex(0);
  const std::string shown = page->txtKomentar.text();
  page->txtKomentar.setText("okno do zahrady");
  host.expectMsgBox(Contains("Chcete nově vytvořenou výplň otvoru použít"), vbf::MsgResult::Cancel);
  ASSERT_FALSE(page->unload());
  ASSERT_EQ(std::string(platform::text::trim_blanks(Openings().back().text("Comment"))), "okno do zahrady");
  page->txtKomentar.setText(shown);
  Close(vbf::MsgResult::Yes);
  EXPECT_EQ(std::string(platform::text::trim_blanks(Openings().back().text("Comment"))), shown);
}

TEST_F(NewOpeningPageTest, YesChecksTheNewOpeningBeforeItIsPlaced) {
  struct Case {
    const char* name;
    bool checks;
    int calculationType;
    bool included, typed, required;
    const char* count;
    std::vector<std::pair<const char*, vbf::MsgResult>> questions;  // after "použít?" Yes
    bool closes, kept;
  };
  using R = vbf::MsgResult;
  const Case cases[] = {
      {"left out", true, 0, false, false, true, "1", {}, true, true},
      {"complete", true, 0, true, true, true, "1", {}, true, true},
      {"no type, corrected", false, 0, true, false, true, "1", {{"Nebyl vybrán typ", R::Yes}}, false, true},
      {"no type, dropped", false, 0, true, false, true, "1", {{"Nebyl vybrán typ", R::No}}, true, false},
      {"no UN20, back", true, 0, true, true, false, "1", {{"Není zadán požadovaný", R::No}}, false, true},
      {"no UN20, closed", true, 0, true, true, false, "1", {{"Není zadán požadovaný", R::Yes}}, true, true},
      {"no UN20, seasonal", true, 2, true, true, false, "1", {}, true, true},
      {"no UN20, unchecked", false, 0, true, true, false, "1", {}, true, true},
      {"no windows, back", true, 0, true, true, true, "0", {{"nulová šířka", R::No}}, false, true},
      {"no windows, dropped", true, 0, true, true, true, "0", {{"nulová šířka", R::Yes}}, true, false},
      {"no windows, unchecked", false, 0, true, true, true, "0", {}, true, false},
  };
  const std::size_t stored = Openings().size();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state.options.CheckFormsOnClose = c.checks;
    NewOpeningRequest request{openingFile(), base(), 2, c.calculationType, &last, 21};
    page = std::make_unique<frmFilebox4_redux>(rt, pageServices, std::move(request));
    page->load();
    if (c.typed) {
      page->txtString.setListIndex(0);
    } else {
      page->txtNumber[0].setText("1,2");
      page->txtNumber[1].setText("1,5");
      page->txtNumber[2].setText("1,1");
    }
    if (!c.required) page->txtNumber[14].setText("0");
    page->txtNumber[12].setText(c.count);  // the number of like openings
    if (!c.included) page->chkZahrnout.setValue(0);
    host.expectMsgBox(Contains("Chcete nově vytvořenou výplň otvoru použít"), R::Yes);
    for (const auto& [text, answer] : c.questions) host.expectMsgBox(Contains(text), answer);
    EXPECT_EQ(page->unload(), c.closes);
    EXPECT_EQ(page->kept(), c.kept);
    if (!c.closes) {
      host.expectMsgBox(Contains("Chcete nově vytvořenou výplň otvoru použít"), R::No);
      EXPECT_TRUE(page->unload());
    }
    EXPECT_EQ(Openings().size(), stored + (c.closes && c.kept ? 1 : 0));
    if (Openings().size() > stored) {  // the kept opening goes for the next case
      auto openings = Openings();
      openings.pop_back();
      ASSERT_TRUE(rec::write_records<rec::TransparentRecordLayout>(openingFile(), openings));
    }
  }
}

// Past the last id an opening can be told by, the new one still gets the next id, with a warning.
TEST_F(NewOpeningPageTest, AnIdPastTheLastOneIsGivenWithAWarning) {
  last = 9999999;
  host.expectMsgBox(vbf::Title("Upozornění"), Contains("(9 999 999)."), Contains("\r\nNově přidané okno"));
  Open();
  EXPECT_EQ(page->lblID.caption(), "10000000");
  Close(vbf::MsgResult::No);
}

// Storing keeps the shading factors within 0..1, rounds the count of like openings half to even,
// stores an unchosen casement layout as 3 and leaves the device position as the buffer held it; every
// record it writes is of the present version and of the full length.
TEST_F(NewOpeningPageTest, StoringBoundsTheFactorsAndRoundsTheCount) {
  Open();
  const struct {
    const char* count;
    int16_t stored;
  } counts[] = {{"2,5", 2}, {"3,5", 4}};
  for (const auto& c : counts) {
    page->txtNumber[9].setText("1,5");
    page->txtNumber[10].setText("-0,2");
    page->txtNumber[11].setText("0,4");
    page->txtNumber[12].setText(c.count);
    for (int i = 0; i < 4; ++i) page->poptWIn[i].setValue(false);
    for (int i = 0; i < 3; ++i) page->optPoloha[i].setValue(false);
    page->StoreCurrentForm();
    const auto stored = Openings().back();
    EXPECT_EQ(stored.f32("ShadingFactorBuildings"), 1.0f);
    EXPECT_EQ(stored.f32("ShadingFactorOverhangs"), 0.0f);
    EXPECT_FLOAT_EQ(stored.f32("ShadingFactorFins"), 0.4f);
    EXPECT_EQ(stored.i16("WindowCount"), c.stored) << c.count;
    EXPECT_EQ(stored.i16("CasementCount"), 3);
    EXPECT_EQ(stored.f32("DevicePosition"), 0.0f);  // the blank opening's exterior position
  }
  const auto size = std::filesystem::file_size(openingFile());
  ASSERT_EQ(size % rec::TransparentRecordLayout::kLength, 0u);
  std::ifstream in(openingFile(), std::ios::binary);
  in.seekg(static_cast<std::streamoff>(size - rec::TransparentRecordLayout::kLength));
  std::string tag(10, '\0');
  in.read(tag.data(), 10);
  EXPECT_EQ(tag, "2022      ");
  Close(vbf::MsgResult::No);
}

// A chosen type fixes the change status it knows (0 leaves it to the user, from the first entry);
// choosing no type leaves the requirement code and U,N,20 as they were.
TEST_F(NewOpeningPageTest, TheChosenTypeBringsItsChangeStatus) {
  auto types = *rec::read_records<rec::WindowTypeRecordLayout>(base() + "DT7");
  const auto add = [&types](const char* name, float un20, float status) {
    auto t = types.front();
    t.set_text("TypeName", name);
    t.set_f32("UN20", un20), t.set_f32("RenovationStatus", status);
    types.push_back(t);
  };
  add("Bez UN20", 0, 0), add("Měněné", 1.5f, 3), add("Neznámý stav", 1.5f, 5);
  ASSERT_TRUE(rec::write_records<rec::WindowTypeRecordLayout>(base() + "DT7", types));
  Open();
  page->txtString.setListIndex(2);
  EXPECT_EQ(page->txtNumber[14].text(), "1,50");
  EXPECT_EQ(page->cmbMenenaKce.listIndex(), 2);
  EXPECT_FALSE(page->cmbMenenaKce.enabled());
  EXPECT_EQ(page->cmbMenenaKce.toolTipText(), page->cmbMenenaKce.list(2));
  EXPECT_EQ(page->Label1[7].toolTipText(), page->cmbMenenaKce.list(2));
  page->txtString.setListIndex(3);  // a status it does not know leaves the choice as it is
  EXPECT_EQ(page->cmbMenenaKce.listIndex(), 2);
  EXPECT_FALSE(page->cmbMenenaKce.enabled());
  page->txtString.setListIndex(1);
  EXPECT_EQ(page->cmbMenenaKce.listIndex(), 0);
  EXPECT_TRUE(page->cmbMenenaKce.enabled());
  page->txtString.setListIndex(2);
  const int code = page->cmbTyp_KOD.listIndex();
  ASSERT_GE(code, 0);
  page->WindowTypeMenu("Clear");
  EXPECT_EQ(page->cmbTyp.listIndex(), -1);
  EXPECT_EQ(page->cmbTyp_KOD.listIndex(), code);
  EXPECT_EQ(page->txtNumber[14].text(), "1,50");
  EXPECT_EQ(page->txtNumber[0].text(), "0,00");
  EXPECT_TRUE(page->cmbMenenaKce.enabled());
  Close(vbf::MsgResult::No);
}

// Of two types with the same name (apart from outer blanks) the later one is taken, whichever entry
// the user picks; a name differing in case is a type of its own.
TEST_F(NewOpeningPageTest, OfTwoTypesOfOneNameTheLaterIsTaken) {
  auto types = *rec::read_records<rec::WindowTypeRecordLayout>(base() + "DT7");
  const auto add = [&types](const char* name, float uw) {
    auto t = types.front();
    t.set_text("TypeName", name);
    t.set_f32("Uw", uw);
    types.push_back(t);
  };
  add("  Eurookno ", 0.8f), add("EUROOKNO", 0.9f);
  ASSERT_TRUE(rec::write_records<rec::WindowTypeRecordLayout>(base() + "DT7", types));
  Open();
  ASSERT_EQ(page->txtString.listCount(), 3);
  page->txtString.setListIndex(0);
  EXPECT_EQ(page->txtNumber[2].text(), "0,80");
  page->txtString.setListIndex(2);
  EXPECT_EQ(page->txtNumber[2].text(), "0,90");
  Close(vbf::MsgResult::No);
}

// The window-type page opened from the toolbar gets the chosen type's number; afterwards the type is
// chosen again, so that what was changed there reaches the opening, and a type renamed there is no
// longer chosen.
TEST_F(NewOpeningPageTest, TheTypePageFromTheToolbarChoosesTheTypeAgain) {
  auto types = *rec::read_records<rec::WindowTypeRecordLayout>(base() + "DT7");
  auto added = types.front();
  added.set_text("TypeName", "Trojsklo");
  added.set_f32("Uw", 0.8f);
  types.push_back(added);
  ASSERT_TRUE(rec::write_records<rec::WindowTypeRecordLayout>(base() + "DT7", types));
  std::function<void(rec::WindowTypeRecord&)> edit;
  std::vector<int32_t> handed;
  openWindowTypePage = [this, &edit, &handed](int32_t number) {
    handed.push_back(number);
    EXPECT_EQ(page->mousePointer(), vbf::kHourglassPointer);  // the page waits for the type page
    auto now = *rec::read_records<rec::WindowTypeRecordLayout>(base() + "DT7");
    edit(now.back());
    EXPECT_TRUE(rec::write_records<rec::WindowTypeRecordLayout>(base() + "DT7", now));
    return true;
  };
  Open();
  page->txtString.setListIndex(1);
  ASSERT_EQ(page->txtNumber[2].text(), "0,80");
  edit = [](rec::WindowTypeRecord& t) { t.set_f32("Uw", 0.7f); };
  page->Toolbar1.ButtonMenuClick(page->Toolbar1.button("ADD").menu("O0x"));
  EXPECT_EQ(handed, (std::vector<int32_t>{2}));
  EXPECT_EQ(page->mousePointer(), 0);
  EXPECT_EQ(page->txtString.listIndex(), 1);
  EXPECT_EQ(page->txtNumber[2].text(), "0,70");
  edit = [](rec::WindowTypeRecord& t) { t.set_text("TypeName", "Dvojokno"); };
  page->Toolbar1.ButtonMenuClick(page->Toolbar1.button("ADD").menu("O0x"));
  EXPECT_EQ(page->txtString.listIndex(), -1);
  EXPECT_EQ(page->txtString.list(1), "Dvojokno");
  Close(vbf::MsgResult::No);
}

// A type whose U was computed from its frame and glazing opens their tab, which the choice fills: the
// user reads those values but cannot change them.
TEST_F(NewOpeningPageTest, TheTypesFrameAndGlazingValuesAreForReading) {
  auto types = *rec::read_records<rec::WindowTypeRecordLayout>(base() + "DT7");
  types.front().set_i16("UInputMode", 0);
  types.front().set_i16("FramePercentKnown", 1);
  types.front().set_f32("Ag", 1.234f);
  types.front().set_i16("StandardSizeMethod", 1);
  ASSERT_TRUE(rec::write_records<rec::WindowTypeRecordLayout>(base() + "DT7", types));
  Open().show();
  vbf::ui::choose(page->txtString, 0);
  EXPECT_EQ(page->chkPvU.value(), 1);
  vbf::ui::chooseTab(page->SSTab1, 1);
  EXPECT_EQ(page->pchkProcento.value(), 1);
  EXPECT_EQ(page->ptxtNumber[3].text(), "1,23");
  EXPECT_EQ(page->pSSTab1.tab(), 1);
  EXPECT_THROW(vbf::ui::click(page->pchkProcento), vbf::UserActionError);
  EXPECT_THROW(vbf::ui::click(page->poptWIn[1]), vbf::UserActionError);
  EXPECT_THROW(vbf::ui::click(page->poptTyp[2]), vbf::UserActionError);
  EXPECT_THROW(vbf::ui::choose(page->pcmbPoutec, 1), vbf::UserActionError);
  EXPECT_THROW(vbf::ui::chooseTab(page->pSSTab1, 0), vbf::UserActionError);
  EXPECT_THROW(vbf::ui::type(page->ptxtNumber[4], "5"), vbf::UserActionError);
  page->WindowTypeMenu("Clear");  // no type: the panel is emptied all the same
  EXPECT_EQ(page->pchkProcento.value(), 0);
  EXPECT_EQ(page->pSSTab1.tab(), 0);
  Close(vbf::MsgResult::No);
}

// The joint infiltration stands with the shutters, open for every type: the fixture's type enters its U
// directly (the frame-and-glazing tab closed), and the typed joint length, i,LV and B are stored.
TEST_F(NewOpeningPageTest, TheJointInfiltrationIsTypedOnTheShadingTabForADirectUType) {
  Open().show();
  vbf::ui::choose(page->txtString, 0);
  EXPECT_FALSE(page->SSTab1.tabEnabled(1));
  EXPECT_EQ(page->Frame6.tabPage(), 2);
  EXPECT_EQ(page->Frame6.tabPage(), page->Frame11.tabPage());
  vbf::ui::chooseTab(page->SSTab1, 2);
  vbf::ui::type(page->txtNumber[17], "2,4\n");
  vbf::ui::type(page->txtNumber[18], "0,00014\n");
  vbf::ui::type(page->txtNumber[19], "10\n");
  EXPECT_EQ(page->txtNumber[18].text(), "0,000140");
  Close(vbf::MsgResult::Yes);
  const auto r = Openings().back();
  EXPECT_FLOAT_EQ(r.f32("CrackLength"), 2.4f);
  EXPECT_FLOAT_EQ(r.f32("CrackPermeability"), 0.00014f);
  EXPECT_FLOAT_EQ(r.f32("BuildingCoefficientB"), 10.0f);
}

// A type's requirement code is found as the code list's entry it contains, in any case; a code of
// another edition finds no entry, and the opening stores it as that type's own code, not the code of
// the type stored before.
TEST_F(NewOpeningPageTest, TheTypesRequirementCodeIsFoundInAnyCase) {
  auto types = *rec::read_records<rec::WindowTypeRecordLayout>(base() + "DT7");
  const auto add = [&types](const char* name, const char* code) {
    auto t = types.front();
    t.set_text("TypeName", name);
    t.set_text("TypeCode", code);
    t.set_f32("UN20", 1.7f);
    types.push_back(t);
  };
  add("Malými", "doorextv11"), add("Jiné vydání", "WinExtVe22");
  ASSERT_TRUE(rec::write_records<rec::WindowTypeRecordLayout>(base() + "DT7", types));
  Open();
  page->txtString.setListIndex(1);
  EXPECT_EQ(page->cmbTyp_KOD.listIndex(), 2);
  EXPECT_EQ(page->txtNumber[24].text(), "1,70");
  page->StoreCurrentForm();
  EXPECT_EQ(Openings().back().text("RequirementCode"), "DoorExtV11");
  page->txtString.setListIndex(2);
  EXPECT_EQ(page->cmbTyp.listIndex(), -1);
  EXPECT_EQ(page->txtNumber[24].text(), "");
  page->StoreCurrentForm();
  EXPECT_EQ(Openings().back().text("RequirementCode"), "WinExtVe22");
  Close(vbf::MsgResult::No);
}

// Leaving a number field writes its value in the field's own format: an emptied field shows 0 in it.
TEST_F(NewOpeningPageTest, ALeftNumberFieldShowsItsValueInItsFormat) {
  Open();
  const struct {
    int field;
    const char* typed;
    const char* shown;
  } cases[] = {{14, "1,23456", "1,2346"}, {14, "1,2", "1,20"},  {24, "0,256", "0,26"}, {27, "1", "1,00"},
               {30, "0,5", "0,50"},      {33, "0,123", "0,12"}, {0, "", "0,00"},      {12, "", "0"},
               {16, "", "0,0"},          {18, "", "0,000000"}, {19, "", "0"},          {22, "", "0,00"},
               {35, "0,123456", "0,1235"}};
  for (const auto& c : cases) {
    vbf::TextBox& box = page->txtNumber[c.field];
    box.setEnabled(true);  // whatever a window type would lock
    box.setText(c.typed);
    box.LostFocus();
    EXPECT_EQ(box.text(), c.shown) << c.field << " " << c.typed;
  }
  Close(vbf::MsgResult::No);
}

// The tools follow the focus: the b calculator opens with the zone's temperature and fills b; the
// junctions are typed only where the zone lets them be.
TEST_F(NewOpeningPageTest, TheToolsFollowTheFocusedField) {
  Open(2, false);
  EXPECT_FALSE(page->txtNumber[4].enabled());
  vbf::Menu& calculation = page->mnuPomuckyItem[3];
  EXPECT_FALSE(calculation.enabled());
  page->show();
  ASSERT_TRUE(page->txtNumber[13].setFocus());
  EXPECT_TRUE(calculation.enabled());
  host.onModal("frmCalcB", [](vbf::Form& f) {
    auto& calc = dynamic_cast<calculators::frmCalcB&>(f);
    EXPECT_EQ(calc.txtNumber[0].text(), "21,0");
    calc.lblObjem.setCaption("0,5");
    calc.hide();
  });
  vbf::ui::menu(calculation);
  EXPECT_EQ(page->txtNumber[13].text(), "0,50");
  // OK before any computation, the b>0 question answered Yes: no b is handed over, the field is emptied.
  host.onModal("frmCalcB", [](vbf::Form& f) { vbf::ui::click(dynamic_cast<calculators::frmCalcB&>(f).cmdOK); });
  host.expectMsgBox(Contains("b>0"), vbf::MsgResult::Yes);
  vbf::ui::menu(calculation);
  EXPECT_EQ(page->txtNumber[13].text(), "");
  Close(vbf::MsgResult::No);
}

TEST_F(NewOpeningPageTest, LeavingTheCalculationGreysEveryInputTheComputedUIncluded) {
  Open().show();
  // The section sketch of the surrounding buildings has its caption beside the plan's.
  EXPECT_EQ(page->Label2[56].caption(), "umístění překážky v řezu");
  EXPECT_EQ(page->Label2[60].caption(), "umístění překážky v půdorysu");
  constexpr vbf::Color kComputed{0x00ECE5DBu}, kWindow{0x80000005u}, kGrey{0x8000000Fu};
  page->chkPvU.setValue(1);
  ASSERT_EQ(page->txtNumber[2].backColor(), kComputed);
  vbf::ui::click(page->chkZahrnout);
  ASSERT_EQ(page->chkZahrnout.value(), 0);
  for (int i : {0, 2, 16}) EXPECT_EQ(page->txtNumber[i].backColor(), kGrey) << i;
  EXPECT_EQ(page->cmbOvladani.backColor(), kGrey);
  vbf::ui::click(page->chkZahrnout);
  for (int i : {0, 2, 16}) EXPECT_EQ(page->txtNumber[i].backColor(), kWindow) << i;
  Close(vbf::MsgResult::No);
}

// The count stands in its captioned frame, the infiltration frame explains the joint values, and every
// value the window type or its requirement type fills in says so in its tip.
TEST_F(NewOpeningPageTest, TheCountFrameTheInfiltrationNoteAndTheFilledValuesTips) {
  Open().show();
  EXPECT_EQ(page->Frame14.caption(), "Počet shodných oken v zóně:");
  EXPECT_EQ(page->txtNumber[12].container(), &page->Frame14);
  EXPECT_EQ(page->Label2[18].container(), &page->Frame14);
  EXPECT_EQ(page->Label4.container(), &page->Frame6);
  EXPECT_EQ(page->Label4.caption().rfind("Zadáte-li délku spáry, součinitel iLV a hodnotu B", 0), 0u);
  for (int i : {0, 1, 2, 6, 7, 16, 17, 18, 14, 24, 27})
    EXPECT_EQ(page->txtNumber[i].toolTipText(), "Hodnota se vyplní po výběru typu konstrukce nahoře") << i;
  EXPECT_EQ(page->txtNumber[12].toolTipText(), "");
  Close(vbf::MsgResult::No);
}

}  // namespace
}  // namespace pages::openings

namespace pages::openings {
namespace {

// F1, the data pages' key of the field help, opens the topic of the focused field on this page too.
TEST_F(NewOpeningPageTest, F1OpensTheTopicOfTheFocusedField) {
  pageServices.helpDatabase = std::filesystem::path(KALORIN_HELP_DATABASE);
  frmFilebox4_redux& p = Open();
  p.show();
  std::vector<std::string> shown;
  dialogs::NoteHelpTitles(host, shown);
  vbf::ui::click(p.txtNumber[16]);
  vbf::ui::key(p, vbf::key::F1);
  EXPECT_EQ(shown, (std::vector<std::string>{"Sklon výplně otvoru (od vodorovné roviny)"}));
  Close(vbf::MsgResult::No);
}

}  // namespace
}  // namespace pages::openings

namespace pages::openings {
namespace {

// The requirement code sets the three required values and locks them; the codes without table values
// leave them empty for the user, who may type them only under the hourly evaluation, and the cold store
// has no auxiliary calculation.
TEST_F(NewOpeningPageTest, TheRequirementCodeGivesOrOpensTheRequiredValues) {
  Open();
  page->show();
  vbf::ui::chooseTab(page->SSTab1, 0);
  ASSERT_EQ(page->txtString.listIndex(), -1);
  struct Case {
    int code;
    const char *un20, *urq, *urec;
    bool locked;
  };
  for (const Case& c : {Case{0, "1,50", "1,50", "1,20", true}, Case{2, "1,70", "1,70", "1,20", true},
                        Case{7, "", "", "", false}, Case{6, "", "", "", false}}) {
    SCOPED_TRACE(c.code);
    vbf::ui::choose(page->cmbTyp, c.code);
    EXPECT_EQ(page->cmbTyp_KOD.listIndex(), c.code);
    EXPECT_EQ(page->txtNumber[14].text(), c.un20);
    EXPECT_EQ(page->txtNumber[24].text(), c.urq);
    EXPECT_EQ(page->txtNumber[27].text(), c.urec);
    for (int i : {14, 24, 27}) EXPECT_EQ(page->txtNumber[i].enabled(), !c.locked) << i;
    for (int i : {8, 9, 10}) EXPECT_EQ(page->imgLock[i].visible(), c.locked) << i;
    EXPECT_EQ(page->Label2[61].enabled(), !c.locked);
  }
  // The cold store: the auxiliary calculation refuses and changes nothing.
  ASSERT_TRUE(page->txtNumber[24].setFocus());
  page->txtNumber[24].setText("0,3");
  host.expectMsgBox(Contains("mrazíren a chladíren"));
  vbf::ui::menu(page->mnuPomuckyItem[3]);
  EXPECT_EQ(page->txtNumber[24].text(), "0,3");
  Close(vbf::MsgResult::No);
}

// The user's own opening type opens the required-U window on the kind of an exterior window with the
// zone's temperature in both of its fields; confirmed results come back with two decimals and the block
// stays open for typing, Storno keeps what the fields hold.
TEST_F(NewOpeningPageTest, TheRequiredUWindowIsTakenOnlyWhenConfirmed) {
  Open().show();
  vbf::ui::chooseTab(page->SSTab1, 0);
  vbf::ui::choose(page->cmbTyp, 7);
  ASSERT_EQ(page->cmbTyp_KOD.text(), "IndivInput");
  ASSERT_TRUE(page->txtNumber[27].setFocus());
  const auto answer = [this](const char* un20, const char* urq, const char* urec, bool confirm) {
    host.onModal("frmUrq_Urc", [=](vbf::Form& f) {
      auto& d = dynamic_cast<calculators::frmUrq_Urc&>(f);
      EXPECT_EQ(d.cmbTyp.listIndex(), 15);
      EXPECT_EQ(d.txtTiM.text(), "21,0");
      EXPECT_EQ(d.txtTi.text(), "21,0");
      d.lblUN20.setCaption(un20), d.lblUpoz.setCaption(urq), d.lblUdop.setCaption(urec);
      vbf::ui::click(confirm ? d.cmdOK : d.cmdZrusit);
    });
    vbf::ui::menu(page->mnuPomuckyItem[3]);
  };
  const auto fields = [this] {
    return std::vector<std::string>{page->txtNumber[14].text(), page->txtNumber[24].text(), page->txtNumber[27].text()};
  };
  answer("1,234", "1,2", "0,9", true);
  EXPECT_EQ(fields(), (std::vector<std::string>{"1,23", "1,20", "0,90"}));
  for (int i : {14, 24, 27}) EXPECT_TRUE(page->txtNumber[i].enabled()) << i;
  EXPECT_FALSE(page->imgLock[9].visible());
  answer("2,2", "2,5", "1,8", false);
  EXPECT_EQ(fields(), (std::vector<std::string>{"1,23", "1,20", "0,90"}));
  Close(vbf::MsgResult::No);
}

// A new opening the store refuses (a width beyond any building) keeps the window-type page from
// opening and the typed width shown; closing asks whether to end anyway, and ending says it once.
TEST_F(NewOpeningPageTest, ARefusedStoreKeepsTheTypedOpeningShown) {
  int typePages = 0;
  openWindowTypePage = [&typePages](int32_t) { return ++typePages > 0; };
  Open();
  const auto stored = Openings();
  struct Case {
    const char* command;
    std::function<void()> run;
  };
  const Case cases[] = {
      {"the window-type page", [this] { page->Toolbar1.ButtonMenuClick(page->Toolbar1.button("ADD").menu("O0x")); }},
      {"close the page, not ending", [this] {
         host.expectMsgBox(Contains("Chcete přesto ukončit zadávání?"), vbf::MsgResult::No);
         EXPECT_FALSE(page->unload());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    page->txtNumber[0].setText("99999");
    host.expectMsgBox(vbf::Title("Kontrola hodnot"));
    c.run();
    host.verifyDone();
    EXPECT_EQ(typePages, 0);
    EXPECT_TRUE(page->loaded());
    EXPECT_EQ(page->txtNumber[0].text(), "99999");
    EXPECT_EQ(Openings(), stored);
  }
  host.expectMsgBox(vbf::Title("Kontrola hodnot"));
  host.expectMsgBox(Contains("Chcete přesto ukončit zadávání?"), vbf::MsgResult::Yes);
  Close(vbf::MsgResult::No);
  EXPECT_EQ(Openings().size(), stored.size() - 1);  // the new opening is not kept
}

// A cleared page holds the blank opening's defaults without any marker, and with the implicit
// shading setting its fixed obstacles are given by direct factors, 0.75 for the other buildings;
// a marker warns, with its field's own range, only when clicked on a value outside it.
TEST_F(NewOpeningPageTest, AClearedPageHoldsTheDefaultsAndAMarkerWarnsOnlyOutsideItsRange) {
  state.options.ImplicitShading = true;
  Open();
  page->txtNumber[7].setText("0,4");
  page->txtNumber[13].setText("0,3");
  host.expectMsgBox(Contains("vynulovat všechny položky"), vbf::MsgResult::Yes);
  page->mnuClearForm.Click();
  // The clear command shows the stored blank record afterwards, in the record's formats.
  const std::pair<int, const char*> shown[] = {{0, "0,00"},  {1, "0,00"},  {7, "0,70"},  {9, "0,75"}, {10, "1,00"},
                                               {11, "1,00"}, {12, "1"},    {13, "1,00"}, {14, ""},    {16, "90,0"},
                                               {24, ""},     {27, ""},     {30, "0,5"},  {35, "0,00"}};
  for (const auto& [field, text] : shown) EXPECT_EQ(page->txtNumber[field].text(), text) << field;
  for (int field : windows::NumberFieldIndexes())
    if (page->cmdNumber.exists(field)) EXPECT_FALSE(page->cmdNumber[field].visible()) << field;
  EXPECT_EQ(page->chkPevnePrekazky.value(), 1);
  EXPECT_EQ(page->chkStineni.value(), 0);
  EXPECT_TRUE(page->txtNumber[9].enabled());
  EXPECT_EQ(page->Combo1.listIndex(), 2);

  page->show();
  vbf::TextBox& count = page->txtNumber[12];
  count.setText("0");
  page->cmdNumber[12].setVisible(true);
  host.expectMsgBox(Contains("( 1 ; 1000 )"), vbf::MsgResult::OK);
  page->cmdNumber[12].Click();
  EXPECT_FALSE(page->cmdNumber[12].visible());
  EXPECT_EQ(count.width(), 780);
  count.setText("5");
  page->cmdNumber[12].setVisible(true);
  page->cmdNumber[12].Click();  // inside the range: no warning, only the marker goes
  EXPECT_FALSE(page->cmdNumber[12].visible());
  Close(vbf::MsgResult::No);
}

// The red marks round the movable-shading switch and the two lists are as high as a list on this
// screen and enclose what they mark, as on the windows page.
TEST_F(NewOpeningPageTest, TheMarksRoundTheShadingSwitchAndTheListsFollowTheScreen) {
  for (const auto& [dpi, height] : {std::pair{72, 339}, {110, 325}, {144, 315}}) {
    host.screenInfo().dpi = dpi;
    Open();
    const std::pair<int, const vbf::Control*> marks[] = {
        {4, &page->chkPouzitaClona}, {5, &page->cmbOkenice}, {6, &page->cmbMenenaKce}};
    for (const auto& [i, marked] : marks) {
      const vbf::Shape& mark = page->Shape5[i];
      EXPECT_EQ(mark.height(), height) << i << " dpi " << dpi;
      EXPECT_LE(mark.top(), marked->top()) << i << " dpi " << dpi;
      EXPECT_GE(mark.top() + mark.height(), marked->top() + marked->height()) << i << " dpi " << dpi;
    }
    Close(vbf::MsgResult::No);
    page.reset();
  }
}

// The options from this page: the task's parts are locked, and so is the default shading of new
// openings, which the page itself applies; that of opaque constructions is not.
TEST_F(NewOpeningPageTest, TheOptionsLockTheOpeningShadingDefault) {
  Open().show();
  bool shown = false;
  host.onModal("frmVolby", [&shown](vbf::Form& f) {
    auto& options = dynamic_cast<shell::frmVolby&>(f);
    shown = true;
    EXPECT_FALSE(options.chkStineni.enabled());
    EXPECT_TRUE(options.chkStineniSten.enabled());
    for (vbf::Control* c : {static_cast<vbf::Control*>(&options.chkDatum), static_cast<vbf::Control*>(&options.txtJmeno),
                            static_cast<vbf::Control*>(&options.Combo3), static_cast<vbf::Control*>(&options.SSTab2),
                            static_cast<vbf::Control*>(&options.txtString[2]), static_cast<vbf::Control*>(&options.Frame3)})
      EXPECT_FALSE(c->enabled()) << c->name();
    EXPECT_FALSE(options.Shape5[2].visible());
    f.hide();
  });
  vbf::ui::menu(page->mnuPomuckyItem[8]);
  EXPECT_TRUE(shown);
  Close(vbf::MsgResult::No);
}

}  // namespace
}  // namespace pages::openings

// The curtain-wall-type page headless: blank and show-then-store parity, the component method on the
// page, the entered U split onto the parts, the closing into a curtain wall and the rename of a used
// type with its markers.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <tuple>
#include <utility>

#include <unistd.h>

#include "common/number_text.h"
#include "common/string_table.h"
#include "common/records/curtain_wall_record.h"
#include "common/records/record_file.h"
#include "common/records/unheated_space_record.h"
#include "common/records/zone_file_name.h"
#include "common/records/zone_link_record.h"
#include "common/records/zone_record.h"
#include "main/pages/curtainwalltypes/form_layouts.h"
#include "main/pages/curtainwalltypes/frm_filebox28.h"

#include "main/calculators/frm_urq_urc.h"
#include "common/placement/window_placement.h"
#include "main/pages/curtainwalltypes/frm_vyber_lop.h"
#include "main/shell/options_dialog.h"
#include "main/shell/shell_state.h"
#include "main/shell/user_settings.h"
#include "platform/forms/ui.h"
#include "testsupport/typed_back.h"
#include "platform/text/fixed_text.h"
#include "testsupport/headless_host.h"
#include "testsupport/task_builder.h"
#include "testsupport/temp_dir.h"

namespace pages {
namespace {

namespace rec = common::records;
using rec::CurtainWallTypeRecord;

CurtainWallTypeRecord Section(const char* name) {
  auto r = rec::new_curtain_wall_type_record();
  r.set_text("TypeName", name);
  r.set_i16("TransomCountIndex", 0);
  r.set_f32("RowHeight", 2.5f, 1), r.set_f32("ColumnWidth", 2.0f, 0);
  r.set_f32("MullionWidth", 0.1f), r.set_f32("TransomWidth", 0.1f);
  r.set_f32("UMullion", 1.5f), r.set_f32("UTransom", 1.5f), r.set_f32("UGlazing", 0.9f);
  r.set_f32("PsiGlazingProfile", 0.12f);
  r.set_f32("USection", 1.159f), r.set_f32("AreaTransparent", 5), r.set_f32("UTransparent", 1.159f);
  r.set_f32("GlazingFactor", 0.91f), r.set_f32("SectionWidth", 2);
  std::span<char> reserved = r.mutable_bytes().subspan(400, 4);  // reserved bytes are carried as read
  std::fill(reserved.begin(), reserved.end(), 'x');
  return r;
}

class CurtainWallTypePageTest : public testsupport::HeadlessTest {
 protected:
  CurtainWallTypePageTest() {
    state.options.CheckFormsOnClose = true;
    state.DecimalPointIsDot = false;
  }
  frmFilebox28& Open(CurtainWallCatalogue catalogue = {}) {
    builder.write();
    CurtainWallTypeContext c;
    c.taskBase = builder.base();
    c.suffixes = &suffixes;
    c.pickFromCatalogue = std::move(catalogue);
    page = std::make_unique<frmFilebox28>(rt, services, c);
    page->show();
    host.idle();
    return *page;
  }
  std::vector<CurtainWallTypeRecord> Types() const {
    return *rec::read_records<rec::CurtainWallTypeRecordLayout>(rec::task_file_path(builder.base(), "DT8"));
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
  CatalogueValues shownToCatalogue;  // what the page handed the catalogue
  NameSuffixSource suffixes{3};
  std::unique_ptr<frmFilebox28> page;
};

// A type the envelope uses is neither deleted nor cleared, alone or in a block; its copy is a new,
// unused type, and the other types leave the file, which keeps exactly its forms.
TEST_F(CurtainWallTypePageTest, UsedTypesAreKeptAndTheirCopiesAreFree) {
  for (const char* name : {"LOP A", "LOP B", "LOP C"}) builder.add<rec::CurtainWallTypeRecordLayout>(Section(name));
  builder.add_to_zone<rec::CurtainWallRecordLayout>(1).set_text("TypeName", "LOP B");
  auto& p = Open();
  PageSkeleton& s = p.skeleton();
  vbf::ui::click(s.ToolNext);
  ASSERT_EQ(p.txtString.text(), "LOP B");
  const std::string formRefusal = "Typ LOP na formuláři č. 2 nelze vymazat - je použit";
  host.expectMsgBox(vbf::Title(common::str(28)), vbf::Contains(formRefusal));
  vbf::ui::click(s.ToolDelete);
  host.expectMsgBox(vbf::Contains(formRefusal));
  vbf::ui::menu(s.mnuClearForm);
  vbf::ui::click(s.ToolBegin);  // the block 2-3 holds the used type
  vbf::ui::click(s.ToolNext);
  vbf::ui::click(s.ToolEnd);
  host.expectMsgBox(vbf::Contains("Vybraný blok nelze vymazat"));
  vbf::ui::click(s.ToolCut);
  ASSERT_EQ(Types().size(), 3u);
  EXPECT_EQ(Types()[1].text("TypeName"), "LOP B");
  vbf::ui::click(s.ToolBack);
  vbf::ui::toolMenu(s.tlbAdd, "ADD", "Copy");
  EXPECT_EQ(p.txtString.text(), "LOP B (kopie)");
  EXPECT_EQ(p.chkUsed.value(), 0);
  auto types = Types();
  ASSERT_EQ(types.size(), 4u);
  EXPECT_EQ(types[2].i16("UsedFlag"), 0);
  EXPECT_EQ(types[1].i16("UsedFlag"), 1);
  host.expectMsgBox(vbf::Contains(common::str(788)), vbf::MsgResult::Yes);
  vbf::ui::click(s.ToolDelete);  // the copy goes; the form that followed it is shown
  EXPECT_EQ(p.txtString.text(), "LOP C");
  EXPECT_EQ(std::filesystem::file_size(rec::task_file_path(builder.base(), "DT8")), 3u * rec::CurtainWallTypeRecordLayout::kLength);
  state.options.CheckFormsOnClose = false;
}

// Opening the page leaves the focused row of the page that opened it as it was.
TEST_F(CurtainWallTypePageTest, OpeningKeepsTheCallersFocusedRow) {
  builder.add<rec::CurtainWallTypeRecordLayout>(Section("LOP"));
  globals.CurrentRowNumber = 5;
  (void)Open();
  EXPECT_EQ(globals.CurrentRowNumber, 5);
}

// After a store that leaves the form shown, a field typed back to its shown value writes that value
// again instead of keeping what the store wrote.
TEST_F(CurtainWallTypePageTest, AFieldTypedBackAfterAStoreWritesItsValueAgain) {
  auto section = Section("LOP A");
  section.set_f32("SolarTransmittance", 0.6f);
  builder.add<rec::CurtainWallTypeRecordLayout>(section);
  auto& p = Open();
  testsupport::ExpectTypedBackValueStored(p, p.txtNumber[6], "0,5", 0.5f, 0.6f,
                                          [this] { return Types()[0].f32("SolarTransmittance"); });
}

TEST_F(CurtainWallTypePageTest, ShowingAndStoringKeepsTheBytes) {
  builder.add<rec::CurtainWallTypeRecordLayout>(Section("LOP A"));
  auto direct = Section("LOP B");
  direct.set_i16("InputMethod", 1), direct.set_f32("AreaOpaque", 2), direct.set_f32("UOpaque", 0.5f);
  builder.add<rec::CurtainWallTypeRecordLayout>(direct);
  builder.write();
  const auto before = Types();
  auto& p = Open();
  EXPECT_EQ(p.txtNumber[0].text(), "1,159");
  p.GoToNextForm();
  p.GoToPreviousForm();
  ASSERT_TRUE(p.unload());
  EXPECT_EQ(Types(), before);
}

// Moving on from inside the name box enters the next type's name afresh: the whole name is selected.
TEST_F(CurtainWallTypePageTest, MovingOnFromTheNameBoxSelectsTheNextName) {
  for (const char* name : {"LOP A", "Fasáda"}) builder.add<rec::CurtainWallTypeRecordLayout>(Section(name));
  auto& p = Open();
  ASSERT_TRUE(p.txtString.setFocus());
  p.txtString.setSelStart(2);
  p.txtString.setSelLength(0);
  p.GoToNextForm();
  EXPECT_EQ(p.activeControl(), &p.txtString);
  EXPECT_EQ(p.txtString.text(), "Fasáda");
  EXPECT_EQ(p.txtString.selStart(), 0);
  EXPECT_EQ(p.txtString.selLength(), 6);
}

// Clearing a stored form blanks its values but writes it back with the reserved areas it was read with.
TEST_F(CurtainWallTypePageTest, AClearedFormKeepsTheReservedAreasItWasReadWith) {
  builder.add<rec::CurtainWallTypeRecordLayout>(Section("LOP A"));
  auto& p = Open();
  host.expectMsgBox(vbf::Contains(common::str(2006)), vbf::MsgResult::Yes);
  vbf::ui::menu(p.skeleton().mnuClearForm);
  const auto r = Types().at(0);
  EXPECT_EQ(r.f32("USection"), 0.0f);
  EXPECT_EQ(r.f32("Tilt"), 90.0f);
  EXPECT_EQ(std::string(r.bytes().data() + 400, 4), "xxxx");
  state.options.CheckFormsOnClose = false;
}

// The overview list marks incomplete (7), used (9) and other (4) types and names the code; the "?"
// beside the name explains why a type needs its own.
TEST_F(CurtainWallTypePageTest, TheOverviewListMarksIncompleteAndUsedTypes) {
  auto first = Section("LOP A");
  first.set_text("RequirementCode", "CurtainW11");
  builder.add<rec::CurtainWallTypeRecordLayout>(first);
  builder.add<rec::CurtainWallTypeRecordLayout>(Section(" lop a"));  // a repeated name
  auto without_u = Section("LOP B");
  without_u.set_f32("USection", 0);
  builder.add<rec::CurtainWallTypeRecordLayout>(without_u);
  builder.add<rec::CurtainWallTypeRecordLayout>(Section("LOP C"));
  builder.add_to_zone<rec::CurtainWallRecordLayout>(1).set_text("TypeName", "LOP C");  // used in the envelope
  auto& p = Open();
  vbf::ListView& list = p.skeleton().list;
  ASSERT_EQ(list.itemCount(), 4);
  const char* icons[] = {"7", "7", "7", "9"};
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(list.item(n).smallIcon, icons[n - 1]) << n;
  // Each mark a row can carry has its picture in the list's images, so the desktop shows it.
  ASSERT_NE(list.smallIcons, nullptr);
  for (const char* mark : {"4", "7", "9"}) EXPECT_NE(list.smallIcons->find(mark), nullptr) << mark;
  EXPECT_EQ(list.item(1).subItem(4), "lehký obvodový plášť podle ČSN 730540-2 (2011)");
  EXPECT_EQ(list.item(3).subItem(1), "---");
  // Renaming the first ends its clash at once.
  p.txtString.setText("LOP sever");
  EXPECT_EQ(list.item(1).smallIcon, "4");
  p.txtNumber[28].setText("0");  // without the width of its section it is incomplete while edited
  EXPECT_EQ(list.item(1).smallIcon, "7");
  p.txtNumber[28].setText("2,00");
  host.expectMsgBox(vbf::Title("Informace k volbě jména typu LOP"), vbf::Contains("Každý typ LOP musí svůj"));
  const int beeps = host.beeps();
  vbf::ui::click(p.cmdInfoName);
  EXPECT_EQ(host.beeps(), beeps + 1);  // the information box comes with the page's beep
}

// The name box as the user types: a name equal to another type's, trimmed and in any case, is shown on
// light red with the warning; a name that only contains another is no clash; a used type is never
// marked. A name emptied and left becomes the form's number with ". typ LOP".
TEST_F(CurtainWallTypePageTest, TheNameBoxShowsAClashAsTypedAndNamesAnEmptiedForm) {
  for (const char* name : {"Fasáda", "Fasáda jih", "LOP C"}) builder.add<rec::CurtainWallTypeRecordLayout>(Section(name));
  auto& p = Open();
  constexpr vbf::Color kClash{0xC0C0FF}, kWindow{0x80000005};
  p.GoToNextForm();
  p.GoToNextForm();
  ASSERT_EQ(p.txtString.text(), "LOP C");
  (void)p.skeleton().list.setFocus();
  const struct {
    const char* typed;
    bool clash;
  } cases[] = {{" FASÁDA ", true}, {"fasáda jih", true}, {"Fasáda j", false}, {"Fasáda jih sever", false}, {"LOP C", false}};
  for (const auto& c : cases) {
    vbf::ui::type(p.txtString, c.typed);  // the box selects its text on focus: typing replaces it
    ASSERT_EQ(p.txtString.text(), c.typed);
    EXPECT_EQ(p.lblWarn.visible(), c.clash) << c.typed;
    EXPECT_EQ(p.txtString.backColor(), c.clash ? kClash : kWindow) << c.typed;
    EXPECT_EQ(p.lblWarn.caption(), common::str(17342));
    (void)p.skeleton().list.setFocus();
  }
  vbf::ui::type(p.txtString, " ");
  (void)p.skeleton().list.setFocus();
  EXPECT_EQ(p.txtString.text(), "3. typ LOP");
  EXPECT_FALSE(p.lblWarn.visible());
  state.options.CheckFormsOnClose = false;
}

// Looked at and closed, the blank of an empty file leaves no type and asks nothing; renamed, it is
// checked and kept.
// An empty file gets one blank form named "1. typ LOP", which closing stores. A remembered mullion
// width outside its range serves the blank form and is never written back; one left in range is.
TEST_F(CurtainWallTypePageTest, AnEmptyFileGetsOneBlankNamedFormKeptAfterClosing) {
  const auto mullion = [this] { return state.store.get(shell::kAppKey, shell::kSettingsSection, "cw_bm", ""); };
  ASSERT_TRUE(state.store.save(shell::kAppKey, shell::kSettingsSection, "cw_bm", "0,25"));
  {
    auto& p = Open();
    EXPECT_EQ(p.txtString.text(), "1. typ LOP");
    EXPECT_EQ(p.txtNumber[8].text(), "0,25");
    EXPECT_EQ(p.skeleton().list.itemCount(), 1);
    host.expectMsgBox(vbf::Contains("Na formuláři č. 1 je buď zadán"), vbf::MsgResult::Yes);
    ASSERT_TRUE(p.unload());
    ASSERT_EQ(Types().size(), 1u);
    EXPECT_EQ(platform::text::trim_blanks(Types()[0].text("TypeName")), "1. typ LOP");
    EXPECT_EQ(mullion(), "0,25");
  }
  std::filesystem::remove(rec::task_file_path(builder.base(), "DT8"));
  auto& p = Open();
  p.txtString.setText("LOP");
  ASSERT_TRUE(p.txtNumber[8].setFocus());
  vbf::ui::type(p.txtNumber[8], "0,08");
  ASSERT_TRUE(p.txtString.setFocus());
  host.expectMsgBox(vbf::Contains("Na formuláři č. 1 je buď zadán"), vbf::MsgResult::Yes);
  ASSERT_TRUE(p.unload());
  auto expected = rec::new_curtain_wall_type_record();
  expected.set_text("TypeName", "LOP");
  expected.set_f32("MullionWidth", 0.08f);
  EXPECT_EQ(Types(), std::vector{expected});
  EXPECT_EQ(mullion(), "0,08");
}

// The blank form leaves the section's quantities empty and shows the layout fields as "0"; a record
// of another version shows the glazing defaults whatever it holds, and a current one its absorptance
// with two decimals.
TEST_F(CurtainWallTypePageTest, TheBlankFormAndTheGlazingOptionsShowTheirOwnTexts) {
  auto older = Section("LOP A");
  older.set_text("VersionTag", "v2019");
  older.set_f32("Absorptance", 0.3f), older.set_f32("PaneCountIndex", 3), older.set_f32("IncidenceAngleOption", 1);
  builder.add<rec::CurtainWallTypeRecordLayout>(older);
  auto current = Section("LOP B");
  current.set_f32("Absorptance", 0.655f);
  builder.add<rec::CurtainWallTypeRecordLayout>(current);
  auto& p = Open();
  EXPECT_EQ(std::tuple(p.txtNumber[31].text(), p.chkVlivDopadu.value(), p.cmbPocetSkel.listIndex()),
            std::tuple(std::string("0,6"), 0, 1));
  p.GoToNextForm();
  EXPECT_EQ(p.txtNumber[31].text(), "0,66");
  p.ClearFormControls(true);
  const std::pair<int, const char*> blank[] = {{0, ""}, {2, ""}, {5, ""}, {1, "90,0"}, {6, "0,5"},
                                               {7, "0"}, {18, "0"}, {24, "0"}, {29, "0,90"}, {31, "0,6"}};
  for (const auto& [n, text] : blank) EXPECT_EQ(p.txtNumber[n].text(), text) << n;
  const auto r = p.bufferAs<CurtainWallTypeRecord>();
  EXPECT_EQ(std::tuple(r.f32("USection"), r.f32("Tilt"), r.f32("SolarTransmittance"), r.f32("Absorptance")),
            std::tuple(0.0f, 90.0f, 0.5f, 0.6f));
}

TEST_F(CurtainWallTypePageTest, FieldsCarryTheirHelpTopicsAndLook) {
  builder.add<rec::CurtainWallTypeRecordLayout>(Section("LOP A"));
  auto& p = Open();
  const std::pair<int, const char*> numbers[] = {{0, "568"},  {4, "573"},  {7, "576"},  {8, "582"},  {16, "590"},
                                                 {17, "594"}, {21, "593"}, {23, "579"}, {27, "580"}, {28, "596"},
                                                 {30, "625"}, {31, "90"}};
  for (const auto& [i, tag] : numbers) EXPECT_EQ(p.txtNumber[i].tag(), tag) << "txtNumber " << i;
  EXPECT_EQ(std::tuple(p.txtString.tag(), p.cmbVolbaU.tag(), p.cmbTyp[8].tag(), p.txtUN[1].tag(), p.cmbTypPokoveni.tag()),
            std::tuple(std::string("566"), std::string("572"), std::string("581"), std::string("602"), std::string("824")));
  EXPECT_EQ(p.cmbTypPokoveni.dropDownRows(), 30);
  EXPECT_TRUE(p.cmdInfoName.flatBorder() && p.cmdImportKalorin.flatBorder() && p.cmdChangeName.flatBorder());
}

// Whenever the page becomes active (shown, or back from a dialog over it) the component method's U
// follows the grid, also over a stale stored value.
TEST_F(CurtainWallTypePageTest, ActivationRecomputesTheComponentU) {
  auto stale = Section("LOP A");
  stale.set_f32("USection", 3.0f);
  builder.add<rec::CurtainWallTypeRecordLayout>(stale);
  auto& p = Open();
  EXPECT_EQ(p.txtNumber[0].text(), "1,159");
  p.txtNumber[0].setText("2");
  p.Activate();
  EXPECT_EQ(p.txtNumber[0].text(), "1,159");
}

// Moving to another form, or removing one so that the next is shown, shows that form's U as its own
// section gives it, not a stale stored one.
TEST_F(CurtainWallTypePageTest, TheFormMovedToShowsTheUOfItsSection) {
  auto stale = Section("LOP B");
  stale.set_f32("USection", 3.0f);
  builder.add<rec::CurtainWallTypeRecordLayout>(Section("LOP A"));
  builder.add<rec::CurtainWallTypeRecordLayout>(stale);
  stale.set_text("TypeName", "LOP C");
  builder.add<rec::CurtainWallTypeRecordLayout>(stale);
  auto& p = Open();
  PageSkeleton& s = p.skeleton();
  const auto staleAgain = [&] {
    p.txtNumber[0].setText("3");
    p.StoreCurrentForm();
  };
  vbf::ui::click(s.ToolNext);
  EXPECT_EQ(p.txtNumber[0].text(), "1,159") << "next";
  staleAgain();
  vbf::ui::menu(s.mnuPosunyItem[4]);
  EXPECT_EQ(p.CurrentForm(), 3);
  EXPECT_EQ(p.txtNumber[0].text(), "1,159") << "last";
  vbf::ui::click(s.ToolBack);
  EXPECT_EQ(p.txtNumber[0].text(), "1,159") << "previous";
  staleAgain();
  vbf::ui::click(s.ToolNext);
  host.expectMsgBox(vbf::Contains("Chcete opravdu odstranit aktuální formulář?"), vbf::MsgResult::Yes);
  vbf::ui::click(s.ToolDelete);  // form 2, stale, follows form 3
  EXPECT_EQ(p.CurrentForm(), 2);
  EXPECT_EQ(p.txtNumber[0].text(), "1,159") << "delete";
  state.options.CheckFormsOnClose = false;
}

// The overview row of the form gone back to shows that form, not the form left (a blank one here).
TEST_F(CurtainWallTypePageTest, TheRowOfTheFormGoneBackToShowsThatForm) {
  auto& p = Open();
  PageSkeleton& s = p.skeleton();
  for (auto [i, t] : {std::pair{23, "2,5"}, {24, "0,8"}, {25, "1,2"}}) {
    ASSERT_TRUE(p.txtNumber[i].setFocus());
    vbf::ui::type(p.txtNumber[i], t);
  }
  ASSERT_TRUE(p.txtNumber[23].setFocus());
  host.expectMsgBox(vbf::Contains("Chcete přidat další prázdný formulář?"), vbf::MsgResult::Yes);
  vbf::ui::click(s.ToolNext);
  vbf::ui::click(s.ToolBack);
  EXPECT_EQ(p.txtNumber[0].text(), "1,276");
  EXPECT_EQ(s.list.item(1).subItem(1), "1,276");
  EXPECT_EQ(s.list.item(1).subItem(3), "1,20 x 3,30 m");
  EXPECT_EQ(s.list.item(2).subItem(1), "---");
  state.options.CheckFormsOnClose = false;
}

TEST_F(CurtainWallTypePageTest, TheGridGivesUByTheComponentMethod) {
  builder.add<rec::CurtainWallTypeRecordLayout>(Section("LOP A"));
  auto& p = Open();
  // Three mullions and three transoms: a grid of two columns and two rows, the lower row panels.
  p.cmbPocetSloupku.setListIndex(1);
  p.cmbPocetPricniku.setListIndex(1);
  p.txtNumber[23].setText("2");
  p.txtNumber[24].setText("0,5");
  p.txtNumber[26].setText("1,5");
  p.cmbTyp[2].setListIndex(1);
  p.cmbTyp[5].setListIndex(1);
  host.idle();
  EXPECT_TRUE(p.cmbTyp[4].visible());
  EXPECT_FALSE(p.cmbTyp[6].visible());
  EXPECT_EQ(p.txtNumber[28].text(), "3,50");
  EXPECT_EQ(p.txtNumber[2].text(), "7,00");
  EXPECT_EQ(p.txtNumber[3].text(), "1,75");
  EXPECT_EQ(p.cmbVolbaU.listIndex(), 1);
  EXPECT_GT(common::TextToNumber(p.txtNumber[0].text(), ','), 0.5f);
  EXPECT_GT(common::TextToNumber(p.txtNumber[4].text(), ','), 0.5f);
  // The entered U split onto the parts: option 1 derives the opaque part.
  p.cmbZadaniU.setListIndex(1);
  p.txtNumber[0].setText("1,2");
  p.txtNumber[2].setText("3");
  p.txtNumber[3].setText("1");
  p.cmbVolbaU.setListIndex(0);
  p.txtNumber[4].setText("1");
  EXPECT_EQ(p.txtNumber[5].text(), "1,800");
  p.txtNumber[4].setText("1,7");
  EXPECT_EQ(p.txtNumber[5].text(), "-0,300");
}

// A stored entered U whose derived part is not above 0 is shown on red; the next form is not.
TEST_F(CurtainWallTypePageTest, AStoredDerivedUBelowZeroIsShownOnRedForItsFormOnly) {
  for (const float utr : {1.7f, 1.0f}) {
    auto r = Section(utr > 1.5f ? "LOP A" : "LOP B");
    r.set_i16("InputMethod", 1), r.set_i16("UDistribution", 0);
    r.set_f32("USection", 1.2f), r.set_f32("AreaTransparent", 3), r.set_f32("AreaOpaque", 1);
    r.set_f32("UTransparent", utr), r.set_f32("UOpaque", (1.2f * 4 - utr * 3) / 1);
    builder.add<rec::CurtainWallTypeRecordLayout>(r);
  }
  constexpr vbf::Color kRed{0x0000FF}, kWindow{0x80000005};
  auto& p = Open();
  EXPECT_EQ(p.txtNumber[5].text(), "-0,30");
  EXPECT_EQ(p.txtNumber[5].backColor(), kRed);
  EXPECT_EQ(p.txtNumber[4].backColor(), kWindow);
  p.GoToNextForm();
  EXPECT_EQ(p.txtNumber[5].text(), "1,80");
  EXPECT_EQ(p.txtNumber[5].backColor(), kWindow);
}

// The result fields go with their captions and units; the distribution choice with its caption and frame.
TEST_F(CurtainWallTypePageTest, TheInputMethodSwitchesResultFieldsWithTheirLabels) {
  builder.add<rec::CurtainWallTypeRecordLayout>(Section("LOP A"));
  auto& p = Open();
  struct State {
    bool ucw, utr, uop, choice;
  };
  const auto expect = [&p](const char* step, State s) {
    SCOPED_TRACE(step);
    for (auto [box, caption, unit, on] :
         {std::tuple{&p.txtNumber[0], &p.Label2[3], &p.Label2[4], s.ucw},
          std::tuple{&p.txtNumber[2], &p.Label2[1], &p.Label1[0], s.ucw},
          std::tuple{&p.txtNumber[28], &p.Label2[24], &p.Label1[17], s.ucw},
          std::tuple{&p.txtNumber[4], &p.Label1[9], &p.Label2[10], s.utr},
          std::tuple{&p.txtNumber[5], &p.Label1[4], &p.Label2[8], s.uop}}) {
      EXPECT_EQ(box->enabled(), on);
      EXPECT_EQ(caption->enabled(), on);
      EXPECT_EQ(unit->enabled(), on);
    }
    EXPECT_EQ(p.Label1[11].enabled(), s.ucw);  // the glazing factor has no unit
    EXPECT_EQ(p.cmbVolbaU.enabled(), s.choice);
    EXPECT_EQ(p.Label3[0].enabled(), s.choice);
    EXPECT_EQ(p.Shape5[5].visible(), s.choice);
  };
  expect("shown in the detailed method", {false, false, false, false});
  // The choice's frame is as high as the frames of the other lists at the screen's resolution.
  EXPECT_EQ(p.Shape5[5].height(), placement::FrameShapeHeight(96));
  EXPECT_EQ(2 * p.Shape5[5].top() + p.Shape5[5].height(), 2 * p.cmbVolbaU.top() + p.cmbVolbaU.height());
  p.cmbZadaniU.setListIndex(1);
  p.txtNumber[2].setText("3");
  p.txtNumber[3].setText("1");
  p.cmbVolbaU.setListIndex(0);
  expect("entered U, both parts, U of the transparent part given", {true, true, false, true});
  p.cmbVolbaU.setListIndex(1);
  expect("U of the opaque part given", {true, false, true, true});
  p.txtNumber[2].setText("0");
  expect("no transparent part", {true, false, false, false});
  p.cmbZadaniU.setListIndex(0);
  expect("back to the components", {false, false, false, false});
}

TEST_F(CurtainWallTypePageTest, ClosingWritesTheSectionAndARenameReachesEveryMarker) {
  builder.add<rec::ZoneRecordLayout>().set_f32("Tim", 20);
  builder.add<rec::CurtainWallTypeRecordLayout>(Section("LOP A"));
  auto& wall = builder.add_to_zone<rec::CurtainWallRecordLayout>(1);
  wall.set_text("TypeName", "lop a"), wall.set_f32("SectionCount", 3), wall.set_f32("TotalArea", 15);
  auto& z = builder.add_to_zone<rec::UnheatedSpaceRecordLayout>(1);
  z.set_text("GlazedName_e", "° LOP A", 0);
  z.set_text("GlazedName_i", "LOP A", 0);  // a window type of that name stays
  builder.add<rec::ZoneLinkRecordLayout>(rec::new_zone_link_record()).set_text("ConstructionName", "° LOP A", 4);
  auto& p = Open();
  EXPECT_EQ(p.chkUsed.value(), 1);
  EXPECT_TRUE(p.Label2[22].visible());  // the name changes only by the rename button
  EXPECT_EQ(p.Label2[22].caption(), common::str(17341));
  EXPECT_TRUE(p.cmdChangeName.visible());
  EXPECT_FALSE(p.cmdInfoName.visible());
  EXPECT_TRUE(p.txtString.locked());
  EXPECT_EQ(p.txtString.backColor(), vbf::Color{0x80000016u});
  // The mark cleared (as a copy starts): the name is free again, with its information button.
  p.chkUsed.setValue(0);
  EXPECT_FALSE(p.txtString.locked());
  EXPECT_EQ(p.txtString.backColor(), vbf::Color{0x80000005u});
  EXPECT_FALSE(p.Label2[22].visible());
  EXPECT_FALSE(p.cmdChangeName.visible());
  EXPECT_TRUE(p.cmdInfoName.visible());
  p.chkUsed.setValue(1);
  EXPECT_TRUE(p.Label2[22].visible());
  // In use: neither deleted nor cleared.
  const std::string refusal = common::str(17385) + " 1 " + common::str(17386) + "\r\n" + common::str(17387);
  host.expectMsgBox(vbf::Contains(refusal), vbf::MsgResult::OK);
  p.DeleteCurrentFormAsk();
  host.expectMsgBox(vbf::Contains(refusal), vbf::MsgResult::OK);
  vbf::ui::menu(p.skeleton().mnuClearForm);
  EXPECT_EQ(p.txtString.text(), "LOP A");
  p.RenameType("LOP jih");
  EXPECT_EQ(Read<rec::CurtainWallRecordLayout>(rec::zone_file_path(builder.base(), 'C', 1)).text("TypeName"),
            "LOP jih");
  const auto u = Read<rec::UnheatedSpaceRecordLayout>(rec::zone_file_path(builder.base(), 'Z', 1));
  EXPECT_EQ(u.text("GlazedName_e", 0), "° LOP jih");
  EXPECT_EQ(u.text("GlazedName_i", 0), "LOP A");
  EXPECT_EQ(Read<rec::ZoneLinkRecordLayout>(rec::task_file_path(builder.base(), "DT3")).text("ConstructionName", 4),
            "° LOP jih");
  // The unheated space's element held no section area yet: the count question comes.
  host.expectMsgBox(vbf::Title("Upozornění na problém u zadání nevytápěného prostoru u zóny č.  1"),
                    vbf::Contains("LOP JIH byla změna plocha"), vbf::MsgResult::No);
  ASSERT_TRUE(p.unload());
  EXPECT_TRUE(globals.InputDataChanged);
  const auto w = Read<rec::CurtainWallRecordLayout>(rec::zone_file_path(builder.base(), 'C', 1));
  EXPECT_FLOAT_EQ(w.f32("SectionU"), 1.159f);
  EXPECT_FLOAT_EQ(w.f32("SectionArea"), 5);
  EXPECT_FLOAT_EQ(w.f32("TotalArea"), 15);
}

// A zone file of another record length is named when the page closes, not passed over in silence.
// A type in use that the envelope cannot take keeps the page open, named in capitals in the refusal,
// whether the forms are checked on closing or not; given a U it closes.
TEST_F(CurtainWallTypePageTest, AnInvalidTypeInUseKeepsThePageOpen) {
  builder.add<rec::ZoneRecordLayout>().set_f32("Tim", 20);
  auto bad = Section("lop a");
  bad.set_i16("InputMethod", 1);
  bad.set_f32("USection", 0), bad.set_f32("UTransparent", 0);
  builder.add<rec::CurtainWallTypeRecordLayout>(bad);
  builder.add_to_zone<rec::CurtainWallRecordLayout>(1).set_text("TypeName", "LOP A");
  auto& p = Open();
  const std::string refusal = common::str(17407) + " LOP A " + common::str(17408) + "\r\n\r\n" + common::str(17409);
  for (const bool checked : {true, false}) {
    state.options.CheckFormsOnClose = checked;
    if (checked) host.expectMsgBox(vbf::Contains("Na formuláři č. 1 je buď zadán"), vbf::MsgResult::Yes);
    host.expectMsgBox(vbf::Text(refusal), vbf::Title(common::str(28)), vbf::Icon(vbf::MsgIcon::Critical));
    EXPECT_FALSE(p.unload()) << checked;
    host.verifyDone();
    ASSERT_TRUE(p.loaded());
  }
  p.txtNumber[0].setText("");
  vbf::ui::type(p.txtNumber[0], "1,2");
  EXPECT_TRUE(p.unload());
  host.verifyDone();
  EXPECT_FLOAT_EQ(Read<rec::CurtainWallRecordLayout>(rec::zone_file_path(builder.base(), 'C', 1)).f32("SectionU"), 1.2f);
}

TEST_F(CurtainWallTypePageTest, ClosingOverAZoneFileOfAnotherFormatWarns) {
  builder.add<rec::ZoneRecordLayout>().set_f32("Tim", 20);
  builder.add<rec::CurtainWallTypeRecordLayout>(Section("LOP A"));
  auto& p = Open();
  std::ofstream(rec::task_file_path(builder.base(), "DT2"), std::ios::binary | std::ios::app) << "xyz";
  host.expectMsgBox(vbf::Text(common::str(17552)), vbf::Title(common::str(28)), vbf::Icon(vbf::MsgIcon::Exclamation));
  ASSERT_TRUE(p.unload());
  host.verifyDone();
}

// A zone file that cannot be opened gives the zones no design temperature, and the closing says so
// with the error message of a file that cannot be opened.
TEST_F(CurtainWallTypePageTest, ClosingOverAZoneFileThatCannotBeOpenedReportsIt) {
  builder.add<rec::CurtainWallTypeRecordLayout>(Section("LOP A"));
  auto& p = Open();
  std::filesystem::create_directory(rec::task_file_path(builder.base(), "DT2"));
  host.expectMsgBox(vbf::Text(common::str(6505)), vbf::Title(common::str(28)), vbf::Icon(vbf::MsgIcon::Critical));
  ASSERT_TRUE(p.unload());
  host.verifyDone();
}

TEST_F(CurtainWallTypePageTest, TheCatalogueCommandAnswersAbsentOrTakesTheEntry) {
  state.options.CheckFormsOnClose = false;
  builder.add<rec::CurtainWallTypeRecordLayout>(Section("LOP A"));
  {
    auto& p = Open();
    host.expectMsgBox(vbf::Contains("Katalog konstrukcí KatKci32.mdb není ve zvoleném adresáři!"));
    p.InsertFromConstructionCatalogue();
    (void)p.unload();
  }
  const CatalogueValues direct{{"Nazev", "Katalogový LOP"}, {"TypZadaniUcw", "přímé zadání součinitele prostupu tepla"},
                               {"Ulop", "0.8"}, {"NeprusvLOP", "1"}, {"PrusvLOP", "4"}, {"gCW", "0,55"},
                               {"PocetSkelLOP", "3"}, {"UhelLOP", "1"}};
  {
    auto& p = Open([&](const CatalogueValues&) { return std::optional(direct); });
    EXPECT_EQ(p.ToolKatKci.toolTipText(), "Katalog konstrukcí");
    vbf::ui::click(p.ToolKatKci);  // the toolbar button does what tools item 4 does
    EXPECT_EQ(p.txtString.text(), "LOP A");  // the name only with the InsertCatName option
    EXPECT_EQ(p.cmbZadaniU.listIndex(), 1);
    EXPECT_EQ(p.txtNumber[0].text(), "0,8");
    EXPECT_EQ(p.txtNumber[3].text(), "1");
    EXPECT_EQ(p.txtNumber[6].text(), "0,55");
    EXPECT_EQ(p.cmbPocetSkel.listIndex(), 2);
    EXPECT_EQ(p.chkVlivDopadu.value(), 1);
    EXPECT_EQ(p.cmbPocetSloupku.listIndex(), 0);  // the section stays with a direct U
    (void)p.unload();
  }
  // The detailed input brings its section: three mullions, the middle column a panel.
  CatalogueValues detailed{{"TypZadaniUcw", "detailní (parametry dílčích částí)"}, {"PocetSloupku", "3"},
                           {"PocetPricniku", "2"}, {"S1", "1,5"}, {"S2", "1"}, {"V1", "3"}, {"UckoZaskleni", "0,7"},
                           {"UckoPanelu", "0,3"}, {"UckoSloupku", "1,5"}, {"SirkaSloupku", "0,05"}};
  for (int n = 1; n <= 9; ++n) detailed["TypVyplne" + std::to_string(n)] = n == 2 ? "panel" : "zasklení";
  auto& p = Open([&](const CatalogueValues& shown) {
    shownToCatalogue = shown;
    return std::optional(detailed);
  });
  const std::string shownU = p.txtNumber[0].text(), shownMethod = p.cmbZadaniU.text();
  p.InsertFromConstructionCatalogue();
  // The catalogue was handed the type as the page showed it, without what its own row keeps.
  EXPECT_EQ(shownToCatalogue.at("Ulop"), shownU);
  EXPECT_EQ(shownToCatalogue.at("TypZadaniUcw"), shownMethod);
  EXPECT_EQ(shownToCatalogue.count("SirkaVyseku"), 1u);
  EXPECT_EQ(shownToCatalogue.count("EmisivitaLOPg"), 0u);
  EXPECT_EQ(shownToCatalogue.count("Nazev"), 0u);
  EXPECT_EQ(p.cmbZadaniU.listIndex(), 0);
  EXPECT_EQ(p.cmbPocetSloupku.listIndex(), 1);
  EXPECT_EQ(p.txtNumber[25].text(), "1,5");
  EXPECT_EQ(p.cmbTyp[3].listIndex(), 1);  // the catalogue's column 2 is the list of column 2, row 1
  EXPECT_EQ(p.cmbTyp[0].listIndex(), 0);
  EXPECT_EQ(p.txtNumber[15].text(), "0,3");
}

// With the option to take the catalogue's names, a free form takes the entry's trimmed name and a used
// one keeps its own; either way the form keeps its requirement, its change state and its joint data.
TEST_F(CurtainWallTypePageTest, ACatalogueEntryNamesOnlyAFreeFormAndLeavesTheFormsOwnSettings) {
  state.options.CheckFormsOnClose = false;
  ASSERT_TRUE(shell::WriteSwitch(state.store, shell::keys::InsertCatName, true));
  for (const char* name : {"LOP A", "LOP B"}) {
    auto r = Section(name);
    r.set_f32("ChangeStatus", 2), r.set_f32("JointLength", 3.5f), r.set_f32("JointPermeability", 0.00014f);
    r.set_f32("URequiredTransparent", 1.2f), r.set_f32("URequiredOpaque", 0.3f);
    builder.add<rec::CurtainWallTypeRecordLayout>(r);
  }
  builder.add_to_zone<rec::CurtainWallRecordLayout>(1).set_text("TypeName", "LOP A");  // used in the envelope
  const CatalogueValues entry{{"Nazev", "  Katalogový LOP "}, {"TypZadaniUcw", "přímé zadání součinitele prostupu tepla"},
                              {"Ulop", "0,8"}, {"PrusvLOP", "4"}, {"NeprusvLOP", "x"}};
  auto& p = Open([&](const CatalogueValues&) { return std::optional(entry); });
  struct Case {
    int form;
    const char* name;
  };
  for (const Case& c : {Case{1, "LOP A"}, Case{2, "Katalogový LOP"}}) {
    SCOPED_TRACE(c.form);
    p.SelectFormFromList(c.form);
    const auto kept = [&p] {
      return std::vector<std::string>{p.Combo1_KOD.text(), p.Combo8.text(), p.txtUN[0].text(), p.txtUN[1].text(),
                                      p.Combo9.text(), p.txtNumber[17].text(), p.txtNumber[18].text()};
    };
    const auto before = kept();
    vbf::ui::menu(p.skeleton().mnuPomuckyItem[4]);
    EXPECT_EQ(p.txtString.text(), c.name);
    EXPECT_EQ(p.txtNumber[0].text(), "0,8");
    EXPECT_EQ(p.txtNumber[3].text(), "0");  // a text that is no number arrives as 0
    EXPECT_EQ(kept(), before);
  }
}

}  // namespace
}  // namespace pages

namespace pages {
namespace {

TEST_F(CurtainWallTypePageTest, LeavingANumberFieldFormatsCorrectsAndMarksIt) {
  builder.add<rec::CurtainWallTypeRecordLayout>(Section("LOP A"));
  state.options.CheckFormsOnClose = false;
  auto& p = Open();
  struct Case {
    int n;
    const char* typed;
    const char* shown;
    bool marked;
  };
  const Case cases[] = {
      {0, "0", "0,00", true},          {0, "-5", "0", false},       {1, "95", "90", false},
      {1, "45,27", "45,3", false},     {18, "0,0005", "0,000500", false}, {18, "0,002", "0,002000", true},
      {31, "1,2", "0,9", false},       {31, "-1", "0,0", false},     {8, "0,21", "0,21", true},
      {8, "0,2", "0,20", false},       {16, "-0,5", "-0,50", false}, {6, "1,5", "1", false},
      // Judged as the field shows the number: rounded onto the limit, it is within it.
      {8, "0,20004", "0,20", false},   {18, "0,0010004", "0,001000", false},
      {31, "0,12345", "0,123", false},  // the absorptance, never judged, is corrected from the typed number
  };
  for (const Case& c : cases) {
    p.txtNumber[c.n].setText(c.typed);
    p.NumberLeft(c.n);
    EXPECT_EQ(p.txtNumber[c.n].text(), c.shown) << c.n << " " << c.typed;
    EXPECT_EQ(p.cmdNumber[c.n].visible(), c.marked) << c.n << " " << c.typed;
    EXPECT_EQ(p.txtNumber[c.n].width(), c.marked ? (c.n == 18 ? 1065 : 645) : (c.n == 18 ? 1200 : 780));
  }
  // With the help window open the value is formatted but not marked.
  {
    vbf::Form help(rt, "frmHELP");
    help.load();
    p.txtNumber[0].setText("0");
    p.NumberLeft(0);
    EXPECT_EQ(p.txtNumber[0].text(), "0,00");
    EXPECT_FALSE(p.cmdNumber[0].visible());
    (void)help.unload();
  }
  // The marker explains the limits and goes.
  p.txtNumber[8].setText("0,5");
  p.NumberLeft(8);
  host.expectMsgBox(vbf::Contains("šířky sloupku/příčníku"));
  p.MarkerClicked(8);
  EXPECT_FALSE(p.cmdNumber[8].visible());
  // The glazing options' lists follow the angle-of-incidence option.
  EXPECT_FALSE(p.cmbPocetSkel.enabled());
  EXPECT_FALSE(p.Shape5[19].visible() || p.Shape5[20].visible());
  vbf::ui::chooseTab(p.SSTab1, 1);
  vbf::ui::click(p.chkVlivDopadu);
  EXPECT_TRUE(p.cmbPocetSkel.enabled());
  EXPECT_TRUE(p.cmbTypPokoveni.enabled());
  // Each open list stands in its frame, as high as a list at the screen's resolution.
  for (const auto& [frame, list] : {std::pair{20, &p.cmbPocetSkel}, std::pair{19, &p.cmbTypPokoveni}}) {
    EXPECT_TRUE(p.Shape5[frame].visible()) << frame;
    EXPECT_EQ(std::pair(p.Shape5[frame].left(), p.Shape5[frame].top()), std::pair(list->left() - 15, list->top() - 15));
    EXPECT_EQ(p.Shape5[frame].height(), placement::FrameShapeHeight(96)) << frame;
  }
  vbf::ui::click(p.chkVlivDopadu);
  EXPECT_FALSE(p.Shape5[19].visible() || p.Shape5[20].visible());
  vbf::ui::click(p.chkVlivDopadu);
  // Enter moves on from the incidence box only while its lists are open, and stays in a row height
  // of the drawing.
  for (const auto& [ticked, movesOn] : {std::pair{1, true}, std::pair{0, false}}) {
    p.chkVlivDopadu.setValue(ticked);
    ASSERT_TRUE(p.chkVlivDopadu.setFocus());
    vbf::ui::keyToActiveControl(p, 13);
    EXPECT_EQ(p.activeControl() != &p.chkVlivDopadu, movesOn) << ticked;
    if (movesOn) EXPECT_EQ(p.activeControl(), &p.cmbPocetSkel);
  }
  for (const auto& [n, movesOn] : {std::pair{18, false}, std::pair{17, true}}) {
    ASSERT_TRUE(p.txtNumber[n].setFocus()) << n;
    vbf::ui::keyToActiveControl(p, 13);
    EXPECT_EQ(p.activeControl() != &p.txtNumber[n], movesOn) << n;
  }
}

}  // namespace
}  // namespace pages

namespace pages {
namespace {

// The requirement: the curtain wall's own code or the type's own values; the code's values are locked
// with their locks, the own values formatted and marked outside 0,01 to 5 when left.
TEST_F(CurtainWallTypePageTest, TheRequiredValuesFollowTheCodeAndAreMarkedWhenLeft) {
  state.options.CheckLimits = true;
  builder.add<rec::CurtainWallTypeRecordLayout>(Section("LOP A"));
  auto& p = Open();
  ASSERT_EQ(p.Combo1_KOD.listCount(), 2);
  EXPECT_EQ(p.Combo1_KOD.list(0), "CurtainW11");
  EXPECT_EQ(p.Combo1_KOD.list(1), "IndivInput");
  vbf::ui::chooseTab(p.SSTab1, 1);
  vbf::ui::choose(p.Combo8, 1);
  for (int i : {0, 1}) {
    EXPECT_TRUE(p.txtUN[i].enabled()) << i;
    EXPECT_FALSE(p.imgLock[i].visible()) << i;
  }
  struct Case {
    const char* typed;
    const char* shown;
    bool marked;
  };
  for (const Case c : {Case{"-2", "0,00", true}, Case{"5", "5,00", false}, Case{"0,01", "0,01", false},
                       Case{"5,01", "5,01", true}, Case{"1,2345", "1,2345", false}}) {
    p.txtUN[0].setText(c.typed);
    p.txtUN[0].LostFocus();
    EXPECT_EQ(p.txtUN[0].text(), c.shown) << c.typed;
    EXPECT_EQ(p.cmdUN[0].visible(), c.marked) << c.typed;
    EXPECT_EQ(p.txtUN[0].width(), c.marked ? 645 : 780) << c.typed;
  }
  p.txtUN[0].setText("9");
  p.txtUN[0].LostFocus();
  ASSERT_TRUE(p.cmdUN[0].visible());
  vbf::ui::choose(p.Combo8, 0);  // the code's values, locked, and no marker left
  EXPECT_EQ(p.txtUN[0].text(), "1,50");
  EXPECT_EQ(p.txtUN[1].text(), "0,30");
  for (int i : {0, 1}) {
    EXPECT_FALSE(p.txtUN[i].enabled()) << i;
    EXPECT_TRUE(p.imgLock[i].visible()) << i;
    EXPECT_FALSE(p.cmdUN[i].visible()) << i;
  }
  // The ČSN button looks the requirement up for the share of glazing standing on the page, and
  // changes nothing on the form.
  vbf::ui::chooseTab(p.SSTab1, 0);
  p.txtNumber[3].setText("15");
  std::string share;
  int row = -1;
  host.onModal("frmUrq_Urc", [&](vbf::Form& f) {
    auto& dialog = dynamic_cast<calculators::frmUrq_Urc&>(f);
    share = dialog.txtFw.text();
    row = dialog.cmbTyp.listIndex();
    (void)f.unload();
  });
  vbf::ui::chooseTab(p.SSTab1, 1);
  vbf::ui::click(p.cmdCSN);
  EXPECT_EQ(share, "25,0");
  EXPECT_EQ(row, 20);
  EXPECT_EQ(p.txtUN[0].text(), "1,50");
  // Wherever the window was left, it opens there next time.
  EXPECT_NE(state.store.get("Kalorin2023OXA", "Settings", "frmUrq_Urc_Left", "<none>"), "<none>");
  EXPECT_NE(state.store.get("Kalorin2023OXA", "Settings", "frmUrq_Urc_Top", "<none>"), "<none>");
  ASSERT_TRUE(p.unload());
}

TEST_F(CurtainWallTypePageTest, AFieldsKindColoursTheCellsItStandsFor) {
  builder.add<rec::CurtainWallTypeRecordLayout>(Section("LOP A"));
  state.options.CheckFormsOnClose = false;
  auto& p = Open();
  namespace d = section_drawing;
  const vbf::Color cyan{0xFFFFC0}, olive{0x00C0C0}, magenta{0xFFC0FF}, inactive{0x8000000F};
  vbf::ui::choose(p.cmbPocetSloupku, 0);
  vbf::ui::choose(p.cmbPocetPricniku, 1);  // 3 transoms: field 1 over rows 0 and 1, field 2 below
  EXPECT_EQ(p.Shape6[d::CellIndex(0, 2)].fillColor, cyan);
  vbf::ui::choose(p.cmbTyp[1], 1);
  vbf::ui::choose(p.cmbTyp[2], 2);
  EXPECT_EQ(p.Shape6[d::CellIndex(0, 0)].fillColor, olive);
  EXPECT_EQ(p.Shape6[d::CellIndex(0, 1)].fillColor, olive);
  EXPECT_EQ(p.Shape3[3].fillColor, olive);
  EXPECT_EQ(p.Shape3[3].borderColor, olive);
  EXPECT_EQ(p.Shape6[d::CellIndex(0, 2)].fillColor, magenta);
  for (int r = 0; r < 3; ++r) EXPECT_EQ(p.Shape6[d::CellIndex(2, r)].fillColor, inactive) << r;
  // A panel over a window: the opaque part is the panel field, 2 m wide and 2.5 m high.
  p.txtNumber[24].setText("1");
  EXPECT_EQ(p.txtNumber[3].text(), "5,00");
  // With the U entered directly the drawing's tab is closed; a kind set then (as by an import)
  // repaints but computes nothing.
  vbf::ui::choose(p.cmbZadaniU, 1);
  p.txtNumber[0].setText("2,5");
  p.cmbTyp[2].setListIndex(0);
  EXPECT_EQ(p.Shape6[d::CellIndex(0, 2)].fillColor, cyan);
  EXPECT_EQ(p.txtNumber[0].text(), "2,5");
}

// A stored count that no list position stands for leaves the drawing as the form before left it:
// four transoms and four mullions stay drawn, with their fields, inputs and dimension lines.
TEST_F(CurtainWallTypePageTest, ACountWithoutAPositionLeavesTheDrawingAsItStands) {
  auto full = Section("LOP A");
  full.set_i16("MullionCountIndex", 2);
  full.set_i16("TransomCountIndex", 2);
  builder.add<rec::CurtainWallTypeRecordLayout>(full);
  auto unknown = Section("LOP B");
  unknown.set_i16("MullionCountIndex", 7);
  unknown.set_i16("TransomCountIndex", -2);
  builder.add<rec::CurtainWallTypeRecordLayout>(unknown);
  state.options.CheckFormsOnClose = false;
  auto& p = Open();
  namespace d = section_drawing;
  const auto drawnForFourByFour = [&p] {
    EXPECT_TRUE(p.cmbTyp[0].visible() && p.cmbTyp[8].visible());
    EXPECT_TRUE(p.txtNumber[22].visible() && p.txtNumber[27].visible());
    EXPECT_EQ(p.cmbTyp[1].top(), d::kRowOneTop);
    EXPECT_EQ(p.Shape2[3].fillColor, vbf::Color{0xFF8080});
    EXPECT_EQ(p.Line3.x2, 5400);
    EXPECT_TRUE(p.Line2[4].visible() && p.Line2[7].visible());
  };
  drawnForFourByFour();
  p.GoToNextForm();
  EXPECT_EQ(p.cmbPocetSloupku.listIndex(), -1);
  EXPECT_EQ(p.cmbPocetPricniku.listIndex(), -1);
  drawnForFourByFour();
  p.SSTab1.setTab(1);
  vbf::ui::chooseTab(p.SSTab1, 0);
  EXPECT_EQ(p.Line3.x2, 5400);
  // A position chosen again applies its layout at once.
  vbf::ui::choose(p.cmbPocetPricniku, 0);
  EXPECT_FALSE(p.cmbTyp[0].visible());
  EXPECT_TRUE(p.cmbTyp[7].visible());
  EXPECT_FALSE(p.txtNumber[24].visible());
}

TEST_F(CurtainWallTypePageTest, TheDrawingShowsTheMembersOfTheCounts) {
  builder.add<rec::CurtainWallTypeRecordLayout>(Section("LOP A"));
  state.options.CheckFormsOnClose = false;
  auto& p = Open();
  const auto present = [](const vbf::Shape& s) { return s.fillColor == vbf::Color{0xFF8080}; };
  vbf::ui::choose(p.cmbPocetSloupku, 0);   // 2 mullions: one column
  vbf::ui::choose(p.cmbPocetPricniku, 1);  // 3 transoms: row 1 over rows 0 and 1, and row 2
  EXPECT_TRUE(present(p.Shape2[1]));
  EXPECT_FALSE(present(p.Shape2[2]));
  EXPECT_FALSE(present(p.Shape3[3]));  // column 0, rows 0/1
  EXPECT_TRUE(present(p.Shape3[2]));   // column 0, rows 1/2
  EXPECT_FALSE(present(p.Shape4[0]));  // column 1 does not exist
  // The absent piece inside field 1 takes its colour; in the missing column it stays light grey.
  EXPECT_EQ(p.Shape3[3].fillColor, p.Shape6[section_drawing::CellIndex(0, 0)].fillColor);
  EXPECT_EQ(p.Shape3[3].borderColor, p.Shape3[3].fillColor);
  EXPECT_EQ(p.Shape4[1].fillColor, vbf::Color{0xE0E0E0});
  const int rowOneMiddle = p.cmbTyp[1].top() + p.cmbTyp[1].height() / 2;
  EXPECT_NEAR(rowOneMiddle, p.Shape3[3].top() + p.Shape3[3].height() / 2, 15);
  EXPECT_FALSE(p.txtNumber[22].visible());
  // Row 1 stands higher with its frame box and height input; the dimensions follow the counts.
  namespace d = section_drawing;
  EXPECT_EQ(p.cmbTyp[1].top(), d::kRowOneMergedTop);
  EXPECT_EQ(p.txtNumber[23].top(), d::kRowOneMergedTop);
  EXPECT_EQ(p.Shape5[d::FrameBoxIndex(0, 1)].top(), d::kRowOneMergedTop - 15);
  EXPECT_TRUE(p.Shape5[d::FrameBoxIndex(0, 2)].visible());
  EXPECT_FALSE(p.Shape5[d::FrameBoxIndex(0, 0)].visible());
  EXPECT_FALSE(p.Shape5[d::FrameBoxIndex(1, 1)].visible());
  for (int c = 0; c < 3; ++c)  // each field's frame is as high as a list at the screen's resolution
    for (int r = 0; r < 3; ++r) EXPECT_EQ(p.Shape5[d::FrameBoxIndex(c, r)].height(), placement::FrameShapeHeight(96));
  EXPECT_EQ(p.Line3.x2, 2700);
  EXPECT_TRUE(p.Line2[2].visible());
  EXPECT_FALSE(p.Line2[4].visible());
  EXPECT_FALSE(p.Line2[3].visible());
  vbf::ui::choose(p.cmbPocetSloupku, 2);
  vbf::ui::choose(p.cmbPocetPricniku, 2);
  EXPECT_TRUE(present(p.Shape2[3]));
  EXPECT_TRUE(present(p.Shape5[1]));
  EXPECT_GT(p.cmbTyp[1].top(), p.Shape3[3].top());
  EXPECT_EQ(p.cmbTyp[1].top(), d::kRowOneTop);
  EXPECT_TRUE(p.Shape5[d::FrameBoxIndex(2, 0)].visible());
  EXPECT_EQ(p.Line3.x2, 5400);
  EXPECT_TRUE(p.Line2[4].visible() && p.Line2[7].visible() && p.Line4[4].visible());
  // An entered U needs no section: its tab is disabled and the lines leave with it.
  vbf::ui::choose(p.cmbZadaniU, 1);
  EXPECT_EQ(p.SSTab1.tab(), 1);
  EXPECT_FALSE(p.SSTab1.tabEnabled(0));
  EXPECT_FALSE(p.Line1.visible());
  vbf::ui::choose(p.cmbZadaniU, 0);
  EXPECT_EQ(p.SSTab1.tab(), 0);
  EXPECT_TRUE(p.Line1.visible() && p.Line3.visible());
  // The tools menu's options come without the task's settings.
  bool restricted = false;
  host.onModal("frmVolby", [&restricted](vbf::Form& f) {
    restricted = !dynamic_cast<shell::frmVolby&>(f).chkJmeno.enabled();
    (void)f.unload();
  });
  vbf::ui::menu(p.skeleton().mnuPomuckyItem[6]);
  EXPECT_TRUE(restricted);
}

}  // namespace
}  // namespace pages

namespace pages {
namespace {

TEST_F(CurtainWallTypePageTest, ImportOffersTypesWithUAndTakesTheChosenOneIntoTheForm) {
  builder.add<rec::CurtainWallTypeRecordLayout>(Section("LOP A"));
  state.options.CheckFormsOnClose = false;
  // Another task's file: record 2 has no U, record 3 an unknown code and change state; a tail.
  auto noU = Section("Bez U");
  noU.set_f32("USection", 0);
  auto third = Section("LOP z jiné úlohy");
  third.set_text("RequirementCode", "Neznámý"), third.set_f32("ChangeStatus", 7), third.set_i16("UsedFlag", 1);
  third.set_f32("UMullion", 1.9f);
  std::fill_n(third.mutable_bytes().begin() + 400, 4, 'y');  // the source's reserved bytes stay behind
  const auto source = tmp.path() / "Jina.DT8";
  {
    std::ofstream out(source, std::ios::binary);
    for (const auto& r : {Section(""), noU, third}) out.write(r.bytes().data(), static_cast<std::streamsize>(r.bytes().size()));
    out.write(std::string(100, 'x').data(), 100);
  }
  auto& p = Open();
  host.onModal("frmVyberLOP", [](vbf::Form& f) {
    auto& d = dynamic_cast<frmVyberLOP&>(f);
    EXPECT_EQ(d.Combo1.listCount(), 2);
    EXPECT_EQ(d.Combo1.list(0), "Konstrukce č. 1");
    EXPECT_EQ(d.Combo2.list(1), "Ucw = 1,16 W/(m2K)");
    EXPECT_EQ(d.Label2[6].caption(), "Zadané a vypočtené parametry vybraného LOP:");
    EXPECT_EQ(d.Shape5[4].height(), placement::FrameShapeHeight(96));  // the frames fit the lists at the dpi
    vbf::ui::choose(d.Combo4, 1);  // any list chooses the row
    EXPECT_EQ(d.Combo1.listIndex(), 1);
    vbf::ui::click(d.cmdOK);
  });
  p.ImportCurtainWallType(source);
  EXPECT_EQ(p.txtString.text(), "LOP z jiné úlohy");
  EXPECT_EQ(p.txtNumber[11].text(), "1,90");
  EXPECT_EQ(p.chkUsed.value(), 0);  // the form's own mark
  EXPECT_EQ(p.Combo1_KOD.listIndex(), 0);
  EXPECT_EQ(p.Combo9.listIndex(), 0);
  // Nothing is written until the form is stored.
  EXPECT_EQ(Types()[0].text("TypeName").substr(0, 5), "LOP A");
  // Storing the form (here before copying it) writes what was imported.
  vbf::ui::toolMenu(p.skeleton().tlbAdd, "ADD", "Copy");
  ASSERT_GE(Types().size(), 1u);
  EXPECT_EQ(platform::text::trim_blanks(Types()[0].text("TypeName")), "LOP z jiné úlohy");
  EXPECT_FLOAT_EQ(Types()[0].f32("UMullion"), 1.9f);
  EXPECT_EQ(Types()[0].i16("UsedFlag"), 0);
  EXPECT_EQ(std::string(Types()[0].bytes().data() + 400, 4), "xxxx");
  vbf::ui::click(p.skeleton().ToolBack);
  // Storno takes nothing; a missing file is reported.
  host.onModal("frmVyberLOP", [](vbf::Form& f) { vbf::ui::click(dynamic_cast<frmVyberLOP&>(f).cmdNavrat); });
  p.txtString.setText("LOP B");
  p.ImportCurtainWallType(source);
  EXPECT_EQ(p.txtString.text(), "LOP B");
  // The chosen type is read again after the choice: a file cut short meanwhile leaves the form
  // cleared, with its name and in-use mark.
  std::filesystem::copy_file(source, tmp.path() / "Jina.bak");
  host.onModal("frmVyberLOP", [&source](vbf::Form& f) {
    auto& d = dynamic_cast<frmVyberLOP&>(f);
    vbf::ui::choose(d.Combo1, 1);
    std::filesystem::resize_file(source, rec::CurtainWallTypeRecord::kLength);
    vbf::ui::click(d.cmdOK);
  });
  p.ImportCurtainWallType(source);
  EXPECT_EQ(p.txtString.text(), "LOP B");
  EXPECT_EQ(p.txtNumber[0].text(), "");  // the section's U of a blank form
  std::filesystem::rename(tmp.path() / "Jina.bak", source);
  host.expectMsgBox(vbf::Contains("K vybrané úloze neexistují všechny potřebné údaje"));
  p.ImportCurtainWallType(tmp.path() / "Chybi.DT8");
  // A folder is no type file either.
  host.expectMsgBox(vbf::Contains("K vybrané úloze neexistují všechny potřebné údaje"));
  p.ImportCurtainWallType(tmp.path());
  // A file that cannot be opened: the file-error prompt, then the page's own message; nothing taken.
  if (::geteuid() == 0) return;  // root opens every file
  std::filesystem::permissions(source, std::filesystem::perms::none);
  host.expectMsgBox(vbf::MsgResult::OK);
  host.expectMsgBox(vbf::Text("Soubor s daty nelze otevřít nebo založit."), vbf::MsgResult::OK);
  p.ImportCurtainWallType(source);
  std::filesystem::permissions(source, std::filesystem::perms::owner_all);
  EXPECT_EQ(p.txtString.text(), "LOP B");
}

// A type in use keeps its name through an import (its references name it); a free one takes the
// source's name even when another form bears it, and the clash is flagged. A source of the older
// layout brings the glazing options' defaults, whatever its bytes hold there.
TEST_F(CurtainWallTypePageTest, ImportKeepsTheNameOfAUsedTypeAndGivesAnOlderSourceTheGlazingDefaults) {
  builder.add<rec::CurtainWallTypeRecordLayout>(Section("LOP A"));
  builder.add_to_zone<rec::CurtainWallRecordLayout>(1).set_text("TypeName", "LOP A");  // used in the envelope
  builder.add<rec::CurtainWallTypeRecordLayout>(Section("LOP B"));
  builder.add<rec::CurtainWallTypeRecordLayout>(Section("LOP C"));
  state.options.CheckFormsOnClose = false;
  auto older = Section("  LOP C ");
  older.set_text("VersionTag", "v2020");
  older.set_f32("Absorptance", 0.9f), older.set_f32("IncidenceAngleOption", 1);
  older.set_f32("PaneCountIndex", 2), older.set_f32("CoatingType", 3), older.set_f32("ChangeStatus", -1);
  older.set_f32("UMullion", 1.7f);
  const auto source = tmp.path() / "Starsi.DT8";
  {
    std::ofstream out(source, std::ios::binary);
    out.write(older.bytes().data(), static_cast<std::streamsize>(older.bytes().size()));
  }
  auto& p = Open();
  const auto importFirstRow = [&] {
    host.onModal("frmVyberLOP", [](vbf::Form& f) { vbf::ui::click(dynamic_cast<frmVyberLOP&>(f).cmdOK); });
    p.ImportCurtainWallType(source);
  };
  struct Case {
    int form;
    const char* name;
    int used;
    bool clash;
  };
  for (const Case& c : {Case{1, "LOP A", 1, false}, Case{2, "LOP C", 0, true}}) {
    SCOPED_TRACE(c.form);
    p.SelectFormFromList(c.form);
    importFirstRow();
    EXPECT_EQ(p.txtString.text(), c.name);
    EXPECT_EQ(p.chkUsed.value(), c.used);
    EXPECT_EQ(p.lblWarn.visible(), c.clash);
    EXPECT_EQ(p.txtNumber[11].text(), "1,70");
    EXPECT_EQ(p.txtNumber[31].text(), "0,6");
    EXPECT_EQ(p.chkVlivDopadu.value(), 0);
    EXPECT_EQ(p.cmbPocetSkel.listIndex(), 1);
    EXPECT_EQ(p.cmbTypPokoveni.listIndex(), 0);
    EXPECT_EQ(p.Combo9.listIndex(), 0);
  }
  vbf::ui::click(p.skeleton().ToolBack);  // stores the second form
  const auto stored = Types();
  ASSERT_EQ(stored.size(), 3u);
  EXPECT_EQ(platform::text::trim_blanks(stored[0].text("TypeName")), "LOP A");
  EXPECT_EQ(stored[0].i16("UsedFlag"), 1);
  EXPECT_EQ(platform::text::trim_blanks(stored[1].text("TypeName")), "LOP C");
  EXPECT_FLOAT_EQ(stored[1].f32("Absorptance"), 0.6f);
  EXPECT_EQ(stored[1].text("VersionTag").substr(0, 5), "v2022");
}

// A form the store refuses (here a derived U below zero) stops every operation that would store it
// and move on: the refusal is said once, the file keeps its forms, the page stays on the form with what
// was typed; corrected, the same insertion stores it and goes on.
TEST_F(CurtainWallTypePageTest, ARefusedStoreKeepsTheTypedFormShownInsteadOfMovingOn) {
  for (const char* name : {"LOP A", "LOP B"}) {
    auto r = Section(name);
    r.set_i16("InputMethod", 1), r.set_i16("UDistribution", 0);
    r.set_f32("USection", 1.2f), r.set_f32("AreaTransparent", 3), r.set_f32("AreaOpaque", 1);
    r.set_f32("UTransparent", 1.0f), r.set_f32("UOpaque", 1.8f);
    builder.add<rec::CurtainWallTypeRecordLayout>(r);
  }
  auto& p = Open();
  PageSkeleton& s = p.skeleton();
  const auto before = Types();
  const auto retype = [](vbf::TextBox& box, const char* typed) {
    box.setText("");
    vbf::ui::type(box, typed);
  };
  struct Case {
    const char* operation;
    int form;
    std::function<void()> command;
  };
  const Case cases[] = {
      {"F6: a blank form before", 1, [&] { vbf::ui::menu(s.mnuFormularItem[0]); }},
      {"a blank form after", 1, [&] { vbf::ui::toolMenu(s.tlbAdd, "ADD", "Empty"); }},
      {"a blank form appended", 2, [&] { vbf::ui::toolMenu(s.tlbAdd, "ADD", "Empty"); }},
      {"a copy", 1, [&] { vbf::ui::toolMenu(s.tlbAdd, "ADD", "Copy"); }},
      {"delete the form", 1, [&] { vbf::ui::click(s.ToolDelete); }},
      {"delete the block", 1, [&] { vbf::ui::click(s.ToolCut); }},
      {"insert the block", 1, [&] { vbf::ui::click(s.ToolPaste); }},
      {"move the form to the end", 1, [&] { vbf::ui::click(s.ToolLast); }},
      {"next form", 1, [&] { vbf::ui::click(s.ToolNext); }},
      {"previous form", 2, [&] { vbf::ui::click(s.ToolBack); }},
      // Closing asks whether to end the entry anyway; No keeps the page open on the form.
      {"close the page", 1, [&] {
         host.expectMsgBox(vbf::Contains("Chcete přesto ukončit zadávání?"), vbf::MsgResult::No);
         EXPECT_FALSE(p.unload());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.operation);
    p.SelectFormFromList(c.form);
    ASSERT_EQ(p.CurrentForm(), c.form);
    retype(p.txtNumber[4], "1,7");  // the opaque part's U derived from it is -0,30
    host.expectMsgBox(vbf::Title("Kontrola hodnot"));
    c.command();
    host.verifyDone();
    EXPECT_TRUE(p.loaded());
    EXPECT_EQ(Types(), before);
    EXPECT_EQ(p.CurrentForm(), c.form);
    EXPECT_EQ(p.FormCount(), 2);
    EXPECT_FLOAT_EQ(common::TextToNumber(p.txtNumber[4].text(), ','), 1.7f);  // as typed (formatted on leaving)
    retype(p.txtNumber[4], "1");  // back to what the form holds, so the next case starts from it
  }
  p.SelectFormFromList(1);
  retype(p.txtNumber[4], "1,1");
  vbf::ui::menu(s.mnuFormularItem[0]);
  const auto after = Types();
  ASSERT_EQ(after.size(), 3u);
  EXPECT_EQ(after[1].text("TypeName"), "LOP A");
  EXPECT_FLOAT_EQ(after[1].f32("UTransparent"), 1.1f);
  EXPECT_EQ(p.CurrentForm(), 1);
  // The rename of a type shown as used and the closing ended anyway: the refusal is said once, and
  // nothing is renamed or stored.
  p.SelectFormFromList(2);
  const auto shown = Types();
  p.chkUsed.setValue(1);  // the rename button is offered
  retype(p.txtNumber[4], "1,7");
  host.expectMsgBox(vbf::Title("Kontrola hodnot"));
  vbf::ui::click(p.cmdChangeName);
  host.verifyDone();
  EXPECT_EQ(p.txtString.text(), "LOP A");
  EXPECT_EQ(Types(), shown);
  state.options.CheckFormsOnClose = false;
  host.expectMsgBox(vbf::Title("Kontrola hodnot"));
  host.expectMsgBox(vbf::Contains("Chcete přesto ukončit zadávání?"), vbf::MsgResult::Yes);
  EXPECT_TRUE(p.unload());
  host.verifyDone();
  EXPECT_EQ(Types(), shown);
}

// The closing ended without the form shown (its store refused) and kept open by a later step: the
// page still holds what was typed, though the name step renamed the form in the file meanwhile.
TEST_F(CurtainWallTypePageTest, AClosingEndedWithoutTheFormKeepsWhatWasTypedWhenThePageStaysOpen) {
  auto valid = Section("LOP A");
  valid.set_i16("InputMethod", 1), valid.set_i16("UDistribution", 0);
  valid.set_f32("USection", 1.2f), valid.set_f32("AreaTransparent", 3), valid.set_f32("AreaOpaque", 1);
  valid.set_f32("UTransparent", 1.0f), valid.set_f32("UOpaque", 1.8f);
  auto incomplete = Section("LOP A");
  incomplete.set_f32("USection", 0);
  builder.add<rec::CurtainWallTypeRecordLayout>(valid);
  builder.add<rec::CurtainWallTypeRecordLayout>(incomplete);
  auto& p = Open();
  p.SelectFormFromList(1);
  p.txtString.setText("");
  vbf::ui::type(p.txtString, "LOP C");
  p.txtNumber[4].setText("");
  vbf::ui::type(p.txtNumber[4], "1,7");  // the opaque part's U derived from it is -0,30: not stored
  host.expectMsgBox(vbf::Title("Kontrola hodnot"));
  host.expectMsgBox(vbf::Contains("Chcete přesto ukončit zadávání?"), vbf::MsgResult::Yes);
  host.expectMsgBox(vbf::Contains("není jedinečný"), vbf::MsgResult::Yes);
  host.expectMsgBox(vbf::Contains("Na formuláři č. 2"), vbf::MsgResult::No);
  EXPECT_FALSE(p.unload());
  host.verifyDone();
  ASSERT_TRUE(p.loaded());
  EXPECT_EQ(p.CurrentForm(), 1);
  EXPECT_EQ(p.txtString.text(), "LOP C");
  EXPECT_FLOAT_EQ(common::TextToNumber(p.txtNumber[4].text(), ','), 1.7f);
  const auto renamed = Types();
  EXPECT_NE(renamed[0].text("TypeName"), renamed[1].text("TypeName"));
  EXPECT_FLOAT_EQ(renamed[0].f32("UTransparent"), 1.0f);
  // Corrected, the typed form is what the next closing stores.
  p.txtNumber[4].setText("");
  vbf::ui::type(p.txtNumber[4], "1,1");
  host.expectMsgBox(vbf::Contains("Na formuláři č. 2"), vbf::MsgResult::Yes);
  EXPECT_TRUE(p.unload());
  host.verifyDone();
  EXPECT_EQ(Types()[0].text("TypeName"), "LOP C");
  EXPECT_FLOAT_EQ(Types()[0].f32("UTransparent"), 1.1f);
}

}  // namespace
}  // namespace pages

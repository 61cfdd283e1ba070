// The construction-type page headless: blank and show-then-store parity, the closing's renames, its
// refusals and the propagation it starts.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <csignal>

#include <cmath>
#include <fstream>
#include <algorithm>
#include <functional>
#include <optional>
#include <variant>
#include <string>
#include <vector>

#include "common/records/mobrinta_composition_record.h"
#include "common/records/floor_record.h"
#include "common/number_text.h"
#include "common/string_table.h"
#include "common/records/opaque_record.h"
#include "common/records/solar_construction_record.h"
#include "common/records/unheated_space_record.h"
#include "common/records/zone_link_record.h"
#include "common/records/record_file.h"
#include "common/records/zone_file_name.h"
#include "common/records/zone_record.h"
#include "main/ui/requirement_values.h"
#include "main/calculators/detaillayers/frm_skladba.h"
#include "main/calculators/frm_prestup.h"
#include "main/calculators/frm_urq_urc.h"
#include "main/ui/frm_cislo_radky.h"
#include "main/calculators/ucorrection/frm_delta_u.h"
#include "main/pages/constructiontypes/form_layouts.h"
#include "main/pages/constructiontypes/frm_filebox22.h"
#include "main/pages/constructiontypes/old_kind_code.h"
#include "platform/draw/display_list.h"
#include "main/calculators/layerconductivity/frm_vzduch.h"
#include "main/catalogues/compositionimport/frm_sel_hestu.h"
#include "main/catalogues/compositionimport/frm_sel_hestu3.h"
#include "main/pages/favourites/frm_def_fav.h"
#include "main/pages/favourites/frm_def_fav_mat.h"
#include "main/pages/favourites/frm_erase_fav.h"
#include "main/pages/constructiontypes/frm_color.h"
#include "main/pages/constructiontypes/frm_taper.h"
#include "platform/forms/keys.h"
#include "platform/text/fixed_text.h"
#include "platform/forms/ui.h"
#include "main/shell/shell_state.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"
#include "testsupport/task_builder.h"
#include "testsupport/temp_dir.h"

namespace pages {
namespace {

namespace rec = common::records;
using rec::CompositionRecord;

CompositionRecord Wall(const char* name, float insulation) {
  auto r = rec::new_composition_record();
  r.set_text("Nazev", name);
  r.set_i16("TypKce", 0);
  r.set_text("KodTypu", "WallExtH11");
  r.set_f32("Rsi", 0.13f);
  r.set_f32("Rse", 0.04f);
  r.set_f32("UN20", 0.3f);
  r.set_i16("ZmenaNZU", 2);
  const std::pair<float, float> layers[] = {{0.3f, 0.6f}, {insulation, 0.04f}};
  for (std::size_t i = 0; i < 2; ++i) {
    r.set_i16("Pouzit", 1, i);
    r.set_text("NazevVrstvy", i == 0 ? "Zdivo" : "Tepelná izolace", i);
    r.set_f32("D", layers[i].first, i);
    r.set_f32("La", layers[i].second, i);
    r.set_f32("C", 840.0f, i);
    r.set_f32("Ro", 1200.0f, i);
  }
  r.set_f32("Mi", 5.0f, 0);  // carried as read
  r.set_i16("Pouzit", 1, 17);  // slots beyond the page's 15 layers are carried as read
  return r;
}

class ConstructionTypePageTest : public testsupport::HeadlessTest {
 protected:
  ConstructionTypePageTest() {
    state.options.CheckFormsOnClose = true;
    state.DecimalPointIsDot = false;
  }

  // The construction and material catalogues the limit markers belong to are installed.
  void InstallCatalogues() {
    for (const char* name : {"KatKci32BP.MDB", "KatKci32.MDB", "VIVUR32BP.MDB", "VIVUR32.MDB"})
      std::ofstream(tmp.path() / name) << "";
    state.dirs.ConstructionCatalogueDir = state.dirs.UserConstructionCatalogueDir = tmp.path().string();
    state.dirs.MaterialCatalogueDir = state.dirs.UserMaterialCatalogueDir = tmp.path().string();
  }

  frmFilebox22& Open(bool write_task = true) {
    if (write_task) builder.write();
    ConstructionTypeContext c;
    c.pickMaterial = [this](bool*) {
      keysAtPick.push_back(rt.queuedKeys());
      return picked;
    };
    c.pickConstruction = [this](const CatalogueConstruction& shown) {
      shownToCatalogue = shown;
      pointerAtPick = page->mousePointer();
      return fromCatalogue;
    };
    c.taskBase = builder.base();
    c.suffixes = &suffixes;
    page = std::make_unique<frmFilebox22>(rt, services, c);
    page->show();
    host.idle();
    return *page;
  }
  std::vector<CompositionRecord> Types() const {
    auto file = rec::RecordFile::open(rec::task_file_path(builder.base(), "DT6"), rec::CompositionRecordLayout::kLength,
                                      rec::RecordFile::Mode::ReadOnly);
    std::vector<CompositionRecord> out;
    for (std::size_t n = 1; n <= file->count(); ++n) out.push_back(*file->read_record<rec::CompositionRecordLayout>(n));
    return out;
  }

  testsupport::TempDir tmp;
  testsupport::TaskBuilder builder{tmp.path(), "Dum"};
  shell::ShellState state{shell::SettingsStore(tmp.path() / "settings"), tmp.path().string()};
  PageGlobals globals;
  PageServices services{state, globals, tmp.path() / "HELP32.MDB"};
  NameSuffixSource suffixes{3};
  std::optional<LayerMaterial> picked;
  std::optional<CatalogueConstruction> fromCatalogue;
  CatalogueConstruction shownToCatalogue;  // what the page handed the catalogue
  int pointerAtPick = -1;                  // the page's mouse pointer while the catalogue was open
  std::vector<std::string> keysAtPick;     // the keys waiting for the material catalogue as it opened
  std::unique_ptr<frmFilebox22> page;
};

TEST_F(ConstructionTypePageTest, ShowingAndStoringKeepsTheBytes) {
  builder.add<rec::CompositionRecordLayout>(Wall("Obvodová stěna", 0.1f));
  auto roof = Wall("Střecha", 0.2f);
  roof.set_f32("D", 0.0125f, 0);  // a plaster board and a foil keep their tenths of a millimetre
  roof.set_i16("Pouzit", 1, 2);
  roof.set_text("NazevVrstvy", "Parozábrana", 2);
  roof.set_f32("D", 0.0002f, 2);
  roof.set_f32("La", 0.35f, 2);
  builder.add<rec::CompositionRecordLayout>(roof);
  builder.write();
  const auto before = Types();
  auto& p = Open();
  EXPECT_EQ(p.lblSum[2].caption(), "0,315 W/m2K");  // 1 / (0.13 + 0.5 + 2.5 + 0.04)
  EXPECT_EQ(p.Combo5[0].toolTipText(), "neměněná konstrukce (v celé budově)");  // the whole long entry
  // Enter goes from the name through the two lists beside and under it, not to the values under the
  // layers first.
  ASSERT_TRUE(p.txtString.setFocus());
  vbf::ui::keyToActiveControl(p, 13);
  EXPECT_EQ(p.activeControl(), &p.Combo3) << p.activeControl()->name();
  vbf::ui::keyToActiveControl(p, 13);
  EXPECT_EQ(p.activeControl(), &p.Combo1) << p.activeControl()->name();
  // Under the layers: the surface's emissivity and absorptance, the bridges' surcharge, the lists.
  ASSERT_TRUE(p.txtNumber[3].setFocus());
  for (vbf::Control* next : {static_cast<vbf::Control*>(&p.txtNumber[5]), static_cast<vbf::Control*>(&p.txtNumber[2]),
                             static_cast<vbf::Control*>(&p.Combo5[0])}) {
    vbf::ui::keyToActiveControl(p, 13);
    EXPECT_EQ(p.activeControl(), next) << p.activeControl()->name() << p.activeControl()->index();
  }
  // Enter goes across a layer row, then on to the next row.
  ASSERT_TRUE(p.txtNazev[0].setFocus());
  vbf::ui::keyToActiveControl(p, 13);
  EXPECT_EQ(p.activeControl(), &p.txtD[0]) << p.activeControl()->name() << p.activeControl()->index();
  ASSERT_TRUE(p.txtRo[0].setFocus());
  vbf::ui::keyToActiveControl(p, 13);
  EXPECT_EQ(p.activeControl(), &p.chkU[0]);
  ASSERT_TRUE(p.chkVrstva[1].setFocus());
  EXPECT_FALSE(p.skeleton().mnuUpravyItem[5].enabled());  // no text to paste into a check box
  vbf::ui::keyToActiveControl(p, 13);
  EXPECT_EQ(p.activeControl(), &p.txtNazev[1]);
  ASSERT_TRUE(p.Combo5[0].setFocus());
  vbf::ui::keyToActiveControl(p, 13);
  EXPECT_EQ(p.activeControl(), &p.Combo5[0]);  // the changed-construction list takes no Enter
  // The kind and arrangement lists offer no text editing and take Enter without changing: the kind
  // passes it on to the arrangement, the page's last input, which keeps the focus.
  for (vbf::ComboBox* list : {&p.cmbTypKce, &p.cmbUsporadani}) {
    ASSERT_TRUE(list->setFocus()) << list->name();
    const int chosen = list->listIndex();
    for (int item : {3, 4, 5}) EXPECT_FALSE(p.skeleton().mnuUpravyItem[item].enabled()) << list->name() << item;
    vbf::ui::keyToActiveControl(p, 13);
    EXPECT_EQ(p.activeControl(), list == &p.cmbTypKce ? &p.cmbUsporadani : list) << list->name();
    EXPECT_EQ(list->listIndex(), chosen) << list->name();
  }
  p.GoToNextForm();
  EXPECT_EQ(p.activeControl(), &p.txtString);  // the next type starts at its name
  ASSERT_TRUE(p.unload());
  EXPECT_EQ(Types(), before);
}

// What the page has no control for (gaps, reserved blocks, layer slots past the fifteenth, the
// protocol's left-out layer) comes back byte for byte after an edit is stored; only the edited
// fields change, a layer taken out of U being stored as not counted.
TEST_F(ConstructionTypePageTest, AStoredEditKeepsEveryByteThePageHasNoControlFor) {
  auto stored = Wall("Stěna", 0.1f);
  char mark = 1;
  for (const rec::Field& f : rec::CompositionRecordLayout::kFields) {
    if (f.type != rec::FieldType::Bytes) continue;
    for (char& b : stored.mutable_bytes().subspan(f.offset, f.bytes())) b = mark++;
  }
  stored.set_text("Rezerva1", "r"), stored.set_text("Rezerva2", "r"), stored.set_text("Rezerva3", "r");
  stored.set_text("Rezerva12", "r"), stored.set_text("Rezerva13", "r");
  stored.set_f32("Rezerva8", 1.5f);
  stored.set_f32("Rezerva9", 20.0f);
  stored.set_i16("VyjmutaVrstva", 1);
  for (const std::size_t slot : {15u, 19u}) {
    stored.set_f32("D", 0.5f, slot);
    stored.set_i16("Nezapocitat", 1, slot);
    stored.set_i32("Barva", 255, slot);
    stored.set_i16("RezervaVrstvy6", 7, slot);
  }
  stored.set_text("NazevVrstvy", "Omítka", 18);
  stored.set_i16("Pouzit", 1, 18);
  stored.set_i32("RezervaVrstvy2", 9, rec::at_layer(1, 15));
  builder.add<rec::CompositionRecordLayout>(stored);
  builder.add<rec::CompositionRecordLayout>(Wall("Střecha", 0.2f));
  auto& p = Open();
  vbf::ui::type(p.txtString, "Stěna obvodová");
  vbf::ui::click(p.chkU[1]);
  p.GoToNextForm();
  ASSERT_TRUE(p.unload());
  auto expected = stored;
  expected.set_text("Nazev", "Stěna obvodová");
  expected.set_i16("Nezapocitat", 1, 1);
  const CompositionRecord written = Types()[0];
  for (const rec::Field& f : rec::CompositionRecordLayout::kFields) {
    const auto got = written.bytes().subspan(f.offset, f.bytes());
    const auto want = expected.bytes().subspan(f.offset, f.bytes());
    EXPECT_TRUE(std::equal(got.begin(), got.end(), want.begin())) << f.name;
  }
}

// An empty file shows one blank named form, and the file holds that one type after the page has
// been closed, also when it was only looked at (the closing asks about its missing U).
TEST_F(ConstructionTypePageTest, AnEmptyFileGetsOneBlankNamedFormKeptAfterClosing) {
  {
    auto& p = Open();
    EXPECT_EQ(p.txtString.text(), "1. konstrukce");
    host.expectMsgBox(vbf::Contains("Chcete opravdu zavřít"), vbf::MsgResult::Yes);
    host.expectMsgBox(vbf::Contains("je prázdný"), vbf::MsgResult::Yes);
    vbf::ui::closeBox(p);
    EXPECT_FALSE(p.loaded());
    ASSERT_EQ(Types().size(), 1u);
    EXPECT_EQ(platform::text::trim_blanks(Types()[0].text("Nazev")), "1. konstrukce");
  }
  std::filesystem::remove(rec::task_file_path(builder.base(), "DT6"));
  auto& p = Open(false);
  EXPECT_EQ(p.txtString.text(), "1. konstrukce");
  vbf::ui::type(p.txtString, "Stěna");
  host.expectMsgBox(vbf::Contains("Chcete opravdu zavřít"), vbf::MsgResult::Yes);
  host.expectMsgBox(vbf::Contains("je prázdný"), vbf::MsgResult::Yes);
  vbf::ui::closeBox(p);
  const auto types = Types();
  ASSERT_EQ(types.size(), 1u);
  auto expected = rec::new_composition_record();
  expected.set_text("Nazev", "Stěna");
  // The first code of the list with its standard values.
  expected.set_text("KodTypu", "WallExtH11");
  expected.set_f32("UN20", 0.30f);
  expected.set_f32("Rsi", 0.13f);
  expected.set_f32("Rse", 0.04f);
  EXPECT_EQ(types[0], expected);
}

// The long code list drops 30 rows, the arrangement list is wider than its box and the page's
// buttons are flat.
TEST_F(ConstructionTypePageTest, TheListsAndButtonsAreSetUpAsTheWindowOpens) {
  auto& p = Open();
  EXPECT_EQ(p.Combo1.dropDownRows(), 30);
  const int pixels = static_cast<int>(p.Combo5[0].width()) / static_cast<int>(host.screenInfo().twipsPerPixelX);
  EXPECT_EQ(p.Combo5[0].dropDownWidth(), static_cast<int>(std::lround(1.9 * pixels)));
  EXPECT_EQ(p.Combo5[1].dropDownWidth(), 0);
  for (vbf::Control* c : std::initializer_list<vbf::Control*>{&p.cmdInfoName, &p.cmdOtocit, &p.cmdChangeName, &p.cmdDown[0],
                                                              &p.cmdDown[13], &p.cmdUpw[1], &p.cmdUpw[14], &p.Flood[0],
                                                              &p.Flood[14], &p.skeleton().cmdEnlarge, &p.skeleton().ToolNext})
    EXPECT_TRUE(c->flatBorder()) << c->name();
  // Each layer's include box is captioned with its row number, rows 1 to 10 with an access key.
  EXPECT_EQ(p.chkVrstva[0].caption(), "&1");
  EXPECT_EQ(p.chkVrstva[9].caption(), "1&0");
  EXPECT_EQ(p.chkVrstva[14].caption(), "15");
}

// Widening the window widens the overview list and the tip line under it, which keeps its gap to the
// narrowing button; back at the design width everything is as designed.
TEST_F(ConstructionTypePageTest, TheTipLineFollowsTheListAsTheWindowWidens) {
  auto& p = Open();
  const vbf::Twips design = p.width();
  const vbf::Twips tip = p.pnlTip.width();
  for (const vbf::Twips width : {design + 3000, design}) {
    p.setWidth(width);
    const vbf::ListView& list = p.skeleton().list;
    const vbf::CommandButton& reduce = p.skeleton().cmdReduce;
    EXPECT_EQ(reduce.left() + reduce.width(), list.left() + list.width()) << width;
    EXPECT_EQ(p.pnlTip.left() + p.pnlTip.width(), reduce.left() - 80) << width;
    EXPECT_EQ(p.pnlTip.width(), tip + (width - design)) << width;
  }
}

TEST_F(ConstructionTypePageTest, ThePageOpensWithItsTextsListsAndColumns) {
  auto& p = Open();
  const char* headers[] = {"Název konstrukce", "U [W/(m2K)]", "U,N,20 [W/(m2K)]", "Typ konstrukce"};
  ASSERT_EQ(p.skeleton().list.columnCount(), 4);
  for (int c = 1; c <= 4; ++c) EXPECT_EQ(p.skeleton().list.column(c).text, headers[c - 1]);
  ASSERT_EQ(p.Combo1_KOD.listCount(), 25);
  ASSERT_EQ(p.Combo1.listCount(), 25);
  EXPECT_EQ(p.Combo1_KOD.list(0), "WallExtH11");
  EXPECT_EQ(p.Combo1_KOD.list(24), "IndivInput");
  EXPECT_EQ(p.Combo1.list(0), "stěna vnější těžká podle ČSN 730540-2 (2011)");
  for (int i : {0, 1}) {
    EXPECT_EQ(p.Label6[i].caption(), "Měněná konstrukce a dotace NZÚ:");
    ASSERT_EQ(p.Combo5[i].listCount(), 5);
    EXPECT_EQ(p.Combo5[i].list(0), "bude nastaveno později / není relevantní");
    EXPECT_EQ(p.Combo5[i].list(4), "konstrukce v novostavbě + dotace NZÚ (v celé budově)");
  }
  EXPECT_EQ(p.cmbTypKce.list(2), "středně těžká");
  EXPECT_EQ(p.cmbUsporadani.list(4), "hmotné vrstvy uprostřed skladby");
  EXPECT_EQ(p.caption(), "Zadání typů neprůsvitných konstrukcí v hodnocené budově");
  EXPECT_EQ(p.cmdChangeName.toolTipText(), "Změnit název skladby/konstrukce");
}

// What is typed into the header shows at once: the list's U,N,20 and type columns follow U,N,20 and
// the code; the directly entered U names its catalogue in the tip.
TEST_F(ConstructionTypePageTest, TheHeaderFieldsRefreshTheListRowAndTheRequirementsAsTyped) {
  auto own = Wall("Stěna", 0.1f);
  own.set_text("KodTypu", "CoolCham11");  // U,N,20 is typed
  own.set_f32("UN20", 0.5f);
  builder.add<rec::CompositionRecordLayout>(own);
  auto& p = Open();
  vbf::ListItem& row = p.skeleton().list.item(1);
  ASSERT_TRUE(p.txtUN.enabled());
  vbf::ui::type(p.txtUN, "0,22");
  EXPECT_EQ(row.subItem(2), "0,22");
  vbf::ui::click(p.txtString);
  vbf::ui::click(p.txtUN);
  vbf::ui::type(p.txtUN, "0");
  EXPECT_EQ(row.subItem(2), "---");
  vbf::ui::choose(p.Combo1, 0);  // the first code, its own U,N,20
  EXPECT_EQ(row.subItem(3), common::str(18821).substr(11));
  EXPECT_EQ(row.subItem(2), p.txtUN.text());
  EXPECT_EQ(p.lblUrq.caption(), "0,30 W/m2K");  // the code's own requirement at once
  vbf::ui::choose(p.Combo3, 1);
  vbf::ui::click(p.txtU);
  EXPECT_EQ(p.pnlTip.caption(), "K dispozici je katalog konstrukcí.");
  vbf::ui::click(p.txtString);
  EXPECT_EQ(p.pnlTip.caption(), "");
  host.expectMsgBox(vbf::Contains("je prázdný"), vbf::MsgResult::Yes);  // no U entered
  ASSERT_TRUE(p.unload());
}

// The material button asks for the layer row first: Storno takes nothing, row 3 gets the material
// and the focus.
TEST_F(ConstructionTypePageTest, TheMaterialButtonAsksForTheRow) {
  builder.add<rec::CompositionRecordLayout>(Wall("Stěna", 0.1f));
  auto& p = Open();
  picked = LayerMaterial{"Minerální vata", 0.12f, "0.036", "800", "40"};
  EXPECT_EQ(p.ToolKatMat.toolTipText(), "Katalog materiálů");
  host.onModal("frmCisloRadky2", [](vbf::Form& f) {
    auto& d = dynamic_cast<frmCisloRadky2&>(f);
    EXPECT_EQ(d.Label1.caption(), common::str(360));
    EXPECT_EQ(d.Label2.caption(), common::str(362));
    EXPECT_EQ(d.optRadka[14].caption(), "15. řádek");
    vbf::ui::click(d.optRadka[2]);
    vbf::ui::click(d.cmdZrusit);
  });
  vbf::ui::click(p.ToolKatMat);
  EXPECT_TRUE(keysAtPick.empty());
  EXPECT_EQ(p.txtNazev[2].text(), "");
  host.onModal("frmCisloRadky2", [](vbf::Form& f) {
    auto& d = dynamic_cast<frmCisloRadky2&>(f);
    vbf::ui::click(d.optRadka[2]);
    vbf::ui::click(d.cmdOK);
  });
  vbf::ui::click(p.ToolKatMat);
  EXPECT_EQ(p.txtNazev[2].text(), "Minerální vata");
  EXPECT_EQ(p.txtD[2].text(), "0,12");
  EXPECT_EQ(p.activeControl(), &p.txtNazev[2]);
  // A directly entered U has no layers to fill.
  vbf::ui::choose(p.Combo3, 1);
  EXPECT_FALSE(p.ToolKatMat.enabled());
  host.expectMsgBox(vbf::Contains("je prázdný"), vbf::MsgResult::Yes);  // no U entered
  ASSERT_TRUE(p.unload());
}

// Each drop-down list has its frame, as high as a list on the screen, and shown only while its list is.
TEST_F(ConstructionTypePageTest, TheListFramesFollowTheScreenAndTheirLists) {
  builder.add<rec::CompositionRecordLayout>(Wall("Obvodová stěna", 0.1f));
  for (const auto [dpi, height] : {std::pair{96, 339}, {110, 325}, {144, 315}}) {
    host.screenInfo().dpi = dpi;
    auto& p = Open();
    ASSERT_EQ(ConstructionTypeListFrames().size(), 7u);
    for (const FramedList& f : ConstructionTypeListFrames()) {
      const vbf::Control& list = p.ctl<vbf::Control>(f.list, f.index);
      const vbf::Shape& frame = p.Shape5[f.frame];
      EXPECT_EQ(frame.height(), height) << f.list << f.index;
      EXPECT_LT(frame.left(), list.left()) << f.list << f.index;
      EXPECT_GT(frame.left() + frame.width(), list.left() + list.width()) << f.list << f.index;
      EXPECT_LE(frame.top(), list.top()) << f.list << f.index << " dpi " << dpi;
      EXPECT_GE(frame.top() + frame.height(), list.top() + list.height()) << f.list << f.index << " dpi " << dpi;
      EXPECT_EQ(frame.visible(), list.visible()) << f.list << f.index;
    }
    page.reset();
  }
  auto& p = Open(false);
  const auto code = [&](const char* wanted) {
    for (int i = 0; i < p.Combo1_KOD.listCount(); ++i)
      if (p.Combo1_KOD.list(i) == wanted) vbf::ui::choose(p.Combo1, i);
  };
  EXPECT_FALSE(p.Shape5[2].visible());  // the heat-flow list only for a ceiling
  code("CeilIntU11");
  EXPECT_TRUE(p.Combo4.visible());
  EXPECT_TRUE(p.Shape5[2].visible());
  code("WallExtH11");
  EXPECT_FALSE(p.Shape5[2].visible());
  EXPECT_FALSE(p.Shape5[3].visible());  // the second changed-construction list for a direct U only
  vbf::ui::choose(p.Combo3, 1);
  EXPECT_TRUE(p.Shape5[3].visible());
  vbf::ui::choose(p.Combo3, 0);
  EXPECT_FALSE(p.Shape5[3].visible());
  page.reset();
}

// Loading the page marks each type by whether some construction of the task names it: any case and
// blanks around, the basement wall only for floor method 2; curtain-wall names of the shared fields,
// files of other kinds and files of no whole records left out; a type no longer named loses its mark.
TEST_F(ConstructionTypePageTest, LoadingMarksTheTypesTheTaskNames) {
  const char* names[] = {"Mezi", "Plášť", "STĚNA", "Sklep", "Suterén", "Strop", "Kolektor", "Stará", "Jiná"};
  for (const char* n : names) builder.add<rec::CompositionRecordLayout>(Wall(n, 0.1f));
  auto& link = builder.add<rec::ZoneLinkRecordLayout>();
  link.set_text("ConstructionName", "Mezi", 3);
  link.set_text("ConstructionName", "° Plášť", 0);
  builder.add_to_zone<rec::OpaqueRecordLayout>(1).set_text("TypeName", "  stěna ");
  auto& floor = builder.add_to_zone<rec::FloorRecordLayout>(1);
  floor.set_i16("FloorType", 1);
  floor.set_text("WallCompositionName", "Sklep");
  auto& basement = builder.add_to_zone<rec::FloorRecordLayout>(1);
  basement.set_i16("FloorType", 2);
  basement.set_text("WallCompositionName", "Suterén");
  builder.add_to_zone<rec::UnheatedSpaceRecordLayout>(1).set_text("OpaqueName_e", "Strop", 9);
  builder.add_to_zone<rec::SolarConstructionRecordLayout>(1).set_text("TypeName", "Kolektor");
  builder.write();
  // "Stará" was marked by a construction since deleted.
  auto types = Types();
  types[7].set_i16("Pouzito", 1);
  ASSERT_TRUE(rec::write_records<rec::CompositionRecordLayout>(rec::task_file_path(builder.base(), "DT6"), types));
  // A file of another kind with the opaque file's letter, and an opaque file of no whole records.
  rec::OpaqueRecord other;
  other.set_text("TypeName", "Jiná");
  std::ofstream(rec::task_file_path(builder.base(), "STN"), std::ios::binary)
      .write(other.bytes().data(), static_cast<std::streamsize>(other.bytes().size()));
  std::ofstream(rec::zone_file_path(builder.base(), 'S', 2), std::ios::binary) << "Jiná";
  auto& p = Open(false);
  EXPECT_EQ(p.chkUsed.value(), 1);
  const int expected[] = {1, 0, 1, 0, 1, 1, 1, 0, 0};
  const auto marked = Types();
  ASSERT_EQ(marked.size(), std::size(expected));
  for (std::size_t i = 0; i < marked.size(); ++i) EXPECT_EQ(marked[i].i16("Pouzito"), expected[i]) << names[i];
  page.reset();
}

TEST_F(ConstructionTypePageTest, ThickerInsulationReachesTheEnvelopeOnClosing) {
  builder.add<rec::ZoneRecordLayout>().set_f32("Tim", 20.0f);
  builder.add<rec::CompositionRecordLayout>(Wall("Stěna", 0.1f));
  builder.add_to_zone<rec::OpaqueRecordLayout>(1).set_text("TypeName", "Stěna");
  auto& p = Open();
  p.txtD[1].setText("0,2");
  host.idle();
  EXPECT_EQ(p.lblSum[2].caption(), "0,176 W/m2K");  // 1 / 5.67
  ASSERT_TRUE(p.unload());
  EXPECT_TRUE(globals.InputDataChanged);
  auto file = rec::RecordFile::open(rec::zone_file_path(builder.base(), 'S', 1), rec::OpaqueRecordLayout::kLength,
                                    rec::RecordFile::Mode::ReadOnly);
  const auto s = *file->read_record<rec::OpaqueRecordLayout>(1);
  EXPECT_FLOAT_EQ(s.f32("UValue"), 0.176f);
  EXPECT_FLOAT_EQ(s.f32("RequiredURq"), 0.30f);
  EXPECT_EQ(s.i16("ChangeCategory"), 0);
  EXPECT_EQ(Types()[0].i16("Pouzito"), 1);
}

TEST_F(ConstructionTypePageTest, DuplicateUnusedNamesAreRenamedAndUsedOnesRefusedWithoutU) {
  builder.add<rec::CompositionRecordLayout>(Wall("Stěna", 0.1f));
  builder.add<rec::CompositionRecordLayout>(Wall(" STĚNA", 0.1f));
  auto& p = Open();
  host.expectMsgBox(vbf::Contains("není jedinečný"), vbf::MsgResult::No);
  EXPECT_FALSE(p.unload());
  host.expectMsgBox(vbf::Contains("není jedinečný"), vbf::MsgResult::Yes);
  ASSERT_TRUE(p.unload());
  const auto types = Types();
  EXPECT_TRUE(types[0].text("Nazev").starts_with("Stěna_"));  // the last duplicate keeps its name
  EXPECT_EQ(types[1].text("Nazev"), "STĚNA");
}

TEST_F(ConstructionTypePageTest, AUsedTypeWithoutThermalValueKeepsThePageOpen) {
  auto used = Wall("Stěna", 0.1f);
  used.set_i16("ZadaniU", 1);
  builder.add<rec::CompositionRecordLayout>(used);
  builder.add_to_zone<rec::OpaqueRecordLayout>(1).set_text("TypeName", "stěna");
  auto& p = Open();
  host.expectMsgBox(vbf::Title("Nepřípustné zadání konstrukce"), vbf::Contains("již byla použita"));
  EXPECT_FALSE(p.unload());
  // With the check off, the propagation refuses it by name.
  state.options.CheckFormsOnClose = false;
  host.expectMsgBox(vbf::Contains("Pro skladbu s označením STĚNA vychází nulový"));
  EXPECT_FALSE(p.unload());
  p.txtU.setText("0,25");
  ASSERT_TRUE(p.unload());
}

}  // namespace
}  // namespace pages

namespace pages {
namespace {

TEST_F(ConstructionTypePageTest, TheCodeSetsTheStandardValuesAndLocks) {
  auto& p = Open();
  const auto show = [&](const char* code) {
    for (int i = 0; i < p.Combo1_KOD.listCount(); ++i)
      if (p.Combo1_KOD.list(i) == code) p.Combo1.setListIndex(i);
  };
  struct Case { const char* code; int shell, flow; const char *un, *rsi, *rse; bool locked, surface; };
  for (const Case& c : {Case{"WallExtH11", 0, 0, "0,30", "0,13", "0,04", true, true},
                        {"WallExtH11", 1, 0, "0,30", "0,13", "0,13", true, true},
                        {"FloorGro11", 0, 0, "0,45", "0,17", "0,00", true, false},
                        {"CeilIntU11", 0, 2, "0,60", "0,17", "0,10", true, false},
                        {"CeilIntU11", 0, 1, "0,60", "0,10", "0,10", true, false},
                        {"CeilIntU11", 0, -1, "0,60", "0,17", "0,10", true, false},  // no direction chosen
                        {"IndivInput", 0, 0, "", "0,13", "0,04", false, true}}) {
    show(c.code);
    p.chk2plast.setValue(c.shell);
    p.Combo4.setListIndex(c.flow);
    p.Combo1_KOD_Click();  // as on any change; a choice that did not change raises nothing
    EXPECT_EQ(p.txtUN.text(), c.un) << c.code;
    EXPECT_EQ(p.txtNumber[0].text(), c.rsi) << c.code;
    EXPECT_EQ(p.txtNumber[1].text(), c.rse) << c.code << c.shell << c.flow;
    EXPECT_EQ(p.txtNumber[0].enabled(), !c.locked) << c.code;
    // The units beside the three values are locked with them.
    for (const vbf::Label* unit : {&p.Label81, &p.Label12[2], &p.Label12[0]})
      EXPECT_EQ(unit->enabled(), !c.locked) << c.code << " " << unit->caption();
    EXPECT_EQ(p.txtNumber[5].visible(), c.surface) << c.code;
  }
  host.expectMsgBox(vbf::Contains("je prázdný"), vbf::MsgResult::Yes);
  ASSERT_TRUE(p.unload());
}

// The decree's reference value is U,N,20 x e1, and 0.7 of it for a nearly zero-energy building; the
// page takes the level from the task as it opens.
TEST_F(ConstructionTypePageTest, TheReferenceValueFollowsTheTaskLevelAndTheTemperature) {
  builder.add<rec::CompositionRecordLayout>(Wall("Stěna", 0.1f));  // U 0,315; WallExtH11, U,N,20 0,30
  struct Case { const char* theta; const char* uref[3]; };
  const Case cases[] = {{"20", {"0,30 W/m2K", "0,21 W/m2K", "0,21 W/m2K"}},
                        {"15", {"0,44 W/m2K", "0,31 W/m2K", "0,31 W/m2K"}}};  // e1 = 16 / 11
  constexpr vbf::Color kRed{0x80}, kGreen{0x8000};
  for (int level = 0; level < 3; ++level) {
    builder.task().set_i16("Uroven", static_cast<int16_t>(level));
    auto& p = Open();
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string("level ") + std::to_string(level) + ", " + c.theta + " °C");
      p.lblTim.setCaption(c.theta);
      EXPECT_EQ(p.Label8[5].caption(), std::string("Požadavky pro Tim=") + c.theta + " °C:");
      EXPECT_EQ(p.lblUref.caption(), c.uref[level]);
      EXPECT_EQ(p.lblUref.foreColor(), level == 0 && c.theta == std::string("15") ? kGreen : kRed);
    }
    // A U,N,20 other than the code's (a record of an older edition) changes nothing: the code's own
    // values are shown.
    p.lblTim.setCaption("20");
    p.txtUN.setText("0,40");
    EXPECT_EQ(p.lblUrq.caption(), "0,30 W/m2K");
    EXPECT_EQ(p.lblUrc.caption(), "0,25 W/m2K");
    EXPECT_EQ(p.lblUref.caption(), level == 0 ? "0,30 W/m2K" : "0,21 W/m2K");
    ASSERT_TRUE(p.unload());
  }
}

// A directly entered U is compared as typed, not as the summary rounds it.
TEST_F(ConstructionTypePageTest, ADirectUIsComparedAsTyped) {
  builder.add<rec::CompositionRecordLayout>(Wall("Stěna", 0.1f));
  auto& p = Open();
  constexpr vbf::Color kRed{0x80}, kGreen{0x8000};
  vbf::ui::choose(p.Combo3, 1);
  p.txtU.setText("0,3004");  // shown as 0,300 in the summary
  EXPECT_EQ(p.lblUrq.foreColor(), kRed);
  p.txtU.setText("0,3");  // equal to the requirement: met
  EXPECT_EQ(p.lblUrq.foreColor(), kGreen);
  EXPECT_EQ(p.lblUrc.foreColor(), kRed);
  ASSERT_TRUE(p.unload());
}

// The interior temperature chosen for the requirements stays while the same type is shown again after a
// change of its rows; moving to another type starts from 20 °C.
TEST_F(ConstructionTypePageTest, TheChosenTemperatureStaysUntilAnotherTypeIsShown) {
  builder.add<rec::CompositionRecordLayout>(Wall("Stěna", 0.1f));
  builder.add<rec::CompositionRecordLayout>(Wall("Druhá", 0.1f));
  auto& p = Open();
  p.lblTim.setCaption("18,5");
  p.ReverseLayers();
  EXPECT_EQ(p.lblTim.caption(), "18,5");
  EXPECT_EQ(p.Label8[5].caption(), "Požadavky pro Tim=19 °C:");
  int pointerWhileFilled = -1;
  p.txtString.Change += [&] { pointerWhileFilled = p.mousePointer(); };
  p.GoToNextForm();
  EXPECT_EQ(p.lblTim.caption(), "20");
  EXPECT_EQ(p.Label8[5].caption(), "Požadavky pro Tim=20 °C:");
  EXPECT_EQ(pointerWhileFilled, vbf::kHourglassPointer);  // the page waits while the rows are filled
  EXPECT_EQ(p.mousePointer(), 0);
  ASSERT_TRUE(p.unload());
}

// The requirement button opens the required-U window at the temperature shown and takes the one
// confirmed there back; a cold store is refused.
TEST_F(ConstructionTypePageTest, TheRequirementButtonTakesTheTemperatureBack) {
  builder.add<rec::CompositionRecordLayout>(Wall("Stěna", 0.1f));
  auto& p = Open();
  std::string opened_at;
  host.onModal("frmUrq_Urc", [&](vbf::Form& f) {
    auto& d = dynamic_cast<calculators::frmUrq_Urc&>(f);
    opened_at = d.txtTiM.text() + " " + d.txtTi.text() + " " + std::to_string(d.cmbTyp.listIndex());
    d.txtTiM.setText("18,5");
    d.cmdVypocitat.Click();
    d.cmdOK.Click();
  });
  p.cmdCSN.Click();
  EXPECT_EQ(opened_at, "20 20,0 3");  // the shown temperature as it reads; the heavy external wall
  EXPECT_EQ(p.lblTim.caption(), "18,5");
  EXPECT_EQ(p.Label8[5].caption(), "Požadavky pro Tim=19 °C:");
  EXPECT_EQ(p.lblUref.caption(), "0,21 W/m2K");  // a new task is nZEB; 18.5 °C lies within 18..22
  host.onModal("frmUrq_Urc", [&](vbf::Form& f) { dynamic_cast<calculators::frmUrq_Urc&>(f).cmdZrusit.Click(); });
  p.cmdCSN.Click();
  EXPECT_EQ(p.lblTim.caption(), "18,5");
  // A cold store has no auxiliary calculation: the warning alone, no window.
  for (int i = 0; i < p.Combo1_KOD.listCount(); ++i)
    if (p.Combo1_KOD.list(i) == "CoolCham11") p.Combo1.setListIndex(i);
  host.expectMsgBox(vbf::Title("Upozornění"), vbf::Contains("mrazíren a chladíren k dispozici."));
  p.skeleton().mnuPomuckyItem[2].Click();
  EXPECT_EQ(p.lblUref.caption(), "---");
  ASSERT_TRUE(p.unload());
}

// The Tools menu reads as designed, its separators in place, and its last item opens the options.
TEST_F(ConstructionTypePageTest, TheToolsMenuEndsWithTheOptions) {
  builder.add<rec::CompositionRecordLayout>(Wall("Stěna", 0.1f));
  auto& p = Open();
  const std::pair<int, const char*> items[] = {
      {0, "Kontextová nápověda"}, {1, "-"}, {2, "Požadavek ČSN 730540-2 na součinitel prostupu tepla"}, {3, "-"},
      {4, "Katalog materiálů"},   {5, "Katalog konstrukcí"}, {6, "Pomocný výpočet"}, {7, "-"}, {8, "Možnosti"}};
  for (const auto& [item, caption] : items) {
    EXPECT_EQ(p.skeleton().mnuPomuckyItem[item].caption(), caption) << item;
    EXPECT_TRUE(p.skeleton().mnuPomuckyItem[item].visible()) << item;
  }
  bool opened = false;
  host.onModal("frmVolby", [&](vbf::Form& f) {
    opened = true;
    (void)f.unload();
  });
  p.skeleton().mnuPomuckyItem[8].Click();
  EXPECT_TRUE(opened);
  ASSERT_TRUE(p.unload());
}

// A ventilated cladding is an included layer left out of U: it adds to the thickness and the areal
// mass, not to U.
TEST_F(ConstructionTypePageTest, AVentilatedCladdingCountsInThicknessAndMassButNotInU) {
  auto wall = Wall("Stěna", 0.1f);  // 0,30 m masonry and 0,10 m insulation, both 1200 kg/m3
  wall.set_i16("Pouzit", 1, 2);
  wall.set_text("NazevVrstvy", "Obklad na roštu", 2);
  wall.set_f32("D", 0.02f, 2), wall.set_f32("La", 0.2f, 2), wall.set_f32("Ro", 600.0f, 2);
  wall.set_i16("Nezapocitat", 1, 2);
  builder.add<rec::CompositionRecordLayout>(wall);
  auto& p = Open();
  EXPECT_EQ(p.lblSum[0].caption(), "0,4200 m");
  EXPECT_EQ(p.lblSum[1].caption(), "492,0 kg/m2");  // 360 + 120 + 12
  EXPECT_EQ(p.lblSum[2].caption(), "0,315 W/m2K");  // 1 / (0.13 + 0.5 + 2.5 + 0.04), the cladding left out
  p.chkU[2].setValue(1);  // counted after all
  EXPECT_EQ(p.lblSum[0].caption(), "0,4200 m");
  EXPECT_EQ(p.lblSum[2].caption(), "0,306 W/m2K");
  ASSERT_TRUE(p.unload());
}

// R in the summary follows from the shown U, so it carries the thermal-bridge surcharge; a negative
// surface resistance stands for the usual one, an empty one counts as 0.
TEST_F(ConstructionTypePageTest, TheSummaryResistanceFollowsUWithItsSurcharge) {
  builder.add<rec::CompositionRecordLayout>(Wall("Stěna", 0.1f));  // layers 0.5 + 2.5 m2K/W
  auto& p = Open();
  const struct {
    const char *rsi, *rse, *delta_u, *u, *r;
  } cases[] = {
      {"0,13", "0,04", "0", "0,315 W/m2K", "3,000 m2K/W"},
      {"0,13", "0,04", "0,05", "0,365 W/m2K", "2,566 m2K/W"},  // 1 / (1/3.17 + 0.05) - 0.17
      {"-1", "-1", "0", "0,315 W/m2K", "3,000 m2K/W"},
      {"", "", "0", "0,333 W/m2K", "3,000 m2K/W"},
      {"0,13", "0,04", "-0,4", "-0,085 W/m2K", "0,000 m2K/W"},
  };
  for (const auto& c : cases) {
    p.txtNumber[0].setText(c.rsi);
    p.txtNumber[1].setText(c.rse);
    p.txtNumber[2].setText(c.delta_u);
    EXPECT_EQ(p.lblSum[2].caption(), c.u) << c.rsi << " " << c.delta_u;
    EXPECT_EQ(p.lblSum[3].caption(), c.r) << c.rsi << " " << c.delta_u;
  }
  ASSERT_TRUE(p.unload());
}

// The overview list: U or "---" without a counted layer resistance, U,N,20, the code's description,
// and the marks of faulty (9), used (11) and other (4) types.
TEST_F(ConstructionTypePageTest, TheOverviewListMarksFaultyAndUsedTypes) {
  builder.add<rec::CompositionRecordLayout>(Wall("Stěna", 0.1f));
  auto uncounted = Wall("Bez vrstev", 0.1f);
  uncounted.set_i16("Nezapocitat", 1, 0), uncounted.set_i16("Nezapocitat", 1, 1);
  uncounted.set_f32("UN20", 0);
  builder.add<rec::CompositionRecordLayout>(uncounted);
  auto opening = Wall(" STĚNA ", 0.1f);  // an unused repeated name; a code of another page
  opening.set_text("KodTypu", "WinExtVe22");
  builder.add<rec::CompositionRecordLayout>(opening);
  builder.add<rec::CompositionRecordLayout>(Wall("Použitá", 0.2f));
  builder.add_to_zone<rec::OpaqueRecordLayout>(1).set_text("TypeName", "Použitá");
  auto& p = Open();
  struct Row { const char *text, *icon, *u, *un20, *type; };
  const Row rows[] = {{" Stěna", "9", "0,315", "0,30", "stěna vnější těžká podle ČSN 730540-2 (2011)"},
                      {" Bez vrstev", "9", "---", "---", "stěna vnější těžká podle ČSN 730540-2 (2011)"},
                      {" STĚNA", "9", "0,315", "0,30", ""},
                      {" Použitá", "11", "0,176", "0,30", "stěna vnější těžká podle ČSN 730540-2 (2011)"}};
  vbf::ListView& list = p.skeleton().list;
  ASSERT_EQ(list.itemCount(), 4);
  for (int n = 1; n <= 4; ++n) {
    const Row& r = rows[n - 1];
    SCOPED_TRACE(r.text);
    EXPECT_EQ(list.item(n).text, r.text);
    EXPECT_EQ(list.item(n).smallIcon, r.icon);
    EXPECT_EQ(list.item(n).subItem(1), r.u);
    EXPECT_EQ(list.item(n).subItem(2), r.un20);
    EXPECT_EQ(list.item(n).subItem(3), r.type);
  }
  // Each mark a row can carry has its picture in the list's images, so the desktop shows it.
  ASSERT_NE(list.smallIcons, nullptr);
  for (const char* mark : {"4", "9", "11"}) EXPECT_NE(list.smallIcons->find(mark), nullptr) << mark;
  // While typing the name clashes are marked on the spot; the clash of the first one ends with a new name.
  EXPECT_EQ(p.txtString.backColor(), vbf::Color{0xC0C0FF});
  EXPECT_TRUE(p.lblWarn.visible());
  p.txtString.setText("Stěna sever");
  EXPECT_FALSE(p.lblWarn.visible());
  EXPECT_EQ(list.item(1).text, " Stěna sever");
  EXPECT_EQ(list.item(1).smallIcon, "4");
  EXPECT_FALSE(p.IsCurrentTypeFaulty());
  p.chkU[0].setValue(0), p.chkU[1].setValue(0);
  EXPECT_EQ(list.item(1).subItem(1), "---");
  EXPECT_TRUE(p.IsCurrentTypeFaulty());
  EXPECT_EQ(list.item(1).smallIcon, "9");
  p.chkU[0].setValue(1), p.chkU[1].setValue(1);
  host.expectMsgBox(vbf::Contains("je prázdný"), vbf::MsgResult::Yes);  // the type without layers
  ASSERT_TRUE(p.unload());
}

// A directly entered U has no layer table on screen; going back shows the layers as they were.
TEST_F(ConstructionTypePageTest, ADirectUHidesTheLayerTable) {
  builder.add<rec::CompositionRecordLayout>(Wall("Stěna", 0.1f));
  auto& p = Open();
  vbf::ui::choose(p.Combo3, 1);
  for (const vbf::Control* c : {static_cast<const vbf::Control*>(&p.txtNazev[0]), static_cast<const vbf::Control*>(&p.chkVrstva[14]),
                                static_cast<const vbf::Control*>(&p.Label17), static_cast<const vbf::Control*>(&p.Picture1),
                                static_cast<const vbf::Control*>(&p.cmdUpw[1])})
    EXPECT_FALSE(c->visible()) << c->name();
  EXPECT_EQ(p.skeleton().list.item(1).subItem(1), "---");  // no U entered yet
  EXPECT_FALSE(p.skeleton().ToolHelp.enabled());
  vbf::ui::type(p.txtU, "0,25");
  EXPECT_EQ(p.skeleton().list.item(1).subItem(1), "0,250");
  vbf::ui::choose(p.Combo3, 0);
  EXPECT_TRUE(p.txtNazev[0].visible());
  EXPECT_EQ(p.txtNazev[1].text(), "Tepelná izolace");
  EXPECT_EQ(p.skeleton().list.item(1).subItem(1), "0,315");
  ASSERT_TRUE(p.unload());
}

// A form appended as an import does it (the flag of the page opening) starts as a composition of layers,
// whatever the form before it was.
TEST_F(ConstructionTypePageTest, AnAppendedFormStartsAsACompositionOfLayers) {
  builder.add<rec::CompositionRecordLayout>(Wall("Stěna", 0.1f));
  auto& p = Open();
  vbf::ui::choose(p.Combo3, 1);
  vbf::ui::type(p.txtU, "0,25");
  p.AppendEmptyForm(pages::kShowOnLoad);
  ASSERT_EQ(p.CurrentForm(), 2);
  EXPECT_EQ(p.Combo3.listIndex(), 0);
  EXPECT_TRUE(p.txtNazev[0].visible());
  p.RefreshFormList();
  EXPECT_EQ(p.skeleton().list.item(1).subItem(1), "0,250");
}

// U and U,N,20 show as the page formats them once the box is left; a negative U,N,20 is no
// requirement and becomes 0, which is stored without a word.
TEST_F(ConstructionTypePageTest, TheUValuesAreFormattedWhenLeftAndANegativeRequirementIsZero) {
  auto own = Wall("Stěna", 0.1f);
  own.set_text("KodTypu", "IndivInput");  // the requirement is typed
  builder.add<rec::CompositionRecordLayout>(own);
  auto& p = Open();
  vbf::ui::choose(p.Combo3, 1);
  EXPECT_TRUE(p.Label3[5].visible());  // the typed U holds the composition's bridges
  EXPECT_EQ(p.Label3[5].caption(), common::str(16943));
  ASSERT_TRUE(p.txtUN.enabled());
  struct Case {
    vbf::TextBox& box;
    const char* typed;
    const char* shown;
  };
  for (const Case& c : {Case{p.txtU, "0,2", "0,200"}, Case{p.txtU, "1,23456", "1,235"}, Case{p.txtU, "0", "0,000"},
                        Case{p.txtUN, "0,3", "0,30"}, Case{p.txtUN, "0,123456", "0,1235"},
                        Case{p.txtUN, "-0,5", "0,00"}}) {
    SCOPED_TRACE(std::string(c.box.name()) + " " + c.typed);
    vbf::ui::type(c.box, c.typed);
    vbf::ui::click(p.txtString);
    EXPECT_EQ(c.box.text(), c.shown);
  }
  vbf::ui::type(p.txtU, "0,2");
  ASSERT_TRUE(p.unload());
  EXPECT_EQ(Types().at(0).f32("UN20"), 0.0f);
  EXPECT_FLOAT_EQ(Types().at(0).f32("Uprimo"), 0.2f);
}

// The limits of U and U,N,20 are judged on the value as the field shows it after leaving: one rounded
// into them is not marked, one rounded onto their far side is.
TEST_F(ConstructionTypePageTest, TheUValuesAreMarkedAsShown) {
  auto own = Wall("Stěna", 0.1f);
  own.set_text("KodTypu", "IndivInput");  // the requirement is typed
  builder.add<rec::CompositionRecordLayout>(own);
  auto& p = Open();
  vbf::ui::choose(p.Combo3, 1);
  ASSERT_TRUE(p.txtUN.enabled());
  struct Case {
    vbf::TextBox& box;
    vbf::Control& marker;
    const char* typed;
    const char* shown;
    bool marked;
  };
  for (const Case& c : {Case{p.txtU, p.cmdU, "0,0096", "0,010", false}, Case{p.txtU, p.cmdU, "10,0004", "10,000", false},
                        Case{p.txtU, p.cmdU, "0,0094", "0,009", true}, Case{p.txtU, p.cmdU, "10,0006", "10,001", true},
                        Case{p.txtUN, p.cmdUN, "5,00004", "5,00", false}, Case{p.txtUN, p.cmdUN, "0,00996", "0,01", false},
                        Case{p.txtUN, p.cmdUN, "5,00006", "5,0001", true}}) {
    SCOPED_TRACE(std::string(c.box.name()) + " " + c.typed);
    vbf::ui::type(c.box, c.typed);
    vbf::ui::click(p.txtString);
    EXPECT_EQ(c.box.text(), c.shown);
    EXPECT_EQ(c.marker.visible(), c.marked);
  }
  ASSERT_TRUE(p.unload());
}

TEST_F(ConstructionTypePageTest, TheRequirementValuesNameTheirSourceInTheirToolTips) {
  builder.add<rec::CompositionRecordLayout>(Wall("Stěna", 0.1f));
  auto& p = Open();
  EXPECT_EQ(p.lblUrq.toolTipText(), "Požadavek ČSN 730540-2");
  EXPECT_EQ(p.lblUrc.toolTipText(), "Doporučení ČSN 730540-2");
  EXPECT_EQ(p.lblUref.toolTipText(), "Orientační referenční hodnota (vyhl. 264/2020 Sb.)");
  EXPECT_FALSE(p.Label3[5].visible());  // the layers give U
  ASSERT_TRUE(p.unload());
}

TEST_F(ConstructionTypePageTest, AMaterialFromTheCatalogueFillsTheFocusedRow) {
  builder.add<rec::CompositionRecordLayout>(Wall("Stěna", 0.1f));
  auto& p = Open();
  picked = LayerMaterial{"Minerální vata", 0.0f, "0.036", "800", "40"};
  p.txtNazev[1].GotFocus();
  p.TakeMaterialFromCatalogue();
  EXPECT_EQ(p.txtNazev[1].text(), "Minerální vata");
  EXPECT_EQ(p.txtD[1].text(), "0,1000");  // no manufactured thickness chosen: the row keeps its own
  EXPECT_EQ(p.txtLambda[1].text(), "0,036");
  EXPECT_EQ(p.lblSum[2].caption(), "0,290 W/m2K");  // 1 / (0.13 + 0.5 + 2.778 + 0.04)
  picked.reset();  // nothing taken
  p.TakeMaterialFromCatalogue();
  EXPECT_EQ(p.txtNazev[1].text(), "Minerální vata");
  // Only the first opening starts the catalogue at its first entry; no key is left waiting after it.
  EXPECT_EQ(keysAtPick, (std::vector<std::string>{"{HOME}", ""}));
  EXPECT_EQ(rt.queuedKeys(), "");
  // A manufactured thickness chosen in the catalogue comes as the plain text of the number.
  for (const auto& [thickness, shown] : {std::pair{0.05f, "0,05"}, std::pair{1.0f, "1"}, std::pair{0.125f, "0,125"}}) {
    picked = LayerMaterial{"Deska", thickness, "0.2", "1000", "600"};
    p.TakeMaterialFromCatalogue();
    EXPECT_EQ(p.txtD[1].text(), shown);
  }
  ASSERT_TRUE(p.unload());
}

// A catalogue name keeps its comma through the layer box and into the record; one the user pastes
// is still cut when the box is left.
TEST_F(ConstructionTypePageTest, ACatalogueNameKeepsItsCommaAPastedOneIsCut) {
  builder.add<rec::CompositionRecordLayout>(Wall("Stěna", 0.1f));
  auto& p = Open();
  picked = LayerMaterial{"EPS 70 F (fasádní, bílý)", 0.1f, "0.039", "1270", "15"};
  p.txtNazev[1].GotFocus();
  p.TakeMaterialFromCatalogue();
  p.txtNazev[1].LostFocus();
  EXPECT_EQ(p.txtNazev[1].text(), "EPS 70 F (fasádní, bílý)");
  p.txtNazev[1].GotFocus();  // entered and left again without typing
  p.txtNazev[1].LostFocus();
  EXPECT_EQ(p.txtNazev[1].text(), "EPS 70 F (fasádní, bílý)");
  p.GatherFormControls();
  EXPECT_EQ(p.bufferAs<rec::CompositionRecord>().text("NazevVrstvy", 1), "EPS 70 F (fasádní, bílý)");
  p.txtNazev[2].GotFocus();
  p.txtNazev[2].setText("Omítka, vnější");  // pasted
  p.txtNazev[2].LostFocus();
  EXPECT_EQ(p.txtNazev[2].text(), "Omítka");
  ASSERT_TRUE(p.unload());
}

// A layer name refuses only the braces, the backslash and the comma while typing; "&", "<" and ">"
// belong to a material's name and stay, also when pasted, without the notice about removed characters.
TEST_F(ConstructionTypePageTest, ALayerNameKeepsAmpersandAndAngleBrackets) {
  builder.add<rec::CompositionRecordLayout>(Wall("Stěna", 0.1f));
  auto& p = Open();
  ASSERT_TRUE(p.txtNazev[2].setFocus());
  const int beeps = host.beeps();
  vbf::ui::type(p.txtNazev[2], "A&B<1>{,}\\C");
  EXPECT_EQ(host.beeps(), beeps + 4);
  EXPECT_EQ(p.txtNazev[2].text(), "A&B<1>C");
  ASSERT_TRUE(p.txtNazev[3].setFocus());
  p.txtNazev[3].setText(" Omítka & stěrka ");  // pasted
  ASSERT_TRUE(p.txtNazev[4].setFocus());      // no message box is expected
  EXPECT_EQ(p.txtNazev[3].text(), "Omítka & stěrka");
  p.GatherFormControls();
  EXPECT_EQ(p.bufferAs<rec::CompositionRecord>().text("NazevVrstvy", 2), "A&B<1>C");
  ASSERT_TRUE(p.unload());
}

TEST_F(ConstructionTypePageTest, TheCorrectionDialogStartsFromTheLayersAndFillsDeltaU) {
  builder.add<rec::CompositionRecordLayout>(Wall("Stěna", 0.1f));
  auto& p = Open();
  host.onModal("frmDeltaU", [this](vbf::Form& f) {
    auto& d = dynamic_cast<calculators::frmDeltaU&>(f);
    host.onModal("frmSkladba", [](vbf::Form& s) {
      EXPECT_EQ(dynamic_cast<detaillayers::frmSkladba&>(s).txtJmeno[1].text(), "Tepelná izolace");
      vbf::ui::click(dynamic_cast<detaillayers::frmSkladba&>(s).cmdOK);
    });
    vbf::ui::click(d.cmdSkladba[0]);  // section 1 starts from the page's layers
    EXPECT_EQ(d.sections[0][0].name, "Zdivo");
    EXPECT_EQ(d.txtNumber[0].text(), "2,50");   // the insulation, the largest d/λ
    EXPECT_EQ(d.txtNumber[1].text(), "3,00");   // 0.5 + 2.5
    EXPECT_EQ(d.txtNumber[21].text(), "0,1000");
    EXPECT_EQ(d.txtNumber[16].text(), "3,17");
    d.optNetes[2].setValue(true);
    host.expectMsgBox(vbf::Contains{"nemají stejnou tloušťku"});  // section 2 is still empty
    d.Calculate();
    vbf::ui::click(d.cmdOK);
  });
  p.txtNumber[2].setFocus();
  p.AuxiliaryCalculation();
  EXPECT_EQ(p.txtNumber[2].text(), "0,025");  // 0.04 (2.5/3.17)²
  host.onModal("frmDeltaU", [this](vbf::Form& f) {
    auto& d = dynamic_cast<calculators::frmDeltaU&>(f);
    host.onProcess("http://blog.kalorin.invalid/*", [](const std::vector<std::string>&) { return true; });
    vbf::ui::chooseTab(d.SSTab1, 2);
    vbf::ui::click(d.chkChi);
    vbf::ui::click(d.cmdBlog);
    ASSERT_FALSE(host.processes().empty());
    EXPECT_EQ(host.processes().back().argv,
              std::vector<std::string>{
                  "http://blog.kalorin.invalid/stavebni-fyzika/article/zohledneni-hmozdinek-etics-ve-vypoctu/"});
    vbf::ui::click(d.cmdZrusit);
  });
  p.AuxiliaryCalculation();
  EXPECT_EQ(p.txtNumber[2].text(), "0,025");
  ASSERT_TRUE(p.unload());
}

// The surface-resistance calculator starts on the focused side and hands over its result as shown
// with four decimals, which the field then rounds to three.
TEST_F(ConstructionTypePageTest, TheSurfaceResistanceCalculatorFillsTheFocusedSide) {
  builder.add<rec::CompositionRecordLayout>(Wall("Stěna", 0.1f));
  auto& p = Open();
  struct Case { int side; const char* emissivity; const char* opened; const char* field; };
  // 1/(5.7135·0.9 + 5) = 0.0986; 1/(5.7135·0.5423 + 5) = 0.12348 -> "0,1235" -> 0.124 (not 0.123).
  for (const Case& c : {Case{0, "0,90", "0 20,00", "0,099"}, Case{0, "0,5423", "0 20,00", "0,124"},
                        Case{1, "0,90", "1 0,00", "0,041"}}) {
    p.txtNumber[c.side].setEnabled(true);
    ASSERT_TRUE(p.txtNumber[c.side].setFocus());
    std::string opened;
    host.onModal("frmPrestup", [&](vbf::Form& f) {
      auto& d = dynamic_cast<calculators::frmPrestup&>(f);
      opened = std::string(d.optTyp[1].value() ? "1 " : "0 ") + d.txtNumber[0].text();
      d.txtNumber[1].setText(c.emissivity);
      vbf::ui::click(d.cmdOK);
    });
    p.AuxiliaryCalculation();
    EXPECT_EQ(opened, c.opened);
    EXPECT_EQ(p.txtNumber[c.side].text(), c.field) << c.emissivity;
  }
  // Storno changes nothing; the calculator opens where the placement setting puts dialogs.
  vbf::Form mainWindow(rt, "MDIKalorin");
  mainWindow.setLeft(600), mainWindow.setTop(450);
  state.mainWindow = &mainWindow;
  state.options.FormPositionMode = 1;
  host.onModal("frmPrestup", [](vbf::Form& f) {
    EXPECT_EQ(f.left(), 600);
    EXPECT_EQ(f.top(), 450);
    vbf::ui::click(dynamic_cast<calculators::frmPrestup&>(f).cmdZrusit);
  });
  p.AuxiliaryCalculation();
  state.mainWindow = nullptr;
  EXPECT_EQ(p.txtNumber[1].text(), "0,041");
  ASSERT_TRUE(p.unload());
}

TEST_F(ConstructionTypePageTest, ReversingAndMovingRowsKeepEachRowWhole) {
  auto wall = Wall("Stěna", 0.1f);
  wall.set_i16("Nezapocitat", 1, 0);
  builder.add<rec::CompositionRecordLayout>(wall);
  auto& p = Open();
  p.ReverseLayers();
  EXPECT_EQ(p.txtNazev[0].text(), "Tepelná izolace");
  EXPECT_EQ(p.chkU[1].value(), 0);  // the uncounted masonry moved to row 2 with its mark
  EXPECT_EQ(Types()[0].text("NazevVrstvy", 1), "Zdivo");
  EXPECT_FLOAT_EQ(Types()[0].f32("Mi", 1), 5.0f);
  p.cmdUpw[1].Click();
  EXPECT_EQ(p.txtNazev[0].text(), "Zdivo");
  EXPECT_EQ(Types()[0], wall);
  ASSERT_TRUE(p.unload());
}

TEST_F(ConstructionTypePageTest, ReversingTurnsTheEmptyRowsBetweenUsedOnesAndIgnoresARowWithOnlyANote) {
  auto wall = Wall("Stěna", 0.1f);
  // Row 5 holds a layer by its name alone; rows 3 and 4 are empty; row 7 has only a colour and a note.
  wall.set_text("NazevVrstvy", "Omítka", 4);
  wall.set_i32("Barva", 0x00FF00, 6);
  wall.set_text("BarvaPopis", "jen poznámka", 6);
  builder.add<rec::CompositionRecordLayout>(wall);
  auto& p = Open();
  p.ReverseLayers();
  const auto turned = Types()[0];
  const std::pair<std::size_t, const char*> rows[] = {{0, "Omítka"}, {1, ""}, {2, ""}, {3, "Tepelná izolace"}, {4, "Zdivo"}};
  for (const auto& [slot, name] : rows) {
    EXPECT_EQ(p.txtNazev[static_cast<int>(slot)].text(), name) << slot;
    EXPECT_EQ(platform::text::trim_blanks(turned.text("NazevVrstvy", slot)), name) << slot;
  }
  EXPECT_FLOAT_EQ(turned.f32("Mi", 4), 5.0f);  // the masonry's hidden value went with it
  EXPECT_EQ(turned.text("BarvaPopis", 6), wall.text("BarvaPopis", 6));  // row 7 is not part of the turn
  EXPECT_EQ(turned.i32("Barva", 6), 0x00FF00);
  p.ReverseLayers();
  EXPECT_EQ(Types()[0], wall);
  ASSERT_TRUE(p.unload());
}

TEST_F(ConstructionTypePageTest, RenamingAUsedTypeRewritesEveryReference) {
  builder.add<rec::CompositionRecordLayout>(Wall("Stěna", 0.1f));
  builder.add_to_zone<rec::OpaqueRecordLayout>(1).set_text("TypeName", "stěna ");
  auto& floor = builder.add_to_zone<rec::FloorRecordLayout>(1);
  floor.set_text("CompositionName", "Jiná");
  floor.set_text("WallCompositionName", "STĚNA");  // renamed whatever the floor kind
  auto& space = builder.add_to_zone<rec::UnheatedSpaceRecordLayout>(2);
  space.set_text("OpaqueName_i", "Stěna", 9);
  space.set_text("OpaqueName_e", "Stěna", 0);
  space.set_text("ApproxTypeName", "Stěna");
  builder.add<rec::ZoneLinkRecordLayout>().set_text("ConstructionName", "Stěna", 4);
  builder.add_to_zone<rec::SolarConstructionRecordLayout>(3).set_text("TypeName", "Stěna");
  builder.write();
  for (const char* suffix : {"ZIP", "STN"})
    std::ofstream(rec::task_file_path(builder.base(), suffix), std::ios::binary) << std::string(3676, 'x');
  auto& p = Open();
  EXPECT_EQ(p.txtString.locked(), true);  // a used type is renamed by the button only
  p.RenameType("Obvodová stěna");
  EXPECT_EQ(p.txtString.text(), "Obvodová stěna");
  EXPECT_EQ(Types()[0].text("Nazev"), "Obvodová stěna");
  const auto base = builder.base();
  const auto read = [&](auto layout, char letter, int zone) {
    using L = decltype(layout);
    auto file = rec::RecordFile::open(rec::zone_file_path(base, letter, zone), L::kLength, rec::RecordFile::Mode::ReadOnly);
    return *file->template read_record<L>(1);
  };
  EXPECT_EQ(read(rec::OpaqueRecordLayout{}, 'S', 1).text("TypeName"), "Obvodová stěna");
  EXPECT_EQ(read(rec::FloorRecordLayout{}, 'P', 1).text("WallCompositionName"), "Obvodová stěna");
  EXPECT_EQ(read(rec::FloorRecordLayout{}, 'P', 1).text("CompositionName"), "Jiná");
  const auto z = read(rec::UnheatedSpaceRecordLayout{}, 'Z', 2);
  EXPECT_EQ(z.text("OpaqueName_i", 9), "Obvodová stěna");
  EXPECT_EQ(z.text("OpaqueName_e", 0), "Obvodová stěna");
  EXPECT_EQ(z.text("ApproxTypeName"), "Obvodová stěna");
  EXPECT_EQ(read(rec::SolarConstructionRecordLayout{}, 'T', 3).text("TypeName"), "Obvodová stěna");
  auto links = rec::RecordFile::open(rec::task_file_path(base, "DT3"), rec::ZoneLinkRecordLayout::kLength,
                                     rec::RecordFile::Mode::ReadOnly);
  EXPECT_EQ(links->read_record<rec::ZoneLinkRecordLayout>(1)->text("ConstructionName", 4), "Obvodová stěna");
  for (const char* suffix : {"ZIP", "STN"}) {
    std::ifstream in(rec::task_file_path(base, suffix), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(bytes, std::string(3676, 'x')) << suffix;
  }
  ASSERT_TRUE(p.unload());
}

}  // namespace
}  // namespace pages

namespace pages {
namespace {

TEST_F(ConstructionTypePageTest, ATaperedLayerKeepsItsPartsInTheRecord) {
  builder.add<rec::CompositionRecordLayout>(Wall("Střecha", 0.1f));
  auto& p = Open();
  vbf::ui::click(p.txtD[1]);
  host.onModal("frmTaper1", [this](vbf::Form& d) {
    auto& layer = dynamic_cast<constructiontypes::frmTaper1&>(d);
    EXPECT_EQ(layer.lstCP.listCount(), 0);
    host.onModal("frmTaper2", [](vbf::Form& d2) {
      auto& part = dynamic_cast<constructiontypes::frmTaper2&>(d2);
      for (const auto& [field, text] : {std::pair{0, "10"}, {1, "5"}, {2, "0,05"}, {3, "0,2"}})
        part.txtNumber[field].setText(text);
      vbf::ui::click(part.cmdOK);
    });
    vbf::ui::click(layer.cmdAdd);
    vbf::ui::click(layer.cmdOK);
  });
  p.AuxiliaryCalculation();
  EXPECT_EQ(p.txtD[1].text(), "0,126");
  EXPECT_EQ(p.txtLambda[1].text(), "0,040");
  EXPECT_EQ(p.txtD[1].backColor(), vbf::Color{0xECE5DB});  // marked as the tapered layer's result
  host.onModal("frmTaper1", [](vbf::Form& d) {
    auto& layer = dynamic_cast<constructiontypes::frmTaper1&>(d);
    EXPECT_EQ(layer.lstCP.listCount(), 1);  // the stored part comes back
    EXPECT_EQ(layer.lstCM.list(0), "0,126");
    vbf::ui::click(layer.cmdOK);
  });
  p.AuxiliaryCalculation();
  ASSERT_TRUE(p.unload());
  const auto stored = Types();
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].i16("VypL_Volby2", rec::at_layer(1, 5)), -1);  // the mark the protocols read
  EXPECT_FLOAT_EQ(stored[0].f32("Spad1", rec::at_layer(1, 0)), 50.0f);
  EXPECT_NEAR(stored[0].f32("D", 1), 0.126f, 1e-6);

  // Storno forgets the parts and keeps the row.
  auto& again = Open(false);
  vbf::ui::click(again.txtD[1]);
  host.onModal("frmTaper1", [](vbf::Form& d) { vbf::ui::click(dynamic_cast<constructiontypes::frmTaper1&>(d).cmdZrusit); });
  again.AuxiliaryCalculation();
  EXPECT_EQ(again.txtD[1].text(), "0,1260");
  EXPECT_EQ(again.txtD[1].backColor(), vbf::Color{0x80000005});
  ASSERT_TRUE(again.unload());
  EXPECT_EQ(Types()[0].i16("VypL_Volby2", rec::at_layer(1, 5)), 0);
  EXPECT_FLOAT_EQ(Types()[0].f32("Spad1", rec::at_layer(1, 0)), 0.0f);
}

// Both tapered-layer dialogs open where the placement setting puts dialogs, the partial area's too.
TEST_F(ConstructionTypePageTest, TheTaperedLayerDialogsAreBothPlaced) {
  builder.add<rec::CompositionRecordLayout>(Wall("Střecha", 0.1f));
  auto& p = Open();
  vbf::Form mainWindow(rt, "MDIKalorin");
  mainWindow.setLeft(600), mainWindow.setTop(450);
  state.mainWindow = &mainWindow;
  state.options.FormPositionMode = 1;
  vbf::ui::click(p.txtD[1]);
  std::vector<std::string> places;
  host.onModal("frmTaper1", [&](vbf::Form& d) {
    places.push_back(std::to_string(std::lround(d.left())) + " " + std::to_string(std::lround(d.top())));
    host.onModal("frmTaper2", [&](vbf::Form& d2) {
      places.push_back(std::to_string(std::lround(d2.left())) + " " + std::to_string(std::lround(d2.top())));
      vbf::ui::click(dynamic_cast<constructiontypes::frmTaper2&>(d2).cmdZrusit);
    });
    auto& layer = dynamic_cast<constructiontypes::frmTaper1&>(d);
    vbf::ui::click(layer.cmdAdd);
    vbf::ui::click(layer.cmdZrusit);
  });
  p.AuxiliaryCalculation();
  state.mainWindow = nullptr;
  EXPECT_EQ(places, (std::vector<std::string>{"600 450", "600 450"}));
  ASSERT_TRUE(p.unload());
}

// Only complete parts (all three values positive) come back into the dialog, in order without gaps; a
// marked row without any opens the dialog with empty lists and nothing selected.
TEST_F(ConstructionTypePageTest, OnlyCompleteStoredPartsOpenInTheTaperedLayerDialog) {
  auto wall = Wall("Střecha", 0.1f);
  wall.set_i16("VypL_Volby2", -1, rec::at_layer(1, 5));
  wall.set_i16("VypL_Volby2", -1, rec::at_layer(0, 5));
  const float parts[][3] = {{4, 0.1f, 0.04f}, {5, 0, 0.04f}, {6, 0.2f, 0.05f}};
  for (std::size_t j = 0; j < 3; ++j) {
    wall.set_f32("Spad1", parts[j][0], rec::at_layer(1, j));
    wall.set_f32("Spad2", parts[j][1], rec::at_layer(1, j));
    wall.set_f32("Spad3", parts[j][2], rec::at_layer(1, j));
  }
  wall.set_f32("Spad1", 7, rec::at_layer(0, 0));  // row 0: one incomplete part only
  builder.add<rec::CompositionRecordLayout>(wall);
  frmFilebox22* p = &Open();
  struct Case {
    int row;
    std::vector<std::string> areas;
    int selected;
  };
  for (const Case& c : {Case{1, {"4,000", "6,000"}, 0}, Case{0, {}, -1}}) {
    vbf::ui::click(p->txtD[c.row]);
    bool shown = false;
    host.onModal("frmTaper1", [&](vbf::Form& d) {
      auto& layer = dynamic_cast<constructiontypes::frmTaper1&>(d);
      shown = true;
      std::vector<std::string> areas;
      for (int i = 0; i < layer.lstCP.listCount(); ++i) areas.push_back(layer.lstCP.list(i));
      EXPECT_EQ(areas, c.areas) << "row " << c.row;
      EXPECT_EQ(layer.lstCP.listIndex(), c.selected) << "row " << c.row;
      EXPECT_EQ(layer.lstNM.listIndex(), c.selected) << "row " << c.row;
      vbf::ui::closeBox(layer);
    });
    p->AuxiliaryCalculation();
    EXPECT_TRUE(shown) << "row " << c.row;
    EXPECT_EQ(p->txtD[c.row].backColor(), vbf::Color{0x80000005}) << "row " << c.row;  // the mark went with Storno
    ASSERT_TRUE(p->unload());
    EXPECT_EQ(Types()[0].i16("VypL_Volby2", rec::at_layer(static_cast<std::size_t>(c.row), 5)), 0);
    p = &Open(false);
  }
}

// More than 20 partial areas: the result comes from all of them, the record keeps the first 20 and the
// user is told once.
TEST_F(ConstructionTypePageTest, ATaperedLayerOfMoreThanTwentyPartsKeepsTheFirstTwenty) {
  builder.add<rec::CompositionRecordLayout>(Wall("Střecha", 0.1f));
  auto& p = Open();
  vbf::ui::click(p.txtD[1]);
  host.onModal("frmTaper1", [](vbf::Form& d) {
    auto& layer = dynamic_cast<constructiontypes::frmTaper1&>(d);
    for (int i = 0; i < 20; ++i) layer.appendPart({1, 0.1f, 0.04f});
    layer.appendPart({1, 0.31f, 0.04f});  // the 21st raises the mean resistance from 2.5 to 2.75
    vbf::ui::click(layer.cmdOK);
  });
  host.expectMsgBox(vbf::Contains("Uložit lze maximálně 20 dílčích částí plochy konstrukce."), vbf::MsgResult::OK);
  p.AuxiliaryCalculation();
  host.verifyDone();
  EXPECT_EQ(p.txtD[1].text(), "0,110");
  ASSERT_TRUE(p.unload());
  const auto stored = Types()[0];
  EXPECT_EQ(stored.i16("VypL_Volby2", rec::at_layer(1, 5)), -1);
  for (std::size_t j = 0; j < 20; ++j) EXPECT_FLOAT_EQ(stored.f32("Spad2", rec::at_layer(1, j)), 0.1f) << j;
}

// A thickness from the tapered-layer calculation keeps its mark while it stands; typed over, the field
// is an ordinary one again, and looks it at once.
TEST_F(ConstructionTypePageTest, AnEditedTaperedThicknessLosesItsMarkAndItsColour) {
  builder.add<rec::CompositionRecordLayout>(Wall("Střecha", 0.1f));
  auto& p = Open();
  vbf::ui::click(p.txtD[1]);
  host.onModal("frmTaper1", [this](vbf::Form& d) {
    auto& layer = dynamic_cast<constructiontypes::frmTaper1&>(d);
    host.onModal("frmTaper2", [](vbf::Form& d2) {
      auto& part = dynamic_cast<constructiontypes::frmTaper2&>(d2);
      for (const auto& [field, text] : {std::pair{0, "10"}, {1, "5"}, {2, "0,05"}, {3, "0,2"}})
        part.txtNumber[field].setText(text);
      vbf::ui::click(part.cmdOK);
    });
    vbf::ui::click(layer.cmdAdd);
    vbf::ui::click(layer.cmdOK);
  });
  p.AuxiliaryCalculation();
  ASSERT_EQ(p.txtD[1].backColor(), vbf::Color{0xECE5DB});
  p.txtD[1].LostFocus();  // left as it came
  EXPECT_EQ(p.txtD[1].backColor(), vbf::Color{0xECE5DB});
  p.txtD[1].setText("0,2");
  p.txtD[1].LostFocus();
  EXPECT_EQ(p.txtD[1].text(), "0,2000");
  EXPECT_EQ(p.txtD[1].backColor(), vbf::Color{0x80000005});
  ASSERT_TRUE(p.unload());
  EXPECT_EQ(Types()[0].i16("VypL_Volby2", rec::at_layer(1, 5)), 0);
}

}  // namespace
}  // namespace pages

namespace pages {
namespace {

TEST_F(ConstructionTypePageTest, LayerRowsAreCutCopiedAndInsertedWithTheirValues) {
  auto wall = Wall("Stěna", 0.1f);
  wall.set_i32("Barva", 0x0000FF, 1);  // the insulation's fill goes with its row
  wall.set_f32("Spad1", 7.0f, rec::at_layer(1, 3));
  builder.add<rec::CompositionRecordLayout>(wall);
  auto& p = Open();
  auto names = [&p] {
    std::string out;
    for (int i = 0; i < 4; ++i) out += p.txtNazev[i].text() + "|";
    return out;
  };
  vbf::ui::click(p.txtNazev[1]);
  auto& edit = p.skeleton().mnuUpravyItem;
  EXPECT_TRUE(edit[7].enabled());
  vbf::ui::menu(edit[7]);  // cut the insulation
  EXPECT_EQ(names(), "Zdivo||||");
  p.setCurrentLayerRow(1);
  host.onModal("frmVlozRadku", [](vbf::Form& d) { vbf::ui::closeBox(d); });
  vbf::ui::menu(edit[9]);  // from the clipboard, asked where; closed without an answer: nothing inserted
  EXPECT_EQ(names(), "Zdivo||||");
  host.onModal("frmVlozRadku", [](vbf::Form& d) { vbf::ui::click(d.ctl<vbf::CommandButton>("cmdOK")); });
  p.setCurrentLayerRow(1);
  vbf::ui::menu(edit[9]);
  EXPECT_EQ(names(), "Tepelná izolace|Zdivo|||");
  p.cmdDown[0].Click();
  EXPECT_EQ(names(), "Zdivo|Tepelná izolace|||");
  p.setCurrentLayerRow(2);
  p.InsertLayerRow(false, true, false);  // an empty row after the insulation
  EXPECT_EQ(names(), "Zdivo|Tepelná izolace|||");
  EXPECT_EQ(p.txtD[2].text(), "0,0000");
  ASSERT_TRUE(p.unload());
  const auto r = Types()[0];
  EXPECT_EQ(r.i32("Barva", 1), 0x0000FF);
  EXPECT_FLOAT_EQ(r.f32("Spad1", rec::at_layer(1, 3)), 7.0f);
  EXPECT_EQ(r.i32("Barva", 2), rec::kNoFillColour);
  EXPECT_EQ(r.i16("Nezapocitat", 2), 0);
}

TEST_F(ConstructionTypePageTest, InsertingFromAnEmptyClipboardOnlyBeeps) {
  builder.add<rec::CompositionRecordLayout>(Wall("Stěna", 0.1f));
  auto& p = Open();
  const int beeps = host.beeps();
  p.setCurrentLayerRow(1);
  p.InsertLayerRow(true, true, false);
  EXPECT_EQ(host.beeps(), beeps + 1);
  EXPECT_EQ(p.txtNazev[1].text(), "Tepelná izolace");
}

}  // namespace
}  // namespace pages

namespace pages {
namespace {

TEST_F(ConstructionTypePageTest, ALayerTakesAColourAndANote) {
  auto wall = Wall("Stěna", 0.1f);
  wall.set_i32("Barva", constructiontypes::kLayerPalette[5], 1);
  builder.add<rec::CompositionRecordLayout>(wall);
  auto& p = Open();
  EXPECT_EQ(p.Flood[1].backColor(), vbf::Color{0x800080});
  host.onModal("frmColor", [this](vbf::Form& d) {
    auto& dialog = dynamic_cast<constructiontypes::frmColor&>(d);
    EXPECT_TRUE(dialog.optBarva[5].value());  // palette 5, shown lighter
    EXPECT_EQ(dialog.optBarva[5].backColor(), vbf::Color{0xC000C0});
    vbf::ui::click(dialog.optBarva[12]);
    vbf::ui::click(dialog.Text1);
    dialog.Text1.setText("ETICS, lepeno a kotveno hmoždinkami");  // pasted with a comma
    host.expectMsgBox(vbf::Contains("Název nesmí obsahovat čárku!"), vbf::MsgResult::OK);
    vbf::ui::click(dialog.cmdOK);
  });
  p.Flood[1].Click();
  EXPECT_EQ(p.Flood[1].toolTipText(), "ETICS");
  host.onModal("frmColor", [](vbf::Form& d) {
    auto& dialog = dynamic_cast<constructiontypes::frmColor&>(d);
    vbf::ui::click(dialog.optBarva[3]);
    vbf::ui::key(dialog, vbf::key::Escape);  // Storno: nothing changes
  });
  p.Flood[1].Click();
  EXPECT_EQ(p.Flood[1].toolTipText(), "ETICS");
  // Typed separators only beep; a long note is cut to 30 characters when the field is left.
  host.onModal("frmColor", [this](vbf::Form& d) {
    auto& dialog = dynamic_cast<constructiontypes::frmColor&>(d);
    vbf::ui::click(dialog.Text1);
    dialog.Text1.setText("");
    const int beeps = host.beeps();
    vbf::ui::type(dialog.Text1, "a,b.c\\d/e:f");
    EXPECT_EQ(host.beeps(), beeps + 5);
    EXPECT_EQ(dialog.Text1.text(), "abcdef");
    dialog.Text1.setText("  Minerální vlna, lamely kolmé k povrchu  ");
    host.expectMsgBox(vbf::Contains("Název nesmí obsahovat čárku!"), vbf::MsgResult::OK);
    vbf::ui::click(dialog.optBarva[12]);
    EXPECT_EQ(dialog.Text1.text(), "Minerální vlna");
    // Not left before OK: the page trims and cuts it itself.
    dialog.Text1.setText("Žulový obklad lepený do tmele a kotvený.");  // 40 characters
    vbf::ui::click(dialog.cmdOK);
  });
  p.Flood[1].Click();
  EXPECT_EQ(p.Flood[1].toolTipText(), "Žulový obklad lepený do tmele ");
  vbf::ui::click(p.chkVrstva[1]);  // not a layer: the bar shows the button face
  EXPECT_EQ(p.Flood[1].backColor(), vbf::Color{0x8000000F});
  vbf::ui::click(p.chkVrstva[1]);
  ASSERT_TRUE(p.unload());
  EXPECT_EQ(Types()[0].i32("Barva", 1), constructiontypes::kLayerPalette[12]);
  EXPECT_EQ(Types()[0].text("BarvaPopis", 1), "Žulový obklad lepený do tmele");
  EXPECT_EQ(constructiontypes::SwatchOfColour(rec::kNoFillColour), 15);
}

}  // namespace
}  // namespace pages

namespace pages {
namespace {

// A blank form added at the end leaves the line of the type shown before as it was, so the new
// form's empty name clashes with nothing.
TEST_F(ConstructionTypePageTest, ANewFormAtTheEndKeepsThePreviousLineAndRaisesNoNameWarning) {
  builder.add<rec::CompositionRecordLayout>(Wall("Obvodová stěna", 0.1f));
  auto& p = Open();
  host.expectMsgBox(vbf::Contains("Jste na konci"), vbf::MsgResult::Yes);
  vbf::ui::click(p.skeleton().ToolNext);
  host.idle();
  ASSERT_EQ(p.CurrentForm(), 2);
  EXPECT_EQ(p.skeleton().list.item(1).text, " Obvodová stěna");
  EXPECT_FALSE(p.lblWarn.visible());
  ASSERT_TRUE(p.txtString.setFocus());
  EXPECT_FALSE(p.lblWarn.visible());
}

// A name left empty takes the form's default name; one left with blanks around it loses them.
TEST_F(ConstructionTypePageTest, AnEmptyNameLeftTakesTheDefaultName) {
  builder.add<rec::CompositionRecordLayout>(Wall("Stěna", 0.1f));
  builder.add<rec::CompositionRecordLayout>(Wall("Střecha", 0.2f));
  auto& p = Open();
  p.GoToNextForm();
  ASSERT_EQ(p.CurrentForm(), 2);
  ASSERT_TRUE(p.txtString.setFocus());
  p.txtString.setText("   ");
  p.txtString.LostFocus();
  EXPECT_EQ(p.txtString.text(), "2. konstrukce");
  EXPECT_EQ(p.skeleton().list.item(2).text, " 2. konstrukce");
  p.txtString.setText("  Střecha plochá ");
  p.txtString.LostFocus();
  EXPECT_EQ(p.txtString.text(), "Střecha plochá");
  ASSERT_TRUE(p.unload());
}

TEST_F(ConstructionTypePageTest, ATypeInUseIsNeitherDeletedNorCleared) {
  builder.add<rec::ZoneRecordLayout>().set_f32("Tim", 20.0f);
  builder.add<rec::CompositionRecordLayout>(Wall("Stěna", 0.1f));
  builder.add<rec::CompositionRecordLayout>(Wall("Střecha", 0.2f));
  builder.add_to_zone<rec::OpaqueRecordLayout>(1).set_text("TypeName", "Střecha");
  auto& p = Open();
  EXPECT_EQ(p.txtNazev[3].tag(), "471");
  EXPECT_EQ(p.txtNumber[3].tag(), "805");
  p.GoToNextForm();
  host.expectMsgBox(vbf::Title("Upozornění"),
                    vbf::Contains("Typ konstrukce na formuláři č. 2 nelze vymazat - je použit v obálce budovy.\r\n"
                                  "Pokud chcete skladbu vymazat"),
                    vbf::MsgResult::OK);
  const std::string stored_layer = Wall("Střecha", 0.2f).text("NazevVrstvy", 0);
  vbf::ui::type(p.txtNazev[0], "Jiná vrstva");
  p.DeleteCurrentFormAsk();
  EXPECT_EQ(p.txtString.text(), "Střecha");
  EXPECT_EQ(Types()[1].text("NazevVrstvy", 0), stored_layer);  // the refusal stores nothing
  p.txtNazev[0].setText(stored_layer);
  host.expectMsgBox(vbf::Contains("Typ konstrukce na formuláři č. 2 nelze vymazat"), vbf::MsgResult::OK);
  vbf::ui::menu(p.skeleton().mnuClearForm);  // the form menu's clearing is refused too
  EXPECT_EQ(p.txtNazev[0].text(), Wall("Střecha", 0.2f).text("NazevVrstvy", 0));
  p.ClearSingleForm();
  EXPECT_EQ(p.txtString.text(), "Střecha");
  // A copy of the used type is a new type that no construction names yet: renamed and free to delete.
  p.AddFormFromToolbar("Copy");
  ASSERT_EQ(Types().size(), 3u);
  EXPECT_EQ(Types()[1].i16("Pouzito"), 1);
  EXPECT_EQ(std::string(platform::text::trim_blanks(Types()[2].text("Nazev"))), "Střecha (kopie)");
  EXPECT_EQ(Types()[2].i16("Pouzito"), 0);
  EXPECT_EQ(p.CurrentForm(), 3);
  EXPECT_EQ(p.chkUsed.value(), 0);
}

}  // namespace
}  // namespace pages

namespace pages {
namespace {

TEST_F(ConstructionTypePageTest, AnAirLayerFromTheConductivityCalculatorKeepsItsInputs) {
  builder.add<rec::CompositionRecordLayout>(Wall("Stěna", 0.1f));
  auto& p = Open();
  vbf::ui::click(p.txtLambda[1]);
  std::string result_lambda;
  host.onModal("frmVzduch", [&result_lambda](vbf::Form& d) {
    auto& v = dynamic_cast<layerconductivity::frmVzduch&>(d);
    EXPECT_EQ(v.txtNumber[0].text(), "0,1000");   // the row's thickness
    EXPECT_EQ(v.txtNazev[6].text(), "Zdivo");  // the row above for the double-skin anchors
    EXPECT_EQ(v.txtLa[16].text(), "0,32");     // 1 / (0.13 + 0.5 + 2.5 + 0.04)
    v.SSTab3.setTab(0);
    v.txtNumber[0].setText("0,05");
    vbf::ui::click(v.cmdOK);
    result_lambda = v.txtLambda.text();
  });
  p.AuxiliaryCalculation();
  ASSERT_NE(result_lambda, "-100");
  EXPECT_EQ(p.txtLambda[1].text(), result_lambda);
  EXPECT_EQ(p.txtD[1].text(), "0,0500");
  EXPECT_EQ(p.txtLambda[1].backColor(), vbf::Color{0xECE5DB});
  host.onModal("frmVzduch", [](vbf::Form& d) {
    auto& v = dynamic_cast<layerconductivity::frmVzduch&>(d);
    EXPECT_EQ(v.SSTab3.tab(), 0);
    EXPECT_EQ(v.txtNumber[0].text(), "0,05");  // the stored input wins
    vbf::ui::click(v.cmdZrusit);
  });
  p.AuxiliaryCalculation();
  EXPECT_EQ(p.txtLambda[1].text(), result_lambda);  // Storno keeps the value and drops the mark
  EXPECT_EQ(p.txtLambda[1].backColor(), vbf::Color{0x80000005});
  ASSERT_TRUE(p.unload());
  EXPECT_EQ(Types()[0].i16("VypL_Volby", rec::at_layer(1, 0)), 0);
}

// A non-uniform layer takes the thickness, heat capacity and density of the dialog; on the next opening
// its tab comes back with its inputs (a long name cut to the record's width) while the air-layer tab
// shows the row as it is now.
TEST_F(ConstructionTypePageTest, ANonUniformLayerComesBackOnItsTab) {
  builder.add<rec::CompositionRecordLayout>(Wall("Stěna", 0.1f));
  auto& p = Open();
  vbf::ui::click(p.txtLambda[1]);
  const std::string name(40, 'N');
  std::string lambda, c, rho;
  host.onModal("frmVzduch", [&](vbf::Form& d) {
    auto& v = dynamic_cast<layerconductivity::frmVzduch&>(d);
    v.SSTab3.setTab(1);
    v.txtNazev[0].setText(name);
    v.txtD[0].setText("0,12");
    v.txtD[1].setText("0,6");   // spacing of the second material
    v.txtD[2].setText("0,05");  // its width
    v.txtLa[0].setText("0,04");
    v.txtC[0].setText("1270");
    v.txtRo[0].setText("30");
    v.txtLa[1].setText("0,13");
    v.txtC[1].setText("1600");
    v.txtRo[1].setText("500");
    vbf::ui::click(v.cmdOK);
    lambda = v.txtLambda.text();
    c = v.txtCVysl.text();
    rho = v.txtRoVysl.text();
  });
  p.AuxiliaryCalculation();
  ASSERT_NE(lambda, "-100");
  EXPECT_EQ(p.txtLambda[1].text(), lambda);
  EXPECT_EQ(p.txtD[1].text(), "0,1200");
  EXPECT_EQ(p.txtC[1].text(), c);
  EXPECT_EQ(p.txtRo[1].text(), rho);
  host.onModal("frmVzduch", [&](vbf::Form& d) {
    auto& v = dynamic_cast<layerconductivity::frmVzduch&>(d);
    EXPECT_EQ(v.SSTab3.tab(), 1);
    EXPECT_EQ(v.txtNazev[0].text(), name.substr(0, 30));
    EXPECT_EQ(v.txtD[2].text(), "0,05");
    EXPECT_EQ(v.txtC[1].text(), "1600");
    EXPECT_EQ(v.txtNumber[0].text(), p.txtD[1].text());  // the air-layer tab: the row as it is now
    vbf::ui::click(v.cmdZrusit);
  });
  p.AuxiliaryCalculation();
  EXPECT_EQ(p.txtD[1].text(), "0,1200");  // Storno changes no value of the row
}

}  // namespace
}  // namespace pages

namespace pages {
namespace {

TEST_F(ConstructionTypePageTest, ValuesOutsideTheirLimitsAreMarkedOnLeaving) {
  InstallCatalogues();
  auto wall = Wall("Stěna", 0.1f);
  wall.set_text("NazevVrstvy", "Vzduchová mezera", 1);
  builder.add<rec::CompositionRecordLayout>(wall);
  builder.add<rec::CompositionRecordLayout>(Wall("Střecha", 0.2f));
  auto& p = Open();
  const vbf::Twips full = p.txtD[0].width();
  vbf::ui::type(p.txtD[0], "12");
  vbf::ui::click(p.txtNazev[0]);
  EXPECT_EQ(p.txtD[0].text(), "10,0000");
  EXPECT_TRUE(p.cmdD[0].visible());
  EXPECT_EQ(p.txtD[0].width(), full - 135);
  host.expectMsgBox(vbf::Contains("tloušťky vrstvy  leží mimo běžné fyzikální meze:  ( 0,0001 ; 1 )."),
                    vbf::MsgResult::OK);
  vbf::ui::click(p.cmdD[0]);
  EXPECT_FALSE(p.cmdD[0].visible());
  EXPECT_EQ(p.txtD[0].width(), full);

  // An air layer whose thickness is not one of the catalogue's gets the advice.
  vbf::ui::type(p.txtD[1], "0,04");
  EXPECT_TRUE(p.cmdD[0].visible());  // the marker's click gave the focus back to the field, left again
  vbf::ui::type(p.txtLambda[1], "0,25");
  vbf::ui::click(p.txtNazev[1]);
  EXPECT_TRUE(p.infLambda[1].visible());
  vbf::ui::type(p.txtD[1], "0,05");
  vbf::ui::type(p.txtLambda[1], "0,25");
  vbf::ui::click(p.txtNazev[1]);
  EXPECT_FALSE(p.infLambda[1].visible());
  EXPECT_FALSE(p.cmdLambda[1].visible());  // 0.25 lies inside 0.01..1000

  // The emissivity is kept inside 0.1..0.9.
  vbf::ui::type(p.txtNumber[3], "1");
  vbf::ui::click(p.txtNazev[0]);
  EXPECT_EQ(p.txtNumber[3].text(), "0,9");
  vbf::ui::type(p.txtNumber[3], "0");
  vbf::ui::click(p.txtNazev[0]);
  EXPECT_EQ(p.txtNumber[3].text(), "0,1");
  // A directly entered U above 10 is marked too.
  p.Combo3.setListIndex(1);
  vbf::ui::type(p.txtU, "12");
  vbf::ui::click(p.txtNumber[3]);
  EXPECT_TRUE(p.cmdU.visible());
  p.Combo3.setListIndex(0);
  p.GoToNextForm();  // showing a form removes every mark
  EXPECT_FALSE(p.cmdD[0].visible());
  EXPECT_FALSE(p.cmdU.visible());
}

// Each marker's click warns with its own quantity and limits, then hands the full-width field back.
TEST_F(ConstructionTypePageTest, AMarkerClickWarnsWithItsQuantityAndLimits) {
  InstallCatalogues();
  builder.add<rec::CompositionRecordLayout>(Wall("Stěna", 0.1f));
  auto& p = Open();
  struct Case {
    vbf::TextBox& box;
    vbf::CommandButton& marker;
    const char* typed;
    const char* warning;
  };
  const Case cases[] = {
      {p.txtLambda[0], p.cmdLambda[0], "0,005", "součinitele tep. vodivosti  leží mimo běžné fyzikální meze:  ( 0,01 ; 1000 )."},
      {p.txtRo[0], p.cmdRo[0], "0,5", "objemové hmotnosti  leží mimo běžné fyzikální meze:  ( 1 ; 10000 )."},
      {p.txtNumber[2], p.cmdNumber[2], "12", "přirážky na vliv tepelných mostů  leží mimo běžné fyzikální meze:  ( 0 ; 10 )."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const vbf::Twips full = c.box.width();
    vbf::ui::type(c.box, c.typed);
    vbf::ui::click(p.txtNazev[1]);
    ASSERT_TRUE(c.marker.visible());
    host.expectMsgBox(vbf::Contains(c.warning), vbf::MsgResult::OK);
    vbf::ui::click(c.marker);
    EXPECT_FALSE(c.marker.visible());
    EXPECT_EQ(c.box.width(), full);
  }
  // A limit itself lies inside: no marker.
  vbf::ui::type(p.txtLambda[0], "0,01");
  vbf::ui::click(p.txtNazev[1]);
  EXPECT_FALSE(p.cmdLambda[0].visible());
}

// A row taken out of the composition keeps its values in the controls and the record; it only stops
// counting, its row commands go dark and its warning marker goes with the field's narrowing.
TEST_F(ConstructionTypePageTest, ARowTakenOutKeepsItsValuesAndStopsCounting) {
  InstallCatalogues();
  builder.add<rec::CompositionRecordLayout>(Wall("Stěna", 0.1f));
  auto& p = Open();
  const vbf::Twips full = p.txtC[1].width();
  vbf::ui::type(p.txtC[1], "99999");  // above the heat capacity's usual limit: marked on leaving
  vbf::ui::click(p.txtNazev[1]);
  ASSERT_TRUE(p.cmdC[1].visible());
  ASSERT_LT(p.txtC[1].width(), full);
  const std::string thickness = p.txtD[1].text(), conductivity = p.txtLambda[1].text();
  EXPECT_EQ(p.lblSum[2].caption(), "0,315 W/m2K");  // 1 / (0.13 + 0.5 + 2.5 + 0.04)

  vbf::ui::click(p.chkVrstva[1]);
  ASSERT_EQ(p.chkVrstva[1].value(), 0);
  EXPECT_EQ(p.lblSum[2].caption(), "1,493 W/m2K");  // 1 / (0.13 + 0.5 + 0.04): the insulation left out
  EXPECT_FALSE(p.cmdC[1].visible());
  EXPECT_EQ(p.txtC[1].width(), full);
  for (const vbf::Control* c : {static_cast<const vbf::Control*>(&p.chkU[1]), static_cast<const vbf::Control*>(&p.Flood[1]),
                                static_cast<const vbf::Control*>(&p.cmdDown[1]), static_cast<const vbf::Control*>(&p.cmdUpw[1])})
    EXPECT_FALSE(c->enabled()) << c->name();
  for (const vbf::TextBox* box : {&p.txtNazev[1], &p.txtD[1], &p.txtLambda[1], &p.txtC[1], &p.txtRo[1]})
    EXPECT_EQ(box->backColor(), vbf::Color{0x8000000F}) << box->name();
  EXPECT_EQ(p.txtD[1].text(), thickness);
  EXPECT_EQ(p.txtLambda[1].text(), conductivity);
  EXPECT_TRUE(p.chkU[0].enabled());  // the other rows stay as they were

  vbf::ui::click(p.chkVrstva[1]);  // back in: counted and usable again
  EXPECT_EQ(p.lblSum[2].caption(), "0,315 W/m2K");
  EXPECT_TRUE(p.chkU[1].enabled());
  EXPECT_TRUE(p.Flood[1].enabled());
  EXPECT_EQ(p.txtD[1].backColor(), vbf::Color{0x80000005});
  vbf::ui::click(p.chkVrstva[1]);
  ASSERT_TRUE(p.unload());
  const CompositionRecord stored = Types()[0];
  EXPECT_EQ(stored.i16("Pouzit", 1), 0);
  EXPECT_FLOAT_EQ(stored.f32("D", 1), 0.1f);
  EXPECT_FLOAT_EQ(stored.f32("La", 1), 0.04f);
}

// The limits of the heat capacity hold at their ends; a layer moved down stays in the layer clipboard;
// the two choice lists offer no text editing and take Enter without changing their choice.
TEST_F(ConstructionTypePageTest, MovedLayerStaysInTheClipboardAndTheListsPassEnterOn) {
  InstallCatalogues();
  builder.add<rec::CompositionRecordLayout>(Wall("Stěna", 0.1f));
  auto& p = Open();
  for (const char* capacity : {"10", "6000"}) {
    vbf::ui::type(p.txtC[0], capacity);
    vbf::ui::click(p.txtNazev[0]);
    EXPECT_FALSE(p.cmdC[0].visible()) << capacity;
  }
  vbf::ui::type(p.txtC[0], "6001");
  vbf::ui::click(p.txtNazev[0]);
  EXPECT_TRUE(p.cmdC[0].visible());
  host.expectMsgBox(vbf::Contains("měrné tep. kapacity"), vbf::MsgResult::OK);
  vbf::ui::click(p.cmdC[0]);
  EXPECT_FALSE(p.cmdC[0].visible());
  vbf::ui::type(p.txtC[0], "900");

  const auto names = [&p] { return p.txtNazev[0].text() + "|" + p.txtNazev[1].text() + "|" + p.txtNazev[2].text(); };
  const std::string inner = p.txtNazev[0].text(), outer = p.txtNazev[1].text();
  p.cmdDown[0].Click();
  EXPECT_EQ(names(), outer + "|" + inner + "|");
  p.setCurrentLayerRow(2);
  p.InsertLayerRow(true, true, false);  // from the clipboard, after row 2
  EXPECT_EQ(names(), outer + "|" + inner + "|" + inner);

  auto& edit = p.skeleton().mnuUpravyItem;
  for (vbf::ComboBox* list : {&p.cmbTypKce, &p.cmbUsporadani}) {
    const int chosen = list->listIndex();
    ASSERT_TRUE(list->setFocus());
    for (int item : {3, 4, 5}) EXPECT_FALSE(edit[item].enabled()) << list->name() << item;
    vbf::ui::key(p, vbf::key::Return);
    EXPECT_EQ(p.activeControl(), list == &p.cmbTypKce ? &p.cmbUsporadani : list);  // the last keeps it
    EXPECT_EQ(list->listIndex(), chosen);
  }
}

}  // namespace
}  // namespace pages

namespace pages {
namespace {

// The advice of an air layer's marker holds only while the row still asks for it when it is clicked.
TEST_F(ConstructionTypePageTest, TheAirLayerAdviceIsGivenOnlyWhileTheRowStillNeedsIt) {
  InstallCatalogues();
  auto wall = Wall("Stěna", 0.1f);
  wall.set_text("NazevVrstvy", "uzavřená vzduchová vrstva", 1);  // any letter case
  builder.add<rec::CompositionRecordLayout>(wall);
  auto& p = Open();
  const auto markAirLayer = [&p] {
    vbf::ui::type(p.txtD[1], "0,04");
    vbf::ui::type(p.txtLambda[1], "0,25");
    vbf::ui::click(p.txtNazev[1]);
    ASSERT_TRUE(p.infLambda[1].visible());
  };
  markAirLayer();
  host.expectMsgBox(vbf::Contains("Součinitel tep.vodivosti uzavřené vzduchové vrstvy"), vbf::MsgResult::OK);
  vbf::ui::click(p.infLambda[1]);
  EXPECT_FALSE(p.infLambda[1].visible());
  EXPECT_EQ(p.txtLambda[1].width(), p.txtD[1].width());  // its full width back
  // Changed while the marker stood: a catalogue thickness, or no air in the name.
  for (const auto& change : std::vector<std::function<void()>>{[&p] { p.txtD[1].setText("0,05"); },
                                                               [&p] { p.txtNazev[1].setText("Zdivo"); }}) {
    p.txtNazev[1].setText("uzavřená vzduchová vrstva");
    markAirLayer();
    change();
    ASSERT_TRUE(p.infLambda[1].visible());
    vbf::ui::click(p.infLambda[1]);  // no message
    EXPECT_FALSE(p.infLambda[1].visible());
  }
  // The advice is a setting of its own: it comes with the limit checks off, for a thin air layer too,
  // but not for an excluded row; an out-of-limits value then gets no warning marker.
  state.options.CheckLimits = false;
  p.txtNazev[1].setText("uzavřená vzduchová vrstva");
  vbf::ui::type(p.txtD[1], "0,008");
  vbf::ui::type(p.txtLambda[1], "0,25");
  vbf::ui::click(p.txtNazev[1]);
  EXPECT_TRUE(p.infLambda[1].visible());
  vbf::ui::type(p.txtLambda[1], "2000");
  vbf::ui::click(p.txtNazev[1]);
  EXPECT_FALSE(p.cmdLambda[1].visible());
  EXPECT_FALSE(p.infLambda[1].visible());  // the conductivity is not one an air layer can have
  vbf::ui::click(p.chkVrstva[1]);
  ASSERT_EQ(p.chkVrstva[1].value(), 0);
  vbf::ui::type(p.txtLambda[1], "0,25");
  vbf::ui::click(p.txtNazev[1]);
  EXPECT_FALSE(p.infLambda[1].visible());
}

// The changed-construction choice is one value shown twice; the stored member shows its whole entry as tip.
TEST_F(ConstructionTypePageTest, TheTwoChangedConstructionListsFollowEachOther) {
  builder.add<rec::CompositionRecordLayout>(Wall("Stěna", 0.1f));
  auto& p = Open();
  p.Combo3.setListIndex(1);
  vbf::ui::choose(p.Combo5[1], 3);
  EXPECT_EQ(p.Combo5[0].listIndex(), 3);
  EXPECT_EQ(p.Combo5[0].toolTipText(), p.Combo5[0].list(3));
  p.StoreCurrentForm();
  EXPECT_EQ(p.bufferAs<rec::CompositionRecord>().i16("ZmenaNZU"), 3);
}

TEST_F(ConstructionTypePageTest, ACatalogueConstructionFillsTheRowsFromTheFocusedOneDown) {
  builder.add<rec::CompositionRecordLayout>(Wall("Stěna", 0.1f));
  fromCatalogue = CatalogueConstruction{{"Nazev", "Stěna z katalogu"}, {"TypZadaniNK", "detailní (skladba konstrukce)"},
                                        {"Rsi", "0,13"},   {"Rse", "0,04"},   {"DeltaU", "0,02"},
                                        {"Chk0", "1"},     {"Nazev0", "Cihla"}, {"D0", "0,3"},
                                        {"Lambda0", "0,6"}, {"C0", "900"},     {"Ro0", "1500"},
                                        {"Zahrnout0", "0"}, {"Chk1", "0"},     {"Nazev1", "Nic"},
                                        {"Chk2", "1"},     {"Nazev2", "Vzduch"}, {"Zahrnout2", "1"}};
  auto& p = Open();
  vbf::ui::click(p.txtNazev[1]);  // layer row 2
  p.TakeCompositionFromCatalogue(false);
  // The catalogue was handed the type as it was shown, for its own row, without the type's name.
  EXPECT_EQ(shownToCatalogue.at("TypZadaniNK"), "detailní (skladba konstrukce)");
  EXPECT_EQ(shownToCatalogue.at("Nazev0"), "Zdivo");
  EXPECT_EQ(shownToCatalogue.at("Chk0"), "1");
  EXPECT_EQ(shownToCatalogue.at("Mi0"), "0");
  EXPECT_EQ(shownToCatalogue.at("Charakter"), p.cmbTypKce.text());  // the type's own, in a composition too
  EXPECT_EQ(shownToCatalogue.at("Usporadani"), p.cmbUsporadani.text());
  EXPECT_EQ(shownToCatalogue.at("Zahrnout0"), "0");  // counted on the page: not left out in the catalogue
  EXPECT_EQ(shownToCatalogue.count("Nazev"), 0u);
  EXPECT_EQ(pointerAtPick, vbf::kHourglassPointer);  // the page waits behind the catalogue
  EXPECT_EQ(p.mousePointer(), 0);
  EXPECT_EQ(p.txtNazev[0].text(), "Zdivo");  // above the focused row: kept
  EXPECT_EQ(p.txtNazev[1].text(), "Cihla");
  EXPECT_EQ(p.txtD[1].text(), "0,3");
  EXPECT_EQ(p.chkU[1].value(), 1);  // counted in U, as in the catalogue
  EXPECT_EQ(p.chkVrstva[2].value(), 0);  // a row not chosen in the catalogue empties its page row
  EXPECT_EQ(p.txtNazev[2].text(), "");
  EXPECT_EQ(p.txtD[2].text(), "0");
  EXPECT_EQ(p.chkU[3].value(), 0);  // the catalogue leaves this layer out of U
  EXPECT_EQ(p.txtNumber[2].text(), "0,02");
  EXPECT_EQ(p.txtString.text(), "Stěna");  // the catalogue's name only with the setting on

  // U only: nothing but the direct U and what goes with it.
  fromCatalogue = CatalogueConstruction{{"U", "0.25"}, {"TypZadaniNK", p.Combo3.list(1)}};
  p.TakeCompositionFromCatalogue(true);
  EXPECT_EQ(p.txtU.text(), "0,25");
  EXPECT_EQ(p.Combo3.listIndex(), 0);
  EXPECT_EQ(p.txtNazev[1].text(), "Cihla");

  // The mass class and the arrangement come only with an entry whose U was entered directly.
  const int mass = p.cmbTypKce.listIndex(), order = p.cmbUsporadani.listIndex();
  const int other_mass = mass == 0 ? 1 : 0, other_order = order == 0 ? 1 : 0;
  fromCatalogue = CatalogueConstruction{{"U", "0,3"},
                                        {"TypZadaniNK", p.Combo3.list(0)},
                                        {"Charakter", p.cmbTypKce.list(other_mass)},
                                        {"Usporadani", p.cmbUsporadani.list(other_order)}};
  p.TakeCompositionFromCatalogue(true);
  EXPECT_EQ(p.txtU.text(), "0,3");
  EXPECT_EQ(p.cmbTypKce.listIndex(), mass);
  EXPECT_EQ(p.cmbUsporadani.listIndex(), order);
  (*fromCatalogue)["TypZadaniNK"] = p.Combo3.list(1);
  p.TakeCompositionFromCatalogue(true);
  EXPECT_EQ(p.cmbTypKce.listIndex(), other_mass);
  EXPECT_EQ(p.cmbUsporadani.listIndex(), other_order);

  // A type with its U entered directly goes to the catalogue with its U and its outer surface, not
  // with the surface resistances and the surcharge of a composition.
  p.Combo3.setListIndex(1);
  fromCatalogue.reset();
  p.TakeCompositionFromCatalogue(false);
  EXPECT_EQ(shownToCatalogue.at("U"), p.txtU.text());
  EXPECT_EQ(shownToCatalogue.at("EmisivitaNK"), p.txtNumber[3].text());
  EXPECT_EQ(shownToCatalogue.at("PohltivostNK"), p.txtNumber[5].text());
  for (const char* composition : {"Rsi", "Rse", "DeltaU", "D0"})
    EXPECT_EQ(shownToCatalogue.count(composition), 0u) << composition;
}

// From the fourth layer row down only twelve page rows are left: catalogue rows 12 to 14 have no row
// to land on. The catalogue's name comes with the setting on, and never into a type already in use.
TEST_F(ConstructionTypePageTest, ACatalogueConstructionFromALowRowDropsWhatHasNoRowAndSparesAUsedName) {
  builder.add<rec::CompositionRecordLayout>(Wall("Stěna", 0.1f));
  CatalogueConstruction entry{{"Nazev", "  Stěna z katalogu "}, {"TypZadaniNK", "detailní (skladba konstrukce)"},
                              {"Chk0", "1"}, {"Nazev0", "Omítka"}, {"D0", "0,01"}, {"Lambda0", "0,8"},
                              {"Chk1", "1"}, {"Nazev1", "Cihla"}, {"D1", "0,3"},   {"Lambda1", "0,6"}};
  for (int i : {10, 11, 12, 14}) {
    entry["Chk" + std::to_string(i)] = "1";
    entry["Nazev" + std::to_string(i)] = "Vrstva " + std::to_string(i);
    entry["D" + std::to_string(i)] = "0,05";
  }
  fromCatalogue = entry;
  ASSERT_TRUE(shell::WriteSwitch(state.store, shell::keys::InsertCatName, true));
  auto& p = Open();
  p.txtNazev[5].setText("Pod cílem");  // a filled row below the focused one is emptied
  vbf::ui::click(p.txtNazev[3]);
  p.TakeCompositionFromCatalogue(false);
  EXPECT_EQ(p.txtNazev[0].text(), "Zdivo");  // above the focused row: kept
  EXPECT_EQ(p.txtNazev[1].text(), "Tepelná izolace");
  EXPECT_EQ(p.txtNazev[3].text(), "Omítka");
  EXPECT_EQ(p.txtNazev[4].text(), "Cihla");
  for (int t = 5; t <= 12; ++t) {
    EXPECT_EQ(p.chkVrstva[t].value(), 0) << t;
    EXPECT_EQ(p.txtNazev[t].text(), "") << t;
    EXPECT_EQ(p.txtD[t].text(), "0") << t;
    EXPECT_EQ(p.chkU[t].value(), 1) << t;
  }
  EXPECT_EQ(p.txtNazev[13].text(), "Vrstva 10");
  EXPECT_EQ(p.chkVrstva[14].value(), 1);
  EXPECT_EQ(p.txtNazev[14].text(), "Vrstva 11");  // the last catalogue row that still lands
  EXPECT_EQ(p.txtString.text(), "Stěna z katalogu");

  p.txtString.setText("Stěna");
  p.chkUsed.setValue(1);
  p.TakeCompositionFromCatalogue(false);
  EXPECT_EQ(p.txtString.text(), "Stěna");
}

}  // namespace
}  // namespace pages

namespace pages {
namespace {

TEST_F(ConstructionTypePageTest, TheSchemaFollowsTheCodeAndTurnsOver) {
  builder.add<rec::CompositionRecordLayout>(Wall("Stěna", 0.1f));
  auto& p = Open();
  EXPECT_TRUE(p.schemaExteriorOnTop());  // an external wall: the exterior on top
  EXPECT_FALSE(p.Picture1.canvas().displayList().ops.empty());
  vbf::ui::click(p.cmdSchema);
  EXPECT_FALSE(p.schemaExteriorOnTop());
  p.txtD[1].setText("0,2");  // the next recalculation takes the code's orientation again
  EXPECT_TRUE(p.schemaExteriorOnTop());
}

// The total thickness stands above the dimension arrow's upper line, readable at the picture's size.
TEST_F(ConstructionTypePageTest, TheSchemaTotalStandsAboveTheArrow) {
  builder.add<rec::CompositionRecordLayout>(Wall("Stěna", 0.1f));
  auto& p = Open();
  namespace draw = platform::draw;
  const draw::DisplayList& list = p.Picture1.canvas().displayList();
  std::optional<double> top_line, total_bottom;
  for (const draw::DrawOp& op : list.ops) {
    if (const auto* line = std::get_if<draw::LineOp>(&op);
        line != nullptr && line->from.y == line->to.y && line->color == draw::rgb(95, 95, 95))
      top_line = std::min(top_line.value_or(line->from.y), line->from.y);
    if (const auto* text = std::get_if<draw::TextOp>(&op); text != nullptr && text->text.ends_with(" m"))
      total_bottom = text->topLeft.y + text->height;
  }
  ASSERT_TRUE(top_line && total_bottom);
  EXPECT_LE(*total_bottom, *top_line + 0.5);
}

// Walls (those to the ground too) and roofs put the exterior on top, floors never; an inner ceiling
// only with the heat flowing other than downwards.
TEST_F(ConstructionTypePageTest, TheSchemaSideOnTopFollowsTheCodeAndTheHeatFlow) {
  builder.add<rec::CompositionRecordLayout>(Wall("Stěna", 0.1f));
  auto& p = Open();
  struct Case { const char* code; int flow; bool top; };
  for (const Case& c : {Case{"WallGrou11", 0, true}, {"CeilIntT11", 0, false}, {"CeilIntT11", 1, true},
                        {"CeilIntU11", 2, true}, {"FloorGro11", 1, false}, {"FloorTeG11", 2, false},
                        {"CeilTemE11", 0, true}, {"IndivInput", 0, true}}) {
    for (int i = 0; i < p.Combo1_KOD.listCount(); ++i)
      if (p.Combo1_KOD.list(i) == c.code) vbf::ui::choose(p.Combo1, i);
    p.Combo4.setListIndex(c.flow);  // shown for the ceilings only; the stored direction of the others
    p.txtD[1].setText(p.txtD[1].text() == "0,2" ? "0,3" : "0,2");  // a recalculation
    EXPECT_EQ(p.schemaExteriorOnTop(), c.top) << c.code << " " << c.flow;
  }
  ASSERT_TRUE(p.unload());
}

// The schema stacks the included layers from the arrow's lower line up to its upper one, each in the
// colour of its material, numbered alternately at two places; a left-out row leaves no gap and a
// negative thickness is drawn as a hairline. Turned over, the stack starts from the last row; with no
// included row the picture stays empty and the list has no U.
TEST_F(ConstructionTypePageTest, TheSchemaStacksTheIncludedLayersInTheirColours) {
  builder.add<rec::CompositionRecordLayout>(Wall("Stěna", 0.1f));
  auto& p = Open();
  namespace draw = platform::draw;
  struct Layer { const char *d, *lambda, *ro; draw::Color colour; };
  const Layer layers[] = {{"0,2", "0,1", "2000", draw::rgb(190, 190, 0)},    // 0,1 is the upper bound of its band
                          {"0,1", "1,5", "2400", draw::rgb(115, 115, 115)},  // left out below
                          {"-0,05", "1", "600", draw::rgb(190, 100, 80)},
                          {"0,1", "60", "3", draw::rgb(210, 240, 250)},      // the density decides first
                          {"0,1", "0,04", "30", draw::rgb(250, 220, 130)}};
  for (int k = 0; k < 5; ++k) {
    p.chkVrstva[k].setValue(1);
    p.txtD[k].setText(layers[k].d);
    p.txtLambda[k].setText(layers[k].lambda);
    p.txtRo[k].setText(layers[k].ro);
  }
  p.chkVrstva[1].setValue(0);
  EXPECT_EQ(p.lblSum[0].caption(), "0,4000 m");  // the negative thickness is not counted
  struct Drawn { std::vector<draw::BoxOp> boxes; std::vector<draw::TextOp> numbers; double top = 1e9, bottom = -1e9; };
  const auto drawn = [&p] {
    Drawn d;
    for (const draw::DrawOp& op : p.Picture1.canvas().displayList().ops) {
      if (const auto* box = std::get_if<draw::BoxOp>(&op); box != nullptr && box->fill) d.boxes.push_back(*box);
      if (const auto* text = std::get_if<draw::TextOp>(&op);
          text != nullptr && !text->text.empty() && std::isdigit(static_cast<unsigned char>(text->text[0])) &&
          !text->text.ends_with(" m"))
        d.numbers.push_back(*text);
      if (const auto* line = std::get_if<draw::LineOp>(&op);
          line != nullptr && line->from.y == line->to.y && line->color == draw::rgb(95, 95, 95)) {
        d.top = std::min(d.top, line->from.y);
        d.bottom = std::max(d.bottom, line->from.y);
      }
    }
    return d;
  };
  const auto check = [&](const std::vector<int>& rows) {
    const Drawn d = drawn();
    ASSERT_EQ(d.boxes.size(), rows.size());
    ASSERT_EQ(d.numbers.size(), rows.size());
    double below = d.bottom;
    for (std::size_t n = 0; n < rows.size(); ++n) {
      SCOPED_TRACE(rows[n]);
      const draw::BoxOp& box = d.boxes[n];
      EXPECT_EQ(*box.fill, layers[rows[n]].colour);
      EXPECT_NEAR(std::max(box.corner1.y, box.corner2.y), below, 0.01);  // on the layer drawn before
      const double h = std::fabs(box.corner1.y - box.corner2.y);
      if (rows[n] == 2) {
        EXPECT_LT(h, 0.01);
      }
      below = std::min(box.corner1.y, box.corner2.y);
      EXPECT_EQ(d.numbers[n].text, std::to_string(rows[n] + 1));
      if (n > 0) {
        EXPECT_EQ(d.numbers[n].topLeft.x > d.numbers[n - 1].topLeft.x, n % 2 == 0);  // 80, 70, 80 ...
      }
    }
    EXPECT_NEAR(below, d.top, 0.01);  // the whole stack spans the arrow
  };
  ASSERT_TRUE(p.schemaExteriorOnTop());
  check({0, 2, 3, 4});  // the interior row 1 at the bottom
  // The button sums every included thickness, so the turned stack spans the arrow only without a
  // negative one; an empty thickness is drawn as a hairline too.
  p.txtD[2].setText("0");
  check({0, 2, 3, 4});
  vbf::ui::click(p.cmdSchema);
  check({4, 3, 2, 0});
  vbf::ui::click(p.cmdSchema);
  check({0, 2, 3, 4});

  for (int k = 0; k < 5; ++k) p.chkVrstva[k].setValue(0);
  EXPECT_EQ(p.lblSum[2].caption(), "5,882 W/m2K");  // 1 / (0,13 + 0,04)
  EXPECT_EQ(p.skeleton().list.item(1).subItem(1), "---");
  for (const draw::DrawOp& op : p.Picture1.canvas().displayList().ops) EXPECT_TRUE(std::holds_alternative<draw::ClearOp>(op));
  p.chkVrstva[0].setValue(1);  // a composition to close with
  ASSERT_TRUE(p.unload());
}

}  // namespace
}  // namespace pages

namespace pages {
namespace {

// A current record with a change status the list does not have shows and stores the unchanged one.
TEST_F(ConstructionTypePageTest, AnUnknownChangeStatusIsShownAndStoredAsTheFirstEntry) {
  auto wall = Wall("Stěna", 0.1f);
  wall.set_i16("ZmenaNZU", 7);  // beyond the five change states
  builder.add<rec::CompositionRecordLayout>(wall);
  auto& p = Open();
  EXPECT_EQ(p.Combo5[0].listIndex(), 0);
  EXPECT_EQ(p.Combo5[1].listIndex(), 0);
  p.txtString.setText("Stěna 2");  // an edit, so that the form is stored
  ASSERT_TRUE(p.unload());
  EXPECT_EQ(Types()[0].i16("ZmenaNZU"), 0);
}

// The code of a composition without a stored code, by its old kind, in the build's edition and in the
// other one; ceilings are told apart by their surface resistances.
TEST(OldKindCode, ByKindResistancesAndEdition) {
  struct Case {
    int kind;
    float rsi, rse;
    const char *code2011, *code2022;
    int doubleShell, heatFlow;
  };
  const Case cases[] = {
      {3, 0.17f, 0.04f, "FloorExt11", "FloorExt22", 0, 0}, {3, 0.17f, 0.1f, "Ceil_5C_11", "Ceil_5C_22", 0, 2},
      {3, 0.17f, 0.0f, "FloorGro11", "FloorGro22", 0, 0},  {3, 0.13f, 0.04f, "CeilIntU11", "Ceil_IUu22", 0, 0},
      {5, 0.1f, 0.1f, "CeilIntU11", "Ceil_IUu22", 0, 0},   {7, 0.1f, 0.1f, "FloorAtt11", "FloorAtt22", 0, 1},
      {8, 0.13f, 0.13f, "WallIntU11", "Wall_IUu22", 0, 0}, {10, 0.13f, 0.04f, "WallExtH11", "WallExtH22", 1, 0},
      {12, 0.13f, 0.04f, "WallExtH11", "WallExtH22", 0, 0}, {-1, 0.13f, 0.04f, "WallExtH11", "WallExtH22", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const OldKind built = OldKindCode(c.kind, c.rsi, c.rse);
    EXPECT_STREQ(built.code, c.code2011);  // the build's edition is 2011
    const OldKind other = OldKindCode(c.kind, c.rsi, c.rse, "2022");
    EXPECT_STREQ(other.code, c.code2022);
    EXPECT_EQ(other.doubleShell, c.doubleShell);
    EXPECT_EQ(other.heatFlow, c.heatFlow);
    EXPECT_EQ(built.heatFlow, c.heatFlow);
  }
}

// The requirement values the page shows follow the rules of the build's edition: under "2011" every code
// by the 2011 rules (a 2022 code is unknown there: 0 for both, the reference value from the page's
// U,N,20); under "2022" the codes of that edition and the shared ones by the 2022 rules (their own
// correction, rounded to two decimals), the 2011 codes still by theirs.
TEST(CodeRequirementValues, FollowTheRulesOfTheEdition) {
  struct Case {
    const char* edition;
    const char* code;
    float theta;
    float un, urec, uref;
  };
  const Case cases[] = {
      {"2011", "WallExtH11", 20, 0.30f, 0.25f, 0.30f}, {"2011", "WallExtH11", 15, 0.45f, 0.36f, 0.4364f},
      {"2011", "WallExtH22", 20, 0.0f, 0.0f, 0.30f},   {"2022", "WallExtH22", 20, 0.30f, 0.21f, 0.30f},
      {"2022", "WallExtH22", 15, 0.44f, 0.31f, 0.4364f}, {"2022", " WallExtH11 ", 15, 0.45f, 0.36f, 0.4364f},
      {"2022", "RoofFlat22", 20, 0.24f, 0.17f, 0.24f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.edition) + " " + c.code + " " + std::to_string(c.theta));
    const auto v = pages::CodeRequirementValuesAt(c.code, 0.30f, c.theta, 0, c.edition);
    ASSERT_TRUE(v);
    EXPECT_NEAR(v->un, c.un, 1e-4);
    EXPECT_NEAR(v->urec, c.urec, 1e-4);
    EXPECT_NEAR(v->uref, c.uref, 1e-4);
  }
  // No standard value: a cold store and an individual input in either edition.
  for (const char* edition : {"2011", "2022"})
    for (const char* code : {"CoolCham11", "IndivInput"})
      EXPECT_FALSE(pages::CodeRequirementValuesAt(code, 0.30f, 20, 0, edition)) << edition << " " << code;
}

TEST_F(ConstructionTypePageTest, RecordsOfOlderVersionsAreShownInTheCurrentOne) {
  auto old = Wall("Strop", 0.1f);
  old.set_text("Verze", "");
  old.set_text("KodTypu", "");
  old.set_i16("TypKce", 3);  // the old kind "ceiling", told apart by its surface resistances
  old.set_f32("Rsi", 0.17f);
  old.set_f32("Rse", 0.1f);
  old.set_f32("Alfa", 0.3f);
  builder.add<rec::CompositionRecordLayout>(old);
  auto v2020 = Wall("Stěna", 0.1f);
  v2020.set_text("Verze", "v2020");
  v2020.set_f32("Alfa", 0.3f);
  v2020.set_i16("ZmenaNZU", 3);  // not yet meaningful in "v2020": shown as the defaults
  v2020.set_i16("CharakterKce", 4);
  v2020.set_i16("Usporadani", 2);
  builder.add<rec::CompositionRecordLayout>(v2020);
  auto& p = Open();
  EXPECT_EQ(platform::text::trim_blanks(p.Combo1_KOD.text()), "Ceil_5C_11");
  EXPECT_EQ(p.Combo4.listIndex(), 2);
  EXPECT_EQ(p.txtNumber[1].text(), "0,10");  // the record's own Rse
  EXPECT_EQ(p.txtNumber[5].text(), "0,6");  // no absorptance before "v2022"
  EXPECT_EQ(FindRequirementCodeIndex(p.Combo1_KOD, ""), -1);
  p.GoToNextForm();
  EXPECT_EQ(platform::text::trim_blanks(p.Combo1_KOD.text()), "WallExtH11");
  EXPECT_EQ(p.txtNumber[5].text(), "0,6");
  EXPECT_EQ(p.Combo5[0].listIndex(), 0);
  EXPECT_EQ(p.Combo5[1].listIndex(), 0);
  EXPECT_EQ(p.cmbTypKce.listIndex(), 2);
  EXPECT_EQ(p.cmbUsporadani.listIndex(), 0);
  ASSERT_TRUE(p.unload());
  EXPECT_EQ(Types()[0].text("Verze"), "v2022");  // stored in the current version
}

}  // namespace
}  // namespace pages

namespace pages {
namespace {

TEST_F(ConstructionTypePageTest, CompositionsAreImportedFromAnotherTask) {
  testsupport::TaskBuilder other{tmp.path() / "jina", "Jina"};
  auto source = Wall("Cizí stěna", 0.25f);
  source.set_f32("DeltaU", 0.05f);
  source.set_text("Verze", "v2022");
  source.set_i16("Nezapocitat", 1, 1);
  source.set_i16("Nezapocitat", -1, 0);  // only 1 leaves a layer out of U
  // The layers' auxiliary sets: layer 1 from the conductivity calculation, layer 0 tapered with its
  // third set; layer 2 carries a conductivity value without the mark.
  source.set_i16("VypL_Volby", -1, rec::at_layer(1, 0));
  source.set_f32("VypL_Hodnoty", 0.5f, rec::at_layer(1, 3));
  source.set_i16("VypL_Volby2", -1, rec::at_layer(0, 5));
  source.set_f32("Spad2", 0.12f, rec::at_layer(0, 4));
  source.set_i16("RezervaVrstvy1", -1, rec::at_layer(0, 0));
  source.set_i32("RezervaVrstvy2", 7, rec::at_layer(0, 2));
  source.set_f32("VypL_Hodnoty", 0.9f, rec::at_layer(2, 3));
  auto old = Wall("", 0.3f);  // untagged: the code from its old kind 7 (floor under an attic)
  old.set_text("Verze", "");
  old.set_i16("TypKce", 7);
  old.set_f32("Rsi", 0.1f);
  other.add<rec::CompositionRecordLayout>(source);
  other.add<rec::CompositionRecordLayout>(old);
  other.write();
  builder.add<rec::CompositionRecordLayout>(Wall("Stěna", 0.1f));
  builder.add_to_zone<rec::OpaqueRecordLayout>(1).set_text("TypeName", "Stěna");
  auto& p = Open();
  ASSERT_EQ(p.chkUsed.value(), 1);
  // Both chosen, added at the end: the used type keeps its composition and name.
  host.expectFileDialog(rec::task_file_path(other.base(), "DT6").string());
  host.onModal("frmSelHestu3", [](vbf::Form& f) {
    auto& d = dynamic_cast<compositionimport::frmSelHestu3&>(f);
    vbf::ui::click(d.chkAll);
    vbf::ui::click(d.cmdOK);
  });
  host.expectMsgBox(vbf::Contains("Zkontrolujte prosím automaticky nastavené typy"), vbf::MsgResult::OK);
  vbf::ui::click(p.cmdImport);
  ASSERT_EQ(Types().size(), 3u);
  EXPECT_EQ(Types()[0].text("Nazev"), "Stěna");
  EXPECT_EQ(p.CurrentForm(), 3);
  EXPECT_EQ(p.txtString.text(), "2. konstrukce");
  EXPECT_EQ(p.Combo1_KOD.text(), "FloorAtt11");
  EXPECT_EQ(p.Combo4.listIndex(), 1);
  EXPECT_EQ(p.txtNumber[0].text(), "0,10");  // the record's Rsi over the code's default
  const auto second = Types()[1];
  EXPECT_EQ(second.text("Nazev"), "Cizí stěna");
  EXPECT_FLOAT_EQ(second.f32("D", 1), 0.25f);
  EXPECT_FLOAT_EQ(second.f32("DeltaU"), 0.05f);
  EXPECT_EQ(second.i16("Nezapocitat", 1), 1);
  EXPECT_EQ(second.i16("Nezapocitat", 0), 0);
  EXPECT_NE(second.i16("VypL_Volby", rec::at_layer(1, 0)), 0);
  EXPECT_FLOAT_EQ(second.f32("VypL_Hodnoty", rec::at_layer(1, 3)), 0.5f);
  EXPECT_NE(second.i16("VypL_Volby2", rec::at_layer(0, 5)), 0);
  EXPECT_FLOAT_EQ(second.f32("Spad2", rec::at_layer(0, 4)), 0.12f);
  EXPECT_EQ(second.i32("RezervaVrstvy2", rec::at_layer(0, 2)), 7);
  EXPECT_FLOAT_EQ(second.f32("VypL_Hodnoty", rec::at_layer(2, 3)), 0.0f);  // unmarked: not taken
  // The untagged one came last: the user is asked to check the types. Storno imports nothing.
  host.expectFileDialog(rec::task_file_path(other.base(), "DT6").string());
  host.onModal("frmSelHestu3", [](vbf::Form& f) {
    vbf::ui::click(dynamic_cast<compositionimport::frmSelHestu3&>(f).cmdNavrat);
  });
  vbf::ui::click(p.cmdImport);
  EXPECT_EQ(Types().size(), 3u);
}

// A chosen composition the store refuses (a layer 12 m thick) ends the import there: it stays shown for
// the correction, and the next one chosen does not take its form.
TEST_F(ConstructionTypePageTest, AnImportedCompositionTheStoreRefusesEndsTheImport) {
  testsupport::TaskBuilder other{tmp.path() / "jina", "Jina"};
  for (const auto& [name, insulation] : {std::pair{"Tlustá", 12.0f}, std::pair{"Druhá", 0.2f}}) {
    auto source = Wall(name, insulation);
    source.set_text("Verze", "v2022");
    other.add<rec::CompositionRecordLayout>(source);
  }
  other.write();
  builder.add<rec::CompositionRecordLayout>(Wall("Stěna", 0.1f));
  auto& p = Open();
  host.expectFileDialog(rec::task_file_path(other.base(), "DT6").string());
  host.onModal("frmSelHestu3", [](vbf::Form& f) {
    auto& d = dynamic_cast<compositionimport::frmSelHestu3&>(f);
    d.chkNaKonec.setValue(1);
    vbf::ui::click(d.chkAll);
    vbf::ui::click(d.cmdOK);
  });
  host.expectMsgBox(vbf::Title("Kontrola hodnot"));
  vbf::ui::click(p.cmdImport);
  host.verifyDone();
  EXPECT_EQ(p.CurrentForm(), 2);
  EXPECT_EQ(p.FormCount(), 2);
  EXPECT_EQ(p.txtString.text(), "Tlustá");
  EXPECT_FLOAT_EQ(common::TextToNumber(p.txtD[1].text(), ','), 12.0f);
  EXPECT_EQ(Types()[0].text("Nazev"), "Stěna");
  for (const auto& type : Types()) EXPECT_NE(type.text("Nazev"), "Druhá");
  // The refused one chosen alone into the current form: still shown after the refusal.
  p.txtD[1].setText("0,1");
  host.expectFileDialog(rec::task_file_path(other.base(), "DT6").string());
  host.onModal("frmSelHestu3", [](vbf::Form& f) {
    auto& d = dynamic_cast<compositionimport::frmSelHestu3&>(f);
    d.chkNaKonec.setValue(0);
    vbf::ui::click(d.cmdOK);
  });
  host.expectMsgBox(vbf::Title("Kontrola hodnot"));
  vbf::ui::click(p.cmdImport);
  host.verifyDone();
  EXPECT_EQ(p.FormCount(), 2);
  EXPECT_EQ(p.txtString.text(), "Tlustá");
  EXPECT_FLOAT_EQ(common::TextToNumber(p.txtD[1].text(), ','), 12.0f);
}

// A form the file does not take (the disk refuses a longer file) ends the import before anything is
// written into the form on screen: the type shown keeps its composition and nothing is reported as
// imported.
TEST_F(ConstructionTypePageTest, AnImportWithoutRoomForANewFormLeavesTheShownTypeAlone) {
  testsupport::TaskBuilder other{tmp.path() / "jina", "Jina"};
  auto source = Wall("Cizí", 0.2f);
  source.set_text("Verze", "v2022");
  other.add<rec::CompositionRecordLayout>(source);
  other.write();
  builder.add<rec::CompositionRecordLayout>(Wall("Stěna", 0.1f));
  auto& p = Open();
  host.expectFileDialog(rec::task_file_path(other.base(), "DT6").string());
  host.onModal("frmSelHestu3", [](vbf::Form& f) {
    auto& d = dynamic_cast<compositionimport::frmSelHestu3&>(f);
    d.chkNaKonec.setValue(1);
    vbf::ui::click(d.cmdOK);
  });
  // No file of the process may grow beyond one composition record from here on.
  const auto previous_signal = std::signal(SIGXFSZ, SIG_IGN);
  rlimit previous{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
  rlimit limited = previous;
  limited.rlim_cur = rec::CompositionRecordLayout::kLength;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
  host.expectMsgBox(vbf::Contains(rec::task_file_path(builder.base(), "DT6").filename().string()));
  vbf::ui::click(p.cmdImport);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &previous), 0);
  std::signal(SIGXFSZ, previous_signal);
  host.verifyDone();
  EXPECT_EQ(p.FormCount(), 1);
  EXPECT_EQ(p.txtString.text(), "Stěna");
  ASSERT_EQ(Types().size(), 1u);
  EXPECT_EQ(Types()[0].text("Nazev"), "Stěna");
  EXPECT_FLOAT_EQ(Types()[0].f32("D", 1), 0.1f);
}

TEST_F(ConstructionTypePageTest, ImportChecksAndTheMobrintaNotice) {
  builder.add<rec::CompositionRecordLayout>(Wall("Stěna", 0.1f));
  auto& p = Open();
  std::ofstream(tmp.path() / "stara.dt6", std::ios::binary) << std::string(22229, '\0');
  host.expectFileDialog((tmp.path() / "stara.dt6").string());
  host.expectMsgBox(vbf::Contains("natolik staré verzi"), vbf::MsgResult::OK);
  vbf::ui::click(p.cmdImport);
  std::ofstream(tmp.path() / "dum.dt2", std::ios::binary) << std::string(9004, '\0');
  std::ofstream(tmp.path() / "dum.mbr") << "";
  host.expectFileDialog((tmp.path() / "dum.mbr").string());
  host.expectMsgBox(vbf::Contains("neobsahuje žádné zadané skladby"), vbf::MsgResult::OK);
  vbf::ui::click(p.cmdImport);
  EXPECT_EQ(Types().size(), 1u);
  // Each dialog offers the file chosen the time before; a cancelled one imports nothing.
  host.expectFileDialog(std::nullopt);
  vbf::ui::click(p.cmdImport);
  ASSERT_EQ(host.fileDialogs().size(), 3u);
  EXPECT_EQ(host.fileDialogs()[0].title, "Načtení skladby z úlohy programu Hestu, Kalorin nebo Mobrinta");
  EXPECT_EQ(host.fileDialogs()[1].fileName, (tmp.path() / "stara.dt6").string());
  EXPECT_EQ(host.fileDialogs()[2].fileName, (tmp.path() / "dum.mbr").string());
  EXPECT_EQ(Types().size(), 1u);
}

TEST_F(ConstructionTypePageTest, MobrintaConstructionsBringTheirLayersAndAuxiliaryData) {
  rec::MobrintaCompositionRecord m;
  m.set_f32("Rsi", 0.13f), m.set_f32("Rse", 0.04f);
  for (const std::size_t s : {0u, 2u}) {
    m.set_i16("Pouzit", 1, s);
    m.set_text("NazevVrstvy", s == 0 ? "  Omítka " : "EPS", s);
    m.set_f32("D", s == 0 ? 0.015f : 0.2f, s), m.set_f32("La", s == 0 ? 0.8f : 0.04f, s);
  }
  // Layer 0 from the conductivity calculation, layer 2 tapered; layer 0's thickness series are not marked.
  const auto at = [](std::size_t s, std::size_t k) { return s + 10 * k; };
  m.set_i16("VypL_Volby", -1, at(0, 0));
  m.set_i16("VypL_Volby", 3, at(0, 2));
  m.set_f32("VypL_Hodnoty", 0.5f, at(0, 21));
  m.set_i16("VypL_Volby2", 4, at(0, 1));
  m.set_f32("Spad1", 0.7f, at(0, 3));
  m.set_i16("VypL_Volby2", -1, at(2, 5));
  m.set_f32("Spad3", 0.035f, at(2, 19));
  std::ofstream(tmp.path() / "dum.dt2", std::ios::binary).write(m.bytes().data(), static_cast<std::streamsize>(m.bytes().size()));
  std::ofstream(tmp.path() / "dum.mbr") << "";
  auto old = Wall("Stěna", 0.1f);
  old.set_f32("DeltaU", 0.05f);
  old.set_text("NazevVrstvy", "Stará", 12);
  builder.add<rec::CompositionRecordLayout>(old);
  auto& p = Open();
  p.Combo5[1].setListIndex(1);
  host.expectFileDialog((tmp.path() / "dum.mbr").string());
  host.onModal("frmSelHestu3", [](vbf::Form& f) {
    auto& d = dynamic_cast<compositionimport::frmSelHestu3&>(f);
    EXPECT_EQ(d.Label1.caption(), "V níže umístěném seznamu jsou uvedeny konstrukce vyhodnocené programem Mobrinta v rámci "
                           "zvolené úlohy.");
    vbf::ui::click(d.chkAll);
    vbf::ui::click(d.cmdOK);
  });
  host.expectMsgBox(vbf::Contains("Při importu ze Mobrinta se typ konstrukce nenastavuje"), vbf::MsgResult::OK);
  vbf::ui::click(p.cmdImport);
  EXPECT_EQ(p.txtString.text(), "1. konstrukce");
  EXPECT_EQ(p.Combo1_KOD.text(), "WallExtH11");
  EXPECT_EQ(p.txtNumber[0].text(), "0,13");
  EXPECT_EQ(p.txtNumber[2].text(), "0,000");  // no correction, whatever the form had
  EXPECT_EQ(p.Combo5[1].listIndex(), 0);
  EXPECT_EQ(p.txtNazev[0].text(), "Omítka");
  EXPECT_EQ(p.chkVrstva[1].value(), 0);
  EXPECT_EQ(p.txtNazev[12].text(), "");
  ASSERT_TRUE(p.unload());
  const auto r = Types().back();
  EXPECT_EQ(r.i16("VypL_Volby", rec::at_layer(0, 0)), -1);
  EXPECT_EQ(r.i16("VypL_Volby", rec::at_layer(0, 2)), 3);
  EXPECT_FLOAT_EQ(r.f32("VypL_Hodnoty", rec::at_layer(0, 21)), 0.5f);
  EXPECT_EQ(r.i16("VypL_Volby2", rec::at_layer(0, 1)), 4);
  EXPECT_EQ(r.i16("VypL_Volby2", rec::at_layer(0, 5)), 0);
  EXPECT_FLOAT_EQ(r.f32("Spad1", rec::at_layer(0, 3)), 0.0f);  // thickness not marked: not taken
  EXPECT_EQ(r.i16("VypL_Volby2", rec::at_layer(2, 5)), -1);
  EXPECT_FLOAT_EQ(r.f32("Spad3", rec::at_layer(2, 19)), 0.035f);
  EXPECT_EQ(r.i16("VypL_Volby", rec::at_layer(2, 0)), 0);
}

TEST_F(ConstructionTypePageTest, FavouriteConstructionsFromTheMenu) {
  builder.add<rec::CompositionRecordLayout>(Wall("Stěna", 0.1f));
  auto& p = Open();
  vbf::ui::choose(p.Combo3, 1);  // U entered directly
  p.txtU.setText("0,25");
  host.onModal("frmDefFav", [](vbf::Form& f) {
    auto& d = dynamic_cast<favourites::frmDefFav&>(f);
    vbf::ui::click(d.cmdAkt);
    vbf::ui::click(d.cmdOK);
  });
  vbf::ui::toolMenu(p.cmbFavKce, "FAV", "DEFINE");
  vbf::ToolButton& fav = p.cmbFavKce.button("FAV");
  ASSERT_EQ(fav.menu(1).key, "FavComp1");
  EXPECT_EQ(fav.menu(1).text, "Stěna... (U=0,25 W/m2K)");
  p.txtString.setText("Jiná");
  p.txtU.setText("1");
  vbf::ui::toolMenu(p.cmbFavKce, "FAV", "FavComp1");
  EXPECT_EQ(p.txtString.text(), "Stěna");
  EXPECT_EQ(p.txtU.text(), "0,25");
  host.onModal("frmEraseFav", [](vbf::Form& f) {
    auto& d = dynamic_cast<favourites::frmEraseFav&>(f);
    vbf::ui::click(d.cmdVypocitat);
    vbf::ui::click(d.cmdOK);
  });
  vbf::ui::toolMenu(p.cmbFavKce, "FAV", "ERASE");
  EXPECT_EQ(fav.menu(1).key, "VOID");
}

// A composition hands its layers' U to the definition, not the direct-entry field it does not use.
TEST_F(ConstructionTypePageTest, AFavouriteOfACompositionTakesItsLayersU) {
  builder.add<rec::CompositionRecordLayout>(Wall("Stěna", 0.1f));  // U = 1 / (0.13 + 3 + 0.04)
  auto& p = Open();
  ASSERT_EQ(p.Combo3.listIndex(), 0);
  p.txtU.setText("1,5");  // a direct U kept from earlier: not this construction's
  std::string u, r;
  host.onModal("frmDefFav", [&](vbf::Form& f) {
    auto& d = dynamic_cast<favourites::frmDefFav&>(f);
    vbf::ui::click(d.cmdAkt);
    u = d.txtNumber[0].text();
    r = d.txtNumber[1].text();
    vbf::ui::click(d.cmdOK);
  });
  vbf::ui::toolMenu(p.cmbFavKce, "FAV", "DEFINE");
  EXPECT_EQ(u, "0,315");
  EXPECT_EQ(r, "3,005");
  EXPECT_EQ(p.cmbFavKce.button("FAV").menu(1).text, "Stěna... (U=0,315 W/m2K)");
}

// A type used in the envelope keeps its name when a favourite is chosen; only its U changes, and the
// focus follows the U where the field can take it.
TEST_F(ConstructionTypePageTest, AFavouriteOnAUsedTypeSetsOnlyItsU) {
  builder.add<rec::CompositionRecordLayout>(Wall("Stěna", 0.1f));
  builder.add_to_zone<rec::OpaqueRecordLayout>(1).set_text("TypeName", "Stěna");
  auto& p = Open();
  ASSERT_EQ(p.chkUsed.value(), 1);
  host.onModal("frmDefFav", [](vbf::Form& f) {
    auto& d = dynamic_cast<favourites::frmDefFav&>(f);
    d.txtName.setText(" Okno ");
    d.txtNumber[0].setText("1,2");
    vbf::ui::click(d.cmdOK);
  });
  vbf::ui::toolMenu(p.cmbFavKce, "FAV", "DEFINE");
  EXPECT_EQ(p.cmbFavKce.button("FAV").menu(1).text, "Okno... (U=1,20 W/m2K)");
  ASSERT_TRUE(p.txtString.setFocus());
  vbf::ui::toolMenu(p.cmbFavKce, "FAV", "FavComp1");
  EXPECT_EQ(p.txtString.text(), "Stěna");
  EXPECT_EQ(p.txtU.text(), "1,20");
  // A composition's U is computed: its field takes no focus. Given directly, the focus goes there.
  EXPECT_EQ(p.activeControl(), &p.txtString);
  vbf::ui::choose(p.Combo3, 1);
  ASSERT_TRUE(p.txtString.setFocus());
  vbf::ui::toolMenu(p.cmbFavKce, "FAV", "FavComp1");
  EXPECT_EQ(p.activeControl(), &p.txtU);
}

// The favourites menu's "HESTU" takes only the name and U (layers counted with flag 1, the surface
// resistances and, in this program's records, the correction) of a construction of another task.
TEST_F(ConstructionTypePageTest, NameAndUTakenFromAnotherTasksConstruction) {
  auto source = rec::new_composition_record();
  source.set_text("Nazev", "  Cizí stěna ");
  source.set_f32("Rsi", 0.13f), source.set_f32("Rse", 0.04f), source.set_f32("DeltaU", 0.02f);
  rec::MobrintaCompositionRecord m;
  m.set_f32("Rsi", 0.13f), m.set_f32("Rse", 0.04f);
  const std::tuple<int, float, float> layers[] = {{1, 0.3f, 1.0f}, {1, 0.1f, 0.04f}, {2, 0.2f, 0.04f}};
  for (std::size_t s = 0; s < 3; ++s) {
    const auto [flag, d, lambda] = layers[s];
    source.set_i16("Pouzit", flag, s), source.set_f32("D", d, s), source.set_f32("La", lambda, s);
    m.set_i16("Pouzit", flag, s), m.set_f32("D", d, s), m.set_f32("La", lambda, s);
  }
  const auto write = [](const std::filesystem::path& file, std::span<const char> bytes) {
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  };
  write(tmp.path() / "Cizi.dt6", source.bytes());
  write(tmp.path() / "dum.dt2", m.bytes());
  std::ofstream(tmp.path() / "dum.mbr") << "";
  builder.add<rec::CompositionRecordLayout>(Wall("Stěna", 0.1f));
  auto& p = Open();
  const auto choose = [this](const char* caption) {
    host.onModal("frmSelHestu", [caption](vbf::Form& f) {
      auto& d = dynamic_cast<compositionimport::frmSelHestu&>(f);
      EXPECT_EQ(d.Label1.caption(), caption);
      vbf::ui::click(d.cmdOK);
    });
  };
  host.expectFileDialog((tmp.path() / "Cizi.dt6").string());
  choose("V níže umístěném seznamu jsou uvedeny konstrukce zadané do programu Kalorin v rámci zvolené úlohy.");
  vbf::ui::toolMenu(p.cmbFavKce, "FAV", "HESTU");
  EXPECT_EQ(p.txtString.text(), "Cizí stěna");
  EXPECT_EQ(p.txtU.text(), "0,357");  // 1 / 2.97 + 0.02
  EXPECT_EQ(p.txtNazev[0].text(), "Zdivo");  // the page's own layers stay
  // A Mobrinta construction has no correction; the dialog offers the file chosen before.
  host.expectFileDialog((tmp.path() / "dum.mbr").string());
  choose("V níže umístěném seznamu jsou uvedeny konstrukce vyhodnocené programem Mobrinta v rámci zvolené úlohy.");
  vbf::ui::toolMenu(p.cmbFavKce, "FAV", "HESTU");
  EXPECT_EQ(p.txtU.text(), "0,337");
  EXPECT_EQ(p.txtString.text(), "");  // an empty name comes over empty
  // Cancelled: nothing changes.
  host.expectFileDialog(std::nullopt);
  vbf::ui::toolMenu(p.cmbFavKce, "FAV", "HESTU");
  EXPECT_EQ(p.txtU.text(), "0,337");
  // A correction larger than the layers' U comes over as it is, not raised to a plausible U.
  source.set_f32("DeltaU", -1.0f);
  write(tmp.path() / "Cizi.dt6", source.bytes());
  host.expectFileDialog((tmp.path() / "Cizi.dt6").string());
  choose("V níže umístěném seznamu jsou uvedeny konstrukce zadané do programu Kalorin v rámci zvolené úlohy.");
  vbf::ui::toolMenu(p.cmbFavKce, "FAV", "HESTU");
  EXPECT_EQ(p.txtU.text(), "-0,663");  // 1 / 2.97 - 1
  ASSERT_EQ(host.fileDialogs().size(), 4u);
  EXPECT_EQ(host.fileDialogs()[0].title, "Načtení skladby z úlohy programu Hestu, Kalorin nebo Mobrinta");
  EXPECT_EQ(host.fileDialogs()[1].fileName, (tmp.path() / "Cizi.dt6").string());
  EXPECT_EQ(host.fileDialogs()[2].fileName, (tmp.path() / "dum.mbr").string());
}

TEST_F(ConstructionTypePageTest, FavouriteMaterialsOfTheLayerRows) {
  builder.add<rec::CompositionRecordLayout>(Wall("Stěna", 0.1f));
  auto& p = Open();
  p.txtNazev[6].setText("Minerální vata");
  p.txtD[6].setText("0,2");
  p.txtLambda[6].setText("0,036");
  p.txtC[6].setText("800");
  p.txtRo[6].setText("40");
  // Defined from the seventh row's menu, whatever row had the focus.
  p.txtNazev[1].GotFocus();
  host.onModal("frmDefFavMat", [](vbf::Form& f) {
    auto& d = dynamic_cast<favourites::frmDefFavMat&>(f);
    vbf::ui::click(d.cmdAdd);
    vbf::ui::click(d.cmdOK);
  });
  vbf::ui::toolMenu(p.cmbFav[6], "FAV", "DEFINE");
  for (int row : {0, 14}) {
    vbf::ToolButton& fav = p.cmbFav[row].button("FAV");
    ASSERT_EQ(fav.menu(1).key, "FavMat1");
    EXPECT_EQ(fav.menu(1).text, "Minerální vata... (lambda=0,036 W/mK, mi=0,0)");
  }
  // Applied to row 1: its values, its colour reset and its conductivity mark cleared.
  auto r = p.bufferAs<rec::CompositionRecord>();
  r.set_i16("VypL_Volby", 1, rec::at_layer(1, 0));
  p.setBuffer(r);
  vbf::ui::toolMenu(p.cmbFav[1], "FAV", "FavMat1");
  EXPECT_EQ(p.txtNazev[1].text(), "Minerální vata");
  EXPECT_EQ(p.txtD[1].text(), "0,2000");
  EXPECT_EQ(p.txtLambda[1].text(), "0,036");
  EXPECT_EQ(p.txtC[1].text(), "800,0");
  EXPECT_EQ(p.txtRo[1].text(), "40,0");
  EXPECT_EQ(p.bufferAs<rec::CompositionRecord>().i16("VypL_Volby", rec::at_layer(1, 0)), 0);
  EXPECT_EQ(p.Flood[1].toolTipText(), "Nastavení poznámky k vrstvě");  // no note any more
  host.onModal("frmEraseFavMat", [](vbf::Form& f) {
    auto& d = dynamic_cast<favourites::frmEraseFav&>(f);
    vbf::ui::click(d.cmdVypocitat);
    vbf::ui::click(d.cmdOK);
  });
  vbf::ui::toolMenu(p.cmbFav[3], "FAV", "ERASE");
  EXPECT_EQ(p.cmbFav[9].button("FAV").menu(1).key, "VOID");
  // Nothing left to remove: the message, no dialog.
  host.expectMsgBox(vbf::Contains("Není definován žádný oblíbený materiál"), vbf::MsgResult::OK);
  vbf::ui::toolMenu(p.cmbFav[3], "FAV", "ERASE");
}

}  // namespace
}  // namespace pages


namespace pages {
namespace {

// A form the store refuses (here a layer 12 m thick) ends every command that stores it and goes on:
// the refusal is said once, the rows, the file and the clipboard stay as they were, no catalogue or
// dialog opens, and the form keeps what was typed. The closing asks whether to end anyway; ended, the
// typed form is not stored.
TEST_F(ConstructionTypePageTest, ARefusedStoreEndsTheRowCatalogueImportAndRenameCommands) {
  builder.add<rec::CompositionRecordLayout>(Wall("Stěna", 0.1f));
  builder.add_to_zone<rec::OpaqueRecordLayout>(1).set_text("TypeName", "Stěna");  // used: it can be renamed
  auto& p = Open();
  ASSERT_TRUE(p.cmdChangeName.visible());
  const auto before = Types();
  picked = LayerMaterial{"Minerální vata", 0.0f, "0.036", "800", "40"};
  fromCatalogue = CatalogueConstruction{{"Nazev", "Z katalogu"}, {"Chk0", "1"}, {"Nazev0", "Cihla"}};
  auto& edit = p.skeleton().mnuUpravyItem;
  auto& tools = p.skeleton().mnuPomuckyItem;
  const auto retype = [](vbf::TextBox& box, const char* typed) {
    box.setText("");
    vbf::ui::type(box, typed);
  };
  const std::pair<const char*, std::function<void()>> commands[] = {
      {"cut the row", [&] { vbf::ui::menu(edit[7]); }},
      {"copy the row", [&] { vbf::ui::menu(edit[8]); }},
      {"insert the copied row", [&] { vbf::ui::menu(edit[9]); }},
      {"insert an empty row", [&] { vbf::ui::menu(edit[10]); }},
      {"move the row down", [&] { p.cmdDown[0].Click(); }},
      {"move the row up", [&] { p.cmdUpw[1].Click(); }},
      {"reverse the composition", [&] { p.cmdOtocit.Click(); }},
      {"a material from the catalogue", [&] { vbf::ui::menu(tools[4]); }},
      {"a construction from the catalogue", [&] { vbf::ui::menu(tools[5]); }},
      {"import", [&] { p.cmdImport.Click(); }},
      {"rename the used type", [&] { p.cmdChangeName.Click(); }},
      {"close the page", [&] {
         host.expectMsgBox(vbf::Contains("Chcete přesto ukončit zadávání?"), vbf::MsgResult::No);
         EXPECT_FALSE(p.unload());
       }},
  };
  for (const auto& [command, run] : commands) {
    SCOPED_TRACE(command);
    retype(p.txtD[0], "12");
    host.expectMsgBox(vbf::Title("Kontrola hodnot"));
    run();
    host.verifyDone();
    EXPECT_TRUE(p.loaded());
    EXPECT_EQ(Types(), before);
    EXPECT_EQ(p.txtNazev[0].text(), "Zdivo");
    EXPECT_EQ(p.txtNazev[1].text(), "Tepelná izolace");
    EXPECT_FLOAT_EQ(common::TextToNumber(p.txtD[0].text(), ','), 12.0f);
    EXPECT_EQ(p.txtString.text(), "Stěna");
  }
  EXPECT_TRUE(keysAtPick.empty());          // the material catalogue never opened
  EXPECT_EQ(shownToCatalogue.count("Nazev0"), 0u);  // nor the construction catalogue
  retype(p.txtD[0], "0,3");
  const int beeps = host.beeps();
  p.setCurrentLayerRow(1);
  p.InsertLayerRow(true, true, false);
  EXPECT_EQ(host.beeps(), beeps + 1);  // neither the cut nor the copy filled the clipboard
  retype(p.txtD[0], "12");
  host.expectMsgBox(vbf::Title("Kontrola hodnot"));
  host.expectMsgBox(vbf::Contains("Chcete přesto ukončit zadávání?"), vbf::MsgResult::Yes);
  EXPECT_TRUE(p.unload());
  host.verifyDone();  // the unload does not try the refused store again
  EXPECT_EQ(Types(), before);
}

}  // namespace
}  // namespace pages

namespace pages {
namespace {

// A type shown again in place (an import, a change of its rows) leaves the focus where the user had it,
// also when the double-shell box or the heat flow it sets differ from the type shown before; a move to
// another type starts at its name.
TEST_F(ConstructionTypePageTest, AShowingInPlaceLeavesTheFocusWhereItWas) {
  builder.add<rec::CompositionRecordLayout>(Wall("Stěna", 0.1f));
  auto& p = Open();
  auto shell = Wall("Dvouplášťová", 0.1f);
  shell.set_text("Verze", "v2022");
  shell.set_i16("Dvouplastova", 1);
  auto ceiling = Wall("Strop", 0.1f);
  ceiling.set_text("Verze", "v2022");
  ceiling.set_text("KodTypu", "CeilIntU11");
  ceiling.set_i16("SmerToku", 1);
  for (const auto& shown : {shell, ceiling}) {
    SCOPED_TRACE(shown.text("Nazev"));
    ASSERT_TRUE(p.txtNazev[3].setFocus());
    p.setBuffer(shown);
    p.ShowFormRecord(kShowOnLoad);
    EXPECT_EQ(p.activeControl(), &p.txtNazev[3]);
  }
  EXPECT_EQ(p.Combo4.listIndex(), 1);
  p.setBuffer(shell);
  p.ShowFormRecord(kShowAfterEdit);
  EXPECT_EQ(p.activeControl(), &p.txtString);
}

}  // namespace
}  // namespace pages

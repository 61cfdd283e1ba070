// The zone page headless: showing and storing through the control table, navigation, the zone list,
// and the zone commands with their files.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <optional>

#include "common/number_text.h"
#include "common/string_table.h"
#include "main/dialogs/insertion_dialogs.h"
#include "main/pages/zone/form_layouts.h"
#include "main/pages/zone/frm_filebox2.h"
#include "main/pages/zone/zone_field_units.h"
#include "main/pages/zone/zone_list_places.h"
#include "main/pages/zone/zone_page_fixture.h"
#include "main/pages/zone/number_pattern.h"
#include "main/pages/zone/zone_renumbering.h"
#include "main/pages/zone/zone_system_shares.h"
#include "main/pages/zonedialogs/equipment_fixture.h"
#include "main/pages/zonedialogs/frm_zdroj_vytap.h"
#include "platform/forms/bars.h"
#include "platform/forms/buttons.h"
#include "platform/forms/grid.h"
#include "platform/forms/keys.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/tab_control.h"
#include "platform/forms/text_box.h"
#include "platform/forms/ui.h"
#include "platform/text/fixed_text.h"
#include "testsupport/headless_host.h"

namespace pages::zone {
namespace {

using testing::CompleteZone;
using testing::ReadBytes;
using testing::ZonePageTask;
using testing::WriteBytes;
using vbf::MsgResult;
using vbf::Contains;
using vbf::Title;
namespace ui = vbf::ui;
using common::records::ZoneRecord;
namespace fs = std::filesystem;

class ZonePageTest : public testsupport::HeadlessTest {
 protected:
  frmFilebox2& Open(ZonePageContext context) {
    page = std::make_unique<frmFilebox2>(rt, task.services(), std::move(context));
    page->show();
    host.idle();
    return *page;
  }
  frmFilebox2& Open() { return Open(task.context()); }
  void Close() {
    if (page && page->loaded()) (void)page->unload();
  }
  vbf::TextBox& Box(const char* name, int index = -1) { return page->ctl<vbf::TextBox>(name, index); }
  std::string Line(int n) { return page->skeleton().list.item(n).text; }

  ZonePageTask task;
  std::unique_ptr<frmFilebox2> page;
};

TEST_F(ZonePageTest, ShowsTheZoneOnItsTabsAndInTheList) {
  auto zone = CompleteZone("Obývací pokoj");
  zone.set_f32("vyt_Ti", 21, 3);
  zone.set_u8("TypRefZony", 1);
  zone.set_f32("PocetBJ", 12);
  task.WriteZones({zone, CompleteZone("Garáž")});
  task.state.DecimalPointIsDot = false;
  Open();
  EXPECT_EQ(page->caption(), "Popis jednotlivých zón v budově:    ZÓNA č. 1");
  EXPECT_EQ(Box("txtString").text(), "Obývací pokoj");
  EXPECT_EQ(Box("txtNum", 0).text(), "20,0");
  EXPECT_EQ(Box("txtNum", 2).text(), "400,0");
  EXPECT_EQ(page->ctl<vbf::Label>("lblPocetOsob").caption(), "3,4");  // a zone other than residential
  EXPECT_EQ(page->Label80_5.caption(), "v celkem 12 BJ");
  EXPECT_EQ(page->ctl<vbf::Grid>("grdTi").textMatrix(1, 3), "21");
  EXPECT_EQ(page->ctl<vbf::ComboBox>("cmbTypZony").listIndex(), 1);
  ASSERT_EQ(page->skeleton().list.itemCount(), 2);
  EXPECT_EQ(Line(1), " Obývací pokoj");
  EXPECT_EQ(page->skeleton().list.item(2).subItem(5), "400,0 m3");
  // Each mark a line can carry has its picture in the list's images.
  const vbf::ImageList* marks = page->skeleton().list.smallIcons;
  ASSERT_NE(marks, nullptr);
  for (const char* mark : {"4", "22", "25", "27"}) EXPECT_NE(marks->find(mark), nullptr) << mark;
  EXPECT_EQ(page->skeleton().list.item(1).smallIcon, "4");
  Close();
}

// The header shows the zone and the selection; the add button says whether it moves on or adds a zone.
TEST_F(ZonePageTest, TheHeaderAndTheAddButtonFollowTheCurrentZone) {
  task.WriteZones({CompleteZone("A"), CompleteZone("B")});
  Open();
  auto& s = page->skeleton();
  EXPECT_EQ(s.lblFormular.caption(), "Formulář č.  1");
  EXPECT_EQ(s.lblBlok.caption().rfind("Výběr ", 0), 0u);
  EXPECT_NE(s.lblBlok.caption().find(" - "), std::string::npos);
  EXPECT_EQ(s.tlbAdd.toolTipText(), "Posun na další zónu...");
  EXPECT_EQ(s.tlbAdd.button("ADD").image, "26");
  EXPECT_EQ(s.tlbAdd.button("ADD").caption, "»");
  // The zone commands' keys: F6 a new zone, F7 a copy of the chosen zone; choosing it has none.
  EXPECT_EQ(s.mnuFormularItem[0].shortcut(), "{F6}");
  EXPECT_EQ(s.mnuFormularItem[3].shortcut(), "");
  EXPECT_EQ(s.mnuFormularItem[4].shortcut(), "{F7}");
  ui::click(page->skeleton().ToolNext);
  EXPECT_EQ(s.lblFormular.caption(), "Formulář č.  2");
  EXPECT_EQ(s.tlbAdd.toolTipText(), "Přidat další prázdnou zónu...");
  EXPECT_EQ(s.tlbAdd.button("ADD").image, "5");
  EXPECT_EQ(s.tlbAdd.button("ADD").caption, "⊕");  // on the last zone it adds one
  ui::click(page->skeleton().ToolBack);
  EXPECT_EQ(s.tlbAdd.button("ADD").caption, "»");
  Close();
}

// What the page does to its controls' look when it is built, and the caption height it reports.
TEST_F(ZonePageTest, TheBuiltPageHasItsLooksAndKnowsTheCaptionHeight) {
  host.screenInfo().captionHeight = 345;
  host.screenInfo().twipsPerPixelY = 12;  // 120 dpi
  Open();
  for (const char* flat : {"cmdEnlarge", "ToolHelp", "ToolKatTepl", "cmdMesTi_Vyt", "cmdMesCirk", "cmdVzduch"})
    EXPECT_TRUE(page->ctl<vbf::Control>(flat).flatBorder()) << flat;
  EXPECT_TRUE(page->ctl<vbf::Control>("cmdMesPodilZdroju", 2).flatBorder());
  EXPECT_EQ(page->ctl<vbf::ComboBox>("cmbTypVZT", 1).dropDownRows(), 20);
  EXPECT_EQ(page->ctl<vbf::ComboBox>("cmbVyrobaElektrinyZeSite", 1).dropDownRows(), 20);
  EXPECT_EQ(page->ToolKatPodm->toolTipText(), "Katalog profilů užívání");
  EXPECT_FALSE(page->ToolKatPodm->visible());  // no command of the page opens the catalogue
  EXPECT_EQ(page->TitleBarHeight(), 28);
  host.screenInfo().twipsPerPixelY = 0;
  EXPECT_EQ(page->TitleBarHeight(), 0);
  Close();
}

// The months of the PV and collector production and the collectors' monthly shares stand in their
// captioned frames; the notes stand under the rows they explain, in the same container.
TEST_F(ZonePageTest, MonthsStandInTheirFramesAndNotesUnderTheirRows) {
  Open();
  const auto inside = [](const vbf::Control& c, const vbf::Control& frame) {
    return c.container() == frame.container() && c.left() >= frame.left() && c.top() >= frame.top() + 200 &&
           c.left() + c.width() <= frame.left() + frame.width() && c.top() + c.height() <= frame.top() + frame.height();
  };
  struct Case {
    int frame, caption;
    const char* box;
    int first;
  };
  for (const Case& c : {Case{0, 10058, "txtProdFV", 0}, Case{27, 10057, "txtKolektProd", 0}, Case{26, 8294, "txtNumber", 107}}) {
    SCOPED_TRACE(c.caption);
    const auto& frame = page->ctl<vbf::Frame>("Frame1", c.frame);
    EXPECT_EQ(frame.caption(), common::str(c.caption));
    for (int m = 0; m < 12; ++m) EXPECT_TRUE(inside(page->ctl<vbf::Control>(c.box, c.first + m), frame)) << m;
    // Each month is named with a colon: "Leden:" .. "Prosinec:".
    const auto table = ZoneControlTable();
    int named = 0;
    for (std::size_t i = 0; i < table.size(); ++i)
      if (table[i].control == c.box && table[i].index >= c.first && table[i].index < c.first + 12) {
        const int m = table[i].index - c.first;
        EXPECT_EQ(page->ctl<vbf::Label>(kCaptionLabel, static_cast<int>(i)).caption(), common::str(702 + m) + ":") << m;
        ++named;
      }
    EXPECT_EQ(named, 12);
  }
  EXPECT_FALSE(inside(page->ctl<vbf::Control>("txtNumber", 251), page->ctl<vbf::Frame>("Frame1", 27)))
      << "the solar circuit stands beside the collector months";
  // What the PV and the cogeneration electricity is used for stands in its frame "Získaná energie se využije:".
  for (const auto& [frame, list] : {std::pair{2, "cmbUcelFV"}, std::pair{3, "cmbUcelKVET"}}) {
    SCOPED_TRACE(list);
    const auto& f = page->ctl<vbf::Frame>("Frame1", frame);
    EXPECT_EQ(f.caption(), "Získaná energie se využije:");
    for (int k = 0; k < 5; ++k) EXPECT_TRUE(inside(page->ctl<vbf::Control>(list, k), f)) << k;
  }
  struct Note {
    const char* row;
    int rowIndex;
    const char* name;
    int index, caption;
  };
  for (const Note& n : {Note{"cmdMesCirk", -1, "Label80", 1, 18615}, Note{"txtNumber", 103, "Label1", 326, 19820}}) {
    SCOPED_TRACE(n.caption);
    const auto& row = page->ctl<vbf::Control>(n.row, n.rowIndex);
    const auto& note = page->ctl<vbf::Label>(n.name, n.index);
    EXPECT_EQ(note.caption(), common::str(n.caption));
    EXPECT_EQ(note.container(), row.container());
    EXPECT_GE(note.top(), row.top() + row.height());
    EXPECT_LT(note.top(), row.top() + row.height() + 1000) << "next to its row, below the row's caption";
  }
  Close();
}

// The zone's values derived from its sub-zones say so in their tool tip; the natural-ventilation share
// is a share of the zone's volume; the rebuild panel asks the user to wait; the cogeneration's use page
// explains how its electricity counts.
TEST_F(ZonePageTest, DerivedValuesUnitsAndNotesCarryTheirTexts) {
  Open();
  int derived = 0;
  for (int i = 0; i <= 38; ++i) {
    if (page->findControl("txtNum", i) == nullptr) continue;
    if (i == 24) {  // the further lighting factor has no tool label beside it
      EXPECT_EQ(page->ctl<vbf::Control>("txtNum", i).toolTipText(), "");
      continue;
    }
    EXPECT_EQ(page->ctl<vbf::Control>("txtNum", i).toolTipText(), "Hodnota se vyplní po zadání podzón") << i;
    ++derived;
  }
  for (const char* label : {"lblPocetOsob", "lblObjem"}) {
    EXPECT_EQ(page->ctl<vbf::Control>(label).toolTipText(), "Hodnota se vyplní po zadání podzón") << label;
    ++derived;
  }
  EXPECT_EQ(derived, 38);
  const FieldUnit* share = FieldUnitOf("txtNum", 9);
  ASSERT_NE(share, nullptr);
  EXPECT_EQ(page->ctl<vbf::Label>(kFieldUnitLabel, FieldUnitLabelIndex(*share)).caption(), "% z celkového objemu zóny");
  for (int humidity : {34, 27}) {  // the required humidity beside its humidity system, in %
    const FieldUnit* unit = FieldUnitOf("txtNumber", humidity);
    ASSERT_NE(unit, nullptr) << humidity;
    EXPECT_EQ(page->ctl<vbf::Label>(kFieldUnitLabel, FieldUnitLabelIndex(*unit)).caption(), "%") << humidity;
  }
  EXPECT_EQ(page->ctl<vbf::Label>("Label80", 25).caption(), "Probíhá přepočet hodinových parametrů, prosím čekejte...");
  EXPECT_EQ(page->ctl<vbf::Label>("Label80", 25).container(), &page->ProgressPanel());
  EXPECT_EQ(page->ctl<vbf::Label>("Label1", 351).caption(), common::str(9161));
  EXPECT_EQ(page->ctl<vbf::Label>("Label1", 313).caption(), common::str(18788));
  Close();
}

// The lighting factor k4 and the floor area under lighting control come from the sub-zones and are
// stored with the zone, but no caption tells the user what they are: they stay out of sight and out
// of the standard lighting page's layout, and still carry the record's values.
TEST_F(ZonePageTest, ValuesWithoutCaptionAreCarriedOutOfSight) {
  auto zone = CompleteZone("Kanceláře");
  zone.set_f32("osv_DalsiCinitel", 0.8f);
  zone.set_f32("osv_DalsiParametr", 120.5f);
  task.WriteZones({zone});
  task.state.DecimalPointIsDot = false;
  Open();
  for (const auto& [index, shown] : {std::pair{24, "0,80"}, std::pair{39, "120,5"}}) {
    EXPECT_FALSE(Box("txtNum", index).visible()) << index;
    EXPECT_EQ(Box("txtNum", index).text(), shown) << index;
    for (const vbf::ControlPlacement& c : ZonePageLayout().controls)
      EXPECT_FALSE(c.control == "txtNum" && c.index == index) << index;
  }
  EXPECT_TRUE(Box("txtNum", 37).visible());  // the maintenance factor beside them has its caption
  // Likewise the months that only their dialogs edit: kept in their grids, but in rows of no height.
  for (const auto& [grid, row, titled] : {std::tuple{"grdVetr", 5, 4}, std::tuple{"grdTV_VP", 4, 1}}) {
    EXPECT_EQ(page->ctl<vbf::Grid>(grid).rowHeight(row), 0) << grid;
    EXPECT_GT(page->ctl<vbf::Grid>(grid).rowHeight(titled), 0) << grid;
    EXPECT_EQ(page->ctl<vbf::Grid>(grid).textMatrix(row, 1), "0") << grid;
  }
  Close();
  EXPECT_FLOAT_EQ(task.Zones()[0].f32("osv_DalsiCinitel"), 0.8f);
  EXPECT_FLOAT_EQ(task.Zones()[0].f32("osv_DalsiParametr"), 120.5f);
}

// The heating and hot-water tabs: the hot-water systems have their own tab captions, the tanks are
// numbered, the device toolbar offers its two commands.
TEST_F(ZonePageTest, HeatingAndHotWaterTabsCarryTheirTexts) {
  Open();
  const auto tabs = [&](int control) { return &page->ctl<vbf::TabControl>("SSTab1", control); };
  EXPECT_EQ(tabs(0)->tabCaption(2), "Třetí otopná soustava");
  EXPECT_EQ(tabs(4)->tabCaption(0), common::str(18617));
  EXPECT_EQ(tabs(4)->tabCaption(1), "Druhý systém");
  EXPECT_EQ(tabs(2)->tabCaption(4), "5. nádrž");
  EXPECT_EQ(tabs(5)->tabCaption(0), "1. zásobník");
  vbf::Toolbar& devices = *page->tlbTypVZT[0];
  EXPECT_EQ(devices.toolTipText(), "Definice dalších či úprava stávajících zařízení");
  EXPECT_EQ(devices.button("ADD").menu("DT5").text, "Přidat/upravit typ zařízení");
  EXPECT_EQ(devices.button("ADD").menu("Clear").text, "Vynulovat výběr zařízení");
  for (const char* pumps : {"cmbTypCerpadel", "cmbTypCerpadelTV"}) {
    auto& list = page->ctl<vbf::ComboBox>(pumps, 2);
    ASSERT_EQ(list.listCount(), 6) << pumps;
    EXPECT_EQ(list.list(3), "je zohledněn příkonem čerpadel, která jsou bez regulace") << pumps;
  }
  // A blank zone: one system, no tank; the other system tabs and every tank tab wait for their number.
  for (const auto& [count, items] : {std::pair{0, 3}, std::pair{3, 3}, std::pair{2, 6}, std::pair{4, 6}}) {
    auto& list = page->ctl<vbf::ComboBox>("cmbPocetSoustav", count);
    EXPECT_EQ(list.listCount(), items) << count;
    EXPECT_EQ(list.text(), items == 3 ? "1" : "0") << count;
  }
  for (int systems : {0, 4})
    for (int t = 0; t < 3; ++t) EXPECT_EQ(tabs(systems)->tabEnabled(t), t == 0) << systems << " " << t;
  for (int tanks : {2, 5})
    for (int t = 0; t < 5; ++t) EXPECT_FALSE(tabs(tanks)->tabEnabled(t)) << tanks << " " << t;
  for (int edit : {3, 7, 14, 18}) {
    auto& button = page->ctl<vbf::CommandButton>("cmdEditTZB", edit);
    EXPECT_EQ(button.caption(), "Upravit") << edit;
    EXPECT_EQ(button.toolTipText(), "Změnit přiřazení nádrže ke zdrojům tepla") << edit;
  }
  // The hot-water sources carry their temperature range in column 3, the heating sources their type.
  EXPECT_EQ(page->ctl<vbf::ListView>("lstTZB", 0).column(3).text, "Typ");
  EXPECT_EQ(page->ctl<vbf::ListView>("lstTZB", 11).column(3).text, "Rozmezí teplot TV");
  EXPECT_EQ(page->ctl<vbf::ListView>("lstTZB", 11).column(4).text, "Typ");
  // The notes that stand in place of a tank's list start below its header.
  EXPECT_EQ(page->ctl<vbf::Label>("Label1", 520).caption(),
            "\nztráta akumulační nádrže je pokryta všemi soustavami\na jejich zdroji (podle podílů na pokrytí potřeby tepla na vytápění)");
  EXPECT_EQ(page->ctl<vbf::Label>("Label1", 534).caption(), "\n\n" + common::str(19260) + "\n" + common::str(19261));
  Close();
}

// The equipment page rewrites the zone records that name its types when it closes (a renamed type, the
// copied values): back on the zone page the zone shown is read again from its file, so that storing it
// keeps what the equipment page wrote.
TEST_F(ZonePageTest, TheZoneIsReadBackAfterTheEquipmentPage) {
  auto zone = CompleteZone("Byt");
  zone.set_text("vyt_Zdroj.Nazev", "Kotel", 0);
  task.WriteZones({zone});
  zonedialogs::testing::WriteEquipmentFile(task.base + "DT5", {zonedialogs::testing::HeatSource("Kotel", 0, 2, 92)});
  auto context = task.context();
  context.openEquipmentTypes = [this](int32_t) {
    auto zones = task.Zones();
    zones[0].set_text("vyt_Zdroj.Nazev", "Kotel nový", 0);
    task.WriteZones(zones);
    return true;
  };
  Open(std::move(context));
  vbf::Toolbar& devices = *page->tlbTypVZT[0];
  devices.clickMenu(devices.button("ADD").menu("DT5"));
  Close();
  EXPECT_EQ(platform::text::trim_blanks(task.Zones()[0].text("vyt_Zdroj.Nazev", 0)), "Kotel nový");
}

// The same for a source dialog, from which the equipment page can be opened as well: what it wrote into
// the zone file while the dialog was open stays after the dialog, also when the dialog is left by Storno.
TEST_F(ZonePageTest, TheZoneIsReadBackAfterASourceDialog) {
  auto zone = CompleteZone("Byt");
  zone.set_text("vyt_Zdroj.Nazev", "Kotel", 0);
  task.WriteZones({zone});
  zonedialogs::testing::WriteEquipmentFile(task.base + "DT5", {zonedialogs::testing::HeatSource("Kotel", 0, 2, 92)});
  Open(task.context());
  host.onModal("frmZdrojVytap", [this](vbf::Form& f) {
    auto zones = task.Zones();
    zones[0].set_text("vyt_Zdroj.Nazev", "Kotel nový", 0);
    task.WriteZones(zones);
    vbf::ui::click(dynamic_cast<zonedialogs::frmZdrojVytap&>(f).cmdStorno);
  });
  page->ctl<vbf::CommandButton>("cmdPridatTZB", 0).Click();  // the heating tab's add button
  Close();
  EXPECT_EQ(platform::text::trim_blanks(task.Zones()[0].text("vyt_Zdroj.Nazev", 0)), "Kotel nový");
}

// Showing and storing without input gives the same bytes: example zones and builder fixtures.
TEST_F(ZonePageTest, StoringAShownZoneKeepsItsBytes) {
  std::vector<ZoneRecord> zones;
  for (const char* example :
       {"RodinnyDum/RodinnyDum.DT2", "DvouzonovyDum/DvouzonovyDum.DT2", "BytovyDum/BytovyDum.DT2"}) {
    const auto bytes = ReadBytes(std::filesystem::path(KALORIN_EXAMPLES_DIR) / example);
    for (std::size_t at = 0; at + ZoneRecord::kLength <= bytes.size(); at += ZoneRecord::kLength)
      zones.push_back(ZoneRecord::from_bytes(std::span<const char>(bytes).subspan(at, ZoneRecord::kLength)));
  }
  ASSERT_GE(zones.size(), 3u);
  auto blank = common::records::new_zone_record();
  blank.set_text("Verze", common::records::kZoneRecordVersion);
  zones.push_back(blank);
  auto odd = CompleteZone("Lichá čísla");
  odd.set_text("Verze", common::records::kZoneRecordVersion);
  odd.set_f32("Tim", 20.123f);          // more decimals than the pattern shows
  odd.set_f32("IntPrirozVetrani", 0.3333f, 5);
  odd.set_i16("TypVetrani", -1);        // no type chosen
  zones.push_back(odd);
  zones.push_back(testing::ZoneWithEverySystem());
  task.WriteZones(zones);
  // Its warm-air device is one of the task's equipment types (as a device for either list).
  zonedialogs::testing::WriteEquipmentFile(task.base + "DT5", {zonedialogs::testing::VentilationUnit("Jednotka VZT", 0, 1.5f),
                                                             zonedialogs::testing::VentilationUnit("Jednotka VZT", 4, 1.5f)});
  const auto before = task.Zones();
  Open();
  for (std::size_t n = 1; n < zones.size(); ++n) ui::click(page->skeleton().ToolNext);
  ui::click(page->skeleton().ToolBack);
  page->GoToFirstForm();
  const auto after = task.Zones();
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t n = 0; n < before.size(); ++n) {
    auto expected = before[n];
    expected.set_text("Verze", common::records::kZoneRecordVersion);
    // The name box has the focus: leaving a blank name names the zone by its number.
    if (platform::text::trim_blanks(expected.text("Nazev")).empty())
      expected.set_text("Nazev", std::to_string(n + 1) + ". " + common::str(18792));
    EXPECT_TRUE(after[n] == expected) << "zone " << n + 1;
  }
  task.state.options.CheckFormsOnClose = false;  // the blank zone leaves the balance silently
  Close();
  EXPECT_EQ(task.Zones()[zones.size() - 3].u8("Zahrnout"), 0);  // the blank zone
}

// Shown, a zone's record already holds what the page shows (here the current version), and nothing
// is written before it is stored.
TEST_F(ZonePageTest, AShownZonesRecordHoldsWhatThePageShows) {
  auto old = CompleteZone("Starší záznam");
  old.set_text("Verze", "2020.1");
  task.WriteZones({old});
  Open();
  EXPECT_EQ(platform::text::trim_blanks(page->bufferAs<ZoneRecord>().text("Verze")), common::records::kZoneRecordVersion);
  EXPECT_EQ(platform::text::trim_blanks(task.Zones()[0].text("Verze")), "2020.1");
  Close();
  EXPECT_EQ(platform::text::trim_blanks(task.Zones()[0].text("Verze")), common::records::kZoneRecordVersion);
}

TEST_F(ZonePageTest, TypedValuesAreStoredIntoTheRecordItWasShownFrom) {
  Open();
  Box("txtNum", 2).setText("512.5");
  page->ctl<vbf::Grid>("grdTi").setTextMatrix(1, 1, "18.5");
  Box("txtString").setText("  Podkroví ");
  page->GoToNextForm();
  const auto zones = task.Zones();
  EXPECT_FLOAT_EQ(zones[0].f32("V"), 512.5f);
  EXPECT_FLOAT_EQ(zones[0].f32("vyt_Ti", 1), 18.5f);
  EXPECT_EQ(zones[0].text("Nazev"), "Podkroví");
  EXPECT_EQ(zones[0].text("vyt_Zdroj.Nazev", 0), "Kotel");  // a field without a control is carried
  EXPECT_EQ(Line(1), " Podkroví");
  Close();
}

// A value that cannot be is refused on storing, and the refusal names the field as the page shows it.
TEST_F(ZonePageTest, ARefusedValueIsNamedByItsCaption) {
  Open();
  Box("txtNum", 0).setText("-200");  // a design temperature below any set point
  host.expectMsgBox(vbf::Title("Kontrola hodnot"),
                    Contains("položky „Převažující návrhová vnitřní teplota pro určení požadavku na součinitel "
                             "prostupu tepla konstrukcí [°C]“"));
  EXPECT_FALSE(page->StoreCurrentForm());
  host.verifyDone();
  EXPECT_EQ(host.messages().back().text.find("položky Tim"), std::string::npos);
  Box("txtNum", 0).setText("20");
  Close();
}

TEST_F(ZonePageTest, AZoneLeftWithoutANameIsNamedByItsNumber) {
  Open();
  page->GoToNextForm();
  Box("txtString").setFocus();
  Box("txtString").setText("   ");
  Box("txtNum", 2).setFocus();
  EXPECT_EQ(Box("txtString").text(), std::to_string(page->CurrentForm()) + ". " + common::str(18792));
  EXPECT_EQ(Line(page->CurrentForm()), " " + std::to_string(page->CurrentForm()) + ". zóna");
  // A pasted comma goes when the name is left, with a beep and a notice; the blanks around it stay.
  Box("txtString").setFocus();
  Box("txtString").setText("  Byt, 2  ");
  const int beeps = host.beeps();
  host.expectMsgBox(vbf::Title("Informace"), vbf::Text("Z textu byly odstraněny nepřípustné znaky >,<,&,{,} a čárky."));
  Box("txtNum", 2).setFocus();
  host.verifyDone();
  EXPECT_EQ(host.beeps() - beeps, 1);
  EXPECT_EQ(Box("txtString").text(), "Byt 2");
  EXPECT_EQ(Line(page->CurrentForm()), " Byt 2");
  Close();
}

// Enter in the zone's texts: the name moves on, the comment refuses it with a beep, the light-source
// description drops it silently.
TEST_F(ZonePageTest, EnterInTheZoneTextsMovesOnBeepsOrIsDropped) {
  Open();
  struct Case {
    const char* box;
    int tab;  // of SSTab3, -1: above the tabs
    bool movesOn;
    int beeps;
  };
  for (const Case c : {Case{"txtString", -1, true, 0}, Case{"txtKomentar", -1, false, 1},
                       Case{"txtTypOsvetleni", 0, false, 0}}) {
    if (c.tab >= 0) ui::chooseTab(page->SSTab3, c.tab);
    if (std::string_view(c.box) == "txtTypOsvetleni") ui::chooseTab(page->SSTab5, 3);
    auto& box = Box(c.box);
    ASSERT_TRUE(box.setFocus()) << c.box;
    const std::string before = box.text();
    const int beeps = host.beeps();
    ui::keyToActiveControl(*page, 13);
    EXPECT_EQ(page->activeControl() != &box, c.movesOn) << c.box;
    EXPECT_EQ(host.beeps() - beeps, c.beeps) << c.box;
    EXPECT_EQ(box.text(), before) << c.box;
  }
  // The switches: Enter moves on from the zone's inclusion and the heat capacity's box, not from the
  // appliances' one; none of them offers paste.
  ui::chooseTab(page->SSTab3, 1);
  for (const auto& [name, movesOn] : {std::pair{"chkZahrnout", true}, std::pair{"chkCm", true}}) {
    auto& box = page->ctl<vbf::CheckBox>(name);
    ASSERT_TRUE(box.setFocus()) << name;
    EXPECT_FALSE(page->skeleton().mnuUpravyItem[5].enabled()) << name;
    ui::keyToActiveControl(*page, 13);
    EXPECT_EQ(page->activeControl() != &box, movesOn) << name;
  }
  ui::chooseTab(page->SSTab3, 0);
  ui::chooseTab(page->SSTab5, 5);
  auto& appliances = page->ctl<vbf::CheckBox>("chkSpotr");
  ASSERT_TRUE(appliances.setFocus());
  ui::keyToActiveControl(*page, 13);
  EXPECT_EQ(page->activeControl(), &appliances);
  // The further gains' months: Enter moves on from November, not from December.
  ui::chooseTab(page->SSTab5, 5);
  ui::chooseTab(page->ctl<vbf::TabControl>("SSTab27"), 1);
  for (const auto& [month, movesOn] : {std::pair{10, true}, std::pair{11, false}}) {
    auto& box = Box("txtAtypZisk", month);
    ASSERT_TRUE(box.setFocus()) << month;
    ui::keyToActiveControl(*page, 13);
    EXPECT_EQ(page->activeControl() != &box, movesOn) << month;
  }
  Close();
}

TEST(SystemShares, TheLastSystemTakesWhatTheOthersLeave) {
  struct Case {
    int count;
    float s1, s2;
    std::optional<float> d1, d2, d3;
  };
  const Case cases[] = {
      {0, 70, 20, 100.0f, 0.0f, 0.0f},          // one system
      {1, 70, 5, std::nullopt, 30.0f, 0.0f},    // two: system 2 follows system 1
      {2, 60, 30, std::nullopt, std::nullopt, 10.0f},
      {2, 60, 50, std::nullopt, std::nullopt, -10.0f},  // may go negative
      {-1, 60, 30, std::nullopt, std::nullopt, std::nullopt},  // nothing chosen: nothing written
  };
  for (const Case& c : cases) {
    const auto d = DeriveSystemShares(c.count, c.s1, c.s2);
    EXPECT_EQ(d.system1, c.d1) << c.count;
    EXPECT_EQ(d.system2, c.d2) << c.count;
    EXPECT_EQ(d.system3, c.d3) << c.count;
  }
  EXPECT_EQ(FormatByPattern(*DeriveSystemShares(2, 33.3f, 33.3f).system3, kSharePattern, ','), "33,4");
}

TEST_F(ZonePageTest, SharesFollowTheNumberOfSystemsAndTheTypedShares) {
  Open();
  ui::chooseTab(page->SSTab3, 2);
  auto& count = page->ctl<vbf::ComboBox>("cmbPocetSoustav", 0);
  auto& grid = page->ctl<vbf::Grid>("grdTZB", 0);
  auto shares = [&] { return Box("txtNumber", 47).text() + "/" + Box("txtNumber", 0).text() + "/" + Box("txtNumber", 10).text(); };
  ui::choose(count, 1);
  EXPECT_EQ(shares(), "80.0/20.0/0.0");
  Box("txtNumber", 47).setText("70");
  EXPECT_EQ(shares(), "70/30.0/0.0");
  ui::choose(count, 2);
  EXPECT_EQ(shares(), "60.0/30.0/10.0");
  EXPECT_EQ(grid.textMatrix(1, 5) + grid.textMatrix(2, 5) + grid.textMatrix(3, 12), "603010");
  EXPECT_TRUE(page->ctl<vbf::TextBox>("txtNumber", 0).enabled());
  Box("txtNumber", 47).setText("60");
  Box("txtNumber", 0).setText("50");
  EXPECT_EQ(Box("txtNumber", 10).text(), "-10.0");
  EXPECT_TRUE(page->ctl<vbf::Panel3D>("cmdNumber", 10).visible());  // a negative derived share is marked
  Box("txtNumber", 47).setText("80");
  Box("txtNumber", 0).setText("15");
  EXPECT_EQ(Box("txtNumber", 10).text(), "5.0");
  EXPECT_FALSE(page->ctl<vbf::Panel3D>("cmdNumber", 10).visible());
  ui::choose(count, 1);
  EXPECT_EQ(shares(), "80.0/20.0/0.0");
  // A text written into the derived share is replaced at once, and a negative result keeps its mark
  // (the field's own change handling comes first, the derivation after it).
  Box("txtNumber", 47).setText("120");
  Box("txtNumber", 0).setText("50");
  EXPECT_EQ(shares(), "120/-20.0/0.0");
  EXPECT_TRUE(page->ctl<vbf::Panel3D>("cmdNumber", 0).visible());
  Box("txtNumber", 47).setText("80");
  EXPECT_FALSE(page->ctl<vbf::Panel3D>("cmdNumber", 0).visible());
  ui::choose(count, 0);
  EXPECT_EQ(shares(), "100.0/0.0/0.0");
  EXPECT_FALSE(Box("txtNumber", 47).enabled());
  // Monthly shares in use: a new number overwrites the months all the same, the flag stays and the
  // annual shares stay closed.
  grid.setTextMatrix(1, 13, "1");
  ui::choose(count, 2);
  EXPECT_EQ(shares(), "60.0/30.0/10.0");
  EXPECT_EQ(grid.textMatrix(1, 7) + "/" + grid.textMatrix(2, 7) + "/" + grid.textMatrix(3, 7), "60/30/10");
  EXPECT_EQ(grid.textMatrix(1, 13), "1");
  EXPECT_FALSE(Box("txtNumber", 47).enabled());
  EXPECT_FALSE(Box("txtNumber", 0).enabled());
  // Fewer systems while the third is on show: back to the first; the third keeps its name.
  auto& tabs = page->ctl<vbf::TabControl>("SSTab1", 0);
  ui::chooseTab(tabs, 2);
  Box("txtNazevSoustavy", 2).setText("Třetí soustava");
  ui::choose(count, 1);
  EXPECT_EQ(tabs.tab(), 0);
  EXPECT_FALSE(tabs.tabEnabled(2));
  EXPECT_EQ(Box("txtNazevSoustavy", 2).text(), "Třetí soustava");
  EXPECT_EQ(shares(), "80.0/20.0/0.0");
  grid.setTextMatrix(1, 13, "0");
  ui::choose(count, 0);
  page->GoToNextForm();
  EXPECT_FLOAT_EQ(task.Zones()[0].f32("vyt_PodilSoustavy", 0), 100.0f);
  Close();
}

// Three systems whose third is left without a share: leaving a share of system 1 or 2 makes the two
// complementary, the larger one staying (a tie changes system 1).
TEST_F(ZonePageTest, LeavingAShareWithTheThirdSystemEmptyCompletesTheOtherTwo) {
  Open();
  ui::chooseTab(page->SSTab3, 2);
  ui::choose(page->ctl<vbf::ComboBox>("cmbPocetSoustav", 0), 2);
  auto shares = [&] { return Box("txtNumber", 47).text() + "/" + Box("txtNumber", 0).text(); };
  const std::tuple<const char*, const char*, int, const char*> cases[] = {
      {"70", "50", 0, "70/30.0"},  // system 2 left: the larger system 1 stays
      {"45", "60", 0, "40.0/60.0"},  // the larger system 2 stays
      {"50", "50", 47, "50.0/50"},  // a tie changes system 1
  };
  for (const auto& [first, second, left, expected] : cases) {
    Box("txtNumber", 47).setText(first);
    Box("txtNumber", 0).setText(second);
    ASSERT_FALSE(common::TextToNumber(Box("txtNumber", 10).text(), '.') > 0) << first << "/" << second;
    ui::chooseTab(page->ctl<vbf::TabControl>("SSTab1", 0), left == 0 ? 1 : 0);  // the system's own tab
    ui::type(Box("txtNumber", left), left == 0 ? second : first);
    Box("txtString").setFocus();
    EXPECT_EQ(shares(), expected) << first << "/" << second;
  }
  host.expectMsgBox(Contains("není zadán žádný zdroj tepla"), MsgResult::Yes);  // the zone has no source
  Close();
}

// A number of systems enables its share groups (the field, its caption and its unit) and the monthly
// shares; a number of tanks enables tank 1's inputs, its coverage list and edit. A share or a tank
// input a choice made fixed loses its out-of-range mark, except a hot-water tank's.
TEST_F(ZonePageTest, NumbersOfSystemsAndTanksSetTheirControls) {
  Open();
  const auto group = [&](int box) {
    const bool on = Box("txtNumber", box).enabled();
    EXPECT_EQ(page->CaptionOf("txtNumber", box)->enabled(), on) << box;
    if (const FieldUnit* unit = FieldUnitOf("txtNumber", box))
      EXPECT_EQ(page->ctl<vbf::Label>(kFieldUnitLabel, FieldUnitLabelIndex(*unit)).enabled(), on) << box;
    return on;
  };
  const auto mark = [&](int box) -> vbf::Panel3D& { return page->ctl<vbf::Panel3D>("cmdNumber", box); };
  struct SystemCase {
    int kind, count;  // SystemKinds()[kind], list index
    bool first, second, monthly;
  };
  // Each list starts at one system: a choice that changes nothing runs nothing.
  const SystemCase systems[] = {{0, 1, true, false, true}, {0, 2, true, true, true}, {0, 0, false, false, false},
                                {1, 1, true, false, true}, {1, 0, false, false, false}, {2, 2, true, true, true},
                                {2, 0, false, false, false}};
  for (const SystemCase& c : systems) {
    const SystemKind& kind = SystemKinds()[static_cast<std::size_t>(c.kind)];
    const int fixed = kind.shares[static_cast<std::size_t>(std::min(c.count, 1))];  // the share a default fixes
    if (c.count <= 1) mark(fixed).setVisible(true);
    page->ctl<vbf::ComboBox>("cmbPocetSoustav", kind.countChoice).setListIndex(c.count);
    EXPECT_EQ(group(kind.shares[0]), c.first) << c.kind << "/" << c.count;
    EXPECT_EQ(group(kind.shares[1]), c.second) << c.kind << "/" << c.count;
    EXPECT_FALSE(group(kind.shares[2])) << c.kind << "/" << c.count;
    EXPECT_EQ(page->ctl<vbf::CommandButton>("cmdMesPodilZdroju", c.kind == 0 ? 0 : c.kind == 1 ? 1 : 2).enabled(), c.monthly);
    EXPECT_FALSE(mark(fixed).visible()) << c.kind << "/" << c.count;
  }
  for (const SystemKind& kind : SystemKinds()) {
    auto& count = page->ctl<vbf::ComboBox>("cmbPocetSoustav", kind.tankChoice);
    for (int tanks : {1, 0, 2}) {
      for (int box : kind.tankFields) mark(box).setVisible(true);
      count.setListIndex(tanks);  // each kind's system 1 has a source: its tanks can be chosen
      ASSERT_EQ(count.listIndex(), tanks) << kind.tankChoice;
      const bool any = tanks > 0;
      for (int box : kind.tankFields) {
        EXPECT_EQ(group(box), any) << box << " with " << tanks;
        EXPECT_EQ(mark(box).visible(), any || !kind.noTankClearsMarkers) << box << " with " << tanks;
        mark(box).setVisible(false);
      }
      EXPECT_EQ(page->ctl<vbf::Control>("lstTZB", kind.tankList).visible(), any) << kind.tankList;
      EXPECT_EQ(page->ctl<vbf::Label>(kListHeading, kind.tankList).visible(), any) << kind.tankList;
      EXPECT_EQ(page->ctl<vbf::CommandButton>("cmdEditTZB", kind.tankList).enabled(), any) << kind.tankList;
      if (!any) EXPECT_FALSE(page->ctl<vbf::Label>("Label1", ListPlaceOf(kind.tankList).note).visible());
      EXPECT_EQ(page->ctl<vbf::TabControl>("SSTab1", kind.tankTabs).tab(), 0);
      EXPECT_EQ(page->ctl<vbf::TabControl>("SSTab1", kind.tankTabs).tabEnabled(1), tanks == 2);
    }
  }
  task.state.options.CheckFormsOnClose = false;  // systems left without a source
  Close();
}

// The system and tank quantities are shown with their own decimals, not as bare numbers.
TEST_F(ZonePageTest, SystemQuantitiesShowTheirDecimals) {
  struct Shown {
    ZoneRecord::F32 field;
    std::size_t element;
    float value;
    int box;
    const char* text;
  };
  const Shown shown[] = {
      {"vyt_Distribuce", 0, 33.33333f, 46, "33,333"},       {"vyt_PrikonCerpadel", 1, 90, 5, "90,0"},
      {"vyt_nadrz_Objem", 0, 160, 274, "160,0"},            {"vyt_nadrz_MernaZtrata", 0, 0.1234f, 247, "0,123"},
      {"tv_DelkaRozvodu", 0, 12.34f, 259, "12,3"},          {"tv_ZtrataRozvodu", 2, 0.1234f, 43, "0,123"},
      {"tv_nadrz_Objem", 0, 1.25f, 98, "1,25"},             {"tv_nadrz_MernaZtrata_ref", 0, 6.5f, 292, "6,5"},
      {"hum_UcinnostDistribuce", 0, 90, 37, "90,0"},        {"vent_PrikonOstatni", 0, 15, 233, "15,0"},
      {"chl_PrikonCerpadelZpChl", 0, 40, 240, "40,0"},      {"chl_nadrz_MernyZisk", 0, 2, 75, "2,0"},
  };
  auto zone = CompleteZone("Z");
  for (const Shown& c : shown) zone.set_f32(c.field, c.value, c.element);
  zone.set_u8("vyt_nadrz_Pocet", 1);
  zone.set_u8("tv_nadrz_Pocet", 1);
  zone.set_u8("chl_nadrz_Pocet", 1);
  task.WriteZones({zone});
  task.state.DecimalPointIsDot = false;
  Open();
  for (const Shown& c : shown) EXPECT_EQ(Box("txtNumber", c.box).text(), c.text) << "txtNumber(" << c.box << ")";
  // What is shown is what is kept: storing the zone leaves the stored values as they were.
  page->GoToFirstForm();
  page->StoreCurrentForm();
  for (const Shown& c : shown) EXPECT_FLOAT_EQ(task.Zones()[0].f32(c.field, c.element), c.value) << "txtNumber(" << c.box << ")";
  task.state.options.CheckFormsOnClose = false;
  Close();
}

// The solar, collector-use and waste-heat quantities and the monthly boxes show their own decimals.
TEST_F(ZonePageTest, RenewablesAndMonthlyBoxesShowTheirDecimals) {
  struct Shown {
    const char* box;
    int index;
    ZoneRecord::F32 field;
    std::size_t element;
    float value;
    const char* text;
  };
  const Shown shown[] = {
      {"txtProdFV", 0, "fv_Produkce", 1, 12.34567f, "12,346"},  {"txtProdFV", 11, "fv_Produkce", 12, 40, "40,0"},
      {"txtKolektProd", 5, "sk_Produkce", 6, 5.5f, "5,5"},       {"txtNumber", 251, "sk_PrikonCerpadel", 0, 40, "40,0"},
      {"txtNumber", 104, "sk_RozvodDelka", 0, 12.3456f, "12,346"}, {"txtNumber", 103, "sk_RozvodZtrata", 0, 0.1234f, "0,123"},
      {"txtNumber", 107, "sk_PodilTV", 0, 33.34f, "33,3"},       {"txtNumber", 118, "sk_PodilTV", 11, 100, "100,0"},
      {"txtNumber", 119, "UcinnostPremenyOdpTepla", 0, 85, "85,0"}, {"txtAtypZisk", 2, "PridavnyZisk", 2, 150.126f, "150,13"},
  };
  auto zone = CompleteZone("Z");
  zone.set_u8("fv_Vypocet", 1);
  zone.set_u8("sk_Vypocet", 1);
  for (const Shown& c : shown) zone.set_f32(c.field, c.value, c.element);
  task.WriteZones({zone});
  task.state.DecimalPointIsDot = false;
  Open();
  for (const Shown& c : shown) EXPECT_EQ(Box(c.box, c.index).text(), c.text) << c.box << "(" << c.index << ")";
  page->GoToFirstForm();
  page->StoreCurrentForm();
  for (const Shown& c : shown) EXPECT_FLOAT_EQ(task.Zones()[0].f32(c.field, c.element), c.value) << c.box << "(" << c.index << ")";
  task.state.options.CheckFormsOnClose = false;
  Close();
}

// The annual required humidity shows beside its system as well; typed in either box it is stored.
TEST_F(ZonePageTest, TheRequiredHumidityShowsBesideItsSystemAndIsStoredFromEither) {
  auto zone = CompleteZone("Z");
  zone.set_u8("Zvlhcovani", 1);
  zone.set_u8("Odvlhcovani", 1);
  zone.set_f32("hum_RH", 40, 0);
  zone.set_f32("dehum_RH", 60, 0);
  task.WriteZones({zone});
  task.state.DecimalPointIsDot = false;
  Open();
  EXPECT_EQ(Box("txtNum", 18).text(), "40,0");
  EXPECT_EQ(Box("txtNumber", 34).text(), "40,0");
  EXPECT_EQ(Box("txtNumber", 27).text(), "60,0");
  Box("txtNum", 18).setText("45");
  EXPECT_EQ(Box("txtNumber", 34).text(), "45");
  Box("txtNumber", 27).setText("55");
  EXPECT_EQ(Box("txtNum", 38).text(), "55");
  EXPECT_EQ(page->skeleton().list.item(1).subItem(12), "ano (RH,min=45,0 %)");
  EXPECT_EQ(page->skeleton().list.item(1).subItem(13), "ano (RH,max=55,0 %)");
  page->StoreCurrentForm();
  EXPECT_FLOAT_EQ(task.Zones()[0].f32("hum_RH", 0), 45.0f);
  EXPECT_FLOAT_EQ(task.Zones()[0].f32("dehum_RH", 0), 55.0f);
  task.state.options.CheckFormsOnClose = false;
  Close();
}

// A shown zone's annual shares are open by its number of systems and closed by its monthly shares,
// whatever zone was shown before.
TEST_F(ZonePageTest, AShownZonesMonthlySharesCloseItsAnnualShares) {
  struct Shown {
    int count;  // number of systems - 1, of every kind
    int monthly;
    bool first, second;
  };
  const Shown shown[] = {{0, 0, false, false}, {2, 0, true, true}, {2, 1, false, false}, {1, 1, false, false},
                         {1, 0, true, false}};
  const ZoneRecord::U8 counts[] = {"vyt_PocetSoustav_idx", "chl_PocetSoustav_idx", "tv_PocetSoustav_idx"};
  const ZoneRecord::U8 flags[] = {"vyt_MesicniPodily", "chl_MesicniPodily", "tv_MesicniPodily"};
  std::vector<ZoneRecord> zones;
  for (const Shown& c : shown) {
    auto zone = CompleteZone("Z" + std::to_string(zones.size() + 1));
    for (int k = 0; k < 3; ++k) {
      zone.set_u8(counts[k], static_cast<uint8_t>(c.count));
      zone.set_u8(flags[k], static_cast<uint8_t>(c.monthly));
    }
    zones.push_back(zone);
  }
  task.WriteZones(zones);
  Open();
  for (const Shown& c : shown) {
    for (const SystemKind& kind : SystemKinds()) {
      const auto open = [&](int s) {
        const int box = kind.shares[static_cast<std::size_t>(s)];
        EXPECT_EQ(page->CaptionOf("txtNumber", box)->enabled(), Box("txtNumber", box).enabled()) << box;
        return Box("txtNumber", box).enabled();
      };
      EXPECT_EQ(open(0), c.first) << "zone " << page->CurrentForm() << ", box " << kind.shares[0];
      EXPECT_EQ(open(1), c.second) << "zone " << page->CurrentForm() << ", box " << kind.shares[1];
      EXPECT_FALSE(open(2));
    }
    if (page->CurrentForm() < static_cast<int>(zones.size())) page->GoToNextForm();
  }
  task.state.options.CheckFormsOnClose = false;
  Close();
}

// The hidden grids and the other controls of the systems go into their fields by the record's rules.
TEST_F(ZonePageTest, SystemCellsAreStoredByTheirFieldsRules) {
  // Bytes no control feeds are written back as the file held them.
  {
    auto zones = task.Zones();
    for (std::size_t i = 0; i < zones[0].raw("Rezerva1").size(); ++i)
      zones[0].raw("Rezerva1")[i] = static_cast<char>(i % 251 + 1);
    zones[0].raw("Rezerva2")[0] = 'R';
    zones[0].set_text("RezervaTexty", "vyhrazeno", 46);
    zones[0].set_u8("sk_Parametr3", 7, 1);
    task.WriteZones(zones);
  }
  Open();
  auto& heating = page->ctl<vbf::Grid>("grdTZB", 0);
  auto& devices = page->ctl<vbf::Grid>("grdTZB", 1);
  heating.setTextMatrix(8, 1, "  Kotel druhé soustavy ");   // system 2, source 1: element 1
  heating.setTextMatrix(5, 3, "2.5");                        // a byte: halves to the even number
  heating.setTextMatrix(6, 3, "3.5");
  heating.setTextMatrix(7, 3, "300");                        // out of range: the byte stays
  heating.setTextMatrix(14 + 1, 2 * 3 + 2, "45");            // tank 2, place 4: element 1 + 5·3
  devices.setTextMatrix(1, 2, "40");                         // a device share holds for every month
  for (int m = 0; m < 12; ++m) Box("txtProdFV", m).setText("10");
  auto& renewables = page->ctl<vbf::Grid>("grdTZB", 4);
  renewables.setTextMatrix(7, 3, "300");  // collector system 2: a byte out of range stays
  renewables.setTextMatrix(7, 1, "12.5");  // the rest of the row is still stored
  renewables.setTextMatrix(7, 8, "3");
  page->ctl<vbf::ComboBox>("cmbUcelFV", 2).setListIndex(-1);
  page->Label80_5.setCaption("v celkem 2.5 BJ");
  auto before = task.Zones()[0];
  page->GoToNextForm();
  const auto r = task.Zones()[0];
  EXPECT_EQ(r.u8("sk_Parametr3", 1), 7);
  EXPECT_FLOAT_EQ(r.f32("sk_Parametr1", 1), 12.5f);
  EXPECT_EQ(r.u8("sk_Parametr8", 1), 3);
  EXPECT_EQ(std::string(r.bytes().data() + 21675 + 60, 30), std::string(30, ' '));  // the third purpose
  EXPECT_TRUE(std::equal(r.raw("Rezerva1").begin(), r.raw("Rezerva1").end(), before.raw("Rezerva1").begin()));
  EXPECT_EQ(r.raw("Rezerva1")[0], 1);
  EXPECT_EQ(r.raw("Rezerva2")[0], 'R');
  EXPECT_EQ(r.text("RezervaTexty", 46), "vyhrazeno");
  EXPECT_EQ(r.text("vyt_Zdroj.Nazev", 1), "Kotel druhé soustavy");
  EXPECT_EQ(r.u8("vyt_Zdroj.TypZdroje", 0), 2);
  EXPECT_EQ(r.u8("vyt_Zdroj.TypZdroje", 3), 4);
  EXPECT_EQ(r.u8("vyt_Zdroj.TypZdroje", 6), before.u8("vyt_Zdroj.TypZdroje", 6));
  EXPECT_FLOAT_EQ(r.f32("vyt_nadrz_PodilZdroje", 16), 45.0f);
  for (std::size_t m = 0; m <= 12; ++m) EXPECT_FLOAT_EQ(r.f32("vent_Zarizeni.Podil_IN", 3 * m), 40.0f) << m;
  EXPECT_FLOAT_EQ(r.f32("fv_Produkce", 0), 120.0f);
  EXPECT_FLOAT_EQ(r.f32("fv_Produkce", 12), 10.0f);
  EXPECT_FLOAT_EQ(r.f32("PocetBJ"), 2.5f);
  EXPECT_EQ(r.u8("vent_Rezerva"), 0);
  // The gathering reads each grid through its current cell and leaves it on the last one read.
  page->GatherFormControls();
  const auto& temperatures = page->ctl<vbf::Grid>("grdTi");
  EXPECT_EQ(temperatures.row(), 2);
  EXPECT_EQ(temperatures.col(), 12);
  EXPECT_EQ(page->ctl<vbf::Grid>("grdVetr").row(), 5);
  EXPECT_EQ(page->ctl<vbf::Grid>("grdVetr").col(), 12);
  // The hot-water grid is read for its pool rows before the water vapour's months of rows 2 and 3.
  EXPECT_EQ(page->ctl<vbf::Grid>("grdTV_VP").row(), 3);
  EXPECT_EQ(page->ctl<vbf::Grid>("grdTV_VP").col(), 12);
  EXPECT_EQ(renewables.row(), 13);
  EXPECT_EQ(renewables.col(), 4);
  Close();
}

// Each hidden grid cell lands at its own place of the record, whatever the counts of systems and tanks:
// the places are those of the file, counted here from the record's start.
TEST_F(ZonePageTest, HiddenSystemCellsLandAtTheirRecordPlaces) {
  task.WriteZones({CompleteZone("A"), CompleteZone("B")});
  Open();
  for (int box : {0, 1, 3, 5}) page->ctl<vbf::ComboBox>("cmbPocetSoustav", box).setListIndex(0);
  enum Kind { Text, Single, Int16, Byte };
  struct Case {
    int grid, row, col;
    const char* cell;
    std::size_t offset;
    Kind kind;
    double number;
  };
  const Case cases[] = {
      // Heating: system 2 source 1 is element 1; the warm-air row's column 5 after its eight values,
      // column 17 before the factors of columns 15 and 16; tank 2's all-systems flag.
      {0, 8, 1, " Kotel druhe soustavy ", 1950 + 75, Text, 0},
      {0, 8, 2, "40", 2634 + 4, Single, 40},
      {0, 4, 5, "0.7", 1887, Single, 0.7},
      {0, 4, 6, "0.25", 1855, Single, 0.25},
      {0, 4, 15, "1.5", 1942, Single, 1.5},
      {0, 4, 17, "Vlastni", 1892, Text, 0},
      {0, 15, 19, "1", 7157 + 2, Int16, 1},
      // Humidification device 2's share and dehumidification device 2's principle (column 10, stored
      // before its carrier of column 4).
      {1, 5, 2, "35", 8420 + 4, Single, 35},
      {1, 8, 10, "1", 9306 + 1, Byte, 1},
      {1, 8, 4, "13", 9309 + 1, Byte, 13},
      // Hot water: system 2 source 3 is element 7; its own carrier of column 21; tank 5 slot 9.
      {2, 10, 1, "Ohrivac", 9895 + 7 * 75, Text, 0},
      {2, 10, 4, "55", 10615 + 7 * 4, Single, 55},
      {2, 10, 21, "Nosic", 10885 + 7 * 50, Text, 0},
      {2, 18, 17, "Kotel", 11603 + 44 * 75, Text, 0},
      {2, 18, 18, "25", 14978 + 44 * 4, Single, 25},
      {2, 18, 19, "1", 15158 + 4 * 2, Int16, 1},
      // Cooling: system 3 source 2 is element 5, system 2 source 1 element 1; December of system 3;
      // tank 2 place 4; the cold-air row's columns 5 and 17.
      {3, 12, 1, "Chladic", 15738 + 5 * 75, Text, 0},
      {3, 12, 9, "KJ", 16539 + 5 * 75, Text, 0},
      {3, 12, 19, "1", 16413 + 5, Byte, 1},
      {3, 8, 2, "60", 16422 + 4, Single, 60},
      {3, 3, 12, "20", 15320 + 152, Single, 20},
      {3, 15, 7, "Chladic", 17966 + 16 * 75, Text, 0},
      {3, 15, 8, "30", 21341 + 16 * 4, Single, 30},
      {3, 4, 5, "0.5", 15675, Single, 0.5},
      {3, 4, 17, "Nosic", 15680, Text, 0},
  };
  for (const Case& c : cases) page->ctl<vbf::Grid>("grdTZB", c.grid).setTextMatrix(c.row, c.col, c.cell);
  page->GoToNextForm();
  const auto r = task.Zones()[0];
  const char* bytes = r.bytes().data();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.grid) + ": " + std::to_string(c.row) + ", " + std::to_string(c.col));
    switch (c.kind) {
      case Text: {
        const std::string trimmed(platform::text::trim_blanks(c.cell));
        EXPECT_EQ(std::string(bytes + c.offset, trimmed.size() + 1), trimmed + " ");
        break;
      }
      case Single: {
        float v;
        std::memcpy(&v, bytes + c.offset, 4);
        EXPECT_FLOAT_EQ(v, static_cast<float>(c.number));
        break;
      }
      case Int16: {
        int16_t v;
        std::memcpy(&v, bytes + c.offset, 2);
        EXPECT_EQ(v, c.number);
        break;
      }
      case Byte: EXPECT_EQ(static_cast<unsigned char>(bytes[c.offset]), c.number); break;
    }
  }
  // A device's share holds for its twelve months too.
  for (std::size_t m = 1; m <= 12; ++m) {
    float v;
    std::memcpy(&v, bytes + 8420 + 4 * (3 * m + 1), 4);
    EXPECT_FLOAT_EQ(v, 35.0f) << m;
  }
  Close();
}

// Leaving a system input: the usual limits mark a doubtful value, the hard rules correct the value.
TEST_F(ZonePageTest, LeavingASystemInputMarksDoubtfulValuesAndAppliesItsRule) {
  struct Case {
    int tab;                 // SSTab3 page
    int index;               // txtNumber(index)
    const char* typed;
    bool checkLimits;
    const char* shown;       // afterwards
    bool marked;
    int beeps;
  };
  const Case cases[] = {
      {2, 46, "150", true, "100.0", false, 1},        // distribution efficiency: bounded to 100
      {4, 98, "2000000", true, "2000000.0", true, 1}, // tank volume: doubtful, kept
      {4, 98, "2000000", false, "2000000.0", false, 0},
      {1, 14, "0.004", true, "0.0", true, 1},          // n50 below 0.01 after rounding to two decimals
      {4, 260, "-5", true, "0.0", false, 1},           // a loss is never negative
  };
  Open();
  Box("txtNum", 34).setText("50.000");  // a zone that uses hot water: its system tab is available
  ui::chooseTab(page->SSTab3, 4);
  ui::choose(page->ctl<vbf::ComboBox>("cmbPocetSoustav", 4), 1);  // one hot-water tank
  for (const Case& c : cases) {
    task.state.options.CheckLimits = c.checkLimits;
    ui::chooseTab(page->SSTab3, c.tab);
    auto& box = Box("txtNumber", c.index);
    const int width = 1200;  // the designed width of a box with its unit; a marker takes 135 of it
    const int beeps = host.beeps();
    ui::type(box, c.typed);
    Box("txtString").setFocus();
    EXPECT_EQ(box.text(), c.shown) << c.index;
    EXPECT_EQ(page->ctl<vbf::Panel3D>("cmdNumber", c.index).visible(), c.marked) << c.index;
    EXPECT_EQ(box.width(), c.marked ? width - 135 : width) << c.index;
    EXPECT_EQ(host.beeps() - beeps, c.beeps) << c.index;
  }
  // While the help window is open the usual limits are not judged.
  task.state.options.CheckLimits = true;
  {
    vbf::Form help(page->runtime(), "frmHELP");
    help.load();
    ui::chooseTab(page->SSTab3, 4);
    const int beeps = host.beeps();
    ui::type(Box("txtNumber", 98), "3000000");
    Box("txtString").setFocus();
    EXPECT_EQ(Box("txtNumber", 98).text(), "3000000.0");
    EXPECT_FALSE(page->ctl<vbf::Panel3D>("cmdNumber", 98).visible());
    EXPECT_EQ(host.beeps(), beeps);
    help.unload();
    ui::type(Box("txtNumber", 98), "2000000");
    Box("txtString").setFocus();
    EXPECT_TRUE(page->ctl<vbf::Panel3D>("cmdNumber", 98).visible());
  }
  // A click on the marker explains it with the field's name and limits, takes it away and returns to
  // the field.
  {
    auto& volume = Box("txtNumber", 98);
    const int narrowed = volume.width();
    host.expectMsgBox(Title("Kontrola hodnot"), Contains("objemu zásobníku/akumulační nádrže"), Contains("( 0 ; 1000000 )"),
                      MsgResult::OK);
    ui::click(page->ctl<vbf::Panel3D>("cmdNumber", 98));
    EXPECT_FALSE(page->ctl<vbf::Panel3D>("cmdNumber", 98).visible());
    EXPECT_EQ(volume.width(), narrowed + 135);
    EXPECT_EQ(page->activeControl(), &volume);
    Box("txtString").setFocus();
  }
  // The zone's heat capacity is usual up to 1000 per m2 but may be far larger for the whole zone.
  ui::chooseTab(page->SSTab3, 1);
  auto& per_area = page->ctl<vbf::CheckBox>("chkCm");
  for (int on : {1, 0, 1}) {
    per_area.setValue(on);
    ui::type(Box("txtNumber", 7), "5000");
    Box("txtString").setFocus();
    EXPECT_EQ(Box("txtNumber", 7).text(), "5000.0") << on;
    EXPECT_EQ(page->ctl<vbf::Panel3D>("cmdNumber", 7).visible(), on == 1) << on;
  }
  page->GoToNextForm();
  EXPECT_FLOAT_EQ(task.Zones()[0].f32("tv_nadrz_Objem", 0), 2000000.0f);  // stored as typed
  page->GoToPreviousForm();
  EXPECT_FALSE(page->ctl<vbf::Panel3D>("cmdNumber", 98).visible());  // another display takes the marks away
  // A hot-water tank's reference loss follows its volume: above 400 l that of a large tank.
  for (const auto& [typed, loss] : {std::pair{"600", "5.0"}, {"400", "7.0"}, {"", "7.0"}}) {
    Box("txtNumber", 55).setText(typed);
    EXPECT_EQ(Box("txtNumber", 57).text(), loss) << typed;
  }
  // Cold water above hot water takes the hot-water temperature; warm supply air below the heating
  // temperature is raised above it with a warning.
  ui::chooseTab(page->SSTab3, 0);
  ui::chooseTab(page->SSTab5, 6);
  ui::type(Box("txtNumber", 97), "35");
  ui::type(Box("txtNumber", 96), "40");
  Box("txtString").setFocus();
  EXPECT_EQ(Box("txtNumber", 96).text(), "35.0");
  ui::chooseTab(page->SSTab5, 1);
  Box("txtNum", 6).setText("20");
  ui::chooseTab(page->SSTab3, 2);
  page->ctl<vbf::CheckBox>("chkTypSoustavy", 0).setValue(1);  // a warm-air system shows its supply temperature
  host.expectMsgBox(Title("Upozornění"), Contains("Teplota vzduchu přiváděného"));
  ui::type(Box("txtNumber", 44), "18");
  Box("txtString").setFocus();
  EXPECT_EQ(Box("txtNumber", 44).text(), "21.0");
  page->ctl<vbf::CheckBox>("chkTypSoustavy", 0).setValue(0);
  Close();
}

TEST_F(ZonePageTest, MonthlyBoxesAndSwitchesFollowTheirRules) {
  task.state.options.CheckLimits = true;
  auto context = task.context();
  std::vector<float> written;
  context.writeExtraGains = [&written](const ZoneRecord& r, int zone) {
    EXPECT_EQ(zone, 1);
    written.push_back(r.f32("PridavnyZisk", 2));
  };
  Open(std::move(context));
  // A month of further gains beyond its usual limits: marked, kept, explained on a click.
  ui::chooseTab(page->SSTab5, 5);
  auto& appliance_tabs = page->ctl<vbf::TabControl>("SSTab27");
  ui::chooseTab(appliance_tabs, 1);  // "Další nestandardní zisky a ztráty"
  auto& month = Box("txtAtypZisk", 2);
  const FieldUnit* watts = FieldUnitOf("txtAtypZisk", 2);
  ASSERT_NE(watts, nullptr);
  const auto& unit = page->ctl<vbf::Label>(kFieldUnitLabel, FieldUnitLabelIndex(*watts));
  EXPECT_EQ(unit.caption(), "W");
  EXPECT_TRUE(unit.visible() && unit.container() == month.container());
  ASSERT_NE(page->CaptionOf("txtAtypZisk", 2), nullptr);
  EXPECT_EQ(page->CaptionOf("txtAtypZisk", 2)->caption(), "III:");  // the months by their numerals
  const int beeps = host.beeps();
  ui::type(month, "150000");
  Box("txtString").setFocus();
  EXPECT_EQ(month.text(), "150000.0");
  EXPECT_EQ(written, std::vector<float>{150000.0f});  // the hourly file gets the month when it is left
  auto& marker = page->ctl<vbf::Panel3D>("cmdAtypZisk", 2);
  EXPECT_TRUE(marker.visible());
  EXPECT_EQ(host.beeps() - beeps, 1);
  host.expectMsgBox(Title("Kontrola hodnot"), Contains("nestandardního zisku či ztráty"));
  ui::click(marker);
  EXPECT_FALSE(marker.visible());
  EXPECT_EQ(page->activeControl(), &month);
  // Counted losses: the user who sets one is warned; the utilisation limit applies while any is on.
  auto& gain = page->ctl<vbf::CheckBox>("chkZisk", 1);
  for (int k = 0; k < 5; ++k) page->ctl<vbf::CheckBox>("chkZisk", k).setValue(0);
  EXPECT_FALSE(Box("txtNumber", 13).enabled());
  host.expectMsgBox(Contains("Využitelné tepelné ztráty z rozvodů"));
  ui::chooseTab(appliance_tabs, 0);
  ui::click(gain);
  EXPECT_TRUE(Box("txtNumber", 13).enabled());
  // PV months below 0 are marked too.
  ui::chooseTab(page->SSTab3, 6);
  page->ctl<vbf::ComboBox>("cmbVypocetFV").setListIndex(1);  // the months show with a method only
  ui::type(Box("txtProdFV", 0), "-5");
  Box("txtString").setFocus();
  EXPECT_TRUE(page->ctl<vbf::Panel3D>("cmdProdPV", 0).visible());
  // The heat capacity starts again from 0 in its other unit.
  ui::chooseTab(page->SSTab3, 1);
  auto& per_area = page->ctl<vbf::CheckBox>("chkCm");
  per_area.setValue(per_area.value() == 1 ? 0 : 1);
  EXPECT_EQ(Box("txtNumber", 7).text(), "0");
  EXPECT_EQ(page->Label1_15.caption(), per_area.value() == 1 ? "kJ/(m2K)" : "MJ/K");
  // Airtightness as n50 or q50: one box in one place, the other hidden with its marker; both keep
  // their values.
  auto& airtightness = page->ctl<vbf::ComboBox>("cmbTypTesnosti");
  ui::choose(airtightness, 0);
  ui::type(Box("txtNumber", 14), "1.5");
  Box("txtString").setFocus();
  ui::choose(airtightness, 1);
  EXPECT_FALSE(Box("txtNumber", 14).visible());
  ASSERT_TRUE(Box("txtNumber", 121).visible());
  EXPECT_EQ(Box("txtNumber", 121).top(), Box("txtNumber", 14).top());
  ui::type(Box("txtNumber", 121), "200");
  Box("txtString").setFocus();
  EXPECT_TRUE(page->ctl<vbf::Panel3D>("cmdNumber", 121).visible());  // 200 is above the usual 100
  ui::choose(airtightness, 0);
  EXPECT_TRUE(Box("txtNumber", 14).visible());
  EXPECT_FALSE(Box("txtNumber", 121).visible());
  EXPECT_FALSE(page->ctl<vbf::Panel3D>("cmdNumber", 121).visible());
  EXPECT_EQ(Box("txtNumber", 14).text(), "1.5");
  // The forced ventilation and humidity tab: with forced ventilation or a humidity switch on.
  ui::chooseTab(page->SSTab3, 0);
  ui::chooseTab(page->SSTab5, 8);
  auto& humidified = page->ctl<vbf::CheckBox>("chkZvlhcovani");
  humidified.setValue(0);
  page->ctl<vbf::CheckBox>("chkOdvlhcovani").setValue(0);
  ui::chooseTab(page->SSTab5, 2);
  ui::choose(page->ctl<vbf::ComboBox>("cmbTypVetrani"), 0);
  EXPECT_FALSE(page->SSTab3.tabEnabled(3));
  humidified.setValue(1);
  EXPECT_TRUE(page->SSTab3.tabEnabled(3));
  humidified.setValue(0);
  ui::choose(page->ctl<vbf::ComboBox>("cmbTypVetrani"), 1);
  EXPECT_TRUE(page->SSTab3.tabEnabled(3));
  ui::choose(page->ctl<vbf::ComboBox>("cmbTypVetrani"), 0);
  // The humidity class: the free production only for the undefined class, while the class is used.
  ui::chooseTab(page->SSTab3, 0);
  ui::chooseTab(page->SSTab5, 7);
  auto& by_class = page->ctl<vbf::CheckBox>("chkVlhkTrida");
  auto& classes = page->ctl<vbf::ComboBox>("cmbTridy");
  by_class.setValue(1);
  ui::choose(classes, 5);
  EXPECT_TRUE(Box("txtNumber", 253).visible());
  EXPECT_FALSE(Box("txtNum", 35).enabled());
  EXPECT_TRUE(page->coverPanel("pnlVlhkost", 0).visible());  // the computed averages covered
  EXPECT_FALSE(page->coverPanel("pnlVlhkost", 1).visible());
  ui::choose(classes, 3);
  EXPECT_FALSE(Box("txtNumber", 253).visible());
  ui::choose(classes, 5);
  by_class.setValue(0);
  EXPECT_FALSE(classes.enabled());
  EXPECT_FALSE(Box("txtNumber", 253).visible());
  EXPECT_TRUE(Box("txtNum", 35).enabled());
  EXPECT_FALSE(page->coverPanel("pnlVlhkost", 0).visible());
  EXPECT_TRUE(page->coverPanel("pnlVlhkost", 1).visible());  // the class choice covered
  Close();
}

// The system tabs of the main tab control are opened and closed by the zone's switches, each with
// the picture of its state; a zone shown with a switch already in its state gets the same.
TEST_F(ZonePageTest, SystemTabsShowTheirStateInTheirPictures) {
  auto unheated = CompleteZone("Sklad");
  unheated.set_u8("Vytapeni", 0);
  task.WriteZones({unheated, CompleteZone("Byt")});
  Open();
  const auto picture = [this](int tab) { return fs::path(page->SSTab3.tabPicture(tab)).filename().string(); };
  // Shown while the heating box already read off: the closed picture all the same.
  EXPECT_FALSE(page->SSTab3.tabEnabled(2));
  EXPECT_EQ(picture(2), "HEATOFF.bmp");
  EXPECT_EQ(picture(5), "COOLOFF.bmp");
  EXPECT_FALSE(page->ChartBox(1).visible());  // nor the monthly averages of heating
  EXPECT_FALSE(page->ChartBox(16).visible());  // nor of the humidity of a zone not humidified
  EXPECT_TRUE(page->coverPanel("pnlVyt").visible());  // and its set point is covered
  struct Case {
    const char* check;
    int tab;
    const char* open;
    const char* closed;
    int chart;          // the box of the mode's monthly averages
    const char* cover;  // the panel over the mode's set point
  };
  for (const Case& c : {Case{"chkVytapeni", 2, "HEAT.bmp", "HEATOFF.bmp", 1, "pnlVyt"},
                        Case{"chkChlazeni", 5, "COOL.bmp", "COOLOFF.bmp", 2, "pnlChlaz"},
                        Case{"chkZvlhcovani", 3, "AIR.bmp", "AIROFF.bmp", 16, "pnlRHPlus"},
                        Case{"chkOdvlhcovani", 3, "AIR.bmp", "AIROFF.bmp", 15, "pnlRHMinus"}}) {
    auto& box = page->ctl<vbf::CheckBox>(c.check);
    for (int value : {1, 0, 1}) {
      box.setValue(value);
      if (c.tab != 3) {  // the air treatment tab follows both humidity switches: below
        EXPECT_EQ(page->SSTab3.tabEnabled(c.tab), value == 1) << c.check;
        EXPECT_EQ(picture(c.tab), value == 1 ? c.open : c.closed) << c.check;
      }
      EXPECT_EQ(page->ChartBox(c.chart).visible(), value == 1) << c.check;
      EXPECT_EQ(page->coverPanel(c.cover).visible(), value == 0) << c.check;
    }
  }
  // The air treatment tab: open with a humidity switch on or with forced ventilation.
  EXPECT_EQ(picture(3), "AIR.bmp");
  page->ctl<vbf::ComboBox>("cmbTypVetrani").setListIndex(0);
  page->ctl<vbf::CheckBox>("chkZvlhcovani").setValue(0);
  EXPECT_EQ(picture(3), "AIR.bmp");  // dehumidified still
  page->ctl<vbf::CheckBox>("chkOdvlhcovani").setValue(0);
  EXPECT_FALSE(page->SSTab3.tabEnabled(3));
  EXPECT_EQ(picture(3), "AIROFF.bmp");
  // No type chosen (a stored index outside the list) counts as forced ventilation: the tab opens.
  page->ctl<vbf::ComboBox>("cmbTypVetrani").setListIndex(-1);
  EXPECT_TRUE(page->SSTab3.tabEnabled(3));
  EXPECT_EQ(picture(3), "AIR.bmp");
  page->ctl<vbf::ComboBox>("cmbTypVetrani").setListIndex(0);
  // The use of the waste heat of cooling is a tab only of a cooled zone; it is left when it goes.
  auto& use = page->ctl<vbf::TabControl>("SSTab1", 7);
  use.setTab(1);
  page->ctl<vbf::CheckBox>("chkChlazeni").setValue(0);
  EXPECT_FALSE(use.tabVisible(1));
  EXPECT_EQ(use.tab(), 0);
  page->ctl<vbf::CheckBox>("chkChlazeni").setValue(1);
  EXPECT_TRUE(use.tabVisible(1));
  // Hot water: open while the zone uses any.
  Box("txtNum", 34).setText("0");
  EXPECT_EQ(picture(4), page->SSTab3.tabEnabled(4) ? "WATER.bmp" : "WATEROFF.bmp");
  Box("txtNum", 34).setText("40");
  EXPECT_EQ(picture(4), "WATER.bmp");
  Close();
}

TEST_F(ZonePageTest, CogenerationSettingsShowOnlyWithACogenerationUnitInUse) {
  auto with_unit = CompleteZone("Byt");
  with_unit.set_f32("vyt_PodilSoustavy", 100, 0);
  with_unit.set_u8("vyt_Zdroj.TypZdroje", 2, 0);
  with_unit.set_u8("kvet_ZpusobVyuziti", 1);
  auto absorption = CompleteZone("Garáž");
  absorption.set_u8("Chlazeni", 1);
  absorption.set_f32("chl_PodilSoustavy", 100, 0);
  absorption.set_u8("chl_Zdroj.TypZdroje", 12, 0);
  task.WriteZones({with_unit, absorption, CompleteZone("Sklep")});
  Open();
  auto& use = page->ctl<vbf::ComboBox>("cmbVyuzitiKog");
  auto& note = page->ctl<vbf::Label>("Label1", 311);
  EXPECT_FALSE(note.visible());
  EXPECT_TRUE(use.visible());
  EXPECT_FALSE(page->ctl<vbf::ComboBox>("cmbRozdeleni", 1).visible());  // all exported
  ui::chooseTab(page->SSTab3, 7);
  ui::chooseTab(page->ctl<vbf::TabControl>("SSTab1", 7), 0);
  ui::chooseTab(page->ctl<vbf::TabControl>("SSTab1", 8), 2);
  ui::choose(use, 3);
  EXPECT_TRUE(page->ctl<vbf::ComboBox>("cmbRozdeleni", 1).visible());
  // An absorption source without the unit that supplies its heat is no cogeneration.
  page->GoToNextForm();
  EXPECT_TRUE(note.visible());
  EXPECT_FALSE(use.visible());
  EXPECT_FALSE(page->ctl<vbf::ComboBox>("cmbRozdeleni", 1).visible());
  page->GoToNextForm();
  EXPECT_TRUE(note.visible());
  Close();
}

// Which sources make a cogeneration unit in use: a unit counts only through the share of its own system
// (not the number of systems), in the hot-water grid by its own type column, and for cooling only as the
// heat supply named for an absorption source.
TEST_F(ZonePageTest, CogenerationInUseFollowsTheSourceRowsAndTheirSystemShares) {
  struct Case {
    const char* what;
    std::function<void(ZoneRecord&)> set;
    bool inUse;
    bool distribution;
  };
  // The unit is the source of heating system 2, which exists only with two systems.
  const auto heating_system2 = [](int systems) {
    return [systems](ZoneRecord& r) {
      const float share = systems == 2 ? 40 : 0;
      r.set_u8("vyt_PocetSoustav_idx", static_cast<uint8_t>(systems - 1));
      r.set_f32("vyt_PodilSoustavy", 100 - share, 0);
      r.set_f32("vyt_PodilSoustavy", share, 1);
      r.set_text("vyt_Zdroj.Nazev", "KJ", common::records::at_system(1, 0));
      r.set_u8("vyt_Zdroj.TypZdroje", 2, common::records::at_system(1, 0));
    };
  };
  const auto cooling = [](int type) {
    return [type](ZoneRecord& r) {
      r.set_u8("Chlazeni", 1);
      r.set_f32("chl_PodilSoustavy", 100, 0);
      r.set_u8("chl_Zdroj.TypZdroje", static_cast<uint8_t>(type), 0);
      r.set_text("chl_Zdroj.ZdrojTepla.Nazev", "KJ", 0);
    };
  };
  const Case cases[] = {
      {"unit of heating system 2 with one system", heating_system2(1), false, false},
      {"unit of heating system 2 with two systems", heating_system2(2), true, true},
      {"hot-water unit all exported",
       [](ZoneRecord& r) {
         r.set_f32("tv_PodilSoustavy", 100, 0);
         r.set_u8("tv_Zdroj.TypZdroje", 2, 0);
         r.set_u8("kvet_ZpusobVyuziti", 1);
       },
       true, false},
      {"absorption source supplied by a unit", cooling(9), true, true},
      {"general absorption source supplied by a unit", cooling(12), true, true},
      {"cooling source of type 2", cooling(2), false, false},
  };
  std::vector<ZoneRecord> zones;
  for (const Case& c : cases) {
    zones.push_back(CompleteZone(c.what));
    zones.back().set_u8("kvet_ZpusobVyuziti", 0);
    c.set(zones.back());
  }
  task.WriteZones(zones);
  Open();
  for (const Case& c : cases) {
    EXPECT_EQ(page->ctl<vbf::Label>("Label1", 311).visible(), !c.inUse) << c.what;
    EXPECT_EQ(page->ctl<vbf::ComboBox>("cmbVyuzitiKog").visible(), c.inUse) << c.what;
    EXPECT_EQ(page->CaptionOf("cmbVyuzitiKog", -1)->visible(), c.inUse) << c.what;
    EXPECT_EQ(page->ctl<vbf::ComboBox>("cmbRozdeleni", 1).visible(), c.distribution) << c.what;
    EXPECT_EQ(page->ctl<vbf::Label>("Label1", 351).visible(), c.distribution) << c.what;
    if (&c != &cases[std::size(cases) - 1]) page->GoToNextForm();
  }
  Close();
}

// A shown zone is checked as its stored purposes are chosen: the electricity of the unit that heats the
// zone assigned to heating is warned of, each time that zone is shown, under its own number.
TEST_F(ZonePageTest, AStoredPurposeServedByTheSameUnitIsWarnedOfWhenShown) {
  auto heated_by_unit = CompleteZone("Byt");
  heated_by_unit.set_f32("vyt_PodilSoustavy", 100, 0);
  heated_by_unit.set_u8("vyt_Zdroj.TypZdroje", 2, 0);
  heated_by_unit.set_u8("kvet_ZpusobVyuziti", 0);
  heated_by_unit.set_text("kvet_Ucel", "vytápění", 0);
  auto lighting = heated_by_unit;
  lighting.set_text("Nazev", "Sklep");
  lighting.set_text("kvet_Ucel", "osvětlení", 0);
  task.WriteZones({heated_by_unit, lighting});
  const auto warning = [this](int zone) {
    host.expectMsgBox(Contains("na vytápění v zóně, kde je tato kogenerační jednotka sama zdrojem tepla"),
                      Title("OBÁLKA ZÓNY č. " + std::to_string(zone) + " : problém s využitím elektřiny z kogenerace"));
  };
  warning(1);
  Open();
  EXPECT_EQ(page->ctl<vbf::ComboBox>("cmbUcelKVET", 0).text(), "vytápění");  // the warning changes nothing
  page->GoToNextForm();  // lighting: no warning
  warning(1);
  page->GoToPreviousForm();
  Close();
}

// Enter in the use of cogeneration electricity moves on only while its purposes are offered, and never
// from the last purpose list; the text commands are off while these lists have the focus.
TEST_F(ZonePageTest, EnterInTheCogenerationChoicesFollowsTheirState) {
  auto zone = CompleteZone("Byt");
  zone.set_f32("vyt_PodilSoustavy", 100, 0);
  zone.set_u8("vyt_Zdroj.TypZdroje", 2, 0);
  zone.set_u8("kvet_ZpusobVyuziti", 1);  // all of it exported: no purposes
  task.WriteZones({zone});
  Open();
  ui::chooseTab(page->SSTab3, 7);
  ui::chooseTab(page->ctl<vbf::TabControl>("SSTab1", 7), 0);
  ui::chooseTab(page->ctl<vbf::TabControl>("SSTab1", 8), 2);
  auto& use = page->ctl<vbf::ComboBox>("cmbVyuzitiKog");
  const auto enter_stays = [this](vbf::Control& c) {
    EXPECT_TRUE(c.setFocus()) << c.name();
    EXPECT_FALSE(page->skeleton().mnuUpravyItem[3].enabled()) << c.name();
    vbf::ui::key(*page, vbf::key::Return);
    return page->activeControl() == &c;
  };
  EXPECT_TRUE(enter_stays(use));
  ui::choose(use, 3);
  EXPECT_FALSE(enter_stays(use));
  EXPECT_FALSE(enter_stays(page->ctl<vbf::ComboBox>("cmbUcelKVET", 3)));
  EXPECT_TRUE(enter_stays(page->ctl<vbf::ComboBox>("cmbUcelKVET", 4)));
  Close();
}

TEST_F(ZonePageTest, MovesBetweenZones) {
  task.WriteZones({CompleteZone("A"), CompleteZone("B"), CompleteZone("C")});
  Open();
  host.expectMsgBox(Title("Informace"), Contains("Jste na prvním formuláři!"));
  ui::click(page->skeleton().ToolBack);
  EXPECT_EQ(Box("txtString").text(), "A");
  struct Step {
    std::function<void()> move;
    const char* shown;
  };
  const Step steps[] = {
      {[&] { ui::click(page->skeleton().ToolNext); }, "B"},
      {[&] { page->GoToLastForm(); }, "C"},
      {[&] { page->GoToFirstForm(); }, "A"},
      {[&] { page->skeleton().list.clickItem(page->skeleton().list.item(2)); }, "B"},
      {[&] {
         host.onModal("frmGoTo", [](vbf::Form& d) {
           auto& box = d.ctl<vbf::TextBox>("txtFormular");
           box.setText("3");
           ui::click(d.ctl<vbf::CommandButton>("cmdOK"));
         });
         page->GoToFormNumber();
       },
       "C"},
  };
  for (const Step& s : steps) {
    s.move();
    EXPECT_EQ(Box("txtString").text(), s.shown);
    EXPECT_EQ(page->skeleton().list.selectedItem()->text, std::string(" ") + s.shown);
  }
  // A chosen zone that no longer exists is refused.
  page->ChooseZone();  // zone 3
  host.expectMsgBox(Contains("Chcete opravdu odstranit"), MsgResult::Yes);
  page->DeleteCurrentZone();
  host.expectMsgBox(Title("Upozornění"), Contains("Chybné číslo vybrané zóny!"));
  page->InsertZoneCopy(false);
  EXPECT_EQ(task.Zones().size(), 2u);
  Close();
}

// The marker beside the further hot-water needs follows the months of the zone shown.
TEST_F(ZonePageTest, TheFurtherHotWaterMarkerFollowsTheShownZone) {
  auto extra = CompleteZone("Bazén");
  extra.set_f32("tv_AtypPotreba", 0.01f, 6);
  task.WriteZones({CompleteZone("A"), extra, CompleteZone("C")});
  Open();
  const vbf::Control& marker = page->ctl<vbf::Control>("Image1", 3);
  EXPECT_EQ(marker.container(), page->ctl<vbf::Control>("cmdMesCirk").container());
  EXPECT_FALSE(marker.visible());
  ui::click(page->skeleton().ToolNext);
  EXPECT_TRUE(marker.visible());  // a single month above 0 is enough
  ui::click(page->skeleton().ToolNext);
  EXPECT_FALSE(marker.visible());
  Close();
}

TEST_F(ZonePageTest, NextOnTheLastZoneAddsOneUpToNinetyNine) {
  Open();
  page->GoToLastForm();
  host.expectMsgBox(Contains("Jste na konci souboru formulářů."), MsgResult::Yes);
  ui::click(page->skeleton().ToolNext);
  EXPECT_EQ(page->FormCount(), 3);
  EXPECT_EQ(page->ZoneCount(), 3);
  EXPECT_EQ(page->CurrentForm(), 3);
  host.expectMsgBox(Contains("Pro zónu č. 3 nebyly vyplněné základní parametry"), MsgResult::Yes);
  Close();
  EXPECT_EQ(task.Zones()[2].u8("Zahrnout"), 0);

  std::vector<ZoneRecord> many;
  for (int n = 1; n <= 99; ++n) many.push_back(CompleteZone("Z" + std::to_string(n)));
  task.WriteZones(many);
  Open();
  page->GoToLastForm();
  host.expectMsgBox(Contains("Jste na konci"), MsgResult::Yes);
  host.expectMsgBox(Title("Upozornění"), Contains("Zón může být maximálně 99!"));
  ui::click(page->skeleton().ToolNext);
  EXPECT_EQ(page->FormCount(), 99);
  Close();
}

// The toolbar's copy puts the current zone behind itself and shows the copy; renaming it and
// changing its design temperature shows in its line of the list at once.
TEST_F(ZonePageTest, TheToolbarsCopyGoesBehindTheZoneAndItsLineFollowsTheEdits) {
  const ZoneTaskPaths paths{task.base};
  WriteBytes(paths.zoneFile('T', 1), {'s', '1'});
  Open();
  ui::toolMenu(page->skeleton().tlbAdd, "ADD", "Copy");
  EXPECT_EQ(page->CurrentForm(), 2);
  EXPECT_EQ(Box("txtString").text(), "Byt (kopie)");
  EXPECT_EQ(ReadBytes(paths.zoneFile('T', 2)), (std::vector<char>{'s', '1'}));
  ui::click(Box("txtString"));
  Box("txtString").setText("Druhá zóna");
  Box("txtNum", 0).setText("15.0");
  EXPECT_EQ(Line(2), " Druhá zóna");
  EXPECT_EQ(page->skeleton().list.item(2).subItem(2), "15.0 °C");
  Close();
  const auto zones = task.Zones();
  ASSERT_EQ(zones.size(), 3u);
  EXPECT_EQ(zones[1].text("Nazev"), "Druhá zóna");
  EXPECT_FLOAT_EQ(zones[1].f32("Tim"), 15.0f);
  EXPECT_EQ(task.closedWith, 3);
}

// While a zone is edited its mark judges the page: one source named in any system in use is enough,
// a source beyond the chosen number of systems does not count, a name used by another zone and
// unusable dimensions are errors, and an excluded zone is greyed.
TEST_F(ZonePageTest, TheEditedZonesMarkFollowsThePage) {
  auto zone = CompleteZone("Byt");
  zone.set_u8("Vytapeni", 1);
  zone.set_u8("vyt_PocetSoustav_idx", 1);
  zone.set_text("vyt_Zdroj.Nazev", "", 0);
  zone.set_text("vyt_Zdroj.Nazev", "Kotel", common::records::at_system(1, 0));  // the second system's source
  task.WriteZones({zone, CompleteZone("Garáž")});
  Open();
  auto mark = [this] { return page->skeleton().list.item(1).smallIcon; };
  auto& name = Box("txtString");
  ui::click(name);
  name.setText("Byt 1");
  EXPECT_EQ(mark(), "4");
  ui::chooseTab(page->SSTab3, 2);
  ui::choose(page->ctl<vbf::ComboBox>("cmbPocetSoustav", 0), 0);
  EXPECT_EQ(mark(), "27");
  ui::choose(page->ctl<vbf::ComboBox>("cmbPocetSoustav", 0), 1);
  EXPECT_EQ(mark(), "4");
  name.setText(" garáž ");
  EXPECT_EQ(mark(), "22");
  name.setText("Byt");
  EXPECT_EQ(mark(), "4");
  ui::chooseTab(page->SSTab3, 0);
  ui::chooseTab(page->SSTab5, 2);
  ui::choose(page->ctl<vbf::ComboBox>("cmbTypVetrani"), 1);  // forced, without an air-handling device
  EXPECT_EQ(mark(), "27");
  ui::choose(page->ctl<vbf::ComboBox>("cmbTypVetrani"), 0);
  Box("txtNum", 5).setText("130");  // floor area above the energy reference area
  EXPECT_EQ(mark(), "22");
  ui::click(page->ctl<vbf::CheckBox>("chkZahrnout"));
  EXPECT_EQ(mark(), "25");
  EXPECT_EQ(page->skeleton().list.item(1).foreColor, vbf::Color{0xAAAAAA});
  // Included again, the line loses its grey at once.
  ui::click(page->ctl<vbf::CheckBox>("chkZahrnout"));
  EXPECT_EQ(mark(), "22");
  EXPECT_EQ(page->skeleton().list.item(1).foreColor, vbf::ListItem{}.foreColor);
  EXPECT_TRUE(page->skeleton().list.item(1).subItemForeColors.empty());
  ui::click(page->ctl<vbf::CheckBox>("chkZahrnout"));  // out again: its area is not checked at closing
  Close();
}

TEST_F(ZonePageTest, TheZonesLineFollowsItsNumberOfPersons) {
  Open();
  ASSERT_NE(page->skeleton().list.item(1).subItem(6), "12.0");
  page->ctl<vbf::Label>("lblPocetOsob").setCaption("12");
  EXPECT_EQ(page->skeleton().list.item(1).subItem(6), "12.0");
  Close();
}

TEST_F(ZonePageTest, AZoneCopyGoesBehindTheCurrentZoneWithItsFiles) {
  const ZoneTaskPaths paths{task.base};
  WriteBytes(paths.zoneFile('T', 1), {'s', '1'});
  WriteBytes(paths.zoneFile('T', 2), {'s', '2'});
  Open();
  page->ChooseZone();
  host.onModal("frmVlozZonu", [](vbf::Form& d) { ui::click(static_cast<dialogs::frmVlozZonu&>(d).cmdOK); });
  page->InsertZoneCopy(true);
  EXPECT_EQ(page->LastInsertPosition(), 2);
  const auto zones = task.Zones();
  ASSERT_EQ(zones.size(), 3u);
  EXPECT_EQ(zones[1].text("Nazev"), "Byt (kopie)");
  EXPECT_EQ(zones[2].text("Nazev"), "Garáž");
  EXPECT_EQ(ReadBytes(paths.zoneFile('T', 2)), (std::vector<char>{'s', '1'}));
  EXPECT_EQ(ReadBytes(paths.zoneFile('T', 3)), (std::vector<char>{'s', '2'}));
  EXPECT_EQ(page->ZoneCount(), 3);
  EXPECT_EQ(page->CurrentForm(), 1);
  // Before the current zone: the copy takes its number and is shown; Storno inserts nothing.
  host.onModal("frmVlozZonu", [](vbf::Form& d) {
    auto& dialog = static_cast<dialogs::frmVlozZonu&>(d);
    ui::click(dialog.optPred);
    ui::click(dialog.cmdOK);
  });
  page->InsertZoneCopy(true);
  EXPECT_EQ(page->LastInsertPosition(), 1);
  EXPECT_EQ(Box("txtString").text(), "Byt (kopie)");
  EXPECT_EQ(ReadBytes(paths.zoneFile('T', 1)), (std::vector<char>{'s', '1'}));
  EXPECT_EQ(ReadBytes(paths.zoneFile('T', 4)), (std::vector<char>{'s', '2'}));
  host.onModal("frmVlozZonu", [](vbf::Form& d) { ui::click(static_cast<dialogs::frmVlozZonu&>(d).cmdZrus); });
  page->InsertZoneCopy(true);
  EXPECT_EQ(page->LastInsertPosition(), 0);
  EXPECT_EQ(task.Zones().size(), 4u);
  for (const auto& temporary : paths.copyTemporaries()) EXPECT_FALSE(std::filesystem::exists(temporary)) << temporary;
  host.expectMsgBox(Contains("Název BYT (KOPIE) je použit pro více zón."));
  bool cancel = false;
  page->QueryUnload(cancel);
  EXPECT_TRUE(cancel);
  page->ctl<vbf::TextBox>("txtString").setText("Byt 2");
  Close();
  EXPECT_EQ(task.closedWith, 4);
}

// A chosen zone that was deleted since is no zone to copy: nothing is inserted and no file is left.
TEST_F(ZonePageTest, ACopyOfAChosenZoneNoLongerThereIsRefused) {
  const ZoneTaskPaths paths{task.base};
  Open();
  page->GoToLastForm();
  page->ChooseZone();
  host.expectMsgBox(Contains("Chcete opravdu odstranit aktuální zónu"), MsgResult::Yes);
  page->DeleteCurrentZone();
  ASSERT_EQ(page->FormCount(), 1);
  WriteBytes(paths.zoneFile('T', 2), {'s', '2'});  // a file left under the deleted zone's number
  host.expectMsgBox(Title("Upozornění"), Contains("Chybné číslo vybrané zóny!"));
  page->InsertZoneCopy(true);
  EXPECT_EQ(page->LastInsertPosition(), 0);
  EXPECT_EQ(task.Zones().size(), 1u);
  EXPECT_EQ(page->ZoneCount(), 1);
  EXPECT_FALSE(std::filesystem::exists(paths.zoneFile('T', 1)));
  for (const auto& temporary : paths.copyTemporaries()) EXPECT_FALSE(std::filesystem::exists(temporary)) << temporary;
  Close();
}

// Deleting the only zone leaves one blank zone: its files go, the task keeps one zone.
TEST_F(ZonePageTest, DeletingTheOnlyZoneLeavesABlankZoneWithoutItsFiles) {
  const ZoneTaskPaths paths{task.base};
  auto only = CompleteZone("Obývací pokoj");
  only.set_text("Komentar", "jih");
  task.WriteZones({only});
  Open();
  for (const fs::path& file : paths.filesOf(1)) WriteBytes(file, {'z', '1'});
  WriteBytes(paths.zoneFile('T', 2), {'z', '2'});  // another number's file is not the zone's
  host.expectMsgBox(Contains("Chcete opravdu odstranit aktuální zónu"), MsgResult::Yes);
  page->DeleteCurrentZone();
  for (const fs::path& file : paths.filesOf(1)) EXPECT_FALSE(fs::exists(file)) << file;
  EXPECT_TRUE(fs::exists(paths.zoneFile('T', 2)));
  EXPECT_EQ(page->FormCount(), 1);
  EXPECT_EQ(page->ZoneCount(), 1);
  EXPECT_EQ(page->CurrentForm(), 1);
  const auto zones = task.Zones();
  ASSERT_EQ(zones.size(), 1u);
  EXPECT_EQ(zones[0].text("Nazev"), "");
  EXPECT_EQ(zones[0].text("Komentar"), "");
  EXPECT_EQ(Box("txtString").text(), "");
  task.state.options.CheckFormsOnClose = false;
  host.expectMsgBox(Contains("není zahrnuta ani jedna zóna"), MsgResult::Yes);
  Close();
}

TEST_F(ZonePageTest, DeletingAsksAndMovesTheFilesOfTheZonesBehind) {
  const ZoneTaskPaths paths{task.base};
  WriteBytes(paths.zoneFile('S', 2), {'s', '2'});
  Open();
  host.expectMsgBox(Contains("Chcete opravdu odstranit aktuální zónu"), MsgResult::No);
  page->DeleteCurrentZone();
  EXPECT_EQ(task.Zones().size(), 2u);
  host.expectMsgBox(Contains("Chcete opravdu odstranit aktuální zónu"), MsgResult::Yes);
  // The construction list is read again from the files that now carry the zone's number: the two bytes
  // moved to S01 are no record of the current format.
  host.expectMsgBox(Contains("nemají formát verze 2023"));
  host.expectMsgBox(Contains("Data nelze otevřít."));
  page->DeleteCurrentZone();
  ASSERT_EQ(task.Zones().size(), 1u);
  EXPECT_EQ(task.Zones()[0].text("Nazev"), "Garáž");
  EXPECT_EQ(ReadBytes(paths.zoneFile('S', 1)), (std::vector<char>{'s', '2'}));
  EXPECT_FALSE(std::filesystem::exists(paths.zoneFile('S', 2)));
  EXPECT_EQ(page->ctl<vbf::CheckBox>("chkZahrnout").value(), 1);
  Close();
}

// A rename that fails puts the zone file back and names the file; no zone's data is lost.
TEST_F(ZonePageTest, AFailedRenameLeavesTheTaskAsItWas) {
  struct FailingRename : FileOps {
    bool rename(const fs::path&, const fs::path&) override { return false; }
  } ops;
  const ZoneTaskPaths paths{task.base};
  WriteBytes(paths.zoneFile('S', 2), {'s', '2'});
  auto context = task.context();
  context.fileOps = &ops;
  Open(std::move(context));
  const auto before = ReadBytes(task.base + "DT2");
  host.expectMsgBox(Title("Upozornění"), Contains("Soubory zón nelze přečíslovat"));
  page->InsertEmptyZone();
  EXPECT_EQ(ReadBytes(task.base + "DT2"), before);
  EXPECT_EQ(page->FormCount(), 2);
  EXPECT_EQ(Box("txtString").text(), "Byt");
  EXPECT_EQ(ReadBytes(paths.zoneFile('S', 2)), (std::vector<char>{'s', '2'}));
  Close();
}

TEST_F(ZonePageTest, ClosingRebuildsMissingHourlyFilesAndReportsTheZoneCount) {
  std::vector<int> created, rebuilt;
  auto context = task.context();
  context.createHourlyFile = [&](int zone) {
    created.push_back(zone);
    return true;
  };
  context.rebuildHourlyFile = [&](const ZoneRecord&, int zone) { rebuilt.push_back(zone); };
  Open(std::move(context));
  Close();
  EXPECT_EQ(created, (std::vector<int>{1, 2}));
  // Created in the first pass and, still short, filled again in the second.
  EXPECT_EQ(rebuilt, (std::vector<int>{1, 2, 1, 2}));
  EXPECT_EQ(task.closedWith, 2);
}

// A zone added empty from the toolbar starts from the blank zone's defaults: the dehumidification
// limit at 100 %, and no cogeneration or photovoltaic priority to continue below the first list.
TEST_F(ZonePageTest, AZoneAddedEmptyStartsFromTheDefaults) {
  Open();
  page->ctl<vbf::ComboBox>("cmbUcelKVET", 0).setListIndex(2);
  page->AddFormFromToolbar("Empty");
  ASSERT_EQ(page->CurrentForm(), 2);
  EXPECT_EQ(Box("txtNumber", 27).text(), "100.0");
  EXPECT_EQ(Box("txtNumber", 34).text(), "0.0");
  for (const char* chain : {"cmbUcelKVET", "cmbUcelFV"}) {
    EXPECT_EQ(page->ctl<vbf::ComboBox>(chain, 0).listIndex(), -1) << chain;
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(page->ctl<vbf::ComboBox>(chain, k).listCount(), 0) << chain << k;
  }
  page->StoreCurrentForm();
  EXPECT_FLOAT_EQ(task.Zones()[1].f32("dehum_RH", 0), 100.0f);
  task.state.options.CheckFormsOnClose = false;
  Close();
}

// What the zone basics show beyond the plain patterns, zone by zone as the user moves on: whole
// persons only in a residential zone, the dwelling units only when counted, the maintenance factor
// of a record of the 2020 format derived from the constant illuminance factor.
TEST_F(ZonePageTest, PersonsDwellingUnitsAndTheOldMaintenanceFactorFollowTheShownZone) {
  struct Case {
    const char* version;
    int zone_type;
    float units, constant, maintenance;
    const char* persons;
    const char* units_caption;
    const char* factor;
  };
  const Case cases[] = {
      {"2020", 0, 0, 0.90f, 0.55f, "2", "", "0,80"},
      {"2020", 1, 8, 0.50f, 0.55f, "2,4", "v celkem 8 BJ", "0,10"},
      {"2022", 0, 8, 0.50f, 0.55f, "2", "v celkem 8 BJ", "0,55"},
  };
  std::vector<ZoneRecord> zones;
  for (const Case& c : cases) {
    auto zone = CompleteZone("Zóna " + std::to_string(zones.size() + 1));
    zone.set_text("Verze", c.version);
    zone.set_u8("TypRefZony", static_cast<uint8_t>(c.zone_type));
    zone.set_f32("VypoctenyPocetOsob", 2.4f);
    zone.set_f32("PocetBJ", c.units);
    zone.set_f32("osv_CinitelKonstOsv", c.constant);
    zone.set_f32("osv_CinitelUdrzby", c.maintenance);
    zone.set_f32("vyt_Ti", 20, 0);
    zone.set_f32("vyt_Ti", 20, 1);
    zones.push_back(zone);
  }
  task.WriteZones(zones);
  task.state.DecimalPointIsDot = false;
  Open();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    if (i > 0) ui::click(page->skeleton().ToolNext);
    SCOPED_TRACE(i);
    EXPECT_EQ(page->caption(), "Popis jednotlivých zón v budově:    ZÓNA č. " + std::to_string(i + 1));
    EXPECT_EQ(page->ctl<vbf::Label>("lblPocetOsob").caption(), c.persons);
    EXPECT_EQ(page->Label80_5.caption(), c.units_caption);
    EXPECT_EQ(Box("txtNum", 37).text(), c.factor);
    EXPECT_EQ(Box("txtNum", 6).text(), "20,0");
    EXPECT_EQ(page->ctl<vbf::Grid>("grdTi").textMatrix(1, 1), "20");
  }
  Close();
}

// Every control of a zone added empty shows the blank zone's default, as the user meets it.
TEST_F(ZonePageTest, AZoneAddedEmptyShowsEveryDefault) {
  Open();
  page->AddFormFromToolbar("Empty");
  ASSERT_EQ(page->CurrentForm(), 2);
  const std::pair<int, const char*> numbers[] = {
      {26, "100.0"}, {13, "100.0"}, {96, "10.0"},  {97, "55.0"},  {253, "0.0"},  {19, "0.05"},  {7, "165.0"},
      {14, "1.5"},   {18, "0.0"},   {47, "100.0"}, {0, "0.0"},    {10, "0.0"},   {46, "90.0"},  {4, "90.0"},
      {16, "90.0"},  {45, "88.0"},  {3, "88.0"},   {15, "88.0"},  {237, "0.0"},  {65, "0.0"},   {44, "40.0"},
      {32, "100.0"}, {274, "0.0"},  {247, "0.0"},  {233, "0.0"},  {34, "0.0"},   {37, "90.0"},  {74, "0.0"},
      {27, "100.0"}, {235, "90.0"}, {28, "0.0"},   {29, "100.0"}, {31, "0.0"},   {41, "0.0"},   {259, "0.0"},
      {315, "0.0"},  {249, "0.0"},  {99, "0.0"},   {100, "0.0"},  {98, "0.0"},   {30, "0.0"},   {292, "7.0"},
      {54, "7.0"},   {63, "7.0"},   {64, "100.0"}, {76, "0.0"},   {68, "95.0"},  {83, "95.0"},  {69, "100.0"},
      {85, "100.0"}, {66, "18.0"},  {67, "100.0"}, {240, "0.0"},  {84, "0.0"},   {73, "0.0"},   {75, "0.0"},
      {251, "0.0"},  {104, "0.0"},  {103, "0.0"},  {107, "100.0"}, {118, "100.0"}, {119, "90.0"}, {121, "1.5"}};
  for (const auto& [index, shown] : numbers) EXPECT_EQ(Box("txtNumber", index).text(), shown) << "txtNumber " << index;
  for (int m = 0; m < 12; ++m) {
    EXPECT_EQ(Box("txtAtypZisk", m).text(), "0.0") << m;
    EXPECT_EQ(Box("txtKolektProd", m).text(), "0.0") << m;
    EXPECT_EQ(Box("txtProdFV", m).text(), "0.0") << m;
  }
  const std::tuple<const char*, int, int> checks[] = {
      {"chkZahrnout", -1, 1},  {"chkSpotr", -1, 1},        {"chkZisk", 0, 0},       {"chkZisk", 4, 0},
      {"chkVlhkTrida", -1, 0}, {"chkZadatDeltaU", -1, 1},  {"chkCm", -1, 1},        {"chkCrossVentil", -1, 1},
      {"chkVytapeni", -1, 1},  {"chkChlazeni", -1, 0},     {"chkRH", 0, 0},         {"chkRH", 1, 0},
      {"chkTypSoustavy", 0, 0}, {"chkStejnyRozvod", -1, 0}, {"chkJenMistoSite", 0, 0}, {"chkJenMistoSite", 1, 0}};
  for (const auto& [name, index, value] : checks)
    EXPECT_EQ(page->ctl<vbf::CheckBox>(name, index).value(), value) << name << " " << index;
  const std::tuple<const char*, int, int> lists[] = {
      {"cmbTridy", -1, 5},        {"cmbPocetSoustav", 0, 0},   {"cmbPocetSoustav", 2, 0},  {"cmbPocetSoustav", 3, 0},
      {"cmbPocetSoustav", 4, 0},  {"cmbPocetSoustav", 1, 0},   {"cmbPocetSoustav", 5, 0},  {"cmbTypCerpadel", 0, 3},
      {"cmbTypCerpadel", 2, 3},   {"cmbTypCerpadel", 5, 3},    {"cmbTypCerpadelTV", 0, 3}, {"cmbTypCerpadelTV", 2, 3},
      {"cmbTypVZT", 0, -1},       {"cmbTypVZT", 1, -1},        {"cmbVypocetFV", -1, 0},    {"cmbVypocetSolKol", -1, 0},
      {"cmbTypCerpSK", -1, 3},    {"cmbVyuzitiFV", -1, 1},     {"cmbKolUcel", 0, 1},       {"cmbKolUcel", 1, 0},
      {"cmbVyuzitiKog", -1, 0},   {"cmbOdpad", 0, 0},          {"cmbOdpad", 1, 0},         {"cmbTypTesnosti", -1, 0},
      {"cmbVyrobaElektrinyZeSite", 0, 0}, {"cmbVyrobaElektrinyZeSite", 1, -1}, {"cmbTypSystemuRH", 0, 0},
      {"cmbTypSystemuRH", 1, 0},  {"cmbRozdeleni", 0, 0},      {"cmbRozdeleni", 1, 0}};
  for (const auto& [name, index, at] : lists) {
    EXPECT_EQ(page->ctl<vbf::ComboBox>(name, index).listIndex(), at) << name << " " << index;
  }
  // The zone as shown: zeros in the monthly grids and basic numbers; system 1 of heating, hot water and
  // cooling covers every month; the production grid holds the battery and storage defaults.
  const auto cell = [this](const char* grid, int index, int row, int column) {
    return page->ctl<vbf::Grid>(grid, index).textMatrix(row, column);
  };
  for (int m = 1; m <= 12; ++m) {
    EXPECT_EQ(cell("grdTi", -1, 1, m), "0") << m;
    EXPECT_EQ(cell("grdVetr", -1, 5, m), "0") << m;
    for (int g = 0; g <= 3; g += (g == 0 ? 2 : 1)) {
      EXPECT_EQ(cell("grdTZB", g, 1, m), "100") << g << " " << m;
      EXPECT_EQ(cell("grdTZB", g, 2, m), "0") << g << " " << m;
    }
  }
  EXPECT_EQ(Box("txtNum", 39).text(), "0");
  EXPECT_EQ(Box("txtNum", 0).text(), "0.0");
  EXPECT_EQ(page->Label80_5.caption(), "");
  const std::tuple<int, int, const char*> production[] = {
      {1, 3, "0"},   {1, 5, "1"},   {1, 6, "0"},   {6, 3, "0"},   {6, 4, "0"},   {6, 6, "1"},   {10, 7, "0"},
      {10, 8, "0"},  {12, 1, "0"},  {12, 5, "80"}, {12, 6, "1"},  {12, 7, "10"}, {12, 9, "10"}, {12, 10, "1"},
      {12, 11, "90"}, {12, 12, "0"}, {13, 1, "0"},  {13, 2, "1"},  {13, 3, "0"},  {13, 4, "0"}};
  for (const auto& [row, column, shown] : production)
    EXPECT_EQ(cell("grdTZB", 4, row, column), shown) << row << " " << column;
  task.state.options.CheckFormsOnClose = false;
  Close();
}

// With a decimal comma the defaults show with a comma and are stored as the same numbers.
TEST_F(ZonePageTest, TheDefaultsOfAZoneAddedEmptyReadBackUnderADecimalComma) {
  task.state.DecimalPointIsDot = false;
  Open();
  page->AddFormFromToolbar("Empty");
  ASSERT_EQ(page->CurrentForm(), 2);
  EXPECT_EQ(Box("txtNumber", 26).text(), "100,0");
  EXPECT_EQ(Box("txtNumber", 19).text(), "0,05");
  EXPECT_EQ(Box("txtNumber", 14).text(), "1,5");
  page->StoreCurrentForm();
  const ZoneRecord zone = task.Zones()[1];
  EXPECT_FLOAT_EQ(zone.f32("osv_ProvozBezVent"), 100.0f);
  EXPECT_FLOAT_EQ(zone.f32("DeltaU"), 0.05f);
  EXPECT_FLOAT_EQ(zone.f32("n50"), 1.5f);
  task.state.options.CheckFormsOnClose = false;
  Close();
}

// Until a number of systems and of tanks is chosen the page offers only the first heating and hot-water
// system and no tank; the cooling systems keep their tabs. A zone whose numbers are not in the lists
// chooses none and leaves it so.
TEST_F(ZonePageTest, TheSystemAndTankTabsWaitForTheirNumbers) {
  auto zone = CompleteZone("Sklad");
  zone.set_u8("vyt_PocetSoustav_idx", 9);
  zone.set_u8("tv_PocetSoustav_idx", 9);
  zone.set_u8("chl_PocetSoustav_idx", 9);
  zone.set_u8("vyt_nadrz_Pocet", 9);
  zone.set_u8("tv_nadrz_Pocet", 9);
  zone.set_u8("chl_nadrz_Pocet", 9);
  task.WriteZones({zone});
  Open();
  for (const SystemKind& kind : SystemKinds()) {
    const auto& systems = page->ctl<vbf::TabControl>("SSTab1", kind.systemTabs);
    ASSERT_EQ(page->ctl<vbf::ComboBox>("cmbPocetSoustav", kind.countChoice).listIndex(), -1) << kind.systemTabs;
    EXPECT_TRUE(systems.tabEnabled(0)) << kind.systemTabs;
    for (int t : {1, 2}) EXPECT_EQ(systems.tabEnabled(t), kind.grid == 3) << kind.systemTabs << " tab " << t;
    for (int t = 0; t < 5; ++t)
      EXPECT_FALSE(page->ctl<vbf::TabControl>("SSTab1", kind.tankTabs).tabEnabled(t)) << kind.tankTabs << " tab " << t;
  }
  task.state.options.CheckFormsOnClose = false;
  Close();
}

// A folder standing where the equipment file belongs is no file: the page opens with empty type lists
// instead of ending the program on the first read.
TEST_F(ZonePageTest, AFolderInPlaceOfTheEquipmentFileGivesEmptyLists) {
  task.WriteZones({CompleteZone("Byt")});
  fs::create_directory(task.base + "DT5");
  Open(task.context());
  EXPECT_EQ(page->ctl<vbf::ComboBox>("cmbTypVZT", 0).listCount(), 0);
  task.state.options.CheckFormsOnClose = false;
  Close();
}

}  // namespace
}  // namespace pages::zone

// The opening selection headless: which openings are offered and ticked, the ids taken on OK (none on
// Storno), and deleting an opening from the zone's file.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/records/record_file.h"
#include "main/pages/openings/frm_extract.h"
#include "main/pages/openings/frm_filebox4_redux.h"
#include "main/pages/openings/frm_sel_data.h"
#include "main/pages/openings/frm_select_win_id.h"
#include "main/pages/openings/openings_fixture.h"
#include "platform/forms/runtime.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"

namespace pages::openings {
namespace {

namespace rec = common::records;
using vbf::Contains;

class OpeningSelectionTest : public testsupport::HeadlessTest, protected OpeningsFixture {
 protected:
  frmSelectWinID& Open(std::vector<float> used, std::vector<float> forbidden) {
    dialog = std::make_unique<frmSelectWinID>(rt, pageServices, Request(std::move(used), std::move(forbidden)));
    dialog->load();
    return *dialog;
  }
  std::vector<rec::TransparentRecord> Openings() const {
    return *rec::read_records<rec::TransparentRecordLayout>(openingFile());
  }
  std::unique_ptr<frmSelectWinID> dialog;
};

TEST_F(OpeningSelectionTest, OffersTheZonesFreeOpeningsOfTheOrientation) {
  Open({7.004f, 9}, {8});  // 8 sits in another construction; 10 faces west; 11 has no area; 12e6 is out of range
  ASSERT_EQ(dialog->lstView.itemCount(), 1);
  ASSERT_EQ(dialog->lstView1.itemCount(), 1);
  const vbf::ListItem& seven = dialog->lstView.item(1);
  EXPECT_EQ(seven.text, "Okno 7");
  EXPECT_EQ(seven.subItem(1), "Jih");
  EXPECT_EQ(seven.subItem(2), "1,50 x 1,20");
  EXPECT_EQ(seven.subItem(4), "3,60");
  EXPECT_EQ(seven.subItem(5), "7");
  EXPECT_TRUE(seven.checked);
  const vbf::ListItem& nine = dialog->lstView1.item(1);
  EXPECT_TRUE(nine.checked);
  EXPECT_EQ(nine.subItem(4), "0,00");
  EXPECT_EQ(dialog->tickCount(), 2);
  EXPECT_TRUE(dialog->cmdPridat.flatBorder() && dialog->cmdDelete.flatBorder() && dialog->cmdDelete1.flatBorder());

  Open({}, {});
  EXPECT_EQ(dialog->lstView.item(2).text, "Okno 8 : vstupní dveře");
  dialog->lstView.checkItem(dialog->lstView.item(2));
  dialog->cmdOK.Click();
  EXPECT_EQ(dialog->chosenIds(), std::vector<float>{8});
  Open({7}, {});
  dialog->cmdZrusit.Click();
  EXPECT_FALSE(dialog->chosenIds().has_value());
}

// A construction holds at most 100 openings: a full one loads without a word, the 101st tick warns
// (and stays), and the caller takes the first 100 ticked.
TEST_F(OpeningSelectionTest, TheHundredAndFirstTickWarnsAndOnlyAHundredAreTaken) {
  std::vector<rec::TransparentRecord> many;
  std::vector<float> used;
  for (int id = 1; id <= 101; ++id) {
    many.push_back(SouthWindow(static_cast<float>(id), 1, 1, 1));
    if (id <= 100) used.push_back(static_cast<float>(id));
  }
  ASSERT_TRUE(rec::write_records<rec::TransparentRecordLayout>(openingFile(), many));
  Open(used, {});
  ASSERT_EQ(dialog->lstView.itemCount(), 101);
  EXPECT_EQ(dialog->tickCount(), 100);
  host.expectMsgBox(vbf::Title{"Upozornění"}, Contains("jedné neprůsvitné konstrukce.\r\nV dalším výpočtu bude použito jen prvních 100"),
                    vbf::Icon{vbf::MsgIcon::Exclamation});
  dialog->lstView.checkItem(dialog->lstView.item(101));
  EXPECT_TRUE(dialog->lstView.item(101).checked);
  EXPECT_EQ(dialog->tickCount(), 101);
  dialog->cmdOK.Click();
  const auto taken = dialog->chosenIds();
  ASSERT_TRUE(taken.has_value());
  ASSERT_EQ(taken->size(), 100u);
  EXPECT_EQ(taken->back(), 100);
  dialog->lstView.checkItem(dialog->lstView.item(1));  // unticked: back to 100, no message
  EXPECT_EQ(dialog->tickCount(), 100);
  EXPECT_EQ(dialog->chosenIds()->front(), 2);
}

// A kept new opening is listed and ticked without the load's filters (here an id out of range facing
// west); with 100 ticks already, it warns after the tick, and the tick stays.
TEST_F(OpeningSelectionTest, ANewOpeningTickedAsTheHundredAndFirstWarnsAndStaysTicked) {
  std::vector<rec::TransparentRecord> many;
  std::vector<float> used;
  for (int id = 1; id <= 100; ++id) {
    many.push_back(SouthWindow(static_cast<float>(id), 1, 1, 1));
    used.push_back(static_cast<float>(id));
  }
  ASSERT_TRUE(rec::write_records<rec::TransparentRecordLayout>(openingFile(), many));
  SelectWinIdRequest request = Request(used, {});
  request.newOpening = [&](int) {
    auto records = many;
    records.push_back(SouthWindow(12'000'000, 1.5f, 1, 2, 4));
    EXPECT_TRUE(rec::write_records<rec::TransparentRecordLayout>(openingFile(), records));
    return true;
  };
  dialog = std::make_unique<frmSelectWinID>(rt, pageServices, std::move(request));
  dialog->load();
  ASSERT_EQ(dialog->tickCount(), 100);
  host.expectMsgBox(Contains("V dalším výpočtu bude použito jen prvních 100"), vbf::Icon{vbf::MsgIcon::Exclamation});
  const int beeps = host.beeps();
  dialog->cmdPridat.Click();
  host.verifyDone();
  EXPECT_EQ(host.beeps() - beeps, 1);
  ASSERT_EQ(dialog->lstView.itemCount(), 101);
  const vbf::ListItem& added = dialog->lstView.item(101);
  EXPECT_TRUE(added.checked);
  EXPECT_EQ(added.subItem(1), "Západ");
  EXPECT_EQ(added.subItem(4), "3,00");
  EXPECT_EQ(dialog->tickCount(), 101);
}

// The lists show as many rows as the dialog's height allows: it opens taller than designed where the
// screen has room (within a small screen), the two lists share what the user adds by resizing, the
// controls under each list keep their distance to its foot, and back at the design all is as designed.
TEST_F(OpeningSelectionTest, TheListsGrowAndShrinkWithTheDialog) {
  struct Screen {
    vbf::Twips height, opened;
  };
  for (const Screen& screen : {Screen{16200, 8550 + 2700}, Screen{11520, 11520 - 1200}, Screen{7000, 8550}}) {
    host.screenInfo().height = screen.height;
    auto& d = Open({}, {});
    EXPECT_EQ(d.height(), screen.opened) << screen.height;
  }
  auto& d = *dialog;
  d.move(d.left(), d.top(), 9720, 8550);
  const vbf::Twips first = d.lstView.height(), second = d.lstView1.height(), ok = d.cmdOK.top();
  const vbf::Twips added = d.cmdDelete.top() - d.lstView.top(), right = d.cmdZrusit.left();
  EXPECT_EQ(first, 2100);
  EXPECT_EQ(second, 1500);
  d.move(d.left(), d.top(), 9720 + 900, 8550 + 3000);
  EXPECT_EQ(d.lstView.height(), first + 1500);
  EXPECT_EQ(d.lstView1.height(), second + 1500);
  EXPECT_EQ(d.lstView.width(), 9360 + 900);
  EXPECT_EQ(d.cmdDelete.top() - d.lstView.top(), added + 1500) << "under the first list";
  EXPECT_EQ(d.lstView1.top(), d.Label1[3].top() + 270) << "the second list under its note";
  EXPECT_EQ(d.cmdOK.top(), ok + 3000);
  EXPECT_EQ(d.cmdZrusit.left(), right + 900);
  EXPECT_EQ(d.cmdPridat.left(), 120) << "a button at the left stays there";
  d.move(d.left(), d.top(), 9720, 8550);
  EXPECT_EQ(d.lstView.height(), first);
  EXPECT_EQ(d.lstView1.top(), 5580);
  EXPECT_EQ(d.cmdOK.top(), ok);
}

TEST_F(OpeningSelectionTest, DeletingRemovesTheOpeningFromTheZonesFile) {
  state.options.DataChangeCheck = true;
  Open({8}, {});
  dialog->lstView.clickItem(dialog->lstView.item(2));
  EXPECT_TRUE(dialog->cmdDelete.enabled());
  host.expectMsgBox(Contains("Chcete opravdu odstranit výplň otvoru 'OKNO 8 : VSTUPNÍ DVEŘE'?"), vbf::MsgResult::Yes);
  dialog->cmdDelete.Click();
  EXPECT_EQ(dialog->lstView.itemCount(), 1);
  EXPECT_EQ(dialog->tickCount(), 0);
  EXPECT_FALSE(dialog->cmdZrusit.enabled());
  EXPECT_TRUE(dialog->cmdDelete.enabled()) << "a deletion leaves the button as it was";
  EXPECT_TRUE(globals.InputDataChanged);
  const auto left = Openings();
  ASSERT_EQ(left.size(), 5u);
  for (const auto& r : left) EXPECT_NE(r.f32("OpeningId"), 8.0f);

  // The file's only record is blanked from the first list and kept from the second.
  ASSERT_TRUE(rec::write_records<rec::TransparentRecordLayout>(openingFile(), std::vector{SouthWindow(9, 1, 1, 1)}));
  Open({}, {});
  dialog->lstView.clickItem(dialog->lstView.item(1));
  host.expectMsgBox(Contains("Chcete opravdu odstranit"), vbf::MsgResult::Yes);
  dialog->cmdDelete.Click();
  const auto blank = Openings();
  ASSERT_EQ(blank.size(), 1u);
  EXPECT_EQ(blank[0].f32("Width"), 0.0f);
  EXPECT_EQ(blank[0].f32("OpeningId"), 9.0f);
  EXPECT_EQ(blank[0].text("RequirementCode").substr(0, 10), "WinExtVe11");
  auto excluded = SouthWindow(9, 1, 1, 1);
  excluded.set_i16("IncludeInCalculation", 0);
  ASSERT_TRUE(rec::write_records<rec::TransparentRecordLayout>(openingFile(), std::vector{excluded}));
  Open({}, {});
  dialog->lstView1.clickItem(dialog->lstView1.item(1));
  host.expectMsgBox(Contains("Chcete opravdu odstranit"), vbf::MsgResult::Yes);
  host.expectMsgBox(Contains("Soubor obsahuje jen tento formulář."));
  dialog->cmdDelete1.Click();
  EXPECT_EQ(Openings()[0].f32("Width"), 1.0f);
}

// The task's input counts as changed only when the zone's opening file differs afterwards from the
// copy taken before: a discarded new opening that still changed the file counts, an unchanged file
// does not, and without the setting no copy is made and nothing is marked. The zone's first opening,
// in a file absent before, counts as a change.
TEST_F(OpeningSelectionTest, ChangesAreFoundByComparingTheOpeningFileWithItsCopy) {
  const std::string copy = base().substr(0, base().size() - 1) + "_O01.tst";
  struct Case {
    bool check;
    bool changeFile;
    bool kept;
    bool changed;
    bool absent = false;
  };
  const Case cases[] = {{true, true, false, true},
                        {true, false, true, false},
                        {false, true, false, false},
                        {true, true, true, true, true},
                        {true, false, false, false, true}};
  const auto stored = Openings();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.check) + std::to_string(c.changeFile) + std::to_string(c.kept) +
                 std::to_string(c.absent));
    ASSERT_TRUE(rec::write_records<rec::TransparentRecordLayout>(openingFile(), stored));
    if (c.absent) std::filesystem::remove(openingFile());
    state.options.DataChangeCheck = c.check;
    globals.InputDataChanged = false;
    SelectWinIdRequest request = Request({}, {});
    bool copied = false;
    request.newOpening = [&](int) {
      copied = std::filesystem::exists(copy);
      if (c.changeFile) {
        auto records = c.absent ? std::vector<rec::TransparentRecord>{} : Openings();
        records.push_back(SouthWindow(30, 0, 0, 1));
        EXPECT_TRUE(rec::write_records<rec::TransparentRecordLayout>(openingFile(), records));
      }
      return c.kept;
    };
    dialog = std::make_unique<frmSelectWinID>(rt, pageServices, std::move(request));
    dialog->load();
    dialog->cmdPridat.Click();
    EXPECT_EQ(copied, c.check && !c.absent);
    EXPECT_EQ(globals.InputDataChanged, c.changed);
    EXPECT_FALSE(std::filesystem::exists(copy));
  }
}

// The frame cancels like Storno until an opening was deleted; after that, with Storno gone, it confirms
// the lists as they are, so that the construction drops the deleted opening.
TEST_F(OpeningSelectionTest, AfterADeletionTheFrameConfirms) {
  for (const bool deleting : {false, true}) {
    SCOPED_TRACE(deleting);
    frmSelectWinID d(rt, pageServices, Request({7, 8}, {}));
    host.onModal("frmSelectWinID", [&](vbf::Form&) {
      if (deleting) {
        d.lstView.clickItem(d.lstView.item(2));
        host.expectMsgBox(Contains("Chcete opravdu odstranit"), vbf::MsgResult::Yes);
        d.cmdDelete.Click();
      }
      vbf::ui::closeBox(d);
    });
    d.show(true);
    if (deleting) EXPECT_EQ(d.chosenIds(), std::vector<float>{7});
    else EXPECT_FALSE(d.chosenIds().has_value());
  }
}

// An opening file that is no longer whole records (changed while the dialog was open) is not handed to
// the new-opening page: its format warning, then "Data nelze otevřít.", and the lists stay.
TEST_F(OpeningSelectionTest, ANewOpeningIsRefusedOnAnOpeningFileOfAnotherFormat) {
  SelectWinIdRequest request = Request({}, {});
  bool opened = false;
  request.newOpening = [&](int) { return opened = true; };
  dialog = std::make_unique<frmSelectWinID>(rt, pageServices, std::move(request));
  dialog->load();
  const int rows = dialog->lstView.itemCount();
  std::filesystem::resize_file(openingFile(), std::filesystem::file_size(openingFile()) + 1);
  host.expectMsgBox(vbf::Title("Upozornění"), Contains("(Oxx) nemají formát verze 2023"));
  host.expectMsgBox(vbf::Title("Upozornění"), Contains("Data nelze otevřít."));
  dialog->cmdPridat.Click();
  EXPECT_FALSE(opened);
  EXPECT_EQ(dialog->lstView.itemCount(), rows);
  EXPECT_EQ(host.messages().back().icon, vbf::MsgIcon::Critical);
}

// The new opening the page kept is the file's last record: with an area it is ticked in the first list
// when it is included in the calculation, in the second when it is not; without an area it is not listed.
TEST_F(OpeningSelectionTest, AKeptNewOpeningIsTickedInTheListOfItsIncludeFlag) {
  const struct {
    int16_t include;
    float width;
    int first, second;
  } cases[] = {{1, 1.5f, 1, 0}, {0, 1.5f, 0, 1}, {1, 0, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.include) + " " + std::to_string(c.width));
    SelectWinIdRequest request = Request({}, {});
    const auto stored = Openings();
    request.newOpening = [&](int) {
      auto records = stored;
      auto added = SouthWindow(30, c.width, 1.2f, 1);
      added.set_i16("IncludeInCalculation", c.include);
      records.push_back(added);
      EXPECT_TRUE(rec::write_records<rec::TransparentRecordLayout>(openingFile(), records));
      return true;
    };
    dialog = std::make_unique<frmSelectWinID>(rt, pageServices, std::move(request));
    dialog->load();
    const int before = dialog->tickCount(), rows = dialog->lstView.itemCount(), rows1 = dialog->lstView1.itemCount();
    dialog->cmdPridat.Click();
    EXPECT_EQ(dialog->tickCount(), before + c.first + c.second);
    ASSERT_EQ(dialog->lstView.itemCount(), rows + c.first);
    ASSERT_EQ(dialog->lstView1.itemCount(), rows1 + c.second);
    if (c.second > 0) EXPECT_TRUE(dialog->lstView1.item(rows1 + 1).checked);
    EXPECT_TRUE(rec::write_records<rec::TransparentRecordLayout>(openingFile(), stored));
  }
}

TEST_F(OpeningSelectionTest, ANewOpeningIsAppendedUnderTheNextIdAndKeptOrDiscarded) {
  state.options.CheckFormsOnClose = true;
  float last = 20;
  const auto open = [&] {
    auto page = std::make_unique<frmFilebox4_redux>(rt, pageServices,
                                                    NewOpeningRequest{openingFile(), base(), 2, 0, &last});
    page->load();
    return page;
  };
  auto page = open();
  EXPECT_EQ(last, 21.0f);
  ASSERT_EQ(Openings().size(), 7u);  // the file holds the new opening before anything is typed
  EXPECT_EQ(Openings()[6].f32("OpeningId"), 21.0f);
  EXPECT_EQ(page->lblID.caption(), "21");
  page->txtString.setListIndex(0);
  EXPECT_EQ(page->txtNumber[2].text(), "1,10");
  EXPECT_EQ(page->txtNumber[0].text(), "1,20");
  EXPECT_EQ(page->txtArea.text(), "1,80");
  host.expectMsgBox(Contains("Chcete nově vytvořenou výplň otvoru použít"), vbf::MsgResult::Yes);
  EXPECT_TRUE(page->unload());
  EXPECT_TRUE(page->kept());
  const auto kept = Openings().back();
  EXPECT_EQ(kept.text("WindowTypeName").substr(0, 8), "Eurookno");
  EXPECT_EQ(kept.i16("Orientation"), 2);
  EXPECT_EQ(kept.text("RequirementCode").substr(0, 10), "WinExtVe11");

  page = open();  // No: the file is as it was, the id stays used up
  host.expectMsgBox(Contains("Chcete nově vytvořenou výplň otvoru použít"), vbf::MsgResult::No);
  EXPECT_TRUE(page->unload());
  EXPECT_FALSE(page->kept());
  EXPECT_EQ(Openings().size(), 7u);
  EXPECT_EQ(last, 22.0f);

  page = open();  // Yes without a type: asked even without the checks; No to correcting discards
  state.options.CheckFormsOnClose = false;
  page->txtNumber[0].setText("1");
  page->txtNumber[1].setText("1");
  page->txtNumber[2].setText("1");
  host.expectMsgBox(Contains("Chcete nově vytvořenou výplň otvoru použít"), vbf::MsgResult::Yes);
  host.expectMsgBox(Contains("Nebyl vybrán typ nové výplně otvoru"), vbf::MsgResult::No);
  EXPECT_TRUE(page->unload());
  EXPECT_FALSE(page->kept());
  EXPECT_EQ(Openings().size(), 7u);
  EXPECT_EQ(LargestOpeningId(base()), 12'000'000.0f);
}

// The requirement code of a new opening: the table values corrected for the zone's temperature and
// locked, hand entry only for the own type in an hourly evaluation, the type's code taken with the type.
TEST_F(OpeningSelectionTest, ANewOpeningsRequirementFollowsItsCode) {
  struct Case {
    const char* code;
    float temperature;
    int calculationType;
    const char* un20;
    const char* urq;
    const char* urec;
    bool open;
  };
  const Case cases[] = {{"WinExtVe11", 20, 0, "1,50", "1,50", "1,20", false},
                        {"WinExtVe11", 15, 0, "1,50", "2,20", "1,75", false},
                        {"DoorExtV11", 20, 0, "1,70", "1,70", "1,20", false},
                        {"IndivInput", 20, 0, "", "", "", true},
                        {"IndivInput", 20, 1, "", "", "", false}};
  float last = 20;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " " + std::to_string(c.temperature));
    frmFilebox4_redux page(rt, pageServices, NewOpeningRequest{openingFile(), base(), 2, c.calculationType, &last,
                                                               c.temperature});
    page.load();
    EXPECT_EQ(page.txtNumber[14].text(), "");  // no code yet: empty and locked
    EXPECT_FALSE(page.txtNumber[14].enabled());
    for (int i = 0; i < page.cmbTyp_KOD.listCount(); ++i)
      if (page.cmbTyp_KOD.list(i) == c.code) page.cmbTyp.setListIndex(i);
    EXPECT_EQ(page.txtNumber[14].text(), c.un20);
    EXPECT_EQ(page.txtNumber[24].text(), c.urq);
    EXPECT_EQ(page.txtNumber[27].text(), c.urec);
    EXPECT_EQ(page.txtNumber[24].enabled(), c.open);
    host.expectMsgBox(Contains("Chcete nově vytvořenou výplň otvoru použít"), vbf::MsgResult::No);
    EXPECT_TRUE(page.unload());
  }
  frmFilebox4_redux page(rt, pageServices, NewOpeningRequest{openingFile(), base(), 2, 0, &last, 20});
  page.load();
  page.txtString.setListIndex(0);  // the type's code comes with the type
  EXPECT_EQ(page.cmbTyp_KOD.text(), "WinExtVe11");
  EXPECT_EQ(page.txtNumber[24].text(), "1,50");
  host.expectMsgBox(Contains("Chcete nově vytvořenou výplň otvoru použít"), vbf::MsgResult::Yes);
  EXPECT_TRUE(page.unload());
  const auto kept = Openings().back();
  EXPECT_FLOAT_EQ(kept.f32("RequiredUSpecific"), 1.5f);
  EXPECT_FLOAT_EQ(kept.f32("RecommendedU"), 1.2f);
}

TEST_F(OpeningSelectionTest, NetAreaSubtractsTheTickedOpeningsAsShown) {
  frmExtract extract(rt, ',', openingFile());
  extract.load();
  ASSERT_EQ(extract.lstView.itemCount(), 6);  // every opening of the zone, by designation
  for (const vbf::Label* l : {&extract.Label1[3], &extract.lblObjem, &extract.Label2[3]}) {
    EXPECT_EQ(l->foreColor(), vbf::Color{0xFFFFFF}) << "the result row in white";
    EXPECT_EQ(l->backColor(), extract.Shape1.fillColor) << "on the grey band";
  }
  const auto tick = [&extract](std::string_view name) {
    for (int k = 1; k <= extract.lstView.itemCount(); ++k)
      if (extract.lstView.item(k).text == name) extract.lstView.checkItem(extract.lstView.item(k));
  };
  extract.txtNumber.setText("20");
  tick("Okno 7");
  tick("Okno 9");  // left out of the calculation, subtracted all the same
  EXPECT_EQ(extract.lblObjem.caption(), "");
  extract.Calculate();
  EXPECT_EQ(extract.lblObjem.caption(), "14,96");
  extract.txtNumber.setText("2");
  EXPECT_EQ(extract.result(), std::optional<std::string>(""));  // a change clears the result
  extract.Calculate();
  EXPECT_EQ(extract.lblObjem.caption(), "0,00");
  extract.cmdZrusit.Click();
  EXPECT_FALSE(extract.result().has_value());

  frmSelData version(rt);
  version.load();
  EXPECT_EQ(version.versionRange(), 3);
  EXPECT_EQ(version.Combo1.listCount(), 6);
}

}  // namespace
}  // namespace pages::openings

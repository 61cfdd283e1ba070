// A usage profile imported from another task's DT9: the reader's refusals with their messages, the
// picker's rows, and the import into a used and an unused profile.
#include <gtest/gtest.h>

#include <fstream>

#include "common/records/record_file.h"
#include "common/records/sub_zone_record.h"
#include "common/records/zone_file_name.h"
#include "main/pages/favourites/frm_vyber_profil.h"
#include "main/pages/favourites/profile_import.h"
#include "main/pages/profiles/frm_filebox32.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"
#include "testsupport/task_builder.h"
#include "testsupport/temp_dir.h"

namespace pages {
namespace {

namespace rec = common::records;
using rec::UsageProfileRecord;

// Starts from a new record and sets just the name and the heating setpoint, so the tests can tell
// profiles apart by these two.
UsageProfileRecord Profile(const char* name, float heating) {
  auto r = rec::new_usage_profile_record();
  r.set_text("Name", name);
  rec::set_profile_single(r, "HeatingSetpoint.Monthly", heating);
  return r;
}

class UsageProfileImportTest : public testsupport::HeadlessTest {
 protected:
  // The expected texts, such as "21,0", depend on the decimal comma.
  UsageProfileImportTest() { state.DecimalPointIsDot = false; }
  // Writes the task's files before the page is built, so a test must add its profiles and
  // sub-zones to the builder first. The idle call lets pending work finish before the test looks
  // at the page.
  frmFilebox32& Open() {
    builder.write();
    UsageProfileContext c;
    c.taskBase = builder.base();
    c.suffixes = &suffixes;
    page = std::make_unique<frmFilebox32>(rt, services, c);
    page->show();
    host.idle();
    return *page;
  }
  // The source lies beside the task's own files under another name, so importing from it cannot be
  // mistaken for rereading the task.
  std::filesystem::path writeSource(const std::vector<UsageProfileRecord>& records) {
    const auto path = tmp.path() / "jina.dt9";
    EXPECT_TRUE(rec::write_records<rec::UsageProfileRecordLayout>(path, records).has_value());
    return path;
  }
  // Declaration order matters: the members below use this folder and one another, and the page,
  // declared last, is destroyed first, while the services and suffixes it was given still exist.
  testsupport::TempDir tmp;
  testsupport::TaskBuilder builder{tmp.path(), "Dum"};
  shell::ShellState state{shell::SettingsStore(tmp.path() / "settings"), tmp.path().string()};
  PageGlobals globals;
  PageServices services{state, globals, tmp.path() / "HELP32.MDB"};
  NameSuffixSource suffixes{3};
  std::unique_ptr<frmFilebox32> page;
};

TEST_F(UsageProfileImportTest, RefusedFilesLeaveThePageAsItWas) {
  builder.add<rec::UsageProfileRecordLayout>(Profile("Byt", 20));
  auto& p = Open();
  std::ofstream(tmp.path() / "kratky.dt9", std::ios::binary) << std::string(17956, '\0');
  std::ofstream(tmp.path() / "prazdny.dt9", std::ios::binary) << "";
  std::filesystem::create_directories(tmp.path() / "slozka.dt9");
  // Each case lists the messages in the order they are expected, with the beeps for the whole
  // attempt. A folder named like a DT9 is refused with the same message as an absent file, while
  // an empty file gives its message without a beep.
  struct Case {
    const char* file;
    std::vector<const char*> messages;
    int beeps;
  } cases[] = {
      {"chybi.dt9", {"K vybrané úloze neexistují"}, 1},
      {"slozka.dt9", {"K vybrané úloze neexistují"}, 1},
      {"kratky.dt9", {"nemají formát verze 2023", "Data nelze otevřít."}, 1},
      {"prazdny.dt9", {"neexistuje nebo je prázdný"}, 0},
  };
  // Runs one case behind: the dialog for kratky.dt9 must offer slozka.dt9, which shows that a
  // refused choice is remembered too.
  std::string previous;
  for (const Case& c : cases) {
    // Leaving the first tab beforehand is what makes the return to tab 0 below a real check.
    p.SSTab1.setTab(3);
    host.expectFileDialog((tmp.path() / c.file).string());
    for (const char* m : c.messages) host.expectMsgBox(vbf::Contains(m), vbf::MsgResult::OK);
    // The host's count runs on through the cases, so the difference is compared.
    const int beeps = host.beeps();
    vbf::ui::click(p.cmdImportKalorin);
    EXPECT_EQ(host.beeps() - beeps, c.beeps) << c.file;
    EXPECT_EQ(p.txtString.text(), "Byt") << c.file;
    EXPECT_EQ(p.SSTab1.tab(), 0) << c.file;  // back on the first tab after the message
    EXPECT_EQ(host.fileDialogs().back().fileName, previous) << c.file;  // the file chosen last is offered
    previous = (tmp.path() / c.file).string();
  }
  // With no file chosen, the import returns before it touches the tabs, so tab 3 must stay in
  // front.
  p.SSTab1.setTab(3);
  host.expectFileDialog(std::nullopt);  // a cancelled file dialog leaves the tab
  vbf::ui::click(p.cmdImportKalorin);
  EXPECT_EQ(p.SSTab1.tab(), 3);
}

TEST_F(UsageProfileImportTest, TheChosenProfileReplacesTheShownOne) {
  // Cooling and ventilation type are set as well, to give the picker's rows and the stored record
  // something beyond the heating value to show.
  auto cooled = Profile("Kancelář", 21);
  rec::set_profile_byte(cooled, "CoolingSetpoint.Method", 0);
  rec::set_profile_single(cooled, "CoolingSetpoint.Monthly", 26);
  rec::set_profile_byte(cooled, "VentilationType", 1);
  // The nameless first record serves the numbered fallback "Profil č. 1" and puts the wanted
  // profile in the second row, so taking the first row by mistake would be noticed.
  const auto source = writeSource({Profile("", 18), cooled});
  const auto rows = favourites::ProfileRowTexts(cooled, 2, ',');
  EXPECT_EQ(rows[1], "21,0 C / 26,0 C");
  EXPECT_EQ(rows[2], "nucené");
  EXPECT_EQ(favourites::ProfileRowTexts(Profile("", 18), 1, ',')[0], "Profil č. 1");
  builder.add<rec::UsageProfileRecordLayout>(Profile("Byt", 20));
  builder.add<rec::UsageProfileRecordLayout>(Profile("Škola", 20));
  // The name and both kind fields are needed for the sub-zone to count as a use of Škola. Without
  // them the profile would open unmarked and the second import would replace its name.
  auto& school = builder.add_to_zone<rec::SubZoneRecordLayout>(1);
  school.set_text("OwnProfileName", "Škola");
  school.set_u8("SubZoneKind", 1);  // a non-residential sub-zone with its own profile
  school.set_u8("ProfileKind", 1);
  auto& p = Open();
  // The file choice and the dialog's handler are registered before the click, because the dialogs
  // open and close within it.
  const auto import_second = [&] {
    host.expectFileDialog(source.string());
    host.onModal("frmVyberProfil", [](vbf::Form& f) {
      auto& d = dynamic_cast<favourites::frmVyberProfil&>(f);
      EXPECT_EQ(d.caption(), "Výběr profilu užívání");
      EXPECT_EQ(d.border(), vbf::FormBorder::FixedDialog);
      EXPECT_EQ(d.Label1.caption(), "Vyberte profil užívání ze seznamu:");
      EXPECT_EQ(d.Label2[0].caption(), "Prům. roční požad. vnitřní teplota (vytápění/chlazení):");
      EXPECT_EQ(d.cmdNavrat.caption(), "Storno");
      vbf::ui::choose(d.Combo2, 1);  // the lists move together
      EXPECT_EQ(d.Combo1.text(), "Kancelář");
      vbf::ui::click(d.cmdOK);
    });
    vbf::ui::click(p.cmdImportKalorin);
  };
  import_second();  // an unused profile takes the name
  EXPECT_EQ(p.txtString.text(), "Kancelář");
  EXPECT_EQ(p.Number(21).text(), "21,0");
  EXPECT_EQ(p.CurrentForm(), 1);
  // Moves from form 1, Byt, to form 2, Škola, which becomes the target of the next import.
  p.GoToNextForm();
  {  // leaving the form stores the imported profile in its place; no form is added
    // Reads the file itself instead of the page's boxes; records are numbered from 1, so record 1
    // is the former Byt.
    auto file = rec::RecordFile::open(rec::task_file_path(builder.base(), "DT9"),
                                      rec::UsageProfileRecordLayout::kLength, rec::RecordFile::Mode::ReadOnly);
    ASSERT_TRUE(file.has_value());
    ASSERT_EQ(file->count(), 2u);
    const auto stored = *file->read_record<rec::UsageProfileRecordLayout>(1);
    EXPECT_EQ(stored.text("Name"), "Kancelář");
    EXPECT_EQ(rec::profile_byte(stored, "VentilationType"), 1);
    EXPECT_EQ(rec::profile_single(stored, "CoolingSetpoint.Monthly"), 26.0f);
  }
  // Stops here if the mark is not set, since the kept name below would then prove nothing.
  ASSERT_EQ(p.chkUsed.value(), 1);
  import_second();  // a used one keeps its name and mark
  EXPECT_EQ(p.txtString.text(), "Škola");
  EXPECT_EQ(p.chkUsed.value(), 1);
  // The values do come over although the name stays: Škola had 20.
  EXPECT_EQ(p.Number(21).text(), "21,0");
  // "|" is refused in the name list; Storno leaves every list without a row and changes nothing.
  host.expectFileDialog(source.string());
  host.onModal("frmVyberProfil", [this](vbf::Form& f) {
    auto& d = dynamic_cast<favourites::frmVyberProfil&>(f);
    // Choosing a row first means that the -1 checked after Storno comes from the cancelling and
    // not from a list that never had a choice.
    vbf::ui::choose(d.Combo5, 1);
    const int beeps = host.beeps();
    vbf::ui::type(d.Combo1, "|");
    EXPECT_EQ(host.beeps(), beeps + 1);
    // The refused key must leave the chosen row as it was.
    EXPECT_EQ(d.Combo1.listIndex(), 1);
    vbf::ui::click(d.cmdNavrat);
    for (const vbf::ComboBox* list : {&d.Combo1, &d.Combo2, &d.Combo3, &d.Combo4, &d.Combo5})
      EXPECT_EQ(list->listIndex(), -1);
  });
  // 19 differs from the 21 of the form and of the source, so both a finished import and a reload
  // of the form would show.
  p.Number(21).setText("19,0");
  vbf::ui::click(p.cmdImportKalorin);
  EXPECT_EQ(p.Number(21).text(), "19,0");
}

}  // namespace
}  // namespace pages

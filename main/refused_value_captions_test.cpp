// A value that cannot be is refused when a page stores it, and the refusal names the box as the page
// shows it, on every page that stores a task file's records: the example family house opened in the
// program, each page through the opening the program uses, a value typed into one of its boxes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <span>
#include <string>

#include "common/program_folder.h"
#include "main/app_wiring.h"
#include "main/registration/task_page_registration.h"
#include "main/ui/stored_value_domains.h"
#include "common/records/record_kinds.h"
#include "common/records/record_value_check.h"
#include "platform/forms/buttons.h"
#include "platform/forms/ui.h"
#include "main/shell/shell_test_fixture.h"
#include "main/shell/startup.h"
#include "main/taskwindow/data_pages.h"
#include "main/taskwindow/mdichild_hestu.h"
#include "main/pages/curtainwalls/curtain_wall_fields.h"
#include "main/pages/ground/ground_fields.h"
#include "main/pages/profiles/number_box_limits.h"
#include "main/pages/profiles/profile_sections.h"
#include "main/pages/subzones/subzone_fields.h"
#include "main/pages/windows/opening_controls.h"
#include "main/pages/zone/zone_controls.h"
#include "main/pages/zone/zone_number_checks.h"
#include "main/pages/opaque/frm_filebox3.h"
#include "main/ui/data_page.h"
#include "main/ui/record_field_slot.h"
#include "platform/forms/text_box.h"

namespace kalorin {
namespace {

namespace fs = std::filesystem;

struct Refusal {
  const char* page;
  const char* box;  // the text box typed into
  int index;        // its element, -1 for a single box
  const char* typed;
  const char* named;  // the box as the refusal names it
  const char* via = nullptr;     // a page reached from another: that page and its button ("" its
  const char* button = nullptr;  // new-opening tool)
  const char* closing = nullptr;  // the question its closing asks, answered No
};

class RefusedValueCaptionsTest : public shell::ShellTest {
 protected:
  // The program changes into a task's folder; a test before may have left the process in one it has
  // removed since, where the shell's fixture could not note the folder to return to.
  static void SetUpTestSuite() { fs::current_path(fs::temp_directory_path()); }

  RefusedValueCaptionsTest() {
    EXPECT_TRUE(state.store.save(shell::kAppKey, "Settings", "FirstStart", "1"));
    EXPECT_TRUE(state.store.save(shell::kAppKey, "Settings", "FirstDialog", "1"));
    fs::copy(common::program_folder(), program, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    fs::create_directories(tasks);
    fs::copy(fs::path(KALORIN_EXAMPLES_DIR) / "RodinnyDum", tasks, fs::copy_options::recursive);
    state.options.CheckFormsOnClose = false;
  }

  // Types the value into the page's box, stores the form and gives what the refusal said ("" when the
  // form was stored); the box gets back what it showed and the page closes.
  std::string Refuse(vbf::Form& form, const Refusal& r) {
    auto& page = dynamic_cast<pages::DataPage&>(form);
    auto* box = dynamic_cast<vbf::TextBox*>(form.findControl(r.box, r.index));
    if (box == nullptr) {
      ADD_FAILURE() << r.page << " has no text box " << r.box << "(" << r.index << ")";
      (void)form.unload();
      return {};
    }
    const std::string shown = box->text();
    box->setText(r.typed);
    const std::size_t before = host.messages().size();
    host.expectMsgBox(vbf::Title("Kontrola hodnot"));
    const bool stored = page.StoreCurrentForm();
    host.verifyDone();
    std::string said = host.messages().size() > before ? host.messages().back().text : std::string();
    EXPECT_FALSE(stored) << r.page;
    box->setText(shown);
    if (r.closing != nullptr) host.expectMsgBox(vbf::Contains(r.closing), vbf::MsgResult::No);
    (void)form.unload();
    if (form.shown()) form.hide();
    return said;
  }

  // Opens a page through the program's table of pages, as the pages that lead to it do.
  void OpenPage(const char* page, const pages::PageHandOver& handOver) {
    const pages::PageShow* show = wiring.pages().openers.Find(page);
    ASSERT_NE(show, nullptr) << page;
    (void)(*show)((tasks / "RodinnyDum.").string(), handOver);
    host.idle();
  }

  fs::path tasks = dir.path() / "ulohy";
  AppWiring wiring{rt, state, mainWindow()};
};

TEST_F(RefusedValueCaptionsTest, EveryPageNamesARefusedValueByTheCaptionOfItsBox) {
  const Refusal refusals[] = {
      {"frmFilebox1", "txtNumber", 3, "-300", "položky „Návrhová venkovní teplota v zimním období [°C]“"},
      {"frmFilebox2", "txtNum", 9, "150", "položky „Přirozeně je větráno [% z celkového objemu zóny]“"},
      {"frmFilebox11", "txtA", 0, "-5", "položky „Plocha [m2]“"},
      {"frmFilebox13", "txtNumber", 0, "-99999999999999",
       "položky „Celkový instalovaný příkon osvětlení v nevytápěném prostoru [W]“"},
      {"frmFilebox31", "txtNumber", 0, "-99999999999999", "položky „Účinnost výroby tepla pro vytápění [%]“"},
      {"frmFilebox22", "txtU", -1, "25", "položky „Součinitel prostupu tepla konstrukce“"},
      {"frmFilebox23", "txtNumber", 21, "2", "položky „Propustnost sl. záření“"},
      {"frmFilebox28", "txtUN", 0, "25",
       "položky „Požadovaný součinitel prostupu tepla pro průsvitnou část U,N,20 [W/(m2K)]“"},
      {"frmFilebox32", "txtNumber", 21, "9999999999999", "položky „Prům. roční vnitřní teplota pro režim vytápění [°C]“"},
      {"frmFilebox3", "txtU", -1, "25", "položky „Součinitel prostupu tepla konstrukce [W/(m2K)]“"},
      {"frmFilebox4", "txtNumber", 0, "-3", "položky „Šířka [m]“"},
      {"frmFilebox4_redux", "txtNumber", 1, "-3", "položky „Výška [m]“", "frmFilebox3", "",
       "Chcete nově vytvořenou výplň otvoru použít"},
      {"frmFilebox5", "txtNumber", 3, "-3", "položky „Plocha podlahy hodnocené zóny či její části [m2]“"},
      {"frmFilebox6", "txtNumber", 0, "-3", "položky „Objem vzduchu v nevytápěném prostoru [m3]“"},
      {"frmFilebox29", "txtNumber", 3, "25", "položky „Požadovaná hodnota U,N,20 [W/(m2K)]“"},
      {"frmFilebox30", "txtL", 0, "-1", "položky „Délka tepelné vazby [m]“"},
      {"frmFilebox17", "txtNumber", 9, "200", "položky „Sklon panelu od vodorovné roviny [st.]“"},
      {"frmFilebox24", "txtNumber", 7, "200", "položky „Sklon kolektoru od vodorovné roviny [st]“"},
      {"frmFilebox33", "txtNum", 1, "150", "položky „Návrhová vnitřní teplota pro určení požadavků na součinitel prostupu tepla konstrukcí [°C]“",
       "frmFilebox2", "cmdPridatPodzonu",
       "Chcete nově vytvořenou podzónu přidat"},
  };
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.page);
    std::string said;
    bool opened = false;
    host.onModal(r.page, [&](vbf::Form& form) {
      opened = true;
      said = Refuse(form, r);
    });
    if (r.via != nullptr) {
      host.onModal(r.via, [&r](vbf::Form& form) {
        if (*r.button == '\0')
          (void)dynamic_cast<pages::frmFilebox3&>(form).AddNewOpening(2);
        else
          vbf::ui::click(form.ctl<vbf::CommandButton>(r.button));
        form.hide();
      });
    }
    if (std::string_view(r.page) == "frmFilebox1") {
      pages::ProgramPages& programPages = wiring.pages();
      (void)pages::ShowTaskPage(rt, programPages,
                                pages::MakeTaskPageContext(rt, programPages, (tasks / "RodinnyDum.").string(), "1", "1"),
                                taskwindow::DataPageTarget{});
      host.idle();
    } else {
      pages::PageHandOver handOver;
      handOver.zone = 1;
      OpenPage(r.via != nullptr ? r.via : r.page, handOver);
    }
    EXPECT_TRUE(opened);
    EXPECT_NE(said.find(r.named), std::string::npos) << said;
    EXPECT_EQ(said.find("jedné z položek"), std::string::npos) << said;
  }
}

// The example tasks hold values a real building has: every record of their files lies inside the
// domains, so no domain is narrower than the data the program is shipped with.
TEST(ExampleTaskDomains, EveryRecordOfTheExamplesLiesInsideTheDomains) {
  int checked = 0;
  for (const auto& entry : fs::recursive_directory_iterator(KALORIN_EXAMPLES_DIR)) {
    if (!entry.is_regular_file() || entry.path().parent_path().filename() == "golden") continue;
    for (const auto& kinds : {std::span<const common::records::RecordKind>(common::records::kTaskWideRecordKinds),
                              std::span<const common::records::RecordKind>(common::records::kZoneRecordKinds)})
      for (const common::records::RecordKind& kind : kinds) {
        const auto layout = pages::PageFileLayout(entry.path(), kind.layout.length);
        if (!layout || layout->name != kind.layout.name) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::string record(layout->length, '\0');
        for (int n = 1; in.read(record.data(), static_cast<std::streamsize>(record.size())); ++n, ++checked) {
          const auto fault = common::records::check_record_values(*layout, {record.data(), record.size()});
          EXPECT_FALSE(fault) << entry.path() << " record " << n << ": " << fault->field << "[" << fault->element
                              << "] = " << fault->value;
        }
      }
  }
  EXPECT_GT(checked, 50);
}


// A page's usual limits are warned about and stored: every domain holds them. The pages whose limit
// tables name the record field: the zone, the sub-zone, the ground contact, the curtain walls, the
// windows and the usage profiles.
TEST(UsualLimits, LieInsideTheDomainOfTheirField) {
  namespace rec = common::records;
  struct Limit {
    std::string page;
    rec::LayoutView layout;
    std::string_view field;
    double lower, upper;
  };
  std::vector<Limit> limits;
  const auto layout = [](auto l) { return rec::Record<decltype(l)>::layout(); };
  for (const auto& n : pages::subzones::InputNumbers())
    if (!n.field.empty() && n.upper >= 0 && n.upper < 1e30f)
      limits.push_back({"sub-zone", layout(rec::SubZoneRecordLayout{}), n.field, n.lower, n.upper});
  for (int i = 0; i < pages::ground::kNumberFields; ++i)
    if (const auto& f = pages::ground::GroundField(i); f.limited)
      limits.push_back({"ground", layout(rec::FloorRecordLayout{}), f.field.field().name, f.lower, f.upper});
  for (const auto& table : {pages::curtainwalls::CurtainWallNumbers(), pages::curtainwalls::CurtainWallTypeValues()})
    for (const auto& f : table)
      if (f.nameText != 0) limits.push_back({"curtain walls", layout(rec::CurtainWallRecordLayout{}), f.field, f.lower, f.upper});
  for (const auto& row : pages::windows::OpeningRecordControls())
    if (row.control == "txtNumber")
      if (const auto l = pages::windows::NumberLimitsOf(row.index))
        limits.push_back({"windows", layout(rec::TransparentRecordLayout{}), row.field, l->lower, l->upper});
  for (const auto& row : pages::zone::ZoneControlTable()) {
    if (!row.field.empty() && row.lower < row.upper) limits.push_back({"zone", layout(rec::ZoneRecordLayout{}), row.field, row.lower, row.upper});
    if (row.control == "txtNumber" && !row.field.empty())
      if (const auto c = pages::zone::NumberCheckOf(row.index, true); c && c->upper < 1e30f)
        limits.push_back({"zone", layout(rec::ZoneRecordLayout{}), row.field, c->lower, c->upper});
  }
  for (const auto& row : pages::profiles::NumberBoxTable())
    for (const bool share : {false, true}) {
      const auto l = pages::profiles::LimitsOfBox(row.first, share);
      if (l.lower < l.upper)
        limits.push_back({"usage profile", layout(rec::UsageProfileRecordLayout{}), row.field, l.lower, l.upper});
    }
  ASSERT_GT(limits.size(), 100u);
  for (const Limit& l : limits) {
    const rec::FieldDomain* d = rec::field_domain(l.layout.name, pages::FieldByName(l.layout.fields, l.field));
    if (d == nullptr) continue;  // a byte or a text: every value the box can give is one
    EXPECT_LE(d->lowest, l.lower) << l.page << " " << l.field;
    EXPECT_GE(d->highest, l.upper) << l.page << " " << l.field;
  }
}

}  // namespace
}  // namespace kalorin

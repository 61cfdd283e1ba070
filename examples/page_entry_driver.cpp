// page_entry_driver.cpp: the entry of an example through the pages (see page_entry_driver.h).
#include "examples/page_entry_driver.h"

#include <functional>
#include <ostream>
#include <stdexcept>

#include "common/records/zone_file_name.h"
#include "examples/page_entry_program.h"
#include "examples/page_entry_tasks.h"
#include "main/dialogs/insertion_dialogs.h"
#include "main/pages/task/frm_filebox1.h"
#include "main/pages/zone/frm_filebox2.h"
#include "main/taskwindow/mdichild_hestu.h"
#include "platform/forms/ui.h"
#include "testsupport/temp_dir.h"

namespace examples::entry {

namespace fs = std::filesystem;
namespace ui = vbf::ui;

namespace {

// The zone page's envelope buttons: O S P Z C J.
constexpr int kWindowsButton = 0, kOpaqueButton = 1, kGroundButton = 2, kBridgeButton = 5;

// The committed copy of the example, where examples/ has one (the 99-zone task has none).
std::string CopyExample(const fs::path& to, std::string_view task) {
  fs::create_directories(to);
  const fs::path committed = fs::path(EXAMPLES_DIR) / task;
  if (fs::is_directory(committed))
    for (const auto& entry : fs::directory_iterator(committed))
      fs::copy_file(entry.path(), to / entry.path().filename());
  return (to / (std::string(task) + ".")).string();
}

// A page closed by its close box, as a user leaves it: the page's close question answered Yes, then
// what its closing check asks (`closing` expects those boxes).
void ClosePage(vbf::ScriptedHost& host, vbf::Form& page, const std::function<void()>& closing = {}) {
  host.expectMsgBox(vbf::Title("Zavřít okno"), vbf::MsgResult::Yes);
  if (closing) closing();
  ui::closeBox(page);
}

// A page opened by a button of the task page, entered by `enter` and closed.
void OpenFromTaskPage(vbf::ScriptedHost& host, vbf::CommandButton& button, std::string_view page,
                      const std::function<void(vbf::Form&)>& enter) {
  host.onModal(std::string(page), [&host, enter](vbf::Form& f) {
    enter(f);
    if (f.loaded()) ClosePage(host, f);
  });
  Reveal(button);
  ui::click(button);
}

// A zone's page behind the zone page's button `button` (an envelope button by its index), entered from
// `entries`.
void EnterZoneDataPage(vbf::ScriptedHost& host, pages::zone::frmFilebox2& zones, std::string_view button, int index,
                       std::string_view page, const std::vector<Entry>& entries, std::string_view leave_to) {
  if (entries.empty()) return;
  host.onModal(std::string(page), [&host, &entries, leave_to](vbf::Form& f) {
    EnterPage(host, f, entries, leave_to);
    if (f.loaded()) ClosePage(host, f);
  });
  auto& open = zones.ctl<vbf::CommandButton>(button, index);
  Reveal(open);
  ui::click(open);
}

void EnterEnvelopePage(vbf::ScriptedHost& host, pages::zone::frmFilebox2& zones, int button, std::string_view page,
                       const std::vector<Entry>& entries, std::string_view leave_to) {
  EnterZoneDataPage(host, zones, "cmdObalka", button, page, entries, leave_to);
}

// The zone's sub-zone added from the zone page's panel; the page asks on closing whether the new
// sub-zone is to be kept.
void AddSubZone(vbf::ScriptedHost& host, pages::zone::frmFilebox2& zones, const std::vector<Entry>& entries) {
  if (entries.empty()) return;
  host.onModal("frmFilebox33", [&host, &entries](vbf::Form& f) {
    EnterPage(host, f, entries, "txtKomentar");
    if (f.loaded())
      ClosePage(host, f, [&host] { host.expectMsgBox(vbf::Title("Konec práce s formulářem"), vbf::MsgResult::Yes); });
  });
  Reveal(zones.cmdPridatPodzonu);
  ui::click(zones.cmdPridatPodzonu);
}

// The zone of number `zone` shown by a click on its line of the zone page's overview list.
void GoToZone(pages::zone::frmFilebox2& zones, int zone) {
  if (zones.CurrentForm() == zone) return;
  auto& list = zones.skeleton().list;
  ui::clickItem(list, list.item(zone));
  if (zones.CurrentForm() != zone) throw std::runtime_error("zone " + std::to_string(zone) + " not reached from the list");
}

// The zone `of` copied behind the last zone as the zone page copies: the zone chosen (☑), the last
// zone shown, the copy inserted (+) after it, and the copy shown.
void CopyZone(vbf::ScriptedHost& host, pages::zone::frmFilebox2& zones, int of) {
  auto& s = zones.skeleton();
  GoToZone(zones, of);
  ui::click(s.ToolEnd);
  const int last = zones.FormCount();
  GoToZone(zones, last);
  host.onModal("frmVlozZonu", [](vbf::Form& f) {
    auto& side = dynamic_cast<dialogs::frmVlozZonu&>(f);
    ui::click(side.optZa);
    ui::click(side.cmdOK);
  });
  ui::click(s.ToolPaste);
  ui::click(s.ToolNext);
  if (zones.CurrentForm() != last + 1) throw std::runtime_error("the copy of zone " + std::to_string(of) + " not shown");
}

// The zone page: each zone in turn, added as a new form (or copied from one before), the pages of its
// envelope opened from it.
void EnterZonePage(vbf::ScriptedHost& host, pages::zone::frmFilebox2& zones, const ExampleEntry& example) {
  for (std::size_t z = 0; z < example.zone_pages.size(); ++z) {
    const ZoneEntry& zone = example.zone_pages[z];
    if (zone.copy_of > 0) {
      CopyZone(host, zones, zone.copy_of);
      EnterPage(host, zones, zone.zone, "txtKomentar");
      continue;
    }
    if (z > 0) ui::toolMenu(zones.skeleton().tlbAdd, "ADD", "Empty");  // the next zone, as a new form
    EnterPage(host, zones, zone.zone, "txtKomentar");
    EnterEnvelopePage(host, zones, kWindowsButton, "frmFilebox4", zone.windows, "txtKomentar");
    EnterEnvelopePage(host, zones, kOpaqueButton, "frmFilebox3", zone.opaque, "txtKomentar");
    EnterEnvelopePage(host, zones, kGroundButton, "frmFilebox5", zone.ground, "txtKomentar");
    EnterEnvelopePage(host, zones, kBridgeButton, "frmFilebox30", zone.bridges, "txtSada");
    AddSubZone(host, zones, zone.sub_zone);
    EnterPage(host, zones, zone.systems, "txtKomentar");
    EnterZoneDataPage(host, zones, "cmdHourCalcPV", -1, "frmFilebox17", zone.pv, "cmbTypPanelu");
    EnterPage(host, zones, zone.pv_use, "txtKomentar");
  }
}

// The task page: its own fields, then the type pages and the zones it opens, the type pages once more,
// then closed by its menu.
void EnterTaskPage(vbf::ScriptedHost& host, pages::frmFilebox1& page, const ExampleEntry& example) {
  EnterPage(host, page, example.task_page, "txtString", 0);
  OpenFromTaskPage(host, page.cmdZdroje, "frmFilebox31",
                   [&](vbf::Form& f) { EnterPage(host, f, example.equipment, "txtString"); });
  OpenFromTaskPage(host, page.cmdKce, "frmFilebox22",
                   [&](vbf::Form& f) { EnterPage(host, f, example.construction_types, "txtString"); });
  OpenFromTaskPage(host, page.cmdOkna, "frmFilebox23",
                   [&](vbf::Form& f) { EnterPage(host, f, example.window_types, "txtString"); });
  host.onModal("frmFilebox2", [&](vbf::Form& f) {
    EnterZonePage(host, dynamic_cast<pages::zone::frmFilebox2&>(f), example);
    if (f.loaded()) ClosePage(host, f);
  });
  Reveal(page.cmdZony);
  ui::click(page.cmdZony);
  // The types looked over once more after the zones, as a user checks them: each page marks, when it
  // loads, the types the zones now use, so the task keeps its bytes when its pages are shown again.
  const auto look_over = [](vbf::Form&) {};
  OpenFromTaskPage(host, page.cmdZdroje, "frmFilebox31", look_over);
  OpenFromTaskPage(host, page.cmdKce, "frmFilebox22", look_over);
  OpenFromTaskPage(host, page.cmdOkna, "frmFilebox23", look_over);
  host.expectMsgBox(vbf::Title("Zavřít okno"), vbf::MsgResult::Yes);
  ui::menu(page.mnuKonec);
}

}  // namespace

EnteredExample EnterExample(vbf::ScriptedHost& host, vbf::Runtime& rt, const fs::path& folder,
                            const ExampleEntry& example) {
  EnteredExample result;
  result.built_base = CopyExample(folder / "built", example.task);
  PageEntryProgram program(host, rt, folder / "program");
  result.data_folder = program.data();
  try {
    taskwindow::MDIchildHestu& window = program.NewTask(std::string(example.task));
    result.entered_base = window.taskBase();
    if (!example.comment.empty()) {
      ui::click(window.txtKomentar);
      ui::type(window.txtKomentar, example.comment);
    }
    host.onModal("frmFilebox1", [&](vbf::Form& f) {
      try {
        EnterTaskPage(host, dynamic_cast<pages::frmFilebox1&>(f), example);
      } catch (const std::exception& e) {
        result.error = e.what();
        if (f.loaded()) (void)f.unload();
      }
    });
    ui::click(window.imgData);
    host.idle();
    result.input_data_changed = program.wiring().pages().globals.InputDataChanged;
    (void)window.unload();
    host.idle();
  } catch (const std::exception& e) {
    result.error = e.what();
  }
  return result;
}

bool WriteEntered(const ExampleEntry& example, const fs::path& folder, std::ostream& errors) {
  bool failed = false;
  vbf::ScriptedHost host([&failed, &errors](const std::string& message) {
    errors << message << '\n';
    failed = true;
  });
  vbf::Runtime rt(host);
  testsupport::TempDir scratch;
  const EnteredExample entered = EnterExample(host, rt, scratch.path(), example);
  host.verifyDone();
  if (!entered.error.empty()) errors << example.task << ": " << entered.error << '\n';
  if (failed || !entered.error.empty()) return false;
  const fs::path to = folder / std::string(example.task);
  fs::create_directories(to);
  for (const fs::path& old : TaskFiles(to, example.task)) fs::remove(old);
  for (const fs::path& file : TaskFiles(fs::path(entered.entered_base).parent_path(), example.task))
    fs::copy_file(file, to / file.filename());
  return true;
}

}  // namespace examples::entry

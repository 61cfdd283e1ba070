/*
 * Builds the main window and its page wiring once, then shows one data page per Open call. Open
 * first tells the scripted host what to do when the named form goes modal, then shows the page;
 * the caller's action runs inside that showing, so the result is settled once it returns.
 */
#include "examples/program_page_opener.h"

#include <filesystem>
#include <system_error>

#include "common/records/zone_file_name.h"
#include "main/app_wiring.h"
#include "main/ui/zone_page_link.h"
#include "main/registration/task_page_registration.h"
#include "main/shell/main_window.h"

namespace examples {

struct ProgramPageOpener::Program {
  Program(vbf::Runtime& rt, shell::ShellState& state) : main(rt, state), wiring(rt, state, main) {
    main.setUpdateCheck([](vbf::StatusBar&) {});  // no network
  }
  // Must stay declared before wiring, whose constructor takes a reference to it.
  shell::MDIKalorin main;
  kalorin::AppWiring wiring;
};

ProgramPageOpener::ProgramPageOpener(vbf::Runtime& rt, vbf::ScriptedHost& host, shell::ShellState& state)
    : rt_(rt), host_(host), program_(std::make_unique<Program>(rt, state)) {}

// Defined here because unique_ptr needs the complete Program to delete it.
ProgramPageOpener::~ProgramPageOpener() = default;

bool ProgramPageOpener::Open(std::string_view page, const std::string& base, int zone, char zone_letter,
                             int task_year, const std::function<void(pages::DataPage&)>& act) {
  bool shown = false;
  host_.onModal(std::string(page), [&act, &shown](vbf::Form& form) {
    // A form that is no DataPage is still unloaded below, but act is skipped and Open returns
    // false.
    if (auto* data_page = dynamic_cast<pages::DataPage*>(&form)) {
      shown = true;
      act(*data_page);
    }
    if (form.loaded()) (void)form.unload();
  });
  pages::ProgramPages& pages = program_->wiring.pages();
  if (page == "frmFilebox1") {
    auto context = pages::MakeTaskPageContext(rt_, pages, base, std::to_string(zone), "0");
    context.currentYear = [task_year] { return task_year; };
    (void)pages::ShowTaskPage(rt_, pages, std::move(context), {});
    return shown;
  }
  const pages::PageShow* show = pages.openers.Find(page);
  if (show == nullptr) return false;
  pages::PageHandOver hand_over;
  hand_over.zone = static_cast<int16_t>(zone);
  // The zone page hands its per-zone pages its link; here a stand-in over the zone's file.
  pages::StubZonePage zone_page(
      zone_letter == 0 ? std::string() : common::records::zone_file_path(base, zone_letter, hand_over.zone).string());
  if (zone_letter != 0) hand_over.zonePage = &zone_page;
  // The sub-zone page edits the zone page's chosen sub-zone: the first stored one, or a new one.
  std::error_code no_file;
  // The order matters: on failure file_size returns the largest uintmax_t, which would pass as a
  // stored sub-zone. An empty file counts as none.
  if (zone_letter != 0 && std::filesystem::is_regular_file(zone_page.txtFN(), no_file) &&
      std::filesystem::file_size(zone_page.txtFN(), no_file) > 0)
    zone_page.subZoneEdited = 1;
  (void)(*show)(base, hand_over);
  return shown;
}

}  // namespace examples

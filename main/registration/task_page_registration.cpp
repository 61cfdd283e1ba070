/*
 * Opens the task page from a task window and tells it where to jump. A registered jump builds a
 * context from the window's captions, loads the page, sets the target on the page's own controls
 * and shows it modally. The result is the shared InputDataChanged flag. The context's callbacks
 * reach the dialogs and the date through references to the runtime and ProgramPages, which must
 * outlive the page.
 */
#include "main/registration/task_page_registration.h"

#include <chrono>
#include <cstdio>

#include "common/document_date.h"
#include "common/hourly_climate.h"
#include "main/calculators/frm_csn_te.h"
#include "main/catalogues/frm_kat_hod_dat.h"
#include "main/shell/window_placement.h"
#include "main/taskwindow/mdichild_hestu.h"
#include "platform/forms/runtime.h"
#include "platform/text/fixed_text.h"
#include "platform/text/utf8.h"

namespace pages {
namespace {

std::optional<std::string> PickClimateSet(vbf::Runtime& rt, shell::ShellState& shell) {
  catalogues::frmKatHodDat dialog(rt, shell.store, shell.dirs.HourlyClimateDir, shell.decimalSeparator());
  dialog.offeredSet = common::kOfferedClimateSetName;
  dialog.load();
  shell::RestoreFormPosition(dialog, "frmKatHodDat", shell.placement());
  dialog.cmdPouzit.setEnabled(true);
  dialog.optPouzit.setValue(true);
  dialog.show(true);
  std::optional<std::string> chosen;
  // The answer comes back in the dialog's own fields: "ANO" in txtLambda, trimmed and in any case,
  // means that a set was chosen, and txtNazev then holds its name. With other text the result
  // stays nullopt. Both fields are read before the dialog is unloaded.
  if (platform::text::to_upper(platform::text::trim_blanks(dialog.txtLambda.text())) == "ANO")
    chosen = std::string(platform::text::trim_blanks(dialog.txtNazev.text()));
  if (dialog.loaded()) (void)dialog.unload();
  return chosen;
}

std::string PickDesignTemperature(vbf::Runtime& rt, shell::ShellState& shell) {
  return calculators::PickDesignOutdoorTemperature(rt, shell.decimalSeparator(), &shell);
}

std::chrono::year_month_day Today(const ProgramPages& pages) {
  if (pages.today) return pages.today();
  return std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
}

// The target is passed by setting controls that the page reads. A target of kind Task sets none of
// them, so the page opens as it loaded.
void SetHandOver(frmFilebox1& page, const taskwindow::DataPageTarget& target) {
  using taskwindow::DataPageKind;
  if (target.kind == DataPageKind::Type) {
    vbf::CheckBox* flags[] = {&page.chkOpenDT5, &page.chkOpenDT6, &page.chkOpenDT7, &page.chkOpenDT8, &page.chkOpenDT9};
    // The array starts at DT5, so number 7 sets flags[2], which is chkOpenDT7. The range test
    // keeps the index within 0 to 4; a number outside it marks no type page, though chkQueryNot is
    // still set.
    if (target.number >= 5 && target.number <= 9) flags[target.number - 5]->setValue(1);
    page.chkQueryNot.setValue(1);
  } else if (target.kind == DataPageKind::Zone || target.kind == DataPageKind::ZoneElement) {
    page.chkOpenFB2.setValue(1);
    page.chkQueryNot.setValue(1);
    page.txtCZony.setText(std::to_string(target.number));
    if (target.kind == DataPageKind::Zone) {
      page.chkTestFB2.setValue(1);
    } else {
      // An element of a zone differs from the zone itself in two controls: its letter goes into
      // txtTypFB, and chkTestFB2 is cleared instead of set.
      page.txtTypFB.setText(target.letter);
      page.chkTestFB2.setValue(0);
    }
  }
}

}  // namespace

TaskPageContext MakeTaskPageContext(vbf::Runtime& rt, ProgramPages& pages, std::string task_base,
                                    std::string zone_count, std::string opening_id) {
  shell::ShellState& shell = pages.services.shell;
  TaskPageContext c;
  c.taskBase = std::move(task_base);
  c.zoneCountText = std::move(zone_count);
  c.openingIdText = std::move(opening_id);
  c.openers = &pages.openers;
  c.pickClimateSet = [&rt, &shell] { return PickClimateSet(rt, shell); };
  c.pickDesignTemperature = [&rt, &shell] { return PickDesignTemperature(rt, shell); };
  // The date is asked for at each call and not stored in the context, so a replaced pages.today
  // takes effect at once.
  c.currentYear = [&pages] { return static_cast<int>(Today(pages).year()); };
  c.today = [&pages] {
    const auto d = Today(pages);
    return common::ShortDateText(static_cast<int>(static_cast<unsigned>(d.day())),
                                 static_cast<int>(static_cast<unsigned>(d.month())), static_cast<int>(d.year()));
  };
  return c;
}

bool ShowTaskPage(vbf::Runtime& rt, ProgramPages& pages, TaskPageContext context,
                  const taskwindow::DataPageTarget& target) {
  // Cleared before the page is built, so that the value returned below tells of this showing and
  // not of an earlier one.
  pages.globals.InputDataChanged = false;
  frmFilebox1 page(rt, pages.services, std::move(context));
  page.load();
  if (page.loaded() && page.pageFile() == nullptr) (void)page.unload();  // the user gave up on the file
  if (page.loaded()) {
    shell::RestoreFormPosition(page, "FB1", pages.services.shell.placement());
    // Has to stand between load() and show(true): the controls are set on the loaded page, and the
    // modal show returns only after the user has finished.
    SetHandOver(page, target);
    page.show(true);
    if (page.loaded()) (void)page.unload();
  }
  return pages.globals.InputDataChanged;
}

void RegisterTaskPage(taskwindow::TaskWindowContext& windows, ProgramPages& pages) {
  using taskwindow::DataPageKind;
  vbf::Runtime& rt = windows.rt;
  for (const DataPageKind kind : {DataPageKind::Task, DataPageKind::Type, DataPageKind::Zone, DataPageKind::ZoneElement})
    windows.pages.Register(kind, [&rt, &pages](taskwindow::MDIchildHestu& window, const taskwindow::DataPageTarget& t) {
      // The zone count and the opening id are read from the window's captions at each jump, not
      // when the page is registered.
      return ShowTaskPage(rt, pages,
                          MakeTaskPageContext(rt, pages, window.taskBase(), window.PZ.caption(), window.constrID.caption()),
                          t);
    });
}

}  // namespace pages

// desktop_check_envelope_scenario.cpp: the envelope scenario of the desktop check (see desktop_check.h):
// the example task calculated as it is; the walls of zone 1 opened from the tree, a new opening placed in
// the south wall through the opening selection and the new-opening page (the net area follows); the
// windows page opened from the tree, where a movable blind is stored in the catalogue and applied to a
// second window; the task window's global change putting blinds on every south window; the task
// calculated again.
#include "common/records/record_file.h"
#include "common/records/transparent_record.h"
#include "main/catalogues/shading/frm_win_mov_shad.h"
#include "main/desktop_check/desktop_check.h"
#include "main/dialogs/frm_add_fix_shad.h"
#include "main/pages/opaque/frm_filebox3.h"
#include "main/pages/openings/frm_filebox4_redux.h"
#include "main/pages/openings/frm_select_win_id.h"
#include "main/pages/windows/frm_filebox4.h"
#include "main/shell/main_window.h"
#include "main/taskwindow/frm_glob_zmena.h"
#include "platform/forms/runtime.h"
#include "platform/forms/ui.h"
#include "main/desktop_check/desktop_check_screen.h"

#include <QApplication>
#include <QMessageBox>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace kalorin {
namespace {

using namespace screen;
namespace rec = common::records;

constexpr int kSouth = 2;
constexpr const char* kBlindName = "Venkovní žaluzie";

bool NoMessageBox() { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) == nullptr; }

// The south windows of zone 1 and how many of them have a movable device.
std::string SouthBlinds(const std::string& taskBase) {
  const auto openings = rec::read_records<rec::TransparentRecordLayout>(taskBase + "O01");
  if (!openings) return "<no file>";
  int south = 0, blinds = 0;
  for (const auto& r : *openings)
    if (r.i16("Orientation") == kSouth) {
      ++south;
      if (r.f32("MovableShading") == 1) ++blinds;
    }
  return std::to_string(blinds) + "/" + std::to_string(south);
}

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The text of the first element `tag` of the calculation's results that holds a value (not further
// elements), "" without results.
std::string ResultValue(const std::string& taskBase, const std::string& tag) {
  const std::string xml = FileText(taskBase + "exm");
  const std::string open = "<" + tag + ">";
  for (auto at = xml.find(open); at != std::string::npos; at = xml.find(open, at + 1)) {
    const auto from = at + open.size();
    const std::string text = xml.substr(from, xml.find('<', from) - from);
    if (text.find_first_not_of(" \t\r\n") != std::string::npos) return text;
  }
  return "";
}

}  // namespace

std::vector<DesktopCheck::Step> DesktopCheck::envelopeScenario(const std::filesystem::path& task) {
  return {
      // The task calculated as it is; the walls of zone 1, then its windows, then the global change of
      // shading, each returning when its window closed; the task calculated again; the program closes.
      {[this, task] { return taskWindowShown(task); },
       [this, task] {
         auto* w = TaskWindow(runtime_, task.filename().string());
         const std::string base = w->taskBase();
         calculateAndNote(*w, "before");
         note("envelope_area_before", ResultValue(base, "EnvelopeArea"));
         for (const char* node : {"Steny1", "Okna1"}) OpenFromTree(*w, node);
         note("south_blinds_before", SouthBlinds(base));
         vbf::ui::menu(w->mnuDataItem[1]);
         note("south_blinds_after", SouthBlinds(base));
         note("outputs_after_change", std::filesystem::exists(base + "out") ? "1" : "0");
         calculateAndNote(*w, "after");
         note("envelope_area_after", ResultValue(base, "EnvelopeArea"));
         endScenario();
       }},
      calculationOptionsStep(),
      // E3. The walls: the first south wall with its size typed, its net area, then the opening selection
      // (returns when it closed) and the net area again.
      {[this] { return ShownForm<pages::frmFilebox3>(runtime_) != nullptr && NoMessageBox(); },
       [this] {
         auto& page = *ShownForm<pages::frmFilebox3>(runtime_);
         page.GoToFirstForm();
         for (int n = 1; n < page.FormCount() && page.cmbOrient.listIndex() != kSouth; ++n) page.GoToNextForm();
         note("wall_orientation", page.cmbOrient.text());
         // The example gives the wall by its net area: the user takes the gross area less its openings
         // and types the size (14.5 x 4 m).
         vbf::ui::choose(page.cmbTypZadaniPlochy, 1);
         vbf::ui::click(page.txtSirka);
         page.txtSirka.setText("14,5");
         vbf::ui::click(page.txtVyska);
         page.txtVyska.setText("4");
         vbf::ui::click(page.txtU);
         note("wall_area_before", page.txtA.text());
         note("wall_openings_before", std::to_string(page.WList.itemCount()));
         shoot("frmFilebox3", "e1-opaque-page.png");
         // The factor b offers its calculator on the tip line; the page follows the window manager.
         vbf::ui::click(page.txtB1);
         MoveAndResizeThroughManager(*TopWindow("frmFilebox3"));
         shoot("frmFilebox3", "e1b-opaque-page-resized.png");
         vbf::ui::click(page.txtU);
         vbf::ui::click(page.cmdEdit);
         note("wall_area_after", page.txtA.text());
         note("wall_openings_after", std::to_string(page.WList.itemCount()));
         shoot("frmFilebox3", "e4-opaque-page-after.png");
         vbf::ui::closeBox(page);
       }},
      // E4. The selection: a new opening (returns when its page closed), then OK.
      {[this] { return ShownForm<pages::openings::frmSelectWinID>(runtime_) != nullptr; },
       [this] {
         auto& dialog = *ShownForm<pages::openings::frmSelectWinID>(runtime_);
         Settle();
         shoot("frmSelectWinID", "e2-selection.png");
         // Opened taller than designed, and its lists follow the window manager's resize.
         note("selection_taller_than_designed", std::to_string(std::lround(dialog.height() - dialog.designHeight())));
         const vbf::Twips first_list = dialog.lstView.height(), second_list = dialog.lstView1.height();
         MoveAndResizeThroughManager(*TopWindow("frmSelectWinID"));
         note("selection_lists_grown", std::to_string(std::lround(dialog.lstView.height() - first_list)) + "," +
                                           std::to_string(std::lround(dialog.lstView1.height() - second_list)));
         shoot("frmSelectWinID", "e2b-selection-resized.png");
         note("selection_ticks_before", std::to_string(dialog.tickCount()));
         vbf::ui::click(dialog.cmdPridat);
         note("selection_ticks_after", std::to_string(dialog.tickCount()));
         vbf::ui::click(dialog.cmdOK);
       }},
      // E5. The new opening: the first window type, 1.2 x 1.5 m; its tabs; closed and used.
      {[this] { return ShownForm<pages::openings::frmFilebox4_redux>(runtime_) != nullptr && NoMessageBox(); },
       [this] {
         auto& page = *ShownForm<pages::openings::frmFilebox4_redux>(runtime_);
         note("new_opening_page", page.caption());
         note("new_opening_id", page.lblID.caption());
         vbf::ui::choose(page.txtString, 0);
         page.txtNumber[0].setText("1,2");
         page.txtNumber[1].setText("1,5");
         Settle();
         shoot("frmFilebox4_redux", "e3-new-opening.png");
         note("new_opening_area", page.txtArea.text());
         ClickTab("frmFilebox4_redux", page.SSTab1.tabCaption(2));
         Settle();
         shoot("frmFilebox4_redux", "e3b-new-opening-shading.png");
         vbf::ui::closeBox(page);  // "use it in the construction?" is answered Yes
       }},
      // E6. The windows page: a blind on the first window stored in the catalogue (its name asked), then
      // taken from the catalogue onto the second window.
      {[this] { return ShownForm<pages::frmFilebox4>(runtime_) != nullptr && NoMessageBox(); },
       [this] {
         auto& page = *ShownForm<pages::frmFilebox4>(runtime_);
         page.GoToFirstForm();
         ClickTab("frmFilebox4", page.SSTab1.tabCaption(2));  // through the screen
         if (page.chkPouzitaClona.value() != 1) vbf::ui::click(page.chkPouzitaClona);
         page.txtNumber[15].setText("0,25");
         vbf::ui::click(page.cmdUlozitCloneni);  // the name dialog (E7)
         page.GoToNextForm();
         if (page.chkPouzitaClona.value() == 1) vbf::ui::click(page.chkPouzitaClona);
         vbf::ui::click(page.cmdPouzitCloneni);  // the catalogue (E8)
         note("second_window_blind", std::to_string(page.chkPouzitaClona.value()) + " " + page.txtNumber[15].text());
         Settle();
         shoot("frmFilebox4", "e5-windows-page-blind.png");
         vbf::ui::closeBox(page);
       }},
      // E7. The blind's name.
      {[this] { return ShownForm<dialogs::frmAddFixShad>(runtime_) != nullptr; },
       [this] {
         auto& dialog = *ShownForm<dialogs::frmAddFixShad>(runtime_);
         dialog.Text1.setText(kBlindName);
         vbf::ui::click(dialog.cmdOK);
       }},
      // E8. The catalogue: the stored blind chosen and used.
      {[this] { return ShownForm<shading::frmWinMovShad>(runtime_) != nullptr; },
       [this] {
         auto& catalogue = *ShownForm<shading::frmWinMovShad>(runtime_);
         for (int i = 0; i < catalogue.Outline1.listCount(); ++i)
           if (catalogue.Outline1.list(i) == kBlindName) vbf::ui::choose(catalogue.Outline1, i);
         note("catalogue_entries", std::to_string(catalogue.Outline1.listCount()));
         shoot("frmWinMovShad", "e6-blind-catalogue.png");
         vbf::ui::click(catalogue.cmdPouzit);
       }},
      // E9. The global change: a blind with the shading factor 0.3 on every south window and curtain wall.
      {[this] { return ShownForm<taskwindow::frmGlobZmena>(runtime_) != nullptr && NoMessageBox(); },
       [this] {
         auto& dialog = *ShownForm<taskwindow::frmGlobZmena>(runtime_);
         pages::windows::MovableShadingInputs blind;
         blind.device = 1;
         blind.shadingFactor = 0.3f;
         dialog.SetInputs(blind);
         vbf::ui::choose(dialog.cmbOrientace, kSouth);
         Settle();
         shoot("frmGlobZmena", "e7-global-change.png");
         vbf::ui::click(dialog.cmdOK);  // its count is reported in a message box
         vbf::ui::click(dialog.cmdZrusit);
       }},
      calculationOptionsStep(),
  };
}

}  // namespace kalorin

// desktop_check_systems_scenario.cpp: the systems scenario of the desktop check (see desktop_check.h):
// the example task calculated as it is; on its zone page a second heating system with a source and
// monthly shares of the two, the further hot-water needs entered in their dialog and the heat
// capacity taken from its auxiliary calculation, with its help; the zone's hourly file compared with the task
// window's regeneration of a copy; the task calculated again.
#include "main/desktop_check/desktop_check.h"
#include "main/dialogs/frm_help.h"
#include "main/pages/zone/frm_filebox2.h"
#include "main/pages/servicedialogs/frm_volba_c.h"
#include "main/pages/zonedialogs/frm_filebox19.h"
#include "main/pages/zonedialogs/frm_kapacita.h"
#include "main/pages/zonedialogs/frm_zdroj_vytap.h"
#include "main/pages/zonedialogs/frm_mes_cirk.h"
#include "main/shell/main_window.h"
#include "platform/forms/grid.h"
#include "platform/forms/ui.h"
#include "main/desktop_check/desktop_check_screen.h"

#include <QProcess>
#include <string>

namespace kalorin {
namespace {

using namespace screen;

constexpr int kHotWaterTab = 6, kCapacityTab = 1, kHeatingTab = 2;  // SSTab5's hot water; SSTab3's pages
constexpr int kFirstSystemShare = 47;  // txtNumber: the first heating system's annual share
constexpr int kCapacityBox = 7;                       // txtNumber(7)
constexpr int kHelpItem = 0, kAuxiliaryItem = 3;      // Tools > help (F1), auxiliary calculations (F2)
constexpr const char* kMonthlyEnergy = "500";  // MJ a month of further hot-water needs

}  // namespace

std::vector<DesktopCheck::Step> DesktopCheck::systemsScenario(const std::filesystem::path& task) {
  return {
      {[this, task] { return taskWindowShown(task); },
       [this, task] {
         auto* w = TaskWindow(runtime_, task.filename().string());
         calculateAndNote(*w, "before");
         openZonePage(*w);
         regenerateCalculateAndEnd(*w);
       }},
      calculationOptionsStep(),
      // The zone page: its hot-water tab through the screen, the further needs' dialog; its first tab,
      // the heat capacity from its auxiliary calculation (Tools, F2, on the capacity's box); each returns
      // when its dialog closed; then the page closes and stores the zone.
      {[this] { return ShownForm<pages::zone::frmFilebox2>(runtime_) != nullptr; },
       [this] {
         auto& page = *ShownForm<pages::zone::frmFilebox2>(runtime_);
         // A second heating system with a source of its own, the two sharing the year by months.
         ClickTab("frmFilebox2", page.SSTab3.tabCaption(kHeatingTab));
         auto& systems = page.ctl<vbf::ComboBox>("cmbPocetSoustav", 0);
         vbf::ui::choose(systems, 1);
         ClickTab("frmFilebox2", page.ctl<vbf::TabControl>("SSTab1", 0).tabCaption(1));
         PressButton("frmFilebox2", "cmdPridatTZB");
         PressButton("frmFilebox2", "cmdMesPodilZdroju");
         note("monthly_shares", page.ctl<vbf::TextBox>("txtNumber", kFirstSystemShare).text());
         Settle();
         shoot("frmFilebox2", "s35-heating-systems.png");
         ClickTab("frmFilebox2", page.SSTab3.tabCaption(0));
         ClickTab("frmFilebox2", page.SSTab5.tabCaption(kHotWaterTab));
         PressButton("frmFilebox2", "cmdMesCirk");
         note("further_hot_water_january", page.ctl<vbf::Grid>("grdTV_VP").textMatrix(4, 1));
         ClickTab("frmFilebox2", page.SSTab3.tabCaption(kCapacityTab));
         auto& capacity = page.ctl<vbf::TextBox>("txtNumber", kCapacityBox);
         note("capacity_before", capacity.text());
         // The capacity of the whole zone, not per square metre of its floor: the calculation offers it.
         auto& perArea = page.ctl<vbf::CheckBox>("chkCm");
         if (perArea.value() == 1) vbf::ui::click(perArea);
         vbf::ui::click(capacity);
         vbf::ui::menu(page.skeleton().mnuPomuckyItem[kAuxiliaryItem]);
         note("capacity_after", capacity.text());
         // F1 on the capacity: its help (returns when the help closed).
         (void)capacity.setFocus();
         vbf::ui::menu(page.skeleton().mnuPomuckyItem[kHelpItem]);
         Settle();
         shoot("frmFilebox2", "s35-zone-page.png");
         vbf::ui::closeBox(page);
       }},
      // The second system's source: the first of the task's heating sources, the whole of the system.
      {[this] { return ShownForm<zonedialogs::frmZdrojVytap>(runtime_) != nullptr; },
       [this] {
         auto& dialog = *ShownForm<zonedialogs::frmZdrojVytap>(runtime_);
         vbf::ui::choose(dialog.cmbZdroj, 0);
         note("second_system_source_name", dialog.cmbZdroj.text());
         shootAndPress("frmZdrojVytap", "s35-second-source.png", "cmdOK");
       }},
      // The monthly shares: the first system from January to June, the second from July.
      {[this] { return ShownForm<zonedialogs::frmFilebox19>(runtime_) != nullptr; },
       [this] {
         auto& dialog = *ShownForm<zonedialogs::frmFilebox19>(runtime_);
         if (dialog.chkVymenik.value() != 1) vbf::ui::click(dialog.chkVymenik);
         for (int m = 0; m < 12; ++m) {
           (void)dialog.System(1)[m].setFocus();
           dialog.System(1)[m].setText(m < 6 ? "100" : "0");
           (void)dialog.System(2)[m].setFocus();
           dialog.System(2)[m].setText(m < 6 ? "0" : "100");
         }
         (void)dialog.System(1)[0].setFocus();
         shootAndPress("frmFilebox19", "s35-monthly-shares.png", "cmdZpet");
       }},
      // The further hot-water needs: twelve monthly energies typed, OK.
      {[this] { return ShownForm<zonedialogs::frmMesCirk>(runtime_) != nullptr; },
       [this] {
         auto& dialog = *ShownForm<zonedialogs::frmMesCirk>(runtime_);
         vbf::ui::choose(dialog.cmbTyp, 1);  // the monthly energies entered directly
         for (int m = 0; m < 12; ++m) {
           (void)dialog.txtTe[m].setFocus();
           dialog.txtTe[m].setText(kMonthlyEnergy);
         }
         (void)dialog.txtTe[0].setFocus();
         shootAndPress("frmMesCirk", "s35-further-hot-water.png", "cmdOK");
       }},
      // The way of the heat capacity: the approximate one.
      {[this] { return ShownForm<servicedialogs::frmVolbaC>(runtime_) != nullptr; },
       [this] {
         auto& dialog = *ShownForm<servicedialogs::frmVolbaC>(runtime_);
         vbf::ui::click(dialog.optRadka[0]);
         vbf::ui::click(dialog.cmdOK);
       }},
      // The approximate heat capacity of a heavy construction over the zone's envelope.
      {[this] { return ShownForm<zonedialogs::frmKapacita>(runtime_) != nullptr; },
       [this] {
         auto& dialog = *ShownForm<zonedialogs::frmKapacita>(runtime_);
         vbf::ui::click(dialog.optKce[0]);
         vbf::ui::click(dialog.cmdVypocitat);
         shoot("frmKapacita", "s35-heat-capacity.png");
         note("capacity_calculated", dialog.lblObjem.caption());
         vbf::ui::click(dialog.cmdOK);
       }},
      // The help of the heat capacity: its text, then back.
      {[this] { return ShownForm<dialogs::frmHELP>(runtime_) != nullptr; },
       [this] {
         auto& help = *ShownForm<dialogs::frmHELP>(runtime_);
         note("help_caption", help.Label1.caption());
         note("help_has_text", help.txtHelp.text().empty() ? "0" : "1");
         Settle();
         shoot("frmHELP", "s35-help.png");
         // Its fixed border: the window manager's resize (a user's drag of its edge) leaves its size.
         if (QWidget* window = TopWindow("frmHELP")) {
           const QSize before = window->size();
           (void)QProcess::execute(QStringLiteral("xdotool"),
                                   {QStringLiteral("windowsize"), QString::number(window->winId()),
                                    QString::number(before.width() - 120), QString::number(before.height() - 160)});
           Settle();
           note("help_size_kept", window->size() == before ? "1" : "0");
           shootScreen("frmHELP", "s35-help-shrunk.png");
         }
         vbf::ui::click(help.cmdNavrat);
       }},
      calculationOptionsStep(),
  };
}

}  // namespace kalorin

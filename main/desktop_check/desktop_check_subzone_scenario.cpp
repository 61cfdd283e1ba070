// desktop_check_subzone_scenario.cpp: the sub-zone scenario of the desktop check (see desktop_check.h):
// the example task calculated as it is; on its zone page the dwelling's sub-zone edited (its
// contractual profile kept) and an office sub-zone added with the task's own profile (the task must have one: a usable record in its DT9); the zone's
// hourly file compared with the task window's regeneration of a copy (the dwelling's room index from
// the tools menu's calculator on the way); the task calculated again; the
// own profile changed on the usage-profile page, the comparison and the calculation once more.
#include "common/records/record_file.h"
#include "common/records/sub_zone_record.h"
#include "common/records/zone_file_name.h"
#include "main/calculators/frm_index.h"
#include "main/desktop_check/desktop_check.h"
#include "main/pages/profiles/frm_filebox32.h"
#include "main/pages/subzones/frm_filebox33.h"
#include "main/pages/task/frm_filebox1.h"
#include "main/pages/zone/frm_filebox2.h"
#include "main/shell/main_window.h"
#include "platform/forms/ui.h"
#include "main/desktop_check/desktop_check_screen.h"

#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace kalorin {
namespace {

namespace fs = std::filesystem;
namespace rec = common::records;
using namespace screen;

constexpr int kFloorPerPersonBox = 0, kHeatPerPersonBox = 1;  // txtNumber of the usage-profile page

// The sub-zone page shown over a new sub-zone (its caption says "Zadání") or over a stored one.
pages::frmFilebox33* SubZonePage(const vbf::Runtime& runtime, bool added) {
  auto* page = ShownForm<pages::frmFilebox33>(runtime);
  const bool entering = page && page->caption().find("Zadání podzóny") != std::string::npos;
  return page && entering == added ? page : nullptr;
}

// A number typed into a box of the sub-zone page, then the focus on the next box, as the user leaves it.
void TypeNumber(vbf::TextBox& box, vbf::Control& next, const char* text) {
  (void)box.setFocus();
  box.setText(text);
  (void)next.setFocus();
}

}  // namespace

std::vector<DesktopCheck::Step> DesktopCheck::subZoneScenario(const fs::path& task) {
  return {
      // The task as it is, calculated; then its zone page from the tree (returns when the page closed);
      // what the closing rebuilt; the task calculated again; the program closes.
      {[this, task] { return taskWindowShown(task); },
       [this, task] {
         auto* w = TaskWindow(runtime_, task.filename().string());
         calculateAndNote(*w, "before");
         const std::string base = w->taskBase();
         openZonePage(*w);
         const auto stored = rec::read_records<rec::SubZoneRecordLayout>(rec::zone_file_path(base, 'D', 1));
         note("subzones", stored ? std::to_string(stored->size()) : "<none>");
         if (stored && stored->size() > 1) note("subzone2_profile", std::string(stored->at(1).text("OwnProfileName")));
         note("hourly_equals_regeneration", hourlyFileEqualsRegeneration(base, 1) ? "1" : "0");
         calculateAndNote(*w, "after");
         // The own profile changed on the usage-profile page, opened from the task page.
         vbf::ui::click(w->imgData);  // returns when the task page closed
         const auto again = rec::read_records<rec::SubZoneRecordLayout>(rec::zone_file_path(base, 'D', 1));
         note("office_persons_after_profile", again && again->size() > 1 ? std::to_string(std::lround(again->at(1).f32("MaxPersons"))) : "");
         note("hourly_equals_regeneration_after_profile", hourlyFileEqualsRegeneration(base, 1) ? "1" : "0");
         calculateAndNote(*w, "profile");
         endScenario();
       }},
      calculationOptionsStep(),
      // The zone page: its first sub-zone edited, a new one added (each returns when its page closed).
      {[this] { return ShownForm<pages::zone::frmFilebox2>(runtime_) != nullptr; },
       [this] {
         auto& page = *ShownForm<pages::zone::frmFilebox2>(runtime_);
         vbf::ui::chooseTab(page.SSTab3, 0);
         vbf::ui::chooseTab(page.SSTab5, 0);
         vbf::ui::clickItem(page.lstPodzony, page.lstPodzony.item(1));
         vbf::ui::click(page.cmdUpravitPodzonu);
         vbf::ui::click(page.cmdPridatPodzonu);
         Settle();
         shoot("frmFilebox2", "s38-zone-page.png");
         // A value the sub-zones give, with the tip the resting mouse shows on it.
         RestMouseOn("frmFilebox2", "txtNum");
         shootScreen("frmFilebox2", "s38-zone-derived-tip.png");
         note("zone_derived_tip", page.ctl<vbf::Control>("txtNum", 2).toolTipText());
         note("zone_subzone_lines", std::to_string(page.lstPodzony.itemCount()));
         vbf::ui::closeBox(page);
       }},
      // The dwelling: its floor area from internal dimensions 100 m2, its contractual profile kept.
      {[this] { return SubZonePage(runtime_, false) != nullptr; },
       [this] {
         auto& page = *SubZonePage(runtime_, false);
         note("dwelling_profile", page.cmbProfilCSN_ObytZony.text());
         TypeNumber(page.txtNumber[3], page.txtNumber[0], "100");
         Settle();
         shoot("frmFilebox33", "s38-dwelling.png");
         note("dwelling_heated_open", page.chkVytapeni.enabled() ? "1" : "0");
         MoveAndResizeThroughManager(*TopWindow("frmFilebox33"));
         shootScreen("frmFilebox33", "s38-dwelling-moved.png");
         for (int tab : {1, 2, 3, 4}) {  // the operating, lighting, switching and hot-water inputs
           ClickTab("frmFilebox33", page.SSTab8.tabCaption(tab));
           Settle();
           shootScreen("frmFilebox33", "s38-dwelling-tab" + std::to_string(tab) + ".png");
         }
         // The room index from the tools menu's calculator (returns when the calculator closed).
         ClickTab("frmFilebox33", page.SSTab8.tabCaption(2));
         (void)page.txtNumber[14].setFocus();
         Settle();
         vbf::ui::menu(page.mnuPomuckyItem[1]);
         note("dwelling_room_index", page.txtNumber[14].text());
         vbf::ui::closeBox(page);
       }},
      {[this] { return ShownForm<calculators::frmIndex>(runtime_) != nullptr; },
       [this] {
         auto& calculator = *ShownForm<calculators::frmIndex>(runtime_);
         vbf::ui::type(calculator.txtNumber[1], "6");
         vbf::ui::type(calculator.txtNumber[2], "4");
         vbf::ui::type(calculator.txtNumber[3], "2");
         vbf::ui::click(calculator.cmdVypocitat);
         Settle();
         shootScreen("frmIndex", "s38-room-index.png");
         vbf::ui::click(calculator.cmdOK);
       }},
      // The office: its sizes, the kind "jiná než obytná", the own profile of the task; closing it
      // answers the question on the new sub-zone with its first button ("Ano").
      {[this] { return SubZonePage(runtime_, true) != nullptr; },
       [this] {
         auto& page = *SubZonePage(runtime_, true);
         (void)page.txtString.setFocus();
         page.txtString.setText("Kancelář");
         TypeNumber(page.txtNumber[0], page.txtNumber[2], "300");
         TypeNumber(page.txtNumber[2], page.txtNumber[3], "110");
         TypeNumber(page.txtNumber[3], page.txtNumber[0], "100");
         vbf::ui::choose(page.cmbTypZony, 1);
         vbf::ui::choose(page.cmbTypProfilu, 1);
         // The page offers no own profile when the task has none (no usable record in its DT9): a user
         // has nothing to choose there, and neither has the scenario.
         if (page.cmbProfilVlastni.listCount() == 0) {
           Settle();
           shoot("frmFilebox33", "s38-office-no-profile.png");
           throw std::runtime_error("the task has no usable own usage profile (DT9) for the office sub-zone");
         }
         vbf::ui::choose(page.cmbProfilVlastni, 0);
         Settle();
         shoot("frmFilebox33", "s38-office.png");
         note("office_room_index_open", page.txtNumber[14].enabled() ? "1" : "0");
         MoveAndResizeThroughManager(*TopWindow("frmFilebox33"));
         shootScreen("frmFilebox33", "s38-office-moved.png");
         for (int tab : {1, 2, 3, 4}) {  // the operating, lighting, switching and hot-water inputs
           ClickTab("frmFilebox33", page.SSTab8.tabCaption(tab));
           Settle();
           shootScreen("frmFilebox33", "s38-office-tab" + std::to_string(tab) + ".png");
         }
         note("office_profile", page.cmbProfilVlastni.text());
         note("office_persons", page.txtNumber[34].text());
         vbf::ui::closeBox(page);
       }},
      calculationOptionsStep(),
      // The task page: its usage profiles (returns when that page closed), then it closes, confirmed.
      {[this] { return ShownForm<pages::frmFilebox1>(runtime_) != nullptr; },
       [this] {
         auto& page = *ShownForm<pages::frmFilebox1>(runtime_);
         vbf::ui::click(page.cmdProvozy);
         vbf::ui::menu(page.mnuKonec);  // the close question is answered with its first button, "Ano"
       }},
      // The usage-profile page over the task's own profile: 5 m2 of floor a person instead of 10; its
      // closing puts the profile into the sub-zones that use it.
      {[this] { return ShownForm<pages::frmFilebox32>(runtime_) != nullptr; },
       [this] {
         auto& page = *ShownForm<pages::frmFilebox32>(runtime_);
         auto& floor = page.ctl<vbf::TextBox>("txtNumber", kFloorPerPersonBox);
         note("profile_floor_per_person", floor.text());
         TypeNumber(floor, page.ctl<vbf::TextBox>("txtNumber", kHeatPerPersonBox), "5");
         Settle();
         shoot("frmFilebox32", "s38-profile.png");
         vbf::ui::closeBox(page);
       }},
      calculationOptionsStep(),
  };
}

}  // namespace kalorin


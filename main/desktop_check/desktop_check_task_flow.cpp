// desktop_check_task_flow.cpp: the main flow of the desktop check (see desktop_check.h). Each step
// waits until its window is there; the poller keeps running inside the modal loops the steps open,
// answers message boxes (noting their texts) and moves on.
// The task window's headers name a member "slots", which Qt's headers would turn into a macro: they
// come first.
#include "common/file_name_lookup.h"
#include "main/desktop_check/desktop_check.h"
#include "main/shell/main_window.h"
#include "main/shell/start_dialog.h"
#include "main/pages/task/frm_filebox1.h"
#include "main/pages/subzones/frm_filebox33.h"
#include "main/pages/zone/frm_filebox2.h"
#include "main/pages/zonedialogs/frm_zdroj_vytap.h"
#include "main/hourly/hourly_zone_header.h"
#include "main/hourly/zone_hourly_task.h"
#include "main/pages/servicedialogs/frm_hour_chart.h"
#include "platform/csv/csv_table.h"
#include "main/calculators/groundreduction/frm_redukce_u.h"
#include "main/pages/servicedialogs/frm_objem.h"
#include "main/pages/unheated/frm_filebox6.h"
#include "main/taskwindow/calc_options_dialog.h"
#include "main/taskwindow/mdichild_hestu.h"
#include "platform/forms/runtime.h"
#include "platform/forms/ui.h"

#include "main/desktop_check/desktop_check_screen.h"
#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>
#include <QTreeWidget>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>


namespace kalorin {
namespace {

using namespace screen;

constexpr const char* kNewTaskName = "NovaUloha";
constexpr const char* kRenamedBuilding = "Rodinný dům Mošnov po úpravě";

// The sub-window of the task window in the frame (its title is the window's caption).
QMdiSubWindow* SubWindowOf(const taskwindow::MDIchildHestu& w) {
  QWidget* frame = TopWindow("MDIKalorin");
  if (!frame) return nullptr;
  for (QMdiSubWindow* sub : frame->findChildren<QMdiSubWindow*>())
    if (sub->isVisible() && sub->windowTitle() == QString::fromStdString(w.caption())) return sub;
  return nullptr;
}

constexpr const char* kGarageName = "Garáž";

// The garage's rows as a user picks them from the example's types: the wall to the zone (DT6) and the
// floor on the ground by their sizes (the gross area less the openings placed in them), an exterior
// door facing north (DT7).
void EnterGarageRows(pages::frmFilebox6& page) {
  const auto row = [&page](int index, int type) {
    const bool exterior = index >= 200, opaque = index < 30 || (index >= 200 && index < 210);
    vbf::ui::chooseTab(page.SSTab2, exterior ? 2 : 1);
    vbf::ui::chooseTab(exterior ? page.SSTab3 : page.SSTab1, opaque ? 1 : 0);
    vbf::ui::chooseTab(exterior ? (opaque ? page.SSTab7 : page.SSTab6) : (opaque ? page.SSTab5 : page.SSTab4), 0);
    if (page.check("chkVrstva", index).value() == 0) vbf::ui::click(page.check("chkVrstva", index));
    vbf::ui::choose(page.combo("txtJmeno", index), type);
  };
  const auto sizes = [&page](const char* side, const char* width, const char* height) {
    page.box(std::string("txtSirka") + side, 0).setText(width);
    page.box(std::string("txtVyska") + side, 0).setText(height);
  };
  row(0, 0);
  sizes("_i", "6", "2,5");
  row(210, 1);  // the door's type gives its area
  page.box("txtPocet_e", 0).setText("1");
  vbf::ui::choose(page.combo("cmbOrient", 210), 6);
  row(200, 2);
  sizes("_e", "6", "4");
  vbf::ui::choose(page.combo("cmbOrient", 200), 9);  // ground contact
  page.box("txtAlfa", 200).setText("0");
}

std::string SizeText(const QWidget& w) { return std::to_string(w.width()) + "x" + std::to_string(w.height()); }

// The text a widget shows: a button's or label's caption, a tree's items.
std::string ShownText(const QWidget& w) {
  if (const auto* b = qobject_cast<const QAbstractButton*>(&w)) return b->text().toStdString();
  if (const auto* l = qobject_cast<const QLabel*>(&w)) return l->text().toStdString();
  if (const auto* t = qobject_cast<const QTreeWidget*>(&w)) {
    std::string all;
    for (int i = 0; i < t->topLevelItemCount(); ++i) all += (i ? "|" : "") + t->topLevelItem(i)->text(0).toStdString();
    return all;
  }
  if (const auto* caption = w.findChild<const QLabel*>(QStringLiteral("caption"))) return caption->text().toStdString();
  return {};
}

}  // namespace

void DesktopCheck::runTaskFlow(const std::filesystem::path& task) {
  auto calculated = std::make_shared<bool>(false);
  auto garageEntered = std::make_shared<bool>(false);
  steps_ = {
      // 1. The start dialog of the start-up: a name typed on the first tab, then Open.
      {[this] { return ShownForm<shell::frmFirst>(runtime_) != nullptr; },
       [this] {
         shell::frmFirst& d = *ShownForm<shell::frmFirst>(runtime_);
         shoot("frmFirst", "1-start-dialog.png");
         QWidget* window = TopWindow("frmFirst");
         if (const auto* bar = window ? window->findChild<QTabBar*>() : nullptr) {
           std::string tabs;
           for (int i = 0; i < bar->count(); ++i)
             if (bar->tabRect(i).right() < bar->parentWidget()->width()) tabs += (i ? "|" : "") + bar->tabText(i).toStdString();
           note("start_tabs", tabs);
         }
         vbf::ui::click(d.txtJmeno);
         vbf::ui::type(d.txtJmeno, kNewTaskName);
         QCoreApplication::processEvents();
         shoot("frmFirst", "2-name-typed.png");
         const auto* name = window ? window->findChild<QLineEdit*>(QStringLiteral("txtJmeno")) : nullptr;
         note("start_typed", name && name->isVisible() && name->height() > name->fontMetrics().height()
                                 ? name->text().toStdString()
                                 : std::string("<not visible>"));
         vbf::ui::click(d.cmdOpen);
       }},
      // 2. The new task's window; then the example task, chosen as from the recent files.
      {[this] { return TaskWindow(runtime_, kNewTaskName) != nullptr && !QApplication::activeModalWidget(); },
       [this, task] {
         shoot("MDIKalorin", "3-new-task.png");
         note("new_task", TaskWindow(runtime_, kNewTaskName)->caption());
         main_.state().tasks.openTaskByPath(task.string());
       }},
      // 3. The example's window: what it shows; then its calculation.
      {[this, task] {
         const auto* w = TaskWindow(runtime_, task.filename().string());
         return w && main_.activeForm() == w && !QApplication::activeModalWidget();
       },
       [this, task, calculated] {
         examineTaskWindow();
         vbf::ui::click(TaskWindow(runtime_, task.filename().string())->imgData);  // returns when the page closed
         auto* w = TaskWindow(runtime_, task.filename().string());
         if (vbf::Node* zone = w->TreeView1.findNode("Objem1")) {  // the zone page, at zone 1
           w->TreeView1.setSelectedItem(zone);
           w->TreeView1_DblClick();  // returns when the page closed
         }
         // The copy of the example has no hourly files: the zone page wrote zone 1's, on closing at the latest.
         const std::string base = w->taskBase();
         note("hourly_file_after_closing",
              std::filesystem::exists(main_hourly::HourlyZoneFileName(base.substr(0, base.size() - 1), 1)) ? "1" : "0");
         if (vbf::Node* garage = w->TreeView1.findNode("Garaz1")) {  // the unheated spaces of zone 1
           w->TreeView1.setSelectedItem(garage);
           w->TreeView1_DblClick();  // returns when the page closed
         }
         vbf::ui::click(w->imgVypocet);  // returns after the run
         *calculated = true;
       }},
      // 3b. The task page from the data command: the building renamed, the page closed and confirmed.
      {[this] { return ShownForm<pages::frmFilebox1>(runtime_) != nullptr; },
       [this] {
         pages::frmFilebox1& page = *ShownForm<pages::frmFilebox1>(runtime_);
         shoot("frmFilebox1", "4b-task-page.png");
         note("task_page_climate", page.txtTe[0].text());
         vbf::ui::click(page.txtString[0]);
         page.txtString[0].setText(kRenamedBuilding);
         vbf::ui::click(page.txtString[1]);
         vbf::ui::menu(page.mnuKonec);  // the close question is answered with its first button, "Ano"
       }},
      // 3c. The zone page opened from the tree: its picture; its first sub-zone opened for editing
      // (returns when that page closed); then it closes.
      {[this] { return ShownForm<pages::zone::frmFilebox2>(runtime_) != nullptr; },
       [this] {
         auto& page = *ShownForm<pages::zone::frmFilebox2>(runtime_);
         shoot("frmFilebox2", "4c-zone-page.png");
         note("zone_page", page.caption());
         note("zone_lines", std::to_string(page.skeleton().list.itemCount()));
         // Maximised and restored, the page comes back where it stood.
         if (QWidget* window = TopWindow("frmFilebox2")) {
           // A slow machine's window manager may still be placing the new page: its place is taken once
           // two looks agree, and the restored page is waited for as long.
           const QPoint normal = StableTopLeft(*window);
           window->showMaximized();
           Settle();
           (void)SettleUntil([window] { return window->isMaximized(); }, 8000);
           window->showNormal();
           Settle();
           const bool in_place =
               SettleUntil([window, normal] { return window->geometry().topLeft() == normal; }, 8000);
           const QPoint restored = window->geometry().topLeft();
           note("zone_restored_in_place", in_place ? "1" : "0");
           note("zone_restored_at", std::to_string(normal.x()) + "," + std::to_string(normal.y()) + " -> " +
                                        std::to_string(restored.x()) + "," + std::to_string(restored.y()));
         }
         // The heating tab and its "add source" through the screen: the source dialog over the zone
         // page (3c1; returns when it closed).
         ClickTab("frmFilebox2", page.SSTab3.tabCaption(2));
         PressButton("frmFilebox2", "cmdPridatTZB");
         if (page.lstPodzony.itemCount() > 0) {
           vbf::ui::chooseTab(page.SSTab3, 0);
           vbf::ui::chooseTab(page.SSTab5, 0);
           vbf::ui::clickItem(page.lstPodzony, page.lstPodzony.item(1));
           vbf::ui::click(page.cmdUpravitPodzonu);
         }
         vbf::ui::closeBox(*ShownForm<pages::zone::frmFilebox2>(runtime_));
       }},
      // 3c1. The source dialog over the zone page, as the screen shows it; left with Storno on the screen.
      {[this] { return ShownForm<zonedialogs::frmZdrojVytap>(runtime_) != nullptr; },
       [this] {
         note("source_dialog", ShownForm<zonedialogs::frmZdrojVytap>(runtime_)->caption());
         // Of the two share frames at the same place only the fixed shares' is on the screen.
         if (QWidget* window = TopWindow("frmZdrojVytap"))
           for (const char* frame : {"Frame2", "Frame3"})
             if (const auto* w = window->findChild<QWidget*>(QLatin1String(frame)))
               note(std::string("source_dialog_") + frame, w->isVisible() ? "1" : "0");
         shootScreen("frmZdrojVytap", "4c1-source-dialog.png");
         PressButton("frmZdrojVytap", "cmdStorno");
       }},
      // 3c, continued. The sub-zone page over the zone's first sub-zone: its picture, its profile, then
      // it closes.
      {[this] { return ShownForm<pages::frmFilebox33>(runtime_) != nullptr; },
       [this] {
         auto& page = *ShownForm<pages::frmFilebox33>(runtime_);
         shoot("frmFilebox33", "4c2-subzone-page.png");
         note("subzone_page", page.caption());
         note("subzone_profile", page.cmbProfilCSN_ObytZony.text());
         vbf::ui::closeBox(page);
       }},
      // 3d. The unheated-space page from the tree: a garage by the detailed method, its volume from the
      // air-volume calculator, the wall to the zone, an exterior door and the floor with its ground
      // reduction; its picture, then it closes and stores the space.
      {[this] { return ShownForm<pages::frmFilebox6>(runtime_) != nullptr; },
       [this, garageEntered] {
         auto& page = *ShownForm<pages::frmFilebox6>(runtime_);
         note("unheated_page", page.caption());
         vbf::ui::choose(page.cmbTypVyp, 1);
         page.txtString.setText(kGarageName);
         page.txtNumber[2].setText("0,5");
         page.txtNumber[0].setFocus();
         vbf::ui::menu(page.skeleton().mnuPomuckyItem[3]);  // frmObjem (3e)
         EnterGarageRows(page);
         vbf::ui::click(page.check("chkpvUred", 0));  // frmRedukceU for the floor (3f)
         *garageEntered = true;
       }},
      // 3e. The garage's volume: 6 x 4 x 2.5 m, all of it air.
      {[this] { return ShownForm<servicedialogs::frmObjem>(runtime_) != nullptr; },
       [this] {
         auto& dialog = *ShownForm<servicedialogs::frmObjem>(runtime_);
         const char* sizes[] = {"6", "4", "2,5", "100"};
         for (int i = 0; i < 4; ++i) dialog.txtNumber[i].setText(sizes[i]);
         vbf::ui::click(dialog.cmdVypocitat);
         vbf::ui::click(dialog.cmdOK);
       }},
      // 3f. The garage floor's ground reduction: a slab on the ground, 24 m2 with 20 m exposed perimeter.
      {[this] { return ShownForm<calculators::frmRedukceU>(runtime_) != nullptr; },
       [this] {
         auto& dialog = *ShownForm<calculators::frmRedukceU>(runtime_);
         dialog.txtNumber[1].setText("0,3");
         dialog.txtNumber[4].setText("20");
         vbf::ui::click(dialog.cmdVypocet);
         vbf::ui::click(dialog.cmdOK);
       }},
      // 3g. The garage as entered, once the page has painted it; the page closes and stores the space.
      {[this, garageEntered] {
         return *garageEntered && ShownForm<pages::frmFilebox6>(runtime_) != nullptr &&
                !qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
       },
       [this] {
         auto& page = *ShownForm<pages::frmFilebox6>(runtime_);
         ClickTab("frmFilebox6", page.SSTab2.tabCaption(0));  // through the screen, which then shows the page
         ClickTab("frmFilebox6", page.SSTab2.tabCaption(2));
         shoot("frmFilebox6", "4d-unheated-page.png");
         note("unheated_volume", page.txtNumber[0].text());
         note("unheated_floor_reduction", page.box("txtUred", 200).text());
         note("unheated_overview", page.skeleton().list.item(1).text);
         vbf::ui::closeBox(page);
       }},
      // 4. The calculation options, confirmed as they are.
      {[this] { return ShownForm<taskwindow::frmTypVyp>(runtime_) != nullptr; },
       [this] {
         shoot("frmTypVyp", "5-calculation-options.png");
         vbf::ui::click(ShownForm<taskwindow::frmTypVyp>(runtime_)->cmdOK);
       }},
      // 5. The results panel after the run; then zone 1 again, now with the hourly file; then the program closes.
      {[calculated] { return *calculated && !QApplication::activeModalWidget(); },
       [this] {
         readResults();
         auto* w = dynamic_cast<taskwindow::MDIchildHestu*>(main_.activeForm());
         if (vbf::Node* zone = w ? w->TreeView1.findNode("Objem1") : nullptr) {
           w->TreeView1.setSelectedItem(zone);
           w->TreeView1_DblClick();  // returns when the page closed
         }
         note("result", "ok");
         write();
         vbf::ui::closeBox(main_);
       }},
      // 5b. The zone page's monthly charts tab by tab, a month of further gains, the day chart of the
      // heating set points.
      {[this] { return ShownForm<pages::zone::frmFilebox2>(runtime_) != nullptr; },
       [this, task] {
         auto& page = *ShownForm<pages::zone::frmFilebox2>(runtime_);
         const std::string base = TaskWindow(runtime_, task.filename().string())->taskBase();
         for (int tab = 1; tab <= 8; ++tab) {
           ClickTab("frmFilebox2", page.SSTab5.tabCaption(tab));  // through the screen, which then shows the tab
           Settle();
           shoot("frmFilebox2", "7-zone-charts-" + std::to_string(tab) + ".png");
         }
         vbf::ui::chooseTab(page.SSTab5, 5);
         vbf::ui::chooseTab(page.ctl<vbf::TabControl>("SSTab27"), 1);  // the further gains' own tab
         auto& gains = page.ctl<vbf::TextBox>("txtAtypZisk", 0);
         const std::string stored = gains.text();
         vbf::ui::type(gains, "250");
         page.ctl<vbf::TextBox>("txtString").setFocus();
         platform::csv::CsvTable table;
         const std::string file = main_hourly::HourlyZoneFileName(base.substr(0, base.size() - 1), 1);
         note("further_gains_hour_1", main_hourly::LoadHourlyTable(table, file) ? table.cell(0, 12) : "<no file>");
         // The stored value again, so the zone closes unchanged and the run's results stay.
         (void)gains.setFocus();
         gains.setText(stored);
         page.ctl<vbf::TextBox>("txtString").setFocus();
         vbf::ui::chooseTab(page.SSTab5, 1);
         vbf::ui::click(page.ctl<vbf::CommandButton>("cmdMesTi_Vyt"));  // returns when the dialog closed
         vbf::ui::closeBox(page);
       }},
      // 5c. The day chart on 15 January.
      {[this] { return ShownForm<servicedialogs::frmHourChart>(runtime_) != nullptr; },
       [this] {
         auto& chart = *ShownForm<servicedialogs::frmHourChart>(runtime_);
         vbf::ui::choose(chart.cmbMesic, 0);
         vbf::ui::choose(chart.cmbDen, 14);
         Settle();
         shoot("frmHourChart", "8-day-chart.png");
         note("day_chart", chart.caption() + " | " + chart.lblDen.caption() + " | " + chart.cmbDen.text());
         vbf::ui::click(chart.cmdOK);
       }},
  };
  nextStep();
}

void DesktopCheck::nextStep() {
  QTimer::singleShot(kPollMs, [this] { nextStep(); });  // keeps polling, inside modal loops too
  guarded([this] {
    if (qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      answerMessageBox();
      return;
    }
    if (step_ >= steps_.size() || !steps_[step_].ready()) return;
    const Step& step = steps_[step_++];
    step.act();
  });
}

// Notes the box's text, saves its picture and presses its default (or first) button.
void DesktopCheck::answerMessageBox() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  const std::string key = "box" + std::to_string(++boxes_);
  note(key, box->text().toStdString());
  box->grab().save(QString::fromStdString((folder_ / (key + ".png")).string()));
  QAbstractButton* button = box->defaultButton();
  if (!button && !box->buttons().isEmpty()) button = box->buttons().first();
  if (button) button->click();
}

void DesktopCheck::examineTaskWindow() {
  const auto* w = dynamic_cast<taskwindow::MDIchildHestu*>(main_.activeForm());
  if (!w) throw std::runtime_error("no active task window");
  shoot("MDIKalorin", "4-task-window.png");
  QMdiSubWindow* sub = SubWindowOf(*w);
  if (!sub) throw std::runtime_error("the task window has no visible sub-window");
  note("task_window", SizeText(*sub));
  note("tree_nodes", std::to_string(w->TreeView1.nodeCount()));
  for (const char* name : {"TreeView1", "SSPanel1", "Label7", "imgData", "imgVypocet", "imgProtokol", "txtKomentar",
                           "cmdExpand", "Label2"}) {
    const QWidget* widget = sub->findChild<QWidget*>(QLatin1String(name));
    const bool seen = widget && widget->isVisible() && !widget->visibleRegion().isEmpty();
    note(std::string(name) + "_size", widget ? SizeText(*widget) : "none");
    note(std::string(name) + "_seen", seen ? "1" : "0");
    note(std::string(name) + "_text", widget ? ShownText(*widget) : "");
  }
}

void DesktopCheck::readResults() {
  const auto* w = dynamic_cast<taskwindow::MDIchildHestu*>(main_.activeForm());
  if (!w) throw std::runtime_error("no active task window after the calculation");
  shoot("MDIKalorin", "6-results.png");
  note("protocol", common::FindFileIgnoringCase(w->taskBase() + "out") ? "1" : "0");
  for (int i = 0; i < 4; ++i) {
    note("result" + std::to_string(i) + "_tip", w->TaskToolTip.ToolText(w->pnlResult[i]));
    note("result" + std::to_string(i) + "_picture", w->Image3[i].picture());
  }
}

}  // namespace kalorin

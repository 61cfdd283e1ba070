// desktop_check_fit_scenario.cpp: the "fit" scenario of the desktop check (see desktop_check.h), for a
// small screen (1024 x 768) and a start dialog stored at a place of a larger one. The start dialog has to
// come whole onto the screen (its Storno in reach) and is left with Storno; the example task is opened;
// on its walls page a box is clicked into and typed over through the window system, the record shown
// again from the file gives the stored value, and the page's own ► and + are clicked where they are
// seen (the widget under the pointer is noted first); the zone page, larger than the screen, fits it
// and its bottom buttons are reached by scrolling; it is maximised and shot again.
#include "main/desktop_check/desktop_check.h"
#include "main/pages/opaque/frm_filebox3.h"
#include "main/pages/subzones/frm_filebox33.h"
#include "main/pages/zone/frm_filebox2.h"
#include "main/shell/main_window.h"
#include "platform/forms/runtime.h"
#include "platform/forms/ui.h"
#include "main/desktop_check/desktop_check_screen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace kalorin {
namespace {

using namespace screen;

bool NoModalWindow() { return QApplication::activeModalWidget() == nullptr; }
bool NoMessageBox() { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) == nullptr; }

std::string RectText(const QRect& r) {
  return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
         std::to_string(r.height());
}

QWidget& Child(const char* window_name, const char* name) {
  QWidget* window = TopWindow(window_name);
  QWidget* child = window ? window->findChild<QWidget*>(QLatin1String(name)) : nullptr;
  if (!child) throw std::runtime_error(std::string("no ") + name + " on " + window_name);
  return *child;
}

// The widget's middle on the screen, and what a pointer there is over.
QPoint Middle(const QWidget& w) { return w.mapToGlobal(w.rect().center()); }
std::string UnderPointer(const QWidget& w) {
  const QWidget* hit = QApplication::widgetAt(Middle(w));
  for (const QWidget* k = hit; k; k = k->parentWidget())
    if (!k->objectName().isEmpty() && !k->objectName().startsWith(QLatin1String("qt_"))) return k->objectName().toStdString();
  return hit ? hit->metaObject()->className() : "nothing";
}

// A click and typing as the window system delivers them (xdotool), through the window manager.
void ClickOnScreen(const QWidget& w) {
  const QPoint at = Middle(w);
  (void)QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(at.x()),
                                                      QString::number(at.y()), QStringLiteral("click"), QStringLiteral("1")});
  Settle();
}
void TypeOnScreen(const QString& text) {
  (void)QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("80"), text});
  Settle();
}

// Whether the widget is on the screen whole and the window shows it (nothing of it scrolled away).
bool Reachable(const QWidget& w) {
  const QScreen* screen = w.screen();
  const QRect global(w.mapToGlobal(QPoint(0, 0)), w.size());
  return screen && screen->geometry().contains(global) && w.visibleRegion().boundingRect().size() == w.size();
}

}  // namespace

std::vector<DesktopCheck::Step> DesktopCheck::fitScenario(const std::filesystem::path& task) {
  auto walls_done = std::make_shared<bool>(false);
  return {
      // F1. The start dialog, stored beyond the screen's edges: on the screen whole, Storno in reach.
      {[] { return TopWindow("frmFirst") != nullptr; },
       [this] {
         QWidget* window = TopWindow("frmFirst");
         if (!window) throw std::runtime_error("no start dialog window");
         Settle();
         note("start.screen", RectText(window->screen()->geometry()));
         note("start.frame", RectText(window->frameGeometry()));
         note("start.on_screen", window->screen()->geometry().contains(window->frameGeometry()) ? "1" : "0");
         note("start.storno_reachable", Reachable(Child("frmFirst", "cmdZrusit")) ? "1" : "0");
         shootDisplay("f1-start-dialog.png");
         PressButton("frmFirst", "cmdZrusit");
       }},
      // F2. The example task, as from the recent files.
      {[] { return TopWindow("frmFirst") == nullptr && NoModalWindow(); },
       [this, task] { main_.state().tasks.openTaskByPath(task.string()); }},
      // F3. The walls of zone 1 from the tree (returns when the page closed).
      {[this, task] {
         const auto* w = TaskWindow(runtime_, task.filename().string());
         return taskWindowShown(task) && w->TreeView1.findNode("Steny1");
       },
       [this, task] { OpenFromTree(OpenTaskWindow(runtime_, task.filename().string()), "Steny1"); }},
      // F4. On the walls page: the slope typed over, stored and read back; ► and + clicked.
      {[this] { return ShownForm<pages::frmFilebox3>(runtime_) != nullptr && NoMessageBox(); },
       [this, walls_done] {
         auto& page = OpenForm<pages::frmFilebox3>(runtime_, "the walls page");
         Settle();
         shootDisplay("f2-walls.png");
         note("walls.slope_before", page.txtSklon.text());
         ClickOnScreen(Child("frmFilebox3", "txtSklon"));
         TypeOnScreen(QStringLiteral("45"));
         note("walls.slope_typed", page.txtSklon.text());
         ClickOnScreen(Child("frmFilebox3", "txtU"));  // leaving the box formats it
         note("walls.slope_left", page.txtSklon.text());
         note("walls.next_under_pointer", UnderPointer(Child("frmFilebox3", "ToolNext")));
         note("walls.plus_under_pointer", UnderPointer(Child("frmFilebox3", "ToolPaste")));
         note("walls.form_before", std::to_string(page.CurrentForm()));
         ClickOnScreen(Child("frmFilebox3", "ToolNext"));  // stores the form, shows the next
         note("walls.form_after_next", std::to_string(page.CurrentForm()));
         ClickOnScreen(Child("frmFilebox3", "ToolBack"));  // the first again, read from the file
         note("walls.form_after_back", std::to_string(page.CurrentForm()));
         note("walls.slope_stored", page.txtSklon.text());
         note("walls.count_before_plus", std::to_string(page.FormCount()));
         ClickOnScreen(Child("frmFilebox3", "ToolPaste"));  // its dialog has a step of its own (F4b)
         Settle();
         note("walls.count_after_plus", std::to_string(page.FormCount()));
         shootDisplay("f3-walls-after.png");
         *walls_done = true;
         if (auto* shown = ShownForm<pages::frmFilebox3>(runtime_)) vbf::ui::closeBox(*shown);
       }},
      // F4b. The block insertion that + opens, confirmed as it comes.
      {[] { return TopWindow("frmVlozBlok") != nullptr; },
       [this] {
         Settle();
         shootDisplay("f3-insert-block.png");
         PressButton("frmVlozBlok", "cmdOK");
       }},
      // F5. The zone page (returns when it closed).
      {[this, task, walls_done] { return *walls_done && taskWindowShown(task); },
       [this, task] { openZonePage(OpenTaskWindow(runtime_, task.filename().string())); }},
      // F6. The zone page on the small screen: it fits, scrolls to its bottom buttons, and maximised its
      // overview list takes the width.
      {[this] { return ShownForm<pages::zone::frmFilebox2>(runtime_) != nullptr && NoMessageBox(); },
       [this] {
         auto& page = OpenForm<pages::zone::frmFilebox2>(runtime_, "the zone page");
         auto* window = qobject_cast<QMainWindow*>(TopWindow("frmFilebox2"));
         auto* scroller = window ? qobject_cast<QScrollArea*>(window->centralWidget()) : nullptr;
         if (!scroller) throw std::runtime_error("the zone page shows no scroll area");
         Settle();
         note("zone.frame", RectText(window->frameGeometry()));
         note("zone.on_screen", window->screen()->geometry().contains(window->frameGeometry()) ? "1" : "0");
         note("zone.client", RectText(scroller->widget()->geometry()));
         note("zone.reduce_reachable_before", Reachable(Child("frmFilebox2", "cmdReduce")) ? "1" : "0");
         shootDisplay("f4-zone-top.png");
         scroller->verticalScrollBar()->setValue(scroller->verticalScrollBar()->maximum());
         scroller->horizontalScrollBar()->setValue(scroller->horizontalScrollBar()->maximum());
         Settle();
         note("zone.reduce_reachable", Reachable(Child("frmFilebox2", "cmdReduce")) ? "1" : "0");
         scroller->horizontalScrollBar()->setValue(0);
         Settle();
         note("zone.enlarge_reachable", Reachable(Child("frmFilebox2", "cmdEnlarge")) ? "1" : "0");
         shootDisplay("f5-zone-scrolled.png");
         // A sub-zone edited from where the page stands: closing its page leaves the zone page there.
         vbf::ui::chooseTab(page.SSTab3, 0);
         vbf::ui::chooseTab(page.SSTab5, 0);
         vbf::ui::clickItem(page.lstPodzony, page.lstPodzony.item(1));
         Settle();
         scroller->ensureWidgetVisible(&Child("frmFilebox2", "cmdUpravitPodzonu"));
         Settle();
         const int scrolled = scroller->verticalScrollBar()->value();
         note("zone.scroll_before_subzone", std::to_string(scrolled));
         ClickOnScreen(Child("frmFilebox2", "cmdUpravitPodzonu"));  // its page closes in F6b
         Settle();
         note("zone.scroll_after_subzone", std::to_string(scroller->verticalScrollBar()->value()));
         note("zone.stays_after_subzone", scroller->verticalScrollBar()->value() == scrolled ? "1" : "0");
         const vbf::Twips list_width = page.skeleton().list.width();
         window->showMaximized();
         Settle();
         Settle();
         note("zone.list_width", std::to_string(std::lround(list_width)));  // the page keeps at least its design width
         note("zone.maximised_list_width", std::to_string(std::lround(page.skeleton().list.width())));
         note("zone.maximised_frame", RectText(window->frameGeometry()));
         shootDisplay("f6-zone-maximised.png");
         vbf::ui::closeBox(page);
       }},
      // F6b. The sub-zone page that "Upravit podzónu" opened, closed as it comes.
      {[this] { return ShownForm<pages::frmFilebox33>(runtime_) != nullptr && NoMessageBox(); },
       [this] {
         Settle();
         shootDisplay("f5b-subzone-page.png");
         ShownForm<pages::frmFilebox33>(runtime_)->txtKomentar.setText("upraveno");  // a change to store
         // "Zavřít" clicked in its menu bar, as the user leaves the page.
         auto* window = qobject_cast<QMainWindow*>(TopWindow("frmFilebox33"));
         QMenuBar* bar = window ? window->menuBar() : nullptr;
         QAction* close = nullptr;
         for (QAction* action : bar ? bar->actions() : QList<QAction*>{})
           if (action->text().remove(QLatin1Char('&')) == QStringLiteral("Zavřít")) close = action;
         if (!close) throw std::runtime_error("the sub-zone page has no Zavřít in its menu bar");
         const QPoint at = bar->mapToGlobal(bar->actionGeometry(close).center());
         (void)QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(at.x()),
                                                             QString::number(at.y()), QStringLiteral("click"), QStringLiteral("1")});
         Settle();
       }},
      {[this, task] { return ShownForm<pages::zone::frmFilebox2>(runtime_) == nullptr && taskWindowShown(task); },
       [this] { endScenario(); }},
  };
}

}  // namespace kalorin

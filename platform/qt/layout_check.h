// layout_check.h: the rules a designed window is held to, checked on its rendered widgets: no
// visible control overlaps a sibling, every control lies inside its container and the window fits
// the smallest screen we support, every caption and list text fits its control (measured with the
// widget's own font), and every tab of a tab control can be reached. Forms of the runtime are
// checked through the renderer (their geometry comes from the model, on every tab page); windows
// built from plain widgets (the calculation module's progress window) through their widget tree.
#pragma once

#include <QImage>
#include <QSize>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QWidget;

namespace vbf {
class Form;
struct LayoutCheckEntry;
}  // namespace vbf

namespace platform::qt {

class FormRenderer;

// The smallest screen a window must fit on, in pixels at 96 dpi.
inline constexpr QSize kSmallestScreen{1280, 800};

// A window made of plain widgets, for the layout check: its program, name and a factory.
struct WidgetCheckEntry {
    std::string program;
    std::string form;
    std::function<std::unique_ptr<QWidget>()> make;
};

struct LayoutCheckResult {
    std::vector<std::string> problems;  // one line each: "<control>: <what is wrong>"
    QImage picture;                     // the window as rendered
    std::vector<QImage> otherTabs;      // the window again with each other tab page of its tab controls shown
    // The Tag of every control that can take the focus, as the shown window has it: "<control>(<index>)"
    // and its Tag (the field help finds its topic from the focused control's Tag).
    std::vector<std::pair<std::string, std::string>> focusTags;
};

// Checks a shown form; the renderer must have its window open.
[[nodiscard]] std::vector<std::string> checkFormLayout(const vbf::Form& form, const FormRenderer& renderer);
// Checks a shown window of plain widgets: every widget that has children is a container.
[[nodiscard]] std::vector<std::string> checkWidgetLayout(QWidget& window);

// Makes the entry's form in a fresh runtime on the Qt host, shows it (message boxes it asks for on
// the way are closed and reported as problems), checks it, grabs its picture and destroys it (without an unload, which
// would end the program for a main window).
[[nodiscard]] LayoutCheckResult runLayoutCheck(const vbf::LayoutCheckEntry& entry);
[[nodiscard]] LayoutCheckResult runLayoutCheck(const WidgetCheckEntry& entry);

}  // namespace platform::qt

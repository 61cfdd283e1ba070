// page_entry_script.cpp: entry lines carried out through the user actions (see page_entry_script.h).
#include "examples/page_entry_script.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/forms/buttons.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/tab_control.h"
#include "platform/forms/text_box.h"
#include "platform/forms/bars.h"
#include "platform/forms/ui.h"

namespace examples::entry {

namespace ui = vbf::ui;

// Carries out entry tables as user actions on a form. EnterPage walks the entries in order, queues
// the answers to message boxes and the handlers of dialogs before the action that brings them up,
// and passes the other entries to Enter. Enter finds the control, and EnterInto chooses the action
// from the control's type and the value's first character. Reveal brings a control's tabs to the
// front before it is used.
void Reveal(vbf::Control& control) {
  std::vector<std::pair<vbf::TabControl*, int>> tabs;
  for (vbf::Control* c = &control; c != nullptr; c = c->container())
    if (auto* t = dynamic_cast<vbf::TabControl*>(c->container()); t != nullptr && c->tabPage() >= 0)
      tabs.emplace_back(t, c->tabPage());
  // The tabs were collected from the control outwards, so the reverse walk chooses the outermost
  // first.
  for (auto it = tabs.rbegin(); it != tabs.rend(); ++it)
    if (it->first->tab() != it->second) ui::chooseTab(*it->first, it->second);
}

namespace {

// With the whole old text selected, typing replaces it instead of adding to it.
template <class T>
void SelectAllAndType(T& box, std::string_view value) {
  ui::click(box);
  box.setSelStart(0);
  box.setSelLength(static_cast<int>(box.text().size()));
  ui::type(box, value);
}

// The item of a list whose text, without its outer blanks, is `text`; -1 when none is.
template <class L>
int ItemCalled(const L& list, std::string_view text) {
  for (int i = 0; i < list.listCount(); ++i) {
    const std::string item = list.list(i);
    const auto first = item.find_first_not_of(' '), last = item.find_last_not_of(' ');
    if (first != std::string::npos && item.substr(first, last - first + 1) == text) return i;
  }
  return -1;
}

// The order of the tests matters: "!", "=" and "#" are taken as commands before a value can be
// typed as text. A toolbar value names button and menu item, so "ADD/Empty" gives "ADD" and
// "Empty".
void EnterInto(vbf::Control& c, std::string_view value) {
  if (auto* toolbar = dynamic_cast<vbf::Toolbar*>(&c)) {
    const auto slash = value.find('/');
    return ui::toolMenu(*toolbar, value.substr(0, slash), value.substr(slash + 1));
  }
  Reveal(c);
  if (value == "!") return ui::click(c);
  if (auto* check = dynamic_cast<vbf::CheckBox*>(&c)) {
    const int wanted = value == "[x]" ? 1 : 0;
    // A click toggles the box, so it is clicked only when its state differs from the wanted one; a
    // value other than "[x]" means unchecked.
    if (check->value() != wanted) ui::click(*check);
    return;
  }
  if (!value.empty() && value[0] == '=') {
    const std::string_view text = value.substr(1);
    if (auto* combo = dynamic_cast<vbf::ComboBox*>(&c); combo && ItemCalled(*combo, text) >= 0)
      return ui::choose(*combo, ItemCalled(*combo, text));
    if (auto* list = dynamic_cast<vbf::ListBox*>(&c); list && ItemCalled(*list, text) >= 0)
      return ui::choose(*list, ItemCalled(*list, text));
    // A text that matches no item stops the entry instead of being typed into the combo box.
    throw std::runtime_error("no list item \"" + std::string(text) + "\" in " + c.name());
  }
  // Indexes count from 0, so "#2" is the third item.
  if (!value.empty() && value[0] == '#') {
    const int index = std::stoi(std::string(value.substr(1)));
    if (auto* combo = dynamic_cast<vbf::ComboBox*>(&c)) return ui::choose(*combo, index);
    if (auto* list = dynamic_cast<vbf::ListBox*>(&c)) return ui::choose(*list, index);
  }
  if (auto* box = dynamic_cast<vbf::TextBox*>(&c)) return SelectAllAndType(*box, value);
  if (auto* combo = dynamic_cast<vbf::ComboBox*>(&c)) return SelectAllAndType(*combo, value);
  throw std::runtime_error("no way to enter \"" + std::string(value) + "\" into " + c.name());
}

}  // namespace

void Enter(vbf::Form& form, const Entry& e) {
  vbf::Control* c = form.findControl(e.control, e.index);
  const std::string what = std::string(e.page) + "." + std::string(e.control) +
                           (e.index >= 0 ? "(" + std::to_string(e.index) + ")" : "") + " = \"" +
                           std::string(e.value) + "\"";
  if (c == nullptr) throw std::runtime_error("no control " + what);
  // Failures inside the action are thrown again with page, control, index and value in front, so
  // the table line can be found.
  try {
    EnterInto(*c, e.value);
  } catch (const std::exception& ex) {
    throw std::runtime_error(what + ": " + ex.what());
  }
}

namespace {

bool IsBox(const Entry& e) { return e.control == kMessage || e.control == kQuestion; }

// True when the boxes of the page from entry i on lead to its close box: the page's own close question
// ("Zavřít okno", answered Yes) then comes before them.
bool BoxesBeforeCloseBox(std::span<const Entry> entries, std::size_t i, std::string_view page) {
  for (std::size_t j = i; j < entries.size(); ++j) {
    if (entries[j].page != page) continue;
    if (entries[j].control == kCloseBox) return true;
    // Another action in between means that the boxes belong to that action, not to the closing.
    if (!IsBox(entries[j])) return false;
  }
  return false;
}

// True when entry i is the first of a run of the page's boxes (or the page's entry right after others).
bool FirstOfRun(std::span<const Entry> entries, std::size_t i, std::string_view page) {
  for (std::size_t j = i; j-- > 0;)
    if (entries[j].page == page) return !IsBox(entries[j]);
  return true;
}

}  // namespace

void EnterPage(vbf::ScriptedHost& host, vbf::Form& form, std::span<const Entry> entries, std::string_view leave_to,
               int leave_index) {
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const Entry& e = entries[i];
    if (e.page != form.name()) continue;
    // The close question is queued once per run, ahead of the page's own boxes. For a message
    // followed by the close box it is queued at the message; at the close box FirstOfRun is false,
    // so it is not queued again.
    if ((IsBox(e) || e.control == kCloseBox) && FirstOfRun(entries, i, e.page) &&
        BoxesBeforeCloseBox(entries, i, e.page))
      host.expectMsgBox(vbf::Title("Zavřít okno"), vbf::MsgResult::Yes);
    if (IsBox(e)) {
      host.expectMsgBox(vbf::Text(std::string(e.value)), e.control == kMessage ? vbf::MsgResult::OK : vbf::MsgResult::No);
      continue;
    }
    if (e.control == kCloseBox) {
      ui::closeBox(form);
      // A close box entry stands for a refused closing, so the form must still be shown
      // afterwards.
      if (!form.shown()) throw std::runtime_error(std::string(e.page) + " closed although its closing check should refuse");
      continue;
    }
    // Finds the form's next entry. With "!" at 3, dialog entries at 4 and 5 and the form's own
    // next at 6, end is 6, the dialog gets two entries and the loop goes on at 6.
    std::size_t end = i + 1;
    while (end < entries.size() && entries[end].page != form.name()) ++end;
    if (e.value == "!" && end > i + 1) {
      const auto dialog = entries.subspan(i + 1, end - i - 1);
      // The handler is set before the click because the dialog is filled in while it shows. It
      // holds only a view of the entries, so the table must outlive it; nested dialogs are handled
      // by the same recursion.
      host.onModal(std::string(dialog.front().page), [&host, dialog](vbf::Form& d) { EnterPage(host, d, dialog, ""); });
    }
    Enter(form, e);
    i = end - 1;
  }
  if (leave_to.empty()) return;
  if (vbf::Control* c = form.findControl(leave_to, leave_index)) {
    Reveal(*c);
    ui::click(*c);
  }
}

}  // namespace examples::entry

// data_page_help.cpp: the help of the focused field through the help window, and the page's list of
// help topics, both over the help database. Titles and indexes are compared as values, never
// spliced into a query.
#include "main/ui/data_page.h"

#include <algorithm>
#include <charconv>

#include "main/dialogs/field_help.h"
#include "main/dialogs/frm_help.h"
#include "main/ui/frm_vyber_help.h"
#include "main/shell/window_placement.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/runtime.h"
#include "platform/forms/text_box.h"
#include "platform/text/fixed_text.h"

namespace pages {
namespace {

// A Tag read as a help index (a 16-bit whole number); nullopt for an empty or non-numeric Tag.
std::optional<int> helpIndexOf(const vbf::Control& control) {
  const std::string_view tag = platform::text::trim_blanks(control.tag());
  int16_t n = 0;
  const auto [end, ec] = std::from_chars(tag.data(), tag.data() + tag.size(), n);
  if (tag.empty() || ec != std::errc() || end != tag.data() + tag.size()) return std::nullopt;
  return n;
}

}  // namespace

std::optional<std::filesystem::path> DataPage::helpDatabase() const {
  return services_.helpDatabase ? services_.helpDatabase : dialogs::HelpDatabaseFile();
}

// True, after the warning 766 + name + 767, 768, when the help database is missing.
bool DataPage::helpDatabaseMissing() { return dialogs::WarnMissingHelpDatabase(host(), helpDatabase()); }

void DataPage::ShowFieldHelp() {
  if (file_) StoreCurrentForm();
  if (helpDatabaseMissing()) return;
  vbf::Control* field = activeControl();
  if (field == nullptr || field->tag().empty()) return;
  dialogs::FieldHelpRequest request;
  request.topic = helpIndexOf(*field).value_or(0);
  request.currentText = dialogs::FieldHelpTextOf(*field);
  request.zoneHeatCapacityUnit = HelpCapacityUnit();
  const dialogs::FieldHelpAnswer answer = dialogs::ShowFieldHelpWindow(runtime(), services_.shell, request, helpDatabase());
  services_.globals.HelpChoice = answer.changed ? answer.text : std::string();
  // Locked is the text box's property; a list that only offers its entries is not locked by that.
  const auto* box = dynamic_cast<const vbf::TextBox*>(field);
  if (answer.changed && traits_.refusesLockedHelpValue && box != nullptr && box->locked()) {
    host().beep();
    // The refusal of the windows' variant of the field help.
    host().msgBox(text(16069) + "\r\n\r\n" + text(16070), vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, text(167));
    return;
  }
  if (answer.changed) dialogs::SetFieldHelpValue(*field, answer.text);
}

void DataPage::ShowHelpTopics() {
  if (file_) StoreCurrentForm();
  if (helpDatabaseMissing()) return;
  const std::filesystem::path database = *helpDatabase();
  setHourglass(true);
  std::vector<int> carried;
  for (const vbf::Control* c : controls())
    if (auto index = helpIndexOf(*c)) carried.push_back(*index);
  const std::vector<dialogs::HelpTopic> topics = dialogs::HelpTopicsOf(database, carried);
  std::string& choice = services_.globals.HelpChoice;
  {
    frmVyberHelp dialog(runtime(), choice);
    dialog.load();
    shell::PlaceForm(dialog, services_.shell.placement());
    for (const dialogs::HelpTopic& t : topics) dialog.lstHelp.addItem(t.title);
    setHourglass(false);
    // A page none of whose fields has a topic shows no empty list.
    if (dialog.lstHelp.listCount() == 0) {
      dialog.unload();
      return;
    }
    dialog.lstHelp.setListIndex(0);
    choice.clear();
    // The page waits behind the list with the hourglass until the user has chosen.
    setHourglass(true);
    dialog.show(true);
    setHourglass(false);
    if (dialog.loaded()) dialog.unload();
  }
  if (choice.empty()) return;
  const std::optional<int> chosen = dialogs::HelpTopicByTitle(database, choice);
  if (!chosen) return;
  const auto topic = std::find_if(topics.begin(), topics.end(), [&](const auto& t) { return t.topic == *chosen; });
  const bool help_only = topic != topics.end() && topic->helpOnly;
  for (vbf::Control* c : controls()) {
    if (helpIndexOf(*c).value_or(0) != *chosen) continue;
    // A text-only topic belongs to the first element of a control array.
    if (help_only && c->index() > 0) continue;
    if (c->setFocus()) ShowFieldHelp();
    return;
  }
}

}  // namespace pages

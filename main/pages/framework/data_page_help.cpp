// data_page_help.cpp: the help of the focused field and the page's list of help topics, both over the
// help database of the program folder. Errors of the lookup end in the messages of a missing or
// damaged help file; the page goes on.
#include "main/pages/framework/data_page.h"

#include "common/number_text.h"
#include "common/string_table.h"
#include "main/pages/framework/frm_vyber_help.h"
#include "main/pages/framework/help_database.h"
#include "main/shell/window_placement.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/text_box.h"
#include "platform/forms/runtime.h"

namespace pages {
namespace {

// The text of a text box or combo box; other controls take no value.
void setControlText(vbf::Control& control, const std::string& value) {
  if (auto* box = dynamic_cast<vbf::TextBox*>(&control)) box->setText(value);
  else if (auto* combo = dynamic_cast<vbf::ComboBox*>(&control)) combo->setText(value);
}

// The help database, or the warning 766 + name + 767, 768 when it is missing.
std::optional<std::filesystem::path> helpDatabaseOrWarn(vbf::Host& host, const std::string& folder) {
  auto database = FindHelpDatabase(folder);
  if (database) return database;
  host.beep();
  host.msgBox(common::str(766) + kHelpDatabaseName + common::str(767) + "\r\n" + common::str(768),
              vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, common::str(28));
  return std::nullopt;
}

}  // namespace

void DataPage::ShowFieldHelp() {
  if (file_) StoreCurrentForm();
  const auto database = helpDatabaseOrWarn(host(), services_.shell.programFolder);
  if (!database) return;
  vbf::Control* field = activeControl();
  if (field == nullptr || field->tag().empty()) return;
  setHourglass(true);
  const std::vector<HelpTopic> topics = ReadHelpTopics(*database);
  const HelpTopic* topic = FindTopicByIndex(topics, HelpIndexOfTag(field->tag()).value_or(0));
  setHourglass(false);
  if (topic == nullptr) {
    warn(text(823));
    return;
  }
  const std::vector<HelpValueLine> lines = topic->helpOnly ? std::vector<HelpValueLine>{} : LoadHelpValueList(*topic);
  const bool text_only = topic->helpOnly || lines.size() < 2;
  std::string& choice = services_.globals.HelpChoice;
  choice.clear();
  if (!services_.fieldHelpWindow) return;
  if (auto window = services_.fieldHelpWindow(runtime())) choice = window->Show(*topic, lines, text_only);
  if (choice.empty()) return;
  std::string value = choice;
  common::FixDecimalSeparator(value, services_.decimalSeparator());
  setControlText(*field, value);
}

void DataPage::ShowHelpTopics() {
  if (file_) StoreCurrentForm();
  const auto database = helpDatabaseOrWarn(host(), services_.shell.programFolder);
  if (!database) return;
  setHourglass(true);
  const std::vector<HelpTopic> topics = ReadHelpTopics(*database);
  std::string& choice = services_.globals.HelpChoice;
  const auto carried = [this](int index) {
    for (vbf::Control* c : controls())
      if (HelpIndexOfTag(c->tag()) == index) return true;
    return false;
  };
  {
    frmVyberHelp dialog(runtime(), choice);
    dialog.load();
    shell::PlaceForm(dialog, services_.shell.placement());
    for (const HelpTopic& t : topics)
      if (carried(t.index)) dialog.lstHelp.addItem(t.title);
    setHourglass(false);
    // A page none of whose fields has a topic shows no empty list.
    if (dialog.lstHelp.listCount() == 0) {
      dialog.unload();
      return;
    }
    dialog.lstHelp.setListIndex(0);
    choice.clear();
    dialog.show(true);
    if (dialog.loaded()) dialog.unload();
  }
  if (choice.empty()) return;
  const HelpTopic* topic = FindTopicByTitle(topics, choice);
  if (topic == nullptr) return;
  for (vbf::Control* c : controls()) {
    if (HelpIndexOfTag(c->tag()).value_or(0) != topic->index) continue;
    if (topic->helpOnly && c->index() > 0) continue;
    if (c->setFocus()) ShowFieldHelp();
    return;
  }
}

}  // namespace pages

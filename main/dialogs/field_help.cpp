/*
 * Runs one round of field help: a control's text and topic go in as a request, the modal help
 * window is shown over the help database, and the answer says whether a picked value replaces the
 * text. ShowFieldHelpWindow does this for one request and never touches the control itself.
 * WireDialogFieldHelp puts it behind F1 in a dialog, building the request from the focused control
 * and writing a changed answer back. The two topic lookups read the same help table separately,
 * without a window.
 */
#include "main/dialogs/field_help.h"

#include <algorithm>
#include <charconv>

#include "common/number_text.h"
#include "common/program_folder.h"
#include "common/string_table.h"
#include "main/dialogs/frm_help.h"
#include "main/shell/window_placement.h"
#include "platform/db/criterion.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/forms/form.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/runtime.h"
#include "platform/forms/text_box.h"
#include "platform/host/host.h"

namespace dialogs {
namespace {

using common::str;
constexpr std::string_view kPositionKey = "frmHELP";

void warn(vbf::Host& host, const std::string& text) {
  host.beep();
  host.msgBox(text, vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, str(28));
}

// A database that does not open and a query that fails both give nullopt, so the lookups have a
// single failure to handle.
std::optional<platform::db::RecordSet> helpRecords(const std::filesystem::path& database) {
  auto db = platform::db::Database::open(database, platform::db::Access::ReadOnly);
  if (!db) return std::nullopt;
  auto rows = db->open_recordset("SELECT HelpIndex, HelpTitle, HelpOnly FROM help");
  if (!rows) return std::nullopt;
  return std::move(rows).value();
}

}  // namespace

std::string FieldHelpTextOf(const vbf::Control& control) {
  if (auto* box = dynamic_cast<const vbf::TextBox*>(&control)) return box->text();
  if (auto* combo = dynamic_cast<const vbf::ComboBox*>(&control)) return combo->text();
  return {};
}

void SetFieldHelpValue(vbf::Control& control, const std::string& value) {
  if (auto* box = dynamic_cast<vbf::TextBox*>(&control)) {
    box->setText(value);
  } else if (auto* combo = dynamic_cast<vbf::ComboBox*>(&control)) {
    // Such a list cannot hold foreign text, so the value must equal an entry exactly: "1,25"
    // selects "1,25" but not "1.25". The first match wins.
    if (combo->style() == vbf::ComboStyle::DropDownList) {
      for (int i = 0; i < combo->listCount(); ++i)
        if (combo->list(i) == value) {
          combo->setListIndex(i);
          break;
        }
      return;
    }
    combo->setText(value);
  }
}

std::optional<std::filesystem::path> HelpDatabaseFile() { return common::FindShippedFile(kHelpDatabaseName); }

bool WarnMissingHelpDatabase(vbf::Host& host, const std::optional<std::filesystem::path>& database) {
  // A path that has vanished since it was found, or that names a folder, counts as missing too.
  if (database && std::filesystem::is_regular_file(*database)) return false;
  warn(host, str(766) + std::string(kHelpDatabaseName) + str(767) + "\r\n" + str(768));
  return true;
}

FieldHelpAnswer ShowFieldHelpWindow(vbf::Runtime& rt, shell::ShellState& state, const FieldHelpRequest& request,
                                    std::optional<std::filesystem::path> database) {
  // The answer starts as the unchanged text, so every early return leaves the field as it was.
  FieldHelpAnswer answer{request.currentText};
  vbf::Host& host = rt.host();
  if (!database) database = HelpDatabaseFile();
  if (WarnMissingHelpDatabase(host, database)) return answer;
  frmHELP help(rt, state);
  help.zoneHeatCapacityUnit = request.zoneHeatCapacityUnit;
  // The hourglass over the asking page while the database is opened (the help window is not shown yet).
  const int pointer = rt.mousePointer();
  // The previous pointer comes back before the warning or the help window appears, so neither
  // stands under the hourglass.
  rt.setMousePointer(vbf::kHourglassPointer);
  shell::RestoreFormPosition(help, kPositionKey, state.placement());
  // The topic is searched only in a database that opened; either failure leads to the same
  // warning.
  const bool found = help.openDatabase(database->string()) && help.findTopic(request.topic);
  rt.setMousePointer(pointer);
  if (!found) {
    warn(host, str(823));
    if (help.loaded()) help.unload();
    return answer;
  }
  if (help.helpOnly()) {
    help.showTextOnly();
  } else {
    help.loadValueList();
    // A list needs at least two entries to offer a choice. The first is preselected, so OK without
    // a click returns it; a single entry is shown as text only and OK returns nothing.
    if (help.lstHelp.listCount() >= 2) help.lstHelp.setListIndex(0);
    else help.showTextOnly();
  }
  // Emptied just before the modal show, so a value found afterwards was picked in this window and
  // an empty one means nothing was chosen.
  help.HelpPickedValue.clear();
  help.show(true);
  if (help.loaded()) help.unload();
  if (help.HelpPickedValue.empty()) return answer;
  // Tested only after the window closes, so the help of a locked control can still be read.
  if (request.locked) {
    answer.refusedLocked = true;
    return answer;
  }
  answer.text = help.HelpPickedValue;
  // With a decimal comma in use, a stored "0.5" reaches the field as "0,5".
  common::FixDecimalSeparator(answer.text, state.decimalSeparator());
  answer.changed = true;
  return answer;
}

std::vector<HelpTopic> HelpTopicsOf(const std::filesystem::path& database, const std::vector<int>& topics) {
  std::vector<HelpTopic> out;
  auto rows = helpRecords(database);
  if (!rows) return out;
  // The walk follows the table, not the order of the request: asking for 9, 44 and 1000 gives 44
  // before 9 if its record comes first, and nothing for an index without a record.
  for (; !rows->eof(); (void)rows->move_next()) {
    const auto index = rows->field("HelpIndex");
    const auto title = rows->field("HelpTitle");
    if (!index || !title) continue;
    // An index that is not a number counts as 0 and is listed only when topic 0 was asked for.
    const int topic = static_cast<int>(platform::db::to_number(index.value()).value_or(0));
    const auto only = rows->field("HelpOnly");
    // A record without a readable HelpOnly is still listed, as a topic with values.
    const bool help_only = only && platform::db::to_number(only.value()).value_or(0) != 0;
    if (std::find(topics.begin(), topics.end(), topic) != topics.end())
      out.push_back({topic, platform::db::to_text(title.value()), help_only});
  }
  return out;
}

std::optional<int> HelpTopicByTitle(const std::filesystem::path& database, const std::string& title) {
  auto rows = helpRecords(database);
  if (!rows) return std::nullopt;
  // A bound criterion: a title with an apostrophe is just a title.
  if (!rows->find_first({"HelpTitle", platform::db::Compare::Equal, platform::db::Value(title)}) ||
      rows->no_match())
    return std::nullopt;
  const auto index = rows->field("HelpIndex");
  if (!index) return std::nullopt;
  return static_cast<int>(platform::db::to_number(index.value()).value_or(0));
}

void WireDialogFieldHelp(vbf::Form& dialog, shell::ShellState* state, std::optional<std::filesystem::path> database) {
  constexpr int kF1 = 112, kSwallowed = 127;
  dialog.setKeyPreview(true);
  // The handler keeps the state pointer and its own copy of the path, so the state must live as
  // long as the dialog can receive keys, and the database is not searched for again at each F1.
  dialog.KeyDown += [&dialog, state, database = std::move(database)](int& key, int) {
    if (key != kF1) return;
    // Replaced before any of the early returns, so F1 goes no further even when no help is shown.
    key = kSwallowed;
    vbf::Control* field = dialog.activeControl();
    // The missing database is reported before the field is looked at, so the warning comes even
    // when no control has the focus.
    if (state == nullptr || WarnMissingHelpDatabase(dialog.runtime().host(), database)) return;
    if (field == nullptr || field->tag().empty()) return;
    FieldHelpRequest request;
    const std::string& t = field->tag();
    // Reads the leading digits only: "12a" gives 12, while a Tag that does not start with a number
    // leaves the topic at 0.
    std::from_chars(t.data(), t.data() + t.size(), request.topic);
    request.currentText = FieldHelpTextOf(*field);
    const FieldHelpAnswer answer = ShowFieldHelpWindow(dialog.runtime(), *state, request, database);
    if (answer.changed) SetFieldHelpValue(*field, answer.text);
  };
}

}  // namespace dialogs

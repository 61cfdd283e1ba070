// field_help.h: the field help exchange around frmHELP, the part of a page's field help that follows
// the store of the page's form: the help database is found, the topic of the control's help index is
// shown with its value list, and the chosen value comes back in the user's decimal form. The page
// takes the help index from its active control's Tag and writes the answer's text back into it.
// Also the lookups of a page's topic list (the titles of the page's help indexes and the topic of a
// chosen title).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "main/shell/shell_state.h"

namespace vbf {
class Control;
class Form;
class Host;
class Runtime;
}

namespace dialogs {

struct FieldHelpRequest {
  int topic = 0;                     // the help index (the control's Tag as a number)
  std::string currentText;           // the control's text now
  bool locked = false;               // the control takes its value from a chosen type
  std::string zoneHeatCapacityUnit;  // the zone page's unit label for topic 13; "" no zone page open
};

struct FieldHelpAnswer {
  std::string text;            // the control's text afterwards
  bool changed = false;        // a value was chosen and is in text
  bool refusedLocked = false;  // a value was chosen for a locked control: text is unchanged and the
                               // page explains why with its own message
};

// What the help window is given of a field: the text of a text box or a combo box; "" otherwise.
[[nodiscard]] std::string FieldHelpTextOf(const vbf::Control& control);

// A value chosen in the help window written into its field. A list that only offers its entries takes
// a value equal to one of them, as if the user chose it, and stays as it was for any other value; a
// check box or option button has no text to take.
void SetFieldHelpValue(vbf::Control& control, const std::string& value);

// HELP32.MDB of the program folder (found without regard to case); nullopt when it is missing.
std::optional<std::filesystem::path> HelpDatabaseFile();

// Shows the help of request.topic from `database` (default: HelpDatabaseFile()). A missing database
// or topic gets its warning and leaves the text unchanged.
FieldHelpAnswer ShowFieldHelpWindow(vbf::Runtime& rt, shell::ShellState& state, const FieldHelpRequest& request,
                                    std::optional<std::filesystem::path> database = std::nullopt);

// The first step of a dialog's field help: true, after the beep and the warning, when the help
// database is missing (whatever control has the focus, as on the data pages).
bool WarnMissingHelpDatabase(vbf::Host& host,
                             const std::optional<std::filesystem::path>& database = HelpDatabaseFile());

// F1 anywhere in a dialog that has no page record: the help of the focused control's topic (its Tag),
// a picked value written into the control as on a page (a text box raises its Change; a list that
// offers only its entries takes a value that is one of them); the key goes no further. Nothing
// without the program's state.
void WireDialogFieldHelp(vbf::Form& dialog, shell::ShellState* state,
                         std::optional<std::filesystem::path> database = HelpDatabaseFile());

// The topic list of a page: HelpIndex and HelpTitle of each record whose index is among `topics`,
// in the database's order; empty when the database cannot be read.
struct HelpTopic {
  int topic = 0;
  std::string title;
  bool helpOnly = false;  // the topic is a text without values
};
std::vector<HelpTopic> HelpTopicsOf(const std::filesystem::path& database, const std::vector<int>& topics);
// The topic whose title is `title` (the first such record); nullopt when there is none.
std::optional<int> HelpTopicByTitle(const std::filesystem::path& database, const std::string& title);

}  // namespace dialogs

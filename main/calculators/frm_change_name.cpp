/*
 * Asks for a new type name and hands it back through newName_, which stays empty unless OK accepts
 * a name. Input is filtered in stages: KeyPress stops typed reserved characters, KeyUp and MouseUp
 * strip control characters that a paste brought in, and leaving the field removes reserved
 * characters with a notice. onOk repeats the cleaning, then compares the name with those of the
 * other types. AskNewTypeName wraps the whole exchange for callers that need just the resulting
 * string.
 */
#include "main/calculators/frm_change_name.h"

#include "common/string_table.h"
#include "main/calculators/form_layouts.h"
#include "main/taskstore/text_helpers.h"
#include "platform/forms/runtime.h"
#include "platform/text/fixed_text.h"
#include "platform/text/utf8.h"

namespace calculators {
namespace {

constexpr std::string_view kRefused = "{,}\\><&";

// Comparison form of a name: " STŘECHA " and "Střecha" give the same key, so neither case nor
// outer blanks make a name unique.
std::string Key(std::string_view name) { return platform::text::to_upper(platform::text::trim_blanks(name)); }

}  // namespace

ChangeNameRequest ConstructionTypeRenameRequest() {
  ChangeNameRequest r;
  r.caption = "Změna názvu použité skladby/konstrukce";
  r.prompt = "Zadejte prosím nové jedinečné jméno pro aktuální typ neprůsvitné konstrukce:";
  r.takenMessage = common::str(16731);
  return r;
}

frmChangeName::frmChangeName(vbf::Runtime& rt, ChangeNameRequest request)
    : vbf::Form(rt, "frmChangeName"), Label1(*this, "Label1"), Text1(*this, "Text1"), cmdOK(*this, "cmdOK"),
      cmdNavrat(*this, "cmdNavrat"), request_(std::move(request)) {
  vbf::applyLayout(*this, kChangeNameLayout);
  // Only an empty caption triggers this, and the prompt is then replaced too; takenMessage stays
  // as the caller gave it.
  if (request_.caption.empty()) {  // a window opened without a caller's texts asks as the construction types do
    const ChangeNameRequest first = ConstructionTypeRenameRequest();
    request_.caption = first.caption;
    request_.prompt = first.prompt;
  }
  setCaption(request_.caption);
  Label1.setCaption(request_.prompt);
  cmdOK.setCaption(common::str(24));
  cmdNavrat.setCaption(common::str(25));
  cmdOK.setDefault(true);
  cmdNavrat.setCancel(true);
  // Set before the handlers below are attached, so they do not react to the initial name.
  Text1.setText(std::string(platform::text::trim_blanks(request_.currentName)));
  vbf::Host& host = rt.host();
  Text1.GotFocus += [this] {
    Text1.setSelStart(0);
    Text1.setSelLength(static_cast<int>(Text1.text().size()));
  };
  Text1.KeyPress += [&host](int& key) {
    // The range test comes before the cast to char: a code such as 300 could otherwise be cut to
    // 44 and be refused as a comma.
    if (key > 0 && key < 128 && kRefused.find(static_cast<char>(key)) != std::string_view::npos) {
      host.beep();
      // A key set to 0 is dropped and never reaches the text.
      key = 0;
    }
  };
  // Writes the text back only when something was removed, so ordinary typing does not reset the
  // field at every key.
  const auto strip = [this] {
    const std::string clean = taskstore::StripControlChars(Text1.text());
    if (clean != Text1.text()) Text1.setText(clean);
  };
  Text1.KeyUp += [strip](int&, int) { strip(); };
  Text1.MouseUp += [strip](int, int, vbf::Twips, vbf::Twips) { strip(); };
  Text1.LostFocus += [this, &host] {
    std::string text(platform::text::trim_blanks(Text1.text()));
    Text1.setText(taskstore::RemoveReservedChars(host, text, true));
  };
  cmdOK.Click += [this] { onOk(); };
  cmdNavrat.Click += [this] {
    newName_.clear();
    hide();
  };
}

// Accepts the name or keeps the window open. An empty name passes the comparison unless another
// type is blank as well, and the caller then sees the same empty result as after a cancel.
void frmChangeName::onOk() {
  // The name is cleaned as on leaving the field, so a pasted reserved character never reaches a file.
  std::string text(platform::text::trim_blanks(Text1.text()));
  text = taskstore::RemoveReservedChars(runtime().host(), text, true);
  // A removed character next to a blank (", Stěna") leaves that blank outside the name.
  text = std::string(platform::text::trim_blanks(text));
  Text1.setText(text);
  const std::string candidate = Key(text);
  for (const std::string& other : request_.otherNames) {
    if (Key(other) != candidate) continue;
    runtime().host().beep();
    runtime().host().msgBox(request_.takenMessage, vbf::MsgButtons::OK, vbf::MsgIcon::Critical, common::str(28));
    // Returns without hide(), so the user can correct the name; newName_ is not touched.
    return;
  }
  newName_ = text;
  hide();
}

std::string AskNewTypeName(vbf::Runtime& rt, ChangeNameRequest request, const placement::Placement& where) {
  frmChangeName dialog(rt, std::move(request));
  placement::PlaceForm(dialog, where);
  dialog.show(true);
  // Copied, because newName() returns a reference into the dialog, which is gone when this
  // function returns.
  std::string newName = dialog.newName();
  if (dialog.loaded()) (void)dialog.unload();
  return newName;
}

}  // namespace calculators

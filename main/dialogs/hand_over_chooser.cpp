/*
 * Passes a start folder into a directory chooser and the chosen one back through the hidden label
 * lblDirXML. ChooseThroughHandOver fills the label after load, the first activation points picker_
 * to it, and the buttons overwrite it and hide the form, so it can be read before unloading.
 */
#include "main/dialogs/hand_over_chooser.h"

#include <filesystem>
#include <system_error>

#include "main/shell/window_placement.h"
#include "platform/forms/runtime.h"
#include "platform/text/fixed_text.h"

namespace dialogs {
namespace {

std::string trimmed(std::string_view s) { return std::string(platform::text::trim_blanks(s)); }

}  // namespace

HandOverChooserForm::HandOverChooserForm(vbf::Runtime& rt, std::string name, std::string_view caption,
                                         std::string_view path_label)
    : DirectoryChooserForm(rt, std::move(name), caption, path_label), lblDirXML(*this, "lblDirXML") {
  lblDirXML.setVisible(false);
  Load += [this] { firstActivation_ = true; };
  Activate += [this] {
    // Later activations must not point the picker back to the start folder and lose the user's
    // selection.
    if (!firstActivation_) return;
    firstActivation_ = false;
    const std::string start = trimmed(lblDirXML.caption());
    if (!start.empty()) picker_.pointTo(start);
  };
  cmdOK.Click += [this] {
    // A missing directory leaves the dialog open and the label unchanged.
    if (!IsExistingDirectory(txtAdresar.text())) {
      ShowInvalidDirectory(runtime().host());
      return;
    }
    lblDirXML.setCaption(txtAdresar.text());
    hide();
  };
  cmdZrusit.Click += [this] {
    lblDirXML.setCaption("");
    hide();
  };
}

std::string ChooseThroughHandOver(HandOverChooserForm& dialog, const shell::ShellState& state,
                                  const std::string& start) {
  std::string from = trimmed(start);
  if (from.empty()) {
    std::error_code ec;
    // On failure current_path gives an empty path, and the activation handler then leaves the
    // picker where it is.
    from = std::filesystem::current_path(ec).string();
  }
  dialog.placeDialog = [&state](vbf::Form& f) { shell::PlaceForm(f, state.placement()); };
  dialog.load();
  dialog.lblDirXML.setCaption(from);
  shell::PlaceForm(dialog, state.placement());
  dialog.show(true);
  // Closed by its window button: unloaded with the label unread, so nothing was chosen.
  if (!dialog.loaded()) return "";
  // Cancel has emptied the label, so it also returns "".
  std::string chosen = trimmed(dialog.lblDirXML.caption());
  dialog.unload();
  return chosen;
}

}  // namespace dialogs

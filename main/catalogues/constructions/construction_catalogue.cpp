/*
 * Lends the one catalogue window to a caller for a single modal choice and hands back the
 * construction taken. The class's own window and the shell's hook differ only in how the window is
 * fetched; both go through one routine that checks it can be shown, writes the caller's tag and
 * page type into it, shows it, reads the answer and clears that state again. The window outlives
 * the call, so what is not cleared would still be there for the next opener.
 */
#include "main/catalogues/constructions/construction_catalogue.h"

#include <functional>

#include "main/catalogues/common/own_catalogue.h"
#include "main/catalogues/constructions/construction_texts.h"
#include "main/shell/catalogue_files.h"
#include "main/shell/window_placement.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"

namespace constructions {

namespace {

std::optional<TakenConstruction> Choose(vbf::Runtime& rt, shell::ShellState& state,
                                        const std::function<frmKatalogKci*()>& window, std::string_view tag,
                                        const EditorRecord& page_type) {
  vbf::Host& host = rt.host();
  // The getter runs only when the catalogue files are present, so missing files end the call
  // before the window is fetched. A null window ends in the same message.
  frmKatalogKci* opened = shell::ConstructionCataloguesPresent(state.dirs) && window ? window() : nullptr;
  if (!opened) {
    host.beep();
    host.msgBox(std::string(texts::kMissing) + "\r\n" + std::string(texts::kCannotShow), vbf::MsgButtons::OK,
                vbf::MsgIcon::Exclamation, texts::kWarning);
    return std::nullopt;
  }
  frmKatalogKci& form = *opened;
  if (form.chkShow.value() != 1) {
    host.beep();
    host.msgBox(std::string(texts::kDatabase) + " KatKci32.MDB " + std::string(texts::kCannotOpen),
                vbf::MsgButtons::OK, vbf::MsgIcon::Critical, texts::kWarning);
    return std::nullopt;
  }
  shell::RestoreFormPosition(form, "frmKatalogKci", state.placement());
  form.txtFB.setText(tag);
  form.importFromPage = page_type;
  // Reset before showing, so that an "ANO" left by an earlier choice cannot pass for an answer
  // now.
  form.txtVyslStav.setText("ne");
  form.optPouzit.setValue(true);
  form.cmdPouzit.setVisible(true);
  form.ShowCatalogueRecord();  // the use button follows the caller's tag
  form.show(true);
  // The close box unloads the window: that is a return without a choice.
  std::optional<TakenConstruction> taken;
  if (form.loaded() && form.txtVyslStav.text() == "ANO") taken = TakenConstruction{form.shownKind(), form.editorRecord()};
  if (form.loaded()) {
    form.txtFB.setText("");  // the menus open the catalogue without a tag
    form.importFromPage.clear();
    form.optPouzit.setValue(false);
    form.cmdPouzit.setVisible(false);
  }
  return taken;
}

}  // namespace

std::optional<TakenConstruction> ConstructionCatalogue::choose(std::string_view caller_tag,
                                                               const EditorRecord& page_type) {
  return Choose(rt_, state_, [this] { return &window(); }, caller_tag, page_type);
}

std::optional<TakenConstruction> ChooseConstruction(vbf::Runtime& rt, shell::ShellState& state,
                                                    std::string_view caller_tag, const EditorRecord& page_type) {
  shell::WindowHook& hook = state.catalogues.frmKatalogKci;
  std::function<frmKatalogKci*()> window;
  // Capturing the hook by reference is enough because the getter runs within this call. A hooked
  // form of another type casts to null and is reported as a missing catalogue.
  if (hook) window = [&hook] { return dynamic_cast<frmKatalogKci*>(&hook.get()); };
  return Choose(rt, state, window, caller_tag, page_type);
}

void PrepareOwnConstructionCatalogue(shell::ShellState& state) {
  // The directory is both input and result: the current setting goes in and the returned one
  // replaces it.
  state.dirs.UserConstructionCatalogueDir = catalogues::PrepareOwnCatalogue(
      state.store, {"Windows Catalogue Directory", "UserWinCatDirectory", "KatKci32.mdb"},
      state.dirs.UserConstructionCatalogueDir, state.programFolder, state.userFolder);
}

}  // namespace constructions

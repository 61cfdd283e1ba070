// construction_catalogue.h: the program's one construction catalogue window and the protocol of the
// windows that take a construction from it. The window is loaded once (hidden, at start) and reused by
// every opener; closed with its close box it is loaded anew by its next opener.
//
// The opener of the type pages is ChooseConstruction(rt, state, tag, page_type): the caller tag names
// the page ("FB5" ground constructions and the resistance calculator, "FB22" construction types, "FB23"
// window types, "FB23_pomVyp" their quick change, "FB28" curtain-wall types) and enables "Použít
// konstrukci" only for rows of the kind the tag asks for; `page_type` is the page's current type as an
// editor record, which "Vložit aktuální data z formuláře pro zadání typů konstrukcí" copies into a new
// own row. The answer is the construction taken, or nullopt ("Návrat bez výběru", Esc, the close box,
// or a catalogue that cannot be shown).
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "common/records/construction_catalogue_record.h"
#include "main/catalogues/common/owned_window.h"
#include "main/catalogues/constructions/frm_katalog_kci.h"
#include "main/shell/shell_hooks.h"
#include "main/shell/shell_state.h"

namespace constructions {

struct TakenConstruction {
  common::records::CatalogueConstructionKind kind = common::records::CatalogueConstructionKind::Opaque;
  EditorRecord values;  // column -> text in the user's notation, the columns of its kind
};

class ConstructionCatalogue {
 public:
  ConstructionCatalogue(vbf::Runtime& rt, shell::ShellState& state)
      : rt_(rt), state_(state), window_([&rt, &state] { return std::make_unique<frmKatalogKci>(rt, state); }) {}

  frmKatalogKci& window() { return window_.get(); }
  [[nodiscard]] shell::WindowHook hook() { return window_.hook(); }
  std::optional<TakenConstruction> choose(std::string_view caller_tag, const EditorRecord& page_type = {});

 private:
  vbf::Runtime& rt_;
  shell::ShellState& state_;
  catalogues::OwnedWindow<frmKatalogKci> window_;
};

// The same protocol through the shell's hook of the catalogue window (`state.catalogues.frmKatalogKci`,
// set by the program's wiring); without a hook the catalogue counts as missing.
std::optional<TakenConstruction> ChooseConstruction(vbf::Runtime& rt, shell::ShellState& state,
                                                    std::string_view caller_tag, const EditorRecord& page_type = {});

// Before the catalogue windows load at start: the own catalogue is made where the user can write it
// (a copy of the shipped empty KatKci32.mdb in the user's data folder).
void PrepareOwnConstructionCatalogue(shell::ShellState& state);

}  // namespace constructions

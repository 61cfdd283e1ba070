// composition_import.h: the layer composition of one construction taken from a task file: a task of
// this program (its "DT6" composition file), of Hestu (the "dt1" file beside its ".hst") or of
// Mobrinta (the "dt2" file beside its ".mbr"). The kind of source is told by the chosen file's own
// extension, whatever its folders are called. ChooseComposition runs the whole exchange: the file
// dialog, the checks with their messages, the choice in frmSelHestu; the caller writes the result into
// its editor.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/expected.h"
#include "common/records/composition_record.h"
#include "main/shell/shell_state.h"
#include "platform/forms/common_dialog.h"
#include "platform/forms/runtime.h"

namespace compositionimport {

enum class SourceKind { Hestu, Kalorin, Mobrinta };

// The kind by the chosen file's extension (".hst", ".dt6", ".mbr", any letter case); nullopt for others.
[[nodiscard]] std::optional<SourceKind> SourceKindOf(const std::filesystem::path& chosen);
// The composition file of a chosen task file: the extension replaced by "dt1", "dt6" or "dt2", the
// existing file of that name in any letter case when there is one.
[[nodiscard]] std::filesystem::path DataFileOf(const std::filesystem::path& chosen, SourceKind kind);

struct ImportedLayer {
  int in_use = 0;  // the flag as stored; only 1 is imported, any non-zero value is previewed
  std::string name;
  float d = 0, lambda = 0, c = 0, rho = 0, mu = 0;
  bool excluded = false;  // not counted in U (the flag is 1)
  int exclusion_flag = 0;  // the U-exclusion flag as stored
};

struct ImportedComposition {
  std::string name;
  SourceKind kind = SourceKind::Kalorin;
  std::vector<ImportedLayer> slots;  // 15 (10 for Mobrinta), slot s is editor row s
  float delta_u = 0, rsi = 0, rse = 0, emissivity = 0.9f, absorptance = 0.6f;
  bool double_shell = false;
  // The type data of a record of this program or Hestu (Mobrinta's records carry none).
  std::string tag;         // the version tag as stored
  int old_type = 0;        // the type index (in untagged records the old construction type 0..10)
  std::string code;        // the requirement-type code, trimmed
  int heat_flow = 0, double_shell_value = 0;
  int input_type = 0;      // 0 layers, 1 U given directly
  float u_direct = 0;
  int changed = 0, character = 2, arrangement = 0;
  float stored_emissivity = 0, stored_absorptance = 0;
  // The record of this program or Hestu as read: its layers' auxiliary data sets go with them.
  std::optional<common::records::CompositionRecord> record;
};

enum class ImportError {
  MissingData,     // "K vybrané úloze neexistují všechny potřebné údaje - data nelze importovat."
  WrongFormat,     // "Vybraná data nemají požadovaný formát ..."
  CannotOpen,      // "Soubor s daty nelze otevřít nebo založit."
  NoConstruction,  // "Ve vybrané úloze není zadána žádná konstrukce."
};
[[nodiscard]] std::string_view ImportErrorText(ImportError error);

// Every construction of the data file, in file order (emissivity, absorptance and the double shell
// taken as each source's version allows). A file that exists but cannot be opened is CannotOpen, with
// the errno of the failure in `open_errno` when one is given.
[[nodiscard]] common::Expected<std::vector<ImportedComposition>, ImportError> ReadCompositions(
    const std::filesystem::path& data_file, SourceKind kind, int* open_errno = nullptr);

// U of the layers in use (flag 1, positive conductivity) with the surface resistances, plus ΔU: a total
// resistance not above 0 counts as 0.1. A negative ΔU may leave it at 0 or below: the construction-type
// page takes it so, and its own checks then mark the type.
[[nodiscard]] float LayersU(const ImportedComposition& c);
// LayersU with a U not above 0 counted as 0.05, for what is defined or derived from it.
[[nodiscard]] float CompositionU(const ImportedComposition& c);

// The text the chooser lists: the trimmed name, or "Konstrukce č. <n>" (n from 1).
[[nodiscard]] std::string ListedName(const ImportedComposition& c, std::size_t record);

// The file dialog ("úloha Kalorin (*.dt6)|...") and the checks of the chosen task's composition file
// (a beep and the critical message on failure; `wrong_format` replaces the format message); every
// construction of it, or nullopt when anything ends it.
[[nodiscard]] std::optional<std::vector<ImportedComposition>> ReadChosenTaskFile(vbf::Runtime& rt,
                                                                                std::string_view wrong_format = {});
// The same through a caller's dialog control, which keeps the file chosen last and offers it again.
[[nodiscard]] std::optional<std::vector<ImportedComposition>> ReadChosenTaskFile(vbf::Runtime& rt,
                                                                                vbf::CommonDialog& dialog,
                                                                                std::string_view wrong_format = {});

// The file dialog, the checks (a beep and the critical message on failure) and the choice; nullopt
// when anything ends it.
[[nodiscard]] std::optional<ImportedComposition> ChooseComposition(vbf::Runtime& rt, const shell::ShellState& state);
// The same through a caller's dialog control, which keeps the file chosen last and offers it again.
[[nodiscard]] std::optional<ImportedComposition> ChooseComposition(vbf::Runtime& rt, const shell::ShellState& state,
                                                                   vbf::CommonDialog& dialog);
// The same for a window without the shell's state, through its own dialog control: the chooser placed
// by `place` (centred without one).
[[nodiscard]] std::optional<ImportedComposition> ChooseComposition(vbf::Runtime& rt, char separator,
                                                                   const std::function<void(vbf::Form&)>& place,
                                                                   vbf::CommonDialog& dialog);

}  // namespace compositionimport

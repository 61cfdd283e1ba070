// composition_import.h: the constructions of a task of the maker's programs read for a layer table:
// the construction types of a Kalorin task (DT6), the assessed constructions of a Hestu task (its
// "dt1" file, the same record) and the constructions of a Mobrinta task (its "dt2" file). The source
// goes by the chosen file's extension; no file is changed.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/forms/common_dialog.h"
#include "platform/forms/runtime.h"

namespace compositionimport {

enum class CompositionSource { Hestu, Kalorin, Mobrinta };

struct SourceFile {
  CompositionSource source = CompositionSource::Kalorin;
  std::string path;  // the record file to read
  std::size_t recordLength = 0;
  int positions = 0;    // layer positions read: 15, or 10 for Mobrinta
  int chooserText = 0;  // the chooser's explanation (text id)
};

// By the first of ".HST", ".DT6", ".MBR" that the upper-case path contains; the record file is the
// chosen path less its last three characters plus "dt1", "dt6" or "dt2". Nothing for any other path.
[[nodiscard]] std::optional<SourceFile> SourceForPath(const std::string& chosen);

struct ImportedPosition {
  short use = 0;
  std::string name;
  float d = 0, lambda = 0;
};

struct ImportedConstruction {
  std::string name;
  std::vector<ImportedPosition> positions;
  bool carriesCorrection = false;  // Hestu and Kalorin: ΔU and the two surface resistances
  float deltaU = 0, rs1 = 0, rs2 = 0;
  // The layers whose flag is not 0, as the chooser previews them.
  [[nodiscard]] std::vector<const ImportedPosition*> previewLayers() const;
};

struct ReadOutcome {
  std::vector<ImportedConstruction> constructions;
  int errorText = 0;  // 16806 missing, 16804 wrong length, 1094 not readable, 16805 no record
};

[[nodiscard]] ReadOutcome ReadCompositionFile(const SourceFile& file);

// The chooser's item of record `number` (from 1): the trimmed name, or "Konstrukce č. n".
[[nodiscard]] std::string ListItem(const ImportedConstruction& c, int number);

// The whole dialog path: the open-file dialog, the reading with its messages and the chooser. The
// chosen construction, or nothing (cancelled, refused file, nothing chosen).
[[nodiscard]] std::optional<ImportedConstruction> ChooseImportedComposition(vbf::Runtime& rt, vbf::CommonDialog& dialog,
                                                                            char separator);

}  // namespace compositionimport

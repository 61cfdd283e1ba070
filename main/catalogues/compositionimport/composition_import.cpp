#include "main/catalogues/compositionimport/composition_import.h"

#include <fstream>
#include <iterator>

#include "common/file_name_lookup.h"
#include "common/records/composition_record.h"
#include "common/records/mobrinta_composition_record.h"
#include "common/string_table.h"
#include "main/catalogues/compositionimport/frm_sel_hestu.h"
#include "platform/forms/error.h"
#include "platform/host/host.h"
#include "platform/text/fixed_text.h"
#include "platform/text/utf8.h"

namespace compositionimport {
namespace {

using common::records::CompositionRecord;
using common::records::MobrintaCompositionRecord;

ImportedConstruction FromComposition(const CompositionRecord& r) {
  ImportedConstruction c;
  c.name = r.text("Nazev");
  c.carriesCorrection = true;
  c.deltaU = r.f32("DeltaU");
  c.rs1 = r.f32("Rsi");
  c.rs2 = r.f32("Rse");
  for (std::size_t p = 0; p < common::records::kUsedLayers; ++p)
    c.positions.push_back({r.i16("Pouzit", p), r.text("NazevVrstvy", p), r.f32("D", p), r.f32("La", p)});
  return c;
}

ImportedConstruction FromMobrinta(const MobrintaCompositionRecord& r) {
  ImportedConstruction c;
  c.name = r.text("Nazev");
  for (std::size_t p = 0; p < common::records::kMobrintaLayers; ++p)
    c.positions.push_back({r.i16("Pouzit", p), r.text("NazevVrstvy", p), r.f32("D", p), r.f32("La", p)});
  return c;
}

void ShowError(vbf::Host& host, int text) {
  host.beep();
  host.msgBox(common::str(text), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, common::str(28));
}

}  // namespace

std::vector<const ImportedPosition*> ImportedConstruction::previewLayers() const {
  std::vector<const ImportedPosition*> layers;
  for (const ImportedPosition& p : positions)
    if (p.use != 0) layers.push_back(&p);
  return layers;
}

std::optional<SourceFile> SourceForPath(const std::string& chosen) {
  const std::string upper = platform::text::to_upper(chosen);
  const std::string stem = chosen.size() >= 3 ? chosen.substr(0, chosen.size() - 3) : std::string();
  if (upper.find(".HST") != std::string::npos)
    return SourceFile{CompositionSource::Hestu, stem + "dt1", CompositionRecord::kLength, 15, 8894};
  if (upper.find(".DT6") != std::string::npos)
    return SourceFile{CompositionSource::Kalorin, stem + "dt6", CompositionRecord::kLength, 15, 16724};
  if (upper.find(".MBR") != std::string::npos)
    return SourceFile{CompositionSource::Mobrinta, stem + "dt2", MobrintaCompositionRecord::kLength, 10, 16807};
  return std::nullopt;
}

ReadOutcome ReadCompositionFile(const SourceFile& file) {
  ReadOutcome outcome;
  const auto found = common::FindFileIgnoringCase(file.path);
  if (!found) return {{}, 16806};
  std::ifstream in(*found, std::ios::binary);
  if (!in) return {{}, 1094};
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return {{}, 1094};
  if (bytes.size() % file.recordLength != 0) return {{}, 16804};
  if (bytes.empty()) return {{}, 16805};
  for (std::size_t at = 0; at < bytes.size(); at += file.recordLength) {
    const std::span<const char> raw(bytes.data() + at, file.recordLength);
    outcome.constructions.push_back(file.source == CompositionSource::Mobrinta
                                        ? FromMobrinta(MobrintaCompositionRecord::from_bytes(raw))
                                        : FromComposition(CompositionRecord::from_bytes(raw)));
  }
  return outcome;
}

std::string ListItem(const ImportedConstruction& c, int number) {
  const std::string name(platform::text::trim_blanks(c.name));
  return name.empty() ? common::str(5134) + " " + std::to_string(number) : name;
}

std::optional<ImportedConstruction> ChooseImportedComposition(vbf::Runtime& rt, vbf::CommonDialog& dialog,
                                                              char separator) {
  dialog.cancelError = false;
  dialog.filter = common::str(8890);
  dialog.dialogTitle = common::str(8889);
  dialog.flags = 12;
  dialog.fileName.clear();
  if (!dialog.showOpen()) return std::nullopt;
  const auto source = SourceForPath(dialog.fileName);
  if (!source) return std::nullopt;
  ReadOutcome read = ReadCompositionFile(*source);
  if (read.errorText != 0) {
    ShowError(rt.host(), read.errorText);
    return std::nullopt;
  }
  frmSelHestu chooser(rt, read.constructions, separator);
  chooser.Label1.setCaption(common::str(source->chooserText));
  chooser.Combo1.setListIndex(0);
  chooser.show(true);
  const int chosen = chooser.loaded() ? chooser.Combo1.listIndex() : -1;
  if (chooser.loaded()) chooser.unload();
  if (chosen < 0 || chosen >= static_cast<int>(read.constructions.size())) return std::nullopt;
  return read.constructions[static_cast<std::size_t>(chosen)];
}

}  // namespace compositionimport

/*
 * Turns a task file picked in a dialog into constructions of one common shape and lets the user
 * choose one. The picked file's extension gives the kind, the kind gives the data file and its
 * record layout, and a converter per layout fills an ImportedComposition from each record. Reading
 * hands errors back as values; ReadChosenTaskFile turns them into a retry prompt or a message, so
 * ReadCompositions itself shows no window. The ChooseComposition overloads differ in where dialog,
 * separator and placing come from, and meet in ChooseAmong.
 */
#include "main/catalogues/compositionimport/composition_import.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <span>

#include "common/file_error.h"
#include "common/file_name_lookup.h"
#include "common/records/composition_record.h"
#include "common/records/mobrinta_composition_record.h"
#include "common/records/record_file.h"
#include "common/string_table.h"
#include "main/catalogues/compositionimport/frm_sel_hestu.h"
#include "platform/forms/common_dialog.h"
#include "platform/forms/form.h"
#include "platform/host/host.h"
#include "platform/text/fixed_text.h"

namespace compositionimport {

namespace r = common::records;

namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char holding a non-ASCII byte of a path can be.
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// Serves both Kalorin and Hestu, whose files share one record layout. Unused layers are pushed
// too, so that a slot's index stays the editor row; skipping them would shift the later layers up.
ImportedComposition FromComposition(const r::CompositionRecord& rec, SourceKind kind) {
  ImportedComposition c;
  c.kind = kind;
  c.name = rec.text("Nazev");
  for (std::size_t s = 0; s < r::kUsedLayers; ++s) {
    ImportedLayer l;
    l.in_use = rec.i16("Pouzit", s);
    l.name = rec.text("NazevVrstvy", s);
    l.d = rec.f32("D", s), l.lambda = rec.f32("La", s), l.c = rec.f32("C", s), l.rho = rec.f32("Ro", s);
    l.mu = rec.f32("Mi", s);
    l.exclusion_flag = rec.i16("Nezapocitat", s);
    l.excluded = l.exclusion_flag == 1;  // 1 alone leaves the layer out of U
    c.slots.push_back(l);
  }
  c.delta_u = rec.f32("DeltaU"), c.rsi = rec.f32("Rsi"), c.rse = rec.f32("Rse");
  // Hestu's records are read without their tag; this program's older versions lack the newer values.
  const std::string tag(platform::text::trim_blanks(rec.text("Verze")));
  // Stored untrimmed, while the version tests below compare the trimmed copy in `tag`.
  c.tag = rec.text("Verze");
  c.old_type = rec.i16("TypKce");
  c.code = std::string(platform::text::trim_blanks(rec.text("KodTypu")));
  c.heat_flow = rec.i16("SmerToku");
  c.double_shell_value = rec.i16("Dvouplastova");
  c.input_type = rec.i16("ZadaniU");
  c.u_direct = rec.f32("Uprimo");
  c.changed = rec.i16("ZmenaNZU");
  c.character = rec.i16("CharakterKce");
  c.arrangement = rec.i16("Usporadani");
  c.stored_emissivity = rec.f32("Emisivita");
  c.stored_absorptance = rec.f32("Alfa");
  // What is not taken here keeps the defaults of ImportedComposition: 0.9, 0.6 and no double
  // shell. A Kalorin record storing 0.5 and 0.3 gives 0.9 and 0.6 when tagged v2010, 0.5 and 0.6
  // when tagged v2020, and 0.5 and 0.3 under other tags, a blank one included. Hestu's records
  // keep all three defaults; the stored_ fields above hold the raw values in every case.
  if (kind == SourceKind::Kalorin && tag != "v2010") c.emissivity = rec.f32("Emisivita");
  if (kind == SourceKind::Kalorin && tag != "v2010" && tag != "v2020") {
    c.absorptance = rec.f32("Alfa");
    c.double_shell = rec.i16("Dvouplastova") != 0;
  }
  c.record = rec;
  return c;
}

// Mobrinta's layers bring their auxiliary data (conductivity and thickness calculations) in blocks shaped
// as this program's with 10 layer slots for its 20; they are carried over in a record of this program's
// layout so that the page takes them as it takes its own. Slots 10 and up stay zero.
r::CompositionRecord MobrintaAuxiliaryData(const r::MobrintaCompositionRecord& rec) {
  constexpr std::size_t kSourceSlots = 10;
  // Each name must exist in both layouts: the lookup below dereferences the result of its search
  // without testing for a miss.
  constexpr std::string_view kBlocks[] = {"VypL_Volby",   "VypL_Vzduch", "VypL_Rozmery", "VypL_Texty",
                                          "VypL_Hodnoty", "VypL_C",      "VypL_Ro",      "VypL_Volby2",
                                          "Spad1",        "Spad2",       "Spad3"};
  r::CompositionRecord out;
  std::span<char> to = out.mutable_bytes();
  const std::span<const char> from = rec.bytes();
  for (const std::string_view name : kBlocks) {
    const auto field = [name](const r::LayoutView& layout) -> const r::Field& {
      return *std::find_if(layout.fields.begin(), layout.fields.end(), [name](const r::Field& f) { return f.name == name; });
    };
    const r::Field& source = field(r::MobrintaCompositionRecord::layout());
    const r::Field& target = field(r::CompositionRecord::layout());
    // The width comes from the source field and is used for the target as well, so a block listed
    // above must have elements of the same size in both layouts.
    const std::size_t w = source.element_bytes();
    // A field may hold several sets of ten values, one set after another. With a count of 30 there
    // are 3 sets, and slot 4 of set 2 is source element 4 + 10 * 2 = 24. Copying set by set is
    // needed because the target's sets are longer; one straight copy would put every set after the
    // first in the wrong slots.
    for (std::size_t k = 0; k < source.count / kSourceSlots; ++k)
      for (std::size_t s = 0; s < kSourceSlots; ++s)
        std::memcpy(to.data() + target.offset + w * r::at_layer(s, k), from.data() + source.offset + w * (s + kSourceSlots * k), w);
  }
  return out;
}

// Fills just what is read here: mu, ΔU, the exclusion flag and the type data stay at their
// defaults. The attached record holds the auxiliary blocks alone, so name and layer values must be
// taken from the ImportedComposition and not from `record`.
ImportedComposition FromMobrinta(const r::MobrintaCompositionRecord& rec) {
  ImportedComposition c;
  c.kind = SourceKind::Mobrinta;
  c.name = rec.text("Nazev");
  for (std::size_t s = 0; s < 10; ++s) {
    ImportedLayer l;
    l.in_use = rec.i16("Pouzit", s);
    l.name = rec.text("NazevVrstvy", s);
    l.d = rec.f32("D", s), l.lambda = rec.f32("La", s), l.c = rec.f32("C", s), l.rho = rec.f32("Ro", s);
    c.slots.push_back(l);
  }
  c.rsi = rec.f32("Rsi"), c.rse = rec.f32("Rse");
  c.record = MobrintaAuxiliaryData(rec);
  return c;
}

// Kinds other than the two named count as CannotOpen, but ReadAll passes on an errno for
// OpenFailed alone, and without one no retry is offered.
ImportError ErrorOf(const r::RecordFileError& e) {
  switch (e.kind) {
    case r::RecordFileError::Kind::NotFound: return ImportError::MissingData;
    case r::RecordFileError::Kind::LengthMismatch: return ImportError::WrongFormat;
    default: return ImportError::CannotOpen;
  }
}

// L is the record layout to read and F the converter for one record. All records are converted or
// an error is returned, so a successful result is never empty.
template <class L, class F>
common::Expected<std::vector<ImportedComposition>, ImportError> ReadAll(const std::filesystem::path& file, F convert,
                                                                        int* open_errno) {
  std::error_code ec;
  // The error_code overload keeps a failed query from throwing; a failure, like a directory of
  // that name, then ends as MissingData.
  if (!std::filesystem::is_regular_file(file, ec)) return common::unexpected(ImportError::MissingData);
  auto records = r::read_records<L>(file);
  if (!records) {
    if (open_errno != nullptr && records.error().kind == r::RecordFileError::Kind::OpenFailed)
      *open_errno = records.error().sys_errno;
    return common::unexpected(ErrorOf(records.error()));
  }
  if (records->empty()) return common::unexpected(ImportError::NoConstruction);
  std::vector<ImportedComposition> out;
  for (const auto& rec : *records) out.push_back(convert(rec));
  return out;
}

}  // namespace

std::optional<SourceKind> SourceKindOf(const std::filesystem::path& chosen) {
  const std::string ext = Lower(chosen.extension().string());
  if (ext == ".hst") return SourceKind::Hestu;
  if (ext == ".dt6") return SourceKind::Kalorin;
  if (ext == ".mbr") return SourceKind::Mobrinta;
  return std::nullopt;
}

// When no file matches, the name with the lower-case extension is returned, and the later read
// reports it as MissingData.
std::filesystem::path DataFileOf(const std::filesystem::path& chosen, SourceKind kind) {
  std::filesystem::path data = chosen;
  switch (kind) {
    case SourceKind::Hestu: data.replace_extension(".dt1"); break;
    case SourceKind::Kalorin: return data;
    case SourceKind::Mobrinta: data.replace_extension(".dt2"); break;
  }
  // The companion of DUM.HST is often DUM.DT1: task files are named without regard to letter case.
  return common::FindFileIgnoringCase(data).value_or(data);
}

std::string_view ImportErrorText(ImportError error) {
  switch (error) {
    case ImportError::MissingData: return common::str(16806);
    case ImportError::WrongFormat: return common::str(16804);
    case ImportError::CannotOpen: return common::str(1094);
    case ImportError::NoConstruction: return common::str(16805);
  }
  return {};
}

common::Expected<std::vector<ImportedComposition>, ImportError> ReadCompositions(const std::filesystem::path& data_file,
                                                                                 SourceKind kind, int* open_errno) {
  if (kind == SourceKind::Mobrinta)
    return ReadAll<r::MobrintaCompositionRecordLayout>(data_file, FromMobrinta, open_errno);
  // The kind travels in the lambda because the records of Hestu and Kalorin cannot be told apart
  // by their layout.
  return ReadAll<r::CompositionRecordLayout>(
      data_file, [kind](const r::CompositionRecord& rec) { return FromComposition(rec, kind); }, open_errno);
}

// A layer 0.1 thick with lambda 0.04 gives r = 2.5; with 0.13 and 0.04 at the surfaces the total
// is 2.67, and with ΔU 0.02 U is about 0.395. The test for a positive lambda prevents a division
// by zero, and a total of 0 becomes 0.1, hence U = 10 before ΔU.
float LayersU(const ImportedComposition& c) {
  float r = 0;
  for (const ImportedLayer& l : c.slots)
    if (l.in_use == 1 && l.lambda > 0) r += l.d / l.lambda;
  float total = r + c.rsi + c.rse;
  if (total <= 0) total = 0.1f;
  return 1.0f / total + c.delta_u;
}

// A total resistance of 2.5 with ΔU -0.5 gives 0.4 - 0.5 = -0.1, which is returned as 0.05.
float CompositionU(const ImportedComposition& c) {
  const float u = LayersU(c);
  return u <= 0 ? 0.05f : u;
}

std::string ListedName(const ImportedComposition& c, std::size_t record) {
  const std::string name(platform::text::trim_blanks(c.name));
  return name.empty() ? common::str(5134) + " " + std::to_string(record) : name;
}

namespace {

// An empty `found` means the reading was cancelled or has already been dealt with, so the chooser
// is not opened. The chooser's answer is a zero-based index into the list, unlike the number
// ListedName takes.
std::optional<ImportedComposition> ChooseAmong(vbf::Runtime& rt, char separator,
                                               const std::function<void(vbf::Form&)>& place,
                                               const std::optional<std::vector<ImportedComposition>>& found) {
  if (!found) return std::nullopt;
  const auto chosen_record = ChooseListed(rt, separator, place, *found);
  if (!chosen_record) return std::nullopt;
  return (*found)[*chosen_record];
}

}  // namespace

std::optional<ImportedComposition> ChooseComposition(vbf::Runtime& rt, const shell::ShellState& state) {
  const auto found = ReadChosenTaskFile(rt);
  return ChooseAmong(rt, state.decimalSeparator(),
                     [&state](vbf::Form& chooser) { shell::PlaceForm(chooser, state.placement()); }, found);
}

std::optional<ImportedComposition> ChooseComposition(vbf::Runtime& rt, char separator,
                                                     const std::function<void(vbf::Form&)>& place,
                                                     vbf::CommonDialog& dialog) {
  const auto found = ReadChosenTaskFile(rt, dialog);
  return ChooseAmong(rt, separator, place, found);
}

std::optional<ImportedComposition> ChooseComposition(vbf::Runtime& rt, const shell::ShellState& state,
                                                     vbf::CommonDialog& dialog) {
  const auto found = ReadChosenTaskFile(rt, dialog);
  return ChooseAmong(rt, state.decimalSeparator(),
                     [&state](vbf::Form& chooser) { shell::PlaceForm(chooser, state.placement()); }, found);
}

// The form exists just to own the dialog control and is declared first so that it outlives it.
// Both go on return, so this variant remembers no earlier file.
std::optional<std::vector<ImportedComposition>> ReadChosenTaskFile(vbf::Runtime& rt, std::string_view wrong_format) {
  vbf::Form owner(rt, "frmImportSkladby");
  vbf::CommonDialog dialog(owner, "CMDialog1");
  return ReadChosenTaskFile(rt, dialog, wrong_format);
}

std::optional<std::vector<ImportedComposition>> ReadChosenTaskFile(vbf::Runtime& rt, vbf::CommonDialog& dialog,
                                                                  std::string_view wrong_format) {
  dialog.filter = common::str(8890);
  dialog.dialogTitle = common::str(8889);
  dialog.flags = 12;
  if (!dialog.showOpen() || dialog.fileName.empty()) return std::nullopt;
  const std::filesystem::path chosen = dialog.fileName;
  const auto kind = SourceKindOf(chosen);
  // An extension of no known kind ends the import without a message, just as cancelling does.
  if (!kind) return std::nullopt;
  const std::filesystem::path data_file = DataFileOf(chosen, *kind);
  int open_errno = 0;
  auto found = ReadCompositions(data_file, *kind, &open_errno);
  // A file that is there but cannot be opened (locked, no access) may be tried again at the user's word.
  while (!found && found.error() == ImportError::CannotOpen && open_errno != 0 &&
         common::FileErrorPrompt(rt.host(), common::FileErrorCodeFromErrno(open_errno, data_file)) ==
             common::FileErrorAction::Retry) {
    // Cleared before each new attempt; otherwise an old errno could raise the prompt again for a
    // failure that did not set one.
    open_errno = 0;
    found = ReadCompositions(data_file, *kind, &open_errno);
  }
  if (!found) {
    // The caller's text replaces the format message alone. A declined retry also arrives here, so
    // the user sees the CannotOpen message after the prompt.
    const bool own_text = found.error() == ImportError::WrongFormat && !wrong_format.empty();
    rt.host().beep();
    rt.host().msgBox(own_text ? wrong_format : ImportErrorText(found.error()), vbf::MsgButtons::OK,
                     vbf::MsgIcon::Critical, common::str(28));
    return std::nullopt;
  }
  return std::move(*found);
}

}  // namespace compositionimport

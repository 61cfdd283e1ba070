/*
 * Finds and renames type names inside the task's record files, driven by table rows that say which
 * file, field and conditions apply. FilesOf turns a row into paths, ReferencedTypeName decides
 * whether a stored text names a type of that row, and TypeNameKey makes different spellings
 * comparable. Reading collects keys into one set, while renaming rewrites matching texts in place
 * and saves the changed records. Neither walk ends at a file that fails: its path goes into a list
 * and the next file follows.
 */
#include "main/ui/type_references.h"

#include <cstring>

#include "common/records/record_file.h"
#include "common/records/zone_file_name.h"
#include "main/ui/type_page_support.h"
#include "platform/text/fixed_text.h"
#include "platform/text/utf8.h"

namespace pages {
namespace {

namespace rec = common::records;

const rec::Field* FindField(const rec::LayoutView& layout, std::string_view name) {
  for (const rec::Field& f : layout.fields)
    if (f.name == name) return &f;
  return nullptr;
}

// An empty field name means no condition and gives true; a name the layout lacks gives false, so
// the row then counts no record. One-byte fields compare unsigned, so a stored 0xC8 equals 200,
// not -56.
bool Holds(const rec::LayoutView& layout, std::span<const char> record, std::string_view field, int wanted) {
  if (field.empty()) return true;
  const rec::Field* f = FindField(layout, field);
  if (f == nullptr) return false;
  if (f->element_bytes() == 1) return static_cast<unsigned char>(record[f->offset]) == wanted;
  int16_t value = 0;
  // Copied rather than cast, because the offset within the record need not suit int16_t alignment.
  std::memcpy(&value, record.data() + f->offset, sizeof value);
  return value == wanted;
}

bool Counts(const TypeReferenceField& ref, std::span<const char> record) {
  return Holds(ref.layout, record, ref.onlyWhenField, ref.onlyWhenValue) &&
         Holds(ref.layout, record, ref.alsoWhenField, ref.alsoWhenValue);
}

// The names of one file; false when it cannot be read. A file that is not a whole number of records
// is no file of the task: it names nothing (as for a rename).
bool ReadFile(const std::filesystem::path& path, const TypeReferenceField& ref, std::set<std::string>& names) {
  const rec::Field* field = FindField(ref.layout, ref.field);
  auto file = rec::RecordFile::open(path, ref.layout.length, rec::RecordFile::Mode::ReadOnly);
  // A length mismatch counts as read, so the file stays off the unreadable list and does not keep
  // UpdateInUseMarks from clearing marks.
  if (!file) return file.error().kind == rec::RecordFileError::Kind::LengthMismatch;
  if (field == nullptr) return false;
  for (std::size_t n = 1; n <= file->count(); ++n) {
    const auto record = file->read(n);
    if (!record) return false;
    if (!Counts(ref, *record)) continue;
    for (std::size_t i = 0; i < field->count; ++i) {
      const std::string name = platform::text::read_fixed_text(
          std::span<const char>(*record).subspan(field->offset + i * field->element_bytes(), field->element_bytes()));
      if (const auto named = ReferencedTypeName(ref, name)) names.insert(TypeNameKey(*named));
    }
  }
  return true;
}

std::vector<std::filesystem::path> FilesOf(const std::filesystem::path& taskBase, const TypeReferenceField& ref) {
  std::vector<std::filesystem::path> files;
  if (ref.letter != 0) {
    for (const ZoneFile& f : ZoneFilesOf(taskBase, ref.letter, ref.layout.length)) files.push_back(f.path);
  } else if (const auto path = rec::task_file_path(taskBase, ref.suffix); std::filesystem::exists(path)) {
    files.push_back(path);
  }
  return files;
}

std::span<char> Element(std::vector<char>& record, const rec::Field& f, std::size_t i) {
  return std::span<char>(record).subspan(f.offset + i * f.element_bytes(), f.element_bytes());
}

// The fields of one layout in one file, renamed; false when the file could not be read or written.
bool RenameInFile(const std::filesystem::path& path, const rec::LayoutView& layout,
                  const std::vector<std::pair<const rec::Field*, const TypeReferenceField*>>& fields,
                  const std::string& oldKey, std::string_view newName) {
  auto file = rec::RecordFile::open(path, layout.length, rec::RecordFile::Mode::ReadWrite);
  if (!file) return file.error().kind == rec::RecordFileError::Kind::LengthMismatch;
  for (std::size_t n = 1; n <= file->count(); ++n) {
    auto record = file->read(n);
    if (!record) return false;
    bool changed = false;
    for (const auto& [f, ref] : fields)
      for (std::size_t i = 0; i < f->count; ++i) {
        // The row's onlyWhen and alsoWhen conditions are not consulted here, so a name is renamed
        // even in a record that ReadFile passes over.
        const auto named = ReferencedTypeName(*ref, platform::text::read_fixed_text(Element(*record, *f, i)));
        if (!named || TypeNameKey(*named) != oldKey) continue;
        // The compared name came without the prefix, so it is put back: prefix "¨ " and new name
        // "Dveře" give "¨ Dveře".
        platform::text::write_fixed_text(Element(*record, *f, i), std::string(ref->prefix) + std::string(newName));
        changed = true;
      }
    if (changed && !file->write(n, *record)) return false;
  }
  return true;
}

}  // namespace

std::vector<std::filesystem::path> RenameTypeReferences(const std::filesystem::path& taskBase,
                                                        std::span<const TypeReferenceField> table,
                                                        std::string_view oldName, std::string_view newName) {
  std::vector<std::filesystem::path> failed;
  const std::string oldKey = TypeNameKey(oldName);
  if (oldKey.empty()) return failed;
  // Rows of one file kind are rewritten together, so each record is written once.
  for (std::size_t row = 0; row < table.size(); ++row) {
    // The first row of a file kind does the work for all rows with the same letter and suffix.
    // With rows S/a, S/b and T/c, row 0 handles a and b, row 1 is skipped and row 2 handles c. The
    // first row's layout serves its whole group, so such rows must describe the same records.
    const TypeReferenceField& ref = table[row];
    bool seen = false;
    for (std::size_t before = 0; before < row && !seen; ++before)
      seen = table[before].letter == ref.letter && table[before].suffix == ref.suffix;
    if (seen) continue;
    std::vector<std::pair<const rec::Field*, const TypeReferenceField*>> fields;
    for (std::size_t same = row; same < table.size(); ++same)
      if (table[same].letter == ref.letter && table[same].suffix == ref.suffix)
        if (const rec::Field* f = FindField(ref.layout, table[same].field)) fields.emplace_back(f, &table[same]);
    for (const auto& path : FilesOf(taskBase, ref))
      if (!RenameInFile(path, ref.layout, fields, oldKey, newName)) failed.push_back(path);
  }
  return failed;
}

std::string TypeNameKey(std::string_view name) { return platform::text::to_upper(platform::text::trim_blanks(name)); }

std::optional<std::string> ReferencedTypeName(const TypeReferenceField& ref, std::string_view value) {
  // Trimming comes first so that leading blanks cannot hide the prefix. With prefix "¨ ", the
  // value " ¨ Okno" gives "Okno" and a plain "Okno" gives nullopt.
  std::string_view name = platform::text::trim_blanks(value);
  if (!ref.prefix.empty()) {
    if (!name.starts_with(ref.prefix)) return std::nullopt;
    name = platform::text::trim_blanks(name.substr(ref.prefix.size()));
  } else if (ref.otherKindsShareIt && (name.starts_with("¨ ") || name.starts_with("° "))) {
    return std::nullopt;
  }
  if (name.empty()) return std::nullopt;
  return std::string(name);
}

ReferencedNames ReadReferencedNames(const std::filesystem::path& taskBase, std::span<const TypeReferenceField> table) {
  ReferencedNames out;
  for (const TypeReferenceField& ref : table) {
    // Names gathered before a file fails remain in the set. A file used by several rows is opened
    // for each and can be listed more than once.
    for (const auto& path : FilesOf(taskBase, ref))
      if (!ReadFile(path, ref, out.names)) out.unreadable.push_back(path);
  }
  return out;
}

}  // namespace pages

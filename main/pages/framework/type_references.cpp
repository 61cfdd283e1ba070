/*
 * Collects, over a whole task, the names by which its records refer to types. Each row of the
 * caller's table says where to look: in the zone files of a letter, or in the one task file with a
 * suffix. The records of these files are read in turn, and each name that counts goes into a
 * single set in the form TypeNameKey gives it, so spellings that differ only in case or outer
 * blanks merge. A file that fails is listed as unreadable and the others are still read.
 */
#include "main/pages/framework/type_references.h"

#include <cstring>

#include "common/records/record_file.h"
#include "common/records/zone_file_name.h"
#include "main/pages/framework/type_page_support.h"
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

// A row without a condition field takes every record; a condition field unknown to the layout
// takes none. The field is read as a 16-bit integer, copied bytewise because its offset need not
// be aligned.
bool Counts(const TypeReferenceField& ref, std::span<const char> record) {
  if (ref.onlyWhenField.empty()) return true;
  const rec::Field* f = FindField(ref.layout, ref.onlyWhenField);
  if (f == nullptr) return false;
  int16_t value = 0;
  std::memcpy(&value, record.data() + f->offset, sizeof value);
  return value == ref.onlyWhenValue;
}

// The names of one file; false when it cannot be read.
bool ReadFile(const std::filesystem::path& path, const TypeReferenceField& ref, std::set<std::string>& names) {
  const rec::Field* field = FindField(ref.layout, ref.field);
  auto file = rec::RecordFile::open(path, ref.layout.length, rec::RecordFile::Mode::ReadOnly);
  // A field name missing from the layout is reported like a file that cannot be opened.
  if (!file || field == nullptr) return false;
  // Records are numbered from 1, so the last is count() itself.
  for (std::size_t n = 1; n <= file->count(); ++n) {
    const auto record = file->read(n);
    // Names inserted from earlier records stay in the set, so an unreadable file may still have
    // contributed some.
    if (!record) return false;
    if (!Counts(ref, *record)) continue;
    // A field may be an array of names: with 20-byte elements at offset 100, element 2 covers
    // bytes 140 to 159.
    for (std::size_t i = 0; i < field->count; ++i) {
      const std::string name = platform::text::read_fixed_text(
          std::span<const char>(*record).subspan(field->offset + i * field->element_bytes(), field->element_bytes()));
      const std::string key = TypeNameKey(name);
      // The two marks are looked for in the name as read, before trimming; an empty slot gives an
      // empty key and is skipped.
      if (key.empty() || (ref.otherKindsShareIt && (name.starts_with("¨ ") || name.starts_with("° ")))) continue;
      names.insert(key);
    }
  }
  return true;
}

}  // namespace

std::string TypeNameKey(std::string_view name) { return platform::text::to_upper(platform::text::trim_blanks(name)); }

ReferencedNames ReadReferencedNames(const std::filesystem::path& taskBase, std::span<const TypeReferenceField> table) {
  ReferencedNames out;
  for (const TypeReferenceField& ref : table) {
    std::vector<std::filesystem::path> files;
    if (ref.letter != 0) {
      for (const ZoneFile& f : ZoneFilesOf(taskBase, ref.letter, ref.layout.length)) files.push_back(f.path);
    } else if (const auto path = rec::task_file_path(taskBase, ref.suffix); std::filesystem::exists(path)) {
      files.push_back(path);
    }
    for (const auto& path : files)
      if (!ReadFile(path, ref, out.names)) out.unreadable.push_back(path);
  }
  return out;
}

}  // namespace pages

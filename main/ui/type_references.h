// type_references.h: where the envelope and task records name a type of a type page, as one table per
// type kind: the file (a per-zone letter or a task-wide suffix), its record layout, the name field and
// whether names of other type kinds ("¨ " window and door types, "° " curtain-wall types) share it.
// The in-use marks of a type page read the table; the files are walked once per load.
#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/records/layout.h"

namespace pages {

struct TypeReferenceField {
  char letter = 0;                  // per-zone files base + letter + NN; 0: the task-wide file `suffix`
  std::string_view suffix;
  common::records::LayoutView layout;
  std::string_view field;           // a text field (an array: every element)
  bool otherKindsShareIt = false;   // names beginning "¨ " or "° " are no type of this kind
  // Counted only when this Integer or Byte field holds `onlyWhenValue` (the basement wall of floor
  // kind 2).
  std::string_view onlyWhenField;
  int onlyWhenValue = 0;
  // Non-empty: the field names a type of this kind only with this prefix ("¨ " for window types where
  // other kinds share the field); the prefix is not part of the name and a rename keeps it.
  std::string_view prefix;
  // A second condition of the same kind (a sub-zone names its own profile only as a non-residential
  // sub-zone with an own profile).
  std::string_view alsoWhenField;
  int alsoWhenValue = 0;
};

struct ReferencedNames {
  std::set<std::string> names;                    // trimmed, in upper case
  std::vector<std::filesystem::path> unreadable;  // files skipped; their types keep their marks
};

// Every name the fields of the table hold in the task's files.
[[nodiscard]] ReferencedNames ReadReferencedNames(const std::filesystem::path& taskBase,
                                                  std::span<const TypeReferenceField> table);

// Rewrites every name field of the table that holds `oldName` (trimmed, any case) with `newName`,
// each record written once when a field of it changed; returns the files that could not be read or
// written (the others are still rewritten).
std::vector<std::filesystem::path> RenameTypeReferences(const std::filesystem::path& taskBase,
                                                        std::span<const TypeReferenceField> table,
                                                        std::string_view oldName, std::string_view newName);

// The key a name is compared by: trimmed, in upper case.
[[nodiscard]] std::string TypeNameKey(std::string_view name);

// The in-use mark each type record must carry after a walk of the task's files: marked when its name
// (`nameOf`) is referenced; a type that is not referenced loses its mark only when every file could be
// read. `isMarked`/`mark` read and set the page's own flag; `write(i, record)` stores a record whose
// mark changed (i from 0). Records whose mark stays are not written.
template <class Record, class NameOf, class IsMarked, class Mark, class Write>
void UpdateInUseMarks(std::vector<Record>& types, const ReferencedNames& used, NameOf nameOf, IsMarked isMarked,
                      Mark mark, Write write) {
  for (std::size_t i = 0; i < types.size(); ++i) {
    Record& r = types[i];
    const bool referenced = used.names.contains(TypeNameKey(nameOf(r)));
    if (referenced == isMarked(r) || (!referenced && !used.unreadable.empty())) continue;
    mark(r, referenced);
    write(i, r);
  }
}

// The type name a field value holds for `ref`: the trimmed value without the row's prefix; nullopt when
// the value names no type of this kind (empty, another kind's marker, or the prefix missing).
[[nodiscard]] std::optional<std::string> ReferencedTypeName(const TypeReferenceField& ref, std::string_view value);

}  // namespace pages

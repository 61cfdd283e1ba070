// stored_value_domains.h: a page stores no value that the calculation would refuse. The layout of
// the file a page edits follows from the file's suffix ("DT9", a zone's "S01") and the page's record
// length; a gathered record is checked against the same domains the calculation's readers use
// (field_domains.h), so a value a page's own limits only flag, or a field without limits of its own,
// is still bounded before it reaches the file.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/records/layout.h"
#include "platform/host/host.h"

namespace pages {

// The record layout of a task file by its suffix and record length; nullopt for another file.
[[nodiscard]] std::optional<common::records::LayoutView> PageFileLayout(const std::filesystem::path& file,
                                                                       std::size_t recordLength);

// The quantity a page names in its warnings for a record field ("položky X" when it names none).
using FieldQuantityName = std::function<std::string(std::string_view field, std::size_t element)>;

// A field named by the caption the page shows beside it: "Návrhová teplota:" -> "položky „Návrhová teplota“"
// ("" for an empty caption).
[[nodiscard]] std::string CaptionQuantityName(std::string_view caption);

// False, after the refusal (the field's domain and why it holds; title "Kontrola hodnot"), when the
// record holds a value the calculation would refuse; true when every value lies inside its domain. A value that the record
// held as it was read (`stored`, empty for a new record) stands: the page did not put it there, and
// the calculation names it with its file and record.
bool RecordInsideDomains(vbf::Host& host, const common::records::LayoutView& layout, std::span<const char> record,
                         std::span<const char> stored, const FieldQuantityName& name, char decimalSeparator);

}  // namespace pages

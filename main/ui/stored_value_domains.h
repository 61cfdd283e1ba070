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
#include <vector>

#include "common/records/layout.h"
#include "main/ui/record_controls.h"
#include "platform/host/host.h"

namespace vbf {
class Control;
class Form;
}  // namespace vbf

namespace pages {

// The record layout of a task file by its suffix and record length; nullopt for another file.
[[nodiscard]] std::optional<common::records::LayoutView> PageFileLayout(const std::filesystem::path& file,
                                                                       std::size_t recordLength);

// The quantity a page names in its warnings for a record field ("položky X" when it names none).
using FieldQuantityName = std::function<std::string(std::string_view field, std::size_t element)>;

// A field named by the caption the page shows beside it, with the unit the page shows with it:
// ("Návrhová teplota:", "°C") -> "položky „Návrhová teplota [°C]“" ("" for an empty caption).
[[nodiscard]] std::string CaptionQuantityName(std::string_view caption, std::string_view unit = {});

// The box a page shows a record field in: the control `control` with the index `index` (-1: a single
// control). With `element` set the box shows only that element; else it is the first box of a row or
// column of boxes that show the field's elements, and names them all.
struct FieldBox {
  std::string_view field;
  std::string_view control;
  int index = -1;
  int element = -1;
};

// The number boxes of a page's control table.
[[nodiscard]] std::vector<FieldBox> RecordControlBoxes(std::span<const RecordControl> table);

// The caption and unit the form shows with `box`: the label left of it on its row, else the heading
// above its column; the unit is a short label right of it on its row. Empty when the form shows none.
struct BoxCaption {
  std::string caption;
  std::string unit;
};
[[nodiscard]] BoxCaption CaptionOfBox(const vbf::Form& form, const vbf::Control& box);

// The quantity of a record field named by the caption of its box on the form ("" when no box of
// `boxes` shows it or the box has no caption).
[[nodiscard]] std::string BoxQuantityName(const vbf::Form& form, std::span<const FieldBox> boxes,
                                          std::string_view field, std::size_t element);

// False, after the refusal (the field's domain and why it holds; title "Kontrola hodnot"), when the
// record holds a value the calculation would refuse; true when every value lies inside its domain. The
// field is named by `name`; a field the page names not (a value it derives, not one typed in a box) is
// called one of the form's items, never by its name in the record. A value that the record
// held as it was read (`stored`, empty for a new record) stands: the page did not put it there, and
// the calculation names it with its file and record.
bool RecordInsideDomains(vbf::Host& host, const common::records::LayoutView& layout, std::span<const char> record,
                         std::span<const char> stored, const FieldQuantityName& name, char decimalSeparator);

}  // namespace pages

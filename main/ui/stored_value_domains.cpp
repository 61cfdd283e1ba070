// stored_value_domains.cpp: the domain gate of the pages' stores.
#include "main/ui/stored_value_domains.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "common/number_text.h"
#include "common/records/record_kinds.h"
#include "common/records/record_value_check.h"
#include "common/string_table.h"
#include "platform/forms/form.h"
#include "platform/forms/static_controls.h"
#include "platform/text/fixed_text.h"
#include "platform/text/utf8.h"

namespace pages {

std::optional<common::records::LayoutView> PageFileLayout(const std::filesystem::path& file, std::size_t recordLength) {
  std::string suffix = file.extension().string();
  if (suffix.size() < 2) return std::nullopt;
  suffix.erase(0, 1);
  for (char& c : suffix) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const auto fits = [recordLength](const common::records::RecordKind& k) { return k.layout.length == recordLength; };
  for (const auto& k : common::records::kTaskWideRecordKinds)
    if (k.suffix == suffix && fits(k)) return k.layout;
  // A zone's file: its letter and the zone number in two digits.
  const bool zoneFile = suffix.size() == 3 && std::isdigit(static_cast<unsigned char>(suffix[1])) &&
                        std::isdigit(static_cast<unsigned char>(suffix[2]));
  if (zoneFile)
    for (const auto& k : common::records::kZoneRecordKinds)
      if (k.suffix.size() == 1 && k.suffix[0] == suffix[0] && fits(k)) return k.layout;
  return std::nullopt;
}

namespace {

// A caption as one line without its closing colon ("Objem\r\npodzóny: " -> "Objem podzóny").
std::string CaptionLine(std::string_view caption) {
  std::string line;
  for (const char c : caption) {
    const char put = c == '\r' || c == '\n' || c == '\t' ? ' ' : c;
    if (put == ' ' && (line.empty() || line.back() == ' ')) continue;
    line += put;
  }
  while (!line.empty() && (line.back() == ':' || line.back() == ' ')) line.pop_back();
  return line;
}

constexpr vbf::Twips kTouching = 60;     // a label may reach this far into its box
constexpr vbf::Twips kUnitGap = 600;     // a unit label stands this close right of its box
constexpr std::size_t kUnitLength = 40;  // bytes: a unit ("% z celkového objemu zóny"), not a caption

vbf::Twips RightOf(const vbf::Control& c) { return c.left() + c.width(); }
vbf::Twips BottomOf(const vbf::Control& c) { return c.top() + c.height(); }

// Both stand on one row: they overlap over at least half the lower one's height.
bool OnOneRow(const vbf::Control& a, const vbf::Control& b) {
  const vbf::Twips overlap = std::min(BottomOf(a), BottomOf(b)) - std::max(a.top(), b.top());
  return overlap > 0 && overlap * 2 >= std::min(a.height(), b.height());
}

// The heading stands over the box: the box's centre lies under it.
bool Heads(const vbf::Control& heading, const vbf::Control& box) {
  const vbf::Twips centre = box.left() + box.width() / 2;
  return centre >= heading.left() && centre <= RightOf(heading);
}

bool BesideEachOther(const vbf::Control& a, const vbf::Control& b) {
  return &a != &b && a.container() == b.container() && a.tabPage() == b.tabPage();
}

// A label the page shows with a caption, beside the box (same container and tab).
const vbf::Label* ShownLabel(const vbf::Control* c, const vbf::Control& box) {
  const auto* label = dynamic_cast<const vbf::Label*>(c);
  if (label == nullptr || !label->visible() || !BesideEachOther(*label, box)) return nullptr;
  return CaptionLine(label->caption()).empty() ? nullptr : label;
}

// True when another control of the row stands between the label and the box: the label belongs to it.
bool ControlBetween(const vbf::Form& form, const vbf::Label& label, const vbf::Control& box) {
  for (const vbf::Control* c : form.controls()) {
    if (c == &label || dynamic_cast<const vbf::Label*>(c) != nullptr || !c->visible() || !BesideEachOther(*c, box))
      continue;
    if (OnOneRow(*c, box) && c->left() >= RightOf(label) - kTouching && RightOf(*c) <= box.left() + kTouching) return true;
  }
  return false;
}

// A caption names something: a mark beside a box ("!", "*") does not.
bool HasLetter(std::string_view caption) {
  for (const char c : caption)
    if (std::isalpha(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80) return true;
  return false;
}

// A short label without a closing colon: the unit of the box on its left, not the caption of the next.
bool LooksLikeUnit(std::string_view caption) {
  const std::string_view text = platform::text::trim_blanks(caption);
  return !text.empty() && text.size() <= kUnitLength && text.back() != ':';
}

// The reason as a sentence: its first letter upper case ("činitel …" -> "Činitel …").
std::string SentenceStart(std::string_view text) {
  std::size_t pos = 0;
  const auto first = platform::text::next_code_point(text, pos);
  if (!first) return std::string(text);
  std::string sentence;
  platform::text::append_utf8(sentence, platform::text::upper_code_point(*first));
  return sentence + std::string(text.substr(pos));
}

}  // namespace

std::string CaptionQuantityName(std::string_view caption, std::string_view unit) {
  std::string named = CaptionLine(caption);
  if (named.empty()) return {};
  const std::string u = CaptionLine(unit);
  if (!u.empty() && named.find(u) == std::string::npos)
    named += u.front() == '[' ? " " + u : " [" + u + "]";
  return "položky „" + named + "“";
}

std::vector<FieldBox> RecordControlBoxes(std::span<const RecordControl> table) {
  std::vector<FieldBox> boxes;
  for (const RecordControl& row : table)
    if (row.kind == RecordControlKind::Number || row.kind == RecordControlKind::NumberBlankZero)
      boxes.push_back({row.field, row.control, row.index, row.element});
  return boxes;
}

BoxCaption CaptionOfBox(const vbf::Form& form, const vbf::Control& box) {
  const vbf::Label* left = nullptr;
  const vbf::Label* above = nullptr;
  const vbf::Label* unit = nullptr;
  for (const vbf::Control* c : form.controls()) {
    const vbf::Label* label = ShownLabel(c, box);
    if (label == nullptr) continue;
    if (OnOneRow(*label, box) && label->left() < box.left() && RightOf(*label) <= box.left() + kTouching) {
      if (HasLetter(label->caption()) && (left == nullptr || RightOf(*label) > RightOf(*left))) left = label;
    } else if (OnOneRow(*label, box) && label->left() >= RightOf(box) - kTouching &&
               label->left() - RightOf(box) <= kUnitGap) {
      if (LooksLikeUnit(label->caption()) && (unit == nullptr || label->left() < unit->left())) unit = label;
    } else if (Heads(*label, box) && BottomOf(*label) <= box.top() + kTouching && HasLetter(label->caption())) {
      if (above == nullptr || BottomOf(*label) > BottomOf(*above)) above = label;
    }
  }
  if (left != nullptr && ControlBetween(form, *left, box)) left = nullptr;
  const vbf::Label* caption = left != nullptr ? left : above;
  if (caption == nullptr) return {};
  return {CaptionLine(caption->caption()), unit != nullptr ? CaptionLine(unit->caption()) : std::string()};
}

std::string BoxQuantityName(const vbf::Form& form, std::span<const FieldBox> boxes, std::string_view field,
                            std::size_t element) {
  for (const FieldBox& b : boxes) {
    if (b.field != field || (b.element >= 0 && static_cast<std::size_t>(b.element) != element)) continue;
    const vbf::Control* box = form.findControl(b.control, b.index);
    if (box == nullptr) continue;
    const BoxCaption named = CaptionOfBox(form, *box);
    if (!named.caption.empty()) return CaptionQuantityName(named.caption, named.unit);
  }
  return {};
}

// The value is not stored: the sentence of the value-limits warning, then why the domain holds (the
// warning's usual note, that the value is kept and computed with, would be untrue here).
bool RecordInsideDomains(vbf::Host& host, const common::records::LayoutView& layout, std::span<const char> record,
                         std::span<const char> stored, const FieldQuantityName& name, char decimalSeparator) {
  const auto fault = common::records::check_changed_record_values(layout, record, stored);
  if (!fault || fault->domain == nullptr) return true;
  std::string quantity = name ? name(fault->field, fault->element) : std::string();
  if (quantity.empty()) quantity = "jedné z položek formuláře";
  const std::string why = SentenceStart(fault->domain->why);
  const std::string text = common::ValueLimitsSentence(quantity, fault->domain->lowest, fault->domain->highest,
                                                       decimalSeparator) +
                           "\r\n\r\n" + why + ".";
  host.msgBox(text, vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, common::str(1602));
  return false;
}

}  // namespace pages

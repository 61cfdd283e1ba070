// unheated_space_closing.cpp: the unheated-space page's closing checks: empty forms left out, missing
// U,N,20 and orientations, a space of the same name in several zones, rows in use without a type.
#include "common/records/record_file.h"
#include "common/records/zone_record.h"
#include "main/pages/unheated/frm_filebox6.h"
#include "main/taskstore/text_helpers.h"
#include "platform/text/fixed_text.h"
#include "platform/text/utf8.h"

namespace pages {
namespace {

namespace rec = common::records;
namespace us = unheated;
using rec::UnheatedSpaceRecord;

constexpr const char* kBreak = "\r\n";

std::string Trimmed(std::string_view s) { return std::string(platform::text::trim_blanks(s)); }

std::string Key(std::string_view name) { return platform::text::to_upper(Trimmed(name)); }

bool Included(const UnheatedSpaceRecord& r) { return rec::is_space_in_use(r); }

// The pass-3 groups: in-use and name fields, middle and closing texts.
struct UntypedGroup {
  std::string_view inUse, name;
  int middle, closing;
};
constexpr UntypedGroup kUntyped[] = {{"GlazedInUse_i", "GlazedName_i", 17471, 17472},
                                     {"OpaqueInUse_i", "OpaqueName_i", 17473, 17474},
                                     {"GlazedInUse_e", "GlazedName_e", 17475, 17472},
                                     {"OpaqueInUse_e", "OpaqueName_e", 17476, 17474}};

}  // namespace

bool frmFilebox6::askYesNo(const std::string& message, vbf::MsgIcon icon, const std::string& title) {
  host().beep();
  return host().msgBox(message, vbf::MsgButtons::YesNo, icon, title) == vbf::MsgResult::Yes;
}

bool frmFilebox6::CloseChecks() {
  // A form the store refuses keeps the page open on it, unless the user ends the entry anyway.
  if (!StoreBeforeClosing()) return false;
  const bool ask = services().shell.options.CheckFormsOnClose;
  const int32_t count = FormCount();
  const auto read = [this](int32_t i) -> std::optional<UnheatedSpaceRecord> {
    setHourglass(true);
    const auto bytes = ReadForm(i);
    setHourglass(false);
    if (!bytes) return std::nullopt;
    return UnheatedSpaceRecord::from_bytes(*bytes);
  };
  // Pass 1: empty forms, required U and orientations.
  for (int32_t i = 1; i <= count; ++i) {
    auto r = read(i);
    if (!r || !Included(*r)) continue;
    if (rec::is_form_empty(*r)) {
      const std::string form = std::to_string(i);
      if (ask && !askYesNo(text(790) + form + text(791) + kBreak + text(792) + kBreak + kBreak + text(793) + kBreak +
                               kBreak + text(794),
                           vbf::MsgIcon::Exclamation, text(28)))
        return false;
      r->set_f32("SpaceInUse", 0.0f);
      (void)pageFile()->write(static_cast<std::size_t>(i), r->bytes());
      ShowCurrentFormAfterClosingStep(kShowOnLoad);
      continue;
    }
    bool stop = false;
    if (!checkRequirementsAndOrientation(i, *r, stop) || stop) return false;
  }
  // Pass 2: the same space next to several zones.
  bool cancel = false;
  for (int32_t i = 1; i <= count; ++i) {
    const auto r = read(i);
    if (!r || !Included(*r) || rec::is_form_empty(*r) || r->i16("CalcMethod") != 1) continue;
    askSameSpaceInOtherZones(i, *r, cancel);
  }
  // Pass 3: rows in use without a type.
  for (int32_t i = 1; i <= count; ++i) {
    auto r = read(i);
    if (!r || !Included(*r) || rec::is_form_empty(*r)) continue;
    if (!dropUntypedRows(i, *r)) return false;
  }
  return !cancel;
}

bool frmFilebox6::checkRequirementsAndOrientation(int32_t i, const UnheatedSpaceRecord& r, bool& stop) {
  if (!services().shell.options.CheckFormsOnClose || context_.calculationType == 1 || context_.calculationType == 2)
    return true;
  const std::string form = std::to_string(i);
  const int method = r.i16("CalcMethod");
  const std::string tail = std::string(kBreak) + kBreak + text(8349) + kBreak + kBreak + text(794);
  if (method != 0) {
    for (const auto& [inUse, un20] : {std::pair{"OpaqueInUse_i", "OpaqueUN20_i"}, std::pair{"GlazedInUse_i", "GlazedUN20_i"}})
      for (std::size_t k = 0; k < us::kItems; ++k)
        if (us::Slot(inUse, k).number(r.bytes()) == 1 && !(us::Slot(un20, k).number(r.bytes()) > 0) &&
            !askYesNo(text(8347) + form + text(8348) + std::to_string(k + 1) + "." + tail, vbf::MsgIcon::Exclamation,
                      text(28)))
          return false;
  } else if (!(r.f32("ApproxUN20") > 0) &&
             !askYesNo(text(8347) + form + text(8350) + tail, vbf::MsgIcon::Exclamation, text(28))) {
    return false;
  }
  if (method != 1) return true;
  const auto warn = [&](int textId, std::size_t k) {
    host().beep();
    (void)host().msgBox(text(8347) + form + " " + text(textId) + std::to_string(k + 1) + "." + kBreak + kBreak +
                            text(16899) + kBreak + kBreak + text(20079),
                        vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, text(28));
    stop = true;
  };
  for (std::size_t k = 0; k < us::kItems; ++k) {
    if (r.i16("OpaqueInUse_e", k) == 1 && r.f32("OpaqueAbsorptance_e", k) > 0 && r.i16("OpaqueOrientation_e", k) == 9) {
      warn(16911, k);
      return false;
    }
    if (r.i16("GlazedInUse_e", k) == 1 && r.i16("GlazedOrientation_e", k) == 9) {
      warn(16912, k);
      return false;
    }
  }
  return true;
}

void frmFilebox6::askSameSpaceInOtherZones(int32_t, const UnheatedSpaceRecord& r, bool& cancel) {
  const std::string key = Key(r.text("SpaceName"));
  int n = 0;
  std::string zones;
  setHourglass(true);
  for (int32_t j = 1; j <= FormCount(); ++j) {
    const auto bytes = ReadForm(j);
    if (!bytes) continue;
    const auto other = UnheatedSpaceRecord::from_bytes(*bytes);
    if (!Included(other) || other.i16("CalcMethod") != 1 || Key(other.text("SpaceName")) != key) continue;
    zones += (++n == 1 ? "" : ", ") + std::to_string(zone_);
  }
  setHourglass(false);
  const auto zoneRecords = rec::read_records<rec::ZoneRecordLayout>(context_.taskBase + "DT2");
  const int zoneCount = zoneRecords ? static_cast<int>(zoneRecords->size()) : 0;
  const std::string own = context_.zonePage != nullptr ? context_.zonePage->txtFN() : std::string();
  n += taskstore::FindUnheatedSpaceInOtherZones(host(), context_.taskBase, zoneCount, own, r.text("SpaceName"), zones);
  if (n <= 1) return;
  const std::string message = text(9742) + " " + key + " " + text(9743) + " " + std::to_string(n) + " " + text(9744) +
                              zones + ")." + kBreak + text(9745) + kBreak + kBreak + text(794);
  if (!askYesNo(message, vbf::MsgIcon::Question, text(9747))) cancel = true;
}

bool frmFilebox6::dropUntypedRows(int32_t i, UnheatedSpaceRecord& r) {
  for (const UntypedGroup& g : kUntyped)
    for (std::size_t k = 0; k < us::kItems; ++k) {
      if (us::Slot(g.inUse, k).number(r.bytes()) != 1 || !Trimmed(us::Slot(g.name, k).text(r.bytes())).empty()) continue;
      const std::string message = text(17470) + " " + std::to_string(i) + " " + text(g.middle) + " " +
                                  std::to_string(k + 1) + " " + text(g.closing) + kBreak + text(17426) + kBreak +
                                  kBreak + text(17427);
      if (askYesNo(message, vbf::MsgIcon::Exclamation, text(28))) return false;
      us::Slot(g.inUse, k).setNumber(r.mutable_bytes(), 0);
      (void)pageFile()->write(static_cast<std::size_t>(i), r.bytes());
      ShowCurrentFormAfterClosingStep(kShowOnLoad);
    }
  return true;
}

}  // namespace pages

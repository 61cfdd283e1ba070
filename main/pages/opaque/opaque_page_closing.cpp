// opaque_page_closing.cpp: the opaque page's checks when it closes. Included constructions without a
// type, empty ones, ones without U,N,20, without an orientation or without an area are asked about (or,
// with the closing checks off, quietly taken out of the calculation); nothing is ever deleted.
#include "common/string_table.h"
#include "main/pages/opaque/frm_filebox3.h"
#include "platform/forms/runtime.h"
#include "platform/text/fixed_text.h"

namespace pages {
namespace {

using common::records::OpaqueRecord;
using common::str;

constexpr const char* kCrLf = "\r\n";

}  // namespace

bool frmFilebox3::CloseChecks() {
  // A form the store refuses keeps the page open on it, unless the user ends the entry anyway.
  if (!StoreBeforeClosing()) return false;
  return checkStoredForms(false) && checkStoredForms(true);
}

bool frmFilebox3::checkStoredForms(bool secondPass) {
  vbf::Host& host = runtime().host();
  const bool ask_checks = services().shell.options.CheckFormsOnClose;
  const auto ask = [&host](const std::string& text) {
    host.beep();
    return host.msgBox(text, vbf::MsgButtons::YesNo, vbf::MsgIcon::Exclamation, str(28)) == vbf::MsgResult::Yes;
  };
  // Takes form n out of the calculation and shows the current form again.
  const auto exclude = [this](int32_t n, OpaqueRecord r) {
    r.set_i16("IncludeInCalculation", 0);
    (void)pageFile()->write(static_cast<std::size_t>(n), r.bytes());
    ShowCurrentFormAfterClosingStep(0);
  };
  for (int32_t n = 1; n <= FormCount(); ++n) {
    setHourglass(true);
    const auto bytes = ReadForm(n);
    setHourglass(false);
    if (!bytes) continue;
    const auto r = OpaqueRecord::from_bytes(*bytes);
    if (r.i16("IncludeInCalculation") != 1) continue;
    const std::string number = std::to_string(n);
    const bool empty = common::records::is_form_empty(r);
    const float net = r.f32("NetSurface");
    if (!secondPass) {
      if (!empty && platform::text::trim_blanks(r.text("TypeName")).empty()) {
        if (ask(str(1502) + " " + number + " " +
                "není vybrána skladba, takže součinitel prostupu tepla této konstrukce je nulový." + kCrLf +
                str(17426) + kCrLf + kCrLf + str(17427)))
          return false;
        exclude(n, r);
      } else if (empty) {
        if (ask_checks && !ask(str(790) + number + str(791) + kCrLf + str(792) + kCrLf + kCrLf + str(793) + kCrLf +
                               kCrLf + str(794)))
          return false;
        exclude(n, r);
      }
      continue;
    }
    if (context_.calculationType != 1 && context_.calculationType != 2 && !(r.f32("RequiredUN20") > 0) &&
        ask_checks &&
        !ask("Pro konstrukci na formuláři č. " + number + str(8350) + kCrLf + kCrLf + str(8349) + kCrLf + kCrLf +
             str(794)))
      return false;
    if (net > 0 && r.i16("Orientation") == 9) {
      host.beep();
      host.msgBox("Pro konstrukci na formuláři č. " + number + " není zadána orientace." + kCrLf + kCrLf + str(16899) +
                      kCrLf + kCrLf + str(20079),
                  vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, str(28));
      return false;
    }
    if (!(net > 0)) {
      if (ask_checks && !ask(str(1502) + number + " " + "je zadána nulová plocha konstrukce." + kCrLf + kCrLf +
                             str(17487) + kCrLf + kCrLf + str(794)))
        return false;
      exclude(n, r);
    }
  }
  return true;
}

}  // namespace pages

// windows_page_closing.cpp: the windows page's life: loading the zone's file of openings named by the
// zone page, the closing checks of every form, the update of the zone's opaque constructions that list
// the openings, and unloading.
#include <cstdlib>

#include "common/records/record_file.h"
#include "common/records/task_record.h"
#include "common/records/zone_record.h"
#include "common/records/zone_file_name.h"
#include "common/string_table.h"
#include "main/pages/windows/frm_filebox4.h"
#include "main/pages/windows/opening_placement.h"
#include "main/taskstore/task_file.h"
#include "platform/forms/runtime.h"
#include "platform/text/fixed_text.h"

namespace pages {
namespace {

namespace rec = common::records;
using common::str;

// The handlers set in wireLifecycle carry the page from Load through QueryUnload to Unload. Load
// collects the task and zone values first and then opens the file of openings. QueryUnload runs
// ClosePage, which stores the form, checks the stored forms and updates the opaque constructions;
// a false from any of these steps cancels the unload. Unload writes what is left, closes the file
// and returns the opening id counter to the zone page.
constexpr const char* kCrLf = "\r\n";

}  // namespace

void frmFilebox4::wireLifecycle() {
  Load += [this] {
    FitMarksToScreen(runtime().host().screen().dpi);
    // Set while the controls are being filled. The early return below leaves it set, and Activate
    // clears it as well.
    showing_ = true;
    LoadPageWidth();
    const std::string file = context_.zonePage != nullptr ? context_.zonePage->txtFN() : std::string();
    // The zone number is the last two characters of the file name: "O01" gives 1. A shorter name,
    // or one whose ending does not start with a number, gives 0, which the range test below turns
    // away.
    zone_ = static_cast<int16_t>(file.size() >= 2 ? std::atoi(file.substr(file.size() - 2).c_str()) : 0);
    setCaption(str(1191) + std::to_string(zone_) + str(1227));
    if (const auto tasks = rec::read_records<rec::TaskRecordLayout>(context_.taskBase + "DT1"); tasks && !tasks->empty()) {
      taskCalculationType_ = tasks->front().i16("TypVypoctu");
      requirementLevel_ = tasks->front().i16("Uroven");
    }
    requirement.calculationType = taskCalculationType_;
    // Zones count from 1 and records from 0, so zone 1 reads element 0. A zone outside the list
    // leaves the stored temperature unchanged.
    if (const auto zones = rec::read_records<rec::ZoneRecordLayout>(context_.taskBase + "DT2");
        zones && zone_ >= 1 && zone_ <= static_cast<int>(zones->size()))
      storedDesignTemperature_ = (*zones)[static_cast<std::size_t>(zone_ - 1)].f32("Tim");
    // The task window's counter, or the largest id of the task's files when that is higher.
    const float given = context_.zonePage != nullptr ? context_.zonePage->lastOpeningId() : 0.0f;
    // With 2 from the zone page and 5 in the files the counter becomes 5, so it never starts below
    // an id already stored.
    lastOpeningId_ = std::max(given, taskstore::GetMaxOpeningId(context_.taskBase + "kux"));
    if (!OpenPageFile(file)) return;
    LoadWindowTypes();
    InitFormFile();
    EnableJunctionFields(context_.junctionInput);
    LoadPageGeometry();
    showing_ = false;
  };
  Activate += [this] { showing_ = false; };
  Resize += [this] { LayoutPageWindow(); };
  QueryUnload += [this](bool& cancel) {
    if (pageFile() != nullptr && !ClosePage()) cancel = true;
  };
  Unload += [this] {
    if (pageFile() == nullptr) return;
    // Must come before ClosePageFile, while the file can still take the form. It is left out when
    // the user has chosen to end the entry unstored.
    if (!closingUnstored()) StoreCurrentForm();
    SavePageGeometry();
    ClosePageFile();
    if (context_.zonePage != nullptr) context_.zonePage->setLastOpeningId(lastOpeningId_);
  };
}

// Excludes form i from the calculation and shows the current form again.
static void ExcludeForm(frmFilebox4& page, int32_t i, rec::TransparentRecord r) {
  // r is a copy: the flag changes here and in the file, while the caller's record keeps its old
  // value.
  r.set_i16("IncludeInCalculation", 0);
  if (PageRecordFile* file = page.pageFile()) (void)file->write(static_cast<std::size_t>(i), r.bytes());
  page.ShowCurrentFormAfterClosingStep(kShowOnLoad);
}

bool frmFilebox4::checkForms() {
  vbf::Host& host = runtime().host();
  // With the option off, empty forms and forms without an area are excluded without a question,
  // and a missing requirement value passes. The questions on a missing window type and a missing
  // orientation appear regardless.
  const bool check = services().shell.options.CheckFormsOnClose;
  const auto ask = [&host](const std::string& text, vbf::MsgButtons buttons) {
    host.beep();
    return host.msgBox(text, buttons, vbf::MsgIcon::Exclamation, str(28));
  };
  // Reads from the file on each call, so the second pass sees the exclusions written by the first.
  const auto record = [this](int32_t i) -> std::optional<rec::TransparentRecord> {
    setHourglass(true);
    const auto bytes = ReadForm(i);
    setHourglass(false);
    if (!bytes) return std::nullopt;
    return rec::TransparentRecord::from_bytes(*bytes);
  };
  for (int32_t i = 1; i <= FormCount(); ++i) {
    const auto r = record(i);
    if (!r || r->i16("IncludeInCalculation") != 1) continue;
    const std::string n = std::to_string(i);
    if (!rec::is_form_empty(*r) && platform::text::trim_blanks(r->text("WindowTypeName")).empty()) {
      // Here Yes means going back to the page and any other answer excludes the form; in the other
      // questions of this method Yes means going on.
      if (ask(str(17480) + " " + n + " " + str(17494) + kCrLf + str(17426) + kCrLf + kCrLf + str(17427),
              vbf::MsgButtons::YesNo) == vbf::MsgResult::Yes)
        return false;
      ExcludeForm(*this, i, *r);
    } else if (rec::is_form_empty(*r)) {
      if (check && ask(str(790) + n + str(791) + kCrLf + str(792) + kCrLf + kCrLf + str(793) + kCrLf + kCrLf + str(794),
                       vbf::MsgButtons::YesNo) != vbf::MsgResult::Yes)
        return false;
      ExcludeForm(*this, i, *r);
    }
  }
  // The second pass checks the values of the forms still included; those excluded above are
  // skipped by their flag.
  for (int32_t i = 1; i <= FormCount(); ++i) {
    const auto r = record(i);
    if (!r || r->i16("IncludeInCalculation") != 1) continue;
    const std::string n = std::to_string(i);
    // Calculation types 1 and 2 need no requirement value. Going on without one leaves the form
    // included, unlike the other accepted gaps.
    if (taskCalculationType_ != 1 && taskCalculationType_ != 2 && !(r->f32("RequiredU20") > 0) && check &&
        ask(str(8347) + n + str(8350) + kCrLf + kCrLf + str(8349) + kCrLf + kCrLf + str(794), vbf::MsgButtons::YesNo) !=
            vbf::MsgResult::Yes)
      return false;
    // A width of 1.2, a height of 1.5 and a count of 2 pass; a zero in any of them leads to the
    // exclusion below.
    if (r->f32("Width") * r->f32("Height") > 0 && r->i16("WindowCount") > 0) {
      // Value 9 or a negative one stops the closing with a plain message: there is no answer that
      // goes on or excludes the form.
      if (const int o = r->i16("Orientation"); o == 9 || o < 0) {  // no orientation chosen
        (void)ask(str(8347) + n + " " + str(16898) + kCrLf + kCrLf + str(16899) + kCrLf + kCrLf + str(20079),
                  vbf::MsgButtons::OK);
        return false;
      }
    } else {
      if (check && ask(str(8347) + n + " " + str(15238) + kCrLf + kCrLf + str(15239) + kCrLf + kCrLf + str(794),
                       vbf::MsgButtons::YesNo) != vbf::MsgResult::Yes)
        return false;
      ExcludeForm(*this, i, *r);
    }
  }
  return true;
}

bool frmFilebox4::ClosePage() {
  // A form the store refuses keeps the page open on it, unless the user ends the entry anyway.
  if (!StoreBeforeClosing()) return false;
  if (!checkForms()) return false;
  setHourglass(true);
  // Collected only after the checks, so the records carry the exclusion flags just written. Forms
  // that cannot be read are left out.
  std::vector<rec::TransparentRecord> openings;
  for (int32_t i = 1; i <= FormCount(); ++i)
    if (const auto bytes = ReadForm(i)) openings.push_back(rec::TransparentRecord::from_bytes(*bytes));
  vbf::Host& host = runtime().host();
  // The callback only asks the question and reports whether the answer was Yes; the result of
  // UpdateOpaqueConstructions decides whether the page closes.
  const bool closes = windows::UpdateOpaqueConstructions(opaqueFile(), openings, [&host] {
    host.beep();
    return host.msgBox(str(17217) + kCrLf + kCrLf + str(17089) + kCrLf + kCrLf + str(821), vbf::MsgButtons::YesNo,
                       vbf::MsgIcon::Critical, str(17218)) == vbf::MsgResult::Yes;
  });
  setHourglass(false);
  return closes;
}

}  // namespace pages

// opaque_page_tools.cpp: the opaque page's tools: the auxiliary calculation of the focused field (the
// area calculator for the net and gross areas, the required-U dialog for the three requirement values),
// the options, and the construction-type page opened from the type's tool bar.
#include <algorithm>

#include "common/number_mask.h"
#include "common/number_text.h"
#include "common/string_table.h"
#include "main/calculators/area_request.h"
#include "main/calculators/required_u_request.h"
#include "main/calculators/reductionfactor/frm_calc_b.h"
#include "main/shell/page_options.h"
#include "main/taskstore/text_helpers.h"
#include "main/ui/number_pattern.h"
#include "main/ui/open_registered_page.h"
#include "main/ui/solar_page_fields.h"
#include "main/pages/opaque/frm_filebox3.h"
#include "main/pages/opaque/opaque_openings.h"
#include "main/pages/openings/frm_extract.h"
#include "main/pages/openings/frm_filebox4_redux.h"
#include "main/pages/openings/frm_select_win_id.h"
#include "common/records/transparent_record.h"
#include "main/shell/window_placement.h"
#include "main/shell/options_dialog.h"
#include "platform/forms/runtime.h"
#include "platform/text/fixed_text.h"

namespace pages {
namespace {

constexpr const char* kOldOpeningFormat =
    "Data popisující okenní konstrukce jsou uložena ve starém, již nepodporovaném formátu. Tuto funkci nelze proto "
    "použít. Data lze do nového formátu převést snadno jejich pouhým otevřením a uzavřením (s pomocí tlačítka 'Okna' "
    "na formuláři pro zadání popisu zóny).";

}  // namespace

void frmFilebox3::wireTools() {
  vbf::ControlArray<vbf::Menu>& items = skeleton().mnuPomuckyItem;
  (void)skeleton().addToolsItem(3, common::str(681), "{F2}");
  skeleton().addToolsSeparators({6});
  (void)skeleton().addToolsItem(7, common::str(683));
  items[3].setEnabled(false);  // offered only while a box it serves has the focus
  items[3].Click += [this] { AuxiliaryCalculation(); };
  items[7].Click += [this] {
    // The default of new constructions is not changed from here.
    shell::ShowPageOptions(runtime(), services().shell, {.openings = false, .walls = true});
  };
}

void frmFilebox3::AuxiliaryCalculation() {
  const vbf::Control* focused = activeControl();
  if (focused == &txtA) ShowNetSurfaceAid();
  if (focused == &txtHrPlocha) ShowGrossSurfaceAid();
  if (focused == &txtB1) ShowFactorBAid();
  if (focused == &txtUN || focused == &txtUrq || focused == &txtUrc) OpenRequirementAid();
}

void frmFilebox3::ShowNetSurfaceAid() { ShowSurfaceAid(txtA); }

void frmFilebox3::ShowGrossSurfaceAid() { ShowSurfaceAid(txtHrPlocha); }

void frmFilebox3::ShowSurfaceAid(vbf::TextBox& box) {
  if (const auto area = calculators::AskArea(runtime(), services().decimalSeparator(), services().shell.placement()))
    box.setText(*area);
}

void frmFilebox3::ShowFactorBAid() {
  const char sep = services().decimalSeparator();
  const auto b = calculators::AskConstructionReductionFactor(
      runtime(), sep, taskstore::GetDesignOutdoorTemperature(runtime().host(), context_.taskBase),
      zoneTemperatureText(), services().shell);
  if (b) txtB1.setText(calculators::ReductionFactorFieldText(*b, sep));
}

void frmFilebox3::OpenRequirementAid() {
  const char sep = services().decimalSeparator();
  // The zone page's temperature as it stands there: an empty box presets 0,0.
  const double interior = context_.zonePage != nullptr
                              ? common::TextToNumber(context_.zonePage->txtNum(0), sep)
                              : zoneTemperature();
  // A code the window's own set does not hold (IndivInput among them) opens it on its first entry.
  const auto answer = calculators::AskRequiredUOfEdition(runtime(), sep, services().shell.IsCzechVariant,
                                                         cmbTyp_KOD.text(), static_cast<float>(interior),
                                                         services().shell, 0);
  if (!answer) return;
  txtUN.setText(fixed(common::TextToNumber(answer->un20, sep)));
  txtUrq.setText(fixed(common::TextToNumber(answer->urq, sep)));
  txtUrc.setText(fixed(common::TextToNumber(answer->urec, sep)));
}

// The type page opens on the construction's type; afterwards the construction takes its type again by
// the name it had, else by the name the file now holds (the type page carries renames into it), and
// without either it ends without a type. When the type file cannot be opened (or no type page is part
// of the program) the type page is not shown and the construction stays as stored.
void frmFilebox3::EditConstructionTypes() {
  if (!StoreCurrentForm()) return;
  const std::string remembered(platform::text::trim_blanks(txtJmeno.text()));
  const bool typed = txtJmeno.listIndex() >= 0;
  if (context_.openers == nullptr) return;
  PageHandOver type;
  type.typeName = remembered;
  if (const int k = opaque::FindConstructionTypeIndex(types_, remembered); k >= 0)
    type.typeNumber = types_[static_cast<std::size_t>(k)].record;
  if (!OpenRegisteredPage(runtime(), services(), *context_.openers, context_.taskBase, "frmFilebox22", type))
    return;
  loadConstructionTypes();
  ShowCurrentForm(kShowAfterEdit);
  int index = opaque::FindConstructionTypeIndex(types_, remembered);
  if (index < 0) index = opaque::FindConstructionTypeIndex(types_, txtJmeno.text());
  if (index != txtJmeno.listIndex()) SelectChoice(txtJmeno, index);
  else if (index < 0 && typed) ChooseConstructionType(-1);  // its type is gone: so are the type's values
  if (!StoreCurrentForm()) return;  // the type's values stay shown, to be corrected
  ShowCurrentForm(kShowAfterEdit);
  RefreshFormList();
}

void frmFilebox3::EditOpenings() {
  if (!StoreCurrentForm()) return;
  openings::SelectWinIdRequest request;
  request.openingFile = OpeningFile();
  request.orientation = cmbOrient.listIndex();
  request.newOpening = [this](int orientation) { return AddNewOpening(orientation); };
  setMousePointer(vbf::kHourglassPointer);  // a zone may hold many constructions
  for (int32_t n = 1; n <= FormCount(); ++n) {
    const auto bytes = ReadForm(n);
    if (!bytes) continue;
    const auto ids = common::records::placed_opening_numbers(common::records::OpaqueRecord::from_bytes(*bytes));
    auto& target = n == CurrentForm() ? request.usedIds : request.forbiddenIds;
    target.insert(target.end(), ids.begin(), ids.end());
  }
  setMousePointer(0);
  std::error_code ec;
  const auto size = std::filesystem::file_size(request.openingFile, ec);
  if (!ec && size % common::records::TransparentRecordLayout::kLength != 0) {
    runtime().host().beep();
    runtime().host().msgBox(kOldOpeningFormat, vbf::MsgButtons::OK, vbf::MsgIcon::Critical, common::str(28));
    return;
  }
  openings::frmSelectWinID dialog(runtime(), services(), std::move(request));
  shell::RestoreFormPosition(dialog, "frmSelectWinID", services().shell.placement());
  dialog.show(true);
  if (const auto chosen = dialog.chosenIds()) {
    cmbCislaOken.clear();
    for (float id : *chosen) cmbCislaOken.addItem(opaque::OpeningIdText(id, services().decimalSeparator()));
    RebuildOpeningList();
    ComputeNetSurface();
  }
  (void)shell::SaveFormPosition(services().shell.store, dialog, "frmSelectWinID");  // where it is placed next time
  if (dialog.loaded()) (void)dialog.unload();
  RefreshSelectedListRow();
}

void frmFilebox3::SubtractOpenings() {
  const std::filesystem::path file = OpeningFile();
  vbf::Host& host = runtime().host();
  std::error_code ec;
  const bool exists = std::filesystem::is_regular_file(file, ec);
  const auto size = exists ? std::filesystem::file_size(file, ec) : 0;
  if (!exists || ec || size % common::records::TransparentRecordLayout::kLength != 0) {
    host.beep();
    host.msgBox(exists ? kOldOpeningFormat
                       : "Data popisující okenní konstrukce nejsou zatím zadána. Tuto funkci nelze proto použít.",
                vbf::MsgButtons::OK, vbf::MsgIcon::Critical, common::str(28));
  } else {
    openings::frmExtract dialog(runtime(), services().decimalSeparator(), file);
    shell::RestoreFormPosition(dialog, "frmExtract", services().shell.placement());
    dialog.txtNumber.setText(txtA.text());
    dialog.show(true);
    if (const auto area = dialog.result()) txtA.setText(*area);
    (void)shell::SaveFormPosition(services().shell.store, dialog, "frmExtract");  // where it is placed next time
    if (dialog.loaded()) (void)dialog.unload();
  }
  if (txtA.enabled()) (void)txtA.setFocus();
}

bool frmFilebox3::AddNewOpening(int orientation) {
  // The task's counter (the zone page's) and the largest id in the task's files: the new id is unique
  // even when another page raised only one of them.
  if (lastOpeningId_ < 0) lastOpeningId_ = openings::LargestOpeningId(context_.taskBase);
  if (context_.zonePage != nullptr) lastOpeningId_ = std::max(lastOpeningId_, context_.zonePage->lastOpeningId());
  openings::NewOpeningRequest request{OpeningFile(), context_.taskBase, orientation, context_.calculationType,
                                      &lastOpeningId_, static_cast<float>(zoneTemperature())};
  request.zoneTemperatureText = zoneTemperatureText();
  // Opened from the task window the zone page is not there to ask: the zone's stored option decides.
  request.junctionInput = context_.junctionInput;
  if (context_.zonePage != nullptr)
    request.junctionInput = context_.zonePage->chkUmoznitZadaniPsi().value_or(context_.junctionInput);
  request.shading = context_.openingShading;
  if (context_.openers != nullptr)
    request.openWindowTypePage = [this](int32_t typeNumber) {
      PageHandOver to_type;
      to_type.typeNumber = typeNumber;
      return OpenRegisteredPage(runtime(), services(), *context_.openers, context_.taskBase, "frmFilebox23",
                                to_type);
    };
  openings::frmFilebox4_redux page(runtime(), services(), std::move(request));
  shell::RestoreFormPosition(page, "FB4_redux", services().shell.placement());
  page.show(true);
  const bool kept = page.kept();
  if (page.loaded()) (void)page.unload();
  // A discarded opening's id stays used up, as the page took it from the task's counter.
  if (context_.zonePage != nullptr) context_.zonePage->setLastOpeningId(lastOpeningId_);
  return kept;
}

void frmFilebox3::ShowTemperedSpaceNote() {
  runtime().host().msgBox(
      "Konstrukce z temperovaného prostoru k exteriéru či k zemině nemohou být zadány jako obalové konstrukce "
      "vytápěných/chlazených zón.\r\nV obálce vytápěné zóny mohou být pouze standardní konstrukce mezi vytápěným "
      "prostorem a venkovním vzduchem, zeminou či nevytápěným prostorem.\r\n\r\nVyberte prosím jinou konstrukci.",
      vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, "Upozornění na chybné zadání typu konstrukce");
}

}  // namespace pages

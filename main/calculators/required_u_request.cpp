/*
 * Opens the required-U window of the 2011 or 2022 edition for a construction and turns its labels
 * into an answer. The entry functions trim the code, refuse the cold store where a code is given,
 * and choose the edition and the texts to preset. All of them end in ShowRequiredU, which runs the
 * window from restored position to unload. An empty optional covers a refusal as well as Storno
 * and the close box, so callers can't tell these apart.
 */
#include "main/calculators/required_u_request.h"

#include "common/number_mask.h"
#include "common/number_text.h"
#include "common/string_table.h"
#include "main/calculators/frm_urq_urc.h"
#include "main/shell/shell_state.h"
#include "main/shell/window_placement.h"
#include "platform/host/host.h"
#include "platform/text/fixed_text.h"

namespace calculators {
namespace {

// The two editions number their lists differently, so an index from one must not be used with the
// other.
constexpr int kCurtainWallKind = 20;      // "lehký obvodový plášť" of the 2011 list
constexpr int kCurtainWallKind2022 = 9;   // the same kind in the 2022 list

void RefuseColdStore(vbf::Runtime& rt, const std::string& message) {
  rt.host().beep();
  rt.host().msgBox(message, vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, common::str(28));
}

// The window of one edition on the kind `kind` gives for the code (`fallback_kind` when it gives none).
template <class Dialog>
std::optional<RequiredUAnswer> ShowRequiredU(vbf::Runtime& rt, char separator, bool czech, const char* key,
                                             std::optional<RequiredUKind> kind, const std::string& interior_design,
                                             const std::string& interior, shell::ShellState& state,
                                             int fallback_kind, const std::string* glazed_share = nullptr,
                                             bool user_chooses_unknown = false) {
  // The dialog lives only for this call: everything the caller needs is copied into the answer
  // before it is unloaded.
  Dialog dialog(rt, separator, czech);
  dialog.shellState = &state;
  shell::RestoreFormPosition(dialog, key, state.placement());
  // The position is saved on Unload, so it is kept after Storno too. The handler refers to the
  // local dialog and to `state`, and both must outlive the unload.
  dialog.Unload += [&dialog, &state, key] { (void)shell::SaveFormPosition(state.store, dialog, key); };
  const RequiredUKind chosen = kind.value_or(RequiredUKind{fallback_kind, -1});
  // The kind is set before its option, since choosing a kind can change which options are enabled.
  // An option of -1 means the kind presets none.
  dialog.cmbTyp.setListIndex(chosen.position);
  if (chosen.option >= 0) dialog.optE3[chosen.option].setValue(true);
  // This tests `kind`, not `chosen`, because `chosen` already holds the fallback and no longer
  // shows that the code was unknown.
  if (!kind && user_chooses_unknown) {
    // No kind for the code: the user picks it in the list, which is marked for that.
    dialog.cmbTyp.setEnabled(true);
    dialog.Shape5.setVisible(true);
  }
  // Only the curtain wall request passes a share; for the others the field keeps what the window
  // put there.
  if (glazed_share != nullptr) dialog.txtFw.setText(*glazed_share);
  dialog.txtTiM.setText(interior_design);
  dialog.txtTi.setText(interior);
  dialog.show(true);
  // Stays empty if the form was unloaded while it was shown, or if lblUdop holds the cancel mark.
  // Otherwise the answer also carries the prevailing temperature as the user left it, not the one
  // preset above.
  std::optional<RequiredUAnswer> answer;
  // Storno and the close box leave "-100".
  if (dialog.loaded() && platform::text::trim_blanks(dialog.lblUdop.caption()) != "-100")
    answer = RequiredUAnswer{dialog.lblUN20.caption(), dialog.lblUpoz.caption(), dialog.lblUdop.caption(),
                             static_cast<float>(common::TextToNumber(dialog.txtTiM.text(), separator))};
  // Unloading must follow the reading of the labels, and it also triggers the saving of the
  // position. The check avoids a second unload of a form that is already gone.
  if (dialog.loaded()) (void)dialog.unload();
  return answer;
}

std::optional<RequiredUAnswer> ShowRequiredU2011(vbf::Runtime& rt, char separator, bool czech, std::string_view code,
                                                 const std::string& interior_design, const std::string& interior,
                                                 shell::ShellState& state, int fallback_kind) {
  return ShowRequiredU<frmUrq_Urc>(rt, separator, czech, "frmUrq_Urc", RequiredUKindOf2011(code), interior_design,
                                   interior, state, fallback_kind);
}

}  // namespace

std::optional<RequiredUAnswer> AskRequiredU2011(vbf::Runtime& rt, char separator, bool czech, std::string_view code,
                                                float theta, shell::ShellState& state, int fallback_kind) {
  const std::string_view trimmed = platform::text::trim_blanks(code);
  // The cold store is turned away before any window is built, so nothing is restored or saved for
  // it.
  if (trimmed == "CoolCham11") {
    RefuseColdStore(rt, common::str(17537) + "\r\n\r\n" + common::str(17538));
    return std::nullopt;
  }
  // One number fills both temperature fields, with one decimal: 20 becomes "20,0" under a decimal
  // comma.
  const std::string temperature = common::FormatNumberMask(theta, "#0.0", separator);
  return ShowRequiredU2011(rt, separator, czech, trimmed, temperature, temperature, state, fallback_kind);
}

std::optional<RequiredUAnswer> AskRequiredUOfEdition(vbf::Runtime& rt, char separator, bool czech,
                                                     std::string_view code, float theta, shell::ShellState& state,
                                                     int fallback_kind, std::string_view edition) {
  // Any edition other than "2022", an empty one included, gets the 2011 window. That path does its
  // own trimming and cold store check.
  if (platform::text::trim_blanks(edition) != "2022")
    return AskRequiredU2011(rt, separator, czech, code, theta, state, fallback_kind);
  const std::string_view trimmed = platform::text::trim_blanks(code);
  if (trimmed == "CoolCham11") {
    RefuseColdStore(rt, common::str(17537) + "\r\n\r\n" + common::str(17538));
    return std::nullopt;
  }
  const std::string temperature = common::FormatNumberMask(theta, "#0.0", separator);
  return ShowRequiredU<frmUrq_Urc_22>(rt, separator, czech, "frmUrq_Urc_22", RequiredUKindOf2022(trimmed), temperature,
                                      temperature, state, fallback_kind);
}

// Unlike AskRequiredU2011 it takes the temperatures as ready texts, which may differ from each
// other, and its refusal shows a single message.
std::optional<RequiredUAnswer> AskTypeRequiredU2011(vbf::Runtime& rt, char separator, bool czech,
                                                    std::string_view code, const std::string& interior_design,
                                                    const std::string& interior, shell::ShellState& state,
                                                    int fallback_kind) {
  const std::string_view trimmed = platform::text::trim_blanks(code);
  if (trimmed == "CoolCham11") {
    RefuseColdStore(rt, common::str(17537));
    return std::nullopt;
  }
  return ShowRequiredU2011(rt, separator, czech, trimmed, interior_design, interior, state, fallback_kind);
}

std::optional<RequiredUAnswer> AskTypeRequiredUOfEdition(vbf::Runtime& rt, char separator, bool czech,
                                                         std::string_view code, const std::string& shown,
                                                         shell::ShellState& state, std::string_view edition) {
  const std::string_view trimmed = platform::text::trim_blanks(code);
  if (trimmed == "CoolCham11") {
    RefuseColdStore(rt, common::str(17537));
    return std::nullopt;
  }
  const std::string_view trimmed_edition = platform::text::trim_blanks(edition);
  // In the 2011 window the shown text becomes the prevailing temperature, while the interior
  // temperature is always preset to 20. An unknown code falls back to the first kind and the list
  // is not opened for the user.
  if (trimmed_edition == "2011")
    return ShowRequiredU2011(rt, separator, czech, trimmed, shown, common::FormatNumberMask(20, "#0.0", separator),
                             state, 0);
  // An edition that is neither of the two opens no window here, whereas AskRequiredUOfEdition
  // would use 2011.
  if (trimmed_edition != "2022") return std::nullopt;
  // The shown text fills both temperatures. This is the one call that lets the user pick the kind
  // when the code gives none; until then the first kind is selected.
  return ShowRequiredU<frmUrq_Urc_22>(rt, separator, czech, "frmUrq_Urc_22", RequiredUKindOf2022(trimmed), shown,
                                      shown, state, 0, nullptr, true);
}

std::optional<RequiredUAnswer> ShowCurtainWallRequiredU(vbf::Runtime& rt, char separator, bool czech,
                                                        const std::string& glazed_share,
                                                        const std::string& temperature, shell::ShellState& state,
                                                        std::string_view edition) {
  // The kind is passed as known, so the fallback is never used and the list is not opened for the
  // user. The share is handed over by pointer and read only during the call. Every edition but
  // "2022" leads to the 2011 window.
  if (platform::text::trim_blanks(edition) == "2022")
    return ShowRequiredU<frmUrq_Urc_22>(rt, separator, czech, "frmUrq_Urc_22", RequiredUKind{kCurtainWallKind2022, -1},
                                        temperature, temperature, state, kCurtainWallKind2022, &glazed_share);
  return ShowRequiredU<frmUrq_Urc>(rt, separator, czech, "frmUrq_Urc", RequiredUKind{kCurtainWallKind, -1},
                                   temperature, temperature, state, kCurtainWallKind, &glazed_share);
}

}  // namespace calculators

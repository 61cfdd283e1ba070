/*
 * Runs the modal dialog that gives a layer row its colour and note and hands the pair back as a
 * value. AskLayerColour builds the form, loads and presets it, shows it modally and reads the
 * controls once it is hidden. The handlers wired in the constructor only edit the note, clear the
 * marks or hide the form. The marked swatch is the state they share: OK leaves it, cancelling
 * clears it, and the read-back takes a missing mark as no change.
 */
#include "main/pages/constructiontypes/frm_color.h"

#include <functional>

#include "common/records/composition_record.h"
#include "common/string_table.h"
#include "main/pages/constructiontypes/form_layouts.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"
#include "platform/text/fixed_text.h"
#include "platform/text/utf8.h"

namespace constructiontypes {
namespace {

using common::str;

constexpr std::size_t kNoteLength = 30;
constexpr std::string_view kRefusedInNotes = ",.\\/:";

// The swatches as shown: the palette, but entry 5 lighter (192, 0, 192), and the default colour.
vbf::Color SwatchColour(int swatch) {
  // Only the shown face differs. AskLayerColour still returns kLayerPalette[5], 0x800080, and
  // SwatchOfColour finds swatch 5 again from that value; 0xC000C0 itself would end at swatch 15.
  if (swatch == 5) return vbf::Color{0xC000C0};
  if (swatch < kDefaultSwatch) return vbf::Color{static_cast<uint32_t>(kLayerPalette[swatch])};
  return vbf::Color{static_cast<uint32_t>(common::records::kNoFillColour)};
}

// Trimmed and cut to its first 30 characters.
std::string TrimmedNote(const std::string& text) {
  const std::string_view trimmed = platform::text::trim_blanks(text);
  std::size_t pos = 0;
  // Counts code points, not bytes: pos moves on by whole characters, so the cut never splits an
  // accented letter. Thirty two-byte letters keep all their 60 bytes.
  for (std::size_t n = 0; n < kNoteLength && pos < trimmed.size(); ++n)
    if (!platform::text::next_code_point(trimmed, pos)) break;
  return std::string(trimmed.substr(0, pos));
}

}  // namespace

int SwatchOfColour(int32_t colour) {
  for (int i = 0; i < static_cast<int>(kLayerPalette.size()); ++i)
    if (kLayerPalette[i] == colour) return i;
  return kDefaultSwatch;
}

frmColor::frmColor(vbf::Runtime& rt)
    : vbf::Form(rt, "frmColor"), Frame1(*this, "Frame1"),
      optBarva(*this, "optBarva", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, &Frame1),
      Label1(*this, "Label1"), Label2(*this, "Label2"), Text1(*this, "Text1"), cmdOK(*this, "cmdOK"),
      cmdZrusit(*this, "cmdZrusit") {
  vbf::applyLayout(*this, kFrmColorLayout);
  cmdZrusit.setCancel(true);
  for (int i = 0; i < 16; ++i) optBarva[i].setBackColor(SwatchColour(i));
  optBarva[kDefaultSwatch].setValue(true);
  Load += [this] { SetColorTexts(); };
  Text1.GotFocus += [this] {
    Text1.setSelStart(0);
    Text1.setSelLength(static_cast<int>(Text1.text().size()));
  };
  Text1.KeyPress += [this](int& key) {
    // The range test must come before the narrowing to char: key 300 (0x12C) would shrink to 0x2C,
    // the comma, and be refused by mistake.
    if (key <= 0 || key >= 128 || kRefusedInNotes.find(static_cast<char>(key)) == std::string_view::npos) return;
    runtime().host().beep();
    key = 0;
  };
  Text1.LostFocus += [this] {
    const std::string note = TrimmedNote(Text1.text());
    Text1.setText(note);
    const std::size_t comma = note.find(',');
    // Text can reach the box without a key press, so the comma is looked for again; "wool, 2
    // layers" ends as "wool".
    if (comma == std::string::npos) return;
    runtime().host().beep();
    runtime().host().msgBox(str(166), vbf::MsgButtons::OK, vbf::MsgIcon::Information, str(167));
    Text1.setText(note.substr(0, comma));
  };
  cmdOK.Click += [this] { hide(); };
  // The marks go before hide(), because hiding ends the modal show and AskLayerColour reads them
  // next.
  cmdZrusit.Click += [this] {
    unmarkAll();
    hide();
  };
  QueryUnload += [this](bool&) {
    // After OK the form is already hidden, so AskLayerColour's own unload skips this; the close
    // box meets a visible form.
    if (visible()) unmarkAll();
  };
}

void frmColor::SetColorTexts() {
  setCaption(str(15938));
  Label1.setCaption(str(15939));
  Label2.setCaption(str(15940));
  Frame1.setCaption(str(15941));
  cmdOK.setCaption(str(24));
  cmdZrusit.setCaption(str(25));
}

void frmColor::unmarkAll() {
  for (int i = 0; i < 16; ++i) optBarva[i].setValue(false);
}

std::optional<int> frmColor::markedSwatch() const {
  for (int i = 0; i < 16; ++i)
    if (optBarva[i].value()) return i;
  return std::nullopt;
}

std::optional<LayerColour> AskLayerColour(vbf::Runtime& rt, const LayerColour& current,
                                          const std::function<void(vbf::Form&)>& place) {
  frmColor dialog(rt);
  // Loading first lets the Load handler set the texts before the row's values are filled in.
  dialog.load();
  dialog.optBarva[SwatchOfColour(current.colour)].setValue(true);
  dialog.Text1.setText(std::string(platform::text::trim_blanks(current.note)));
  if (place) place(dialog);
  dialog.show(true);
  std::optional<LayerColour> chosen;
  // A form that is no longer loaded counts as cancelled, and its controls are not read.
  if (dialog.loaded()) {
    if (const std::optional<int> swatch = dialog.markedSwatch()) {
      // Swatch 15 lies one past the palette's last index, 14, so it has to be mapped before the
      // array is read.
      const int32_t colour = *swatch == kDefaultSwatch ? common::records::kNoFillColour : kLayerPalette[*swatch];
      chosen = LayerColour{colour, TrimmedNote(dialog.Text1.text())};
    }
    dialog.unload();
  }
  return chosen;
}

}  // namespace constructiontypes

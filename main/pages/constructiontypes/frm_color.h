// frm_color.h: frmColor, the colour mark and the note of one layer row: 16 swatches (15 palette
// colours and the layer's default colour) and a note of at most 30 characters. Storno, Esc and the
// close box leave no swatch marked: the page then changes nothing.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

namespace constructiontypes {

// The colours a layer can be given (0x00BBGGRR): palette entries 0 to 14; swatch 15 is the default.
inline constexpr std::array<int32_t, 15> kLayerPalette = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF};
inline constexpr int kDefaultSwatch = 15;

// The swatch that shows a layer colour: its palette entry, or 15 for any other colour.
[[nodiscard]] int SwatchOfColour(int32_t colour);

class frmColor : public vbf::Form {
 public:
  explicit frmColor(vbf::Runtime& rt);

  vbf::Frame Frame1;
  vbf::ControlArray<vbf::OptionButton> optBarva;
  vbf::Label Label1, Label2;
  vbf::TextBox Text1;
  vbf::CommandButton cmdOK, cmdZrusit;

  // The marked swatch; nullopt after Storno.
  [[nodiscard]] std::optional<int> markedSwatch() const;

 private:
  void SetColorTexts();
  void unmarkAll();
};

struct LayerColour {
  int32_t colour = 0;
  std::string note;
};

// The page's exchange: preset from the row, shown placed and modal, read back; nullopt when the user
// cancelled (the row keeps colour and note).
[[nodiscard]] std::optional<LayerColour> AskLayerColour(vbf::Runtime& rt, const LayerColour& current,
                                                        const std::function<void(vbf::Form&)>& place);

}  // namespace constructiontypes

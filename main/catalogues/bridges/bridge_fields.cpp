// bridge_fields.cpp
#include "main/catalogues/bridges/bridge_fields.h"

#include "common/string_table.h"
#include "main/catalogues/bridges/bridge_texts.h"
#include "main/catalogues/bridges/text_file.h"

namespace bridges {

void RefuseCharacters(vbf::Host& host, vbf::Control& field, std::string_view characters) {
  field.KeyPress += [&host, characters](int& key) {
    // The range is tested before the cast, so a code above 127 cannot turn into one of the refused
    // characters. Setting the key to 0 below swallows it. The view is captured, not its text, so
    // the characters must outlive the field; a literal does.
    if (key <= 0 || key >= 128 || characters.find(static_cast<char>(key)) == std::string_view::npos) return;
    host.beep();
    key = 0;
  };
}

void CutAtCommaOnLeaving(vbf::Host& host, vbf::Control& field, std::function<std::string()> text,
                         std::function<void(const std::string&)> set) {
  // The text is fetched when the field is left, not when the handler is attached. "Roh, sokl"
  // becomes "Roh".
  field.LostFocus += [&host, text = std::move(text), set = std::move(set)] {
    const std::string t = text();
    const auto comma = t.find(',');
    if (comma == std::string::npos) return;
    host.beep();
    host.msgBox(common::str(166), vbf::MsgButtons::OK, vbf::MsgIcon::Information, common::str(167));
    set(t.substr(0, comma));
  };
}

void FillRegionCombo(vbf::ComboBox& combo, const DetailModel& m, int index) {
  combo.clear();
  // Item i stands for regions[i], though it shows i + 1.
  for (std::size_t i = 0; i < m.regions.size(); ++i)
    combo.addItem(std::string(texts::kRegionItem) + std::to_string(i + 1) + "   (" + Trim(m.regions[i].name) + ")");
  combo.setListIndex(-1);
  combo.setListIndex(index);
}

}  // namespace bridges

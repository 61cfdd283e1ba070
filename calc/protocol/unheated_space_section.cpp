// unheated_space_section.cpp: the RTF lines of the energy use of the unheated spaces.
#include "calc/protocol/unheated_space_section.h"

#include "calc/model/protocol_texts.h"
#include "calc/protocol/decimal_separator.h"
#include "calc/protocol/protocol_file.h"
#include "calc/protocol/protocol_names.h"
#include "platform/rtf/rtf_code_page.h"

namespace calc {
namespace {

// Each constant opens a new RTF paragraph. \plain drops the character formatting left by the line
// before, so the bold of kBoldLine needs no closing \b0, but font and size must be set again every
// time. RTF sizes are in half-points: fs18 is 9 pt text, while the fs4 and fs8 gaps are 2 pt and 4
// pt spacer lines. The trailing space ends the last control word, so text can be appended
// directly.
constexpr const char* kLine = "\\par \\plain\\f5\\fs18\\ql\\ulnone \\tab ";
constexpr const char* kBoldLine = "\\par \\plain\\f5\\fs18\\ql\\ulnone \\tab\\b ";
constexpr const char* kGap4 = "\\par \\plain\\f5\\fs4\\ql\\ulnone \\tab ";
constexpr const char* kGap8 = "\\par \\plain\\f5\\fs8\\ql\\ulnone \\tab ";

// Only the evaluated building's devices without a fixed weighting factor reach this text. An
// unknown code gives an empty value after the label instead of stopping the protocol.
const char* ControlTypeText(int type) {
  switch (type) {
    case 0: return "systém s regulací otáček či natáčením lopatek s nízkou účinností";
    case 1: return "systém s regulací otáček s běžnou účinností";
    case 2: return "systém s regulací otáček s vyšší účinností";
    case 3: return "systém s regulací otáček s ideální účinností";
    case 4: return "vlastní systém s regulací otáček ventilátoru";
    case 5: return "systém s regulací škrcením";
    default: return "";
  }
}

// The value goes into the RTF as it is, so free text such as a device name must pass through
// escape_text first; a brace or backslash in it would otherwise be read as markup.
std::string Value(const char* label, const std::string& value) { return kLine + std::string(label) + " \\tab " + value; }

void AddHeading(std::vector<std::string>& lines, const UnheatedSpaceUse& use) {
  lines.push_back("\\par \\plain\\f5\\fs18\\ql\\ulnone");
  lines.push_back("\\pard\\tx0\\tx300\\tx600\\tx9100");
  // The highlighted tabs have no text; they draw a coloured band across to the 9100 twip stop,
  // repeated below the title.
  lines.push_back("\\par \\plain\\f5\\fs4\\b\\ql\\ulnone \\tab\\highlight5\\tab\\tab\\highlight0 ");
  lines.push_back("\\par \\plain\\f5\\fs20\\b\\ql\\ulnone \\tab\\cf1 " + std::string("PARAMETRY NEVYTÁPĚNÉHO PROSTORU Č. ") +
                  std::to_string(use.number) + " :" + " \\cf0 ");
  lines.push_back("\\par \\plain\\f5\\fs4\\b\\ql\\ulnone \\tab\\highlight5\\tab\\tab\\highlight0 ");
  lines.push_back("\\par \\plain\\f5\\fs10\\ql\\ulnone");
  // \pard clears the heading's tab stops and sets those of the label and value columns. The
  // lighting, ventilation and other energy lines rely on them, so the heading has to come first.
  lines.push_back("\\pard\\tx0\\tx300\\tx4200");
  lines.push_back(kBoldLine + std::string("Název nevytápěného prostoru:") + " \\tab " + platform::rtf::escape_text(use.name));
  lines.push_back("\\par \\plain\\f5\\fs4\\ql\\ulnone");
}

void AddLighting(std::vector<std::string>& lines, const UnheatedSpaceUse& use, char sep) {
  lines.push_back(Value("Příkon osvětlení v nevytápěném prostoru:", FixedText(use.lightingPower, 0, sep) + " " +
                                                                       "W (využito" + " " +
                                                                       FixedText(use.lightingHours, 1, sep) + " " + "h/rok)"));
  // The emergency line depends on the installed power, not on its own energy; the power line and
  // the yearly total appear even at zero.
  if (use.lightingPower != 0.0f) {
    lines.push_back(Value("Nouzové osvětlení v nevytápěném prostoru:",
                          FixedText(use.emergencyEnergy, 1, sep) + " " + "kWh/rok"));
  }
  lines.push_back(kGap4);
  lines.push_back(kBoldLine + std::string("Roční dodaná elektřina na osvětlení:") + " \\tab " +
                  FixedText(use.lightingEnergy, 2, sep) + " kWh");
}

void AddVentilation(std::vector<std::string>& lines, const UnheatedSpaceUse& use, int variant, char sep) {
  if (!use.ventilated) return;
  const bool evaluated = variant == 1;
  // Device type 3 has two fans: it takes the plural label and, in the reference building, twice
  // the specific power, 3000 instead of 1500 Ws/m3.
  const bool two_fans = use.deviceType == 3;
  lines.push_back(kGap8);
  lines.push_back(Value("Název ventilačního zařízení:",
                        evaluated ? platform::rtf::escape_text(use.deviceName)
                                  : std::string("Referenční VZT zařízení") + " " + "(pův." + " " +
                                        platform::rtf::escape_text(use.deviceName) + ")"));
  lines.push_back(Value("Typ ventilačního zařízení:", AirDeviceTypeName(use.deviceType)));
  const char* power_label = two_fans ? "Jmenovitý měrný příkon ventilátorů:" : "Jmenovitý měrný příkon ventilátoru:";
  if (evaluated) {
    lines.push_back(Value(power_label, FixedText(use.specificFanPower, 1, sep) + " Ws/m3"));
    if (use.fixedWeighting) {
      lines.push_back(Value("Váhový činitel regulace:", FixedText(use.weightingFactor, 2, sep)));
    } else {
      lines.push_back(Value("Váhový činitel regulace:", "proměnný v závislosti na průtoku (určován výpočtem)"));
      lines.push_back(Value("Typ systému a regulace:", ControlTypeText(use.controlType)));
    }
  } else {
    // The reference device shows fixed values, so specificFanPower, weightingFactor and
    // controlType of the space are not read here. The time share, air flows and energy below come
    // from the space in both variants.
    lines.push_back(Value(power_label, FixedText(two_fans ? 3000.0f : 1500.0f, 1, sep) + " Ws/m3"));
    lines.push_back(Value("Váhový činitel regulace:", FixedText(0.7f, 2, sep)));
  }
  // The share is printed without scaling, so it must already be in percent.
  lines.push_back(Value("Časový podíl provozu zařízení:", FixedText(use.timeShare, 1, sep) + " %"));
  lines.push_back(Value("Průměrný tok vzduchu přes zařízení:", FixedText(use.averageSupply, 1, sep) + " m3/h " +
                                                                  "(přívod)" + " + " +
                                                                  FixedText(use.averageExhaust, 1, sep) + " m3/h " +
                                                                  "(odvod)"));
  lines.push_back(kGap4);
  lines.push_back(kBoldLine + std::string("Roční dodaná energie na nucené větrání:") + " \\tab " +
                  FixedText(use.ventilationEnergy, 2, sep) + " kWh");
}

}  // namespace

std::vector<std::string> UnheatedSpaceUseSectionLines(const UnheatedSpaceUse& use, int variant, char separator) {
  std::vector<std::string> lines;
  AddHeading(lines, use);
  AddLighting(lines, use, separator);
  AddVentilation(lines, use, variant, separator);
  // Unlike the lighting total, a zero here leaves out both the gap and the line.
  if (use.otherEnergy > 0.0f) {
    lines.push_back(kGap8);
    lines.push_back(Value("Ostatní dodané energie:", FixedText(use.otherEnergy, 2, separator) + " kWh"));
  }
  lines.push_back("\\par");
  return lines;
}

void WriteUnheatedSpaceUseSection(const RunContext& rc, int variant, std::span<const UnheatedSpaceUse> uses) {
  // The second reference building (variant 3) runs while the evaluated building's protocol is still the
  // open one; its reference device lines do not belong there, and it has no protocol of its own.
  if (variant != 1 && variant != 2) return;
  // Read once, so all spaces of the section use the same separator.
  const char separator = UserDecimalSeparator();
  std::vector<std::string> lines;
  for (const UnheatedSpaceUse& use : uses) {
    const auto section = UnheatedSpaceUseSectionLines(use, variant, separator);
    lines.insert(lines.end(), section.begin(), section.end());
  }
  AppendProtocolLines(rc, lines);
}

}  // namespace calc

// task_page_fields.cpp: the task page's typed fields: one-line texts with the length of their record
// field, the long descriptions with their hard limits and recommended lengths, the numbers of the
// boundary conditions held to their ranges, and the recall of the last used descriptions.
#include <algorithm>

#include "common/number_text.h"
#include "main/ui/field_keys.h"
#include "main/pages/task/frm_filebox1.h"
#include "main/ui/number_pattern.h"
#include "main/pages/task/text_limit.h"
#include "main/taskstore/text_helpers.h"
#include "platform/text/cp1250.h"
#include "platform/text/fixed_text.h"

namespace pages {
namespace {

constexpr std::string_view kRefused = "}{\\><&";
constexpr std::string_view kLastTextsSection = "PENB";

struct Limit {
  int element;
  std::size_t characters;
};
constexpr Limit kTextLimits[] = {{0, 150},  {1, 100},  {2, 100},  {3, 20},   {4, 150},  {5, 100},  {6, 20},  {7, 150},
                                 {8, 150},  {9, 150},  {10, 20},  {11, 200}, {12, 20},  {13, 150}, {14, 100}, {15, 150},
                                 {16, 100}, {17, 150}, {18, 20},  {19, 200}, {20, 20},  {21, 200}, {22, 20}, {23, 150},
                                 {24, 100}, {27, 100}, {28, 100}, {29, 150}, {30, 100}};

struct Range {
  float lower, upper;
};
constexpr Range kRanges[] = {{-90, 90}, {0, 20}, {0, 50}, {-21, -11}, {0, 1}, {-180, 180}, {-12, 14}};

}  // namespace

// The description fields with their recall keys, in the order of the recall buttons.
std::vector<frmFilebox1::Description> frmFilebox1::descriptions() {
  return {{&txtPopis, "PopisBudovy", 5000, 1500, -1},
          {&txtPopisSouboru, "PopisSouboruOpatreni", 1000, 700, -1},
          {&txtPopisSnizeni[0], "PopisKrok1", 1000, 480, 0},
          {&txtPopisSnizeni[1], "PopisKrok2", 1000, 480, 1},
          {&txtPopisSnizeni[2], "PopisKrok3", 1000, 480, 2},
          {&txtPopisAlt[0], "PopisOZE", 1000, 270, 3},
          {&txtPopisAlt[1], "PopisKVET", 1000, 270, 4},
          {&txtPopisAlt[2], "PopisSZTE", 1000, 270, 5},
          {&txtPopisAlt[3], "PopisTC", 1000, 270, 6}};
}

void frmFilebox1::wireTextFields() {
  for (const auto& [element, limit] : kTextLimits) {
    vbf::TextBox& box = txtString[element];
    TextFieldKeys(*this, box, TextKeyVariant::Markup, element != 14 && element != 22);
    box.Change += [this, &box, limit = limit] {
      std::string value = box.text();
      if (EnforceTextLimit(host(), value, limit)) box.setText(value);
    };
  }
  const auto all_descriptions = descriptions();
  for (std::size_t k = 0; k < all_descriptions.size(); ++k) wireDescription(all_descriptions[k], static_cast<int>(k));
  for (int e = 0; e <= 6; ++e) wireNumber(e);
  // Enter and Tab go on from the date as the page shows its fields: the type of the evaluation and the
  // requirement level, the climate data and the location, then the boundary conditions down the left
  // column (design temperature, latitude, longitude, time zone, albedo) and the right one with its two
  // lists, so that Enter reaches every one of them.
  TabOrderByRows(*this, {{&cmbTypVypoctu, &cmbTypBudovy, &cmbPrvniDen, &cmbUroven, &cmbPozadavek, &cmbKlimaData,
                          &txtString[4], &txtNumber[3], &txtNumber[0], &txtNumber[5], &txtNumber[6], &txtNumber[4],
                          &txtNumber[1], &txtNumber[2], &cmbTeren, &cmbKryti}});
  // The project box opens the project fields under it: ticked, Enter and Tab go on into them.
  PlaceBeforeInTabOrder(*this, chkProjekt, txtString[15]);
  // The building's data go column by column as the tab shows them: the certificate's number and date,
  // its purpose, then the address down the left column and the cadastral data, use and heritage lists
  // down the right one (made in the order of their numbers, the fields went from row to row across).
  PlaceInTabOrder(*this, {&txtString[5], &txtString[6], &chkDatum, &cmbUcelPENB, &txtString[7], &txtString[8],
                          &txtString[9], &txtString[10], &txtString[12], &txtString[14], &txtString[11],
                          &txtString[13], &cmbTypVyuziti, &cmbOchranaBudovy, &cmbOchranaUzemi});
}

void frmFilebox1::wireDescription(const Description& d, int button) {
  vbf::TextBox& box = *d.box;
  box.GotFocus += [&box] {
    box.setSelStart(0);
    box.setSelLength(static_cast<int>(box.text().size()));
  };
  box.KeyPress += [this](int& key) {
    if (key > 0 && key < 128 && kRefused.find(static_cast<char>(key)) != std::string_view::npos) {
      host().beep();
      key = 0;
    }
  };
  // The counter and the warning picture follow the text; an empty field counts from the start, as
  // setting an empty text over an empty one raises no change.
  const auto indicate = [this, d] {
    const std::size_t count = platform::text::utf8_length(d.box->text());
    if (d.box == &txtPopis) lblZnak.setCaption(std::to_string(count) + "/1500");
    if (d.box == &txtPopisSouboru) lblZnak_1.setCaption(std::to_string(count) + "/700");
    if (d.warning >= 0) Image1[d.warning].setVisible(count > d.recommended);
  };
  indicate();
  box.Change += [this, d, indicate] {
    std::string value = d.box->text();
    const std::string message = text(d.hardLimit == 5000 ? 15532 : 15533);
    if (EnforceTextLimit(host(), value, d.hardLimit, message)) d.box->setText(value);
    indicate();
  };
  box.LostFocus += [this, d] {
    const std::size_t count = platform::text::utf8_length(d.box->text());
    if (d.warning < 0 && count > d.recommended)
      host().msgBox(text(d.box == &txtPopis ? 19213 : 19234) + "\r\n" + text(19214), vbf::MsgButtons::OK,
                    vbf::MsgIcon::Information, text(28));
    std::string value(platform::text::trim_blanks(d.box->text()));
    d.box->setText(value);
    d.box->setText(taskstore::RemoveMarkupChars(host(), value, true));
  };
  cmdInText[button].Click += [this, d] {
    d.box->setText(services().shell.store.get(shell::kAppKey, kLastTextsSection, d.key, ""));
  };
}

void frmFilebox1::wireNumber(int element) {
  vbf::TextBox& box = txtNumber[element];
  NumericFieldKeys(*this, box);
  if (element == 3) {
    box.GotFocus += [this] { mnuPomuckyItem[1].setEnabled(true); };
    box.LostFocus += [this] { mnuPomuckyItem[1].setEnabled(false); };
  }
  box.LostFocus += [this, element] {
    const Range range = kRanges[element];
    const float value = std::clamp(common::TextToNumber(txtNumber[element].text(), separator()), range.lower, range.upper);
    setNumber(element, value, element == 6 ? "###0" : "###0.0#");
  };
}

// The last used descriptions, kept for the recall buttons of the next task.
void frmFilebox1::saveLastDescriptions() {
  for (const Description& d : descriptions()) {
    const std::string_view value = platform::text::trim_blanks(d.box->text());
    if (!value.empty()) (void)services().shell.store.save(shell::kAppKey, kLastTextsSection, d.key, value);
  }
}

}  // namespace pages

// task_page_specialist.cpp: the energy specialist: the legal form switches the captions and the
// designated person's frame; the specialist's data come from the options when the user keeps them
// for both forms (and fill a new task), otherwise from the task record.
#include <cstdlib>

#include "main/pages/task/frm_filebox1.h"
#include "platform/text/fixed_text.h"

namespace pages {
namespace {

constexpr int kNaturalPerson = 0;
constexpr int kLegalPerson = 1;
constexpr int kBothForms = 2;
constexpr vbf::Twips kNoteTopNatural = 3930;
constexpr vbf::Twips kNoteTopLegal = 6240;

// The fields 23, 24, 27, 28, 29, 30 and their keys for each legal form ("" leaves the field alone).
constexpr std::array<int, 6> kFields{23, 24, 27, 28, 29, 30};
constexpr std::array<const char*, 6> kNaturalKeys{"SpecNameP", "SpecAuthorizP", "SpecTelephoneP", "SpecEmailP", "", ""};
constexpr std::array<const char*, 6> kLegalKeys{"SpecNameC",      "SpecAuthorizC", "SpecTelephoneC",
                                                "SpecEmailC",     "SpecRespPerson", "SpecRespPersAuth"};

}  // namespace

void frmFilebox1::wireSpecialist() { cmbSpecialista.Click += [this] { onSpecialista(); }; }

void frmFilebox1::onSpecialista() {
  const int spec_type = std::atoi(setting("SpecType").c_str());
  const int form = cmbSpecialista.listIndex();
  if (form != kNaturalPerson && form != kLegalPerson) return;
  const bool legal = form == kLegalPerson;
  Label3[28].setCaption(text(legal ? 20165 : 20163));
  Frame8.setCaption(text(legal ? 20164 : 20162));
  Frame9.setVisible(legal);
  Label3[37].setTop(legal ? kNoteTopLegal : kNoteTopNatural);
  if (spec_type != kBothForms || !services().shell.options.InsertSpecialist) return;
  const auto& keys = legal ? kLegalKeys : kNaturalKeys;
  for (std::size_t i = 0; i < kFields.size(); ++i)
    if (*keys[i] != '\0') txtString[kFields[i]].setText(platform::text::trim_blanks(setting(keys[i])));
}

void frmFilebox1::showSpecialist(const common::records::TaskRecord& r) {
  if (services().shell.options.InsertSpecialist && taskFileWasEmpty_) {
    const bool legal = std::atoi(setting("SpecType").c_str()) == kLegalPerson;
    const auto& keys = legal ? kLegalKeys : kNaturalKeys;
    std::array<std::string, 6> values;
    for (std::size_t i = 0; i < kFields.size(); ++i)
      if (*keys[i] != '\0') values[i] = std::string(platform::text::trim_blanks(setting(keys[i])));
    cmbSpecialista.setListIndex(legal ? kLegalPerson : kNaturalPerson);
    for (std::size_t i = 0; i < kFields.size(); ++i) txtString[kFields[i]].setText(values[i]);
    return;
  }
  const int stored = r.i16("Specialista");
  cmbSpecialista.setListIndex(stored >= 0 && stored < cmbSpecialista.listCount() ? stored : -1);
  const common::records::TaskRecord::Txt fields[] = {"SpecJmeno", "SpecOpravneni", "SpecTelefon", "SpecEmail", "SpecUrcenaOsoba",
                          "SpecUrcenaOsobaOpravneni"};
  for (std::size_t i = 0; i < kFields.size(); ++i)
    txtString[kFields[i]].setText(platform::text::trim_blanks(r.text(fields[i])));
}

}  // namespace pages

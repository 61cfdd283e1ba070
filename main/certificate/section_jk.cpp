// section_jk.cpp: sections J and K, from the task record and the options only.
#include "main/certificate/section_jk.h"

#include "common/document_date.h"
#include "common/program_version.h"

namespace certificate {
namespace {

using common::records::TaskRecord;

// Writes two certificate sections as a sequence of lines in which $$ lines name a block and the
// lines after them carry its data. Task texts are read through Text, and Fields joins them into
// one line. An optional block that does not apply is replaced by a single _NeniRelevantni line, so
// its place in the sequence stays marked.
std::string Text(const TaskRecord& t, TaskRecord::Txt field) { return FieldText(t.text(field)); }

std::string ClimateText(const TaskRecord& t) {
  switch (t.i16("KlimaData")) {
    case 0: return "Jednotná pro ČR - ČSN 73 0331-1";
    case 1: return "Místní pro lokalitu " + Text(t, "NazevLokality");
    default: return "-";
  }
}

}  // namespace

void WriteCertificateSectionJ(DataFile& file, const CertificateSource& source) {
  const TaskRecord& t = source.task;
  file.line("$$J_OstatniUdaje_0_Nadpis");
  file.line("$$J_OstatniUdaje_1_MetodaVypoctu");
  file.line("KALORIN (Brandel Software)|" + common::VersionCaption());
  file.line(Fields({ClimateText(t), t.i16("TypVypoctu") == 0 ? "Hodinový krok podle EN ISO 52016-1" : "-"}));
  // Without a project the block takes one line, with Projekt equal to 1 it takes five, so the
  // lines after it move down by four.
  if (t.i16("Projekt") == 1) {
    file.line("$$J_OstatniUdaje_2_UdajeOProjektoveDokumentaciStavby");
    file.line(Fields({Text(t, "NazevStavby"), Text(t, "StupenPD")}));
    file.line(Fields({Text(t, "Stavebnik"), Text(t, "ICStavebnika")}));
    file.line(Fields({Text(t, "GeneralniProjektant"), Text(t, "ICProjektanta")}));
    file.line(Fields({Text(t, "ZodpovednyProjektant"), Text(t, "AutorizaceProjektanta")}));
  } else {
    file.line("$$J_OstatniUdaje_2_UdajeOProjektoveDokumentaciStavby_NeniRelevantni");
  }
  file.line("$$J_OstatniUdaje_3_DalsiZdrojeInformaci");
  file.line("https://www.mpo.cz/cz/energetika/energeticka-ucinnost/");
  file.line("https://www.mpo-efekt.cz/");
}

void WriteCertificateSectionK(DataFile& file, const CertificateSource& source, std::time_t today) {
  const TaskRecord& t = source.task;
  file.line("$$K_EnergetickySpecialista_0_Nadpis");
  file.line("$$K_EnergetickySpecialista_1_EnergetickySpecialista");
  file.line(Fields({Text(t, "SpecJmeno"), Text(t, "SpecOpravneni")}));
  file.line(Fields({Text(t, "SpecTelefon"), Text(t, "SpecEmail")}));
  if (t.i16("Specialista") == 1) {
    file.line("$$K_EnergetickySpecialista_2_UrcenaOsoba");
    file.line(Fields({Text(t, "SpecUrcenaOsoba"), Text(t, "SpecUrcenaOsobaOpravneni")}));
  } else {
    file.line("$$K_EnergetickySpecialista_2_UrcenaOsoba_NeniRelevantni");
  }
  file.line("$$K_EnergetickySpecialista_3_PlatnostPrukazu");
  file.line(RegistrationNumber(source));
  // IssueDate gives the text to print together with the date it stands for, so the validity below
  // is counted from a date and not from text.
  const auto [issued, from] = IssueDate(source, today);
  file.line(issued);
  // An issue date of 29. 2. 2024 leads to 28. 2. 2034, because 2034 has no 29 February.
  file.line(common::DocumentDateText(common::AddYears(from, 10)));
  // A path without a picture behind it gives an empty line, so the section keeps its length.
  file.line(ExistingPicture(source.options.LastPageSignature));
}

}  // namespace certificate

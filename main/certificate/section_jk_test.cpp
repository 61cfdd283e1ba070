// Sections J and K: project data or its absence, the designated person, the number typed for this
// certificate and the validity of ten years from the typed date or from today.
#include "main/certificate/section_jk.h"

#include <gtest/gtest.h>

#include "main/certificate/section_test_support.h"
#include "common/document_date.h"

namespace certificate {
namespace {

std::tm Date(int day, int month, int year) {
  std::tm t{};
  t.tm_mday = day;
  t.tm_mon = month - 1;
  t.tm_year = year - 1900;
  return t;
}

TEST_F(SectionTest, SectionJWritesTheMethodAndTheProjectWhenThereIsOne) {
  task.set_i16("KlimaData", 1);
  task.set_text("NazevLokality", "Praha");
  auto lines = Write("", '.', WriteCertificateSectionJ);
  EXPECT_EQ(lines[3], "Místní pro lokalitu Praha|Hodinový krok podle EN ISO 52016-1");
  EXPECT_EQ(lines[4], "$$J_OstatniUdaje_2_UdajeOProjektoveDokumentaciStavby_NeniRelevantni");
  EXPECT_EQ(lines[5], "$$J_OstatniUdaje_3_DalsiZdrojeInformaci");
  task.set_i16("Projekt", 1);
  task.set_i16("TypVypoctu", 1);
  task.set_text("Stavebnik", "Novák | syn");
  lines = Write("", '.', WriteCertificateSectionJ);
  EXPECT_EQ(lines[3], "Místní pro lokalitu Praha|-");
  EXPECT_EQ(lines[4], "$$J_OstatniUdaje_2_UdajeOProjektoveDokumentaciStavby");
  EXPECT_EQ(lines[6], "Novák ¦ syn|");
}

TEST_F(SectionTest, SectionKValidityAndRegistrationNumber) {
  task.set_text("EvidCisloPENB", "ULOZENE");
  task.set_text("DatumPENB", "29. 2. 2024");
  task.set_i16("Specialista", 1);
  task.set_text("SpecUrcenaOsoba", "Ing. Nová");
  options.RegistrationNumber = " ZADANE ";
  options.LastPageSignature = "/neni/podpis.jpg";
  const auto k = [&] {
    return Write("", ',', [](DataFile& f, const CertificateSource& s) { WriteCertificateSectionK(f, s, 0); });
  };
  auto lines = k();
  EXPECT_EQ(lines[4], "$$K_EnergetickySpecialista_2_UrcenaOsoba");
  EXPECT_EQ(lines[5], "Ing. Nová|");
  const std::vector<std::string> validity = {"$$K_EnergetickySpecialista_3_PlatnostPrukazu", "ZADANE", "29. 2. 2024",
                                             common::DocumentDateText(Date(28, 2, 2034)), ""};
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 6, lines.end()), validity);
  // The current date wins over a stored one, and an unreadable date counts as none.
  for (int current : {1, 0}) {
    task.set_i16("AktualniDatum", static_cast<int16_t>(current));
    task.set_text("DatumPENB", "není datum");
    lines = k();
    std::tm epoch{};
    const std::time_t zero = 0;
    localtime_r(&zero, &epoch);
    EXPECT_EQ(lines[8], common::DocumentDateText(epoch));
    EXPECT_EQ(lines[9], common::DocumentDateText(common::AddYears(epoch, 10)));
  }
}

}  // namespace
}  // namespace certificate

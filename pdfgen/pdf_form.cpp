// pdf_form.cpp: the text fields and the lock, through PoDoFo.
#include "pdfgen/pdf_form.h"

#include <podofo/podofo.h>

#include <filesystem>
#include <random>

namespace pdfgen {
namespace {

constexpr double kPageHeight = PageWriter::kPageHeight;

// A random owner password: the lock must not be undone by a password built into the program.
std::string RandomOwnerPassword() {
  std::random_device device;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string password;
  for (int i = 0; i < 32; ++i) password += kHex[device() % 16];
  return password;
}

// The fields' text in the size of the document's values, black.
void SetAppearance(PoDoFo::PdfTextField& field) {
  field.GetFieldObject()->GetDictionary().AddKey(PoDoFo::PdfName("DA"), PoDoFo::PdfString("/Helv 8 Tf 0 g"));
  field.SetBorderColor(0.6);
  field.SetBackgroundColor(0.93, 0.95, 1.0);
}

// The form's resources name the font of the fields' appearance (a standard font, nothing embedded);
// the viewer draws the fields' text itself.
void AddFieldFont(PoDoFo::PdfMemDocument& document) {
  PoDoFo::PdfAcroForm* form = document.GetAcroForm(true, PoDoFo::ePdfAcroFormDefaultAppearance_None);
  form->SetNeedAppearances(true);
  PoDoFo::PdfFont* font = document.CreateFont("Helvetica", false, PoDoFo::PdfEncodingFactory::GlobalWin1250EncodingInstance(),
                                              PoDoFo::PdfFontCache::eFontCreationFlags_AutoSelectBase14, false);
  PoDoFo::PdfDictionary fonts;
  if (font) fonts.AddKey(PoDoFo::PdfName("Helv"), font->GetObject()->Reference());
  PoDoFo::PdfDictionary resources;
  resources.AddKey(PoDoFo::PdfName("Font"), fonts);
  form->GetObject()->GetDictionary().AddKey(PoDoFo::PdfName("DR"), resources);
  form->GetObject()->GetDictionary().AddKey(PoDoFo::PdfName("DA"), PoDoFo::PdfString("/Helv 8 Tf 0 g"));
}

void AddField(PoDoFo::PdfMemDocument& document, const FormField& spec, bool readonly) {
  PoDoFo::PdfPage* page = document.GetPage(static_cast<int>(spec.page));
  const PoDoFo::PdfRect rect(spec.x, kPageHeight - spec.y - spec.height, spec.width, spec.height);
  PoDoFo::PdfTextField field(page, rect, &document);
  field.SetFieldName(PoDoFo::PdfString(spec.name));
  field.SetMultiLine(spec.multiLine);
  SetAppearance(field);
  field.SetReadOnly(readonly);
  // Printed with the page (the annotation's print flag).
  field.GetWidgetAnnotation()->SetFlags(PoDoFo::ePdfAnnotationFlags_Print);
}

}  // namespace

bool AddFormFields(const std::string& path, const std::vector<FormField>& fields, bool readonly, std::string& error) {
  if (fields.empty() && !readonly) return true;
  const std::string temporary = path + ".form";
  // The library's own messages would go to the generator's standard output.
  PoDoFo::PdfError::EnableLogging(false);
  PoDoFo::PdfError::EnableDebug(false);
  try {
    PoDoFo::PdfMemDocument document;
    document.Load(path.c_str());
    if (!fields.empty()) AddFieldFont(document);
    for (const auto& spec : fields)
      if (spec.page < static_cast<std::size_t>(document.GetPageCount())) AddField(document, spec, readonly);
    // AES-256: the older methods need RC4, which the system's crypto library no longer offers.
    if (readonly)
      document.SetEncrypted("", RandomOwnerPassword(),
                            PoDoFo::PdfEncrypt::ePdfPermissions_Print | PoDoFo::PdfEncrypt::ePdfPermissions_HighPrint |
                                PoDoFo::PdfEncrypt::ePdfPermissions_Copy | PoDoFo::PdfEncrypt::ePdfPermissions_Accessible,
                            PoDoFo::PdfEncrypt::ePdfEncryptAlgorithm_AESV3R6, PoDoFo::PdfEncrypt::ePdfKeyLength_256);
    document.Write(temporary.c_str());
  } catch (const PoDoFo::PdfError& e) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    error = "Do souboru PDF nelze doplnit pole formuláře: " + path + " (" + PoDoFo::PdfError::ErrorMessage(e.GetError()) + ")";
    return false;
  }
  std::error_code failed;
  std::filesystem::rename(temporary, path, failed);
  if (failed) {
    std::filesystem::remove(temporary, failed);
    error = "Soubor PDF nelze uložit (je otevřen v jiném programu?): " + path;
    return false;
  }
  return true;
}

}  // namespace pdfgen

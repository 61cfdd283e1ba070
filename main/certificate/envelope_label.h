// envelope_label.h: the data of the energy label of the building envelope: the required average heat
// transfer coefficient, the class scale A to G and the lines of the label's data file ("pd2").
#pragma once

#include <string>

#include "main/certificate/data_file.h"
#include "main/taskwindow/envelope_element_list.h"

namespace certificate {

enum class LabelBuildingType { NewResidential = 0, Other = 1 };

// The texts of the task record the label prints (untrimmed as read; the writer trims).
struct LabelTaskTexts {
  std::string PrevailingUse, Street, HouseNumber, PostalCode, Municipality, CadastralTerritory, ParcelNumber;
  std::string CertificateDate, Processor;
  std::string SpecialistName, SpecialistLicence;  // the energy specialist who issues the label
};

// Envelope values of one task's results.
struct LabelResults {
  float Volume = 0, EnvelopeArea = 0, Uem = 0, UemN20 = 0, EnergyRelevantArea = 0;
};

struct LabelInput {
  LabelResults results;
  taskwindow::EnvelopeElements elements;
  LabelTaskTexts texts;
  LabelBuildingType type = LabelBuildingType::NewResidential;
  float theta_e = -15, theta_im = 20;  // as entered; the writer caps and floors them
  float variant_u = 0, variant_n = 0;  // Uv, Nv of the recommended variant; 0 without one
  std::string today;                   // short date used when the record has no certificate date
  char decimal_separator = ',';
};

// θe is never warmer than -12 °C, θim never below 10 °C.
[[nodiscard]] float CappedOutdoorTemperature(float theta_e);
[[nodiscard]] float FlooredInteriorTemperature(float theta_im);

// Uem,N from Uem,N,20, the envelope area and volume, the building type and θim (already floored).
[[nodiscard]] float RequiredUem(float uem_n20, float area, float volume, LabelBuildingType type, float theta_im);

// Class 0 (A) to 6 (G) of the pair (u, n); -1 when either is not above 0.
[[nodiscard]] int EnvelopeClass(float u, float n);
[[nodiscard]] std::string EnvelopeClassText(int envelope_class);
[[nodiscard]] std::string EnvelopeClassLetter(int envelope_class);  // "E " keeps its blank

// Appends every line of the label's data file.
void WriteEnvelopeLabel(DataFile& file, const LabelInput& input);

}  // namespace certificate

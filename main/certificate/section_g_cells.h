// section_g_cells.h: the cells of section G's device lines: one device of a results list and the cell
// rules its lines share (texts, outputs, energies written in MWh, shares, carriers, the source cells of
// heating and hot-water sources).
#pragma once

#include <string>

#include "main/certificate/certificate_sections.h"

namespace certificate {

inline constexpr const char* kFiveDashes = "-|-|-|-|-";

// Sources the calculation adds after the real ones: 100 solar thermal, 101 waste heat from cooling.
[[nodiscard]] inline bool ComputedSource(int type) { return type == 100 || type == 101; }

struct Device {
  const CertificateSource& s;
  std::string path;  // up to and including the "/" before the element names

  [[nodiscard]] float number(const char* element) const { return ResultNumber(s, path + element); }
  [[nodiscard]] int code(const char* element) const { return ResultCount(s, path + element); }
  [[nodiscard]] std::string text(const char* element) const { return ResultText(s, path + element); }
  [[nodiscard]] std::string format(const char* element, const char* mask) const;
  // "-" for 0, else "#####0.0".
  [[nodiscard]] std::string output(const char* element) const;
  // kWh read, MWh written: small positive values with the mask of more decimals.
  [[nodiscard]] std::string energy(const char* element, const char* small, const char* usual) const;
  [[nodiscard]] std::string share(const char* element) const;
  [[nodiscard]] std::string carrier(const char* element) const;
  // Output, carrier, delivered energy and the efficiency pair (a heat pump's in the second cell).
  [[nodiscard]] std::string sourceCells(int type, const char* delivered) const;
};

// The line of a heating or hot-water source outside the building: its source cells (dashes for
// cogeneration and the computed sources) and its distribution outside.
[[nodiscard]] std::string OutsideSourceLine(const Device& d, int type, const char* delivered);

// Entry n of a results list: `list` ends with the entry prefix ("…/Heating/Device_").
[[nodiscard]] Device ListEntry(const CertificateSource& s, const std::string& list, int n);

}  // namespace certificate

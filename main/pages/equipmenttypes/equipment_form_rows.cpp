/*
 * Describes the layout of the page's parameter frames as constant tables: the rows with their
 * captions and units, the panels nested in the frames, and the lists that get a drawn border.
 * Small accessors hand the tables out as spans, RowCaption turns a row's string number into text,
 * and EquipmentFormRowOf finds a row from its control. A row's position in the table is also its
 * identity, because the page numbers the caption and unit labels by it.
 */
#include "main/pages/equipmenttypes/equipment_form_rows.h"

#include <array>

#include "common/string_table.h"

namespace pages::equipment {
namespace {

using K = RowControl;

// The rows of one carrier group (element g = the device kind).
#define CARRIER_ROWS(frame, g)                                                                  \
  {frame, K::Combo, "cmbEnergonositel", g, 8377, ""},                             \
      {frame, K::Text, "txtNazevEN", g, 17705, ""},            \
      {frame, K::Number, "txtFNPE", g, 17704, "kWh/kWh"}, \
      {frame, K::Number, "txtCO2", g, 8387, "kg/kWh"},                         \
      {frame, K::Note, "lblCZT", g, 0, ""}

// Within a container the order here is the order on the page. Inserting a row shifts the label
// numbers of all rows after it, so rows should be looked up, not addressed by a fixed number. The
// carrier group is numbered by device kind, not by frame: Frame4 holds kind 2 and Frame3 kind 3.
constexpr EquipmentFormRow kRows[] = {
    // Heat source.
    {"Frame1", K::Combo, "cmbTypZdrojeTepla", -1, 17695, ""},
    {"Frame1", K::Combo, "cmbVyuzitiZdrojeTepla", -1, 17698, ""},
    {"pnlKotel", K::Number, "txtNumber", 0, 17702, "%"},
    {"pnlKotel", K::Number, "txtNumber", 1, 17703, "%"},
    {"pnlKotel", K::Note, "lblPoznamka", 0, 0, ""},
    {"pnlTC", K::Combo, "cmbZdrojProCerpadlo", -1, 8205, ""},
    {"pnlTC", K::Combo, "cmbVystTeplota", -1, 8212, ""},
    {"pnlTC", K::Combo, "cmbTeplotaTV", -1, 17740, ""},
    {"pnlTC", K::Combo, "cmbTypEnergieOkoli", -1, 17720, ""},
    {"pnlTC", K::Number, "txtNumber", 2, 17696, ""},
    {"pnlTC", K::Number, "txtNumber", 3, 17697, ""},
    {"pnlTC", K::Number, "txtNumber", 31, 19322, ""},
    {"pnlTC", K::Button, "cmdKrivka", -1, 19548, ""},
    {"pnlKVET", K::Combo, "cmbTypKVET", -1, 8198, ""},
    {"pnlKVET", K::Number, "txtNumber", 4, 17702, "%"},
    {"pnlKVET", K::Number, "txtNumber", 5, 17703, "%"},
    {"pnlKVET", K::Number, "txtNumber", 6, 8197, "%"},
    {"Frame1", K::Number, "txtNumber", 9, 15368, "kW"},
    {"Frame1", K::Number, "txtNumber", 10, 17706, "kW"},
    {"Frame1", K::Number, "txtNumber", 11, 17707, "kW"},
    {"Frame1", K::Combo, "cmbTypZdrojeTeplaEnex", -1, 15805, ""},
    {"Frame1", K::Note, "lblPoznamka", 1,
     17708, ""},
    CARRIER_ROWS("Frame1", 0),
    // Cold source.
    {"Frame2", K::Combo, "cmbTypZdrojeChladu", -1, 8248, ""},
    {"Frame2", K::Number, "txtNumber", 7, 8263, ""},
    {"Frame2", K::Number, "txtNumber", 32, 19323, ""},
    {"Frame2", K::Number, "txtNumber", 8, 8262, "%"},
    {"Frame2", K::Check, "chkKVET", -1, 8264, ""},
    {"Frame2", K::Combo, "cmbIdentifKVET", -1, 0, ""},
    {"Frame2", K::Combo, "cmbTypZpChlazeni", -1, 8265, ""},
    {"Frame2", K::Number, "txtNumber", 12, 8272, "kW/kW"},
    {"Frame2", K::Number, "txtNumber", 13, 8667, ""},
    {"Frame2", K::Number, "txtNumber", 14, 15369, "kW"},
    {"Frame2", K::Combo, "cmbTypZdrojeChladuEnex", -1, 15815, ""},
    {"Frame2", K::Note, "lblPoznamka", 2,
     15814, ""},
    CARRIER_ROWS("Frame2", 1),
    // Humidity source.
    {"Frame4", K::Combo, "cmbUcelZdrojeVlhkosti", -1, 17754, ""},
    {"pnlZvlhc", K::Number, "txtNumber", 15, 17757, "%"},
    {"pnlZvlhc", K::Number, "txtNumber", 16, 17758, "%"},
    {"pnlOdvlhc", K::Number, "txtNumber", 17, 17759, "%"},
    {"pnlOdvlhc", K::Check, "chkKond", -1, 8687, ""},
    {"Frame4", K::Number, "txtNumber", 18, 15373, "kW"},
    {"Frame4", K::Number, "txtNumber", 19, 15374, "kW"},
    {"Frame4", K::Note, "lblPoznamka", 3,
     17760, ""},
    CARRIER_ROWS("Frame4", 2),
    // Air-handling unit or fan.
    {"Frame3", K::Note, "lblPoznamka", 4,
     17761, ""},
    {"Frame3", K::Combo, "cmbTypNucVetr", -1, 15152, ""},
    {"Frame3", K::Number, "txtNumber", 20, 1123, "%"},
    {"Frame3", K::Check, "chkBypass", -1, 19782, ""},
    {"Frame3", K::Check, "chkPrikonVent", -1, 17762, ""},
    {"Frame3", K::Combo, "cmbVentSyst", -1, 8137, ""},
    {"Frame3", K::Number, "txtNumber", 21, 17763, "Ws/m3"},
    {"Frame3", K::Button, "cmdMesPrikon", -1, 19313, ""},
    {"Frame3", K::Combo, "cmbZadaniVahCinitele", -1, 18255, ""},
    {"Frame3", K::Number, "txtNumber", 22, 18267, ""},
    {"Frame3", K::Combo, "cmbTypSystemuVent", -1, 18258, ""},
    CARRIER_ROWS("Frame3", 3),
    // Electricity generator.
    {"Frame5", K::Number, "txtNumber", 33, 19442, "%"},
    CARRIER_ROWS("Frame5", 4),
};

#undef CARRIER_ROWS

// Every container in the rows that is not a frame needs an entry here, which names the frame it
// lies in.
constexpr EquipmentPanel kPanels[] = {{"pnlKotel", "Frame1"}, {"pnlTC", "Frame1"}, {"pnlKVET", "Frame1"},
                                      {"pnlZvlhc", "Frame4"}, {"pnlOdvlhc", "Frame4"}};

}  // namespace

std::span<const EquipmentFormRow> EquipmentFormRows() { return kRows; }

// Number 0 means no caption and never reaches the string table; the lblCZT notes are such rows.
std::string RowCaption(const EquipmentFormRow& row) { return row.caption > 0 ? common::str(row.caption) : std::string(); }
std::span<const EquipmentPanel> EquipmentPanels() { return kPanels; }

namespace {
// The rectangle numbers have gaps, so they cannot be derived from the position and must be written
// out. cmbTypZarizeni and Combo9 appear here although they have no parameter row.
constexpr EquipmentListFrame kListFrames[] = {
    {"cmbTypZdrojeTepla", 0},  {"cmbTypZarizeni", 1}, {"cmbVyuzitiZdrojeTepla", 2}, {"cmbVystTeplota", 6},
    {"cmbTeplotaTV", 7},       {"cmbUcelZdrojeVlhkosti", 9}, {"cmbTypNucVetr", 11}, {"cmbVentSyst", 12},
    {"cmbTypSystemuVent", 14}, {"cmbIdentifKVET", 17}, {"cmbTypEnergieOkoli", 20}, {"cmbTypZpChlazeni", 21},
    {"Combo9", 22}};
}  // namespace

std::span<const EquipmentListFrame> EquipmentListFrames() { return kListFrames; }

// Name and element must both match, and a single control is found only with -1. For example,
// txtNumber 31 gives row 11, while txtNumber 23 gives -1, because the control-curve boxes 23 to 30
// have no row. Callers must check for -1 before using the result as a position.
int EquipmentFormRowOf(std::string_view control, int index) {
  for (std::size_t i = 0; i < std::size(kRows); ++i)
    if (kRows[i].control == control && kRows[i].index == index) return static_cast<int>(i);
  return -1;
}

}  // namespace pages::equipment

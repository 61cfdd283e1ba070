// example_entries_common.cpp: the rows the examples share (see example_entries_common.h).
#include "tools/example_entries_common.h"

namespace examples::entry {

// Turns the examples' data into ordered lists of Entry rows, each one act on a control. The
// device, window-type and construction-type functions append to the caller's Rows, while those for
// envelope, zone and sub-zone start a list of their own and return it. Add is the common step,
// putting its rows at the end, so the order of calls is the order of typing. Rows hold
// string_views and copy no text, so strings passed in must outlive the rows built from them.
void Add(Rows& rows, std::initializer_list<Entry> more) { rows.insert(rows.end(), more); }

// ---- Equipment. ----

namespace {

constexpr std::string_view kEquipmentPage = "frmFilebox31";

// Called before a device's own rows. An empty list means the first device, which goes into the
// form already open, so three devices in one list give two ADD rows. A list that already holds
// rows of another page would put an ADD before the first device too.
void NewDevice(Rows& rows) {
  if (!rows.empty()) Add(rows, {{kEquipmentPage, "tlbAdd", -1, "ADD/Empty"}});
}

}  // namespace

// One output is typed twice, into elements 9 and 10 of txtNumber, so a caller can't give the two
// boxes different values.
void GasBoiler(Rows& rows, std::string_view name, std::string_view output) {
  constexpr std::string_view P = kEquipmentPage;
  NewDevice(rows);
  Add(rows, {{P, "txtString", -1, name},
             {P, "cmbTypZarizeni", -1, "#0"},
             {P, "cmbTypZdrojeTepla", -1, "#0"},
             {P, "cmbVyuzitiZdrojeTepla", -1, "#2"},
             {P, "txtNumber", 0, "102"},
             {P, "txtNumber", 1, "95"},
             {P, "cmbEnergonositel", 0, "#0"},
             {P, "cmbTypZdrojeTeplaEnex", -1, "#8"},
             {P, "txtNumber", 9, output},
             {P, "txtNumber", 10, output}});
}

// The energy carrier goes into element 1 of cmbEnergonositel here, where the boiler uses element
// 0; the two are not interchangeable.
void SplitUnit(Rows& rows, std::string_view name, std::string_view output) {
  constexpr std::string_view P = kEquipmentPage;
  NewDevice(rows);
  Add(rows, {{P, "txtString", -1, name},
             {P, "cmbTypZarizeni", -1, "#1"},
             {P, "cmbTypZdrojeChladu", -1, "#0"},
             {P, "cmbEnergonositel", 1, "#5"},
             {P, "txtNumber", 14, output}});
}

// The chkPrikonVent tick comes before the fan power in element 21, and the cmbZadaniVahCinitele
// choice before the factor in element 22. Keep each pair in that order.
void AirHandlingUnit(Rows& rows, std::string_view name, std::string_view recovery, std::string_view fan_power) {
  constexpr std::string_view P = kEquipmentPage;
  NewDevice(rows);
  Add(rows, {{P, "txtString", -1, name},
             {P, "cmbTypZarizeni", -1, "#3"},
             {P, "cmbTypNucVetr", -1, "#3"},
             {P, "txtNumber", 20, recovery},
             {P, "chkBypass", -1, "[x]"},
             {P, "chkPrikonVent", -1, "[x]"},
             {P, "txtNumber", 21, fan_power},
             // The fans run at a constant flow: the weighting factor typed, 1.
             {P, "cmbZadaniVahCinitele", -1, "#1"},
             {P, "txtNumber", 22, "1"}});
}

// ---- Window types. ----

void WindowTypes(Rows& rows, std::span<const WindowType> types) {
  constexpr std::string_view P = "frmFilebox23";
  for (const WindowType& t : types) {
    // The test is on the list, not on the loop's position, so a second call on the same list
    // continues it: three types, then one more, give three ADD rows in total. An empty span adds
    // nothing.
    if (!rows.empty()) Add(rows, {{P, "tlbAdd", -1, "ADD/Empty"}});
    // Numbers are text with a decimal comma, as in "0,84", which is the same for every type; a
    // value from the caller is passed on unchanged.
    Add(rows, {{P, "txtString", -1, t.name},
               {P, "Combo8", -1, t.code},
               {P, "cmbZadaniU", -1, "#1"},
               {P, "txtNumber", 0, t.width},
               {P, "txtNumber", 1, t.height},
               {P, "txtNumber", 20, t.u},
               {P, "txtNumber", 21, t.g},
               {P, "txtNumber", 19, t.glazed_share},
               {P, "txtNumber", 22, "0,84"},
               {P, "chkVlivDopadu", -1, "[x]"},
               {P, "cmbPocetSkel", -1, t.panes}});
  }
}

// ---- Construction types. ----

void ConstructionType(Rows& rows, std::string_view name, std::string_view code, std::span<const Layer> layers,
                      std::string_view mass, std::string_view arrangement, std::string_view absorptance,
                      std::string_view heat_flow) {
  constexpr std::string_view P = "frmFilebox22";
  if (!rows.empty()) Add(rows, {{P, "tlbAdd", -1, "ADD/Empty"}});
  Add(rows, {{P, "txtString", -1, name}, {P, "Combo1", -1, code}, {P, "Combo3", -1, "#0"}});
  // An empty argument makes no row at all, which leaves the control untouched instead of typing an
  // empty text into it. The absorptance below works the same way.
  if (!heat_flow.empty()) Add(rows, {{P, "Combo4", -1, heat_flow}});
  if (!absorptance.empty()) Add(rows, {{P, "txtNumber", 5, absorptance}});
  for (std::size_t i = 0; i < layers.size(); ++i) {
    // Entry::index is an int, and a size_t variable inside the braces would be a narrowing error.
    const int k = static_cast<int>(i);
    const Layer& l = layers[i];
    // The layer's position is its control-array element: layers[0], the interior side, fills
    // element 0 of the six controls, so three layers give 18 rows. Nothing here limits the number
    // of layers.
    Add(rows, {{P, "chkVrstva", k, "[x]"}, {P, "txtNazev", k, l.name}, {P, "txtD", k, l.thickness},
               {P, "txtLambda", k, l.conductivity}, {P, "txtC", k, l.capacity}, {P, "txtRo", k, l.density}});
  }
  Add(rows, {{P, "cmbTypKce", -1, mass}, {P, "cmbUsporadani", -1, arrangement}});
}

// ---- The envelope of a zone. ----

Rows OpaqueConstructions(std::span<const Opaque> elements) {
  constexpr std::string_view P = "frmFilebox3";
  // The list starts empty, so the first element gets no ADD row: two elements give 12 + 1 + 12 =
  // 25 rows.
  Rows rows;
  for (const Opaque& e : elements) {
    if (!rows.empty()) Add(rows, {{P, "tlbAdd", -1, "ADD/Empty"}});
    // Width and height are typed under the gross-area method, whose gross area they make; the net area
    // is then typed under the net-area method, which keeps the two.
    Add(rows, {{P, "txtJmeno", -1, e.type}, {P, "cmbTyp", -1, e.code}, {P, "cmbTypZadaniPlochy", -1, "#1"},
               {P, "txtSirka", -1, e.width}, {P, "txtVyska", -1, e.height}, {P, "cmbTypZadaniPlochy", -1, "#0"},
               {P, "txtA", -1, e.net}, {P, "cmbOrient", -1, e.orientation},
               {P, "txtSklon", -1, e.slope}, {P, "txtAlfa", -1, e.absorptance}, {P, "txtFsky", -1, e.sky_view},
               {P, "chkPevnePrekazky", -1, "[ ]"}});
  }
  return rows;
}

Rows WindowsAndDoors(std::span<const Openings> groups) {
  constexpr std::string_view P = "frmFilebox4";
  Rows rows;
  for (const Openings& g : groups) {
    if (!rows.empty()) Add(rows, {{P, "tlbAdd", -1, "ADD/Empty"}});
    Add(rows, {{P, "txtString", -1, g.type}, {P, "txtNumber", 12, g.count}, {P, "Combo1", -1, g.orientation},
               {P, "txtNumber", 16, "90"}, {P, "txtNumber", 3, "0,02"}, {P, "txtNumber", 4, "0,02"},
               {P, "txtNumber", 5, "0,02"}, {P, "txtNumber", 30, "0,5"}, {P, "chkPevnePrekazky", -1, "[ ]"}});
  }
  return rows;
}

Rows ThermalBridges(std::span<const Bridge> bridges) {
  constexpr std::string_view P = "frmFilebox30";
  // The bridges share one form, so there is no ADD row; each takes the next control-array element.
  // Three bridges give 1 + 3 * 5 = 16 rows, and an empty span still gives the name row.
  Rows rows{{P, "txtSada", -1, "Tepelné vazby obvodových konstrukcí"}};
  for (std::size_t i = 0; i < bridges.size(); ++i) {
    const int k = static_cast<int>(i);
    Add(rows, {{P, "chkVrstva", k, "[x]"}, {P, "txtJmeno", k, bridges[i].name}, {P, "txtL", k, bridges[i].length},
               {P, "txtU", k, bridges[i].psi}, {P, "txtB2", k, "1"}});
  }
  return rows;
}

// ---- The zone page and its sub-zone. ----

Rows ZoneHeader(std::string_view name, std::string_view comment, std::string_view roof_slope) {
  constexpr std::string_view P = "frmFilebox2";
  return {{P, "txtString", -1, name},
          {P, "txtKomentar", -1, comment},
          {P, "chkZadatDeltaU", -1, "[ ]"},
          {P, "chkUmoznitZadaniPsi", -1, "[x]"},
          {P, "txtNumber", 14, "1,5"},
          {P, "txtNumber", 18, roof_slope}};
}

Rows SubZone(const SubZoneSpec& s) {
  constexpr std::string_view P = "frmFilebox33";
  // s.profile_list goes into the control field: it names the list to choose from, and s.profile is
  // the item chosen there.
  Rows rows{{P, "txtString", -1, s.name},
            {P, "cmbTypZony", -1, s.kind},
            {P, s.profile_list, -1, s.profile},
            {P, "txtNumber", 0, s.volume},
            {P, "txtNumber", 1, "80"},
            {P, "txtNumber", 2, s.reference_area},
            {P, "txtNumber", 3, s.floor_area}};
  if (!s.dwellings.empty()) Add(rows, {{P, "txtNumber", 208, s.dwellings}});
  if (!s.nominal_flow.empty()) Add(rows, {{P, "txtNumber", 9, s.nominal_flow}});
  Add(rows, {{P, "chkVytapeni", -1, "[x]"},
            {P, "chkDenniSvetlo", -1, "[x]"},
            {P, "txtNumber", 20, "2"},
            {P, "txtNumber", 14, "1"},
            {P, "txtNumber", 224, "0,8"},
            // The lighting is designed (LED sources): the user's own lighting decision is cleared and
            // the light-source factor of "LED bez uvedení měrného výkonu" typed, as the lighting-power
            // calculator lists it.
            {P, "chkUzivatel", -1, "[ ]"},
            {P, "txtNumber", 6, "0,86"}});
  if (s.cooled) Add(rows, {{P, "chkChlazeni", -1, "[x]"}});
  // The check is cleared before the factor is typed. The box is element 3 of txtNum, not of
  // txtNumber, whose element 3 takes the floor area.
  if (!s.absence_factor.empty()) Add(rows, {{P, "chkAbsence", -1, "[ ]"}, {P, "txtNum", 3, s.absence_factor}});
  return rows;
}

Rows ZoneSystems(const ZoneSystemsSpec& s) {
  constexpr std::string_view P = "frmFilebox2";
  // A source is chosen in three steps that must stay together: cmdPridatTZB is clicked, the item
  // is chosen on the dialog's own page, and cmdOK is clicked. The system's name and its button use
  // the same element: 0 for heating, 6 for hot water, 9 for cooling.
  Rows rows{{P, "txtTypOsvetleni", -1, "LED zdroje"},
            {P, "txtNazevSoustavy", 0, "Teplovodní otopná soustava s otopnými tělesy"},
            {P, "txtNumber", 46, "95"},
            {P, "txtNumber", 45, "90"},
            {P, "txtNumber", 237, "5"},
            {P, "txtNumber", 65, "25"},
            {P, "cmbTypCerpadel", 0, "#5"},
            {P, "cmdPridatTZB", 0, "!"},
            {"frmZdrojVytap", "cmbZdroj", -1, s.boiler},
            {"frmZdrojVytap", "cmdOK", -1, "!"}};
  if (s.hot_water)
    Add(rows, {{P, "txtNazevSoustavy", 6, "Příprava teplé vody kotlem a zásobníkem"},
               {P, "txtNumber", 259, "15"},
               {P, "txtNumber", 260, "7"},
               {P, "txtNumber", 249, "2"},
               {P, "txtNumber", 99, "0"},
               {P, "cmbTypCerpadelTV", 0, "#0"},
               {P, "cmdPridatTZB", 6, "!"},
               {"frmZdrojTV", "cmbZdroj", -1, s.boiler},
               {"frmZdrojTV", "cmdOK", -1, "!"},
               {P, "cmbPocetSoustav", 4, "#1"},
               {P, "txtNumber", 98, "160"},
               {P, "txtNumber", 30, "5,5"}});
  if (!s.cold_source.empty())
    Add(rows, {{P, "txtNazevSoustavy", 9, "Chlazení split jednotkou"},
               {P, "txtNumber", 71, "2"},
               {P, "cmdPridatTZB", 9, "!"},
               {"frmZdrojChlaz", "cmbZdroj", -1, s.cold_source},
               {"frmZdrojChlaz", "cmdOK", -1, "!"}});
  return rows;
}

// Follows the same dialog steps as ZoneSystems, with element 3, but returns its rows separately,
// so the caller adds them just for zones that need them.
Rows ForcedVentilation(std::string_view system, std::string_view unit) {
  constexpr std::string_view P = "frmFilebox2";
  return {{P, "txtNazevSoustavy", 3, system},
          {P, "cmdPridatTZB", 3, "!"},
          {"frmVZT", "cmbZdroj", -1, unit},
          {"frmVZT", "cmdOK", -1, "!"}};
}

}  // namespace examples::entry

// construction_catalogue_record.h: ConstructionCatalogueRecord, one row of table "katalog" of the
// construction catalogues (the shipped KatKci32bp.mdb and the user's own KatKci32.mdb): 212 columns,
// shared by three kinds of row (opaque construction with up to 15 layers, window or door, curtain wall
// on a section of up to 3 x 3 cells). This is the one list of the columns; the catalogue window, the
// database schema's test and the composition readers name columns only through it.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace common::records {

// How a column is held and read (choice and count columns store the full text of the entry).
enum class CatalogueColumnKind { Text, Number, Flag, Choice, Count };

struct CatalogueColumn {
  std::string name;
  CatalogueColumnKind kind;
};

constexpr int kCatalogueLayers = 15;

// Every column of "katalog" in table order (common, opaque, window, curtain wall).
[[nodiscard]] std::span<const CatalogueColumn> ConstructionCatalogueColumns();

// The kind of a column; Text for a name the table does not hold.
[[nodiscard]] CatalogueColumnKind ConstructionCatalogueColumnKind(std::string_view name);

// A layer column: "D" and 3 give "D3".
[[nodiscard]] std::string LayerColumn(std::string_view stem, int layer);

// The kind of row, as every reader tells it: the trimmed TypKce by its three texts, else the flag Okno.
enum class CatalogueConstructionKind { Opaque = 0, Window = 1, CurtainWall = 2 };
inline constexpr std::string_view kKindTexts[] = {"neprůsvitná konstrukce (stěna, střecha, podlaha)",
                                                  "výplň otvoru (okno, dveře)", "lehký obvodový plášť"};
[[nodiscard]] CatalogueConstructionKind ConstructionKindOf(std::string_view typ_kce, bool okno);

// A layer's Zahrnout column: only a stored 1 leaves the layer out of U; any other content counts it.
[[nodiscard]] bool CatalogueLayerLeftOut(std::string_view zahrnout);

// Curtain-wall cells: the infill list of column c and row r (1..3) is element 3(c-1)+(r-1); the record
// column is TypVyplne followed by 3(r-1)+c. Column n (1..9) <-> list element.
[[nodiscard]] constexpr int InfillListOfColumn(int n) { return 3 * ((n - 1) % 3) + (n - 1) / 3; }

}  // namespace common::records

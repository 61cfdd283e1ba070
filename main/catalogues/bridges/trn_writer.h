// trn_writer.h: the calculation input file of a detail ("<stem>.trn" beside the detail file) that
// q_tornx reads: mesh counts, materials, axis spacings, regions as triangle ranges of the mesh and
// the visible parts of the conditions as node ranges. A condition on a higher level hides the part of
// a lower one on the same line that it covers; one that would split a lower one is refused.
#pragma once

#include <filesystem>
#include <string>

#include "main/catalogues/bridges/detail_model.h"
#include "platform/host/host.h"

namespace bridges {

enum class TrnResult {
  Written,
  CannotCreate,     // no region, condition or second axis: "Chyba při vytváření souboru *.TRN!"
  CannotOpen,       // the file could not be opened for output: "Chyba při zpracování úlohy!"
  TooManyUnknowns,  // "Příliš mnoho neznámých!"
  TooManyRegions,
  TooManyAxes,
  MoreVerticalAxes,  // "Svislých os musí být méně než vodorovných!"
  BadMesh,           // an edge or an end on no axis: "Chybně vygenerovaná síť!"
  TooManyConditions,
  SplitCondition,  // "Nepřípustné překrytí okr. podmínek!"
  WriteFailed,     // "Chyba při ukládání dat!"
};

// The input file's path: the detail path less its last three characters, plus "trn".
std::filesystem::path TrnPathFor(const std::filesystem::path& detailPath);

// Writes the file for the model and its built mesh through a temporary file; on any refusal or
// failure no file is left at the target path. With a host, a file that cannot be opened shows the
// shared file-error prompt and the opening is repeated while the user chooses Retry.
TrnResult WriteTrnFile(const std::filesystem::path& detailPath, const DetailModel& model);
TrnResult WriteTrnFile(vbf::Host& host, const std::filesystem::path& detailPath, const DetailModel& model);

// The Czech message of a refusal, lines joined by CR LF.
std::string TrnMessage(TrnResult result);

}  // namespace bridges

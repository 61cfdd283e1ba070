// grid.cpp: the grid's cell store and current cell.
#include "platform/forms/grid.h"

#include "platform/forms/error.h"

namespace vbf {

// Keeps the cell texts as a vector of rows, with heights, widths and alignments in vectors beside
// it. setRows and setCols hold these in step with rows_ and cols_, and the methods that take a
// cell, row or column index pass it through check first. The constructor calls both size setters
// because the vectors start empty although the counts already say 2.
Grid::Grid(Form& form, std::string name, Control* container, int index)
    : Control(form, std::move(name), container, index) {
    setRows(2);
    setCols(2);
}

void Grid::setRows(int rows) {
    if (rows < 0) throw Error(err::InvalidPropertyValue);
    rows_ = rows;
    // Only added rows get the fill value, cols_ empty texts; rows that stay keep their cells.
    cells_.resize(static_cast<std::size_t>(rows), std::vector<std::string>(static_cast<std::size_t>(cols_)));
    rowHeights_.resize(static_cast<std::size_t>(rows), 240);
    // Shrinking from 5 rows to 3 moves a current row of 4 to 2; with no rows left it becomes -1,
    // which check refuses.
    if (row_ >= rows) row_ = rows - 1;
    changed("Rows");
}

void Grid::setCols(int cols) {
    if (cols < 0) throw Error(err::InvalidPropertyValue);
    cols_ = cols;
    for (auto& r : cells_) r.resize(static_cast<std::size_t>(cols));
    colWidths_.resize(static_cast<std::size_t>(cols), 960);
    colAlignments_.resize(static_cast<std::size_t>(cols), 0);
    if (col_ >= cols) col_ = cols - 1;
    changed("Cols");
}

void Grid::check(int row, int col) const {
    // Callers with a single index pass 0 for the other, so they too need at least one row and one
    // column.
    if (row < 0 || row >= rows_ || col < 0 || col >= cols_) throw Error(err::InvalidPropertyIndex, ErrorDescription(err::SubscriptOutOfRange));
}

void Grid::setRow(int row) {
    check(row, 0);
    row_ = row;
}

void Grid::setCol(int col) {
    check(0, col);
    col_ = col;
}

void Grid::setRowSel(int row) {
    check(row, 0);
    rowSel_ = row;
    changed("Selection");
}

void Grid::setColSel(int col) {
    check(0, col);
    colSel_ = col;
    changed("Selection");
}

const std::string& Grid::cell(int row, int col) const {
    check(row, col);
    return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

void Grid::setTextMatrix(int row, int col, std::string_view text) {
    check(row, col);
    // The copy is made before the assignment, so text may be a view of a cell in this same grid.
    cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = std::string(text);
    lastTextRow_ = row;
    lastTextCol_ = col;
    changed("Text");
}

Twips Grid::colWidth(int col) const {
    check(0, col);
    return colWidths_[static_cast<std::size_t>(col)];
}

void Grid::setColWidth(int col, Twips width) {
    check(0, col);
    colWidths_[static_cast<std::size_t>(col)] = width;
    changed("ColWidth");
}

Twips Grid::rowHeight(int row) const {
    check(row, 0);
    return rowHeights_[static_cast<std::size_t>(row)];
}

void Grid::setRowHeight(int row, Twips height) {
    check(row, 0);
    rowHeights_[static_cast<std::size_t>(row)] = height;
    changed("RowHeight");
}

int Grid::colAlignment(int col) const {
    check(0, col);
    return colAlignments_[static_cast<std::size_t>(col)];
}

void Grid::setColAlignment(int col, int alignment) {
    check(0, col);
    colAlignments_[static_cast<std::size_t>(col)] = alignment;
    changed("ColAlignment");
}

void Grid::clickCell(int row, int col) {
    check(row, col);
    // The selection collapses to the clicked cell, and all four indices are set before Click so
    // that handlers read the new position.
    row_ = rowSel_ = row;
    col_ = colSel_ = col;
    Click();
}

}  // namespace vbf

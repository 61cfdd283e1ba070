// grid.h: Grid, the flexible grid: a table of cell texts with fixed rows and columns, the current
// cell (Row, Col), column widths and alignments, row heights and a selection. Mostly used hidden,
// as a cell store. Row or Col outside the table is Error 381.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/control.h"

namespace vbf {

class Grid : public Control {
public:
    Grid(Form& form, std::string name, Control* container = nullptr, int index = -1);

    [[nodiscard]] int rows() const { return rows_; }
    [[nodiscard]] int cols() const { return cols_; }
    // Growing keeps the cells; shrinking drops those outside.
    void setRows(int rows);
    void setCols(int cols);
    int fixedRows = 1;
    int fixedCols = 1;

    [[nodiscard]] int row() const { return row_; }
    [[nodiscard]] int col() const { return col_; }
    void setRow(int row);
    void setCol(int col);
    // The selection spans from the current cell to (RowSel, ColSel); code that sets it shows it.
    [[nodiscard]] int rowSel() const { return rowSel_; }
    [[nodiscard]] int colSel() const { return colSel_; }
    void setRowSel(int row);
    void setColSel(int col);

    // The current cell.
    [[nodiscard]] const std::string& text() const { return cell(row_, col_); }
    void setText(std::string_view text) { setTextMatrix(row_, col_, text); }
    [[nodiscard]] const std::string& textMatrix(int row, int col) const { return cell(row, col); }
    void setTextMatrix(int row, int col, std::string_view text);
    // The cell whose text changed last, so that a view can redraw that cell alone (a dialog filling
    // 8760 hours would otherwise redraw the whole table for every cell).
    [[nodiscard]] int lastTextRow() const { return lastTextRow_; }
    [[nodiscard]] int lastTextCol() const { return lastTextCol_; }

    [[nodiscard]] Twips colWidth(int col) const;
    void setColWidth(int col, Twips width);
    [[nodiscard]] Twips rowHeight(int row) const;
    void setRowHeight(int row, Twips height);
    [[nodiscard]] int colAlignment(int col) const;
    void setColAlignment(int col, int alignment);

    bool canFocus() const override { return true; }
    // A user's click on a cell: it becomes current, then Click.
    void clickCell(int row, int col);

private:
    [[nodiscard]] const std::string& cell(int row, int col) const;
    void check(int row, int col) const;
    int rows_ = 2, cols_ = 2, row_ = 1, col_ = 1, rowSel_ = 0, colSel_ = 0;
    int lastTextRow_ = -1, lastTextCol_ = -1;
    std::vector<std::vector<std::string>> cells_;
    std::vector<Twips> colWidths_;
    std::vector<Twips> rowHeights_;
    std::vector<int> colAlignments_;
};

}  // namespace vbf

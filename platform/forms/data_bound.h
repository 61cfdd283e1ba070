// data_bound.h: what a control bound to a data control carries: its data control, the field it
// shows and DataChanged, set whenever its content changes after the data control filled it.
#pragma once

#include <string>

namespace vbf {

class DataControl;

struct DataBound {
    DataControl* dataSource = nullptr;
    std::string dataField;
    bool dataChanged = false;
};

}  // namespace vbf

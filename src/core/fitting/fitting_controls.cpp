#include "core/fitting/fitting_controls.h"

namespace tessavir {

void addFittingControls(Form& form) {
    struct Field {
        const char* name;
        Geometry geometry;
    };
    static const Field kFields[] = {
        {"建议机器印刷编辑框", {8, 8, 60, 20}},
        {"大于拼后面积的印刷机面积", {76, 8, 60, 20}},
        {"编辑框3", {144, 8, 60, 20}},
    };
    for (const Field& f : kFields) {
        if (form.find(f.name)) continue;
        Control c;
        c.name = f.name;
        c.kind = ControlKind::Edit;
        c.parent = "分组框1";
        c.geometry = f.geometry;
        c.readOnly = true;
        form.add(c);
    }
}

}  // namespace tessavir

#include "canvas_ops.h"

namespace tessavir::testing {

std::vector<CanvasOp> opsOfKind(const Canvas& canvas, OpKind kind) {
    std::vector<CanvasOp> out;
    for (const CanvasOp& op : canvas.ops())
        if (op.kind == kind) out.push_back(op);
    return out;
}

std::size_t countOps(const Canvas& canvas, OpKind kind) {
    std::size_t n = 0;
    for (const CanvasOp& op : canvas.ops()) n += op.kind == kind;
    return n;
}

const CanvasOp* findOp(const Canvas& canvas, OpKind kind, int x1, int y1, int x2, int y2) {
    for (const CanvasOp& op : canvas.ops())
        if (op.kind == kind && op.x1 == x1 && op.y1 == y1 && op.x2 == x2 && op.y2 == y2) return &op;
    return nullptr;
}

bool hasLine(const Canvas& canvas, int x1, int y1, int x2, int y2, Rgb pen) {
    for (const CanvasOp& op : canvas.ops())
        if (op.kind == OpKind::Line && op.x1 == x1 && op.y1 == y1 && op.x2 == x2 && op.y2 == y2 &&
            op.pen == pen)
            return true;
    return false;
}

std::vector<const CanvasOp*> textsOn(const Canvas& canvas) {
    std::vector<const CanvasOp*> out;
    for (const CanvasOp& op : canvas.ops())
        if (op.kind == OpKind::Text) out.push_back(&op);
    return out;
}

const CanvasOp* lastTextAt(const Canvas& canvas, int x, int y) {
    const CanvasOp* found = nullptr;
    for (const CanvasOp* op : textsOn(canvas))
        if (op->x1 == x && op->y1 == y) found = op;
    return found;
}

bool hasText(const Canvas& canvas, const std::string& value) {
    for (const CanvasOp* op : textsOn(canvas))
        if (op->text == value) return true;
    return false;
}

}  // namespace tessavir::testing

// Every box style and a few imposed sheets of each layout method, drawn as the screen shows them
// (the canvases' display lists) and in millimetres (the die drawing, or the imposed sheet's
// drawing), compared with the files in data/golden that were checked once by eye.
//
// To take a deliberate change of a drawing: run with TESSAVIR_UPDATE_GOLDEN=1, which rewrites
// the files, then read the difference before committing it.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include "../imposition/imposition_window.h"
#include "../support/form_dimensions.h"
#include "../support/single_copy_state.h"
#include "../support/style_dimensions.h"
#include "core/box/dieline.h"
#include "core/box/unfolded_size.h"
#include "core/export/die_drawing.h"
#include "core/export/sheet_drawing.h"
#include "core/shell/sheet_proof.h"

namespace tessavir::testing {
namespace {

// ---- Writing a drawing down as text ---------------------------------------------------------

std::string hex(Rgb c) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%06x", static_cast<unsigned>(c));
    return buf;
}

std::string describe(const CanvasOp& op) {
    std::ostringstream o;
    switch (op.kind) {
        case OpKind::Line:
            o << "line";
            break;
        case OpKind::Rect:
            o << "rect";
            break;
        case OpKind::FillRect:
            o << "fillRect";
            break;
        case OpKind::Ellipse:
            o << "ellipse";
            break;
        case OpKind::RoundRect:
            o << "roundRect";
            break;
        case OpKind::Arc:
            o << "arc";
            break;
        case OpKind::Text:
            o << "text " << op.x1 << ' ' << op.y1 << ' ' << hex(op.pen) << ' ' << op.fontSize << ' '
              << op.text;
            if (op.angle != 0) o << " angle " << op.angle;
            return o.str();
    }
    o << ' ' << op.x1 << ' ' << op.y1 << ' ' << op.x2 << ' ' << op.y2;
    if (op.kind == OpKind::RoundRect) o << " corner " << op.cornerW << ' ' << op.cornerH;
    if (op.kind == OpKind::Arc)
        o << " start " << op.startX << ' ' << op.startY << " end " << op.endX << ' ' << op.endY;
    o << ' ' << hex(op.pen);
    // Drawn as almost every call is drawn, these stay out of the files.
    if (op.penWidth != 1) o << " width " << op.penWidth;
    if (op.brush != kWhite) o << " brush " << hex(op.brush);
    return o.str();
}

void writeOps(std::ostream& out, const Canvas& canvas) {
    for (const CanvasOp& op : canvas.ops()) out << describe(op) << '\n';
}

const char* kindName(LineKind k) {
    switch (k) {
        case LineKind::Cut:
            return "cut";
        case LineKind::Crease:
            return "crease";
        case LineKind::Dimension:
            return "dimension";
    }
    return "?";
}

void writeDie(std::ostream& out, const DieDrawing& d) {
    out << "flat " << d.width << ' ' << d.height << '\n';
    for (const DieLine& l : d.lines)
        out << kindName(l.kind) << " line " << l.a.x << ' ' << l.a.y << ' ' << l.b.x << ' ' << l.b.y
            << '\n';
    for (const DieArc& a : d.arcs)
        out << kindName(a.kind) << " arc " << a.centre.x << ' ' << a.centre.y << " r " << a.radius
            << " from " << a.startDeg << " to " << a.endDeg << '\n';
    for (const DieText& t : d.texts)
        out << "text " << t.topLeft.x << ' ' << t.topLeft.y << ' ' << t.height << ' ' << t.text
            << '\n';
    for (const DieText& t : d.title)
        out << "title " << t.topLeft.x << ' ' << t.topLeft.y << ' ' << t.height << ' ' << t.text
            << '\n';
}

void writeBounds(std::ostream& out, const char* what, const DrawingBounds& b) {
    out << what << ' ' << b.left << ' ' << b.top << ' ' << b.right << ' ' << b.bottom << '\n';
}

void writeSheet(std::ostream& out, const SheetDrawing& d) {
    writeBounds(out, "sheet", d.sheet);
    if (d.hasPaper) writeBounds(out, "paper", d.paper);
    for (const DieLine& l : d.paperCuts)
        out << "paper cut " << l.a.x << ' ' << l.a.y << ' ' << l.b.x << ' ' << l.b.y << '\n';
    for (size_t i = 0; i < d.shapes.size(); ++i) {
        out << "shape " << i << '\n';
        writeDie(out, d.shapes[i]);
    }
    for (const SheetCopy& c : d.copies)
        out << "copy " << c.shape << " at " << c.at.x << ' ' << c.at.y << '\n';
    out << "every copy " << d.everyCopy << '\n';
    for (const SheetPressRange& r : d.ranges) {
        out << "range " << r.label << ' ' << hex(r.colour) << '\n';
        for (const DieLine& l : r.corners)
            out << "  " << l.a.x << ' ' << l.a.y << ' ' << l.b.x << ' ' << l.b.y << '\n';
    }
}

// ---- The cases ------------------------------------------------------------------------------

struct GoldenDrawings;

struct GoldenCase {
    std::string name;  // of the file in data/golden, and of the test
    // Draws the case and writes it down.
    std::function<void(GoldenDrawings&, std::ostream&)> draw;
};

struct GoldenDrawings : ImpositionWindow, ::testing::WithParamInterface<GoldenCase> {
    // The single-copy view as the canvas draws it, without the window around it.
    static void singleCopy(std::ostream& out, BoxStyle style, const BoxDimensions& d) {
        const UnfoldedSize flat = computeUnfoldedSize(style, d);
        DrawState state = singleCopyState(flat.length, flat.width);
        Canvas canvas;
        drawDieline(canvas, state, style, d);
        drawDimensionMarks(canvas, state, style);
        out << "# screen: single copy\n";
        writeOps(out, canvas);
        out << "# millimetres: die\n";
        writeDie(out, dieDrawing(style, d));
    }
    void screen(std::ostream& out) {
        out << "# screen: 画板1\n";
        writeOps(out, window.areaCanvas);
        out << "# screen: 画板\n";
        writeOps(out, window.sheetCanvas);
        out << "# screen: 画板3\n";
        writeOps(out, window.plateCanvas);
    }
    // The main window after choosing the style, with the dimensions that choosing it gives.
    void chosenStyle(std::ostream& out, int style) {
        choose(style);
        screen(out);
        out << "# millimetres: die\n";
        writeDie(out, dieDrawing(window.style, window.dimensions()));
    }
    // An imposed sheet after the steps: the canvases and the sheet of the proof.
    void imposedSheet(std::ostream& out, const std::function<void()>& steps) {
        steps();
        EXPECT_TRUE(showsImposedSheet(window));
        screen(out);
        out << "# millimetres: sheet\n";
        writeSheet(out, sheetProofOf(window).drawing);
    }
};

BoxDimensions withLock(double lock) {
    return formDimensions(lock);
}

BoxDimensions typedFlat(double length, double width) {
    BoxDimensions d = formDimensions();
    d.unfoldedLength = length;
    d.unfoldedWidth = width;
    return d;
}

BoxDimensions squareTissue() {
    BoxDimensions d = formDimensions(75);
    d.length = d.width = 200;
    return d;
}

GoldenCase view(std::string name, BoxStyle style, BoxDimensions dims) {
    return {name, [=](GoldenDrawings&, std::ostream& out) {
                GoldenDrawings::singleCopy(out, style, dims);
            }};
}

// Every style of the menu, as choosing it shows it: a style added to the catalogue is drawn
// here without a line of its own.
std::vector<GoldenCase> chosenStyles() {
    std::vector<GoldenCase> cases;
    for (int style = 0; style < kStyleCount; ++style) {
        char name[16];
        std::snprintf(name, sizeof name, "style_%02d", style);
        cases.push_back(
            {name, [=](GoldenDrawings& t, std::ostream& out) { t.chosenStyle(out, style); }});
    }
    return cases;
}

// Manual mode, the style, the counts, the trial, then the method's button when it is not the
// first.
GoldenCase sheet(std::string name, int style, const char* across, const char* down,
                 const char* method, bool twoPiece = false) {
    return {name, [=](GoldenDrawings& t, std::ostream& out) {
                t.imposedSheet(out, [&] {
                    t.click("手工");
                    t.choose(style);
                    if (twoPiece) t.click("两片接");
                    t.paste("横拼数", across);
                    t.paste("竖拼数", down);
                    t.click("自动拼版和手工试拼");
                    if (method) t.click(method);
                });
            }};
}

std::vector<GoldenCase> allCases() {
    std::vector<GoldenCase> cases = {
        // The single copy at chosen dimensions, drawn by the box code alone.
        view("view_tuck_end_reverse", BoxStyle::ReverseTuck, withLock(0)),
        view("view_tuck_end_straight_lock10", BoxStyle::StraightTuck, withLock(10)),
        view("view_tuck_end_lock_bottom", BoxStyle::TuckTopLockBottom, withLock(0)),
        view("view_hanger_box", BoxStyle::HangerBox, withLock(135)),
        view("view_handle_box", BoxStyle::HandleBox, withLock(120)),
        view("view_handle_lock_box", BoxStyle::HandleLockBox, withLock(0)),
        view("view_carton", BoxStyle::Carton, withLock(0)),
        view("view_tissue_box", BoxStyle::TissueBox, withLock(75)),
        view("view_tissue_box_200x200", BoxStyle::TissueBox, squareTissue()),
        view("view_flat_200x150", BoxStyle::FlatBySize, typedFlat(200, 150)),
        view("view_flat_200x200", BoxStyle::FlatBySize, typedFlat(200, 200)),
        view("view_paper_bag", BoxStyle::PaperBag, withLock(30)),
        view("view_card_90x54", BoxStyle::CardSingle, typedFlat(90, 54)),
        // Imposed sheets of each method, whole copies and the two pieces of a joint.
        sheet("sheet_method1_reverse_tuck_2x2", 0, "2", "2", nullptr),
        sheet("sheet_method1_card_5x4", 10, "5", "4", nullptr),
        sheet("sheet_method2_lock_bottom_3x2", 2, "3", "2", "拼法2"),
        sheet("sheet_method2_carton_joint", 6, "1", "1", "拼法2", true),
        sheet("sheet_method3_straight_tuck_2x2", 1, "2", "2", "拼法3"),
        sheet("sheet_method3_handle_box_joint", 4, "1", "1", "拼法3", true),
        sheet("sheet_method3_lock_bottom_joint", 2, "1", "1", "拼法3", true),
        sheet("sheet_method4_lock_bottom_2x2", 2, "2", "2", "拼法4"),
        sheet("sheet_method4_straight_tuck_2x3", 1, "2", "3", "拼法4"),
    };
    const std::vector<GoldenCase> styles = chosenStyles();
    cases.insert(cases.begin() + 13, styles.begin(), styles.end());
    return cases;
}

TEST_P(GoldenDrawings, MatchesTheFileCheckedByEye) {
    const GoldenCase& c = GetParam();
    std::ostringstream actual;
    actual << std::setprecision(10);
    c.draw(*this, actual);
    const std::string path = std::string(TESSAVIR_TEST_DATA) + "/golden/" + c.name + ".txt";
    if (std::getenv("TESSAVIR_UPDATE_GOLDEN")) {
        std::ofstream(path, std::ios::binary) << actual.str();
        GTEST_SKIP() << "rewrote " << path;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << "missing " << path;
    std::stringstream expected;
    expected << in.rdbuf();
    EXPECT_EQ(actual.str(), expected.str()) << path;
}

INSTANTIATE_TEST_SUITE_P(AllStylesAndMethods, GoldenDrawings, ::testing::ValuesIn(allCases()),
                         [](const ::testing::TestParamInfo<GoldenCase>& info) {
                             return info.param.name;
                         });

}  // namespace
}  // namespace tessavir::testing

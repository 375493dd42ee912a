// One dispatch by format for every drawing: the file's extension chooses the format, the core's
// writers answer for the die makers' formats and SVG, and the painted formats get the page laid
// out once, at the resolution and size each file wants.

#include "core/export/exporter.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/export/canvas_svg.h"
#include "core/export/drawing_export.h"
#include "core/export/drawing_page.h"

namespace tessavir {
namespace {

TEST(Exporter, ExtensionChoosesTheFormat) {
    struct Case {
        const char* path;
        std::optional<ExportFormat> format;
    };
    const Case cases[] = {
        {"box.dxf", ExportFormat::Dxf},
        {"/tmp/盒.CF2", ExportFormat::Cf2},
        {"x.Svg", ExportFormat::Svg},
        {"a.b.PDF", ExportFormat::Pdf},
        {"x.png", ExportFormat::Png},
        {"x.txt", std::nullopt},
        {"dir.png/box", std::nullopt},
        {"pdf", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(exportFormatFor(c.path), c.format) << c.path;
}

// Records what it was asked to paint.
struct RecordingPainting : PagePainting {
    mutable std::vector<std::string> calls;
    mutable PagePicture page;
    mutable double pixelsPerMm = 0;
    std::string answer = "painted";

    std::string pdf(const PagePicture& p) const override {
        calls.push_back("pdf");
        page = p;
        return answer;
    }
    std::string png(const PagePicture& p, double k) const override {
        calls.push_back("png");
        page = p;
        pixelsPerMm = k;
        return answer;
    }
    std::string screenPng(const Canvas&, int, int, const Canvas&) const override {
        calls.push_back("screen");
        return answer;
    }
};

DieDrawing flat(double width, double height) {
    DieDrawing d;
    d.width = width;
    d.height = height;
    d.lines = {{LineKind::Cut, {0, 0}, {width, 0}},
               {LineKind::Crease, {0, height}, {width, height}}};
    return d;
}

TEST(Exporter, DieMakersFormatsAndSvgComeFromTheCoreWithoutPainting) {
    const DieDrawing d = flat(300, 200);
    RecordingPainting painting;
    const std::pair<ExportFormat, DrawingFormat> formats[] = {
        {ExportFormat::Dxf, DrawingFormat::Dxf},
        {ExportFormat::Cf2, DrawingFormat::Cf2},
        {ExportFormat::Svg, DrawingFormat::Svg}};
    for (const auto& [format, writer] : formats)
        EXPECT_EQ(dielineFile(format, d, painting), drawingFile(writer, d));
    EXPECT_TRUE(painting.calls.empty());
}

TEST(Exporter, PaintedDielinePagesKeepTheirSizeOrScaleDownWhenHuge) {
    struct Case {
        ExportFormat format;
        double width, height;
        double pixelsPerMm;  // for the PNG
        bool trueSize;       // the title names the scale 1:1
    };
    const Case cases[] = {
        {ExportFormat::Pdf, 300, 200, 0, true},
        {ExportFormat::Png, 300, 200, 4, true},
        {ExportFormat::Pdf, 8000, 1000, 0, false},  // longer than a PDF page may be
        {ExportFormat::Png, 8000, 1000, 0, true},   // coarser instead
    };
    for (const Case& c : cases) {
        RecordingPainting painting;
        EXPECT_EQ(dielineFile(c.format, flat(c.width, c.height), painting), "painted");
        ASSERT_EQ(painting.calls.size(), 1u);
        const PagePicture& page = painting.page;
        EXPECT_EQ(page.title.ends_with("比例 1:1"), c.trueSize) << page.title;
        EXPECT_FALSE(page.items.empty());
        if (c.format == ExportFormat::Pdf) {
            EXPECT_LE(std::max(page.width, page.height), kLargestPdfPageSide + 1e-9);
        } else if (c.pixelsPerMm > 0) {
            EXPECT_DOUBLE_EQ(painting.pixelsPerMm, c.pixelsPerMm);
        } else {
            EXPECT_DOUBLE_EQ(painting.pixelsPerMm * std::max(page.width, page.height), 6000);
        }
    }
}

TEST(Exporter, ImposedSheetGivesItsProofOrTheScreenAndNoDieFile) {
    Canvas area, inner;
    area.width = 40;
    area.height = 30;
    struct Case {
        ExportFormat format;
        std::optional<std::string> file;
        std::vector<std::string> calls;
        int proofsMade;
    };
    const Case cases[] = {
        {ExportFormat::Dxf, std::nullopt, {}, 0},
        {ExportFormat::Cf2, std::nullopt, {}, 0},
        {ExportFormat::Svg, canvasSvg(area, 40, 30, inner), {}, 0},
        {ExportFormat::Png, "painted", {"screen"}, 0},
        {ExportFormat::Pdf, "painted", {"pdf"}, 1},
    };
    for (const Case& c : cases) {
        RecordingPainting painting;
        int proofsMade = 0;
        const auto proof = [&] {
            ++proofsMade;
            SheetProof p;
            p.title = "拼版图";
            return p;
        };
        EXPECT_EQ(imposedSheetFile(c.format, {area, 40, 30, inner}, proof, painting), c.file);
        EXPECT_EQ(painting.calls, c.calls);
        EXPECT_EQ(proofsMade, c.proofsMade);
        if (c.format == ExportFormat::Pdf) {
            EXPECT_EQ(painting.page.width, kProofPageWidth);
            EXPECT_EQ(painting.page.height, kProofPageHeight);
            EXPECT_EQ(painting.page.title, "拼版图");
        }
    }
}

TEST(Exporter, PaintingThatFailsGivesNoFile) {
    RecordingPainting painting;
    painting.answer.clear();
    EXPECT_EQ(dielineFile(ExportFormat::Pdf, flat(10, 10), painting), "");
    EXPECT_EQ(proofFile(SheetProof{}, painting), "");
}

}  // namespace
}  // namespace tessavir

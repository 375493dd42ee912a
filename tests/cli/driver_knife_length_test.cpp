// The knife length a quotation prices the die by is the rule the driver's DXF holds on its CUT
// and CREASE layers.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "../core/support/dxf_reader.h"
#include "../core/support/file_bytes.h"
#include "../core/support/style_dimensions.h"
#include "cli_runner.h"
#include "core/export/knife_length.h"

namespace tessavir::testing {
namespace {

// Millimetres of LINE, ARC and CIRCLE on the die's layers.
double dxfRuleLength(const DxfFile& dxf) {
    double mm = 0;
    for (const DxfEntity& e : dxf.entities) {
        const std::string layer = e.text(8);
        if (layer != "CUT" && layer != "CREASE") continue;
        if (e.type == "LINE") {
            mm += std::hypot(e.number(11) - e.number(10), e.number(21) - e.number(20));
        } else if (e.type == "CIRCLE") {
            mm += 2 * std::numbers::pi * e.number(40);
        } else if (e.type == "ARC") {
            double sweep = e.number(51) - e.number(50);
            if (sweep < 0) sweep += 360;
            mm += e.number(40) * sweep * std::numbers::pi / 180;
        }
    }
    return mm;
}

TEST(DriverKnifeLength, TheRuleOfOneCopyIsWhatTheDxfHolds) {
    CliTempDir dir;
    // Tuck ends, lock bottom, hanger, handle-lock, carton, bag and card: straight rules, arcs,
    // whole circles and rules shared by panels.
    for (int style : {0, 2, 3, 5, 6, 9, 10}) {
        SCOPED_TRACE(style);
        const std::string file = dir.path + "/box.dxf";
        const BoxStyle s = styleFromIndex(style);
        std::vector<std::string> args = {"--program-dir", dir.path, "--style",
                                         std::to_string(style)};
        // A card is as large as its typed flat.
        if (isTypedFlatStyle(s))
            args.insert(args.end(), {"--set", "展开长=90", "--set", "展开宽=54"});
        args.insert(args.end(), {"--export", file});
        const CliRun run = runCli(args);
        ASSERT_EQ(run.status, 0) << run.err;
        const DxfFile dxf = readDxf(readBytes(file));
        ASSERT_EQ(dxf.error, "");
        const double metres = knifeMetresOfCopy(s, styleDimensions(s), CopyPiece::WholeCopy);
        // The file writes millimetres to 4 decimals and degrees to 6.
        EXPECT_NEAR(dxfRuleLength(dxf) / 1000, metres, 1e-5);
        EXPECT_GT(metres, 0.2);
    }
}

}  // namespace
}  // namespace tessavir::testing

#pragma once
// The catalogue of box styles and the dimensions the user types for them.

#include <string>

namespace tessavir {

enum class BoxStyle : int {
    ReverseTuck = 0,
    StraightTuck = 1,
    TuckTopLockBottom = 2,
    HangerBox = 3,
    HandleBox = 4,
    HandleLockBox = 5,
    Carton = 6,
    TissueBox = 7,
    FlatBySize = 8,
    PaperBag = 9,
    CardSingle = 10,
    CardDouble = 11,
    CardMounted = 12,
};
inline constexpr int kStyleCount = 13;

inline int styleIndex(BoxStyle s) {
    return static_cast<int>(s);
}
// Out-of-range indices fall back to the start-up style rather than reading past the catalogue.
BoxStyle styleFromIndex(int index);

// The text of the style's item in the style menu.
const std::string& styleMenuText(BoxStyle s);

// Styles whose flat the user types as 展开长 × 展开宽 instead of having it computed.
bool isTypedFlatStyle(BoxStyle s);
bool isCardStyle(BoxStyle s);

// The dimensions of one box, in millimetres, as read from the fields (non-numbers read as 0).
struct BoxDimensions {
    double length = 0;  // 长
    double width = 0;   // 宽
    double height = 0;  // 高
    double tuck = 0;    // 插舌
    double inner = 0;   // 内舌
    double glue = 0;    // 粘位
    double lock = 0;    // 锁舌 (top height 顶高 for styles 3, 4, 9; side height 侧高 for 7)
    double bottom = 0;  // 底高
    double unfoldedLength = 0;  // 展开长
    double unfoldedWidth = 0;   // 展开宽
};

}  // namespace tessavir

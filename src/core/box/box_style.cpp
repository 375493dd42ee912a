#include "core/box/box_style.h"

namespace tessavir {

BoxStyle styleFromIndex(int index) {
    if (index < 0 || index >= kStyleCount) return BoxStyle::TuckTopLockBottom;
    return static_cast<BoxStyle>(index);
}

const std::string& styleMenuText(BoxStyle s) {
    static const std::array<std::string, kStyleCount> texts = {
        "上下盖",   "上下盖（同侧）", "上盖扣底", "挂盒",     "提手盒",
        "提扣盒",   "纸箱型",         "纸巾盒",   "其它盒型/混拼（展开尺寸）",
        "手提袋",   "单面卡牌",       "双面卡牌", "对裱卡牌"};
    return texts[static_cast<size_t>(styleIndex(s))];
}

bool isTypedFlatStyle(BoxStyle s) { return s == BoxStyle::FlatBySize || isCardStyle(s); }

bool isCardStyle(BoxStyle s) {
    return s == BoxStyle::CardSingle || s == BoxStyle::CardDouble || s == BoxStyle::CardMounted;
}

}  // namespace tessavir

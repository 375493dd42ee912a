// The carton, the tissue box, the paper bag, and the flats typed by size: the free flat and the
// three cards.

#include "core/box/style_families.h"

namespace tessavir {
namespace {

UnfoldedSize carton(const BoxDimensions& d) {
    return {tubeLength(d), d.width + d.height};
}

UnfoldedSize tissueBox(const BoxDimensions& d) {
    return {2 * d.lock + d.length, 2 * d.width + 2 * d.height + d.glue};
}

UnfoldedSize paperBag(const BoxDimensions& d) {
    return {tubeLength(d), d.lock + d.height + d.bottom};
}

StyleDescriptor cartonFamily(const char* menuText) {
    StyleDescriptor s;
    s.menuText = menuText;
    s.dieline = buildCartonFamilyDieline;
    s.marks = cartonFamilyMarks;
    s.firstPhase = {{1}};
    return s;
}

}  // namespace

void describeCartonFamilyStyles(StyleCatalogue& c) {
    StyleDescriptor& box = entry(c, BoxStyle::Carton) = cartonFamily("纸箱型");
    //            长    宽    高    插舌   内舌   粘位   锁舌   底高
    box.fields = {true, true, true, false, false, true, false, false};
    box.unfolded = carton;
    box.twoPiece = true;
    box.jointMethods = 2;
    box.secondPhase = {{2}};

    StyleDescriptor& tissue = entry(c, BoxStyle::TissueBox) = cartonFamily("纸巾盒");
    tissue.fields = {true, true, true, false, false, true, true, false};
    tissue.lockCaption = "侧高";
    // On choosing the side height takes + 15; a later change of 高 uses + 20.
    tissue.lockOnChoice = LockOnChoice::HalfHeightPlus15;
    tissue.sideFromHeight = true;
    tissue.unfolded = tissueBox;

    entry(c, BoxStyle::FlatBySize) = cartonFamily("其它盒型/混拼（展开尺寸）");

    StyleDescriptor& bag = entry(c, BoxStyle::PaperBag) = cartonFamily("手提袋");
    bag.fields = {true, true, true, false, false, true, true, true};
    bag.lockCaption = "顶高";
    bag.bottomFromWidth = true;
    bag.lockOnChoice = LockOnChoice::Thirty;
    bag.unfolded = paperBag;
    bag.twoPiece = true;
    bag.jointMethods = 2;
    bag.secondPhase = {{2}};

    StyleDescriptor& single = entry(c, BoxStyle::CardSingle) = cartonFamily("单面卡牌");
    single.card = true;
    StyleDescriptor& twoSided = entry(c, BoxStyle::CardDouble) = cartonFamily("双面卡牌");
    twoSided.card = true;
    twoSided.workAndTurn = "自翻版";
    StyleDescriptor& mounted = entry(c, BoxStyle::CardMounted) = cartonFamily("对裱卡牌");
    mounted.card = true;
    mounted.workAndTurn = "切开对裱";
}

}  // namespace tessavir

// The tuck-end styles: reverse tuck, straight tuck and the tuck top with a lock bottom.

#include "core/box/style_families.h"

namespace tessavir {
namespace {

UnfoldedSize tuckBothEnds(const BoxDimensions& d) {
    return {tubeLength(d), 2 * d.tuck + 2 * d.width + d.height};
}

UnfoldedSize tuckTopLockBottom(const BoxDimensions& d) {
    return {tubeLength(d), d.tuck + d.width + d.height + d.bottom};
}

StyleDescriptor tuckEnd(const char* menuText) {
    StyleDescriptor s;
    s.menuText = menuText;
    //          长    宽    高    插舌   内舌   粘位   锁舌   底高
    s.fields = {true, true, true, true, true, true, true, false};
    s.lockTongueButton = true;
    s.lockOnChoice = LockOnChoice::Zero;
    s.unfolded = tuckBothEnds;
    s.dieline = buildTuckEndDieline;
    s.marks = tuckEndMarks;
    return s;
}

}  // namespace

void describeTuckEndStyles(StyleCatalogue& c) {
    StyleDescriptor& reverse = entry(c, BoxStyle::ReverseTuck) = tuckEnd("上下盖");
    reverse.methods = reverse.jointMethods = 2;
    reverse.firstPhase = {{1, 2}};

    StyleDescriptor& straight = entry(c, BoxStyle::StraightTuck) = tuckEnd("上下盖（同侧）");
    straight.methods = straight.jointMethods = 4;
    straight.firstPhase = {{1, 2, 3, 4}, 1};

    StyleDescriptor& lockBottom = entry(c, BoxStyle::TuckTopLockBottom) = tuckEnd("上盖扣底");
    lockBottom.fields[7] = true;
    lockBottom.bottomFromWidth = true;
    lockBottom.unfolded = tuckTopLockBottom;
    lockBottom.twoPiece = true;
    lockBottom.methods = 4;
    lockBottom.jointMethods = 3;
    lockBottom.firstPhase = {{1, 2, 3, 4}, 1};
    lockBottom.secondPhase = {{2, 3}, 3};
}

}  // namespace tessavir

// The hanger box, the handle box and the handle-lock box.

#include "core/box/style_families.h"
#include "core/common/numbers.h"

namespace tessavir {
namespace {

UnfoldedSize hangerBox(const BoxDimensions& d) {
    // The hanger must at least cover the tuck and lid; a tie keeps the typed height.
    const double lid = d.tuck + d.width;
    const double top = greaterOrEqual(d.lock, lid) ? d.lock : lid;
    return {tubeLength(d), top + d.height + d.bottom};
}

UnfoldedSize handleBox(const BoxDimensions& d) {
    return {tubeLength(d), d.lock + d.height + d.bottom};
}

UnfoldedSize handleLockBox(const BoxDimensions& d) {
    return {tubeLength(d), d.tuck + d.width + d.height + d.bottom};
}

StyleDescriptor hangerHandle(const char* menuText) {
    StyleDescriptor s;
    s.menuText = menuText;
    s.bottomFromWidth = true;
    s.dieline = buildHangerHandleDieline;
    s.marks = hangerHandleMarks;
    return s;
}

}  // namespace

void describeHangerHandleStyles(StyleCatalogue& c) {
    StyleDescriptor& hanger = entry(c, BoxStyle::HangerBox) = hangerHandle("挂盒");
    //               长    宽    高    插舌   内舌   粘位   锁舌   底高
    hanger.fields = {true, true, true, true, true, true, true, true};
    hanger.lockCaption = "顶高";
    hanger.lockOnChoice = LockOnChoice::WidthPlusTuck;
    hanger.unfolded = hangerBox;
    hanger.methods = hanger.jointMethods = 2;
    hanger.firstPhase = {{1, 2}};

    StyleDescriptor& handle = entry(c, BoxStyle::HandleBox) = hangerHandle("提手盒");
    handle.fields = {true, true, true, false, false, true, true, true};
    handle.lockCaption = "顶高";
    handle.lockOnChoice = LockOnChoice::Width;
    handle.unfolded = handleBox;
    handle.twoPiece = true;
    handle.methods = 1;
    handle.jointMethods = 3;
    handle.firstPhase = {{1}};
    handle.secondPhase = {{2, 3}};

    StyleDescriptor& handleLock = entry(c, BoxStyle::HandleLockBox) = hangerHandle("提扣盒");
    handleLock.fields = {true, true, true, true, true, true, false, true};
    handleLock.unfolded = handleLockBox;
    handleLock.twoPiece = true;
    handleLock.methods = 2;
    handleLock.jointMethods = 3;
    handleLock.firstPhase = {{1, 2}};
    handleLock.secondPhase = {{2, 3}};
}

}  // namespace tessavir

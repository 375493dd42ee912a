#include "single_copy_state.h"

#include "core/common/numbers.h"

namespace tessavir::testing {

DrawState singleCopyState(double flatLength, double flatHeight) {
    DrawState st;
    st.drawScale = 0.6f;
    const double s = st.drawScale;
    if (greater(flatLength, flatHeight)) {
        st.drawZoom = toFloat(420 / flatLength / s);
        st.originX = 50;
        st.originY = toFloat((520 - flatHeight * s * st.drawZoom) / 2);
    } else {
        st.drawZoom = toFloat(420 / flatHeight / s);
        st.originX = toFloat((520 - flatLength * s * st.drawZoom) / 2);
        st.originY = 50;
    }
    return st;
}

}  // namespace tessavir::testing

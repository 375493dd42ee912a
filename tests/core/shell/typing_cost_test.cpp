// Typing a long number: a keystroke costs the same whatever the field already holds, so that
// typing is linear in the number of keys. The cost is compared with itself rather than with a
// clock limit: the last keystrokes into a text of 100 000 digits may cost at most four times
// the first ones. Work that grows with the text (copying it, reading it whole) makes them cost
// some forty times as much.

#include <gtest/gtest.h>
#include <time.h>

#include "../support/main_window_test.h"

namespace tessavir::testing {
namespace {

double threadSeconds() {
    struct timespec now {};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct TypingCost : MainWindowTest {
    static constexpr int kKeys = 100000;
    static constexpr int kBlock = 10000;

    // The processor time of one block of keystrokes into `field`.
    double typeBlock(const std::string& field) {
        const double start = threadSeconds();
        for (int i = 0; i < kBlock; ++i)
            typeKey(window, field, U'1' + static_cast<char32_t>(i % 9));
        return threadSeconds() - start;
    }
};

TEST_F(TypingCost, AKeystrokeCostsTheSameInALongText) {
    struct Case {
        int style;
        const char* mode;  // clicked before typing, if any
        const char* field;
    };
    // A box field (its change redraws the flat), a typed flat size (its key release redraws)
    // and a roll size (its key release computes the utilization).
    const Case cases[] = {{2, nullptr, "长"}, {8, nullptr, "展开长"}, {0, "手工", "卷筒宽"}};
    window.initialise();
    for (const Case& c : cases) {
        choose(c.style);
        if (c.mode) click(c.mode);
        window.focusIn(c.field);
        const double first = typeBlock(c.field);
        for (int typed = kBlock; typed < kKeys - kBlock; typed += kBlock) typeBlock(c.field);
        const double last = typeBlock(c.field);
        EXPECT_EQ(text(c.field).size(), static_cast<size_t>(kKeys)) << c.field;
        window.focusOut(c.field);
        EXPECT_LT(last, 4 * first) << c.field << ": " << first << " s, then " << last << " s";
    }
}

}  // namespace
}  // namespace tessavir::testing

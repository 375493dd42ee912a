// The last day a quotation holds: its date plus the shop's days, across month and year ends and
// leap days; a date the clerk typed in another form gives no date rather than a wrong one.

#include "core/quote/valid_until.h"

#include <gtest/gtest.h>

namespace tessavir {
namespace {

struct DateCase {
    const char* date;
    double days;
    const char* expected;
};

TEST(DateAfterDays, CountsAcrossMonthYearAndLeapDays) {
    const DateCase cases[] = {
        {"2026-12-14", 7, "2026-12-21"},   {"2026-01-28", 7, "2026-02-04"},
        {"2026-12-28", 7, "2027-01-04"},   {"2024-02-25", 4, "2024-02-29"},
        {"2024-02-28", 1, "2024-02-29"},   {"2023-02-28", 1, "2023-03-01"},
        {"1900-02-28", 1, "1900-03-01"},   {"2000-02-28", 1, "2000-02-29"},
        {"2024-02-29", 365, "2025-02-28"}, {"2026-04-30", 0, "2026-04-30"},
        {"2026-03-31", 30, "2026-04-30"},  {"2026-01-01", 36500, "2125-12-08"},
        {"9999-12-25", 6, "9999-12-31"},
    };
    for (const DateCase& c : cases)
        EXPECT_EQ(dateAfterDays(c.date, c.days), c.expected) << c.date << " + " << c.days;
}

TEST(DateAfterDays, GivesNothingForADateItCannotReadOrDaysItCannotCount) {
    const DateCase cases[] = {
        {"2026-02-29", 7, ""},   {"2026-13-01", 7, ""},  {"2026-00-10", 7, ""},
        {"2026-04-31", 7, ""},   {"0000-01-01", 7, ""},  {"2026/12/14", 7, ""},
        {"2026-1-4", 7, ""},     {"2026-12-14 ", 7, ""}, {"", 7, ""},
        {"二〇二六年", 7, ""},   {"2026-12-14", -1, ""}, {"2026-12-14", 1.5, ""},
        {"2026-12-14", 1e9, ""}, {"9999-12-31", 1, ""},
    };
    for (const DateCase& c : cases)
        EXPECT_EQ(dateAfterDays(c.date, c.days), c.expected) << c.date << " + " << c.days;
}

}  // namespace
}  // namespace tessavir

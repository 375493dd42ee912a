#include "core/common/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace tessavir {
namespace {

const std::string kMark = "\xEF\xBF\xBD";

// Each ill-formed stretch becomes one replacement character: the longest start of a character
// that could still have been well-formed, or a single byte.
TEST(Utf8, IllFormedStretchesBecomeOneReplacementEach) {
    const std::pair<std::string, std::string> cases[] = {
        {"拼版 ok", "拼版 ok"},
        {"", ""},
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},  // four bytes
        {"\xFF\xFE", kMark + kMark},
        {"卷筒宽=\xFF\xFE", "卷筒宽=" + kMark + kMark},
        {"\xE8\xAE", kMark},                                  // cut off at the end
        {"\xE8\xAEz", kMark + "z"},                           // cut off in the middle
        {"\xC0\xAF", kMark + kMark},                          // overlong form of '/'
        {"\xE0\x80\xAF", kMark + kMark + kMark},              // overlong in three bytes
        {"\xED\xA0\x80", kMark + kMark + kMark},              // a surrogate
        {"\xF4\x90\x80\x80", kMark + kMark + kMark + kMark},  // above U+10FFFF
        {"\x80\x80", kMark + kMark},                          // continuation bytes alone
        {"\xF0\x9F\x98", kMark},
        {"a\xF0\x9F\x98"
         "b",
         "a" + kMark + "b"},
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(toValidUtf8(in), out) << in;
        EXPECT_EQ(isValidUtf8(in), in == out) << in;
        EXPECT_TRUE(isValidUtf8(toValidUtf8(in))) << in;
    }
}

TEST(Utf8, DecodesAndEncodesCodePoints) {
    const std::u32string decoded = decodeUtf8("a价\xF0\x9F\x98\x80\xFF");
    EXPECT_EQ(decoded, (std::u32string{U'a', U'价', U'\U0001F600', U'\uFFFD'}));
    std::string encoded;
    for (const char32_t ch : decoded) appendUtf8(encoded, ch);
    EXPECT_EQ(encoded, "a价\xF0\x9F\x98\x80" + kMark);
    std::string unpaired;
    appendUtf8(unpaired, 0xD800);
    appendUtf8(unpaired, 0x110000);
    EXPECT_EQ(unpaired, kMark + kMark);
}

}  // namespace
}  // namespace tessavir

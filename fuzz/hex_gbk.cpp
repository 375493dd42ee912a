// Hex decoding and GBK decoding of arbitrary bytes, and the UTF-8 repairs: every result is
// well-formed UTF-8, and a text GBK can hold exactly comes back from its hex coding unchanged.

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "core/common/gbk.h"
#include "core/common/utf8.h"
#include "core/store/settings_store.h"
#include "fuzz/fuzz_support.h"

using tessavir::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tessavir;
    const std::string bytes(fuzz::asText(data, size));

    check(isValidUtf8(hexDecodeText(bytes)));
    check(isValidUtf8(gbkToUtf8(bytes)));
    utf8ToGbk(bytes);

    const std::string valid = toValidUtf8(bytes);
    check(isValidUtf8(valid));
    check(toValidUtf8(valid) == valid);
    check(isValidUtf8(bytes) == (valid == bytes));
    std::string encoded;
    for (const char32_t ch : decodeUtf8(bytes)) appendUtf8(encoded, ch);
    check(encoded == valid);

    const std::string hex = hexEncodeText(valid);
    check(hex.find_first_not_of("0123456789ABCDEF") == std::string::npos);
    const std::optional<std::string> gbk = utf8ToGbkExact(valid);
    if (gbk) {
        check(utf8ToGbk(valid) == *gbk);
        // A stored text ends at its first zero byte.
        const std::string upToZero = valid.substr(0, valid.find('\0'));
        check(hexDecodeText(hex) == upToZero);
        check(gbkToUtf8(*gbk) == valid);
    }
    return 0;
}

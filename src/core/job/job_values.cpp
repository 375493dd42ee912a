#include "core/job/job_values.h"

#include "core/common/numbers.h"
#include "core/job/job.h"

namespace tessavir {
namespace {

constexpr size_t kMaxLineBytes = 1000;
constexpr size_t kMaxParagraphBytes = 20000;
constexpr size_t kMaxNumberChars = 12;
constexpr double kLargestValue = 100000;  // mm, copies on a sheet, per cent: far above any job
// An order's boxes and money run far higher: a carton of 300000 boxes is an ordinary job.
constexpr double kLargestAmount = 1e9;
constexpr std::string_view kAmountFields[] = {"印数",      "吨价",      "其它费用", "阶梯数量1",
                                              "阶梯数量2", "阶梯数量3", "阶梯数量4"};

bool isAmount(std::string_view field) {
    for (const std::string_view name : kAmountFields)
        if (field == name) return true;
    return false;
}

}  // namespace

std::string textProblem(std::string_view text, TextKind kind) {
    if (text.size() > (kind == TextKind::Line ? kMaxLineBytes : kMaxParagraphBytes)) return "太长";
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        const bool allowed = kind == TextKind::Paragraph && (c == '\n' || c == '\r' || c == '\t');
        if ((c < 0x20 || c == 0x7F) && !allowed) return "含有控制字符";
    }
    return {};
}

bool fieldTextInRange(std::string_view field, std::string_view text) {
    if (text.size() > kMaxNumberChars) return false;
    std::string_view digits = text;
    // 底高 may carry the plus sign its field rule writes.
    const std::string_view bottom = kJobBoxFields[7];
    if (field == bottom && !digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    int points = 0;
    for (const char c : digits) {
        if (c == '.')
            ++points;
        else if (c < '0' || c > '9')
            return false;
    }
    return points <= 1 && toNumber(digits) <= (isAmount(field) ? kLargestAmount : kLargestValue);
}

}  // namespace tessavir

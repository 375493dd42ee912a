#include "slow_search.h"

#include <algorithm>
#include <optional>

#include "core/common/numbers.h"
#include "core/shell/main_window.h"
#include "field_steps.h"

namespace tessavir::testing {
namespace {

int selectedMethodNumber(MainWindow& w) {
    if (w.checked("拼法4")) return 4;
    if (w.checked("拼法3")) return 3;
    if (w.checked("拼法2")) return 2;
    if (w.checked("拼法1")) return 1;
    return 0;
}

bool notAbove(double a, double b) {
    return !greater(a, b);
}

}  // namespace

std::vector<TextRow> slowSearchLayouts(MainWindow& w, SearchMode mode) {
    std::vector<TextRow> rows;
    const std::string method = std::to_string(selectedMethodNumber(w));
    const bool byPress = mode == SearchMode::ByPress;
    float lmax = 0, wmax = 0, lmin = 0, wmin = 0;
    if (byPress) {
        const std::string value = w.readSettingText("印刷尺寸范围", "自动拼版");
        const char* const values[] = {"00", "1", "2", "3", "4"};
        const char* const prefixes[] = {"四开机", "对开机", "全开机", "自定义1", "自定义2"};
        for (int c = 0; c < 5; ++c) {
            if (value != values[c]) continue;
            const std::string p = prefixes[c];
            lmax = toFloat(toNumber(w.readSettingText("印刷尺寸范围", p + "最大长")));
            wmax = toFloat(toNumber(w.readSettingText("印刷尺寸范围", p + "最大宽")));
            lmin = toFloat(toNumber(w.readSettingText("印刷尺寸范围", p + "最小长")));
            wmin = toFloat(toNumber(w.readSettingText("印刷尺寸范围", p + "最小宽")));
        }
    } else {
        lmax = toFloat(toNumber(w.readSettingText("按纸张自动拼版", "长")));
        wmax = toFloat(toNumber(w.readSettingText("按纸张自动拼版", "宽")));
    }
    const auto add = [&](bool twoPiece, int across, int down) {
        rows.push_back({twoPiece ? "1" : "0", method, std::to_string(across), std::to_string(down),
                        w.text("纸张利用率")});
    };
    const auto length = [&] { return w.number("拼后长"); };
    const auto width = [&] { return w.number("拼后宽"); };
    const auto rated = [&] { return !w.text("纸张利用率").empty(); };

    if (w.checked("两片接")) {
        evaluateLayout(w, mode, 1, 1);
        if (!rated()) return rows;
        if (byPress) {
            if (notAbove(length(), lmax) && greaterOrEqual(length(), lmin) &&
                notAbove(width(), wmax) && greaterOrEqual(width(), wmin))
                add(true, 1, 1);
            if (notAbove(length(), wmax) && greaterOrEqual(length(), wmin) &&
                notAbove(width(), lmax) && greaterOrEqual(width(), lmin))
                add(true, 1, 1);
        } else {
            if (notAbove(length(), lmax) && notAbove(width(), wmax)) add(true, 1, 1);
            if (notAbove(length(), wmax) && notAbove(width(), lmax)) add(true, 1, 1);
        }
        return rows;
    }
    const bool workAndTurn = w.checked("自翻版选择框");
    for (int pass = 1; pass <= 2; ++pass) {
        const double alongMax = pass == 1 ? lmax : wmax, alongMin = pass == 1 ? lmin : wmin;
        const double acrossMax = pass == 1 ? wmax : lmax, acrossMin = pass == 1 ? wmin : lmin;
        for (int across = 1; across <= 1000; ++across) {
            evaluateLayout(w, mode, across, 1);
            if (greater(length(), alongMax)) break;
            if (byPress && less(length(), alongMin)) continue;
            for (int down = 1; down <= 1000; ++down) {
                if (workAndTurn && isOddCount(across) && isOddCount(down)) continue;
                evaluateLayout(w, mode, across, down);
                if (greater(length(), alongMax) || greater(width(), acrossMax)) break;
                if ((!byPress || greaterOrEqual(width(), acrossMin)) && rated())
                    add(false, across, down);
            }
        }
    }
    return rows;
}

std::vector<TextRow> textRowsOf(const std::vector<Candidate>& table) {
    std::vector<TextRow> out;
    for (const Candidate& c : table)
        out.push_back({c.twoPiece ? "1" : "0", std::to_string(static_cast<int>(c.method)),
                       std::to_string(c.across), std::to_string(c.down),
                       formatFloat(c.utilization)});
    return out;
}

SlowRanking slowRank(std::vector<TextRow> table, bool smart, bool byPress,
                     bool structureChangeAllowed) {
    // Single copies, from the last row to the first.
    for (size_t i = table.size(); i-- > 0;) {
        const TextRow& r = table[i];
        const double method = toNumber(r.method);
        if (r.across == "1" && r.down == "1" && r.twoPiece == "0" &&
            method > (structureChangeAllowed ? 2 : 1))
            table.erase(table.begin() + static_cast<long>(i));
    }
    // Repeats of an earlier row.
    for (size_t i = 0; i < table.size();) {
        bool repeat = false;
        for (size_t j = 0; j < i && !repeat; ++j)
            repeat = nearlyEqual(toNumber(table[i].utilization), toNumber(table[j].utilization)) &&
                     table[i].method == table[j].method && table[i].across == table[j].across &&
                     table[i].down == table[j].down;
        if (repeat)
            table.erase(table.begin() + static_cast<long>(i));
        else
            ++i;
    }
    SlowRanking out;
    out.table = table;

    std::vector<float> values;
    for (const TextRow& r : table) {
        const float v = toFloat(toNumber(r.utilization));
        if (std::find(values.begin(), values.end(), v) == values.end()) values.push_back(v);
    }
    std::sort(values.begin(), values.end(), std::greater<>());
    size_t g = 0;
    if (smart && byPress) {
        for (const float v : values)
            if (greaterOrEqual(static_cast<double>(v) + 5, values[0])) ++g;
        if (values.size() <= 3)
            g = values.size();
        else if (g < 3)
            g = 3;
    } else {
        g = std::min<size_t>(3, values.size());
    }
    // Level by level, each row with its level.
    std::vector<std::pair<size_t, TextRow>> rows;
    for (size_t i = 0; i < g; ++i)
        for (const TextRow& r : table)
            if (nearlyEqual(toNumber(r.utilization), toNumber(formatFloat(values[i]))))
                rows.push_back({i, r});

    // The copy counts in descending order; for each in turn, the first row with that count not
    // yet moved goes to the end.
    const auto reorder = [](std::vector<std::pair<size_t, TextRow>>& part) {
        std::vector<double> counts;
        for (const auto& [level, r] : part) counts.push_back(toNumber(r.across) * toNumber(r.down));
        std::sort(counts.begin(), counts.end(), std::greater<>());
        std::vector<bool> moved(part.size(), false);
        std::vector<std::pair<size_t, TextRow>> result;
        for (const double count : counts) {
            for (size_t k = 0; k < part.size(); ++k) {
                if (moved[k] ||
                    toNumber(part[k].second.across) * toNumber(part[k].second.down) != count)
                    continue;
                moved[k] = true;
                result.push_back(part[k]);
                break;
            }
        }
        part = result;
    };
    if (smart && byPress) {
        reorder(rows);
    } else {
        std::vector<std::pair<size_t, TextRow>> ordered;
        for (size_t level = 0; level < g; ++level) {
            std::vector<std::pair<size_t, TextRow>> part;
            for (const auto& entry : rows)
                if (entry.first == level) part.push_back(entry);
            reorder(part);
            ordered.insert(ordered.end(), part.begin(), part.end());
        }
        rows = ordered;
    }
    for (const auto& [level, r] : rows) out.shortList.push_back(r);
    const size_t finals = byPress ? 3 : 1;
    for (size_t i = 0; i < out.shortList.size() && i < finals; ++i)
        out.finalList.push_back(out.shortList[i].utilization);
    return out;
}

}  // namespace tessavir::testing

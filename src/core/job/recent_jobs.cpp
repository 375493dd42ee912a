#include "core/job/recent_jobs.h"

#include <algorithm>
#include <utility>

#include "core/store/settings_keys.h"
#include "core/store/settings_store.h"

namespace tessavir {
namespace {

WriteResult storeRecentJobs(SettingsStore& settings, const std::vector<std::string>& paths) {
    std::vector<std::pair<std::string, std::string>> values;
    for (size_t i = 0; i < kRecentJobCount; ++i)
        values.emplace_back(kRecentJobKeyPrefix + std::to_string(i + 1),
                            i < paths.size() ? paths[i] : "");
    return settings.writeAll(kOwnSection, values);
}

}  // namespace

std::vector<std::string> recentJobs(SettingsStore& settings) {
    SettingsStore::Batch batch(settings);
    std::vector<std::string> out;
    for (size_t i = 0; i < kRecentJobCount; ++i) {
        std::string path = settings.read(kOwnSection, kRecentJobKeyPrefix + std::to_string(i + 1));
        if (!path.empty() && std::find(out.begin(), out.end(), path) == out.end())
            out.push_back(std::move(path));
    }
    return out;
}

WriteResult rememberRecentJob(SettingsStore& settings, const std::string& path) {
    if (path.empty() || hexDecodeText(hexEncodeText(path)) != path) return {};
    std::vector<std::string> paths = recentJobs(settings);
    std::erase(paths, path);
    paths.insert(paths.begin(), path);
    if (paths.size() > kRecentJobCount) paths.resize(kRecentJobCount);
    return storeRecentJobs(settings, paths);
}

WriteResult forgetRecentJob(SettingsStore& settings, const std::string& path) {
    std::vector<std::string> paths = recentJobs(settings);
    if (std::erase(paths, path) == 0) return {};
    return storeRecentJobs(settings, paths);
}

}  // namespace tessavir

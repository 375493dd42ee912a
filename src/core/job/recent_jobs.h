#pragma once
// The job files the clerk opened or saved last, newest first, kept in the settings file for the
// 文件 menu's 最近打开.

#include <cstddef>
#include <string>
#include <vector>

#include "core/store/write_result.h"

namespace tessavir {

class SettingsStore;

inline constexpr size_t kRecentJobCount = 8;

// The paths as stored, newest first, without empty entries.
std::vector<std::string> recentJobs(SettingsStore& settings);

// Puts `path` first, dropping an older entry of the same path and whatever falls past the eighth.
// A path that the settings file cannot spell (its text is GBK) is not kept rather than kept
// wrong.
WriteResult rememberRecentJob(SettingsStore& settings, const std::string& path);

// Drops `path`, e.g. when it can no longer be opened.
WriteResult forgetRecentJob(SettingsStore& settings, const std::string& path);

}  // namespace tessavir

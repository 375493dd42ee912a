#pragma once
// Reads a job file of this or any earlier version of the format, refusing with a clear word
// whatever is not a sound job: the caller's window stays as it was.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/job/job.h"

namespace tessavir {

// A job file is a few kilobytes; anything this large is not one and is not read at all.
inline constexpr size_t kMaxJobFileBytes = 1024 * 1024;

struct JobReadResult {
    std::optional<Job> job;
    std::string error;  // why there is no job, in Chinese, in one line
};

// The job in a file's text.
JobReadResult parseJob(std::string_view text);

// The job in the file at `path`.
JobReadResult openJob(const std::string& path);

}  // namespace tessavir

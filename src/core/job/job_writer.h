#pragma once
// Writes a job file: the job as UTF-8 JSON text, and saved so that a failure keeps the old file.

#include <string>

#include "core/job/job.h"

namespace tessavir {

// The text of the job file, in the current version of the format.
std::string jobText(const Job& job);

// Saves the job to `path` atomically. Empty on success, else why not, in Chinese, in one line.
std::string saveJob(const std::string& path, const Job& job);

}  // namespace tessavir

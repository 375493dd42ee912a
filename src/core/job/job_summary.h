#pragma once
// 复制结果: a job's figures as a few lines of plain Chinese text, to paste into a chat or a mail.

#include <string>

#include "core/job/job.h"

namespace tessavir {

std::string jobSummary(const Job& job);

}  // namespace tessavir

// Reading a job file, on arbitrary file contents: the reader either refuses with a one-line
// message or gives a job; a job it gives is written again to a text that reads back as the
// same job, and its 复制结果 text is whole UTF-8.

#include <cstdint>
#include <string>

#include "core/common/utf8.h"
#include "core/job/job_reader.h"
#include "core/job/job_summary.h"
#include "core/job/job_writer.h"
#include "fuzz/fuzz_support.h"

using tessavir::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tessavir;
    const JobReadResult read = parseJob(fuzz::asText(data, size));
    check(read.job.has_value() == read.error.empty());
    check(read.error.find('\n') == std::string::npos && isValidUtf8(read.error));
    if (!read.job) return 0;
    const JobReadResult again = parseJob(jobText(*read.job));
    check(again.job == read.job);
    check(isValidUtf8(jobSummary(*read.job)));
    return 0;
}

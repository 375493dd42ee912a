// Start-up time of the desktop program: from process start to the first painted main window
// (goal: under 0.5 s). Runs `tessavir --measure-startup` several times and prints the medians
// of what it reports. Needs a display; under Xvfb:
//
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/gui_startup [PROGRAM] [RUNS]
//
// PROGRAM defaults to the tessavir next to the bench directory, RUNS to 10. The runs use a
// fresh program directory under /tmp (XDG_DATA_HOME), so the first run also unpacks the
// shipped files; it is reported apart.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct Run {
    double fromProcessStart = -1;
    double fromMain = -1;
};

bool measureOnce(const std::string& program, Run& run) {
    FILE* out = popen((program + " --measure-startup 2>/dev/null").c_str(), "r");
    if (!out) return false;
    char line[256];
    bool gotStart = false, gotMain = false;
    while (std::fgets(line, sizeof line, out)) {
        gotStart = gotStart || std::sscanf(line, "startup_ms_from_process_start %lf",
                                           &run.fromProcessStart) == 1;
        gotMain = gotMain || std::sscanf(line, "startup_ms_from_main %lf", &run.fromMain) == 1;
    }
    return pclose(out) == 0 && gotStart && gotMain;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string self = argv[0];
    const size_t slash = self.rfind('/');
    const std::string dir = slash == std::string::npos ? "." : self.substr(0, slash);
    const std::string program = argc > 1 ? argv[1] : dir + "/../tessavir";
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10;

    char dataHome[] = "/tmp/tessavir-startup-XXXXXX";
    if (!mkdtemp(dataHome) || setenv("XDG_DATA_HOME", dataHome, 1) != 0) return 1;

    Run first;
    if (!measureOnce(program, first)) {
        std::fprintf(stderr, "could not run %s --measure-startup (is there a display?)\n",
                     program.c_str());
        return 1;
    }
    std::vector<double> fromStart, fromMain;
    for (int i = 0; i < runs; ++i) {
        Run run;
        if (!measureOnce(program, run)) return 1;
        fromStart.push_back(run.fromProcessStart);
        fromMain.push_back(run.fromMain);
    }
    std::printf("first run:                      %.1f ms from process start\n",
                first.fromProcessStart);
    std::printf("median of %d runs, process start: %.1f ms (tick resolution)\n", runs,
                median(fromStart));
    std::printf("median of %d runs, main() entry:  %.1f ms\n", runs, median(fromMain));
    std::error_code ignored;
    std::filesystem::remove_all(dataHome, ignored);
    return 0;
}

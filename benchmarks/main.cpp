// Runs the benchmarks and prints each of their counters as one "name value" line.
// A benchmark states its figures so: state.counters["draw_ratio"] = ours / theirs;

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

class FigureReporter final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.error_occurred) {
                std::fprintf(stderr, "%s: %s\n", run.benchmark_name().c_str(), run.error_message.c_str());
                m_failed = true;
            }
            for (const auto& [name, counter] : run.counters)
                std::printf("%s %.4g\n", name.c_str(), counter.value);
        }
        std::fflush(stdout);
    }

    bool HasFailed() const { return m_failed; }

private:
    bool m_failed = false;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return reporter.HasFailed() ? 1 : 0;
}

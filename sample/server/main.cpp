// Runs the sample server until it is terminated. It prints the account server's port, and tells standard error who
// arrives on a map.
//
// usage: vornakel_sample_server [WORLD_FOLDER]
#include "sample/server/Answers.h"

#include <fmt/format.h>

namespace {

void ReportArrival(sample::Visitor& player)
{
    fmt::print(stderr, "sample server: {} is on {}\n", player.m_character->name, player.m_character->map);
}

const sample::Hook kArrivals{sample::Event::MapLoaded, ReportArrival};

} // namespace

int main(int argc, char** argv)
try {
    constexpr int kStepMs = 20;
    sample::Server server(argc > 1 ? argv[1] : ".");
    fmt::print("{}\n", server.Port(sample::Stage::Account));
    std::fflush(stdout);
    for (;;)
        server.Step(kStepMs);
} catch (const std::exception& error) {
    fmt::print(stderr, "sample server: {}\n", error.what());
    return 1;
}

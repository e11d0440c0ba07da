// Runs the sample server until it is terminated. It prints the account server's port, and tells standard error what
// the players do: where they arrive, what they buy, wear, fight and say.
//
// usage: vornakel_sample_server [WORLD_FOLDER]
#include "sample/server/Server.h"

#include <fmt/format.h>

int main(int argc, char** argv)
try {
    constexpr int kStepMs = 20;
    sample::Server server(argc > 1 ? argv[1] : ".");
    server.m_onDeed = [](std::string_view line) { fmt::print(stderr, "sample server: {}\n", line); };
    fmt::print("{}\n", server.Port(sample::Stage::Account));
    std::fflush(stdout);
    for (;;)
        server.Step(kStepMs);
} catch (const std::exception& error) {
    fmt::print(stderr, "sample server: {}\n", error.what());
    return 1;
}

// Writes the sample world's client folder.
#include "base/Report.h"
#include "sample/generator/Folder.h"

#include <exception>

// Painting allocates all the time, and the address sanitizer's usual bookkeeping would treble every build's wait.
extern "C" const char* __asan_default_options()
{
    return "quarantine_size_mb=1:malloc_context_size=0:allocator_release_to_os_interval_ms=-1";
}

int main(int argc, char** argv)
{
    if (argc != 3) {
        Report("usage: vornakel_sample_generator OUT_DIR SAMPLE_SOURCE_DIR");
        return 2;
    }
    try {
        sample::Folder folder(argv[2]);
        sample::AddAllAreas(folder);
        folder.WriteTo(argv[1]);
        return 0;
    } catch (const std::exception& error) {
        Report(std::string("vornakel_sample_generator: ") + error.what());
        return 1;
    }
}

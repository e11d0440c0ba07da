// The rows from which the session's job name tables are filled.
#pragma once

#include "core/ClientInfo.h"

#include <span>
#include <string_view>

struct JobFileWords {
    int job;
    std::string_view body;
    std::string_view imf;
    std::string_view weaponFolder;
    std::string_view palette;
    std::string_view paletteAbroad = {}; // outside the Korean service, where it differs
};

struct JobNameRange {
    int firstJob;
    int lastJob;
    std::string_view name;
};

struct LocalJobName {
    int job;
    ServiceType service;
    std::string_view name;
};

std::span<const JobFileWords> JobFileWordRows(); // by rising job; the first is the novice's
std::span<const JobNameRange> JobNameRows();
std::span<const LocalJobName> LocalJobNameRows();

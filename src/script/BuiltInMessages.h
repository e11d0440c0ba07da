// The message texts that the program carries for the Korean service.
#pragma once

#include <span>
#include <string_view>

struct BuiltInMessage {
    int id;
    std::string_view text;
};

std::span<const BuiltInMessage> BuiltInMessages();

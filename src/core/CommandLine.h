// What the program's arguments ask for.
#pragma once

#include <optional>
#include <string>
#include <vector>

// Log-in data that a launcher hands over, so that the log-in window is skipped.
struct PreLogin {
    std::string token; // a secret: never log it
    std::string account;
    char mark = 0;
    std::string name;
};

struct CommandLine {
    bool replay = false;                           // "Replay"
    bool pc = false;                               // "pc"
    std::optional<PreLogin> preLogin;              // "-t:TOKEN ACCOUNT MARK NAME"
    std::string clientInfoFile = "clientinfo.xml"; // "/account:FILE"
};

// Takes the arguments after the program's name; the fields of "-t:" may come as one argument or as several.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

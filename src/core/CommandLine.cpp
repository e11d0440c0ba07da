// Reads the program's arguments as one line of words.
#include "core/CommandLine.h"

#include "base/Text.h"

namespace {

constexpr std::string_view kPreLoginOption = "-t:";
constexpr std::string_view kAccountOption = "/account:";
constexpr size_t kPreLoginFields = 4;
constexpr size_t kMaxTokenLength = 499;
constexpr size_t kMaxNameLength = 23;

PreLogin MakePreLogin(std::vector<std::string_view> fields)
{
    fields.resize(kPreLoginFields);
    return {.token = std::string(fields[0].substr(0, kMaxTokenLength)),
            .account = std::string(CutToBytes(fields[1], kMaxNameLength)),
            .mark = fields[2].empty() ? '\0' : fields[2].front(),
            .name = std::string(CutToBytes(fields[3], kMaxNameLength))};
}

} // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments)
{
    CommandLine line;
    std::vector<std::string_view> fields;
    for (std::string_view argument : arguments) {
        if (argument.starts_with(kAccountOption)) {
            line.clientInfoFile = argument.substr(kAccountOption.size());
            continue;
        }
        for (std::string_view word : Split(argument, ' ', CodePage::Western)) {
            // The log-in data is taken first, so that an account named "Replayer" is no option.
            if (word.empty())
                continue;
            if (!fields.empty() && fields.size() < kPreLoginFields)
                fields.push_back(word);
            else if (word.starts_with(kPreLoginOption))
                fields = {word.substr(kPreLoginOption.size())};
            else if (word.starts_with(kAccountOption))
                line.clientInfoFile = word.substr(kAccountOption.size());
            else if (word.find("Replay") != std::string_view::npos)
                line.replay = true;
            else if (word == "pc")
                line.pc = true;
        }
    }
    if (!fields.empty())
        line.preLogin = MakePreLogin(std::move(fields));
    return line;
}

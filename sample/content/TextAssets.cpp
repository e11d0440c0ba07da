// The plain-text assets: tables, scripts and books from sample/data, and the numbered messages from sample/messages
// and, for the services that have texts of their own, sample/services.
#include "base/Numeric.h"
#include "base/Text.h"
#include "sample/generator/Folder.h"

#include <stdexcept>

namespace sample {
namespace {

// The sources are UTF-8 with line feeds. The client's tables need CR LF, and its file names code page 949.
std::string AsClientText(std::string_view source)
{
    return ReplaceAll(FromUtf8(source, CodePage::Korean), "\n", "\r\n", CodePage::Korean);
}

template <class Add> void CopyFolder(const Folder& folder, const std::string& source, Add add)
{
    for (const std::string& name : folder.ListSources(source))
        add(ReplaceAll(AsClientText(name), "/", "\\"), AsClientText(folder.ReadSource(source + '/' + name)));
}

using Messages = std::map<int, std::string>; // UTF-8

// A line is an id, a blank and the text, which may stand in quotes. Lines that begin with '#' are comments. A message
// read before keeps its text.
void ReadMessages(const std::string& fileName, std::string_view source, Messages& messages)
{
    for (std::string_view line : Split(source, '\n', CodePage::Western)) {
        if (line.empty() || line.starts_with('#'))
            continue;
        const size_t blank = line.find_first_not_of("0123456789");
        if (blank == 0 || blank == line.npos || line[blank] != ' ' || line.find('#') != line.npos)
            throw std::runtime_error(fmt::format("{}: not an id and a text without '#': {}", fileName, line));
        std::string_view text = line.substr(blank + 1);
        if (text.size() >= 2 && text.starts_with('"') && text.ends_with('"'))
            text = text.substr(1, text.size() - 2);
        messages.try_emplace(ParseInt(line), text);
    }
}

Messages ReadMessageFolder(const Folder& folder, const std::string& source)
{
    Messages messages;
    for (const std::string& name : folder.ListSources(source))
        ReadMessages(name, folder.ReadSource(source + '/' + name), messages);
    return messages;
}

// One text for each id up to the last, in the service's code page; each ends with '#'.
std::string MessageTable(const Messages& messages, CodePage page)
{
    std::string table;
    int next = 0;
    for (const auto& [id, text] : messages) {
        const std::string converted = FromUtf8(text, page);
        if (ToUtf8(converted, page) != text)
            throw std::runtime_error(fmt::format("message {} has letters that code page {} lacks", id, Raw(page)));
        for (; next < id; ++next)
            table += "NO MSG#\r\n";
        table += converted + "#\r\n";
        ++next;
    }
    return table;
}

// The services whose own texts the sample has, over the English ones for what they leave out. A client folder of
// such a service would hold its table as "data\msgStringTable.txt".
struct ServiceTexts {
    std::string_view name;
    CodePage page;
};

constexpr ServiceTexts kServiceTexts[] = {{"thailand", CodePage::Thai}, {"russia", CodePage::Cyrillic}};

} // namespace

SAMPLE_AREA(TextAssets)
{
    const Messages english = ReadMessageFolder(folder, "messages");
    folder.Add("msgStringTable.txt", MessageTable(english, CodePage::Western));
    for (const ServiceTexts& service : kServiceTexts) {
        Messages own;
        ReadMessages(std::string(service.name), folder.ReadSource(fmt::format("services/{}.txt", service.name)), own);
        own.insert(english.begin(), english.end()); // keeps the service's own
        folder.AddLoose(fmt::format("services\\{}\\msgStringTable.txt", service.name), MessageTable(own, service.page));
    }
    CopyFolder(folder, "data/tables",
               [&](const std::string& name, const std::string& text) { folder.Add(name, text); });
    CopyFolder(folder, "data/lua", [&](const std::string& name, const std::string& text) {
        folder.Add("LuaFiles514\\Lua Files\\" + name, text);
    });
    CopyFolder(folder, "data/book",
               [&](const std::string& name, const std::string& text) { folder.Add("book\\" + name, text); });
    CopyFolder(folder, "data/AI",
               [&](const std::string& name, const std::string& text) { folder.AddLoose("AI\\" + name, text); });
    // The scripts directly under System are asked for only as ".lub", which may hold source too.
    CopyFolder(folder, "data/System", [&](const std::string& name, const std::string& text) {
        const bool isAtTop = name.find('\\') == std::string::npos;
        folder.AddLoose("System\\" + (isAtTop ? ReplaceAll(name, ".lua", ".lub") : name), text);
    });
}

} // namespace sample

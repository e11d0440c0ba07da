// The plain-text assets: tables, scripts and books from sample/data, and the numbered messages from sample/messages.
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

// A line is an id, a blank and the text, which may stand in quotes. Lines that begin with '#' are comments.
void ReadMessages(const std::string& fileName, std::string_view source, std::map<int, std::string>& messages)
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
        messages.try_emplace(ParseInt(line), FromUtf8(text, CodePage::Western));
    }
}

std::string MergedMessages(const Folder& folder)
{
    std::map<int, std::string> messages;
    for (const std::string& name : folder.ListSources("messages"))
        ReadMessages(name, folder.ReadSource("messages/" + name), messages);

    std::string table;
    int next = 0;
    for (const auto& [id, text] : messages) {
        for (; next < id; ++next)
            table += "NO MSG#\r\n";
        table += text + "#\r\n";
        ++next;
    }
    return table;
}

} // namespace

SAMPLE_AREA(TextAssets)
{
    folder.Add("msgStringTable.txt", MergedMessages(folder));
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

// Reads the client-information XML file (elements in docs/configuration.md).
#include "core/ClientInfo.h"

#include "base/Clock.h"
#include "base/Numeric.h"
#include "base/Text.h"
#include "core/File.h"
#include "core/Xml.h"

#include <charconv>
#include <optional>

namespace {

template <class Type> struct Named {
    std::string_view name;
    Type type;
};

constexpr Named<ServiceType> kServiceNames[] = {
    {"korea", ServiceType::Korea},         {"america", ServiceType::America},
    {"japan", ServiceType::Japan},         {"china", ServiceType::China},
    {"taiwan", ServiceType::Taiwan},       {"thailand", ServiceType::Thailand},
    {"indonesia", ServiceType::Indonesia}, {"philippines", ServiceType::Philippines},
    {"malaysia", ServiceType::Malaysia},   {"singapore", ServiceType::Singapore},
    {"germany", ServiceType::Germany},     {"india", ServiceType::India},
    {"brazil", ServiceType::Brazil},       {"australia", ServiceType::Australia},
    {"russia", ServiceType::Russia},       {"vietnam", ServiceType::Vietnam},
    {"chile", ServiceType::Chile},         {"france", ServiceType::France},
    {"uae", ServiceType::Emirates},
};

constexpr Named<ServerType> kServerNames[] = {
    {"primary", ServerType::Primary},           {"test", ServerType::Test}, {"local", ServerType::Local},
    {"instantevent", ServerType::InstantEvent}, {"pvp", ServerType::Pvp},   {"pk", ServerType::Pk},
};

std::string TextOf(const CXmlNode& parent, std::string_view name, std::string_view fallback = {})
{
    const CXmlNode* child = parent.FindChild(name);
    return std::string(child ? Trim(child->GetText()) : fallback);
}

// A missing element gives the first type; an unknown name gives nothing.
template <class Type, size_t N>
std::optional<Type> TypeOf(const CXmlNode& root, std::string_view element, const Named<Type> (&names)[N])
{
    const Named<Type>* row = FindRow(names, &Named<Type>::name, ToLower(TextOf(root, element, names[0].name)));
    return row ? std::optional(row->type) : std::nullopt;
}

// Empty unless the whole text is pairs of hexadecimal digits.
Bytes ParseHex(std::string_view text)
{
    Bytes bytes;
    for (; text.size() >= 2; text.remove_prefix(2)) {
        if (std::from_chars(text.data(), text.data() + 2, bytes.emplace_back(), 16).ptr != text.data() + 2)
            return {};
    }
    return text.empty() ? bytes : Bytes();
}

CONNECTION_ENTRY ReadEntry(const CXmlNode& node)
{
    const int port = ParseInt(TextOf(node, "port"));
    return {.display = TextOf(node, "display"),
            .description = TextOf(node, "desc"),
            .balloon = TextOf(node, "balloon"),
            .address = TextOf(node, "address"),
            .port = static_cast<uint16_t>(InRange(port, 1, UINT16_MAX) ? port : 0)};
}

std::optional<std::vector<uint32_t>> ReadAccounts(const CXmlNode& connection, std::string_view listName)
{
    const CXmlNode* list = connection.FindChild(listName);
    if (!list)
        return std::nullopt;
    std::vector<uint32_t> accounts;
    for (const CXmlNode* account : list->FindChildren("account"))
        accounts.push_back(static_cast<uint32_t>(ParseInt64(account->GetText())));
    return accounts;
}

ConnectionInfo ReadConnection(const CXmlNode& node, std::string_view homePage)
{
    ConnectionInfo connection{ReadEntry(node)};
    connection.version = static_cast<uint32_t>(ParseInt64(TextOf(node, "version")));
    connection.langType = ParseInt(TextOf(node, "langtype", "-1"));
    connection.registrationWeb = TextOf(node, "registrationweb", homePage);
    connection.adminAids = ReadAccounts(node, "administrators").value_or(std::vector<uint32_t>());
    connection.yellowAids = ReadAccounts(node, "yellow").value_or(connection.adminAids);
    connection.staffAids = ReadAccounts(node, "staff").value_or(std::vector<uint32_t>());
    for (const CXmlNode* sub : node.FindChildren("subconnection"))
        connection.subConnections.push_back(ReadEntry(*sub));
    return connection;
}

void ReadOptions(const CXmlNode& root, ClientInfo& config)
{
    config.title = TextOf(root, "title", config.title);
    config.readFolder = root.FindChild("readfolder");
    config.hideAccountList = root.FindChild("hideaccountlist");
    config.passwordEncrypt2 = root.FindChild("passwordencrypt2");
    config.passwordEncrypt = root.FindChild("passwordencrypt");
    config.extendedSlot = root.FindChild("extendedslot");
    config.openingMovie = root.FindChild("openingmovie");
    config.homePage = TextOf(root, "homepage");
    config.accountPage = TextOf(root, "accountpage");
    config.partnerSignUpPage = TextOf(root, "partnersignuppage");
    config.cipherKey = ParseHex(TextOf(root, "cipherkey"));
    config.cipherChain = ParseHex(TextOf(root, "cipherchain"));
    config.loadingScreenCount = ParseInt(TextOf(root, "loadingscreens"));

    config.connections.clear();
    for (const CXmlNode* node : root.FindChildren("connection"))
        config.connections.push_back(ReadConnection(*node, config.homePage));
}

// Answers what is wrong with the file, or null.
const char* ReadClientInfoFile(std::string_view fileName, ClientInfo& config)
{
    const std::optional<std::string> text = LoadTextFile(fileName);
    if (!text)
        return "it is missing or unreadable";
    CXmlNode document;
    if (!document.Parse(*text))
        return "it is not well-formed XML";
    const CXmlNode* root = document.FindChild("clientinfo");
    if (!root)
        return "it has no clientinfo element";
    const std::optional<ServiceType> service = TypeOf(*root, "servicetype", kServiceNames);
    if (!service)
        return "its service type is unknown";
    const std::optional<ServerType> server = TypeOf(*root, "servertype", kServerNames);
    if (!server)
        return "its server type is unknown";

    config.serviceType = *service;
    config.serverType = *server;
    ReadOptions(*root, config);
    return nullptr;
}

} // namespace

bool LoadClientInfo(std::string_view fileName, std::string& error)
{
    ClientInfo& config = Config();
    if (const char* fault = ReadClientInfoFile(fileName, config)) {
        error = "Cannot load the client information " + std::string(fileName) + ": " + fault + '.';
        return false;
    }

    const bool largeNames = IsService(ServiceType::Korea, ServiceType::Indonesia);
    config.nameText = {.fontHeight = largeNames ? 13 : 12, .fontFlag = largeNames, .titleLayout = largeNames};
    config.titleVariant = static_cast<uint8_t>(LocalTime().tm_sec % 4);
    config.connection = {};
    SetLanguageByServiceType();
    SelectConnection(0);
    return true;
}

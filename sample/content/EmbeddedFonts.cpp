// The nine embedded fonts that the Korean service loads at start: installed Korean faces, each wrapped as an Embedded
// OpenType file. A font that is not installed is left out, and the client draws with a system font in its place.
#include "platform/DiskFile.h"
#include "sample/generator/Folder.h"

#include <utility>

namespace sample {
namespace {

constexpr std::string_view kInstalledFolder = "/usr/share/fonts/truetype/nanum/"; // of the package fonts-nanum

// The smaller of the installed faces, each serving twice or three times.
constexpr std::pair<std::string_view, std::string_view> kFonts[] = {
    {"RixSquirrel_10.eot", "NanumSquareRoundR.ttf"},  {"RixLoveangel_10.eot", "NanumSquareR.ttf"},
    {"RixNHCgogo_10.eot", "NanumSquareB.ttf"},        {"RixDiary_10.eot", "NanumSquareRoundB.ttf"},
    {"RixMiniHeart_10.eot", "NanumSquareRoundR.ttf"}, {"RixFreshman_10.eot", "NanumSquareR.ttf"},
    {"RixKid_10.eot", "NanumSquareRoundB.ttf"},       {"RixMagic_10.eot", "NanumSquareB.ttf"},
    {"RixJJangu_10.eot", "NanumSquareRoundB.ttf"},
};

// A version 2 header without names, then the font as it is.
Bytes WrapAsEmbedded(const Bytes& font)
{
    constexpr size_t kHeaderSize = 96;
    constexpr uint32_t kVersion = 0x00020000;
    constexpr uint16_t kMagic = 0x504C;
    constexpr int kRegularWeight = 400;
    constexpr int kDefaultCharset = 1;
    ByteWriter file;
    file.U32(static_cast<int64_t>(kHeaderSize + font.size())).U32(static_cast<int64_t>(font.size())).U32(kVersion);
    file.U32(0).Zeros(10).U8(kDefaultCharset).U8(0).U32(kRegularWeight).U16(0).U16(kMagic);
    file.Zeros(kHeaderSize - 36); // character ranges, checksum, reserved words, and four empty names with their padding
    return file.Append(font).Take();
}

SAMPLE_AREA(EmbeddedFonts)
{
    for (const auto& [name, installed] : kFonts) {
        if (const std::optional<Bytes> font = ReadWholeFile(std::string(kInstalledFolder) + std::string(installed)))
            folder.AddLoose("System\\Font\\" + std::string(name), WrapAsEmbedded(*font));
    }
}

} // namespace
} // namespace sample

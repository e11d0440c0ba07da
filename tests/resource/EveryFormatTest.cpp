// What holds for all formats alike: where they are found, and that no damage to a file can harm the client.
#include "base/Text.h"
#include "resource/SkinnedModelRes.h"
#include "resource/SmallFiles.h"
#include "sample/generator/ArchiveWriter.h"

#include <random>

namespace {

using testing::Contains;
using testing::HasSubstr;

TEST_F(Formats, EveryFormatLoadsFromLooseFilesInAnyCase)
{
    for (const SmallFile& file : SmallFiles())
        m_folder.Write(ToUpper(file.folder + file.name), file.bytes);
    for (const SmallFile& file : SmallFiles())
        EXPECT_TRUE(ResMgr().Get("S" + file.name.substr(1))) << file.name;
}

TEST_F(Formats, EveryFormatLoadsFromTheArchiveInAnyCase)
{
    sample::ArchiveWriter archive;
    for (const SmallFile& file : SmallFiles())
        archive.Add(file.folder + file.name, file.bytes);
    m_folder.Write("data.zvf", archive.Finish());
    CFileMgr files;
    std::string error;
    ASSERT_TRUE(files.AddArchive("data.zvf", error)) << error;

    for (const SmallFile& file : SmallFiles())
        EXPECT_TRUE(ResMgr().Get(ToUpper(file.name))) << file.name;
}

TEST_F(Formats, ACutOffFileIsRefusedByName)
{
    for (const SmallFile& file : SmallFiles()) {
        // A sound that breaks off still plays as far as it goes.
        const size_t longest = file.name.ends_with(".wav") ? 30 : file.bytes.size() - 4;
        for (const size_t length : {size_t{0}, size_t{7}, longest / 2, longest}) {
            const std::string name = std::to_string(length) + file.name;
            m_folder.Write(file.folder + name, ByteView(file.bytes).Sub(0, length));
            const CRes* resource = ResMgr().Get(name);
            const auto* ground = dynamic_cast<const CGndRes*>(resource);
            EXPECT_TRUE(!resource || (ground && !ground->IsCurrentFormat())) << name;
            EXPECT_THAT(m_reports, Contains(HasSubstr(name)));
        }
    }
}

Bytes Mutated(Bytes bytes, std::mt19937& random)
{
    constexpr uint32_t kAwkward[] = {0, 1, 0x7FFF, 0xFFFF, 0x10000, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF, 0x7F7FFFFF};
    for (int change = random() % 3; change >= 0; --change) {
        // Headers decide the most, so they get half of the damage.
        const size_t at = random() % (random() % 2 ? bytes.size() : std::min<size_t>(bytes.size(), 48));
        const uint32_t awkward = kAwkward[random() % std::size(kAwkward)];
        switch (random() % 4) {
        case 0:
            bytes[at] ^= 1 << random() % 8;
            break;
        case 1:
            for (size_t i = 0; i < 4 && at + i < bytes.size(); ++i)
                bytes[at + i] = awkward >> 8 * i;
            break;
        case 2:
            // Another digit keeps a description in text well-formed.
            if (const size_t digit = AsText(bytes).find_first_of("0123456789", at); digit != std::string::npos)
                bytes[digit] = '0' + random() % 10;
            break;
        default:
            bytes[at] = random();
        }
    }
    return bytes;
}

// Follows the indices of a resource that was accepted, as its users will.
void Use(const CRes* resource)
{
    if (const auto* model = dynamic_cast<const C3dGrannyModelRes*>(resource)) {
        ModelInstance instance = model->Instantiate();
        std::vector<SkinnedVertex> vertices;
        for (int animation = 0; animation < SkinnedModelData::kMaxAnimations; ++animation) {
            if (model->PlayAnimation(animation, instance, 0))
                model->BuildWorldPose(1.3f, instance);
        }
        for (int mesh = 0; mesh < model->GetMeshCount(); ++mesh) {
            for (const uint32_t index : model->GetMeshData(mesh, instance, vertices).indices)
                EXPECT_LT(index, vertices.size());
        }
    } else if (const auto* grid = dynamic_cast<const C3dAttr*>(resource)) {
        grid->GetHeightRange({0, 0}, {grid->Width(), grid->Height()});
    } else if (const auto* ground = dynamic_cast<const CGndRes*>(resource)) {
        EXPECT_EQ(ground->Data().cells.size(), size_t(ground->Data().width) * ground->Data().height);
    }
}

struct Sweep : Formats, testing::WithParamInterface<std::string> {};

// The sanitizers are the judge here; the counts show that the damage reached both sides of the readers' checks.
TEST_P(Sweep, DamagedFilesAreUsableOrRefusedByName)
{
    constexpr int kMutants = 300;
    const std::vector<SmallFile> files = SmallFiles();
    const SmallFile& file = *std::ranges::find(files, "small." + GetParam(), &SmallFile::name);
    std::mt19937 random(2);
    for (int mutant = 0; mutant < kMutants; ++mutant)
        m_folder.Write(file.folder + std::to_string(mutant) + file.name, Mutated(file.bytes, random));

    int refused = 0;
    for (int mutant = 0; mutant < kMutants; ++mutant) {
        const std::string name = std::to_string(mutant) + file.name;
        m_reports.clear();
        if (const CRes* resource = ResMgr().Get(name)) {
            Use(resource);
            ResMgr().Unload(resource);
        } else {
            ++refused;
            EXPECT_THAT(m_reports, Contains(HasSubstr(name)));
        }
    }
    EXPECT_GT(refused, 0);
    EXPECT_LT(refused, kMutants);
}

// Every example is swept, so a format that gains one is swept too.
std::vector<std::string> SweptFormats()
{
    std::vector<std::string> formats;
    for (const SmallFile& file : SmallFiles())
        formats.push_back(file.name.substr(file.name.rfind('.') + 1));
    return formats;
}

INSTANTIATE_TEST_SUITE_P(, Sweep, testing::ValuesIn(SweptFormats()), [](const auto& info) { return info.param; });

} // namespace

// Player skins: which files are skins, where the pictures then come from, and zip skins unpacked in the client.
#include "core/ResMgr.h"
#include "resource/BitmapRes.h"
#include "script/Localization.h"
#include "session/CSession.h"
#include "support/InGame.h"
#include "ui/framework/CSkinMgr.h"
#include "ui/framework/UIPicture.h"
#include "ui/framework/UIWindowMgr.h"

#include <zip.h>

#include <filesystem>
#include <random>

#include <sys/stat.h>

namespace {

// Checks skins through their visible effect: files are put under skin/, a skin is chosen by name,
// and one pixel of the title bar picture tells which folder the picture came from. Picking a skin
// does not unpack a zip by itself; the next bitmap that has to be loaded does, into _tmpskin_, so
// the tests read the pixel first and look at that folder afterwards. Loaded bitmaps stay in the
// resource manager, so the basic pixel must be taken before the skin changes, and the bitmaps must
// be unloaded before a new result can show.
constexpr std::string_view kTitleBar = "basic_interface\\titlebar_mid.bmp";
constexpr std::string_view kSampleTitleBar = "skin/Dusk/basic_interface/titlebar_mid.bmp";

struct ZipEntry {
    std::string name;
    std::string content;
    // The content of a link is the path that it points to.
    bool isLink = false;
};

void WriteZip(const std::string& diskPath, const std::vector<ZipEntry>& entries)
{
    int error = 0;
    zip_t* zip = zip_open(diskPath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    // A failed assertion leaves only this helper, and the calling test runs on.
    ASSERT_TRUE(zip);
    for (const ZipEntry& entry : entries) {
        // The source does not copy the bytes, and the 0 leaves them with the caller. They are read
        // in zip_close, so the entries must live until then.
        zip_source_t* source = zip_source_buffer(zip, entry.content.data(), entry.content.size(), 0);
        const zip_int64_t index = zip_file_add(zip, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
        ASSERT_GE(index, 0);
        // Unix file modes sit in the upper 16 bits of a zip entry's external attributes, hence the
        // shift.
        if (entry.isLink)
            zip_file_set_external_attributes(zip, index, 0, ZIP_OPSYS_UNIX, (S_IFLNK | 0777u) << 16);
    }
    ASSERT_EQ(zip_close(zip), 0);
}

Rgb TitleBarPixel()
{
    const CBitmapRes* bar = FindPicture(kTitleBar);
    // A missing picture reads as the default colour, so a test fails on the comparison and not on
    // a null pointer.
    return bar ? bar->GetColor(4, 8) : Rgb();
}

std::vector<std::string> SkinNames()
{
    std::vector<std::string> names;
    // The basic skin sits at -1, one below the first real skin, so it comes out first.
    for (int index = CSkinMgr::kBasicSkin; index < SkinMgr().GetSkinCount(); ++index)
        names.push_back(SkinMgr().GetSkinName(index));
    return names;
}

class Skins : public InGame {
protected:
    Skins() { m_realWindows = {WindowId::DetailLevel, WindowId::ComboBox}; }

    // Init already makes the named skin current, and SetCurSkin gets that same index back. The
    // bitmaps are unloaded by hand because TitleBarPixel would otherwise find the bar that was
    // loaded before. A name that is not in the list ends at the basic skin.
    void Choose(std::string_view name)
    {
        SkinMgr().Init(name);
        SkinMgr().SetCurSkin(SkinMgr().GetCurSkin());
        ResMgr().UnloadByExt("bmp");
    }
};

TEST_F(Skins, FoldersAndZipFilesAreSkinsAndTheLaterOfTwoNamesWins)
{
    // Only the first two count: the extension may be in either case, but it must be the last one
    // and have a name before it.
    for (const char* file : {"skin/Blue.zip", "skin/Skin.ZIP", "skin/a.zip.bak", "skin/zip"})
        m_folder.Write(file, "");
    m_folder.Write("skin/Blue/colorchip.bmp", "");
    SkinMgr().Init("Blue");
    EXPECT_THAT(SkinNames(), testing::ElementsAre("<Basic Skin>", "Blue", "Blue", "Dusk", "Skin"));
    // Both skins are called Blue, the folder at index 0 and the zip at 1. The stored name finds
    // the later one, whose path already points to the unpack folder.
    EXPECT_EQ(SkinMgr().GetCurSkin(), 1);
    EXPECT_EQ(SkinMgr().GetCurSkinPath(), "..\\..\\_tmpskin_\\Blue\\");
    EXPECT_EQ(SkinMgr().GetSkinPath(0), "..\\..\\skin\\Blue\\");

    // Names are compared with their case, so "blue" does not find "Blue".
    for (const std::string_view stored : {"<Basic Skin>", "Green", "blue"}) {
        SkinMgr().Init(stored);
        EXPECT_EQ(SkinMgr().GetCurSkinName(), "<Basic Skin>") << stored;
    }
}

TEST_F(Skins, AFolderSkinReplacesOnlyItsOwnPicturesAndOnlyOnAMap)
{
    const Rgb basic = TitleBarPixel();
    const std::string basicButton = GetLocalizedUIPath(UIPath("btn_ok.bmp"));
    Choose("Dusk");
    EXPECT_NE(TitleBarPixel(), basic);
    EXPECT_EQ(GetLocalizedUIPath(UIPath(kTitleBar)), "..\\..\\skin\\Dusk\\" + std::string(kTitleBar));
    EXPECT_EQ(GetLocalizedUIPath(UIPath("btn_ok.bmp")), basicButton) << "Dusk brings no buttons";

    // Nothing is unloaded by hand here, so the basic pixel returns only if the change itself drops
    // the bitmaps.
    SkinMgr().SetCurSkin(CSkinMgr::kBasicSkin);
    EXPECT_EQ(TitleBarPixel(), basic) << "a change unloads the bitmaps";
}

TEST_F(Skins, TheOptionsListTheSkinsAndTheChoiceSurvivesARestart)
{
    SkinMgr().Init("");
    UIWindow* options = WindowMgr().MakeWindow(WindowId::DetailLevel);
    ASSERT_TRUE(options);
    const Rgb basic = TitleBarPixel();
    // The list starts with the basic skin, so its entry 1 is Dusk, whose skin index is 0.
    options->SendMsg(nullptr, WindowMsg::ComboSelected, 1);
    EXPECT_EQ(SkinMgr().GetCurSkinName(), "Dusk");
    EXPECT_NE(TitleBarPixel(), basic);
    Frames(2);
    Screenshot("/tmp/skin-dusk.png");

    // Starting again stands for the restart; the name must come back from the stored options.
    ASSERT_TRUE(Start());
    EXPECT_EQ(SkinMgr().GetCurSkinName(), "Dusk");
    EXPECT_EQ(Session().m_options.skinName, "Dusk");
}

TEST_F(Skins, AZipSkinIsUnpackedOnFirstUseAndGoneAfterExit)
{
    const std::string bar = m_folder.Read(kSampleTitleBar);
    // The last name holds two dots inside a file name, which is no step to a parent folder and
    // must be unpacked.
    WriteZip(m_folder.PathOf("skin/Ember.zip"),
             {{"basic_interface/", ""}, {"basic_interface/titlebar_mid.bmp", bar}, {"read..me.txt", "two dots"}});
    const Rgb basic = TitleBarPixel();
    Choose("Ember");
    EXPECT_NE(TitleBarPixel(), basic);
    EXPECT_TRUE(m_folder.Exists("_tmpskin_/Ember/basic_interface/titlebar_mid.bmp"));
    EXPECT_TRUE(m_folder.Exists("_tmpskin_/Ember/read..me.txt"));

    ASSERT_TRUE(Start());
    EXPECT_FALSE(m_folder.Exists("_tmpskin_/Ember")) << "unpacked again in each run";
}

TEST_F(Skins, AZipSkinThatReachesOutsideItsFolderIsNotUsed)
{
    const std::string bar = m_folder.Read(kSampleTitleBar);
    // Four ways out: parent steps, an absolute path, parent steps with backslashes, and a link.
    // From _tmpskin_/Ember the first climbs two folders and ends at escaped.bmp beside skin/; the
    // third climbs three from basic_interface and ends at the same place.
    for (const ZipEntry& bad : {ZipEntry{"../../escaped.bmp", bar}, ZipEntry{"/escaped.bmp", bar},
                                ZipEntry{"basic_interface/..\\..\\..\\escaped.bmp", bar},
                                ZipEntry{"basic_interface/link.bmp", "/etc/passwd", true}}) {
        // The good title bar comes before the bad entry, so a skin that was unpacked halfway would
        // show in the pixel or leave its folder behind.
        WriteZip(m_folder.PathOf("skin/Ember.zip"), {{"basic_interface/titlebar_mid.bmp", bar}, bad});
        const Rgb basic = TitleBarPixel();
        Choose("Ember");
        EXPECT_EQ(TitleBarPixel(), basic) << bad.name;
        EXPECT_FALSE(m_folder.Exists("_tmpskin_/Ember")) << bad.name;
        EXPECT_FALSE(m_folder.Exists("escaped.bmp"));
        EXPECT_FALSE(m_folder.Exists("../escaped.bmp"));
        WriteZip(m_folder.PathOf("skin/Ember.zip"), {{"basic_interface/titlebar_mid.bmp", bar}});
        EXPECT_EQ(TitleBarPixel(), basic) << "a failed skin is not tried again in this run";
    }
}

TEST_F(Skins, AZipSkinWithoutRoomToUnpackIsTriedAgainAtTheNextPicture)
{
    WriteZip(m_folder.PathOf("skin/Ember.zip"), {{"basic_interface/titlebar_mid.bmp", m_folder.Read(kSampleTitleBar)}});
    // A plain file of this name keeps the folder from being made, so the unpacking fails although
    // the archive is good.
    m_folder.Write("_tmpskin_", "a file where the folder should be");
    const Rgb basic = TitleBarPixel();
    Choose("Ember");
    EXPECT_EQ(TitleBarPixel(), basic);
    std::filesystem::remove(m_folder.PathOf("_tmpskin_"));
    // The basic bar was loaded by the check above and would be found again. The skin is not chosen
    // anew, so the retry comes from the picture alone.
    ResMgr().UnloadByExt("bmp");
    EXPECT_NE(TitleBarPixel(), basic);
}

TEST_F(Skins, AFolderLeftOverFromAnEarlierRunServesAsItIs)
{
    // The zip holds no title bar, so a changed pixel can come only from the folder that was
    // already there.
    WriteZip(m_folder.PathOf("skin/Ember.zip"), {{"basic_interface/", ""}});
    m_folder.Write("_tmpskin_/Ember/basic_interface/titlebar_mid.bmp", m_folder.Read(kSampleTitleBar));
    const Rgb basic = TitleBarPixel();
    Choose("Ember");
    EXPECT_NE(TitleBarPixel(), basic);
}

TEST_F(Skins, AZipWhoseNameWouldLeaveTheUnpackFolderIsNoSkin)
{
    // Without the extension the first three names are empty, "." and "..", which would lead to the
    // unpack folder itself or to its parent.
    for (const char* file : {"skin/.zip", "skin/..zip", "skin/...zip", "skin/Ember.zip", "skin/Two..Tone.zip"})
        m_folder.Write(file, "");
    SkinMgr().Init("..");
    EXPECT_THAT(SkinNames(), testing::ElementsAre("<Basic Skin>", "Dusk", "Ember", "Two..Tone"))
        << "two dots inside a name lead nowhere";
    EXPECT_EQ(SkinMgr().GetCurSkin(), CSkinMgr::kBasicSkin);
    // Three skins take the indices 0 to 2, so 7 is past the end.
    EXPECT_EQ(SkinMgr().GetSkinName(7), "<Basic Skin>") << "an index that names no skin";
}

} // namespace

// The sanitizers judge this too: a damaged archive is unpacked or reported and removed, and nothing lands outside.
TEST_F(Skins, ADamagedZipSkinUnpacksWholeOrIsReported)
{
    const std::string bar = m_folder.Read(kSampleTitleBar);
    WriteZip(
        m_folder.PathOf("skin/Ember.zip"),
        {{"basic_interface/", ""}, {"basic_interface/titlebar_mid.bmp", bar}, {"note.txt", std::string(300, 'n')}});
    const std::string seed = m_folder.Read("skin/Ember.zip");
    constexpr uint32_t kAwkward[] = {0, 1, 0xFFFF, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF, 0x04000001};
    // The fixed seed gives the same damage in every run, so the mutant number in a failure message
    // is enough to repeat it.
    std::mt19937 random(7);
    int unpacked = 0;
    int refused = 0;
    for (int mutant = 0; mutant < 200; ++mutant) {
        std::string damaged = seed;
        // The loop counts down to 0, so each mutant gets one to three changes. The position near
        // the end is drawn from the last 200 bytes, so the archive must not be shorter than that.
        for (int change = random() % 3; change >= 0; --change) {
            // The central directory at the end decides the most, so it gets half of the damage.
            const size_t at = random() % 2 ? random() % damaged.size() : damaged.size() - 1 - random() % 200;
            const uint32_t awkward = kAwkward[random() % std::size(kAwkward)];
            if (random() % 2) {
                damaged[at] ^= static_cast<char>(1 << random() % 8);
            } else {
                // Writes the value with its low byte first, so 0x04000001 becomes 01 00 00 04, and
                // stops at the end of the file.
                for (size_t i = 0; i < 4 && at + i < damaged.size(); ++i)
                    damaged[at + i] = static_cast<char>(awkward >> 8 * i);
            }
        }
        m_folder.Write("skin/Ember.zip", damaged);
        // Reports pile up over the mutants, so only a growing count tells that this one was
        // refused.
        const size_t reported = Reports().size();
        SkinMgr().Init("Ember");
        SkinMgr().UnpackZipSkin();
        if (Reports().size() > reported) {
            ++refused;
            EXPECT_FALSE(m_folder.Exists("_tmpskin_/Ember")) << mutant;
        } else {
            ++unpacked;
            EXPECT_TRUE(m_folder.Exists("_tmpskin_/Ember")) << mutant;
        }
        EXPECT_FALSE(m_folder.Exists("note.txt"));
        // A folder left behind would serve the next mutant as it is, and its archive would not be
        // read.
        SkinMgr().RemoveTempSkinDir();
    }
    // Both outcomes must occur, or one branch above would have checked nothing.
    EXPECT_GT(unpacked, 0);
    EXPECT_GT(refused, 0);
}

// What the readers make of good files, and of files that are wrong in one known way.
#include "base/Numeric.h"
#include "base/Text.h"
#include "graphics/CRenderer.h"
#include "platform/ImageCodec.h"
#include "resource/BitmapRes.h"
#include "resource/SkinnedModelRes.h"
#include "resource/SmallFiles.h"
#include "resource/SprRes.h"

using namespace sample;

namespace {

MATCHER_P3(IsAt, x, y, z, "")
{
    *result_listener << arg.x << ", " << arg.y << ", " << arg.z;
    // The tolerance is a distance, so expected values can be rounded: 7.07 stands for 7.0711.
    return (arg - C3dVector{float(x), float(y), float(z)}).Length() < 0.01f;
}

TEST_F(Formats, PicturesKeepTheirRowsAndOnlyTgaKeepsAlpha)
{
    // The same corner is expected opaque from the BMP and with alpha 0x80 from the TGA. The names
    // also mix upper and lower case, which must not matter when the format is chosen.
    for (const auto& [name, corner] : {std::pair{"A.BMP", 0xFFF0C090u}, {"a.TGA", 0x80F0C090u}}) {
        CBitmapRes bitmap;
        ASSERT_TRUE(bitmap.Decode(name, EncodeImage(SmallImage(), ImageFormatOfName(name))));
        EXPECT_EQ(bitmap.Pixels().At({0, 0}), kColourKey);
        EXPECT_EQ(bitmap.Pixels().At({2, 1}).value, corner);
        EXPECT_EQ(bitmap.GetColor(1, 1), Rgb(0x102030));
        // The picture is three pixels wide, so column 3 lies past its edge. The query still
        // answers, with red.
        EXPECT_EQ(bitmap.GetColor(3, 0), Rgb(0xFF0000));
    }

    CBitmapRes photo;
    ASSERT_TRUE(photo.Decode("a.jpg", EncodeImage(Image({16, 9}, Argb(0xFFC86432)), ImageFormat::Jpeg)));
    // JPEG is lossy, hence the margin. Red and blue differ widely, so swapped channels would show,
    // and the last row lies in a second, mostly unfilled row of 8-pixel blocks.
    EXPECT_NEAR(photo.GetColor(15, 8).R(), 0xC8, 3);
    EXPECT_NEAR(photo.GetColor(15, 8).B(), 0x32, 3);
}

TEST_F(Formats, RunLengthTgaIsReadBottomUpAndRefusedWhenItClaimsTooMuch)
{
    const auto file = [](int height) {
        ByteWriter tga;
        // These are the 18 bytes of a TGA header: type 10 is run-length true colour, and the final
        // zero puts the bottom row first.
        tga.U16(0).U8(10).Zeros(9).U16(2).U16(height).U8(24).U8(0);
        // 0x81 is a run: its low seven bits plus one make two pixels. Each run fills one row with
        // one colour, stored as blue, green, red.
        return tga.U8(0x81).U16(0x0102).U8(3).U8(0x81).U16(0x0405).U8(6).Take();
    };
    const std::optional<Image> image = DecodeImage(file(2), ImageFormat::Tga);
    ASSERT_TRUE(image);
    // The second run, 05 04 06, is the top row and reads as red 6, green 4, blue 5.
    EXPECT_EQ(image->At({1, 0}), Argb(0xFF060405));
    // Three rows are claimed but two are there. The missing row makes the whole picture fail
    // instead of staying blank.
    EXPECT_FALSE(DecodeImage(file(3), ImageFormat::Tga));
}

TEST_F(Formats, TintedCopySparesTheKeyAndStaysUntilFreed)
{
    CBitmapRes bitmap;
    bitmap.Decode("a.tga", EncodeImage(SmallImage(), ImageFormat::Tga));
    const Image& tinted = bitmap.MakeTintedCopy(BitmapTint::Red);
    EXPECT_EQ(tinted.At({0, 0}), kColourKey);
    EXPECT_EQ(tinted.At({1, 0}), Argb(255, 200, 100, 100));
    // Blue is asked for, but the red copy made before is returned: the tint counts only when there
    // is no copy yet.
    EXPECT_EQ(bitmap.MakeTintedCopy(BitmapTint::Blue).At({2, 1}), Argb(0x80, 200, 0xC0, 0xC0));
    // The reference taken above points into the copy freed here, so it must not be read from now
    // on.
    bitmap.FreeTintedCopy();
    EXPECT_EQ(bitmap.MakeTintedCopy(BitmapTint::Blue).At({2, 1}), Argb(0x80, 0xC0, 0xC0, 200));
}

TEST_F(Formats, SpritesHoldBothKindsOfImageAndCanBeHalved)
{
    const auto sprite = Loaded<CSprRes>(WriteSpr(SmallSprite()));
    EXPECT_EQ(sprite->GetImage(SpriteType::Palette, 0)->PixelAt({2, 0}, sprite->Palette()), Argb(0xFF112233));
    EXPECT_EQ(sprite->GetImage(SpriteType::TrueColour, 0)->texture->Pixels().At({2, 1}), Argb(0x80F0C090));
    // An index past the last image gives null, as does a layer that names no image, so callers
    // must check the result.
    EXPECT_EQ(sprite->GetImage(SpriteType::Palette, 1), nullptr);
    EXPECT_EQ(sprite->GetImage(ACT_LAYER{}), nullptr);

    // The setting is shared by all sprites and takes effect on loading. It has to be put back at
    // once, or sprites loaded by later tests would be halved too.
    CSprRes::SetHalving(true, false);
    const auto halved = Loaded<CSprRes>(WriteSpr(SmallSprite()));
    CSprRes::SetHalving(false, false);
    const SPR_IMG& image = *halved->GetImage(SpriteType::Palette, 0);
    // Six indices for a picture drawn 4 by 3 are two columns of three rows: only the width is
    // halved, and drawing doubles it again.
    EXPECT_EQ(image.indices, (Bytes{1, 3, 4, 6, 7, 0}));
    EXPECT_EQ((Size{image.DrawnWidth(), image.DrawnHeight()}), (Size{4, 3}));
    EXPECT_EQ(halved->GetImage(SpriteType::TrueColour, 0)->texture->Extent(), (Size{2, 2}));
}

TEST_F(Formats, ActsAnswerForAnyIndex)
{
    const auto act = Loaded<CActRes>(WriteAct(SmallAct()));
    // Writing the parts handed out by the getters must give the same bytes as the source, which
    // checks all written fields at once.
    EXPECT_EQ(WriteAct({{act->GetAction(0), act->GetAction(1)}, {act->GetEventName(0)}}), WriteAct(SmallAct()));
    EXPECT_EQ(act->GetMotion(0, 1).GetLayer(0).y, -9);
    EXPECT_EQ(act->GetDelay(0), 6);
    // Action 1 is in the file, -1 and 2 are not, yet all three answer alike: one motion with a
    // layer that names no sprite, and a delay of 4. Callers can therefore play any action without
    // checking its number.
    for (const int action : {-1, 1, 2}) {
        EXPECT_EQ(act->GetMotionCount(action), 1);
        EXPECT_EQ(act->GetDelay(action), 4);
        EXPECT_EQ(act->GetMotion(action, 0).GetLayer(0).spriteIndex, -1);
        EXPECT_EQ(act->GetEventName(act->GetMotion(action, 0).eventIndex), "");
    }
}

TEST_F(Formats, LayerOrderIsFoundByPriority)
{
    const auto order = Loaded<CImfRes>(WriteImf({{{0, 1}}, {{1, 0}}}));
    EXPECT_EQ(order->FindLayer(1, 0, 0), 1);
    EXPECT_EQ(order->FindLayer(1, 0, 1), 0);
    // Each case has one number out of range, in turn the priority, the action, the frame and a
    // negative action.
    for (const auto& [priority, action, frame] : {std::tuple{2, 0, 0}, {0, 1, 0}, {0, 0, 2}, {0, -1, 0}})
        EXPECT_EQ(order->FindLayer(priority, action, frame), -1);
}

TEST_F(Formats, AttributeGridGivesHeightsTypesAndHits)
{
    // Cell (1, 1) covers 0 to 5 on both axes.
    const auto grid = Loaded<C3dAttr>(WriteGat(SmallGrid()));
    // A place just below 0 belongs to cell 0, so cell numbers must round down and not towards
    // zero. 1e30 fits no integer and has to be caught before it is converted to a cell number.
    for (const auto& [x, z, height] :
         {std::tuple{2.5f, 0.0f, -5}, {0, 2.5f, -10}, {2.5f, 2.5f, -5}, {-0.1f, 1, 0}, {1e30f, 0, 0}})
        EXPECT_EQ(grid->GetHeight(x, z), height) << x << ' ' << z;
    // The grid is three cells wide, so -1 and 3 are outside and count as blocked.
    for (const auto& [x, passable] : {std::pair{-1, false}, {0, false}, {1, false}, {2, true}, {3, false}})
        EXPECT_EQ(grid->IsPassable(x, 0), passable) << x;
    EXPECT_EQ(grid->GetCellTypeAt(0.1f, -0.1f), CellType::Cliff);

    // The corners are cells, not places in the world, and the part outside the grid is ignored. A
    // range wholly outside gives 0.
    const HeightRange range = grid->GetHeightRange({-9, -9}, {1, 1});
    EXPECT_EQ(std::pair(range.minimum, range.maximum), std::pair(-20.0f, 10.0f));
    EXPECT_EQ(grid->GetHeightRange({5, 5}, {9, 9}).maximum, 0);

    // The ray starts at -100 and runs towards larger y, so a distance of 94 puts the ground at -6
    // here, and 100 puts it at 0 in the opposite part of the cell.
    EXPECT_NEAR(grid->IntersectCell({{1, -100, 1}, {0, 1, 0}}, 1, 1), 94, 0.01);
    EXPECT_NEAR(grid->IntersectCell({{4, -100, 4}, {0, 1, 0}}, 1, 1), 100, 0.01);
    // The ray does cross the ground, but not in the cell asked about.
    EXPECT_EQ(grid->IntersectCell({{1, -100, 1}, {0, 1, 0}}, 2, 1), C3dAttr::kNoHit);
}

TEST_F(Formats, AttributeGridTakesThreeVersionsAndIsEmptyAfterAFailure)
{
    Bytes file = WriteGat(SmallGrid());
    C3dAttr grid;
    // One grid object loads all four files, of which byte 5 is the minor version. Version 3 comes
    // last, so a grid that kept its old cells after the failure would still report a width of 3.
    for (const int minor : {0, 1, 2, 3}) {
        file[5] = minor;
        m_folder.Write(fmt::format("data/{}.gat", minor), file);
        EXPECT_EQ(grid.Load(fmt::format("{}.gat", minor)), minor < 3);
        EXPECT_EQ(grid.Width(), minor < 3 ? 3 : 0);
    }
}

TEST_F(Formats, MapFilesComeBackAsWritten)
{
    WorldData world = SmallWorld();
    world.storedTree.assign(WorldData::kTreeNodeCount, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}});
    // Both sides are compared as written bytes, which spares a comparison of each structure field
    // by field.
    EXPECT_EQ(WriteRsw(Loaded<C3dWorldRes>(WriteRsw(world))->Data()), WriteRsw(world));
    EXPECT_EQ(WriteGnd(Loaded<CGndRes>(WriteGnd(SmallGround()))->Data()), WriteGnd(SmallGround()));

    // Bytes without a proper header are accepted as ground of an older kind, with no cells. Users
    // have to ask IsCurrentFormat, as loading alone does not tell.
    const auto old = Loaded<CGndRes>(Bytes(64, 1));
    EXPECT_FALSE(old->IsCurrentFormat());
    EXPECT_TRUE(old->Data().cells.empty());
}

TEST_F(Formats, FixedRecordsKeepTheirOffsets)
{
    const Bytes world = WriteRsw(SmallWorld());
    // The effect's record is found by its name. It is 116 bytes long, and four more bytes lie
    // between it and the sound's record.
    const ByteView effect = ByteView(world).Sub(AsText(world).find("torch")), sound = effect.Sub(116 + 4);
    EXPECT_EQ(std::tuple(effect.F32(80), effect.I32(92), effect.F32(96), effect.F32(112)), std::tuple(1, 47, 5, 9));
    EXPECT_EQ(sound.Text(80), "brook.wav");
    EXPECT_EQ(std::tuple(sound.F32(160), sound.F32(172), sound.I32(176), sound.F32(188)), std::tuple(1, 4, 5, 8));

    const Bytes animation = WriteStr(SmallEffect());
    // The last key closes the file, so its 124-byte record is found by counting back from the end.
    const ByteView key = ByteView(animation).Sub(animation.size() - 124);
    EXPECT_EQ(std::tuple(key.I32(0), key.I32(4), key.I32(4 + 4 * 20), key.I32(120)), std::tuple(30, 1, 3, 29));
    // The sample key holds at these positions its own position number. Value 11, for instance,
    // must be at offset 4 + 4 * 11 = 48, so two exchanged fields would show.
    for (const int value : {1, 3, 11, 15, 19, 21, 22, 26})
        EXPECT_EQ(key.F32(4 + 4 * value), value);
    EXPECT_EQ(WriteStr(Loaded<CEZeffectRes>(animation)->Layers()), animation);
}

TEST_F(Formats, ModelsGetNormalsTexturesAndFacesGroupedByTexture)
{
    m_folder.Write("data/texture/small.bmp", EncodeImage(SmallImage(), ImageFormat::Bmp));
    ModelData source = SmallModel();
    const auto model = Loaded<C3dModelRes>(WriteRsm(source));
    // The reader sorts faces by texture, which exchanges the first two. The source has to be put
    // in the same order before the bytes can match.
    std::swap(source.nodes[0].mesh.faces[0], source.nodes[0].mesh.faces[1]);
    EXPECT_EQ(WriteRsm(model->Data()), WriteRsm(source));

    const MODEL_NODE& root = *model->FirstNode();
    EXPECT_THAT(root.mesh.faceNormals[1], IsAt(0, -1, 0));
    // This corner is shared by two faces at a right angle: (0, -1, 0) and (0, 0, 1) add up to (0,
    // -1, 1), which is 0.707 each way at length 1. The next corner keeps the normal of its own
    // face.
    EXPECT_THAT(root.mesh.vertexNormals[1][0], IsAt(0, -0.707, 0.707));
    EXPECT_THAT(root.mesh.vertexNormals[1][2], IsAt(0, -1, 0));
    EXPECT_EQ(root.textures[0]->Width(), 3);
    // Only one texture file was written. The missing one is replaced by the default, so the entry
    // is not null.
    EXPECT_EQ(root.textures[1], TexMgr().DefaultTexture());
    EXPECT_EQ(model->FindNode("vane"), &root.children[0]);
    EXPECT_EQ(model->FindNode("sail"), nullptr);
}

TEST_F(Formats, ATextureTakesItsPictureAndLeavesAHeldOneAsItWas)
{
    for (const char* name : {"data/texture/a.bmp", "data/texture/b.bmp"})
        m_folder.Write(name, EncodeImage(SmallImage(), ImageFormat::Bmp));
    const CTexture* taken = TexMgr().GetTexture("a.bmp");
    // Nobody else held the bitmap, so the texture could take its pixels over and the cache entry
    // went away.
    EXPECT_EQ(ResMgr().CachedCount(), 0u) << "the texture keeps the only copy";

    const CBitmapRes* held = ResMgr().Get<CBitmapRes>("b.bmp");
    ASSERT_TRUE(held);
    // This bitmap is already in use, so the texture has to leave its pixels there. Taking them
    // would empty the picture under its holder.
    const CTexture* shared = TexMgr().GetTexture("b.bmp");
    EXPECT_EQ(held->Width(), 3) << "not taken by the texture";
    EXPECT_EQ(taken->Pixels(), shared->Pixels());
    EXPECT_EQ(taken->Width(), 3);
}

TEST_F(Formats, EffectTexturesComeFromTheEffectFolder)
{
    // Each picture has a size of its own, so the width alone tells which file was found.
    m_folder.Write("data/texture/effect/spark.bmp", EncodeImage(Image({4, 4}), ImageFormat::Bmp));
    m_folder.Write("data/texture/effect/ring.tga", EncodeImage(Image({5, 5}), ImageFormat::Tga));
    m_folder.Write("data/texture/effect/ice/spark.bmp", EncodeImage(Image({6, 6}), ImageFormat::Bmp));
    const auto effect = Loaded<CEZeffectRes>(WriteStr(SmallEffect()));
    EXPECT_EQ(effect->GetTexture(1, 0)->Width(), 4);
    EXPECT_EQ(effect->GetTexture(1, 1)->Width(), 5);
    // The folder is looked up below the effect folder. It comes with a backslash and still finds
    // the file written with a slash.
    EXPECT_EQ(effect->GetTextureInFolder(1, "ice\\", 0)->Width(), 6);
    // An index past the end, a negative one, a layer without textures and a layer that does not
    // exist all give the default texture.
    for (const auto& [layer, index] : {std::pair{1, 2}, {1, -1}, {0, 0}, {2, 0}})
        EXPECT_EQ(effect->GetTexture(layer, index), TexMgr().DefaultTexture());
}

TEST_F(Formats, WellFormedFilesThatWouldMisleadTheirUsersAreRefused)
{
    const auto model = [](auto spoil) {
        ModelData data = SmallModel();
        spoil(data.nodes[0]);
        return Loaded<C3dModelRes>(WriteRsm(data));
    };
    EXPECT_FALSE(model([](MODEL_NODE& node) { node.mesh.faces[0].vertices[2] = 4; }));
    EXPECT_FALSE(model([](MODEL_NODE& node) { node.mesh.faces[0].textureVertices[1] = 1; }));
    EXPECT_FALSE(model([](MODEL_NODE& node) { node.children[0].positionKeys.keys[0].time = 101; }));
    // Every ordered comparison with NaN is false, so a range check lets it through unless it is
    // written to demand a value inside the range.
    EXPECT_FALSE(model([](MODEL_NODE& node) { node.position.x = NAN; }));
    EXPECT_FALSE(model([](MODEL_NODE& root) {
        // Each new node hangs below the one before, which makes a chain over 100 deep. The pointer
        // stays good because the next child goes into a different node's list.
        MODEL_NODE* node = &root;
        for (int depth = 0; depth < 100; ++depth)
            node = &node->children.emplace_back();
    }));

    GroundData ground = SmallGround();
    ground.surfaces[0].lightmapIndex = 1;
    EXPECT_FALSE(Loaded<CGndRes>(WriteGnd(ground)));
    // The tree is stored whole, with kTreeNodeCount nodes, or not at all; five nodes are neither.
    EXPECT_FALSE(Loaded<C3dWorldRes>(WriteRsw({.storedTree = std::vector<WORLD_NODE_BOUNDS>(5)})));
    EXPECT_FALSE(Loaded<CEZeffectRes>(WriteStr(std::vector<STR_LAYER>(61))));
    EXPECT_FALSE(Loaded<CEmblemRes>(WriteEbm(Image({1024, 1024}))));
}

TEST_F(Formats, SkinnedModelBendsLoopsAndHolds)
{
    const auto arm = Loaded<C3dGrannyModelRes>(WriteGr2(SmallArm()));
    ASSERT_TRUE(arm);
    ModelInstance instance = arm->Instantiate();
    std::vector<SkinnedVertex> vertices;
    // Each call poses the instance and fills the shared vertices again, so the checks of other
    // vertices below belong to the clock passed last.
    const auto tipAt = [&](float clock) {
        arm->BuildWorldPose(clock, instance);
        return arm->GetMeshData(0, instance, vertices).vertices[2].position;
    };
    const ModelMeshData mesh = arm->GetMeshData(0, instance, vertices);
    EXPECT_THAT(mesh.indices, testing::ElementsAre(0, 2, 1));
    EXPECT_EQ(mesh.texture->Width(), 3);
    EXPECT_EQ(vertices[2].v, 0.5f);
    EXPECT_EQ(arm->GetMeshData(1, instance, vertices).texture, nullptr);

    // With 1 as its last argument the animation runs once and holds its end; with 0 it repeats.
    ASSERT_TRUE(arm->PlayAnimation(3, instance, 1));
    // Halfway through two seconds the elbow at (0, 10, 0) has turned by 45 degrees. The tip is 10
    // away from it, so it lies 7.07 to the side and 7.07 up.
    EXPECT_THAT(tipAt(1), IsAt(-7.07, 17.07, 0));
    EXPECT_EQ(instance.DurationLeft(), 1);
    EXPECT_THAT(tipAt(5), IsAt(-10, 10, 0));
    EXPECT_LE(instance.DurationLeft(), 0);
    EXPECT_THAT(vertices[1].position, IsAt(1, 11, 0)); // held by both bones alike
    EXPECT_THAT(vertices[2].normal, IsAt(0, 1, 0));
    EXPECT_THAT(instance.pose[arm->FindHairPivot()].translation, IsAt(-10, 10, 0));

    ASSERT_TRUE(arm->PlayAnimation(3, instance, 0));
    // Clock 5 in a loop of two seconds is the same as clock 1, so the arm is half bent again and
    // not held at its end.
    EXPECT_THAT(tipAt(5), IsAt(-7.07, 17.07, 0));
    EXPECT_GT(instance.DurationLeft(), 0);

    ASSERT_TRUE(arm->PlayAnimation(19, instance, 0));
    EXPECT_THAT(tipAt(1.9f), IsAt(5, 20, 0));
    for (const int missing : {0, -1, 20})
        EXPECT_FALSE(arm->PlayAnimation(missing, instance, 0));
    // After the refused calls the tip is where the straight arm has it.
    EXPECT_THAT(tipAt(1), IsAt(0, 20, 0));
}

TEST_F(Formats, ReboundMeshesFollowBonesOfTheSameName)
{
    SkinnedModelData sleeveData = SmallArm();
    // The elbow is bone 0 here, while the arm numbers its bones in its own way, and the arm has no
    // bone called "unknown". Matching by position instead of name would therefore go wrong.
    sleeveData.bones = {{.name = "elbow"}, {.name = "unknown"}};
    sleeveData.meshes[0].joints = {{1}, {0, {.translation = {0, -10, 0}}}};
    const auto arm = Loaded<C3dGrannyModelRes>(WriteGr2(SmallArm())),
               sleeve = Loaded<C3dGrannyModelRes>(WriteGr2(sleeveData));
    sleeve->RebindMeshes(*arm);

    // The arm alone poses this instance. After rebinding, the sleeve reads its vertices from the
    // arm's pose.
    ModelInstance instance;
    arm->PlayAnimation(3, instance, 1);
    arm->BuildWorldPose(2, instance);
    std::vector<SkinnedVertex> vertices;
    sleeve->GetMeshData(0, instance, vertices);
    // The vertex on the bone that the arm lacks does not follow the bend of the elbow, while the
    // other one goes with it to where the arm's own tip is.
    EXPECT_THAT(vertices[0].position, IsAt(-2, 0, 0));
    EXPECT_THAT(vertices[2].position, IsAt(-10, 10, 0));
}

TEST_F(Formats, ScreenBoxFlattensFromAboveAndVanishesOffTheScreen)
{
    CRenderer renderer(640, 480);
    const auto arm = Loaded<C3dGrannyModelRes>(WriteGr2(SmallArm()));
    const auto boxFrom = [&](C3dVector eye, C3dVector place = {}) {
        return arm->GetScreenBox(C3dMatrix().MakeLookAt(eye, {0, 10, 0}, {0, -1, 0}), {.translation = place}, eye);
    };
    // The eye is 400 from the arm's middle both times. From above it stands 1 to the side, as
    // looking exactly along the up direction would leave the camera no sideways axis.
    const Rect side = boxFrom({0, 10, -400}).value(), above = boxFrom({0, -390, -1}).value();
    EXPECT_TRUE(side.Contains({320, 240}));
    // A height of 20 seen from 400 away is 20 / 400 of the projection scale in pixels. The arm is
    // a fifth as wide as it is tall.
    EXPECT_NEAR(side.height, 20 * renderer.ProjectionScale() / 400, 2);
    EXPECT_NEAR(side.width, side.height / 5, 2);
    EXPECT_NEAR(above.height, side.width, 2);
    EXPECT_FALSE(boxFrom({0, 10, -400}, {200, 0, 0}));
    // The eye is at z = -400 and looks towards 0, so a model at -800 is behind it. Without a check
    // of depth it could be projected onto the screen upside down.
    EXPECT_FALSE(boxFrom({0, 10, -400}, {0, 0, -800}));
}

// The arm read after an edit of its description.
std::optional<SkinnedModelData> ArmWith(const std::function<void(std::string& json)>& edit)
{
    const Bytes good = WriteGr2(SmallArm());
    // In binary glTF the length of the description is at offset 12 and its text starts at 20,
    // after the chunk's type.
    const size_t jsonSize = ByteView(good).U32(12);
    std::string json(AsText(good).substr(20, jsonSize));
    edit(json);
    // Chunks are a multiple of four bytes long, padded with spaces in the text. The size is
    // unsigned, so for 30 bytes -30 % 4 gives the 2 that are missing.
    json.append(-json.size() % 4, ' ');
    ByteWriter file;
    file.Append(ByteSpan(good).first(20)).Append(json).Append(ByteSpan(good).subspan(20 + jsonSize));
    // The total length at offset 8 and the description's at 12 must both follow the edit, or the
    // file would be refused for its lengths and not for what the edit did.
    return ReadSkinnedModel(file.SetU32(8, file.Size()).SetU32(12, json.size()).Data());
}

TEST_F(Formats, SkinnedModelsThatLoopNestOrNameOtherFilesAreRefused)
{
    const auto loadsWith = [](std::string_view old, const std::string& replacement) {
        // Only the first occurrence is replaced. If the text is not there at all, replace throws,
        // so an edit cannot silently do nothing.
        return ArmWith([&](std::string& json) { json.replace(json.find(old), old.size(), replacement); }).has_value();
    };
    const std::string hair = R"("name":"hair")";
    // A little nesting in a part that the reader ignores is accepted, so the next refusal is due
    // to the depth alone.
    EXPECT_TRUE(loadsWith(hair, hair + R"(,"extras":[[]])"));
    EXPECT_FALSE(loadsWith(hair, hair + R"(,"extras":)" + std::string(200000, '[') + std::string(200000, ']')));
    EXPECT_FALSE(loadsWith(hair, hair + R"(,"children":[0])"));
    EXPECT_FALSE(loadsWith(R"("count":3)", R"("count":4000000000)"));

    // The file exists and has the four bytes that the description claims, so it is the address
    // itself that gets the model refused.
    m_folder.Write("other.bin", "1234");
    EXPECT_FALSE(
        loadsWith(R"(}],"images")", R"(},{"byteLength":4,"uri":")" + m_folder.PathOf("other.bin") + R"("}],"images")"));
}

TEST_F(Formats, ASkinnedMeshWhosePictureCannotBeReadHasTheDefaultTexture)
{
    // The picture at the address is a good one, so it is left out because it lies outside the
    // model and not because it is damaged.
    m_folder.Write("arm.png", EncodeImage(SmallImage(), ImageFormat::Png));
    const std::string address = R"("uri":")" + m_folder.PathOf("arm.png") + '"';
    const std::string_view kView = R"("bufferView":)";
    const std::string kImage = R"("images":[{)" + std::string(kView);
    // Given by address, and in bytes that are no picture: those of another part of the model.
    for (const bool byAddress : {true, false}) {
        const auto arm = ArmWith([&](std::string& json) {
            const size_t start = json.find(kImage) + kImage.size();
            const size_t end = json.find_first_not_of("0123456789", start);
            // The image is pointed at part 0, or at part 1 if it used 0 already, so it never keeps
            // its own bytes.
            const std::string other = ParseInt(json.substr(start, end - start)) == 0 ? "1" : "0";
            json.replace(start, end - start, other);
            if (byAddress)
                json.replace(start - kView.size(), kView.size() + other.size(), address);
        });
        // A lost picture costs the model only its texture, unlike a buffer in another file, which
        // gets the whole model refused.
        ASSERT_TRUE(arm) << byAddress;
        EXPECT_EQ(arm->meshes[0].image, -1);
        EXPECT_TRUE(arm->images.empty());
    }
}

} // namespace

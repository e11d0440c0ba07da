// One small, valid example of each format, with a different value in every field that could be mixed up.
#pragma once

#include "core/FileMgr.h"
#include "core/ResMgr.h"
#include "graphics/CTexMgr.h"
#include "sample/kit/Writers.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

Image SmallImage();
sample::SpriteData SmallSprite();
ActData SmallAct();
AttrData SmallGrid();
GroundData SmallGround();
WorldData SmallWorld();
ModelData SmallModel();
std::vector<STR_LAYER> SmallEffect();
// An upright arm of two bones, each 10 long. Animation 3 bends the elbow a quarter turn about z in two seconds.
SkinnedModelData SmallArm();

struct SmallFile {
    std::string name;   // as it is asked for
    std::string folder; // where it lies in the client folder
    Bytes bytes;
};
std::vector<SmallFile> SmallFiles();

// The resource and texture managers over an empty client folder.
class Formats : public testing::Test {
protected:
    Formats();
    ~Formats() override;

    template <class T> static std::unique_ptr<T> Loaded(const Bytes& file)
    {
        auto resource = std::make_unique<T>();
        return resource->Load(file) ? std::move(resource) : nullptr;
    }

    std::vector<std::string> m_reports;
    TempClientFolder m_folder;
    CTexMgr m_textures;
    CResMgr m_resources;
};

// The least that an actor can be.
#include "support/PlainActor.h"

#include "sample/kit/Writers.h"
#include "support/TempFolder.h"

// Writes a sprite and action pair of fixed measures and gives an actor a reduced step for each
// frame. An empty stem makes WriteSprites call itself for "plain" and "shadow"; SetJobLook then
// names that same "plain" pair.
void PlainActor::WriteSprites(TempClientFolder& folder, std::string_view stem)
{
    if (stem.empty()) {
        WriteSprites(folder, "plain");
        WriteSprites(folder, "shadow");
        return;
    }
    constexpr Size kSize{20, 40};
    sample::SpriteData sprite;
    sprite.palette[1] = Argb(0xFFE0C080);
    sprite.paletteImages.push_back({kSize, Bytes(kSize.width * kSize.height, 1)});

    ActData act{.events = {"atk", "step.wav"}};
    const ACT_MOTION motion{.layers = {{.x = -kSize.width / 2, .y = -kSize.height, .spriteIndex = 0}}};
    for (int index = 0; index < kPcSkill + 8; ++index) {
        ACT_ACTION action{.motions = std::vector(4, motion), .delay = kFrameMs / kMotionUnitMs};
        // Dividing and multiplying by 8 rounds down to the start of a block, so 13 gives 8, and
        // all eight actions of a block get the event.
        if (index / 8 * 8 == kPcAttack)
            action.motions[1].eventIndex = 0;
        if (index / 8 * 8 == kPcWalk)
            action.motions[2].eventIndex = 1;
        act.actions.push_back(action);
    }
    const std::string path = "data/sprite/" + std::string(stem);
    folder.Write(path + ".spr", sample::WriteSpr(sprite));
    folder.Write(path + ".act", sample::WriteAct(act));
}

void PlainActor::SetJobLook(int job, int sex)
{
    SetJob(job);
    SetSex(sex);
    SetSprAndAct("plain");
}

bool PlainActor::OnProcess()
{
    ProcessOptionSparkles();
    ProcessDelayedMessages();
    PlaceOverheadWindows();
    PlaceHpGauge();
    ProcessColour();
    // The result is held back so that the motion's sounds still play when it is false.
    const bool lives = ProcessState();
    PlayMotionSounds();
    return lives;
}

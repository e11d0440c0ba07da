// The fixture of the actor tests: plain actors in the yard.
#pragma once

#include "actor/ActorRecords.h"
#include "actor/CMsgEffect.h"
#include "base/Clock.h"
#include "session/CSession.h"
#include "support/InWorld.h"
#include "support/PlainActor.h"

#include <algorithm>

// Puts plain actors into a world and reads back what they leave there. Spawn introduces an actor
// with an entry message and returns a reference to it, while the world holds the object. Marks
// filters the world's objects by type and kind, and Digits builds on it. The sprites are written
// in the constructor, so they exist before a test can spawn.
class AmongActors : public InWorld {
protected:
    static constexpr int kMonsterJob = 1002;
    static constexpr int kKnightJob = 7;
    static constexpr Point kHere = sample::kYardStart;

    AmongActors() { PlainActor::WriteSprites(m_folder); }

    PlainActor& Spawn(int job = kMonsterJob, Point cell = kHere)
    {
        ACTOR_ENTRY_INFO entry;
        // Counts up before use, so the first actor gets 110001 and no two share an id.
        entry.id = ++m_lastId;
        entry.job = job;
        entry.speed = 100;
        entry.x = cell.x;
        entry.y = cell.y;
        PlainActor& actor = World().AddActor(entry.id, std::make_unique<PlainActor>());
        actor.SendMsg(nullptr, ActorMsg::EnterStanding, &entry);
        return actor;
    }

    // In the order in which they were made.
    std::vector<CMsgEffect*> Marks(MarkKind kind)
    {
        std::vector<CMsgEffect*> marks;
        for (CGameObject& object : World().Objects()) {
            if (auto* mark = dynamic_cast<CMsgEffect*>(&object); mark && mark->Kind() == kind)
                marks.push_back(mark);
        }
        return marks;
    }

    // The digits of that kind, newest number first.
    std::string Digits(MarkKind kind)
    {
        std::string digits;
        for (const CMsgEffect* digit : Marks(kind))
            digits.insert(digits.begin(), static_cast<char>('0' + digit->m_curMotion));
        return digits;
    }

    int TimesHeard(std::string_view sound) const { return std::ranges::count(SoundNames(), sound); }

private:
    int m_lastId = 110'000;
};

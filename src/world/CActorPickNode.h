// The screen boxes of what can be clicked: objects add theirs while they draw, and the next frame's input asks.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

enum class PickKind : int { Actor = 0, Item = 1, SkillUnit = 2, Pet = 3, Companion = 4 };

struct PICK_BOX {
    float left = 0;
    float top = 0;
    float depthKey1 = 0;
    float right = 0;
    float bottom = 0;
    float depthKey2 = 0;
    uint32_t id = 0;
    int job = 0; // or a skill unit's type
    PickKind kind = PickKind::Actor;
    int tag = 0; // not 0 for a hostile one

    // The greatest wins; a box needs more than 0 to be picked at all.
    float Priority() const { return depthKey1 + depthKey2; }
};

class CActorPickNode {
public:
    // Splits the rectangle, whose edges are inclusive, into quadrants `depth` times.
    void Create(int depth, int left, int top, int right, int bottom);
    // Drops the boxes and the quadrants too: from then on all boxes compete by priority alone.
    void Clear();
    void AddActor(const PICK_BOX& box);
    // A point on a box's edge is outside it. Of equal boxes the first wins.
    std::optional<PICK_BOX> PickAt(float x, float y) const;

private:
    int QuadrantOf(float x, float y) const;

    int m_middleX = 0;
    int m_middleY = 0;
    std::vector<CActorPickNode> m_children; // none, or four: clockwise from the top left
    std::vector<PICK_BOX> m_boxes;
};

CActorPickNode& ActorPickTree();

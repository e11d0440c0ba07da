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

struct PickRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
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
    // Quadrants 0 to 3 run clockwise from the top left; each side of the middle line belongs to one of them.
    PickRect GetChildRect(int quadrant) const;

private:
    int MiddleX() const { return (m_rect.left + m_rect.right) / 2; }
    int MiddleY() const { return (m_rect.top + m_rect.bottom) / 2; }
    int QuadrantOf(float x, float y) const;

    PickRect m_rect;                        // inclusive edges, kept when cleared
    std::vector<CActorPickNode> m_children; // none, or four: clockwise from the top left
    std::vector<PICK_BOX> m_boxes;
};

CActorPickNode& ActorPickTree();

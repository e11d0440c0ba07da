// The tree of screen boxes.
#include "world/CActorPickNode.h"

#include "base/Numeric.h"

// Safe to call again, as the old boxes and quadrants go first. A depth of 2 gives 16 leaves; 0 or
// less leaves a single node that holds all boxes itself.
void CActorPickNode::Create(int depth, int left, int top, int right, int bottom)
{
    Clear();
    m_rect = {left, top, right, bottom};
    if (depth <= 0)
        return;
    m_children.resize(4);
    for (int quadrant = 0; quadrant < 4; ++quadrant) {
        const PickRect child = GetChildRect(quadrant);
        m_children[quadrant].Create(depth - 1, child.left, child.top, child.right, child.bottom);
    }
}

// The middle line goes to the left and upper quadrants. For edges 0 and 639 the middle is 319, so
// the halves are 0 to 319 and 320 to 639.
PickRect CActorPickNode::GetChildRect(int quadrant) const
{
    const int middleX = MiddleX();
    const int middleY = MiddleY();
    switch (quadrant) {
    case 0:
        return {m_rect.left, m_rect.top, middleX, middleY};
    case 1:
        return {middleX + 1, m_rect.top, m_rect.right, middleY};
    case 2:
        return {middleX + 1, middleY + 1, m_rect.right, m_rect.bottom};
    default:
        return {m_rect.left, middleY + 1, middleX, m_rect.bottom};
    }
}

void CActorPickNode::Clear()
{
    m_boxes.clear();
    m_children.clear();
}

// Compares with the middle only, in step with GetChildRect, so a point outside the rectangle still
// lands in a quadrant at its edge.
int CActorPickNode::QuadrantOf(float x, float y) const
{
    const bool isLower = ToInt(y) > MiddleY();
    if (ToInt(x) > MiddleX())
        return isLower ? 2 : 1;
    return isLower ? 3 : 0;
}

void CActorPickNode::AddActor(const PICK_BOX& box)
{
    if (m_children.empty())
        m_boxes.push_back(box);
    else
        m_children[QuadrantOf(box.left, box.top)].AddActor(box);
}

std::optional<PICK_BOX> CActorPickNode::PickAt(float x, float y) const
{
    std::optional<PICK_BOX> best;
    if (m_children.empty()) {
        for (const PICK_BOX& box : m_boxes) {
            const bool isUnder = box.left < x && x < box.right && box.top < y && y < box.bottom;
            // Starting from 0 shuts out boxes without a positive priority.
            if (isUnder && box.Priority() > (best ? best->Priority() : 0))
                best = box;
        }
        return best;
    }

    // A box is filed by its top left corner, so it may reach here from any other quadrant.
    const CActorPickNode& own = m_children[QuadrantOf(x, y)];
    // A hit in the point's own quadrant wins even over a box of higher priority filed elsewhere.
    // The others are asked in order, and only until one answers.
    best = own.PickAt(x, y);
    for (const CActorPickNode& child : m_children) {
        if (!best && &child != &own)
            best = child.PickAt(x, y);
    }
    return best;
}

CActorPickNode& ActorPickTree()
{
    static CActorPickNode tree;
    return tree;
}

// The tree of screen boxes.
#include "world/CActorPickNode.h"

#include "base/Numeric.h"

void CActorPickNode::Create(int depth, int left, int top, int right, int bottom)
{
    Clear();
    m_middleX = (left + right) / 2;
    m_middleY = (top + bottom) / 2;
    if (depth <= 0)
        return;
    m_children.resize(4);
    m_children[0].Create(depth - 1, left, top, m_middleX, m_middleY);
    m_children[1].Create(depth - 1, m_middleX + 1, top, right, m_middleY);
    m_children[2].Create(depth - 1, m_middleX + 1, m_middleY + 1, right, bottom);
    m_children[3].Create(depth - 1, left, m_middleY + 1, m_middleX, bottom);
}

void CActorPickNode::Clear()
{
    m_boxes.clear();
    m_children.clear();
}

int CActorPickNode::QuadrantOf(float x, float y) const
{
    const bool isLower = ToInt(y) > m_middleY;
    if (ToInt(x) > m_middleX)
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
            if (isUnder && box.Priority() > (best ? best->Priority() : 0))
                best = box;
        }
        return best;
    }

    // A box is filed by its top left corner, so it may reach here from any other quadrant.
    const CActorPickNode& own = m_children[QuadrantOf(x, y)];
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

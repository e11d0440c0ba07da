// A ground item's drop, glint and pick box.
#include "actor/CItem.h"

#include "actor/ActorMsg.h"
#include "actor/ActorRecords.h"
#include "actor/PickBox.h"
#include "base/Clock.h"
#include "base/Numeric.h"
#include "base/Text.h"
#include "script/ItemInfo.h"
#include "script/Messages.h"
#include "session/ItemFiles.h"
#include "world/Scene.h"

// Turns an entry record into an item that lies on the ground or is still falling to it. The
// EnterItem message sets position, label and motion start; later steps derive the height and the
// glint from the motion time alone. m_dropHeight is both the height the fall began at and the sign
// that it is still going on.
CItem::CItem()
{
    m_shadowScale = 1;
    m_visible = true;
    m_pickable = true;
    m_overrideColour = Argb(0xFFFFFF00);
}

MsgArg CItem::OnMsg(CGameObject*, ActorMsg msg, const MsgArgs& args)
{
    if (const auto* entry = args[0].Ptr<const ITEM_ENTRY_INFO>(); entry && msg == ActorMsg::EnterItem)
        Enter(*entry);
    return {};
}

void CItem::Enter(const ITEM_ENTRY_INFO& entry)
{
    constexpr float kDropHeight = 15;
    constexpr int kMsgNameAndAmount = 183;

    m_gid = entry.id;
    m_pos = OnGround(CellSubToWorld({entry.x, entry.y}, {entry.subX, entry.subY}));
    // Smaller y is higher, so this lifts the item 15 above the ground.
    if (entry.dropped)
        m_pos.y -= kDropHeight;
    m_dropHeight = entry.dropped ? std::optional(m_pos.y) : std::nullopt;
    SetSprAndAct(GetItemSpriteName(entry.name, entry.identified));

    m_itemId = ParseInt(entry.name);
    m_amount = entry.amount;
    m_itemType = entry.itemType;
    m_isIdentified = entry.identified;
    ITEM_INFO item;
    item.m_itemName = entry.name;
    item.m_isIdentified = entry.identified;
    m_label = FormatMsg(kMsgNameAndAmount, item.GetDisplayName(), entry.amount);
    m_motionStartTime = Now();
}

bool CItem::OnProcess()
{
    constexpr int kGlintPeriod = 92;
    constexpr float kTossSpeed = -0.6f;
    constexpr float kGravity = 0.083f;

    const float time = GetMotionTime();
    // The last two units of each 92 show the override colour: 89 does not, 90 and 91 do, 92 does
    // not.
    m_useOverrideColour = ToInt(time) % kGlintPeriod >= kGlintPeriod - 2;
    if (m_dropHeight) {
        // The negative speed tosses the item up first: it is about 1.1 above its start near time
        // 3.6, and has dropped 15 below it near 17.5.
        m_pos.y = *m_dropHeight + time * (kTossSpeed + time * kGravity);
        if (const float ground = GroundHeight(m_pos.x, m_pos.z); ground < m_pos.y) {
            m_pos.y = ground;
            // From here on the height is left alone; otherwise the parabola would go on below the
            // ground.
            m_dropHeight.reset();
        }
    }
    return true;
}

void CItem::Render(const C3dMatrix& view)
{
    if (!m_visible)
        return;
    RenderShadow(view, 0.4f);
    RenderBody(view);
}

void CItem::AddPickBox(const ScreenBox& box, float screenX, float screenY)
{
    if (m_pickable)
        AddToPickTree(box, {.id = m_gid, .job = kPickJob, .kind = PickKind::Item, .priority = 300, .minimumSize = 34});
    SetScreenPos(screenX, screenY);
}

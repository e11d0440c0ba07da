// An item lying on the ground. ActorMsg::EnterItem starts it.
#pragma once

#include "actor/CRenderObject.h"

struct ITEM_ENTRY_INFO;

class CItem : public CRenderObject {
public:
    static constexpr int kPickJob = 25018; // what its pick box gives in place of a job

    CItem();

    uint32_t GetAid() const { return m_gid; }
    const std::string& Label() const { return m_label; } // its name and amount, for the pointer
    int ItemId() const { return m_itemId; }
    int Amount() const { return m_amount; }
    bool IsIdentified() const { return m_isIdentified; }

    bool OnProcess() override;
    void Render(const C3dMatrix& view) override;
    void AddPickBox(const ScreenBox& box, float screenX, float screenY) override;

protected:
    MsgArg OnMsg(CGameObject* sender, ActorMsg msg, const MsgArgs& args) override;

private:
    void Enter(const ITEM_ENTRY_INFO& entry);

    std::string m_label;
    int m_itemId = 0;
    int m_amount = 0;
    int m_itemType = 0;
    bool m_isIdentified = false;
    std::optional<float> m_dropHeight; // while it is still falling
};

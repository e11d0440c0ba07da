// A player character: a figure of eight sprite layers and a robe.
#pragma once

#include "actor/CGameActor.h"
#include "session/CUIResourceMgr.h"

#include <string>
#include <string_view>
#include <vector>

class CImfRes;
class CPaletteRes;
class UIPcGage;

// In the order of their slots.
enum class PcLayer { Body, Head, Accessory, Accessory2, Accessory3, Weapon, Trail, Shield };
constexpr int kPcLayerCount = 8;

// Which way the head is turned; it is the frame shown while standing or sitting.
enum HeadDirection : int { kHeadAhead = 0, kHeadRight = 1, kHeadLeft = 2 };

// Without both files a layer draws nothing.
struct LayerSprite {
    ResRef<CActRes> act;
    ResRef<CSprRes> spr;

    explicit operator bool() const { return act && spr; }
};

// What a character wears, and the files that show it.
struct PcLook {
    int head = 0;
    int headPalette = 0;              // 0 keeps the sprite's own colours
    int weapon = 0;                   // a class, or the item ids of the right hand (low 16 bits) and the left
    std::array<int, 3> accessories{}; // lower, upper, middle
    int shield = 0;                   // a class
    int shieldItem = 0;               // the item that shows it, when one was told
    int robe = -1;
    int extra = 0;

    std::array<LayerSprite, kPcLayerCount> layers;
    ResRef<CImfRes> imf;
    ResRef<CPaletteRes> hairColours;

    LayerSprite& operator[](PcLayer layer) { return layers[static_cast<size_t>(layer)]; }
    const LayerSprite& operator[](PcLayer layer) const { return layers[static_cast<size_t>(layer)]; }
};

class CPc : public CGameActor {
public:
    CPc();
    ~CPc() override;

    int m_headDirection = kHeadAhead;
    int m_rank = 0; // both from ActorMsg::SetRank
    int m_rankPoints = 0;
    int m_entryExtra = 0;
    bool m_hasPlainBody = false; // drawn as one sprite, like a monster

    const PcLook& Look() const { return m_worn; }

    // Acting (CPc.cpp)

    bool OnProcess() override;
    bool ProcessState() override;
    void SetAction(ActorState action, bool force = true) override;
    void SetAttackSpeed(int attackTime) override;
    void SetStatePoint(int honor) override;
    void SetStatePoint2(int honor, int virtue) override;
    int GetStatePoint() const override { return m_honor; }
    int GetVirtue() const { return m_virtue; }

    // The look (PcLook.cpp)

    void SetLook(const CharacterLook& look) override;
    void SetLook2(const CharacterLook& look, uint32_t option) override;
    void SetSprJob(int job) override;
    void SetSprHead(int head) override;
    void SetSprWeapon(int weaponClass) override;
    void SetSprWeapon2(int itemIds) override;
    void SetSprAccessory(int view) override;
    void SetSprAccessory2(int view) override;
    void SetSprAccessory3(int view) override;
    void SetSprShield(int itemId) override;
    void SetLookExtra(int value) override { m_worn.extra = value; }
    void SetImfName() override;
    void SetHeadPalette() override;
    void SetBodyPalette() override;
    void SetBodyPaletteId(int id) override;
    void SetHeadPaletteId(int id) override;
    void SetRobe(int robe, bool keep) override;
    int GetWeapon() const override { return m_worn.weapon; }

    // One layer's files. A game master's body and weapon are the uniform's whatever the name, and its weapon leaves
    // no trail. An empty or missing file leaves the layer empty.
    const CActRes* SetLayerAct(PcLayer layer, std::string_view name);
    const CSprRes* SetLayerSpr(PcLayer layer, std::string_view name);
    const CActRes* GetLayerAct(PcLayer layer) const { return m_worn[layer].act.Get(); }
    const CSprRes* GetLayerSpr(PcLayer layer) const { return m_worn[layer].spr.Get(); }
    std::string GetLayerActName(PcLayer layer) const; // empty for an empty layer
    std::string GetLayerSprName(PcLayer layer) const;
    std::vector<std::string> GetLayerActNames() const; // in the order of the layers
    std::vector<std::string> GetLayerSprNames() const;
    // The picture of a weapon in each hand, by their item ids; the same pairs as the session's weapon pair classes.
    static int GetDualWeaponType(int right, int left);
    // The weapon in the low half and the shield or second weapon in the high half, as the newer entries tell them.
    int GetWeaponWord() const;
    UIPcGage* GetHpGauge() const override { return m_gauge.Get(); }

    // Drawing (PcDrawing.cpp)

    void Render(const C3dMatrix& view) override;

protected:
    MsgArg OnMsg(CGameObject* sender, ActorMsg msg, const MsgArgs& args) override;
    void ApplyEntryLook(const ACTOR_APPEARANCE& entry, EntryKind kind) override;

    // The two halves of a step, between which the local player follows up its requests.
    void BeginStep();
    bool FinishStep();

    void CopyLookOf(const CPc& source);
    // With its shadow, in whichever way this character is drawn. A hovering job sitting down keeps its shadow unless
    // the caller says otherwise.
    void RenderFigure(const C3dMatrix& view, bool hoverKeepsShadow = true);
    void RenderLayers(const C3dMatrix& view, bool weaponGlows);

private:
    class Drawing;

    void LoadLayer(PcLayer layer, std::string_view act, std::string_view spr);
    template <class Res> const Res* SetLayerFile(PcLayer layer, ResRef<Res>& slot, std::string_view name);
    int BodyJob(int job, uint32_t option) const;
    bool ShowsArms(uint32_t option) const;
    void LoadBody(int job);
    void EmptyArms();
    void LoadWeapon(int weaponClass, int itemId = kAnyWeaponItem);
    void LoadTrail(int weaponClass, int itemId = kAnyWeaponItem, TrailKind kind = TrailKind::Blade);
    void LoadSingleWeapon(int itemIds);
    void LoadAccessory(PcLayer layer, int view);
    void LoadShield();
    void ReloadLook();

    int GetActionBase(ActorState action) const;
    int GetWeaponClass() const;
    void StartStanding(int base);
    void StartAttack(ActorState action);
    void StartSkill(int base);
    void MakeFootprintEffect(bool isRunning);
    void UpdateMonsterLookLabel();

    PcLook m_worn;
    int m_honor = 0;
    int m_virtue = 0;
    Handle<UIPcGage> m_gauge;
    Handle<CRenderObject> m_monsterLookLabel;
    int m_footprintCount = 0;
    C3dVector m_footprintPos;
    std::optional<int> m_bodyFlags; // the RenderFlags with which the body was last drawn; the robe takes them too
    bool m_isWeaponFlickerOn = false;
    std::string m_pendingSound; // of the trail's frame, found while drawing
    std::optional<MotionFrame> m_soundedFrame;
};

// The mode that runs while the player is on a map. It owns the world and the camera; see docs/game-mode.md.
//
// State is public, in the records of GameState.h. Only what the rest of the client calls is declared here: packet
// handlers, message handlers and the steps of a frame are functions in files by topic that take the mode.
#pragma once

#include "core/Mode.h"
#include "gamemode/DragInfo.h"
#include "gamemode/GameMsg.h"
#include "gamemode/GameState.h"

#include <memory>
#include <source_location>
#include <string_view>

class CGameActor;
class CMousePointer;
class CRenderObject;
class CView;
class CWorld;

class UIPlayerGage;
class UIWindow;
struct C3dVector;
struct ITEM_INFO;

class CGameMode : public CMode {
public:
    CGameMode();
    ~CGameMode() override;

    bool m_isOutdoor = true;
    bool m_isPlayerDead = false;
    bool m_isNpcTalking = false; // also while dead
    bool m_isTrading = false;
    bool m_canMoveItem = true;         // cleared by a window that moves a stack, set again by the server's answer
    bool m_isReplayDragLocked = false; // a replayed drop waits for its replayed count
    bool m_isLeavingMap = false;       // see BeginLeavingMap
    uint32_t m_leaveTime = 0;

    NameCaches m_names;
    SkillTargeting m_targeting;
    WorldInput m_input;
    FollowState m_follow;
    std::optional<MapViewLimits> m_viewLimits;
    DRAG_INFO m_dragInfo;
    ActorMenu m_menu;

    PendingRequests m_pending;
    RequestTimes m_requestTimes;
    TickRequest m_tick;
    std::array<uint8_t, 6> m_pendingStatPoints{}; // raises to send, one a frame, by Stat
    std::vector<uint32_t> m_emblemQueue;          // guild ids
    std::vector<uint32_t> m_pickupRequests;       // ground items already asked for

    uint32_t m_npcDialogNpcId = 0;
    NpcImage m_npcImage;
    TradeInProgress m_trade;
    uint32_t m_proposerId = 0; // of the marriage or adoption proposal being answered
    uint32_t m_proposerCharId = 0;
    int m_compositionCardIndex = 0; // in the inventory, of the card being inserted
    ChatMemory m_chat;
    CHAT_ROOM_INFO m_chatRoomInfo;                 // of the room that the player is in
    std::map<uint32_t, uint32_t> m_chatRoomOwners; // actor id by room id

    std::map<uint32_t, Point> m_standCells; // by actor id
    MinimapMarks m_marks;
    Balloons m_balloons;
    Handle<UIPlayerGage> m_playerGauge;
    Handle<CMousePointer> m_mousePointer;
    std::vector<REPEAT_SOUND> m_repeatSounds;
    FrameMemory m_frame;
    uint32_t m_replayPauseStart = 0;

    // Life on a map (CGameMode.cpp, MapSettings.cpp, Frame.cpp)

    void OnInit(std::string_view worldName) override;
    void OnUpdate() override;
    void OnExit() override;

    // For a jump within the map: the first makes the world's objects anew, the second resets the mode and the windows.
    void ResetScene();
    void MakeMapSettings();
    void ApplyMapFog(bool on);
    void BeginLeavingMap();
    void SendTimeRequest(bool force);

    const std::string& GetMapName() const { return m_worldName; } // the world file, such as "tarnwick.rsw"
    std::string GetMapStem() const;                               // without the extension
    std::string GetPositionText() const;

    // Both exist for as long as the mode does.
    CWorld& World() const { return *m_world; }
    CView& View() const { return *m_view; }
    // Null only while the map is being loaded or left, and when it could not be loaded. CurrentPlayer() gives
    // the same object as a CPlayer.
    CGameActor* Player() const;

    CGameActor* FindActor(uint32_t id) const; // never the player
    CGameActor* FindActorOrPlayer(uint32_t id) const;
    // A sprite or a model, as the job asks; empty, and not yet in the world.
    static std::unique_ptr<CGameActor> CreateNpcActor(int job);
    // The sex that a job implies, else the one given.
    static int GetSexByJob(int job, int sex);
    // The first or second class, 0 to 25, that a later job grew out of; any other job stays as it is.
    static int GetBaseJobClass(int job);
    // Log files in the client folder and a formatted chat line, for chasing a fault on a player's machine
    // (DebugLog.h). Nothing in normal play uses them. WriteDebugLog adds the place in the source, the date and the
    // time; PrintChatF cuts the line at 2,048 bytes.
    static void AppendLogLine(std::string_view fileName, std::string_view text, bool withTime);
    static void WriteDebugLog(std::string_view text, std::source_location where = std::source_location::current());
    template <class... Args> static void PrintChatF(std::string_view format, const Args&... args);
    // Gives somebody other than the player its level's aura and the lasting looks of its state bits.
    void SetActorState(uint32_t id, uint32_t option, int level, uint32_t stateBits);

    // Names (NameCaches.cpp). Unknown ones are empty; all but GetActorName then ask the server.

    std::string GetActorName(uint32_t actorId) const;
    std::string GetCharName(uint32_t charId);
    ActorFullName GetActorFullName(uint32_t actorId);
    void RequestCharName(uint32_t charId);
    void RequestActorFullName(uint32_t actorId);
    // Milliseconds since the last request for the id, or 2,500 when there was none.
    uint32_t GetFullNameRequestAge(uint32_t actorId) const;
    uint32_t GetCharNameRequestAge(uint32_t charId) const;
    uint32_t FindActorIdByName(std::string_view name) const; // 0 for nobody
    void FlushPendingNameNotice(uint32_t charId, std::string_view name);
    void SetTradePartnerName(std::string_view name); // given to the trade window when the trade begins (Trade.cpp)

    // Cells (Reachability.cpp). world/Scene.h converts between cells and positions.

    int GetCellType(Point cell) const; // a wall outside the map
    bool IsBlockedCell(Point cell) const;
    bool IsStandCellTaken(Point cell) const;
    bool CanReachCell(Point cell) const;
    // The first free cell on the line from there to the player, if the player can walk to it.
    std::optional<Point> FindReachableCellToward(Point cell) const;
    // So many cells from one position towards another, or a neighbour of that cell when it is blocked.
    Point FindWalkableCellToward(const C3dVector& target, const C3dVector& from, int cells) const;
    Point StepTowardCell(Point target, Point from) const;
    static int GetSkillAttackRange(int skillId, int level);

    // Clicks and the wheel (WorldInput.cpp, ObjectClicks.cpp, GroundClicks.cpp, Camera.cpp)

    void TargetActorFromWindow(uint32_t actorId);                // uses the waiting skill on it
    bool IsOverweight() const;                                   // and then says so
    void SetFollowTimes(int64_t lastWalkTime, int64_t lostTime); // -1 keeps a time
    bool IsPickupRequested(uint32_t itemId) const;
    void RemovePickupRequest(uint32_t itemId);
    MsgArg ShowPointerAt(float x, float z, bool red); // the marker's answer
    void HidePointer(int afterFrames);
    void ProcessWheel(bool isOverWindow); // once in each pass of the input

    // Dragging (Drag.cpp)

    void SetDragItem(DragSource source, const ITEM_INFO& item, int count, int slot = -1);
    void SetDragSkill(DragSource source, int skillId, std::string_view skillIdName, int level, int slot = -1);
    void ClearDragInfo();
    bool IsDraggedItemBlocked(); // the worn ammunition: cancels the drag and says why in a box
    bool IsDragAwaitingCount() const;
    bool IsItemDropAllowed() const;
    std::string GetDragSourceName() const;

    // What floats over actors and the minimap (NameBalloons.cpp, Overlays.cpp, Minimap.cpp)

    void FillHoverBalloon(const CGameActor& actor);
    void FillTargetBalloon(const CGameActor& actor);
    void RefreshTargetBalloon(); // with the marker under the target
    static Bgr GetNameColour(int job, uint32_t id);
    void PlaceBalloon(UIWindow& window, const CRenderObject& subject) const;
    void MakeEmblemWnd(CGameActor& actor, uint32_t guildId, int emblemVersion);
    void MakeWordDisplayWnd(CGameActor& actor);
    void RefreshPlayerGauge();
    void RemoveCompassMark(uint32_t markId);
    static void DrawTriangleMarker(float x, float y, float size, Argb colour); // points up, in the 2D list

    // The player's statuses and items (StatusIcons.cpp, CGameMode.cpp)

    static bool HasTimeLimit(int statusId);
    void RefreshStatusIcons(uint32_t actorId); // only the player has them
    static bool CheckItemCount(int itemId);    // the inventory holds at least one
    bool HasEscapeItem() const;
    // What an item used looks like on its user, the player or anybody in sight (UseEffects.cpp).
    static void PlayItemUseEffect(int itemId, uint32_t actorId);

protected:
    MsgArg OnMsg(int msg, const MsgArgs& args) override;

private:
    std::string m_worldName;
    std::unique_ptr<CWorld> m_world;
    std::unique_ptr<CView> m_view;
};

// Null unless the in-game mode exists. Ask again after a message box.
CGameMode* GameMode();

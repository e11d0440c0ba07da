// The data scripts, in the order in which they build on each other. A missing one is skipped.
#include "guide/CWorldViewData.h"
#include "script/CLuaBridge.h"
#include "session/CSession.h"
#include "session/HotKeys.h"
#include "ui/party/CPartyBookingData.h"

namespace {

// The scripts of one folder under "Lua Files".
void LoadScripts(std::string_view folder, std::initializer_list<std::string_view> names)
{
    // Load results are ignored here, so one missing script does not stop the rest of its list.
    for (std::string_view name : names)
        LuaBridge().LoadFile(fmt::format("Lua Files\\{}{}", folder, name));
}

void LoadHotKeys()
{
    // The player's saved keys run after the general ones, so a global that both assign keeps the
    // saved value. The reset comes last, when both have run.
    LoadScripts("", {"HotKey"});
    LuaBridge().LoadFile("SaveData\\UserKeys", ScriptPlace::Client);
    ResetTheHotKey();
}

void LoadChatLayout()
{
    CLuaBridge& lua = LuaBridge();
    // The saved layout counts only if it loads and the global table ChatSubWnd_1 exists
    // afterwards. Otherwise the layout under "Lua Files" is run in its place.
    if (!lua.LoadFile("SaveData\\ChatWndInfo_U", ScriptPlace::Client) || !lua.GetGlobalTable("ChatSubWnd_1"))
        LoadScripts("ChatWndInfo\\", {"ChatWndInfo"});
    LoadScripts("ChatWndInfo\\", {"ChatWndInfo_F"});
    // Read once the layout scripts have run. Any number other than 1 turns dragging off.
    Session().m_chat.canDragWnd = lua.GetGlobalNumber("CanDragWnd") == 1;
}

void LoadPartyBooking()
{
    LuaBridge().LoadFile("lua files\\seekparty\\party_booking_config");
    LuaBridge().LoadFile("lua files\\seekparty\\party_booking_function");
    // The map list is loaded only after the config and function scripts have had their turn.
    Session().PartyBooking().LoadMapList();
}

void LoadOptionScripts()
{
    LuaBridge().LoadFile("System\\LuaFiles514\\OptionInfo", ScriptPlace::Client);
    LoadScripts("OptionInfo\\", {"CmdInfo", "OptionInfo_F"});
    // Last of the four, so that what the player saved replaces globals set by the scripts before
    // it.
    LuaBridge().LoadFile("SaveData\\OptionInfo", ScriptPlace::Client);
}

void LoadSpriteLayers()
{
    LoadScripts("SprEditInfo\\", {"2DLayerDir_F", "BigLayerDir_male", "BigLayerDir_female", "SmallLayerDir_male",
                                  "SmallLayerDir_female"});
    // The newer layer scripts are an optional set that hangs on this first one. Without it the
    // other four are not tried and the flag below is left as it was.
    if (!LuaBridge().LoadFile("Lua Files\\SprEditInfo\\_New_2DLayerDir_F"))
        return;
    LoadScripts("SprEditInfo\\", {"_New_BigLayerDir_male", "_New_BigLayerDir_female", "_New_SmallLayerDir_male",
                                  "_New_SmallLayerDir_female"});
    // Depends on the first script alone: the flag is set even if one of the four others is
    // missing.
    Session().m_hasNewLayerScripts = true;
}

} // namespace

void CSession::LoadLuaDataFiles()
{
    // An open Lua state is kept, so a repeated call runs the scripts again over the globals
    // already there.
    if (!LuaBridge().IsOpen())
        LuaBridge().Open();

    LoadScripts("DataInfo\\", {"ChangeDirectoryList"});
    LoadScripts("", {"MsgString_KR", "Common", "wndInfo"});
    LoadHotKeys();
    LoadScripts("Emotion\\", {"EmotionList_F", "EmotionList"});
    LoadScripts("DataInfo\\",
                {"NPCIdentity", "jobName_F", "jobName", "PetInfo", "AccessoryId", "accName_F", "accName"});
    LuaBridge().LoadFile("xofyldas");
    LoadChatLayout();
    LoadScripts("SkillInfoz\\",
                {"jobinheritlist", "SkillID", "SkillInfoList", "SkillDescript", "skilltreeview", "SkillInfo_F"});
    LoadScripts("StateIcon\\", {"EFSTIDs", "StateIconInfo", "StateIconInfo_F", "StateIconImgInfo"});
    LoadPartyBooking();
    LoadOptionScripts();
    LoadScripts("DataInfo\\", {"SpriteRobeId", "SpriteRobeName_F", "SpriteRobeName"});
    LoadSpriteLayers();
    LoadScripts("DataInfo\\", {"NpcLocationRadius", "NpcLocationRadius_F"});
    LoadScripts("EffectTool\\", {"effectmsgid", "effectfunc", "EffectToolUtil_ver_2"});
    LoadScripts("SkillEffectInfo\\", {"EffectID", "ActorState", "SkillEffectInfoList", "SkillEffectInfo_F"});
    LoadScripts("DataInfo\\", {"TulveMoveMapServiceList", "TulveMoveMapServiceList_F"});
    LoadNavigationScripts();
    LoadScripts("DataInfo\\", {"HelpMsgStr"});
    LoadScripts("EntryQueue\\", {"EntryQueueList"});
    LoadScripts("DataInfo\\", {"WeaponTable", "WeaponTable_F", "JobIdentity", "ShadowTable", "ShadowTable_F"});
    if (CWorldViewData::Exists())
        WorldViewData().Load(LuaBridge());
}

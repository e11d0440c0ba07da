// A function that answers 1 without pushing anything hands the script its own last argument.
#include "script/ClientFunctions.h"

#include "base/Colour.h"
#include "base/Random.h"
#include "core/Paths.h"
#include "gamemode/GameMsg.h"
#include "platform/Dialogs.h"
#include "script/Messages.h"

namespace {

int ReturnNumber(lua_State* lua, double number)
{
    lua_pushnumber(lua, number);
    return 1;
}

int TraceValue(lua_State* lua)
{
    ShowErrorBox("Lua error", CheckText(lua, 1));
    return 1;
}

int GetMessage(lua_State* lua)
{
    const int id = CheckInt(lua, 1);
    PushText(lua, id < 0 ? "" : GetMsgString(id));
    return 1;
}

int ReqEmotion(lua_State* lua)
{
    // Asking for the first face of a die throws it.
    constexpr struct {
        int first;
        int faces;
    } kDice[] = {{58, 6}, {81, 7}};

    int emotion = CheckInt(lua, 1);
    for (const auto& die : kDice) {
        if (emotion == die.first)
            emotion += RandBelow(die.faces);
    }
    if (emotion >= 0)
        SendToGame(GameMsg::Emotion, emotion);
    return ReturnNumber(lua, emotion);
}

int SetCmdOnOffList(lua_State* lua)
{
    [[maybe_unused]] const std::string command = CheckText(lua, 1);
    [[maybe_unused]] const int value = CheckInt(lua, 2);
    // TODO(SetCmdOnOff): SetCmdOnOff(command, value)
    return 0;
}

int GetCmdOnOffValue(lua_State* lua)
{
    [[maybe_unused]] const std::string command = CheckText(lua, 1);
    // TODO(GetCmdOnOffVar): when GetCmdOnOffVar(command) finds a flag, give its value
    return ReturnNumber(lua, -1);
}

int MakeColour(lua_State* lua)
{
    const int red = CheckInt(lua, 1);
    const int green = CheckInt(lua, 2);
    const int blue = CheckInt(lua, 3);
    return ReturnNumber(lua, Bgr::Of(red, green, blue).value);
}

int ChangeDirectoryOfDatas(lua_State* lua)
{
    const std::string file = CheckText(lua, 1);
    const std::string oldPath = CheckText(lua, 2) + '\\' + file;
    const std::string newFolder = CheckText(lua, 3);
    const std::string newPath = newFolder + '\\' + file;
    if (!FindOnDisk(newPath) && FindOnDisk(oldPath) && MakeDirectoryPath(newFolder))
        RenameDiskFile(oldPath, newPath);
    return 0;
}

int Ignore(lua_State*)
{
    return 0;
}

constexpr LuaFunction kClientFunctions[] = {
    {"TraceValue", TraceValue},
    {"c_GetMsgString", GetMessage},
    {"c_ReqEmotion", ReqEmotion},
    {"c_SetCmdOnOffList", SetCmdOnOffList},
    {"c_GetCmdOnOffValue", GetCmdOnOffValue},
    {"RGB", MakeColour},
    {"c_ChangeDirectoryOfDatas", ChangeDirectoryOfDatas},
    // TODO(CEffectMgr): the five tuning functions take the place of Ignore
    {"SetEmitterInfo", Ignore},
    {"SetMagicFloorInfo", Ignore},
    {"SetEvilsPawInfo", Ignore},
    {"SetOtherEffectInfo", Ignore},
    {"SetAnimatedEmitterInfo", Ignore},
    // TODO(CTulveMoveMapServiceInfo): the world map's two functions take the place of Ignore
    {"AddItmeTotulveServiceMapList", Ignore},
    {"AddItmeToExceptionMiniMapPosList", Ignore},
    // TODO(CEntryQueueMgr): AddEntryQueue takes the place of Ignore
    {"AddEntryQueue", Ignore},
};

} // namespace

std::span<const LuaFunction> ClientFunctions()
{
    return kClientFunctions;
}

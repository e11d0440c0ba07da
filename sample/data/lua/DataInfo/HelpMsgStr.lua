-- What "/help" prints.
HelpMsgStr = {
    "/sit, /stand: rest or get up",
    "/where: tell the map and your place on it",
    "/who: count the players on the server",
    "/bgm, /sound, /effect: switch music, sounds or effects",
    "/emotion: list the emotion words",
    "/ex <name>, /in <name>: block or allow whispers",
    "/savechat: write the chat to a file",
    "Start a line with % for the party or $ for the guild.",
}

function getHelpMsg(number) return HelpMsgStr[number] or "" end

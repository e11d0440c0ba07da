-- The options of a fresh installation. SaveData\OptionInfo.lua is run later and overrides them.
OptionInfoList = {WIDTH = 1024, HEIGHT = 768, BITPERPIXEL = 32}

-- Saved values of the on/off chat commands, by command text.
CmdOnOffList = {}

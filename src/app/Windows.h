// Tells the window manager which class each window id makes. There is one file for each folder of windows, and one
// line in it for each id: manager.Register<UIBankWnd>(WindowId::Bank);
#pragma once

class UIWindowMgr;

void RegisterFrameworkWindows(UIWindowMgr& manager);
void RegisterLoginWindows(UIWindowMgr& manager);
void RegisterGameWindows(UIWindowMgr& manager);
void RegisterPartyWindows(UIWindowMgr& manager);
void RegisterItemWindows(UIWindowMgr& manager);
void RegisterSocialWindows(UIWindowMgr& manager);
void RegisterGuideWindows(UIWindowMgr& manager);

inline void RegisterWindows(UIWindowMgr& manager)
{
    RegisterFrameworkWindows(manager);
    RegisterLoginWindows(manager);
    RegisterGameWindows(manager);
    RegisterPartyWindows(manager);
    RegisterItemWindows(manager);
    RegisterSocialWindows(manager);
    RegisterGuideWindows(manager);
}

// The classes of the entry queue's windows, by window id.
#include "app/Windows.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/party/UIEntryQueueWnd.h"

void RegisterGuideWindows(UIWindowMgr& manager)
{
    manager.Register<UIEntryQueueWnd>(WindowId::EntryQueue);
    manager.Register<UIEntryQueueStandByWnd>(WindowId::EntryQueueStandBy);
    manager.Register<UIEntryQueueRequestWnd>(WindowId::EntryQueueRequest);
    manager.Register<UIEntryQueueHelpWnd>(WindowId::EntryQueueHelp);
}

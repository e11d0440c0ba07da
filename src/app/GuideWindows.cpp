// The classes of the entry queue's windows, by window id.
#include "app/Windows.h"
#include "ui/framework/UIWindowMgr.h"

void RegisterGuideWindows([[maybe_unused]] UIWindowMgr& manager)
{
    // TODO(UIEntryQueueWnd): EntryQueue
    // TODO(UIEntryQueueStandByWnd): EntryQueueStandBy; its Build is OnCreate
    // TODO(UIEntryQueueRequestWnd): EntryQueueRequest; its Build is OnCreate
    // TODO(UIEntryQueueHelpWnd): EntryQueueHelp
}

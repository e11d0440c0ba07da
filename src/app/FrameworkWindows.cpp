// The classes of the input method's windows, by window id.
#include "app/Windows.h"
#include "ui/framework/ImeWindows.h"
#include "ui/framework/UIWindowMgr.h"

void RegisterFrameworkWindows(UIWindowMgr& manager)
{
    manager.Register<UICandidateWnd>(WindowId::Candidate);
    manager.Register<UICompositionWnd>(WindowId::Composition);
    manager.Register<UIKeyStrokeWnd>(WindowId::KeyStroke);
}

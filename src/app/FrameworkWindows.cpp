// The classes of the input method's windows, by window id.
#include "app/Windows.h"
#include "ui/framework/UIWindowMgr.h"

void RegisterFrameworkWindows([[maybe_unused]] UIWindowMgr& manager)
{
    // TODO(UICandidateWnd): Candidate
    // TODO(UICompositionWnd): Composition
    // TODO(UIKeyStrokeWnd): KeyStroke
}

// Stamping, numbering and saving screenshots.
#include "app/ScreenShot.h"

#include "base/Text.h"
#include "core/Paths.h"
#include "graphics/CDC.h"
#include "graphics/CTextDC.h"
#include "platform/ImageCodec.h"
#include "session/CSession.h"
#include "session/TextRules.h"
#include "ui/framework/SendToWindow.h"

namespace {

// Turns a frame into a numbered JPEG file and reports the outcome in the chat. WriteScreenShot
// picks a free name, has a copy of the frame stamped, encodes it and saves it. The name comes
// first so that the failure message can give it too.
constexpr std::string_view kFolder = "ScreenShot";
constexpr int kMargin = 6;
constexpr Bgr kSavedColour = Bgr::Of(255, 255, 100);
constexpr Bgr kFailedColour = Bgr::Of(255, 100, 100);

// The black copy, one pixel right and down, must be drawn first, or it would cover the white text.
void DrawShadowedText(CTextDC& text, Point at, std::string_view line)
{
    text.SetTextColor(Bgr::Of(0, 0, 0));
    text.TextOut(at.x + 1, at.y + 1, line);
    text.SetTextColor(Bgr::Of(255, 255, 255));
    text.TextOut(at.x, at.y, line);
}

Image Stamped(const Image& frame, std::string_view caption)
{
    CDC surface(frame.Width(), frame.Height());
    surface.PutPixels({}, frame, false);
    CTextDC text(surface);
    const std::string idCode = FormatIdCode(Session().m_account.aid);
    const int y = frame.Height() - kMargin - CTextDC::kStandardHeight;
    DrawShadowedText(text, {kMargin, y}, caption);
    // Aligns the code to the right: in a frame 800 wide, a code 60 wide starts at 800 - 6 - 60 =
    // 734.
    DrawShadowedText(text, {frame.Width() - kMargin - text.GetTextExtent(idCode).width, y}, idCode);
    return surface.Pixels();
}

std::string NextFileName()
{
    const std::string stem = SanitizeFileName("screen" + Session().GetPlayerName());
    // Takes the lowest free number, so a deleted file's number is used again. Three digits are a
    // minimum: 999 is followed by 1000.
    for (int number = 0;; ++number) {
        // With the separator that the player's system writes, since the chat shows the name as it is.
        std::string name = fmt::format("{}/{}{:03}.jpg", kFolder, stem, number);
        if (!IsDiskFile(name))
            return name;
    }
}

} // namespace

void WriteScreenShot(const Image& frame, std::string_view caption)
{
    const std::string name = NextFileName();
    const Bytes file = frame.IsEmpty() ? Bytes() : EncodeImage(Stamped(frame, caption), ImageFormat::Jpeg);
    // An empty frame or a failed encoding leaves no bytes, and then neither folder nor file is
    // made.
    if (!file.empty() && MakeDirectoryPath(kFolder) && SaveFile(name, file))
        SendToWindowMgr(WindowMgrMsg::AddChatLine, name + " is saved.", kSavedColour);
    else
        SendToWindowMgr(WindowMgrMsg::AddChatLine, name + " could not be saved.", kFailedColour);
}

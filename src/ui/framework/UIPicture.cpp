// Finds the interface's pictures.
#include "ui/framework/UIPicture.h"

#include "base/CodePage.h"
#include "core/ResMgr.h"
#include "resource/BitmapRes.h"
#include "script/Localization.h"

namespace {

// Keeps windows legible when the palette picture is missing.
Bgr FallbackChip(int column, int row)
{
    // BodyColour reads this cell, so bodies turn white while every other cell shares one colour.
    const bool isBody = column == 2 && row == 2;
    return isBody ? Bgr::Of(255, 255, 255) : Bgr::Of(190, 200, 220);
}

} // namespace

std::string UIPath(std::string_view name)
{
    const std::string& folder = "유저인터페이스\\"_ko;
    // The prefix test makes a second call harmless: a finished path comes back unchanged.
    return name.starts_with(folder) ? std::string(name) : folder + std::string(name);
}

CBitmapRes* FindPicture(std::string_view name)
{
    // The empty name is caught first, since UIPath would turn it into the bare folder. The
    // localized path is looked up with the folder already in front.
    return name.empty() ? nullptr : ResMgr().Get<CBitmapRes>(GetLocalizedUIPath(UIPath(name)));
}

Size PictureSize(std::string_view name)
{
    const CBitmapRes* bitmap = FindPicture(name);
    return bitmap ? bitmap->Extent() : Size{};
}

Bgr GetColorChip(int column, int row)
{
    const CBitmapRes* chip = FindPicture("colorchip.bmp");
    return chip ? ToBgr(chip->GetColor(column, row)) : FallbackChip(column, row);
}

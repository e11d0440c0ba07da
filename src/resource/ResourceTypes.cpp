// The one list of resource types.
#include "resource/ResourceTypes.h"

#include "core/ResMgr.h"
#include "graphics/CTexMgr.h"
#include "resource/ActRes.h"
#include "resource/Attr.h"
#include "resource/BitmapRes.h"
#include "resource/EZeffectRes.h"
#include "resource/GndRes.h"
#include "resource/ImfRes.h"
#include "resource/ModelRes.h"
#include "resource/SkinnedModelRes.h"
#include "resource/SprRes.h"
#include "resource/WaveRes.h"
#include "resource/WorldRes.h"

// Ties each file extension to the class that reads it and, except for gat, gnd and rsw, to a
// folder, and lets the texture manager draw its pictures from the same resources. The two
// functions meet in CBitmapRes: it is registered here for three picture formats, and the texture
// loader below borrows it by name.
void RegisterResourceTypes(CResMgr& resources)
{
    for (const char* extension : {"bmp", "tga", "jpg"})
        resources.RegisterType<CBitmapRes>(extension, "texture\\");
    resources.RegisterType<CEmblemRes>("ebm", "..\\_tmpEmblem\\");
    resources.RegisterType<CSprRes>("spr", "sprite\\");
    resources.RegisterType<CActRes>("act", "sprite\\");
    resources.RegisterType<CPaletteRes>("pal", "palette\\");
    resources.RegisterType<CImfRes>("imf", "imf\\");
    resources.RegisterType<C3dAttr>("gat");
    resources.RegisterType<CGndRes>("gnd");
    resources.RegisterType<C3dWorldRes>("rsw");
    resources.RegisterType<C3dModelRes>("rsm", "model\\");
    resources.RegisterType<CRmaRes>("rma", "model\\");
    resources.RegisterType<C3dGrannyModelRes>("gr2", "model\\");
    resources.RegisterType<CEZeffectRes>("str", "texture\\effect\\");
    resources.RegisterType<CWaveRes>("wav", "wav\\");
}

void LoadTexturesFromResources(CTexMgr& textures)
{
    // A texture keeps its own pixels, so the cache need not keep the picture too.
    textures.SetLoader([](std::string_view name) -> std::optional<Image> {
        // The loan is held until the function returns, because the bitmap is reached through it.
        const auto loan = ResMgr().Borrow<CBitmapRes>(name);
        CBitmapRes* bitmap = loan.Get();
        if (!bitmap)
            return std::nullopt;
        // Only a bitmap that was read for this loan gives its pixels away. One that was there
        // before may have other users and must keep them.
        return loan.read ? bitmap->TakePixels() : bitmap->Pixels();
    });
}

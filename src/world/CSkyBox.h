// A backdrop of five pictures and a sky model, with a lens flare. A camera shows one only when it is given one.
#pragma once

#include "graphics/Math3d.h"

#include <memory>

class C3dActor;

class CSkyBox {
public:
    CSkyBox();
    ~CSkyBox();

    void Render(const C3dMatrix& view, const C3dVector& eye, const C3dVector& lookAt);
    // Lets go of the sky model; the faces and the flare still draw.
    void ReleaseModel();

private:
    std::unique_ptr<C3dActor> m_model; // null when its file is missing
};

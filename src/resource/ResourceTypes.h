// Joins the readers to the two managers that hand out what they read.
#pragma once

class CResMgr;
class CTexMgr;

// Every extension with its reader and its folder. Models and effects need a texture manager by the time they load.
void RegisterResourceTypes(CResMgr& resources);

// Makes named textures come from the resource manager's bitmaps.
void LoadTexturesFromResources(CTexMgr& textures);

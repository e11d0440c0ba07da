// The player's own sets of interface pictures: the folders and zip files under "skin", and which one is in use.
//
// A skin holds only the pictures it changes; the look-up of interface paths asks for the skin's folder first, and only
// while a map is played. Zip skins are unpacked on first use into "_tmpskin_", which goes again at exit.
#pragma once

#include "base/Singleton.h"

#include <string>
#include <string_view>
#include <vector>

class CSkinMgr : public Singleton<CSkinMgr> {
public:
    static constexpr int kBasicSkin = -1;

    ~CSkinMgr();

    // Lists the skins, and takes the one of that name when there is one.
    void Init(std::string_view storedName);

    // A change unloads every bitmap, so that they load again from the new place.
    void SetCurSkin(int index);
    int GetCurSkin() const { return m_current; }
    int GetSkinCount() const { return static_cast<int>(m_skins.size()); }

    // Relative to the bitmap folder of the resource manager. An index that names no skin reads as kBasicSkin.
    const std::string& GetSkinName(int index) const;
    const std::string& GetSkinPath(int index) const;
    const std::string& GetCurSkinName() const { return GetSkinName(m_current); }
    const std::string& GetCurSkinPath() const { return GetSkinPath(m_current); }

    // Makes sure that a zip skin in use has its folder. One whose archive cannot be unpacked is not tried again in this
    // run; one whose folder could not be made is, and then this answers false.
    bool UnpackZipSkin();
    void RemoveTempSkinDir();

private:
    struct Skin {
        std::string name;
        std::string path;
        std::string archive;   // the zip file under "skin", or empty for a folder skin
        bool unpacked = false; // or found broken: either way not unpacked again in this run
    };

    std::vector<Skin> m_skins; // in the order of the folder's listing
    int m_current = kBasicSkin;
};

inline CSkinMgr& SkinMgr()
{
    return CSkinMgr::GetInstance();
}

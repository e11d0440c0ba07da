// A folder that lasts as long as a test, and a client folder made of one.
#pragma once

#include "base/Bytes.h"

#include <string>
#include <string_view>

class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& Path() const { return m_path; }

    // Names are as on disk: UTF-8 with "/", exact case. Write creates missing folders.
    std::string PathOf(std::string_view name) const;
    void Write(std::string_view name, std::string_view text) const;
    void Write(std::string_view name, ByteView bytes) const;
    // Empty for a missing file.
    std::string Read(std::string_view name) const;
    bool Exists(std::string_view name) const;

private:
    std::string m_path;
};

// While it lives, game file names resolve into it.
class TempClientFolder : public TempFolder {
public:
    TempClientFolder();
    ~TempClientFolder();

private:
    std::string m_previous;
};

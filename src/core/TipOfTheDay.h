// The tips that the tip-of-the-day window shows. In their file each is a run of lines ended by "#".
#pragma once

#include <string>
#include <string_view>
#include <vector>

class CTipOfTheDay {
public:
    using Tip = std::vector<std::string>; // its lines

    // Reads the service's tip file; false, and no tips, when it is missing. The arguments are the language object's
    // folder and the window manager's right-to-left flag.
    bool Load(std::string_view languageFolder, bool rightToLeft);

    int GetCount() const { return static_cast<int>(m_tips.size()); }
    // No lines for an index out of range.
    Tip GetTip(int index) const;

private:
    std::vector<Tip> m_tips;
};

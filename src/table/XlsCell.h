// One typed cell of a worksheet.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <variant>

enum XlsCellType { XLS_CELL_UNDEFINED, XLS_CELL_INT, XLS_CELL_DOUBLE, XLS_CELL_TEXT, XLS_CELL_WIDE_TEXT };

class CXlsCell {
public:
    XlsCellType GetType() const { return static_cast<XlsCellType>(m_value.index()); }

    // A double is truncated, and a byte text gives the number it begins with.
    bool ReadInt(int& value) const;
    bool ReadDouble(double& value) const;
    bool ReadText(std::string& text) const;
    bool ReadWideText(std::u16string& text) const;

    // 0 or empty where the matching Read fails.
    int GetInt() const { return ValueOf(&CXlsCell::ReadInt); }
    double GetDouble() const { return ValueOf(&CXlsCell::ReadDouble); }
    std::string GetText() const { return ValueOf(&CXlsCell::ReadText); }
    std::u16string GetWideText() const { return ValueOf(&CXlsCell::ReadWideText); }

    // A value outside 0..500,000,000 is kept as its decimal text.
    void SetInt(int value);
    void SetDouble(double value) { m_value = value; }
    // An empty text clears the cell.
    void SetText(std::string_view text);
    void SetWideText(std::u16string_view text);
    void Clear() { m_value = {}; }

    bool operator==(const CXlsCell&) const = default;

private:
    template <class T> T ValueOf(bool (CXlsCell::*read)(T&) const) const
    {
        T value{};
        (this->*read)(value);
        return value;
    }

    template <class Held, class T> bool ReadAs(T& value) const;

    // In the order of XlsCellType.
    std::variant<std::monostate, int, double, std::string, std::u16string> m_value;
};

// An undefined cell writes one zero byte, a wide text its form in the service's code page.
std::ostream& operator<<(std::ostream& stream, const CXlsCell& cell);

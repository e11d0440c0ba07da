// Converting between a cell's kinds of value.
#include "table/XlsCell.h"

#include "base/Numeric.h"
#include "base/Text.h"

#include <ostream>

// Leaves the value untouched when another kind is held, so the zero or empty value prepared by
// ValueOf stands.
template <class Held, class T> bool CXlsCell::ReadAs(T& value) const
{
    const Held* held = std::get_if<Held>(&m_value);
    if (held)
        value = *held;
    return held != nullptr;
}

bool CXlsCell::ReadInt(int& value) const
{
    // Only a double and a byte text are converted. A wide text reaches the last branch and fails
    // there, so a wide "12" gives 0 from GetInt.
    if (const auto* number = std::get_if<double>(&m_value))
        value = ToInt(*number);
    else if (const auto* text = std::get_if<std::string>(&m_value))
        value = ParseInt(*text);
    else
        return ReadAs<int>(value);
    return true;
}

bool CXlsCell::ReadDouble(double& value) const
{
    // A held integer is widened to double; texts are not parsed here.
    return ReadAs<double>(value) || ReadAs<int>(value);
}

bool CXlsCell::ReadText(std::string& text) const
{
    return ReadAs<std::string>(text);
}

bool CXlsCell::ReadWideText(std::u16string& text) const
{
    return ReadAs<std::u16string>(text);
}

void CXlsCell::SetInt(int value)
{
    // Integers are stored in 30 bits.
    constexpr int kLargest = 500'000'000;
    // A value kept as text changes the cell's type: after SetInt(-5) GetType gives XLS_CELL_TEXT,
    // while GetInt still returns -5 by parsing it.
    if (InRange(value, 0, kLargest))
        m_value = value;
    else
        m_value = std::to_string(value);
}

void CXlsCell::SetText(std::string_view text)
{
    if (text.empty())
        Clear();
    else
        m_value = std::string(text);
}

void CXlsCell::SetWideText(std::u16string_view text)
{
    if (text.empty())
        Clear();
    else
        m_value = std::u16string(text);
}

std::ostream& operator<<(std::ostream& stream, const CXlsCell& cell)
{
    switch (cell.GetType()) {
    case XLS_CELL_INT:
        return stream << cell.GetInt();
    case XLS_CELL_DOUBLE:
        return stream << cell.GetDouble();
    case XLS_CELL_TEXT:
        return stream << cell.GetText();
    case XLS_CELL_WIDE_TEXT:
        // The stream takes bytes, so wide text has to be converted first.
        return stream << FromUtf16(cell.GetWideText());
    default:
        return stream << '\0';
    }
}

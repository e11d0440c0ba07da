// Saving and loading a workbook of 15,000 rows of 17 mixed cells, and how the cost grows with the rows.
#include "Stopwatch.h"
#include "support/TempFolder.h"
#include "table/XlsBook.h"

#include <benchmark/benchmark.h>

namespace {

// Fills workbooks in memory and times saving and loading them at two sizes. Measure writes one
// sheet, saves it as book.xls and loads that same file back, each as the median of five runs.
// Spreadsheet halves the cost of 15,000 rows and divides it by that of 7,500, so a cost in
// proportion to the rows gives a growth of 1, and a quadratic one gives 2.
struct Times {
    double save;
    double load;
};

Times Measure(int rows)
{
    CXlsBook book;
    book.Create(1);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < 17; ++column) {
            CXlsCell& cell = *book.GetWorksheet(0)->Cell(row, column);
            if (column == 1)
                cell.SetText("queue " + std::to_string(row));
            else if (column == 2 || column == 11)
                cell.SetDouble(row / 7.0);
            else if (column >= 12)
                cell.SetWideText(std::u16string(8, static_cast<char16_t>(0xAC00 + (row + column) % 5000)));
            else
                cell.SetInt(row + column);
        }
    }
    // Braced initialisers are evaluated from left to right, so the file has been saved before the
    // loads read it.
    return {.save = MedianMillisecondsOf(5, [&] { book.SaveAs("book.xls"); }),
            .load = MedianMillisecondsOf(5, [] { CXlsBook("book.xls"); })};
}

void Spreadsheet(benchmark::State& state)
{
    const TempClientFolder folder;
    for (auto _ : state) {
        const Times half = Measure(7500);
        const Times whole = Measure(15000);
        state.counters["xls_save_ms"] = whole.save;
        state.counters["xls_load_ms"] = whole.load;
        state.counters["xls_row_growth"] = (whole.save + whole.load) / 2 / (half.save + half.load);
    }
}
BENCHMARK(Spreadsheet)->Iterations(1);

} // namespace

// The language spreadsheet reader: any text reads into records, and the queries answer for every
// cell of them, or refuse a place outside the table with their own error, never reading past a
// record's end.
#include <stdexcept>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "game/presentation/LTCSVLoader.h"

namespace {

// Parses the input once, then holds the loader's queries against its own records and expects
// lookups outside the table to throw. Refused turns a std::logic_error into true; any other
// exception escapes it and ends the run.
bool Refused(const auto& query) {
    try {
        query();
    } catch (const std::logic_error&) {
        return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    LTCSVLoader loader;
    loader.ReadMultiLine(fuzz::Text(data, size));
    const auto& records = loader.records();
    // Leaves early because front() below needs at least one record.
    if (records.empty()) {
        fuzz::Check(Refused([&] { loader.GetRow(); }), "an empty table is refused");
        return 0;
    }
    fuzz::Check(loader.GetRow() == static_cast<int>(records.size()), "GetRow counts the records");
    fuzz::Check(loader.GetCol() == static_cast<int>(records.front().size()), "GetCol is the first's width");
    for (size_t row = 0; row < records.size(); ++row) {
        const int r = static_cast<int>(row);
        for (size_t col = 0; col < records[row].size(); ++col) {
            const int c = static_cast<int>(col);
            // Compares addresses, not text, so a wrong cell holding equal text still fails. The
            // column comes first in the call.
            fuzz::Check(&loader.GetValueAt(c, r) == &records[row][col], "GetValueAt finds the cell");
            // Records may differ in width. If the first has 2 cells and this one 4, columns 2 and
            // 3 skip the searches.
            if (col < records.front().size()) {
                const int first = loader.GetFirstIndexAtRow(records[row][col], r);
                // An earlier duplicate may be found: in a,b,a the search for column 2 may answer
                // 0.
                fuzz::Check(first >= 0 && first <= c, "a cell's text is found in its row");
                const int above = loader.GetFirstIndexAtCol(records[row][col], c);
                fuzz::Check(above >= 0 && above <= r, "a cell's text is found in its column");
            }
        }
        const int width = static_cast<int>(records[row].size());
        fuzz::Check(Refused([&] { loader.GetValueAt(width, r); }), "a place past a record's end is refused");
    }
    fuzz::Check(Refused([&] { loader.GetValueAt(0, loader.GetRow()); }), "a row past the end is refused");
    return 0;
}

// LTCSVLoader: reads the comma-separated language spreadsheet (tools/localization/Localizedtest.csv)
// into records of cells, for the tools and tests that turn it into the language files; the game
// itself never reads a spreadsheet at run time.
//
// Records are lines; a line beginning with "#" is a comment. A double-quoted cell may hold commas,
// doubled quotes (one quote each) and line breaks (the record then runs over several lines, joined
// with "\r\n"). "a,b," is two cells, "a,,b" three with an empty middle one. The text is UTF-8 (the
// table holds Japanese and Korean, which the older GBK code page cannot).
//
// The queries throw std::logic_error with the table's own messages when asked before a table was
// read, on an empty table, or for a row or column outside the table; the bounds are those of the
// record asked about, so a short record is never read past its end.
#pragma once

#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class LTCSVLoader {
public:
    // Reads the file (false when it cannot be opened) or the text into a new table.
    bool ReadFile(const std::string& fileName);
    void ReadMultiLine(std::string_view str);

    int GetRow() const;
    int GetCol() const;
    int GetFirstIndexAtCol(std::string_view str, int col) const;
    int GetFirstIndexAtRow(std::string_view str, int row) const;
    std::vector<int> GetIndexsAtCol(std::string_view str, int col) const;
    std::vector<int> GetIndexsAtRow(std::string_view str, int row) const;
    const std::string& GetValueAt(int col, int row) const;

    // The next record's cells of the text being read, or nothing at its end.
    std::optional<std::vector<std::string>> getLineContentVector();
    // The cells of the record read last (empty at the end).
    const std::vector<std::string>& getVContent() const { return vContent; }

    // How often `parameter` occurs in `parentStr` (0 when either is empty).
    static int containsNumber(std::string_view parentStr, std::string_view parameter);
    static bool isQuoteContained(std::string_view p);
    static bool isQuoteAdjacent(std::string_view p);

    const std::vector<std::vector<std::string>>& records() const { return table; }

private:
    void ReadAll(std::istream& in);
    bool readCSVNextRecord();
    // The first cell of `record` and, in `rest`, what follows its comma.
    static std::string readAtomString(std::string_view record, std::string* rest, bool* more);
    void CheckTable() const;

    std::istream* inStream = nullptr;
    std::vector<std::string> vContent;
    std::vector<std::vector<std::string>> table;
    bool read_ = false;
};

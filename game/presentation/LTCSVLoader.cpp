// The spreadsheet reader; see LTCSVLoader.h.
#include "game/presentation/LTCSVLoader.h"

#include <sstream>
#include <stdexcept>

#include "engine/platform/FileRead.h"

namespace {

// Counts each quote character, doubled ones too: "a""b" with its outer quotes has 4. A doubled
// quote adds two, so an odd total still means a cell is open.
int Quotes(std::string_view text) {
    int count = 0;
    for (char c : text) count += c == '"';
    return count;
}

}  // namespace

// A failed read returns before anything is touched, so the table of an earlier successful read
// stays in place and can still be queried.
bool LTCSVLoader::ReadFile(const std::string& fileName) {
    std::string text;
    if (!engine::ReadWholeFile(fileName, &text)) return false;
    ReadMultiLine(text);
    return true;
}

void LTCSVLoader::ReadMultiLine(std::string_view str) {
    // The stream holds its own copy of the text and lives only for this call.
    std::istringstream in{std::string(str)};
    ReadAll(in);
}

// Replaces the table: each record passes through vContent and is copied into a new row. The loop
// ends at the first failed read, which also leaves vContent empty.
void LTCSVLoader::ReadAll(std::istream& in) {
    inStream = &in;
    table.clear();
    // Set before the first record, so a text holding only comments or blank lines counts as read
    // and CheckTable reports it as empty, not as uninitialised.
    read_ = true;
    while (readCSVNextRecord()) table.push_back(vContent);
    // The stream belongs to the caller and may end with the call; with null here, a later
    // readCSVNextRecord returns false instead of following a dead pointer.
    inStream = nullptr;
}

std::optional<std::vector<std::string>> LTCSVLoader::getLineContentVector() {
    if (!readCSVNextRecord()) return std::nullopt;
    return vContent;
}

// Gathers one whole record, which may span several lines, then cuts it into vContent. False means
// the input ended before a record began.
bool LTCSVLoader::readCSVNextRecord() {
    std::string record;
    std::string line;
    bool started = false;
    while (inStream && std::getline(*inStream, line)) {
        // getline removes only the "\n", so a file with "\r\n" endings would otherwise keep a "\r"
        // in its last cell.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!started) {
            // Applies only between records. Within an open quoted cell, a blank line or one
            // starting with "#" is part of the cell's text.
            if (line.starts_with("#") || line.empty()) continue;
            record = line;
            started = true;
        } else {
            record += "\r\n" + line;
        }
        // A quoted cell still open (an odd number of quotes so far) runs on to the next line.
        if (Quotes(record) % 2 == 0) break;
    }
    // A record whose quote is still open when the input ends has started, so it is split and
    // returned like any other.
    if (!started) {
        vContent.clear();
        return false;
    }
    vContent.clear();
    std::string rest = record;
    bool more = true;
    // "a,b," gives "a" with rest "b,", then "b" with an empty rest, and stops at two cells. "a,,b"
    // leaves ",b" after "a", which yields the empty middle cell and then "b".
    while (more) {
        std::string next;
        vContent.push_back(readAtomString(rest, &next, &more));
        rest = std::move(next);
        // A comma at the very end of the record adds no empty cell.
        if (more && rest.empty()) more = false;
    }
    return true;
}

// Only a quote in first position opens a quoted cell; elsewhere quotes are kept as ordinary
// characters. For "x,y"z,w the quoted part gives x,y, the z is appended, and rest becomes w.
// `more` tells whether a comma ended the cell, which an empty `rest` alone could not.
std::string LTCSVLoader::readAtomString(std::string_view record, std::string* rest, bool* more) {
    std::string cell;
    size_t i = 0;
    if (!record.empty() && record[0] == '"') {
        // A quoted cell runs over commas until its closing quote; "" inside is one quote.
        for (i = 1; i < record.size(); ++i) {
            if (record[i] != '"') {
                cell += record[i];
            } else if (i + 1 < record.size() && record[i + 1] == '"') {
                cell += '"';
                ++i;
            } else {
                ++i;
                break;
            }
        }
        // Anything between the closing quote and the comma belongs to the cell as written.
        while (i < record.size() && record[i] != ',') cell += record[i++];
    } else {
        while (i < record.size() && record[i] != ',') cell += record[i++];
    }
    *more = i < record.size();
    *rest = *more ? std::string(record.substr(i + 1)) : std::string();
    return cell;
}

void LTCSVLoader::CheckTable() const {
    if (!read_) throw std::logic_error("table尚未初始化,请检查是否成功读取");
    if (table.empty()) throw std::logic_error("table内容为空");
}

int LTCSVLoader::GetRow() const {
    CheckTable();
    return static_cast<int>(table.size());
}

int LTCSVLoader::GetCol() const {
    CheckTable();
    // The first record sets the width of the table, whatever the length of the others.
    return static_cast<int>(table.front().size());
}

int LTCSVLoader::GetFirstIndexAtCol(std::string_view str, int col) const {
    const std::vector<int> all = GetIndexsAtCol(str, col);
    return all.empty() ? -1 : all.front();
}

int LTCSVLoader::GetFirstIndexAtRow(std::string_view str, int row) const {
    const std::vector<int> all = GetIndexsAtRow(str, row);
    return all.empty() ? -1 : all.front();
}

std::vector<int> LTCSVLoader::GetIndexsAtCol(std::string_view str, int col) const {
    CheckTable();
    // The bound is the first record's width, so a column that exists only in a longer later record
    // is refused.
    if (col < 0 || col >= GetCol()) throw std::logic_error("参数错误：col大于最大行");
    std::vector<int> found;
    for (size_t row = 0; row < table.size(); ++row) {
        // A record shorter than the first has no such cell.
        const auto& cells = table[row];
        if (static_cast<size_t>(col) < cells.size() && cells[static_cast<size_t>(col)] == str) {
            found.push_back(static_cast<int>(row));
        }
    }
    return found;
}

std::vector<int> LTCSVLoader::GetIndexsAtRow(std::string_view str, int row) const {
    CheckTable();
    if (row < 0 || row >= GetRow()) throw std::logic_error("参数错误：cow大于最大列");
    const auto& cells = table[static_cast<size_t>(row)];
    // Cells beyond the first record's width are not searched, though GetValueAt can still return
    // them.
    const size_t width = std::min(cells.size(), table.front().size());
    std::vector<int> found;
    for (size_t col = 0; col < width; ++col) {
        if (cells[col] == str) found.push_back(static_cast<int>(col));
    }
    return found;
}

// The column comes first, then the row, both from 0. The reference points into the table and is
// good only until the next read replaces it.
const std::string& LTCSVLoader::GetValueAt(int col, int row) const {
    CheckTable();
    if (row < 0 || row >= GetRow()) throw std::logic_error("参数错误：row大于最大列");
    const auto& cells = table[static_cast<size_t>(row)];
    if (col < 0 || static_cast<size_t>(col) >= cells.size())
        throw std::logic_error("参数错误：col大于最大行");
    return cells[static_cast<size_t>(col)];
}

// Matches do not overlap, since each search resumes after the last hit: "aa" occurs once in "aaa".
int LTCSVLoader::containsNumber(std::string_view parentStr, std::string_view parameter) {
    if (parentStr.empty() || parameter.empty()) return 0;
    int count = 0;
    for (size_t at = parentStr.find(parameter); at != std::string_view::npos;
         at = parentStr.find(parameter, at + parameter.size())) {
        ++count;
    }
    return count;
}

bool LTCSVLoader::isQuoteContained(std::string_view p) {
    return !p.empty() && p.find('"') != std::string_view::npos;
}

// True when each run of quotes has even length, as pairs are erased until none remain: a""b
// passes, a"""b leaves one quote and fails. Text without quotes passes too.
bool LTCSVLoader::isQuoteAdjacent(std::string_view p) {
    std::string rest(p);
    for (size_t at = rest.find("\"\""); at != std::string::npos; at = rest.find("\"\"")) rest.erase(at, 2);
    return rest.find('"') == std::string::npos;
}

// Zelvo::CCfgListMgrTemplate<T, V>: a configuration table that keeps records V as a plain list in
// file order, loaded once from a JSON array of records; T::SP() is the concrete table.
#pragma once

#include <cstddef>
#include <vector>

#include "game/framework/CfgTableLoad.h"
#include "game/framework/IConfigManager.h"
#include "game/framework/ZVSingleton.h"

namespace Zelvo {

template <typename T, typename V>
class CCfgListMgrTemplate : public ZVSingleton<T>, public IConfigManager {
public:
    using Table = std::vector<V>;

    virtual const Table& ItemTable() const { return m_ItemTable; }

    bool Init(const engine::TextAsset* text) override {
        std::vector<V> records;
        if (!cfg::ReadRecords(text, !m_ItemTable.empty(), &records)) return false;
        m_ItemTable = std::move(records);
        return true;
    }

    // The record at that position; null past the end.
    const V* operator[](std::size_t index) const {
        return index < m_ItemTable.size() ? &m_ItemTable[index] : nullptr;
    }

protected:
    CCfgListMgrTemplate() = default;

    Table m_ItemTable;
};

}  // namespace Zelvo

// Zelvo::CCfg1GroupMgrTemplate<T, K, V>: a configuration table that groups records V by one key
// (V::GetKey1), several records per key in file order, loaded once from a JSON array of records;
// T::SP() is the concrete table.
#pragma once

#include <map>
#include <type_traits>
#include <vector>

#include "game/framework/CfgTableLoad.h"
#include "game/framework/IConfigManager.h"
#include "game/framework/ZVSingleton.h"

namespace Zelvo {

template <typename T, typename K, typename V>
class CCfg1GroupMgrTemplate : public ZVSingleton<T>, public IConfigManager {
    static_assert(std::is_base_of_v<ITabItemWith1Key<K>, V>, "records of a group table have GetKey1");

public:
    using Group = std::vector<V>;
    using Table = std::map<K, Group>;

    virtual const Table& ItemTable() const { return m_ItemTable; }

    bool Init(const engine::TextAsset* text) override {
        std::vector<V> records;
        if (!cfg::ReadRecords(text, !m_ItemTable.empty(), &records)) return false;
        m_ItemTable.clear();
        for (V& record : records) {
            const K key = record.GetKey1();
            m_ItemTable[key].push_back(std::move(record));
        }
        return true;
    }

    // Null when the key is absent.
    virtual const Group* GetGroup(const K& key1) const {
        auto found = m_ItemTable.find(key1);
        return found == m_ItemTable.end() ? nullptr : &found->second;
    }
    const Group* operator[](const K& key) const { return GetGroup(key); }

protected:
    CCfg1GroupMgrTemplate() = default;

    Table m_ItemTable;
};

}  // namespace Zelvo

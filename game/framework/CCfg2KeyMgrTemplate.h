// Zelvo::CCfg2KeyMgrTemplate<T, K1, K2, V>: a configuration table of records V indexed by two keys
// (V::GetKey1, then V::GetKey2 within the group of the first), loaded once from a JSON array of
// records; T::SP() is the concrete table. A repeated pair of keys stops the load at once: the
// records before it stay, and Init answers false.
#pragma once

#include <map>
#include <type_traits>
#include <vector>

#include "game/framework/CfgTableLoad.h"
#include "game/framework/IConfigManager.h"
#include "game/framework/ZVSingleton.h"

namespace Zelvo {

template <typename T, typename K1, typename K2, typename V>
class CCfg2KeyMgrTemplate : public ZVSingleton<T>, public IConfigManager {
    static_assert(std::is_base_of_v<ITabItemWith2Key<K1, K2>, V>,
                  "records of a two-key table have GetKey1 and GetKey2");

public:
    using Group = std::map<K2, V>;
    using Table = std::map<K1, Group>;

    virtual const Table& ItemTable() const { return m_ItemTable; }

    bool Init(const engine::TextAsset* text) override {
        std::vector<V> records;
        if (!cfg::ReadRecords(text, !m_ItemTable.empty(), &records)) return false;
        m_ItemTable.clear();
        for (V& record : records) {
            Group& group = m_ItemTable[record.GetKey1()];
            const K2 key2 = record.GetKey2();
            if (group.contains(key2)) {
                cfg::Log(cfg::kMultiKey2);
                return false;
            }
            group.emplace(key2, std::move(record));
        }
        return true;
    }

    // Null when absent.
    virtual const V* GetConfig(const K1& key1, const K2& key2) const {
        const Group* group = GetGroup(key1);
        if (group == nullptr) return nullptr;
        auto found = group->find(key2);
        return found == group->end() ? nullptr : &found->second;
    }
    virtual const Group* GetGroup(const K1& key1) const {
        auto found = m_ItemTable.find(key1);
        return found == m_ItemTable.end() ? nullptr : &found->second;
    }
    virtual bool Has(const K1& key1, const K2& key2) const { return GetConfig(key1, key2) != nullptr; }
    const Group* operator[](const K1& key1) const { return GetGroup(key1); }
    const V* operator()(const K1& key1, const K2& key2) const { return GetConfig(key1, key2); }

protected:
    CCfg2KeyMgrTemplate() = default;

    Table m_ItemTable;
};

}  // namespace Zelvo

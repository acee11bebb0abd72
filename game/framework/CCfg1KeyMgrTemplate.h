// Zelvo::CCfg1KeyMgrTemplate<T, K, V>: a configuration table of records V indexed by one unique key
// K (V::GetKey1), loaded once from a JSON array of records. A concrete table derives from it with
// its own type as T, which makes it a lazily made singleton, T::SP(). The first record of a key
// wins; later ones are logged and skipped, and loading goes on.
#pragma once

#include <map>
#include <type_traits>
#include <vector>

#include "game/framework/CfgTableLoad.h"
#include "game/framework/IConfigManager.h"
#include "game/framework/ZVSingleton.h"

namespace Zelvo {

template <typename T, typename K, typename V>
class CCfg1KeyMgrTemplate : public ZVSingleton<T>, public IConfigManager {
    static_assert(std::is_base_of_v<ITabItemWith1Key<K>, V>, "records of a one-key table have GetKey1");

public:
    using Table = std::map<K, V>;

    virtual const Table& ItemTable() const { return m_ItemTable; }

    bool Init(const engine::TextAsset* text) override {
        std::vector<V> records;
        if (!cfg::ReadRecords(text, !m_ItemTable.empty(), &records)) return false;
        m_ItemTable.clear();
        for (V& record : records) {
            const K key = record.GetKey1();
            if (m_ItemTable.contains(key)) {
                cfg::Log(cfg::kMultiKey);
                continue;
            }
            m_ItemTable.emplace(key, std::move(record));
        }
        return true;
    }

    // Null when the key is absent.
    virtual const V* GetConfig(const K& key) const {
        auto found = m_ItemTable.find(key);
        return found == m_ItemTable.end() ? nullptr : &found->second;
    }
    virtual bool Has(const K& key) const { return m_ItemTable.contains(key); }
    const V* operator[](const K& key) const { return GetConfig(key); }

protected:
    CCfg1KeyMgrTemplate() = default;

    Table m_ItemTable;
};

}  // namespace Zelvo

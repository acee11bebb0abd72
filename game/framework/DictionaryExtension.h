// Zelvo::DictionaryExtension: lookups that never fail on a missing key: the value stored under the
// key, or the value type's default (null for pointers and handles). The panel stack finds its
// panels and their resource paths this way.
#pragma once

namespace Zelvo {

struct DictionaryExtension {
    template <typename Map, typename Key>
    static typename Map::mapped_type TryGet(const Map& dict, const Key& key) {
        auto found = dict.find(key);
        return found == dict.end() ? typename Map::mapped_type{} : found->second;
    }
};

}  // namespace Zelvo

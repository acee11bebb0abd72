// The interfaces of the configuration tables (CCfg*MgrTemplate): a manager that loads itself from
// a text resource, and the records it indexes, which name their own keys. A record is also a
// registered reflection record, so the JSON mapper can read it by field name.
#pragma once

namespace engine {
class TextAsset;
}

namespace Zelvo {

class IConfigManager {
public:
    virtual ~IConfigManager() = default;
    // `text` is null when the resource does not exist. False (logged) when nothing was loaded.
    virtual bool Init(const engine::TextAsset* text) = 0;
};

class ITabItem {
public:
    virtual ~ITabItem() = default;
};

template <typename K>
class ITabItemWith1Key : public ITabItem {
public:
    virtual K GetKey1() const = 0;
};

template <typename K1, typename K2>
class ITabItemWith2Key : public ITabItemWith1Key<K1> {
public:
    virtual K2 GetKey2() const = 0;
};

}  // namespace Zelvo

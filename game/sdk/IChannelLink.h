// ZVChannel::IChannelLink: a component a channel table may attach; it receives the entry's Others
// (text settings by name) right after it is attached.
#pragma once

#include <map>
#include <string>

namespace ZVChannel {

class IChannelLink {
public:
    virtual ~IChannelLink() = default;
    virtual void ChannelLink(const std::map<std::string, std::string>& obj) = 0;
};

}  // namespace ZVChannel

// ZVChannel::ChannelInfoVoCfgMgr: the store channel's table of ChannelInfoVo by link id, loaded once
// per run by the channel manager.
#pragma once

#include "game/framework/CCfg1KeyMgrTemplate.h"
#include "game/sdk/ChannelInfoVo.h"

namespace ZVChannel {

class ChannelInfoVoCfgMgr : public Zelvo::CCfg1KeyMgrTemplate<ChannelInfoVoCfgMgr, int, ChannelInfoVo> {};

}  // namespace ZVChannel

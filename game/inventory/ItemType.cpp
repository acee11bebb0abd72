/*
 * Ties each ItemType value to its name by position in one table: the name at index i belongs to
 * the value i. Registration, printing and parsing all read that table, so a name that parses to a
 * value is also the one printed for it.
 */
#include "game/inventory/ItemType.h"

#include <array>

#include "engine/reflect/TypeBuilder.h"

namespace {

// The order has to follow the enumeration, not the alphabet or the numbers in the names: the
// vk2_d28 names stand before the vk2_d27 ones. A name inserted here but not at the same place
// there shifts the meaning of those after it. Too many names fail to compile, but too few leave
// null pointers at the end.
constexpr std::array<const char*, kItemTypeCount> kNames = {
    "d_sdt",         "vk2_d1_bz",     "vk2_d1_chong",  "vk2_d1_hg",   "vk2_d1_hlb",    "vk2_d1_mg",
    "vk2_d1_shucai", "vk2_d2_jiemo",  "vk2_d2_js",     "vk2_d2_ys",   "vk2_d3_cz",     "vk2_d3_lsc4",
    "vk2_d3_qian",   "vk2_d3_qianhe", "vk2_d4_dbf",    "vk2_d4_yl",   "vk2_d4_ys",     "vk2_d5_bz1",
    "vk2_d5_bz2",    "vk2_d5_mn",     "vk2_d5_pad",    "vk2_d5_zp4",  "vk2_d6_dzp",    "vk2_d6_jf",
    "vk2_d6_yf",     "vk2_d7_ljj",    "vk2_d7_niunai", "vk2_d7_nm",   "vk2_d8_mg",     "vk2_d8_gda",
    "vk2_d8_gdb",    "vk2_d9_cao1",   "vk2_d9_cz",     "vk2_d9_jd",   "vk2_d10_bzpa1", "vk2_d10_bzpb1",
    "vk2_d10_yd",    "vk2_d12_cp",    "vk2_d12_jt",    "vk2_d12_mg",  "vk2_d13_mgt",   "vk2_d13_sp",
    "vk2_d14_cl",    "vk2_d14_san",   "vk2_d14_td",    "vk2_d14_wan", "vk2_d15_gnyl",  "vk2_d15_kl",
    "vk2_d15_sd",    "vk2_d15_yb",    "vk2_d16_hd",    "vk2_d16_hua", "vk2_d16_xs",    "vk2_d17_hua",
    "vk2_d17_tong1", "vk2_d17_tong2", "vk2_d17_tong3", "vk2_d18_kl",  "vk2_d18_nc",    "vk2_d18_qian1",
    "vk2_d18_qian2", "vk2_d18_wo",    "vk2_d19_dp",    "vk2_d19_xj",  "vk2_d19_xjp",   "vk2_d19_yl",
    "vk2_d20_bt4",   "vk2_d20_jian1", "vk2_d20_jian2", "vk2_d20_bt",  "vk2_d20_jz",    "vk2_d21_bjl",
    "vk2_d21_cp1",   "vk2_d21_cp2",   "vk2_d21_hua",   "vk2_d21_wd",  "vk2_d21_wy",    "vk2_d22_jd",
    "vk2_d22_mh",    "vk2_d22_sz",    "vk2_d23_cd",    "vk2_d23_st",  "vk2_d23_tb",    "vk2_d24_lb",
    "vk2_d24_mmc",   "vk2_d24_sj",    "vk2_d24_vryj",  "vk2_d25_hdj", "vk2_d25_xin",   "vk2_d26_huz",
    "vk2_d26_jf",    "vk2_d26_mt",    "vk2_d28_jf",    "vk2_d28_ji",  "vk2_d28_kz",    "vk2_d28_lq",
    "vk2_d28_tz",    "vk2_d28_yf",    "vk2_d27_cp",    "vk2_d27_wof", "vk2_d29_dhj",   "vk2_d29_hb",
    "vk2_d29_mgd",   "vk2_d30_st",    "vk2_d30_xs",
};

}  // namespace

void RegisterItemType() {
    std::vector<std::pair<std::string, int64_t>> values;
    for (size_t i = 0; i < kNames.size(); ++i) values.emplace_back(kNames[i], static_cast<int64_t>(i));
    engine::TypeRegistry::RegisterEnum<ItemType>("ItemType", std::move(values));
}

// An out-of-range value gives "?"; a negative one becomes a huge index in the cast and is caught
// by the same test.
const char* ItemTypeName(ItemType type) {
    auto index = static_cast<size_t>(type);
    return index < kNames.size() ? kNames[index] : "?";
}

// The match is exact, including case. An unknown name gives no value instead of a default, which
// lets ReadItem refuse the record.
std::optional<ItemType> ParseItemType(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (name == kNames[i]) return static_cast<ItemType>(i);
    }
    return std::nullopt;
}

// RandomController: draws Count (0, 1 or 2) characters from `datas`. The plain draw picks among
// the first 25 at random, never the same one twice; the weighted draw scores every character with
// a roll of 0 … 99 times its weight and takes the best. The caller hands in the seeded generator,
// so a run with the same seed draws the same characters.
//
// What cannot be drawn draws nothing and is logged: no characters, fewer distinct characters than
// Count, no weight per character, or weights that add up to zero.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class RandomGenerator;
}

class RandomController {
public:
    static constexpr int kPlainPool = 25;

    // count above 2 (or below 0) throws std::out_of_range "抽取个数不能超过数据集合大小！！".
    explicit RandomController(int count);

    int Count() const { return count_; }
    std::vector<std::string> datas;  // one character each (UTF-8)
    std::vector<uint16_t> weights;   // one per character

    std::vector<std::string> RandomExtract(engine::RandomGenerator* rand) const;
    std::vector<std::string> ControllerRandomExtract(engine::RandomGenerator* rand) const;

private:
    int count_;
};

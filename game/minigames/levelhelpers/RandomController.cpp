// The plain and the weighted draw of characters.
#include "game/minigames/levelhelpers/RandomController.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <utility>

#include "engine/core/Core.h"
#include "engine/core/Random.h"

// Draws up to two entries from datas, either evenly or by weight. The count is fixed and checked
// here, while datas and weights are public and read at the time of each draw, so they must be
// filled first. Both draws return an empty list for a null generator or a count of 0.
RandomController::RandomController(int count) : count_(count) {
    if (count < 0 || count > 2) throw std::out_of_range("抽取个数不能超过数据集合大小！！");
}

std::vector<std::string> RandomController::RandomExtract(engine::RandomGenerator* rand) const {
    if (!rand || count_ == 0) return {};
    const size_t pool = std::min<size_t>(datas.size(), kPlainPool);
    // Distinct values are counted first because the loop below rejects repeats and would never end
    // without enough of them: A, A, A with a count of 2 gives one distinct value, so nothing is
    // drawn.
    std::set<std::string> distinct(datas.begin(), datas.begin() + static_cast<std::ptrdiff_t>(pool));
    if (distinct.size() < static_cast<size_t>(count_)) {
        engine::Debug::LogError(engine::Str("RandomController: ", count_, " characters asked of ",
                                            distinct.size(), " distinct ones; nothing drawn"));
        return {};
    }
    std::vector<std::string> chosen;
    while (chosen.size() < static_cast<size_t>(count_)) {
        const std::string& pick = datas[static_cast<size_t>(rand->Range(0, static_cast<int>(pool)))];
        if (std::find(chosen.begin(), chosen.end(), pick) == chosen.end()) chosen.push_back(pick);
    }
    return chosen;
}

std::vector<std::string> RandomController::ControllerRandomExtract(engine::RandomGenerator* rand) const {
    if (!rand || count_ == 0) return {};
    if (datas.empty() || weights.size() < datas.size()) {
        engine::Debug::LogError(engine::Str("RandomController: ", datas.size(), " characters with ",
                                            weights.size(),
                                            " weights; every character needs one; nothing drawn"));
        return {};
    }
    unsigned long total = 0;
    // Weights beyond the number of entries are ignored.
    for (size_t i = 0; i < datas.size(); ++i) total += weights[i];
    if (total == 0) {
        engine::Debug::LogError("RandomController: the weights add up to zero; nothing drawn");
        return {};
    }
    std::vector<std::pair<std::string, int>> scored;
    // The score is roll times weight: weight 1 reaches 99 at most, which weight 10 beats with a
    // roll of 10. Going from last to first matters twice: it fixes which roll each entry gets for
    // a seed, and the stable sort then lets the later entry win a tie.
    for (size_t i = datas.size(); i-- > 0;) scored.emplace_back(datas[i], rand->Range(0, 100) * weights[i]);
    std::stable_sort(scored.begin(), scored.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    std::vector<std::string> chosen;
    for (size_t i = 0; i < scored.size() && chosen.size() < static_cast<size_t>(count_); ++i)
        chosen.push_back(scored[i].first);
    return chosen;
}

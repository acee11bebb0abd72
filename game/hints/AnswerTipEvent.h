// AnswerTipEvent: sits on each answer page of the hint mall and holds the record it shows. The record
// is the table's own (shared), so an unlock made through the table is seen through the page.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "game/hints/AnswerTip.h"

namespace engine {
template <typename T>
class TypeBuilder;
}

class AnswerTipEvent : public engine::Behaviour {
public:
    std::shared_ptr<::AnswerTip> AnswerTip;

    static void Reflect(engine::TypeBuilder<AnswerTipEvent>& type);
};

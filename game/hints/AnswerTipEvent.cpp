/*
 * Registers just the Behaviour base; the AnswerTip pointer is not reflected.
 */
#include "game/hints/AnswerTipEvent.h"

#include "engine/reflect/TypeBuilder.h"

void AnswerTipEvent::Reflect(engine::TypeBuilder<AnswerTipEvent>& type) {
    type.Base<engine::Behaviour>();
}

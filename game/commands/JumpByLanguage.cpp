// Branching on the device language.
#include "game/commands/JumpByLanguage.h"

#include "engine/core/Core.h"
#include "engine/flow/Block.h"
#include "engine/platform/Application.h"

// The test flag is looked at before the device language, so while IsTest is set every device gets
// TestIndex. The result is not range-checked here; OnEnter does that before it jumps.
int JumpByLanguage::ChosenIndex() const {
    if (IsTest) return TestIndex;
    switch (engine::Application::systemLanguage()) {
        case engine::SystemLanguage::Chinese:
            return CnIndex;
        case engine::SystemLanguage::ChineseSimplified:
        case engine::SystemLanguage::ChineseTraditional:
            return HkIndex;
        case engine::SystemLanguage::Japanese:
            return JpIndex;
        case engine::SystemLanguage::Korean:
            return KrIndex;
        default:
            return EnIndex;
    }
}

void JumpByLanguage::OnEnter() {
    const int index = ChosenIndex();
    engine::Block* block = parentBlock();
    // The null test must come first, since the count is read from the block. Valid indices run
    // from 0 to commandCount() - 1: in a block of 5 commands, 4 is accepted, while 5 and -1 are
    // logged and stop the block.
    if (!block || index < 0 || index >= block->commandCount()) {
        engine::Debug::LogError(
            engine::Str(Where(), ": command index ", index, " is not in the block; the block stops"));
        StopParentBlock();
        return;
    }
    Continue(index);
}

std::string JumpByLanguage::GetSummary() const {
    return engine::Str("CN-", CnIndex, " EN-", EnIndex, " JP-", JpIndex, " KR-", KrIndex);
}

// An index that is not set stays 0, which passes the range check in OnEnter, so a language nobody
// filled in jumps to the block's first command instead of being logged.
void JumpByLanguage::Reflect(engine::TypeBuilder<JumpByLanguage>& t) {
    t.Base<engine::Command>()
        .Field("IsTest", &JumpByLanguage::IsTest)
        .Field("TestIndex", &JumpByLanguage::TestIndex)
        .Field("CnIndex", &JumpByLanguage::CnIndex)
        .Field("HkIndex", &JumpByLanguage::HkIndex)
        .Field("EnIndex", &JumpByLanguage::EnIndex)
        .Field("JpIndex", &JumpByLanguage::JpIndex)
        .Field("KrIndex", &JumpByLanguage::KrIndex);
    engine::CommandInfo(t, "Flow", "JumpByLanguage", "根据当前手机的语言跳转到指定索引");
    engine::FieldTip(t, "TestIndex", "测试时跳到指定索引");
    engine::FieldTip(t, "CnIndex", "中文时跳到指定索引");
    engine::FieldTip(t, "HkIndex", "繁体时跳到指定索引");
    engine::FieldTip(t, "EnIndex", "英文时跳到指定索引");
    engine::FieldTip(t, "JpIndex", "日文时跳到指定索引");
    engine::FieldTip(t, "KrIndex", "韩文时跳到指定索引");
}

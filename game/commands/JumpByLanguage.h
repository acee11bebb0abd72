// JumpByLanguage: goes on at the command index that belongs to the device language, so a block
// can show a different picture or text per language. Chinese (the generic value) takes CnIndex;
// Simplified and Traditional Chinese both take HkIndex; Japanese JpIndex, Korean KrIndex; every
// other language EnIndex; in test mode TestIndex. An index outside the block stops the block
// (logged), rather than running on from a place nobody chose.
#pragma once

#include <string>

#include "engine/flow/Command.h"

class JumpByLanguage : public engine::Command {
public:
    bool IsTest = false;
    int TestIndex = 0;
    int CnIndex = 0;
    int HkIndex = 0;
    int EnIndex = 0;
    int JpIndex = 0;
    int KrIndex = 0;

    // The index for the current language (or the test index).
    int ChosenIndex() const;

    void OnEnter() override;
    std::string GetSummary() const override;
    engine::Color GetButtonColor() const override { return engine::Rgba8(255, 0, 255, 255); }
    static void Reflect(engine::TypeBuilder<JumpByLanguage>& type);
};

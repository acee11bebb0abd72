// A behaviour that records every hook it receives into a shared journal, so tests can assert whole
// sequences of the lifecycle rather than single calls.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Core.h"

namespace engine::testing {

using Journal = std::vector<std::string>;

class Recorder : public Behaviour {
public:
    Recorder() = default;
    explicit Recorder(Journal* journal, std::string label = "")
        : journal_(journal), label_(std::move(label)) {}

    std::string Label() const { return label_.empty() ? gameObject()->name() : label_; }

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    void Note(const std::string& hook) {
        if (journal_) journal_->push_back(Label() + "." + hook);
    }

private:
    Journal* journal_ = nullptr;
    std::string label_;
};

}  // namespace engine::testing

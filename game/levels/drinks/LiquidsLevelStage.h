#pragma once

#include <utility>

class LiquidsLevelContext;

/// Base of the stages the cups and tables talk to; only its run-time kind is ever asked.
class LiquidsLevelStageBase {
public:
    virtual ~LiquidsLevelStageBase() = default;
};

/// A stage made with its context and its start-up record, holding what it produced.
template <class TIn, class TOut>
class LiquidsLevelStage : public LiquidsLevelStageBase {
public:
    LiquidsLevelStage(LiquidsLevelContext& levelContext, TIn initializationConfig)
        : LevelContext(&levelContext), initializationConfig_(std::move(initializationConfig)) {}

    const TIn& InitializationConfig() const { return initializationConfig_; }
    const TOut& ResultData() const { return resultData_; }
    void SetResultData(TOut value) { resultData_ = std::move(value); }

    // The context owns its stage, so it outlives it.
    LiquidsLevelContext* LevelContext;

private:
    TIn initializationConfig_;
    TOut resultData_{};
};

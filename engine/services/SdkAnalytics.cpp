/*
 * Turns game events into two outputs: a call record on the SDK channel and a JSON line for the
 * analytics file. Each public function passes Track its own name with text arguments, plus an
 * event name and typed fields, and Track does the rest. Stage and currency events go through small
 * helpers, since each group shares one set of fields. The record is kept even before Init; the
 * line needs Init to have run.
 */
#include "engine/services/Sdk.h"

#include "engine/services/detail/CallChannel.h"
#include "engine/services/detail/SdkState.h"

#include "engine/json/Json.h"
#include "engine/time/Time.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Record arguments are text, so numbers are converted for them; the JSON fields take the same
// numbers unconverted.
std::string Text(int value) {
    return std::to_string(value);
}

// Records the call and writes its line: `t` in real seconds, then `event`, then the fields.
// Before Init there is no file to write to, so only the record is kept.
void Track(std::string call, std::vector<std::string> arguments, std::string_view event,
           const Json::Tree& fields = Json::Tree::object()) {
    // Comes before the Init check, so a recorder also sees events sent too early.
    detail::SdkCalls().Record(std::move(call), std::move(arguments));
    detail::SdkState& state = detail::LiveSdk();
    if (!state.initCalled) {
        return;
    }
    Json::Tree line = Json::Tree::object();
    line["t"] = Time::unscaledTimeAsDouble();
    line["event"] = event;
    // Fields are copied after `t` and `event`, so a field with either of those keys would
    // overwrite it; callers must avoid both.
    for (const auto& [key, value] : fields.items()) {
        line[key] = value;
    }
    const std::string text = Json::Dump(line);
    // The echo depends on the log level, but the append below does not: quieter logging loses no
    // analytics.
    detail::SdkSay(LogLevel::Debug, "Sdk analytics: " + text);
    state.analytics.Append(text);
}

// For stage "cave" and number 3, the record holds "cave" and "3", while the line holds the text
// "cave" and the number 3.
void TrackStage(std::string call, std::string_view event, std::string_view stage, int number) {
    Track(std::move(call), {std::string(stage), Text(number)}, event,
          {{"stage", stage}, {"number", number}});
}

// Takes the balance before the change and passes it on as given; no resulting balance is computed.
void TrackCurrency(std::string call, std::string_view event, int amount, int balanceBefore,
                   std::string_view placement) {
    Track(std::move(call), {Text(amount), Text(balanceBefore), std::string(placement)}, event,
          {{"amount", amount}, {"balance_before", balanceBefore}, {"placement", placement}});
}

}  // namespace

void Sdk::TrackRewardedOffer(std::string_view placement) {
    Track("TrackRewardedOffer", {std::string(placement)}, "rewarded_offer",
          {{"placement", placement}});
}

void Sdk::LevelStart(int level) {
    // LevelStart(5) is recorded with the argument "5", and its line carries `level` 5 next to the
    // time and event name.
    Track("LevelStart", {Text(level)}, "level_start", {{"level", level}});
}

void Sdk::LevelComplete(int level, int score) {
    Track("LevelComplete", {Text(level), Text(score)}, "level_complete",
          {{"level", level}, {"score", score}});
}

void Sdk::LevelFail(int level, int score) {
    Track("LevelFail", {Text(level), Text(score)}, "level_fail",
          {{"level", level}, {"score", score}});
}

void Sdk::ExtraLevelStart() {
    // Uses the default empty field object, so the line holds just `t` and `event`.
    Track("ExtraLevelStart", {}, "extra_level_start");
}

void Sdk::ExtraLevelComplete(int score) {
    Track("ExtraLevelComplete", {Text(score)}, "extra_level_complete", {{"score", score}});
}

void Sdk::ExtraLevelFail(int score) {
    Track("ExtraLevelFail", {Text(score)}, "extra_level_fail", {{"score", score}});
}

void Sdk::StageStart(std::string_view stage, int number) {
    TrackStage("StageStart", "stage_start", stage, number);
}

void Sdk::StageComplete(std::string_view stage, int number) {
    TrackStage("StageComplete", "stage_complete", stage, number);
}

void Sdk::StageFail(std::string_view stage, int number) {
    TrackStage("StageFail", "stage_fail", stage, number);
}

void Sdk::CustomEvent(std::string_view name, int a, int b) {
    // The event is "custom" for each of these; the caller's name goes into the `name` field, where
    // it cannot collide with the built-in event names.
    Track("CustomEvent", {std::string(name), Text(a), Text(b)}, "custom",
          {{"name", name}, {"a", a}, {"b", b}});
}

void Sdk::TutorialStep(std::string_view tutorial, std::string_view step) {
    Track("TutorialStep", {std::string(tutorial), std::string(step)}, "tutorial_step",
          {{"tutorial", tutorial}, {"step", step}});
}

// The kind of currency is written under the key `currency`, which readers of the file must look
// for instead of the parameter's name.
void Sdk::ItemEvent(std::string_view name, std::string_view category, int amount,
                    std::string_view currencyKind) {
    Track("ItemEvent",
          {std::string(name), std::string(category), Text(amount), std::string(currencyKind)},
          "item",
          {{"name", name}, {"category", category}, {"amount", amount}, {"currency", currencyKind}});
}

// The amount is written with the sign it was passed; the event name alone tells income from
// outcome.
void Sdk::SoftCurrencyIncome(int amount, int balanceBefore, std::string_view placement) {
    TrackCurrency("SoftCurrencyIncome", "soft_currency_income", amount, balanceBefore, placement);
}

void Sdk::SoftCurrencyOutcome(int amount, int balanceBefore, std::string_view placement) {
    TrackCurrency("SoftCurrencyOutcome", "soft_currency_outcome", amount, balanceBefore, placement);
}

// Leaves the consent setting untouched, so ConsentApplies answers the same before and after.
void Sdk::RevokeConsent() {
    // A request only: the stand-in holds no personal data to delete.
    Track("RevokeConsent", {}, "consent_revoke");
}

}  // namespace engine

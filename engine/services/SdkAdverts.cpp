/*
 * Decides whether an advert can play and reports its end later from the frame loop. Show either
 * refuses or starts an advert, and in both cases queues a report; DeliverAdvertEnds, called by the
 * SDK's frame step, runs the reports that are due. `advertPlaying` links the two: a started advert
 * sets it, and delivery of that advert's end clears it, so only one plays at a time.
 */
#include "engine/services/Sdk.h"

#include "engine/services/detail/CallChannel.h"
#include "engine/services/detail/SdkState.h"

#include "engine/time/Time.h"

#include <exception>
#include <utility>

namespace engine {
namespace {

// Why an advert cannot play now, or nullptr when it can.
const char* RefusalOf(const detail::SdkState& state, bool available) {
    // The first failing test names the reason in the log, so before readiness it is "not ready"
    // whatever the other conditions are.
    if (!state.ready) {
        return "not ready";
    }
    if (!available) {
        return "not available";
    }
    if (state.advertPlaying) {
        return "another advert is playing";
    }
    return nullptr;
}

// The report waits for the frame loop in both cases, so no caller sees it inside Show.
void Queue(detail::SdkState& state, std::function<void()> report, bool play) {
    detail::PendingAdvertEnd end;
    end.report = std::move(report);
    end.queuedFrame = Time::frameCount();
    end.playing = play;
    // With an advert length of 1.0, one started at 10.0 s ends at 11.0 s. A refusal is due at once
    // by time and is held back only by the frame number.
    end.endTime = Time::unscaledTimeAsDouble() + (play ? state.settings.adDuration : 0.0);
    // Keeps the flag when a refusal is queued during another advert; plain assignment would mark
    // that advert as over.
    state.advertPlaying = state.advertPlaying || play;
    state.advertEnds.push_back(std::move(end));
}

// `report` is told whether the advert played; the public functions turn that into what their
// caller expects.
void Show(std::string_view kind, std::string_view placement, bool available,
          std::function<void(bool played)> report) {
    detail::SdkState& state = detail::LiveSdk();
    const char* refusal = RefusalOf(state, available);
    const std::string what = std::string(kind) + " '" + std::string(placement) + "'";
    if (refusal != nullptr) {
        detail::SdkSay(LogLevel::Debug, "Sdk: " + what + " refused: " + refusal);
        Queue(
            state, [report = std::move(report)] { report(false); }, false);
        return;
    }
    detail::SdkSay(LogLevel::Debug, "Sdk: " + what + " playing");
    Queue(
        state, [report = std::move(report)] { report(true); }, true);
}

}  // namespace

namespace detail {

void DeliverAdvertEnds(SdkState& state) {
    const double now = Time::unscaledTimeAsDouble();
    const int frame = Time::frameCount();
    // Due entries leave the shared queue before any report runs, because a report may call Show
    // and append to that queue.
    std::vector<PendingAdvertEnd> due;
    std::erase_if(state.advertEnds, [&](PendingAdvertEnd& end) {
        // Both conditions must hold: a later frame than the one that queued it, and the end time
        // reached within the slack.
        if (frame <= end.queuedFrame || now + TimeSlack < end.endTime) {
            return false;
        }
        due.push_back(std::move(end));
        return true;
    });
    // Flags are cleared for all due entries before the first report; otherwise a report that shows
    // the next advert would be refused as "another advert is playing".
    for (const PendingAdvertEnd& end : due) {
        if (end.playing) {
            state.advertPlaying = false;
        }
    }
    // A report may show the next advert; it queues behind these, for a later frame.
    for (const PendingAdvertEnd& end : due) {
        // A standard exception from one report is logged, and the remaining reports still run.
        try {
            end.report();
        } catch (const std::exception& error) {
            Log::Exception(error, "Sdk advert end");
        }
    }
}

}  // namespace detail

bool Sdk::IsInterstitialAvailable(std::string_view placement) {
    detail::SdkCalls().Record("IsInterstitialAvailable", {std::string(placement)});
    const detail::SdkState& state = detail::CurrentSdk();
    // Ignores a playing advert, so this can be true while ShowInterstitial would still be refused.
    return state.ready && state.settings.interstitialAvailable;
}

void Sdk::ShowInterstitial(std::string_view placement, std::function<void()> onEnd) {
    detail::SdkCalls().Record("ShowInterstitial", {std::string(placement)});
    Show("interstitial", placement, detail::CurrentSdk().settings.interstitialAvailable,
         [onEnd = std::move(onEnd)](bool) {
             // An empty callback is allowed; the advert still runs its course. Played and refused
             // look the same to the caller.
             if (onEnd) {
                 onEnd();
             }
         });
}

bool Sdk::IsRewardedAvailable(std::string_view placement) {
    detail::SdkCalls().Record("IsRewardedAvailable", {std::string(placement)});
    const detail::SdkState& state = detail::CurrentSdk();
    return state.ready && state.settings.rewardedAvailable;
}

void Sdk::ShowRewarded(std::string_view placement, std::function<void(bool)> onEnd) {
    detail::SdkCalls().Record("ShowRewarded", {std::string(placement)});
    Show("rewarded advert", placement, detail::CurrentSdk().settings.rewardedAvailable,
         [onEnd = std::move(onEnd)](bool played) {
             // Needs both a played advert and the Watched outcome, so a refusal gives false. The
             // outcome is read when the end is delivered, not when the advert is shown.
             const bool watched = played && detail::CurrentSdk().settings.rewardedOutcome ==
                                                RewardedOutcome::Watched;
             if (onEnd) {
                 onEnd(watched);
             }
         });
}

bool Sdk::IsAdvertPlaying() {
    return detail::CurrentSdk().advertPlaying;
}

}  // namespace engine

#include "engine/core/detail/RoutineScheduler.h"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/UsageError.h"
#include "engine/core/detail/Lifecycle.h"
#include "engine/time/Time.h"

namespace engine::detail {
namespace {

// Lets frames of 0.1 s end a 0.2 s wait despite binary rounding of the clocks.
constexpr double TimeSlack = 1e-6;

constexpr char SchedulerKey = 0;

struct Entry {
    RoutineId id = 0;
    InstanceId host = 0;
    Routine routine;               // the outermost frame; nested frames live inside it
    std::coroutine_handle<> leaf;  // the frame that suspended last; empty while it runs
    RoutineWait wait;
    int armedFrame = 0;  // frame of the await; every wait but an ended target skips it
    double dueAt = 0.0;  // clock reading at which a timed wait ends
    bool busy = false;   // a step or a condition of this routine is on the stack
    bool stopping = false;
};

struct SchedulerState {
    std::map<RoutineId, std::unique_ptr<Entry>> entries;  // ids grow, so this is start order
    std::unordered_map<InstanceId, std::vector<RoutineId>> byHost;
    std::vector<Entry*> running;  // innermost step last
    // Woken by an end during the routine phase; they go on right after the current step.
    std::deque<RoutineId> ready;
    bool inPhase = false;
    // Kept across resets, so a handle kept across an engine restart never names a newer routine.
    RoutineId nextId = 1;
};

SchedulerState& State() {
    static SchedulerState state;
    return state;
}

Entry* Find(RoutineId id) {
    SchedulerState& s = State();
    const auto it = s.entries.find(id);
    return it == s.entries.end() ? nullptr : it->second.get();
}

std::string HostName(InstanceId host) {
    const auto* component = dynamic_cast<const Component*>(LookupAny(host));
    return component != nullptr ? component->gameObject().name() : std::string("a freed host");
}

void LogFailure(InstanceId host, const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        Log::Exception(error, "routine on '" + HostName(host) + "'");
    }
}

void Unindex(const Entry& entry) {
    SchedulerState& s = State();
    const auto it = s.byHost.find(entry.host);
    if (it == s.byHost.end()) {
        return;
    }
    std::erase(it->second, entry.id);
    if (it->second.empty()) {
        s.byHost.erase(it);
    }
}

void WakeWaiters(RoutineId ended) {
    SchedulerState& s = State();
    for (auto& [id, entry] : s.entries) {
        if (entry->wait.kind == RoutineWait::Kind::RoutineEnd && entry->wait.target == ended) {
            entry->wait = {};
            if (s.inPhase) {
                s.ready.push_back(id);
            }
        }
    }
}

// Removes the routine and destroys its frames, or defers that to its next suspension when it is
// on the stack.
void End(RoutineId id) {
    SchedulerState& s = State();
    const auto it = s.entries.find(id);
    if (it == s.entries.end()) {
        return;
    }
    if (it->second->busy) {
        it->second->stopping = true;
        return;
    }
    std::unique_ptr<Entry> owned = std::move(it->second);
    s.entries.erase(it);
    Unindex(*owned);
    WakeWaiters(id);
    // RAII locals run here and may call back in; the table is already consistent.
    owned.reset();
}

void AfterStep(Entry& entry) {
    if (entry.stopping) {
        End(entry.id);
        return;
    }
    const Routine::Handle root = RoutineScheduler::RootOf(entry.routine);
    if (!root.done()) {
        if (!entry.leaf) {
            End(entry.id);
            throw UsageError("a routine suspended on an awaitable the scheduler does not know");
        }
        return;
    }
    const std::exception_ptr failure = root.promise().exception;
    const InstanceId host = entry.host;
    End(entry.id);
    if (failure) {
        LogFailure(host, failure);
    }
}

void Resume(Entry& entry) {
    SchedulerState& s = State();
    const std::coroutine_handle<> leaf = std::exchange(entry.leaf, {});
    entry.wait = {};
    entry.busy = true;
    s.running.push_back(&entry);
    // Never throws: a routine's promise keeps what escapes its body.
    leaf.resume();
    s.running.pop_back();
    entry.busy = false;
    AfterStep(entry);
}

bool ConditionMet(Entry& entry) {
    entry.busy = true;
    bool met = false;
    try {
        met = entry.wait.resumeWhen();
    } catch (const std::exception& error) {
        entry.busy = false;
        Log::Exception(error, "routine on '" + HostName(entry.host) + "'");
        End(entry.id);
        return false;
    }
    entry.busy = false;
    if (entry.stopping) {
        End(entry.id);
        return false;
    }
    return met;
}

bool IsDue(Entry& entry, int frame) {
    const RoutineWait& wait = entry.wait;
    if (wait.kind == RoutineWait::Kind::Ready) {
        return true;
    }
    if (wait.kind == RoutineWait::Kind::RoutineEnd || frame <= entry.armedFrame) {
        return false;
    }
    switch (wait.kind) {
        case RoutineWait::Kind::Frames:
            return frame >= entry.armedFrame + wait.frames;
        case RoutineWait::Kind::ScaledTime:
            return Time::timeAsDouble() + TimeSlack >= entry.dueAt;
        case RoutineWait::Kind::RealTime:
            return Time::unscaledTimeAsDouble() + TimeSlack >= entry.dueAt;
        case RoutineWait::Kind::Condition:
            return ConditionMet(entry);
        default:
            return false;
    }
}

bool CanRun(const Entry& entry) {
    return !entry.busy && !entry.stopping;
}

void ResumeReady() {
    SchedulerState& s = State();
    while (!s.ready.empty()) {
        const RoutineId id = s.ready.front();
        s.ready.pop_front();
        Entry* entry = Find(id);
        if (entry != nullptr && CanRun(*entry) && entry->wait.kind == RoutineWait::Kind::Ready) {
            Resume(*entry);
        }
    }
}

/// Marks the routine phase, so that a routine woken by an end goes on within it.
class PhaseScope {
public:
    PhaseScope() { State().inPhase = true; }
    ~PhaseScope() {
        State().ready.clear();
        State().inPhase = false;
    }
    PhaseScope(const PhaseScope&) = delete;
    PhaseScope& operator=(const PhaseScope&) = delete;
};

void Step() {
    SchedulerState& s = State();
    if (s.entries.empty()) {
        return;
    }
    const PhaseScope scope;
    const int frame = Time::frameCount();
    // Look the next id up afresh each time: steps start and end routines.
    RoutineId last = 0;
    for (auto it = s.entries.upper_bound(last); it != s.entries.end();
         it = s.entries.upper_bound(last)) {
        last = it->first;
        Entry& entry = *it->second;
        if (LookupLive(entry.host) == nullptr) {
            End(entry.id);  // a host freed without notice must never be touched again
        } else if (CanRun(entry) && IsDue(entry, frame)) {
            Resume(entry);
        }
        ResumeReady();
    }
}

void Reset() {
    SetHostEndedHandler({});
    SchedulerState& s = State();
    std::map<RoutineId, std::unique_ptr<Entry>> pending = std::move(s.entries);
    const RoutineId nextId = s.nextId;
    s = SchedulerState{};
    s.nextId = nextId;
    // Frames go in start order; their RAII locals find an empty table.
    while (!pending.empty()) {
        pending.erase(pending.begin());
    }
}

void EnsureScheduler() {
    if (HasSystem(&SchedulerKey)) {
        return;
    }
    EnsureSystem(&SchedulerKey, Phase::Routines, Step, Reset);
    SetHostEndedHandler([](Behaviour& host) { RoutineScheduler::StopAll(host.instanceId()); });
}

bool CanHost(const Behaviour& host) {
    if (host.IsDestroyed()) {
        return false;
    }
    const GameObject& go = host.gameObject();
    return IsInWorld(go) && go.activeInHierarchy();
}

}  // namespace

RoutineHandle RoutineScheduler::Start(Behaviour& host, Routine routine) {
    const Routine::Handle root = RoutineScheduler::RootOf(routine);
    if (!root || root.done()) {
        throw UsageError("StartRoutine: the routine is empty or has already run");
    }
    if (!CanHost(host)) {
        return {};
    }
    EnsureScheduler();
    SchedulerState& s = State();
    auto owned = std::make_unique<Entry>();
    Entry& entry = *owned;
    entry.id = s.nextId++;
    entry.host = host.instanceId();
    entry.routine = std::move(routine);
    entry.leaf = root;
    s.entries.emplace(entry.id, std::move(owned));
    s.byHost[entry.host].push_back(entry.id);
    const RoutineHandle handle(entry.id);
    Resume(entry);
    return handle;
}

void RoutineScheduler::Stop(const Behaviour& host, const RoutineHandle& handle) {
    const Entry* entry = Find(handle.id());
    if (entry == nullptr || entry->stopping) {
        return;
    }
    if (entry->host != host.instanceId()) {
        throw UsageError("StopRoutine: the routine runs on another host");
    }
    End(handle.id());
}

void RoutineScheduler::StopAll(InstanceId host) {
    SchedulerState& s = State();
    // Called on every refresh of an inactive object: keep the common miss cheap.
    if (s.byHost.empty()) {
        return;
    }
    const auto it = s.byHost.find(host);
    if (it == s.byHost.end()) {
        return;
    }
    const std::vector<RoutineId> ids = std::move(it->second);
    s.byHost.erase(it);
    for (const RoutineId id : ids) {
        End(id);
    }
}

bool RoutineScheduler::IsRunning(RoutineId id) {
    const Entry* entry = id == 0 ? nullptr : Find(id);
    return entry != nullptr && !entry->stopping;
}

void RoutineScheduler::Suspend(std::coroutine_handle<> leaf, RoutineWait wait) {
    SchedulerState& s = State();
    if (s.running.empty()) {
        throw UsageError("a routine wait awaited outside a started routine");
    }
    Entry& entry = *s.running.back();
    if (wait.kind == RoutineWait::Kind::RoutineEnd && wait.target == entry.id) {
        throw UsageError("a routine cannot await its own end");
    }
    entry.leaf = leaf;
    entry.armedFrame = Time::frameCount();
    if (wait.kind == RoutineWait::Kind::ScaledTime) {
        entry.dueAt = Time::timeAsDouble() + wait.seconds;
    } else if (wait.kind == RoutineWait::Kind::RealTime) {
        entry.dueAt = Time::unscaledTimeAsDouble() + wait.seconds;
    }
    entry.wait = std::move(wait);
}

bool RoutineScheduler::IsCurrentStopping() {
    const SchedulerState& s = State();
    return !s.running.empty() && s.running.back()->stopping;
}

}  // namespace engine::detail

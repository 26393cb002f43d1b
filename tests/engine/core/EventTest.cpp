/*
 * Checks how Event calls its handlers while they subscribe, unsubscribe, raise, throw or destroy
 * things, and how Once and ScopedSubscription work on top of it. Reentrancy goes through Stage,
 * whose handlers act in the first round and merely log in the second, so a case shows both the
 * disturbed raise and the list it leaves behind. Ownership is the other thread: handlers tied to
 * an Object drop out when it dies, while the rest stay until they are unsubscribed or cleared.
 */
#include "engine/core/Event.h"

#include "engine/core/Object.h"
#include "engine/core/Once.h"
#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"
#include "engine/core/UsageError.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

using Log = std::vector<std::string>;

/// An object that notes what it heard in a shared log, so bound handlers can be watched.
class Listener : public Object {
public:
    // The log is kept by reference and has to outlive the listener.
    Listener(Log& log, std::string tag) : log_(log), tag_(std::move(tag)) {}

    void Hear(int) { log_.push_back(tag_); }
    void Other(int) { log_.push_back(tag_ + ".other"); }
    void Peek(int) const { log_.push_back(tag_ + ".peek"); }
    bool Answer(int value) { return value > 0; }

private:
    Log& log_;
    std::string tag_;
};

/// A listener that inherits its handlers.
class LoudListener : public Listener {
public:
    using Listener::Listener;
};

/// An owner that is not an Object, so nothing tells the event when it dies.
struct PlainOwner {
    Log* log = nullptr;
    void Hear(int) { log->push_back("plain"); }
};

/// Counts its live copies, to see when an event lets go of a handler's captures.
class Token {
public:
    explicit Token(int& alive) : alive_(&alive) { ++*alive_; }
    // With a copy constructor declared there is no implicit move, so moving a closure copies its
    // Token and the count still matches the objects alive.
    Token(const Token& other) : alive_(other.alive_) { ++*alive_; }
    Token& operator=(const Token&) = delete;
    ~Token() { --*alive_; }

private:
    int* alive_;
};

/// Named handlers on an event whose argument is the nesting depth; each logs its name (primed
/// when nested) and runs its action once, in the first top-level raise.
class Stage {
public:
    void Add(const std::string& name, std::function<void(Stage&)> action = {}) {
        // The handler captures this, so a Stage must stay where it is once something has been
        // added. Name and action are copied because Add's parameters end with the call.
        ids[name] = event.Subscribe([this, name, action](int depth) {
            log.push_back(depth == 0 ? name : name + "'");
            // Without the depth test a nested raise would run the action again, and the cases that
            // raise from it would never end. The round test keeps the second raise plain.
            if (action && depth == 0 && round == 1) {
                action(*this);
            }
        });
    }

    Log Round() {
        log.clear();
        // Counted before the raise, so that handlers see 1 in the first round. If the raise
        // throws, log still holds what was heard up to then.
        ++round;
        event.Raise(0);
        return log;
    }

    Event<int> event;
    Log log;
    std::map<std::string, SubscriptionId> ids;
    int round = 0;
};

Log Numbered(const std::string& prefix, int n) {
    Log names;
    for (int i = 0; i < n; ++i) {
        names.push_back(prefix + std::to_string(i));
    }
    return names;
}

Log Join(Log head, const Log& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

TEST(EventTest, HandlersRunInSubscriptionOrderAndDuplicatesRunTwice) {
    Log log;
    Event<const std::string&> event;
    const std::function<void(const std::string&)> a = [&log](const std::string& s) {
        log.push_back("a:" + s);
    };
    // Each Subscribe gets its own id, even for the same function: removing the first leaves the
    // third in place, and an id already used is refused.
    const SubscriptionId first = event.Subscribe(a);
    event.Subscribe([&log](const std::string& s) { log.push_back("b:" + s); });
    event.Subscribe(a);
    EXPECT_EQ(event.count(), 3u);

    event.Raise("hi");
    EXPECT_EQ(log, (Log{"a:hi", "b:hi", "a:hi"}));

    log.clear();
    EXPECT_TRUE(event.Unsubscribe(first));
    EXPECT_FALSE(event.Unsubscribe(first));
    event.Raise("again");
    EXPECT_EQ(log, (Log{"b:again", "a:again"}));
}

TEST(EventTest, ReentrantDispatchCases) {
    struct Case {
        const char* name;
        std::function<void(Stage&)> setup;
        Log first;   // heard by the raise in which the handlers meddle
        Log second;  // heard by the plain raise after it
    };
    const std::vector<Case> cases = {
        {"subscribe during raise waits for the next raise",
         [](Stage& s) {
             s.Add("A", [](Stage& st) { st.Add("C"); });
             s.Add("B");
         },
         {"A", "B"},
         {"A", "B", "C"}},
        {"many subscribed during raise (the list grows under the loop)",
         [](Stage& s) {
             s.Add("A", [](Stage& st) {
                 // If the handlers lie in a growing array, this many additions move its storage
                 // while A is still running.
                 for (const std::string& name : Numbered("N", 64)) {
                     st.Add(name);
                 }
             });
             s.Add("B");
         },
         {"A", "B"},
         Join({"A", "B"}, Numbered("N", 64))},
        {"unsubscribe self during raise",
         [](Stage& s) {
             // Closing the gap at once would move B into A's place, and the loop would step over
             // it.
             s.Add("A", [](Stage& st) { st.event.Unsubscribe(st.ids["A"]); });
             s.Add("B");
         },
         {"A", "B"},
         {"B"}},
        {"unsubscribe a later handler: skipped at once",
         [](Stage& s) {
             s.Add("A", [](Stage& st) { st.event.Unsubscribe(st.ids["B"]); });
             s.Add("B");
             s.Add("C");
         },
         {"A", "C"},
         {"A", "C"}},
        {"unsubscribe an earlier handler",
         [](Stage& s) {
             s.Add("A");
             // Here the gap would open before the running handler, and C would be the one skipped.
             s.Add("B", [](Stage& st) { st.event.Unsubscribe(st.ids["A"]); });
             s.Add("C");
         },
         {"A", "B", "C"},
         {"B", "C"}},
        {"nested raise runs over the current list, then the outer goes on",
         [](Stage& s) {
             s.Add("A", [](Stage& st) {
                 // C joins after the outer raise began, so the nested raise calls it and the outer
                 // one does not: A, then A', B', C' nested, then B.
                 st.Add("C");
                 st.event.Raise(1);
             });
             s.Add("B");
         },
         {"A", "A'", "B'", "C'", "B"},
         {"A", "B", "C"}},
        {"nested raise after an unsubscribe: neither raise calls it",
         [](Stage& s) {
             s.Add("A", [](Stage& st) {
                 st.event.Unsubscribe(st.ids["B"]);
                 st.event.Raise(1);
             });
             s.Add("B");
             s.Add("C");
         },
         {"A", "A'", "C'", "C"},
         {"A", "C"}},
        {"clear during raise stops the remaining handlers",
         [](Stage& s) {
             s.Add("A", [](Stage& st) { st.event.Clear(); });
             s.Add("B");
         },
         {"A"},
         {}},
        {"clear then subscribe during raise",
         [](Stage& s) {
             s.Add("A", [](Stage& st) {
                 st.event.Clear();
                 // D is subscribed to an emptied list, yet it still waits for the next raise.
                 st.Add("D");
             });
             s.Add("B");
         },
         {"A"},
         {"D"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stage stage;
        c.setup(stage);
        EXPECT_EQ(stage.Round(), c.first);
        EXPECT_EQ(stage.Round(), c.second);
        // In the second round each remaining handler logs once, so the length of that log is also
        // the number of handlers left, such as 66 after the 64 additions.
        EXPECT_EQ(stage.event.count(), c.second.size());
    }
}

TEST(EventTest, ExceptionEscapesRaiseAndLeavesTheListWhole) {
    Stage stage;
    stage.Add("A");
    stage.Add("B", [](Stage& st) {
        // Both changes come before the throw and have to last: A, B and C, less A, plus D makes 3.
        // This raise does not reach C, but the next one hears B, C and D.
        st.event.Unsubscribe(st.ids["A"]);
        st.Add("D");
        throw std::runtime_error("boom");
    });
    stage.Add("C");

    EXPECT_THROW(stage.Round(), std::runtime_error);
    EXPECT_EQ(stage.log, (Log{"A", "B"}));
    EXPECT_EQ(stage.event.count(), 3u);
    EXPECT_EQ(stage.Round(), (Log{"B", "C", "D"}));
}

TEST(EventTest, NestedRaiseThatThrowsLetsTheOuterRaiseGoOn) {
    Log log;
    Event<int> event;
    event.Subscribe([&](int depth) {
        log.push_back("A" + std::to_string(depth));
        if (depth == 0) {
            // A catches the inner exception itself. Depth 1 ends at B1, so C1 is missing from the
            // log, while depth 0 goes on to B0 and C0.
            EXPECT_THROW(event.Raise(1), std::runtime_error);
        }
    });
    event.Subscribe([&](int depth) {
        log.push_back("B" + std::to_string(depth));
        if (depth == 1) {
            throw std::runtime_error("inner");
        }
    });
    event.Subscribe([&](int depth) { log.push_back("C" + std::to_string(depth)); });

    event.Raise(0);
    EXPECT_EQ(log, (Log{"A0", "A1", "B1", "B0", "C0"}));
}

TEST(EventTest, RemovedHandlerKeepsItsCapturesUntilNoRaiseIsRunning) {
    int alive = 0;
    Event<> event;
    SubscriptionId self;
    bool capturesHeld = false;
    // The id is read by reference because Subscribe returns it only after the handler has been
    // made. The token belongs to the handler, so alive tells whether the event still holds it.
    self = event.Subscribe([&, token = Token(alive)] {
        event.Unsubscribe(self);
        capturesHeld = alive == 1;  // still running: its captures must not be gone
    });
    EXPECT_EQ(alive, 1);
    event.Raise();
    EXPECT_TRUE(capturesHeld);
    EXPECT_EQ(alive, 0);

    // After an exception, removals outside a raise free at once: no raise was left open.
    event.Subscribe([] { throw std::runtime_error("boom"); });
    const SubscriptionId held = event.Subscribe([token = Token(alive)] {});
    EXPECT_THROW(event.Raise(), std::runtime_error);
    EXPECT_TRUE(event.Unsubscribe(held));
    EXPECT_EQ(alive, 0);
}

TEST(EventTest, EventDestroyedByItsOwnHandlerStopsTheRaise) {
    Log log;
    auto event = std::make_unique<Event<>>();
    event->Subscribe([&] {
        log.push_back("A");
        // The event dies while its Raise is still on the stack, so once A returns, Raise may not
        // read the Event's members to look for B or to tidy up.
        event.reset();
    });
    event->Subscribe([&] { log.push_back("B"); });

    event->Raise();
    EXPECT_EQ(log, (Log{"A"}));
    EXPECT_EQ(event, nullptr);
}

TEST(EventTest, HandlerOfDeadOwnerIsSkippedAndRemoved) {
    Log log;
    Event<int> event;
    auto owner = std::make_unique<Listener>(log, "L");
    // The owner can be named by a Ref or implied by a bound method. Both subscriptions end with
    // the Listener, because it is an Object.
    const SubscriptionId byRef =
        event.Subscribe([&log](int) { log.push_back("by ref"); }, Ref<Object>(owner.get()));
    const SubscriptionId byMethod = event.Subscribe(*owner, &Listener::Hear);
    event.Subscribe([&log](int) { log.push_back("free"); });

    event.Raise(1);
    EXPECT_EQ(log, (Log{"by ref", "L", "free"}));

    owner.reset();
    // Handlers with a dead owner are left out of count() even before a raise has removed them.
    EXPECT_EQ(event.count(), 1u);
    log.clear();
    event.Raise(2);
    EXPECT_EQ(log, (Log{"free"}));
    // The raise dropped them for good.
    EXPECT_FALSE(event.Unsubscribe(byRef));
    EXPECT_FALSE(event.Unsubscribe(byMethod));
}

TEST(EventTest, OwnerDestroyedDuringRaiseIsSkippedByThatRaise) {
    Log log;
    Event<int> event;
    auto owner = std::make_unique<Listener>(log, "L");
    // Subscribed first, so the owner dies before its own handler's turn. A check made once at the
    // start of the raise would miss this.
    event.Subscribe([&](int) {
        log.push_back("killer");
        owner.reset();
    });
    event.Subscribe(*owner, &Listener::Hear);
    event.Subscribe([&log](int) { log.push_back("after"); });

    event.Raise(1);
    EXPECT_EQ(log, (Log{"killer", "after"}));
    EXPECT_EQ(event.count(), 2u);
}

TEST(EventTest, MissingOrDeadOwnerSubscribesNothing) {
    Event<int> event;
    Log log;
    auto owner = std::make_unique<Listener>(log, "L");
    const Ref<Object> gone(owner.get());
    owner.reset();

    // A Ref that is passed but empty stands for a lost owner, not for a handler without one:
    // nothing is added and the returned id tests false.
    EXPECT_FALSE(event.Subscribe([](int) {}, gone));
    EXPECT_FALSE(event.Subscribe([](int) {}, Ref<Object>()));
    EXPECT_EQ(event.count(), 0u);
}

TEST(EventTest, UnsubscribingABoundMethodRemovesItsLatestOccurrence) {
    Log log;
    Event<int> event;
    Listener listener(log, "L");
    Listener stranger(log, "S");
    event.Subscribe(listener, &Listener::Hear);
    event.Subscribe([&log](int) { log.push_back("x"); });
    event.Subscribe(listener, &Listener::Hear);

    EXPECT_TRUE(event.Unsubscribe(listener, &Listener::Hear));
    event.Raise(1);
    // Removing the first occurrence would have given {"x", "L"}.
    EXPECT_EQ(log, (Log{"L", "x"}));

    struct Unknown {
        const char* name;
        std::function<bool()> unsubscribe;
    };
    // Object and method must both match for a removal. Each of these attempts has to leave the two
    // handlers alone.
    const std::vector<Unknown> unknowns = {
        {"same method, other object", [&] { return event.Unsubscribe(stranger, &Listener::Hear); }},
        {"same object, other method",
         [&] { return event.Unsubscribe(listener, &Listener::Other); }},
        {"const method never subscribed",
         [&] { return event.Unsubscribe(listener, &Listener::Peek); }},
        {"default id", [&] { return event.Unsubscribe(SubscriptionId{}); }},
        {"id never issued", [&] { return event.Unsubscribe(SubscriptionId{999}); }},
    };
    for (const Unknown& u : unknowns) {
        SCOPED_TRACE(u.name);
        EXPECT_FALSE(u.unsubscribe());
        EXPECT_EQ(event.count(), 2u);
    }
    log.clear();
    event.Raise(2);
    EXPECT_EQ(log, (Log{"L", "x"}));
}

TEST(EventTest, BindsConstBaseClassAndPlainOwners) {
    Log log;
    Event<int> event;
    const Listener watcher(log, "W");
    LoudListener loud(log, "loud");
    PlainOwner plain{&log};
    // A const object takes a const method, and loud is bound through a method of its base class.
    // The event cannot tell when plain dies, so plain must live as long as its subscription.
    event.Subscribe(watcher, &Listener::Peek);
    event.Subscribe(loud, &Listener::Hear);
    event.Subscribe(plain, &PlainOwner::Hear);

    event.Raise(1);
    EXPECT_EQ(log, (Log{"W.peek", "loud", "plain"}));

    EXPECT_TRUE(event.Unsubscribe(watcher, &Listener::Peek));
    EXPECT_TRUE(event.Unsubscribe(loud, &Listener::Hear));
    EXPECT_TRUE(event.Unsubscribe(plain, &PlainOwner::Hear));
    EXPECT_EQ(event.count(), 0u);
}

TEST(EventTest, EmptyHandlerOrNullMethodIsAUsageError) {
    Event<int> event;
    Log log;
    Listener listener(log, "L");
    void (Listener::*none)(int) = nullptr;
    // The throw comes before anything is added, so a raise never meets an empty handler.
    EXPECT_THROW(event.Subscribe(std::function<void(int)>()), UsageError);
    EXPECT_THROW(event.Subscribe(listener, none), UsageError);
    EXPECT_EQ(event.count(), 0u);
}

TEST(EventTest, CopyStartsEmptyAndMoveTakesTheHandlers) {
    int calls = 0;
    Event<> event;
    const SubscriptionId id = event.Subscribe([&calls] { ++calls; });

    // A copy shares no handlers with its source, while a move carries them along with their ids:
    // id was issued by event and still unsubscribes from moved.
    Event<> copy(event);
    copy.Raise();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(event.count(), 1u);

    Event<> moved(std::move(event));
    moved.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(moved.Unsubscribe(id));
}

TEST(EventTest, RaiseAllCallsEveryHandlerAndOrsTheAnswers) {
    struct Case {
        const char* name;
        std::vector<bool> answers;
        bool expected;
    };
    const std::vector<Case> cases = {
        {"no handlers", {}, false},
        {"all false", {false, false}, false},
        {"first true still asks the rest", {true, false, false}, true},
        {"only the last true", {false, false, true}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Event<bool(int)> event;
        std::vector<int> heard;
        for (const bool answer : c.answers) {
            event.Subscribe([&heard, answer](int value) {
                heard.push_back(value);
                return answer;
            });
        }
        EXPECT_EQ(event.RaiseAll(7), c.expected);
        // One 7 per handler shows that there is no short circuit: with the answers true, false,
        // false, all three are still asked.
        EXPECT_EQ(heard, std::vector<int>(c.answers.size(), 7));
    }
}

TEST(EventTest, RaiseAllDropsDeadOwnersAndUnsubscribesBoundMethods) {
    Log log;
    Event<bool(int)> event;
    auto owner = std::make_unique<Listener>(log, "L");
    Listener kept(log, "K");
    event.Subscribe(*owner, &Listener::Answer);
    event.Subscribe(kept, &Listener::Answer);
    EXPECT_TRUE(event.RaiseAll(1));

    owner.reset();
    EXPECT_EQ(event.count(), 1u);
    EXPECT_TRUE(event.Unsubscribe(kept, &Listener::Answer));
    // The dead owner's Answer(1) would have been true, so a false result shows that it was not
    // asked.
    EXPECT_FALSE(event.RaiseAll(1));
}

TEST(OnceTest, RunsItsTargetAtMostOnceAcrossCopies) {
    int total = 0;
    const auto once = Once([&total](int value) { total += value; });
    const auto copy = once;  // made before the run: shares it
    Event<int> event;
    // The event's copies share the single run with once and copy: four calls with 5 add up to 5,
    // not 20.
    event.Subscribe(once);
    event.Subscribe(copy);

    event.Raise(5);
    once(5);
    copy(5);
    EXPECT_EQ(total, 5);
}

TEST(OnceTest, CallFromInsideItsOwnRunDoesNothing) {
    int runs = 0;
    Event<> event;
    event.Subscribe(Once([&] {
        ++runs;
        // Once has to count as spent before its target starts. Were it marked afterwards, this
        // raise would call it again and recurse without end.
        event.Raise();
    }));
    event.Raise();
    EXPECT_EQ(runs, 1);
}

TEST(OnceTest, FreesAMoveOnlyTargetAfterItsRun) {
    int alive = 0;
    // The unique_ptr makes the lambda move-only. The target is freed after its run although once
    // itself lives on, and a further call does nothing.
    auto once = Once([token = std::make_unique<Token>(alive)] {});
    EXPECT_EQ(alive, 1);
    once();
    EXPECT_EQ(alive, 0);
    once();
}

TEST(OnceTest, AnswersOnlyOnItsRun) {
    Event<bool()> event;
    event.Subscribe(Once([] { return true; }));
    EXPECT_TRUE(event.RaiseAll());
    // A spent Once answers false, which leaves the combined answer to the other handlers.
    EXPECT_FALSE(event.RaiseAll());
}

TEST(ScopedSubscriptionTest, UnsubscribesWhenItGoesOutOfScope) {
    int calls = 0;
    Event<> event;
    {
        // The guard holds the id that Subscribe returned and unsubscribes at the closing brace, so
        // the raise after it adds no call.
        const ScopedSubscription scoped(event, event.Subscribe([&calls] { ++calls; }));
        event.Raise();
        EXPECT_EQ(event.count(), 1u);
    }
    event.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(event.count(), 0u);
}

TEST(ScopedSubscriptionTest, MoveHandsTheSubscriptionOver) {
    Log log;
    Event<bool()> event;
    ScopedSubscription a(event, event.Subscribe([&log] {
        log.push_back("a");
        return false;
    }));
    ScopedSubscription b(event, event.Subscribe([&log] {
        log.push_back("b");
        return false;
    }));

    ScopedSubscription moved(std::move(a));
    // The move emptied a, so resetting it must not remove the handler that moved now holds.
    a.Reset();
    EXPECT_EQ(event.count(), 2u);

    // Assigning over a live one unsubscribes it.
    moved = std::move(b);
    event.RaiseAll();
    EXPECT_EQ(log, (Log{"b"}));

    moved.Reset();
    EXPECT_EQ(event.count(), 0u);
}

TEST(ScopedSubscriptionTest, ResetDuringRaiseSkipsAHandlerNotYetCalled) {
    Log log;
    Event<> event;
    // Declared empty because the first handler captures it by reference, and filled afterwards so
    // that its own handler comes second in the list.
    ScopedSubscription later;
    event.Subscribe([&] {
        log.push_back("first");
        later.Reset();
    });
    later = ScopedSubscription(event, event.Subscribe([&log] { log.push_back("later"); }));

    event.Raise();
    EXPECT_EQ(log, (Log{"first"}));
    EXPECT_EQ(event.count(), 1u);
}

TEST(ScopedSubscriptionTest, FollowsAMovedEventAndOutlivesADeadOne) {
    Event<> original;
    ScopedSubscription followed(original, original.Subscribe([] {}));
    Event<> moved(std::move(original));
    // The subscription was made on original, but its handler now lives in moved, and Reset finds
    // it there.
    followed.Reset();
    EXPECT_EQ(moved.count(), 0u);

    auto doomed = std::make_unique<Event<int>>();
    ScopedSubscription orphan(*doomed, doomed->Subscribe([](int) {}));
    doomed.reset();
    // With the event gone there is nothing to unsubscribe from, and Reset just leaves the id
    // empty.
    orphan.Reset();
    EXPECT_FALSE(orphan.id());
}

}  // namespace
}  // namespace engine

#include "engine/tween/detail/SequenceNode.h"

#include "engine/tween/detail/TweenRegistry.h"

#include <algorithm>
#include <utility>

namespace engine::detail {
namespace {

struct Visit {
    double key = 0.0;
    std::size_t index = 0;
};

// A child's own time, held to its span; within the slack of either end it is that end, so
// rounding in the sequence's clock never shows as a sliver of progress.
double Snapped(double local, double span) {
    if (local < TweenSlack) {
        return 0.0;
    }
    return local > span - TweenSlack ? span : local;
}

}  // namespace

void SequenceNode::InsertChild(double at, TweenNode& child) {
    const double span = child.Span();
    child.SetParent(handle());
    items_.push_back({at, span, child.handle(), {}, false});
    lastInsertAt_ = at;
    Grow(at + span);
}

void SequenceNode::InsertCallback(double at, std::function<void()> callback) {
    items_.push_back({at, 0.0, 0, std::move(callback), false});
    Grow(at);
}

void SequenceNode::AppendInterval(double seconds) {
    SetDuration(duration() + seconds);
}

void SequenceNode::PrependInterval(double seconds) {
    for (Item& item : items_) {
        item.at += seconds;
    }
    lastInsertAt_ += seconds;
    SetDuration(duration() + seconds);
}

void SequenceNode::Grow(double end) {
    SetDuration(std::max(duration(), end));
}

void SequenceNode::Render(int loop, double fraction) {
    double target = DirectedAt(loop, fraction) * duration();
    if (!IsLinear()) {
        // Linear stays in double so children land on their start times exactly.
        const float eased = EasedAt(loop, fraction);
        target = eased >= 1.0f ? duration() : std::clamp(eased * duration(), 0.0, duration());
    }
    if (target >= cursor_) {
        MoveForward(target);
    } else {
        MoveBackward(target);
    }
    cursor_ = target;
}

void SequenceNode::OnLoopWrap() {
    for (Item& item : items_) {
        item.fired = false;
    }
    if (settings.loopType != LoopType::Yoyo) {
        // A restarting loop shows every child's start again before it plays forward.
        MoveBackward(0.0);
        cursor_ = 0.0;
        swept_ = false;
    }
}

void SequenceNode::OnKilled() {
    for (const Item& item : items_) {
        if (TweenNode* child = FindTween(item.child)) {
            child->Kill();
        }
    }
}

void SequenceNode::MoveForward(double target) {
    // A long step stops at every start, end and callback time on the way, so the events of the
    // timeline happen in time order whatever the frame length.
    std::vector<double> stops;
    for (const Item& item : items_) {
        stops.push_back(item.at);
        if (item.child != 0) {
            if (const TweenNode* child = FindTween(item.child)) {
                stops.push_back(item.at + child->settings.delay);
            }
            stops.push_back(item.at + item.span);
        }
    }
    std::sort(stops.begin(), stops.end());
    double last = cursor_;
    for (const double stop : stops) {
        // The very first stop may sit where the cursor already is: the starts at time 0.
        const bool ahead = stop > last + TweenSlack || (!swept_ && stop >= last - TweenSlack);
        if (ahead && stop < target - TweenSlack) {
            Sweep(stop);
            last = stop;
            swept_ = true;
            if (killed()) {
                return;
            }
        }
    }
    Sweep(target);
    swept_ = true;
}

void SequenceNode::Sweep(double target) {
    // Each item acts at the last moment of its part of this step: a callback at its time, a
    // child where it stops. Earlier moments go first and insertion order breaks ties, so a child
    // starting where another ends reads the value that one left.
    std::vector<Visit> visits;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const Item& item = items_[i];
        if (item.at > target + TweenSlack) {
            continue;
        }
        if (item.child == 0) {
            if (!item.fired) {
                visits.push_back({item.at, i});
            }
            continue;
        }
        const TweenNode* child = FindTween(item.child);
        if (child != nullptr && !child->complete()) {
            visits.push_back({std::min(item.at + item.span, target), i});
        }
    }
    std::stable_sort(visits.begin(), visits.end(),
                     [](const Visit& a, const Visit& b) { return a.key < b.key; });
    for (const Visit& visit : visits) {
        if (killed()) {
            return;
        }
        Item& item = items_[visit.index];
        if (item.child == 0) {
            item.fired = true;
            Call(item.callback, "sequence callback");
        } else if (TweenNode* child = FindTween(item.child)) {
            child->Goto(Snapped(target - item.at, item.span));
        }
    }
}

void SequenceNode::MoveBackward(double target) {
    // The mirror of moving forward, without callbacks: later items go back first, so the
    // earliest child writes last and its start value is what remains.
    std::vector<Visit> visits;
    for (std::size_t i = items_.size(); i-- > 0;) {
        Item& item = items_[i];
        if (item.child == 0) {
            if (item.at > target + TweenSlack) {
                item.fired = false;
            }
            continue;
        }
        const TweenNode* child = FindTween(item.child);
        if (child != nullptr && child->started() && child->position() > target - item.at) {
            visits.push_back({std::max(item.at, target), i});
        }
    }
    std::stable_sort(visits.begin(), visits.end(),
                     [](const Visit& a, const Visit& b) { return a.key > b.key; });
    for (const Visit& visit : visits) {
        if (killed()) {
            return;
        }
        const Item& item = items_[visit.index];
        if (TweenNode* child = FindTween(item.child)) {
            child->Goto(Snapped(target - item.at, item.span));
        }
    }
}

}  // namespace engine::detail

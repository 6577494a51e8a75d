/*
 * Builds actions out of closures that carry their own progress. An action keeps an unused closure,
 * and each start copies it, so performances share no progress. A run takes the elapsed seconds and
 * answers with the unused part, or with nothing while it needs more frames. Sequences and loops
 * pass that remainder on, so no time is lost between steps. They check for interruption before
 * each child, because a callback may have stopped the action.
 */
#include "engine/scene/Action.h"

#include "engine/scene/Node.h"
#include "engine/scene/NodeTask.h"

namespace engine::actions {
namespace {

using Target = Action::Target;
using Rest = std::optional<double>;

// A tween from the value that `read` finds when the action's turn comes.
template <typename Read, typename Apply>
Action tweenFrom(float seconds, Read read, Apply apply) {
    using Value = std::invoke_result_t<Read, Node&>;
    // `first` is empty in the stored action and is filled on the first call of a performance, so
    // later frames measure from the same start.
    return tween(seconds, [read, apply, first = std::optional<Value>()](Node& node, float progress) mutable {
        if (!first) first = std::invoke(read, node);
        apply(node, *first, progress);
    });
}

Vec2 scaleOf(const Node& node) {
    return {node.getScaleX(), node.getScaleY()};
}

Action instant(std::function<void(Node&)> effect) {
    return Action([effect = std::move(effect)](const Target& target, double seconds) -> Rest {
        effect(target.node);
        return seconds;
    });
}

// Runs `action` over and over: so many times, or without end.
Action loop(const Action& action, std::optional<int> times) {
    // With a round of 0.5 s and a frame of 1.2 s, two rounds finish, leaving 0.7 and then 0.2, and
    // the third begins with 0.2 s. Zero or negative `times` gives all the time back at once.
    return Action(
        [action, times, run = action.start()](const Target& target, double seconds) mutable -> Rest {
            while (!times || *times > 0) {
                if (target.isInterrupted()) return std::nullopt;
                const Rest rest = run(target, seconds);
                if (!rest) return std::nullopt;
                // A finished run holds spent progress, so the next round needs a new copy.
                run = action.start();
                if (times) --*times;
                // An endless round that takes no time gets one turn a frame.
                if (!times && *rest >= seconds) return std::nullopt;
                seconds = *rest;
            }
            return seconds;
        });
}

std::vector<Action::Run> startAll(const std::vector<Action>& actions) {
    std::vector<Action::Run> runs(actions.size());
    std::ranges::transform(actions, runs.begin(), &Action::start);
    return runs;
}

}  // namespace

Action tween(float seconds, std::function<void(Node&, float)> apply) {
    return Action([seconds, apply = std::move(apply), elapsed = 0.0](const Target& target,
                                                                     double passed) mutable -> Rest {
        elapsed += passed;
        // The tolerance ends a tween whose summed frames fall just short. A duration of zero is
        // over at once, which also keeps the division below from dividing by zero.
        const bool isOver = elapsed + kTimeTolerance >= seconds;
        apply(target.node, isOver ? 1 : static_cast<float>(elapsed / seconds));
        // Two frames of 0.3 s on a tween of 0.5 s give progress 0.6, then 1 with about 0.1 s left.
        // The maximum stops an end within the tolerance from answering with negative time.
        return isOver ? Rest(std::max(elapsed - seconds, 0.0)) : std::nullopt;
    });
}

Action delay(float seconds) {
    return tween(seconds, [](Node&, float) {});
}

Action call(std::function<void()> callback) {
    return instant([callback = std::move(callback)](Node&) {
        // Calling an empty std::function would throw.
        if (callback) callback();
    });
}

Action removeSelf() {
    return instant(&Node::removeFromParent);
}

Action moveTo(float seconds, Vec2 position) {
    return tweenFrom(seconds, &Node::getPosition, [position](Node& node, Vec2 first, float progress) {
        node.setPosition(std::lerp(first.x, position.x, progress), std::lerp(first.y, position.y, progress));
    });
}

Action moveBy(float seconds, Vec2 distance) {
    return tweenFrom(seconds, &Node::getPosition, [distance](Node& node, Vec2 first, float progress) {
        // Sets the position from the starting point and not from the present one, so two moves
        // running together do not add up: the later call in a frame wins.
        node.setPosition(first + distance * progress);
    });
}

Action scaleTo(float seconds, float scale) {
    return tweenFrom(seconds, scaleOf, [scale](Node& node, Vec2 first, float progress) {
        node.setScale(std::lerp(first.x, scale, progress), std::lerp(first.y, scale, progress));
    });
}

Action scaleBy(float seconds, float factor) {
    return tweenFrom(seconds, scaleOf, [factor](Node& node, Vec2 first, float progress) {
        const Vec2 scale = first * std::lerp(1.0F, factor, progress);
        node.setScale(scale.x, scale.y);
    });
}

// One tween and not two, so that it ends on the very scale it began with and cannot drift when repeated.
Action pulse(float seconds, float factor) {
    return tweenFrom(2 * seconds, scaleOf, [factor](Node& node, Vec2 first, float progress) {
        // The absolute value goes from 1 to 0 and back to 1. With a factor of 1.2, progress 0.25
        // gives 1.1, 0.5 gives 1.2 and 1 gives exactly 1.
        const Vec2 scale = first * std::lerp(factor, 1.0F, std::abs(2 * progress - 1));
        node.setScale(scale.x, scale.y);
    });
}

Action rotateBy(float seconds, float degreesClockwise) {
    return tweenFrom(seconds, &Node::getRotation,
                     [degreesClockwise](Node& node, float first, float progress) {
                         node.setRotation(first + degreesClockwise * progress);
                     });
}

Action fadeTo(float seconds, std::uint8_t opacity) {
    return tweenFrom(seconds, &Node::getOpacity, [opacity](Node& node, float first, float progress) {
        // Computed in float, so fading down works despite the unsigned type. Halfway from 255 to 0
        // is 127.5, rounded to 128.
        node.setOpacity(static_cast<std::uint8_t>(std::lround(first + (opacity - first) * progress)));
    });
}

Action fadeIn(float seconds) {
    return fadeTo(seconds, kOpaque);
}

Action fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Action blink(float seconds, int times) {
    return tween(seconds, [times](Node& node, float progress) {
        // Each cycle is shown first and blinked out in its second half. At progress 1 the
        // remainder is 0, so the node ends shown.
        node.setBlinkedOut(std::fmod(progress * times, 1.0F) >= 0.5F);
    });
}

Action sequence(const std::vector<Action>& steps) {
    return Action([runs = startAll(steps), next = std::size_t{0}](const Target& target,
                                                                  double seconds) mutable -> Rest {
        Rest rest = seconds;
        // `next` survives between frames, so an unfinished step goes on and finished ones are not
        // run again.
        for (; next < runs.size(); ++next) {
            if (target.isInterrupted()) return std::nullopt;
            rest = runs[next](target, *rest);
            if (!rest) break;
        }
        return rest;
    });
}

Action together(const std::vector<Action>& parts) {
    return Action([runs = startAll(parts)](const Target& target, double seconds) mutable -> Rest {
        // The part that ends last decides: parts of 0.2 and 0.3 s in a frame of 0.5 s leave 0.3
        // and 0.2, so the answer is 0.2.
        double leastRest = seconds;
        for (Action::Run& run : runs) {
            const Rest rest = target.isInterrupted() ? std::nullopt : run(target, seconds);
            if (!rest) continue;
            leastRest = std::min(leastRest, *rest);
            // Only marked here, since erasing would upset the loop over `runs`.
            run = nullptr;
        }
        std::erase(runs, nullptr);
        return runs.empty() ? Rest(leastRest) : std::nullopt;
    });
}

Action repeat(const Action& action, int times) {
    return loop(action, times);
}

Action forever(const Action& action) {
    return loop(action, std::nullopt);
}

}  // namespace engine::actions

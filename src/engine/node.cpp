/*
 * Keeps the tree of nodes, works out where they lie, and passes time and drawing down through it.
 * Children are sorted by z, which lets collect() and drawTree() visit them in the same order, the
 * parent between its negative and its other children; input relies on that order in reverse.
 * Actions and timers live in lists on each node, stamped with the frame that started them, and
 * advanceTree() works through them. Removal detaches a subtree at once but leaves freeing it to
 * the director.
 */
#include "engine/node.h"

#include "engine/canvas.h"
#include "engine/director.h"
#include "engine/sprite.h"

#include <limits>

namespace engine {

Sprite* Node::addSprite(const std::string& picture, const Placement& placement)
{
    return add<Sprite>(placement, picture);
}

void Node::adopt(std::unique_ptr<Node> child, const Placement& placement)
{
    // The placement comes first, because insert() sorts by the z it sets.
    child->apply(placement);
    insert(std::move(child));
}

// What the placement leaves at its default stays as the node's constructor set it.
void Node::apply(const Placement& placement)
{
    // Position and rotation add to the constructor's values and scale multiplies them. Opacity
    // takes the lower: a node built at 200 stays there when placed with 255, and drops to 100 when
    // placed with 100.
    at += placement.at;
    factors = factors * placement.scale;
    degrees += placement.rotation;
    zOrder = placement.z;
    anchorShare = placement.anchor.value_or(anchorShare);
    alpha = std::min(alpha, placement.opacity);
    visible = visible && !placement.hidden;
}

void Node::insert(std::unique_ptr<Node> child)
{
    child->owner = this;
    // Finds the place after the last equal z: a new 0 among 0, 0, 1 goes third.
    const auto place = std::ranges::upper_bound(kids, child->zOrder, {}, &Node::z);
    kids.insert(place, std::move(child));
}

std::unique_ptr<Node> Node::detach()
{
    auto& siblings = owner->kids;
    const auto entry = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    // Ownership is taken out before the entry is erased, or the erase would destroy this node. The
    // node must have an owner.
    std::unique_ptr<Node> self = std::move(*entry);
    siblings.erase(entry);
    owner = nullptr;
    return self;
}

void Node::remove()
{
    if (!owner)
        return;
    std::vector<Node*> leaving;
    collect(leaving);
    // The whole subtree falls silent, not just its root. Timers are blanked rather than erased,
    // because this may be called from a callback while advanceTimers() is going through that list.
    for (Node* node : leaving) {
        node->stopActions();
        node->updating = false;
        for (Timer& timer : node->timers)
            timer.callback = nullptr;
        director().input().forget(*node);
    }
    enabled = false;
    director().retire(detach());
}

void Node::setZ(int z)
{
    zOrder = z;
    // detach() clears `owner`, so the parent is remembered first. The node leaves and re-enters
    // even when z is unchanged, which brings it in front of its equals.
    if (Node* const home = owner)
        home->insert(detach());
}

Node* Node::childWithTag(int wanted) const
{
    const auto found = std::ranges::find(kids, wanted, &Node::tag);
    return found == kids.end() ? nullptr : found->get();
}

void Node::collect(std::vector<Node*>& nodes)
{
    auto child = kids.begin();
    for (; child != kids.end() && (*child)->zOrder < 0; ++child)
        (*child)->collect(nodes);
    nodes.push_back(this);
    for (; child != kids.end(); ++child)
        (*child)->collect(nodes);
}

Affine Node::toParent() const
{
    // The anchor becomes a pivot in the node's own units: size 100 by 40 with anchor 0.5, 0.5
    // gives 50, 20, and that point lands on the position.
    return Affine::placing(at, degrees, factors, anchorShare * extent);
}

Affine Node::toWorld() const
{
    return owner ? owner->toWorld() * toParent() : toParent();
}

Vec2 Node::fromWorld(Vec2 point) const
{
    constexpr float nowhere = std::numeric_limits<float>::quiet_NaN();
    const auto inverse = toWorld().inverse();
    return inverse ? (*inverse)(point) : Vec2{nowhere, nowhere};
}

Vec2 Node::positionIn(const Node& space) const
{
    // A position is given in the parent's space, so the parent's transform applies and not the
    // node's own.
    return owner == &space ? at : space.fromWorld(owner ? owner->toWorld()(at) : at);
}

Rect Node::boxIn(const Node& space) const
{
    if (owner == &space)
        return box();
    return (space.toWorld().inverse().value_or(Affine{}) * toWorld()).bounds(localBox());
}

void Node::run(const Action& action)
{
    // Each entry is allocated on its own, so an action that starts others while it runs stays put
    // when the list grows.
    running.push_back(std::make_unique<Running>(Running{{*this}, action.start(), director().frameNumber()}));
}

void Node::stopActions()
{
    for (const auto& action : running)
        action->performance.stopped = true;
}

bool Node::isBusy() const
{
    return std::ranges::any_of(running, [](const auto& action) { return !action->performance.stopped; });
}

void Node::setTimer(Callback callback, float seconds, bool repeating)
{
    cancelTimer(callback);
    timers.push_back(
        {callback, seconds, repeating ? std::optional<double>(seconds) : std::nullopt, director().frameNumber()});
}

void Node::cancelTimer(Callback callback)
{
    for (Timer& timer : timers)
        if (timer.callback == callback)
            timer.callback = nullptr;
}

bool Node::hasTimer(Callback callback) const
{
    return std::ranges::any_of(timers, [&](const Timer& timer) { return timer.callback == callback; });
}

// Callbacks may change the tree and these lists as they please: the nodes are listed beforehand, removed
// ones live until the frame ends, and entries are only marked until their list has been gone through.
void Node::advanceTree(float seconds, std::uint64_t frame)
{
    std::vector<Node*> nodes;
    nodes.reserve(512);
    collect(nodes);
    // Actions go first for the whole tree, so that update() and scheduled calls find every node
    // already moved.
    for (Node* node : nodes)
        if (!node->running.empty())
            node->advanceActions(seconds, frame);
    for (Node* node : nodes) {
        if (node->updating)
            node->update(seconds);
        if (!node->timers.empty())
            node->advanceTimers(seconds, frame);
    }
}

void Node::advanceActions(float seconds, std::uint64_t frame)
{
    // The count is fixed at the start, so entries appended by a running action wait for the next
    // frame.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        Running& action = *running[i];
        if (!action.performance.stopped && action.startFrame != frame && action.player(action.performance, seconds))
            action.performance.stopped = true;
    }
    std::erase_if(running, [](const auto& action) { return action->performance.stopped; });
}

void Node::advanceTimers(float seconds, std::uint64_t frame)
{
    for (std::size_t i = 0, count = timers.size(); i < count; ++i) {
        Timer& timer = timers[i];
        if (!timer.callback || timer.startFrame == frame)
            continue;
        timer.remaining -= seconds;
        if (timer.remaining > timeTolerance)
            continue;
        // The timer is brought up to date before the call, because the callback may schedule
        // something and so reallocate the list under `timer`. A repeating timer keeps its
        // overshoot: 0.02 late with an interval of 0.5 leaves 0.48. It fires at most once a frame.
        const Callback due = timer.callback;
        if (timer.interval)
            timer.remaining += *timer.interval;
        else
            timer.callback = nullptr;
        (this->*due)();
    }
    std::erase_if(timers, [](const Timer& timer) { return !timer.callback; });
}

void Node::drawTree(Canvas& canvas, const Affine& parentToWorld) const
{
    if (!visible || factors.x == 0 || factors.y == 0)
        return;
    const Affine world = parentToWorld * toParent();
    // Remembers where this subtree's quads begin, so that clipping cuts the node's own drawing and
    // its descendants' but nothing drawn earlier.
    const std::size_t firstQuad = canvas.quads().size();
    auto child = kids.begin();
    for (; child != kids.end() && (*child)->zOrder < 0; ++child)
        (*child)->drawTree(canvas, world);
    draw(canvas, world);
    for (; child != kids.end(); ++child)
        (*child)->drawTree(canvas, world);
    if (clipping)
        canvas.crop(firstQuad, world.bounds(localBox()));
}

bool Node::isClippedAt(Vec2 point) const
{
    if (!owner)
        return false;
    // Tests each clipping ancestor in its own space. If one is squashed flat, the point becomes
    // NaN, lies in no box, and counts as clipped.
    return (owner->clipping && !owner->localBox().contains(owner->fromWorld(point))) || owner->isClippedAt(point);
}

Layer::Layer()
{
    setSize(director().designSize());
    setAnchor({0.5f, 0.5f});
}

Affine Layer::toParent() const
{
    // A layer's position places its corner, not its anchor, so the pivot is added back. At the
    // origin with size 1000 by 600 and scale 0.5, the centre stays at 500, 300 and the corner
    // moves to 250, 150.
    const Vec2 pivot = anchor() * size();
    return Affine::placing(position() + pivot, rotation(), scale(), pivot);
}

} // namespace engine

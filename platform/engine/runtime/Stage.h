// The tree that is on show, with the scene below and the overlay above, and the walks over it:
// time, input and drawing.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/graphics/Canvas.h"
#include "engine/scene/Node.h"

namespace engine {

class EditBox;

class Stage {
public:
    Stage();

    // Lets go of every node without calling a hook: whoever those would tell may be gone already.
    void clear();

    void setScene(NodePtr newScene);
    Node& getScene() const { return *scene; }
    Node& getOverlay() const { return *overlay; }

    void advance(double seconds);
    void announceVisibleSize();

    void beginTouch(Vec2 point);
    void moveTouch(Vec2 point);
    void endTouch(Vec2 point);
    void cancelTouch();
    void turnWheel(Vec2 point, Vec2 notches);
    void pressKey(Key key);

    // The box that is being edited, or null. Giving the focus to another ends its editing.
    std::shared_ptr<EditBox> getFocus() const;
    void setFocus(const std::shared_ptr<EditBox>& box);

    // Visits the visible nodes from the bottom to the top, each with the map from its own coordinates
    // and the rectangle it is clipped to. Both are in the space that `fromScene` leads to.
    using Visitor = std::function<void(Node&, const Transform&, const Rect& clip)>;
    void visitVisible(const Transform& fromScene, const Rect& clip, const Visitor& visit) const;

private:
    using Nodes = std::vector<std::weak_ptr<Node>>;

    Nodes topmostFirst(const std::function<bool(const Node&)>& wanted) const;

    NodePtr scene;
    NodePtr overlay;
    Touch touch;
    std::weak_ptr<Node> touched;
    std::weak_ptr<EditBox> focus;
};

}  // namespace engine

/*
 * Gives a new layer the visible size if an engine exists.
 */
#include "engine/scene/Layer.h"

#include "engine/runtime/Engine.h"

namespace engine {

Layer::Layer() {
    if (const Engine* engine = Engine::find()) Node::setContentSize(engine->getVisibleSize());
}

}  // namespace engine

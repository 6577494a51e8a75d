/*
 * Holds the stack of layers and hands them out by index, once build has filled it.
 */
#include "framework/widgets/ZLayerMgr.h"

#include "base/Immortal.h"

ZLayerMgr* ZLayerMgr::getInstance() {
    static Immortal<ZLayerMgr> instance;
    return instance.get();
}

void ZLayerMgr::build(engine::Node& scene) {
    rootScene = &scene;
    for (int id = 0; id < kLayerCount; ++id) {
        auto& layer = layers[id];
        // Otherwise the earlier layer would stay in its scene after the slot is reused.
        if (layer) layer->removeFromParent();
        layer = std::make_shared<ZLayer>(id);
        scene.addChild(layer);
    }
}

ZLayer* ZLayerMgr::getLayer(int index) const {
    return index >= 0 && index < kLayerCount ? layers[index].get() : nullptr;
}

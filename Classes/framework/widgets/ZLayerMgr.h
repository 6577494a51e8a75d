// The six layers that everything shown hangs under. A higher one draws on top and hears a touch first.
#pragma once

#include <array>
#include <memory>

#include "engine/scene/Layer.h"

// Takes no touches itself.
class ZLayer : public engine::Layer {
public:
    explicit ZLayer(int id) : id(id) {}

    const int id;
};

class ZLayerMgr {
public:
    static constexpr int kScreenLayer = 3;
    static constexpr int kMessageLayer = 4;
    static constexpr int kEffectLayer = 5;
    static constexpr int kLayerCount = 6;

    static ZLayerMgr* getInstance();

    // Puts six empty layers above what the scene holds, in place of any earlier ones.
    void build(engine::Node& scene);

    // Null outside 0 to 5, and before the stack is built.
    ZLayer* getLayer(int index) const;

    // Neither is owned. The main layer is set by whoever makes it.
    static inline engine::Node* rootScene = nullptr;
    engine::Layer* mainLayer = nullptr;

private:
    std::array<std::shared_ptr<ZLayer>, kLayerCount> layers;
};

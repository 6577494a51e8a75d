// A node that writes down what the engine tells it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

using Journal = std::vector<std::string>;

class Probe : public Node {
public:
    Probe(std::string name, Journal& journal) : name(std::move(name)), journal(journal) {
        setTouchEnabled(true);
        setKeyEnabled(true);
    }

    bool onTouchBegan(const Touch& /*touch*/) override { return note("began"); }
    void onTouchMoved(const Touch& /*touch*/) override { note("moved"); }
    void onTouchEnded(const Touch& /*touch*/) override { note("ended"); }
    void onTouchCancelled(const Touch& /*touch*/) override { note("cancelled"); }
    bool onKeyPressed(Key /*key*/) override { return note("key"); }
    void onEnter() override { note("enter"); }
    void onExit() override { note("exit"); }

    bool claims = false;
    // Runs inside every hook, with its name.
    std::function<void(const std::string&)> reaction;

private:
    bool note(const std::string& what) {
        journal.push_back(name + " " + what);
        if (reaction) reaction(what);
        return claims;
    }

    std::string name;
    Journal& journal;
};

}  // namespace engine

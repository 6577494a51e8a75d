// The driver's commands. Every input takes the path of a real one and is followed by one frame.
#pragma once

#include <string>
#include <vector>

#include "engine/runtime/HeadlessEngine.h"

class Answer;

class Commands {
public:
    // `opened` lists the addresses that the game has asked to have launched.
    Commands(engine::HeadlessEngine& device, const std::vector<std::string>& opened)
        : device(device), opened(opened) {}

    // Carries out one line and returns its answer.
    std::string run(const std::string& line);

private:
    void carryOut(const std::string& name, const std::string& arguments, Answer& answer);
    void step(const std::string& arguments);
    void tap(const std::string& arguments);
    void drag(const std::string& arguments);
    void tapAndTell(engine::Vec2 point, Answer& answer);
    void key(const std::string& name);
    void resize(const std::string& arguments);
    void cut();
    void shot(const std::string& file);
    [[noreturn]] void die(const std::string& arguments, Answer& answer);

    engine::HeadlessEngine& device;
    const std::vector<std::string>& opened;
};

/*
 * Gives a progress display its picture, from a file or by name, and turns the bar type into a
 * fill.
 */
#include "framework/widgets/ZProgressBar.h"

#include "engine/runtime/Engine.h"

void ZProgressBar::initWithFile(const std::string& file, ProgressBarType type) {
    setPicture(engine::Engine::get().getTextures().load(file));
    setProgressBarType(type);
}

void ZProgressBar::initWithName(const std::string& name, ProgressBarType type) {
    setPicture(engine::Engine::get().findPicture(name));
    setProgressBarType(type);
}

void ZProgressBar::setProgressBarType(ProgressBarType type) {
    // Radial returns at once and keeps its anchor. An unknown value changes neither fill nor
    // anchor.
    switch (type) {
        case ProgressBarType::Radial: return setFill(Fill::Radial);
        case ProgressBarType::VerticalBar: setFill(Fill::FromBottom); break;
        case ProgressBarType::HorizontalBar: setFill(Fill::FromLeft); break;
        default: return;
    }
    setAnchor(engine::anchor::kCenter);
}

// The progress display of the widget set: a picture of which a share is shown.
#pragma once

#include <string>

#include "engine/scene/ProgressTimer.h"
#include "framework/widgets/ComponentId.h"

enum class ProgressBarType { Radial = 0, VerticalBar = 1, HorizontalBar = 2 };

class ZProgressBar : public engine::ProgressTimer {
public:
    ComponentId id;

    void initWithFile(const std::string& file, ProgressBarType type);
    // The sprite frame of that name, else the file.
    void initWithName(const std::string& name, ProgressBarType type);

    void setProgressBarType(ProgressBarType type);
};

// The colours and button styles that the screens share.
#pragma once

#include "engine/Color.h"

// A corner radius that follows from the size of the rectangle.
inline constexpr float kAutomaticRadius = -1;

struct ButtonStyle {
    engine::Rgba fill;
    engine::Rgb text = engine::kWhite;
    float radius = kAutomaticRadius;  // 0 gives a plain rectangle.
};

namespace theme {

inline constexpr engine::Rgba kButton{255, 57, 32, 100};
inline constexpr engine::Rgba kChosen{255, 255, 255, 100};  // The selected tab or option.
inline constexpr engine::Rgba kWeak{204, 204, 99, 100};
inline constexpr engine::Rgba kStrong{66, 66, 33, 100};
inline constexpr engine::Rgba kDim{0, 0, 0, 200};
// Under a dialog whose see-through buttons would otherwise show the texts of the screen below.
inline constexpr engine::Rgba kDeepDim{0, 0, 0, 240};

inline constexpr engine::Rgb kButtonText{254, 246, 107};
inline constexpr engine::Rgb kTitleText{255, 150, 0};
inline constexpr engine::Rgb kDialogTitleText{233, 164, 66};

inline constexpr ButtonStyle kPrimaryButton{kButton, kButtonText};
inline constexpr ButtonStyle kSecondaryButton{kWeak, kButtonText};
inline constexpr ButtonStyle kSquareButton{kButton, kButtonText, 0};
inline constexpr ButtonStyle kOptionButton{kButton};

}  // namespace theme

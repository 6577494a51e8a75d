// How the lines of a text sit against each other.
#pragma once

namespace engine {

enum class TextAlign { Left, Center, Right };

}  // namespace engine

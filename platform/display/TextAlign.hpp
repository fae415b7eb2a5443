/*
 * Names where a text sits across and down its box.
 */
#pragma once

namespace display {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

}  // namespace display

#pragma once

#include <string>
#include <string_view>

#include "platform/geometry.h"

// Edits the text of an SVG file before it is rasterised.
namespace kelvantor::Svg {

// Leaves out each element whose data-when="x y" names none of the comma-separated `tags`.
std::string SelectVariant(std::string_view svg, std::string_view tags);

// The size of the view box; empty when there is none.
Vec2 NaturalSize(std::string_view svg);

// Stretches the view box over exactly that many pixels.
std::string Resize(std::string_view svg, int width, int height);

}  // namespace kelvantor::Svg

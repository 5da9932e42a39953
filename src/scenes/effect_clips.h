/*
 * Lists the animations an effect can play as one compile-time table, each row pairing a trigger
 * with a picture and the size and timing to show it at. A clip runs for frames times stepsPerFrame
 * steps: Magic takes 5 * 2 = 10 steps, a third of a second, and TidalWave 8 * 3 = 24, or 0.8 s. A
 * looping clip repeats that span instead of ending with it. The rows stand in alphabetical order
 * of their triggers, and no trigger appears twice.
 */
#pragma once

#include <array>
#include <string_view>

namespace kelvantor {

// One animation of the effect object that items, arts, spells and special attacks share.
struct EffectClip {
  // The key of the row, so it has to stay unique. The view owns no text; the rows below point it
  // at string literals, which live as long as the program.
  std::string_view trigger;
  // In each row this is "effects/" and the trigger in snake case, as FireSlashCre gives
  // effects/fire_slash_cre.
  std::string_view picture;
  // One number serves both sides, so a clip is always square.
  float cells = 1;  // width and height on the board
  int frames = 1;
  // Raising this slows a clip without new drawings: 7 frames last 14 steps at 2, but 21 at 3.
  int stepsPerFrame = 2;  // a step is 1/30 s
  // The rows that set this have 4 frames of 2 steps, so their cycle comes round every 8 steps,
  // about 0.27 s.
  bool loops = false;     // flies until another trigger ends it
};

// The array's length is deduced from the rows, so a new one needs no count changed, but each must
// name EffectClip for the deduction to work. Designated fields have to keep the order of their
// declaration, and those left out take the defaults above.
inline constexpr std::array EFFECT_CLIPS{
    EffectClip{.trigger = "Around", .picture = "effects/around", .cells = 8, .frames = 8},
    EffectClip{.trigger = "Curse",
               .picture = "effects/curse",
               .cells = 3,
               .frames = 7,
               .stepsPerFrame = 3},
    EffectClip{.trigger = "Explosion", .picture = "effects/explosion", .cells = 4, .frames = 8},
    EffectClip{.trigger = "Fire", .picture = "effects/fire", .cells = 3, .frames = 6},
    EffectClip{.trigger = "FireArrow",
               .picture = "effects/fire_arrow",
               .cells = 2,
               .frames = 4,
               .loops = true},
    EffectClip{.trigger = "FireBurn", .picture = "effects/fire_burn", .cells = 3, .frames = 8},
    EffectClip{.trigger = "FirePre",
               .picture = "effects/fire_pre",
               .cells = 2,
               .frames = 4,
               .loops = true},
    EffectClip{
        .trigger = "FireSlashCre", .picture = "effects/fire_slash_cre", .cells = 4, .frames = 6},
    EffectClip{
        .trigger = "Fog", .picture = "effects/fog", .cells = 4, .frames = 8, .stepsPerFrame = 3},
    EffectClip{
        .trigger = "Gaze", .picture = "effects/gaze", .cells = 3, .frames = 7, .stepsPerFrame = 3},
    EffectClip{.trigger = "Heal", .picture = "effects/heal", .cells = 3, .frames = 8},
    EffectClip{.trigger = "IceArrow",
               .picture = "effects/ice_arrow",
               .cells = 2,
               .frames = 4,
               .loops = true},
    EffectClip{
        .trigger = "IceSlashCre", .picture = "effects/ice_slash_cre", .cells = 4, .frames = 6},
    EffectClip{.trigger = "IceWall", .picture = "effects/ice_wall", .cells = 3, .frames = 8},
    EffectClip{.trigger = "IceWhirl", .picture = "effects/ice_whirl", .cells = 4, .frames = 8},
    EffectClip{.trigger = "Light",
               .picture = "effects/light",
               .cells = 3,
               .frames = 7,
               .stepsPerFrame = 3},
    EffectClip{.trigger = "Magic", .picture = "effects/magic", .cells = 2, .frames = 5},
    EffectClip{.trigger = "MagicPre",
               .picture = "effects/magic_pre",
               .cells = 2,
               .frames = 4,
               .loops = true},
    EffectClip{.trigger = "Resist", .picture = "effects/resist", .cells = 2, .frames = 7},
    EffectClip{.trigger = "Spore", .picture = "effects/spore", .cells = 2, .frames = 7},
    EffectClip{.trigger = "Teardrop",
               .picture = "effects/teardrop",
               .cells = 3,
               .frames = 8,
               .stepsPerFrame = 3},
    EffectClip{.trigger = "Thunder", .picture = "effects/thunder", .cells = 4, .frames = 6},
    EffectClip{.trigger = "ThunderArrow",
               .picture = "effects/thunder_arrow",
               .cells = 2,
               .frames = 4,
               .loops = true},
    EffectClip{
        .trigger = "ThunderHammer", .picture = "effects/thunder_hammer", .cells = 5, .frames = 7},
    EffectClip{.trigger = "ThunderSlashCre",
               .picture = "effects/thunder_slash_cre",
               .cells = 4,
               .frames = 6},
    EffectClip{.trigger = "TidalWave",
               .picture = "effects/tidal_wave",
               .cells = 9,
               .frames = 8,
               .stepsPerFrame = 3},
    EffectClip{.trigger = "WindArrow",
               .picture = "effects/wind_arrow",
               .cells = 2,
               .frames = 4,
               .loops = true},
    EffectClip{.trigger = "WindBlast", .picture = "effects/wind_blast", .cells = 3, .frames = 7},
    EffectClip{
        .trigger = "WindSlashCre", .picture = "effects/wind_slash_cre", .cells = 4, .frames = 6},
    EffectClip{
        .trigger = "WindSlashHalf", .picture = "effects/wind_slash_half", .cells = 4, .frames = 6},
};

}  // namespace kelvantor

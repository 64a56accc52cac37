#pragma once

namespace Orvik {

// An effect with all eleven players, each a second long, and a life of 1.25 seconds at half speed. It plays
// "wav_click".
inline constexpr const char* kEveryPlayerEffect = R"({
  "components": [{"type": "FXController", "Life": 1.25, "EffectDataSet": {
    "particlePlayers": [{"name": "sparks", "Particles": [{"object": "sparks"}, null]}],
    "animationPlayers": [{"animation": [{"object": "ghost"}, null]}],
    "renderColors": [{"duration": 1, "source": [1, 0, 0], "target": [0, 0, 1], "Renders": [{"object": "orb"}, null]}],
    "renderUVs": [{"duration": 1, "target": [2, 0], "Renders": [{"object": "orb"}]}],
    "renderValues": [{"duration": 1, "source": 2, "target": 4, "Renders": [{"object": "orb"}]}],
    "timeScales": [{"duration": 1, "curve": [[0, 0.5], [1, 0.5]]}],
    "tweenEulers": [{"duration": 1, "target": [0, 90, 0], "transform": [{"object": "orb"}, null]}],
    "tweenPositions": [{"duration": 1, "target": [0, 4, 0], "spaceWorld": false, "transform": [{"object": "orb"}]}],
    "tweenScales": [{"duration": 1, "source": [1, 1, 1], "target": [0.5, 0.5, 0.5], "transform": [{"object": "orb"}]}],
    "chains": [{"name": "bolt", "modeType": "Loop", "Chains": [{"object": "line"}, null],
                "HeadPoint": {"object": "head"}, "TailPoint": {"object": "tail"}}],
    "sounds": [null, {"Sound": "wav_click"}]}}],
  "children": [
    {"name": "sparks", "components": [
      {"type": "ParticleSystem", "playOnAwake": false, "rate": 200, "spread": 60, "speed": [3, 5], "gravity": 4,
       "startColor": "#FFC040", "endColor": "#FF400000", "materials": [{"shader": "Engine/Additive"}]}]},
    {"name": "ghost", "position": [2, 0, 0], "rotation": [0, 210, 0], "model": {"asset": "ava_default_model"},
     "components": [{"type": "Animation", "clip": {"asset": "ava_default_model#run"}, "wrapMode": "Loop",
                     "playAutomatically": false}]},
    {"name": "orb", "components": [{"type": "MeshRenderer", "shape": "Cube", "materials": [{"shader": "Engine/Unlit"}]}]},
    {"name": "line", "components": [
      {"type": "LineRenderer", "startWidth": 0.1, "endWidth": 0.1, "startColor": [0, 1, 0], "endColor": [0, 1, 0]}]},
    {"name": "head"},
    {"name": "tail"}]})";

}  // namespace Orvik

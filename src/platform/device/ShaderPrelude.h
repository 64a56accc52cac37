/*
 * Holds the GLSL text from which shader stages are put together: shared uniforms, fallbacks for
 * undeclared properties, and helper functions for each stage. The vertex part writes the varyings
 * that the fragment part reads, so their declarations must agree.
 */
#pragma once

// The GLSL that every shader may rely on. docs/assets.md lists it for authors.
namespace Device::ShaderPrelude {

// The version directive has to open the shader, so this text goes first and the literal begins
// without a line break.
inline constexpr const char* kUniforms = R"(#version 300 es
precision highp float;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform vec4 uEye;      // w is 1 for a perspective view
uniform vec3 uForward;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec4 uFogColor; // a is 0 without fog
uniform vec2 uFogRange;
uniform float uTime;
uniform highp sampler2D uSceneDepth;
)";

// For a shader that does not declare them: the functions below use both.
inline constexpr const char* kWithoutColor = "const vec4 _Color = vec4(1.0);\n";
// Tiling is scale in xy and offset in zw, so these values leave coordinates unchanged.
inline constexpr const char* kWithoutMainTexture =
    "uniform sampler2D _MainTex;\nconst vec4 _MainTexTiling = vec4(1.0, 1.0, 0.0, 0.0);\n";

// With a tiling of (2, 2, 0.25, 0), a u of 0.5 becomes 0.5 * 2 + 0.25 = 1.25.
inline constexpr const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
out vec3 vPosition;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;

void placeVertex(vec3 position) {
    vPosition = (uModel * vec4(position, 1.0)).xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv * _MainTexTiling.xy + _MainTexTiling.zw;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(vPosition, 1.0);
}
)";

inline constexpr const char* kStandardVertexStage = "void main() { placeVertex(aPosition); }\n";

// In baseColor, a texture 4 texels wide has a margin of 0.125, so u is held between 0.125 and
// 0.875; coordinates beyond `reach` stay as they are and can repeat. The small lower bounds in
// direction and fogAmount prevent division by zero. Fog from 10 to 30 is a quarter strong at depth
// 15. In shade, diffuse light reaches zero only at a dot product of -0.15, and is about 0.13 at 0.
// fromTheFront relies on uForward having length 1.
inline constexpr const char* kFragment = R"(
in vec3 vPosition;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
out vec4 outColor;

// A picture that is shown once must not be filtered with its own opposite edge, though its texture repeats. With
// anti-aliasing, the pixels on an edge are shaded at a point that may lie beyond it.
vec4 baseColor() {
    vec2 margin = 0.5 / vec2(textureSize(_MainTex, 0));
    vec2 reach = 0.5 + fwidth(vUv) * float(_MainTexTiling == vec4(1.0, 1.0, 0.0, 0.0));
    vec2 uv = mix(vUv, clamp(vUv, margin, 1.0 - margin), lessThanEqual(abs(vUv - 0.5), reach));
    return texture(_MainTex, uv) * vColor * _Color;
}

vec3 grey(vec3 color) { return vec3(dot(color, vec3(0.299, 0.587, 0.114))); }
vec3 direction(vec3 v) { return v / max(length(v), 1e-12); }
vec3 toEye() { return direction(mix(-uForward, uEye.xyz - vPosition, uEye.w)); }

float fogAmount() {
    float depth = dot(vPosition - uEye.xyz, uForward);
    return uFogColor.a * clamp((depth - uFogRange.x) / max(uFogRange.y - uFogRange.x, 1e-4), 0.0, 1.0);
}
vec3 fog(vec3 color) { return mix(color, uFogColor.rgb, fogAmount()); }

// Light that wraps a little round the form, ambient light that is brighter from above, and a soft highlight. The sum
// is taken over squares, which is close to how light adds up behind a screen's gamma.
vec3 shade(vec3 surface, vec3 lightDirection, vec3 lightColor) {
    vec3 normal = direction(vNormal);
    vec3 toLight = -direction(lightDirection);
    float diffuse = clamp((dot(normal, toLight) + 0.15) / 1.15, 0.0, 1.0);
    float highlight = 0.05 * diffuse * pow(max(dot(normal, direction(toLight + toEye())), 1e-4), 32.0);
    vec3 ambient = uAmbient * uAmbient * (0.75 + 0.25 * normal.y);
    vec3 light = lightColor * lightColor;
    return sqrt(surface * surface * (ambient + 0.85 * diffuse * light) + highlight * light);
}

// Mirrors a light that would shine from behind, so that the side which the camera sees is the lit one.
vec3 fromTheFront(vec3 lightDirection) {
    return lightDirection - 2.0 * min(dot(lightDirection, uForward), 0.0) * uForward;
}
)";

}  // namespace Device::ShaderPrelude

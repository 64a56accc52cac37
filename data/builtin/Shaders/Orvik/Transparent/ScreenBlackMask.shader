// A tint over everything that its camera has drawn.
@shader Orvik/Transparent/ScreenBlackMask
@queue overlay
@color _Color 0 0 0 1

@pass blend=alpha cull=off depthTest=off depthWrite=off
@vertex
void main() {
    gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
    // The mask may stand nearer than the near plane, and must not be cut away.
    gl_Position.z = 0.0;
}
@fragment
void main() {
    outColor = _Color;
}

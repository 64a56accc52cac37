// Unlit, two-sided and blended by its alpha: lines, text, smoke.
@shader Engine/Transparent
@queue transparent
@color _Color 1 1 1 1
@texture _MainTex

@pass blend=alpha cull=off depthWrite=off
@fragment
void main() {
    vec4 base = baseColor();
    outColor = vec4(fog(base.rgb), base.a);
}

// Adds its light to what lies behind it: fire, sparks, beams.
@shader Engine/Additive
@queue transparent
@color _Color 1 1 1 1
@texture _MainTex

@pass blend=additive cull=off depthWrite=off
@fragment
void main() {
    outColor = baseColor();
    outColor.a *= 1.0 - fogAmount();
}

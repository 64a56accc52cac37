// Solid, in its own colours whatever the light.
@shader Engine/Unlit
@color _Color 1 1 1 1
@texture _MainTex

@pass
@fragment
void main() {
    outColor = vec4(fog(baseColor().rgb), 1.0);
}

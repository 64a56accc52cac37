// Solid, and lit by the scene's light.
@shader Engine/Lit
@color _Color 1 1 1 1
@texture _MainTex

@level 200
@pass
@fragment
void main() {
    outColor = vec4(fog(shade(baseColor().rgb, uLightDirection, uLightColor)), 1.0);
}

@level 0
@pass
@fragment
void main() {
    outColor = vec4(fog(baseColor().rgb), 1.0);
}
